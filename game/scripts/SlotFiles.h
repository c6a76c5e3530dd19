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

// The most bytes an array file of a slot holds (the largest array, the resources found, has 1,001
// elements): a larger file is no save of this game and is never read byte by byte.
constexpr int kArrayFileLimit = 4096;

// Opens the slot file for reading when it exists; false (nothing opened) when it does not. A file that
// exists but cannot be opened, or whose size lies outside least..most bytes, is damaged: it is kept beside
// its name as a backup (SetAside) and taken as a missing file, so that no later save writes defaults over
// what the player had without a copy.
bool OpenForReading(const Value& path, const Value& least = 0, const Value& most = kArrayFileLimit);

// A damaged save file: renamed to its name + ".damaged" (a former backup of that name is replaced), so that
// the defaults made in its place never overwrite the only copy of what the player had.
void KeepDamaged(const Value& path);

// A damaged slot file: kept as KeepDamaged keeps it (a former backup of that name is replaced), and the
// player told once, on screen, which slot could not be read.
void SetAside(const Value& path);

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
