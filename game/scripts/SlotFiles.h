// What the save-slot scripts share: the slot file's path and the read and write loops of a file that
// holds one array, a byte per element, and what becomes of a damaged save file. The working values stay
// in the calling instance's f_name, file, f_size and a.
#pragma once
#include <functional>

#include "game/kit/Kit.h"

namespace slot_files {

// working_directory + "Campaign/" + slot + stem + db_filenum + extension.
Value SlotPath(const Value& slot, const char* stem, const char* extension);

// Opens the slot file for writing, empty.
void OpenForWriting(const Value& path);

// Opens the slot file for reading when it exists; false (nothing opened) when it does not. A file that
// exists but cannot be opened, or whose size lies outside least..most bytes (every slot file has a length
// the game knows), is damaged: it is kept aside (SetAside) and taken as a missing file, so that no later
// save writes defaults over what the player had without a copy.
bool OpenForReading(const Value& path, const Value& least, const Value& most);

// Where the player finds a file the game names: a name of the program folder, or a relative one, is
// written to (and read back from) the save area.
Value RealPath(const Value& path);

// A damaged save file, renamed to the first free name of path + ".damaged", ".damaged-2", ...: an earlier
// backup is never replaced. The backup's name, or "" when none could be made (the file then stays).
Value KeepDamaged(const Value& path);

// A damaged file of the game's own records (secrets, medals, story, spotted ships), kept as KeepDamaged
// keeps it and said on screen (once: the next read finds no file): `what` could not be read and starts
// again.
void KeepDamagedAndSay(const Value& path, const char* what);

// A damaged slot file, kept as KeepDamaged keeps it. During a whole load of the slot (WholeLoad) it is
// said with the others at the load's end, where the player chooses; otherwise the player is told on screen
// where it was kept.
void SetAside(const Value& path);

// A whole load of the slot (load_game): the files `load` reads that are damaged are said together at its
// end, and the player chooses to continue without them (true), or to leave the slot as it was (false: the
// damaged files go back under their names, and nothing of the load is to be played or saved).
bool WholeLoad(const Value& slot, const std::function<void()>& load);

// An array variable as the loops reach it: the whole value, element i, and a write of element i.
using WholeRead = std::function<Value()>;
using ElementRead = std::function<Value(const Value& index)>;
using ElementWrite = std::function<void(const Value& index, const Value& value)>;

// Every element of the array, element 0 first (its length read again before each element).
void WriteElements(const Value& path, const WholeRead& whole, const ElementRead& element);
// As many leading elements as the file has bytes, a file of least..most bytes; a missing file changes
// nothing, another length is damaged.
void ReadElements(const Value& path, const ElementWrite& element, const Value& least, const Value& most);

// The same for any array variable: global.name, an instance variable, of(target)[name].
template <class Variable> void WriteArray(const Value& path, const Variable& array)
{
    WriteElements(path, [&] { return Value(array); }, [&](const Value& i) { return Value(array[i]); });
}
template <class Variable> void ReadArray(const Value& path, const Variable& array, const Value& least, const Value& most)
{
    ReadElements(path, [&](const Value& i, const Value& value) { array[i] = value; }, least, most);
}

} // namespace slot_files
