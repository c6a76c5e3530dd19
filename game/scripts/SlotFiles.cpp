// The save-slot files' path and their one-array read and write loops.
#include "game/scripts/SlotFiles.h"

VARIABLES(a, db_filenum, f_name, f_size, file);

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

bool OpenForReading(const Value& path)
{
    f_name = path;
    if (!file_exists(f_name)) return false;
    file = file_bin_open(f_name, 0);
    return file >= 0;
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
