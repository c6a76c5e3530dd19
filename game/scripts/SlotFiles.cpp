// The save-slot files' path and their one-array read and write loops.
#include "game/scripts/SlotFiles.h"

VARIABLES(a, damaged_slot_told, db_filenum, f_name, f_size, file, save_slot);

namespace slot_files {

Value SlotPath(const Value& slot, const char* stem, const char* extension)
{
    FILE_NAMES(global);
    return working_directory + "Campaign/" + string(slot) + stem + string(global.db_filenum) + extension;
}

void OpenForWriting(const Value& path)
{
    f_name = path;
    file = file_bin_open(f_name, 1);
    file_bin_rewrite(file);
}

void KeepDamaged(const Value& path)
{
    Value backup = path + ".damaged";
    if (file_exists(backup)) file_delete(backup);
    file_rename(path, backup);
    show_debug_message("Damaged save file kept as " + backup);
}

void SetAside(const Value& path)
{
    FILE_NAMES(global);
    KeepDamaged(path);
    Value backup = path + ".damaged";
    // Once for the slot, however many of its files are damaged.
    Value slot = of(obj_ControlPanel)[save_slot];
    if (variable_global_exists("damaged_slot_told") && global.damaged_slot_told == slot) return;
    global.damaged_slot_told = slot;
    show_message("Save slot " + string(slot) + " could not be read. The damaged file was kept as " + backup);
}

bool OpenForReading(const Value& path, const Value& least, const Value& most)
{
    f_name = path;
    if (!file_exists(f_name)) return false;
    file = file_bin_open(f_name, 0);
    if (file < 0) {
        SetAside(path);
        return false;
    }
    f_size = file_bin_size(file);
    if (f_size < least || f_size > most) {
        file_bin_close(file);
        SetAside(path);
        return false;
    }
    return true;
}

void WriteElements(const Value& path, const WholeRead& whole, const ElementRead& element)
{
    OpenForWriting(path);
    for (a = 0; a < array_length_1d(whole()); a += 1) file_bin_write_byte(file, element(a));
    file_bin_close(file);
}

void ReadElements(const Value& path, const ElementWrite& element)
{
    if (!OpenForReading(path)) return;
    f_size = file_bin_size(file);
    for (a = 0; a < f_size; a += 1) element(a, file_bin_read_byte(file));
    file_bin_close(file);
}

} // namespace slot_files
