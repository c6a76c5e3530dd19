// The save-slot files' path, their one-array read and write loops, and the keeping of damaged save files.
#include "game/scripts/SlotFiles.h"

#include <utility>
#include <vector>

#include "game/kit/GameCodeState.h"

// Builds the slot files' paths, reads and writes them one byte per array element, and moves
// damaged ones to a backup name. The open file's handle, size and name are kept in script
// variables, so the opening functions hand over through file and the caller closes it. A reader
// that meets a damaged file goes to SetAside, which either renames it at once or, while Noting
// runs a read, adds its path to the list in g_Game.damagedFound. WholeLoad uses that list to ask
// the player before anything is renamed.
VARIABLES(a, db_filenum, f_name, f_size, file, save_slot);

namespace slot_files {

Value SlotPath(const Value& slot, const char* stem, const char* extension)
{
    FILE_NAMES(global);
    // With slot 2, stem "_x_", file number 5 and extension ".e" the path ends in
    // "Campaign/2_x_5.e".
    return working_directory + "Campaign/" + string(slot) + stem + string(global.db_filenum) + extension;
}

void OpenForWriting(const Value& path)
{
    f_name = path;
    file = file_bin_open(f_name, 1);
    // Empties the old contents. Otherwise a shorter array would leave old bytes at the end, and
    // ReadElements takes the file's size as its element count.
    file_bin_rewrite(file);
}

Value RealPath(const Value& path)
{
    // String positions start at 1, so this asks whether the path begins with the working
    // directory.
    if (string_pos(working_directory, path) == 1)
        return game_save_id + string_delete(path, 1, string_length(working_directory));
    if (string_char_at(path, 1) == "/") return path;
    return game_save_id + path;
}

Value BackupName(const Value& path)
{
    Value backup = path + ".damaged";
    for (Value n = 2; file_exists(backup); n += 1) {
        // The names tried are ".damaged" and then "-2" to "-999"; when all are taken the result is
        // empty, which callers treat as no backup.
        if (n > 999) return "";
        backup = path + ".damaged-" + string(n);
    }
    return backup;
}

Value KeepDamaged(const Value& path)
{
    Value backup = BackupName(path);
    if (backup == "") {
        show_debug_message("No free name to keep the damaged file " + RealPath(path) + " under: it stays where it is");
        return "";
    }
    if (!(file_rename(path, backup) > 0.5)) {
        show_debug_message("The damaged file " + RealPath(path) + " could not be renamed: it stays where it is");
        return "";
    }
    show_debug_message("Damaged save file kept as " + RealPath(backup));
    return backup;
}

// Says on screen where a damaged file went (or that it stays, when no backup could be made).
void SayKept(const Value& opening, const Value& path, const Value& backup)
{
    show_message(opening + (backup == "" ? Value(" The damaged file stays as " + RealPath(path) + ".")
                                         : Value(" The damaged file was kept as " + RealPath(backup) + ".")));
}

// Notes the damaged files that `read` meets instead of keeping them aside.
std::vector<Value> Noting(const std::function<void()>& read)
{
    std::vector<Value> found;
    std::vector<Value>* outer = kit::g_Game.damagedFound;
    // Points at a local list, so the earlier pointer is put back before returning. A nested call
    // keeps its own list and adds nothing to the outer one.
    kit::g_Game.damagedFound = &found;
    read();
    kit::g_Game.damagedFound = outer;
    return found;
}

void KeepDamagedAndSay(const Value& path, const char* what)
{
    // Said once: the file is gone from its name, so the next read finds none.
    SayKept(Value(what) + " could not be read and starts again.", path, KeepDamaged(path));
}

void SetAside(const Value& path)
{
    if (kit::g_Game.damagedFound) {
        kit::g_Game.damagedFound->push_back(path);
        return;
    }
    SayKept("Save slot " + string(of(obj_ControlPanel)[save_slot]) + " could not be read whole.", path, KeepDamaged(path));
}

std::vector<Value> FindDamaged(const std::function<void()>& read) { return Noting(read); }

bool WholeLoad(const Value& slot, const std::function<void()>& load)
{
    // The load has already run when the question is asked; false tells the caller that the player
    // chose not to go on with it.
    std::vector<Value> damaged = Noting(load);
    if (damaged.empty()) return true;
    Value list = "";
    for (const Value& path : damaged) {
        Value backup = BackupName(path);
        list += "\r" + RealPath(path) + (backup == "" ? Value("") : Value(", to be kept as " + RealPath(backup)));
    }
    Value text = "Save slot " + string(slot) + " could not be read whole. Its damaged files:" + list +
                 "\r\rContinue without them? Yes keeps them aside and plays on without what they held; No leaves "
                 "the slot as it was.";
    // Nothing is renamed before the answer: a question cut short leaves every file as it was.
    if (!(show_question(text) > 0.5)) {
        show_debug_message("Save slot " + string(slot) + " left as it was");
        return false;
    }
    for (const Value& path : damaged) KeepDamaged(path);
    return true;
}

bool OpenForReading(const Value& path, const Value& least, const Value& most, const std::function<void()>& startValues)
{
    f_name = path;
    // A missing file is not damage: nothing is set aside and startValues is not called.
    if (!file_exists(f_name)) return false;
    file = file_bin_open(f_name, 0);
    bool sound = file >= 0;
    if (sound) {
        f_size = file_bin_size(file);
        // Both limits are allowed: with 10 and 20, sizes 10 and 20 pass while 9 and 21 count as
        // damaged.
        sound = f_size >= least && f_size <= most;
        // Closed here because SetAside may rename the file next.
        if (!sound) file_bin_close(file);
    }
    if (sound) return true;
    if (startValues) startValues();
    SetAside(path);
    return false;
}

void WriteElements(const Value& path, const WholeRead& whole, const ElementRead& element)
{
    OpenForWriting(path);
    // a is a shared script variable, so the callbacks must not change it.
    for (a = 0; a < array_length_1d(whole()); a += 1) file_bin_write_byte(file, element(a));
    file_bin_close(file);
}

void ReadElements(const Value& path, const ElementWrite& element, const Value& least, const Value& most,
                  const std::function<void()>& startValues)
{
    if (!OpenForReading(path, least, most, startValues)) return;
    f_size = file_bin_size(file);
    // A file of 12 bytes gives calls for elements 0 to 11; elements beyond that keep what they
    // held.
    for (a = 0; a < f_size; a += 1) element(a, file_bin_read_byte(file));
    file_bin_close(file);
}

} // namespace slot_files
