// What the save-slot scripts share: the slot file's path and the read and write loops of a file that
// holds one array, a byte per element. The working values stay in the calling instance's f_name, file,
// f_size and a.
#pragma once
#include "game/kit/Kit.h"

namespace slot_files {

// working_directory + "Campaign/" + slot + stem + db_filenum + extension.
inline Value SlotPath(const Value& slot, const char* stem, const char* extension)
{
    return working_directory + "Campaign/" + string(slot) + stem + string(global.db_filenum) + extension;
}

// Opens the slot file for writing, empty.
inline void OpenForWriting(const Value& path)
{
    f_name = path;
    file = file_bin_open(f_name, 1);
    file_bin_rewrite(file);
}

// Opens the slot file for reading when it exists; false (nothing opened) when it does not, or when it
// cannot be opened, which is taken as a missing file.
inline bool OpenForReading(const Value& path)
{
    f_name = path;
    if (!file_exists(f_name)) return false;
    file = file_bin_open(f_name, 0);
    return file >= 0;
}

// Every element of the array, element 0 first (its length read again before each element).
template <class Array> void WriteArray(const Value& path, const Array& array)
{
    OpenForWriting(path);
    for (a = 0; a < array_length_1d(Value(array)); a += 1) file_bin_write_byte(file, Value(array[a]));
    file_bin_close(file);
}

// As many leading elements as the file has bytes; a missing file changes nothing.
template <class Array> void ReadArray(const Value& path, const Array& array)
{
    if (!OpenForReading(path)) return;
    f_size = file_bin_size(file);
    for (a = 0; a < f_size; a += 1) array[a] = file_bin_read_byte(file);
    file_bin_close(file);
}

} // namespace slot_files
