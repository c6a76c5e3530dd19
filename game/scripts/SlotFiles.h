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
// the game knows), is damaged: what it holds is not read, `startValues` gives its values their start values
// (so that nothing another slot left in them is played, or saved into this one), and the file is kept aside
// (SetAside), so that no later save writes over what the player had without a copy.
bool OpenForReading(const Value& path, const Value& least, const Value& most,
                    const std::function<void()>& startValues = nullptr);

// Where the player finds a file the game names: a name of the program folder, or a relative one, is
// written to (and read back from) the save area.
Value RealPath(const Value& path);

// The name a damaged file would be kept under: the first free one of path + ".damaged", ".damaged-2", ...
// (an earlier backup is never replaced), or "" when none is free.
Value BackupName(const Value& path);
// A damaged save file, renamed to its backup name. The backup's name, or "" when none could be made (the
// file then stays).
Value KeepDamaged(const Value& path);

// A damaged file of the game's own records (secrets, medals, story, spotted ships), kept as KeepDamaged
// keeps it and said on screen (once: the next read finds no file): `what` could not be read and starts
// again.
void KeepDamagedAndSay(const Value& path, const char* what);

// A damaged slot file. During a whole load of the slot (WholeLoad) or a look at the slots (FindDamaged) it
// is only noted: nothing is renamed before the player has chosen. Otherwise it is kept as KeepDamaged keeps
// it and the player told on screen where.
void SetAside(const Value& path);

// A whole load of the slot (load_game): the files `load` reads that are damaged are said together at its
// end, and the player chooses to continue without them (true: each is kept aside under its backup name, and
// what it held has its start values), or to leave the slot as it was (false: no file is touched, and nothing
// of the load is to be played or saved). A question cut short (the game ended while it was asked) leaves
// every file as it was.
bool WholeLoad(const Value& slot, const std::function<void()>& load);
// The damaged files that `read` meets, neither kept aside nor said (the menus' look at the slots).
std::vector<Value> FindDamaged(const std::function<void()>& read);

// An array variable as the loops reach it: the whole value, element i, and a write of element i.
using WholeRead = std::function<Value()>;
using ElementRead = std::function<Value(const Value& index)>;
using ElementWrite = std::function<void(const Value& index, const Value& value)>;

// What an array holds as the game makes it: `count` elements, element i being `value(i)`.
struct StartArray {
    int count;
    std::function<Value(const Value& index)> value;
};

// Every element of the array, element 0 first (its length read again before each element).
void WriteElements(const Value& path, const WholeRead& whole, const ElementRead& element);
// As many leading elements as the file has bytes, a file of least..most bytes; a missing file changes
// nothing, another length is damaged (`startValues` then runs).
void ReadElements(const Value& path, const ElementWrite& element, const Value& least, const Value& most,
                  const std::function<void()>& startValues);

// The same for any array variable: global.name, an instance variable, of(target)[name]. A damaged file
// gives the array its start: exactly `start.count` elements.
template <class Variable> void WriteArray(const Value& path, const Variable& array)
{
    WriteElements(path, [&] { return Value(array); }, [&](const Value& i) { return Value(array[i]); });
}
template <class Variable>
void ReadArray(const Value& path, const Variable& array, const Value& least, const Value& most, const StartArray& start)
{
    ReadElements(
        path, [&](const Value& i, const Value& value) { array[i] = value; }, least, most,
        [&] {
            array = 0;
            for (Value i = start.count - 1; i >= 0; i -= 1) array[i] = start.value(i);
        });
}

} // namespace slot_files
