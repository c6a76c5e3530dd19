// What the save-slot scripts share: the slot file's path and the read and write loops of a file that
// holds one array, a byte per element. The working values stay in the calling instance's f_name, file,
// f_size and a.
#pragma once
#include <functional>

#include "game/kit/Kit.h"

namespace slot_files {

// working_directory + "Campaign/" + slot + stem + db_filenum + extension.
Value SlotPath(const Value& slot, const char* stem, const char* extension);

// Opens the slot file for writing, empty.
void OpenForWriting(const Value& path);

// Opens the slot file for reading when it exists; false (nothing opened) when it does not, or when it
// cannot be opened, which is taken as a missing file.
bool OpenForReading(const Value& path);

// An array variable as the loops reach it: the whole value, element i, and a write of element i.
using WholeRead = std::function<Value()>;
using ElementRead = std::function<Value(const Value& index)>;
using ElementWrite = std::function<void(const Value& index, const Value& value)>;

// Every element of the array, element 0 first (its length read again before each element).
void WriteElements(const Value& path, const WholeRead& whole, const ElementRead& element);
// As many leading elements as the file has bytes; a missing file changes nothing.
void ReadElements(const Value& path, const ElementWrite& element);

// The same for any array variable: global.name, an instance variable, of(target)[name].
template <class Variable> void WriteArray(const Value& path, const Variable& array)
{
    WriteElements(path, [&] { return Value(array); }, [&](const Value& i) { return Value(array[i]); });
}
template <class Variable> void ReadArray(const Value& path, const Variable& array)
{
    ReadElements(path, [&](const Value& i, const Value& value) { array[i] = value; });
}

} // namespace slot_files
