// The room table with its names, the room order, rooms made at run time, the running-room table and the
// current room.
#include "runner/rooms/RoomTable.h"

#include "runner/core/Console.h"
#include "runner/instance/ChunkWords.h"
#include "runner/instance/RoomInstances.h"
#include "runner/instance/builtinvars/BuiltinVariableState.h"
#include "runner/rooms/Room.h"
#include "runner/rooms/RoomsState.h"

#include <cstdio>
#include <string>

void RoomDelete::operator()(CRoom* room) const { delete room; }

namespace {
RoomTableState& Rooms() { return g_Rooms.table; }

bool InTable(int32_t index) { return index >= 0 && index < static_cast<int32_t>(Rooms().rooms.size()); }

// `rooms` and `names` are parallel arrays and must keep the same length, so they are emptied
// together. The room order and the running rooms are not touched.
void FreeTemplates()
{
    Rooms().rooms.clear();
    Rooms().names.clear();
}

// Appends a room made at run time under the name "__newroom<count>".
int32_t Append(CRoom* room)
{
    // Taken before the append, so the number in the name is also the new index: with 12 entries
    // the room becomes index 12, "__newroom12".
    int32_t index = static_cast<int32_t>(Rooms().rooms.size());
    char name[32];
    std::snprintf(name, sizeof name, "__newroom%d", index);
    room->name = name;
    // The table owns the room from here on.
    Rooms().rooms.emplace_back(room);
    Rooms().names.push_back(name);
    return index;
}
}

// Replaces the templates with those of the chunk. After a failure part way the table keeps its
// full size, with the rooms read so far and null entries after them.
bool Room_Load(const DataChunk& chunk)
{
    FreeTemplates();
    uint32_t count;
    if (!ChunkWords_ListCount(chunk, &count)) {
        Console_Output("ROOM chunk: the room count does not fit the chunk\n");
        return false;
    }
    ChunkWords words(chunk);
    // Sized to the full count at once, so that a room's index is its position in the chunk even
    // when entries before it are empty.
    Rooms().rooms.resize(count);
    Rooms().names.assign(count, std::string());
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t record = 0;
        words.U32(chunk.bodyOffset + 4 + 4 * size_t(i), &record);
        if (record == 0) continue;
        auto* room = new CRoom();
        // Handed to the table before loading, so the early return below does not leak the room.
        Rooms().rooms[i].reset(room);
        if (!room->LoadFromChunk(chunk, record)) {
            Console_Output("ROOM chunk: room %u lies outside the file\n", i);
            return false;
        }
        Rooms().names[i] = room->name;
    }
    return true;
}

int32_t Room_Number() { return static_cast<int32_t>(Rooms().rooms.size()); }

int32_t Room_Find(const char* name)
{
    if (!name) return -1;
    // Empty entries are passed over before their names are compared, and of two rooms with the
    // same name the lower index wins.
    for (size_t i = 0; i < Rooms().rooms.size(); ++i)
        if (Rooms().rooms[i] && Rooms().names[i] == name) return static_cast<int32_t>(i);
    return -1;
}

CRoom* Room_Data(int32_t index) { return InTable(index) ? Rooms().rooms[index].get() : nullptr; }
bool Room_Exists(int32_t index) { return Room_Data(index) != nullptr; }
const char* Room_GetName(int32_t index) { return Room_Exists(index) ? Rooms().names[index].c_str() : "<undefined>"; }

const std::vector<int32_t>& Room_Order() { return Rooms().order; }

void Room_SetOrder(const std::vector<int32_t>& order)
{
    Rooms().order = order;
    // The built-in variables hold copies of the ends of the order, so they are refreshed after the
    // assignment that Room_First and Room_Last read from.
    g_Instance.builtins.roomFirst = Room_First();
    g_Instance.builtins.roomLast = Room_Last();
}

int32_t Room_First() { return Rooms().order.empty() ? -1 : Rooms().order.front(); }
int32_t Room_Last() { return Rooms().order.empty() ? -1 : Rooms().order.back(); }

int32_t Room_Previous(int32_t room)
{
    const std::vector<int32_t>& order = Rooms().order;
    // Starts at 1 because the first room has no predecessor: in the order {4, 7, 2} room 7 gives
    // 4, and room 4 gives -1. A room listed twice is found at its earliest place with a
    // predecessor.
    for (size_t i = 1; i < order.size(); ++i)
        if (order[i] == room) return order[i - 1];
    return -1;
}

int32_t Room_Next(int32_t room)
{
    const std::vector<int32_t>& order = Rooms().order;
    // Walks from the last but one entry down to the first: for {4, 7, 2} it tests index 1, then 0,
    // so room 7 gives 2 and room 2 gives -1. Lists shorter than two start at 0 and skip the loop,
    // which avoids the unsigned wrap of size() - 1. A room listed twice is found at its latest
    // place with a successor.
    for (size_t i = order.size() >= 2 ? order.size() - 1 : 0; i-- > 0;)
        if (order[i] == room) return order[i + 1];
    return -1;
}

int32_t Room_Add()
{
    auto* room = new CRoom();
    room->InitNew();
    return Append(room);
}

int32_t Room_Duplicate(int32_t index)
{
    CRoom* source = Room_Data(index);
    if (!source) return -1;
    auto* room = new CRoom();
    room->madeAtRunTime = true;
    room->CopyFrom(source, false);
    // Append names the copy after its index, so it does not go by the source's name.
    return Append(room);
}

bool Room_Assign(int32_t index, int32_t sourceIndex)
{
    CRoom* source = Room_Data(sourceIndex);
    if (!Room_Exists(index) || !source) return false;
    // The new template owns copies of the source's records; its instances are made when it is entered,
    // so no instance of a room that is not running joins the id hash or the object lists.
    auto* room = new CRoom();
    room->madeAtRunTime = true;
    room->CopyFrom(source, false);
    // The entry keeps its own name, so lookups by name and the `names` array stay valid.
    room->name = Rooms().names[index];
    // The old template is deleted only now, after the copy is complete, so assigning a room to
    // itself works. Pointers to the old template are dead afterwards.
    Rooms().rooms[index].reset(room);
    return true;
}

void Room_SetLastTileID(int32_t id) { Rooms().lastTileId = id; }
int32_t Room_GetLastTileID() { return Rooms().lastTileId; }
// Increments first: with the counter at 0 the first id is 1, and the counter holds the id last
// given out.
int32_t Room_NextTileID() { return ++Rooms().lastTileId; }

int32_t Room_RunningCount() { return static_cast<int32_t>(Rooms().running.size()); }

CRoom* Room_Running(int32_t index)
{
    return index >= 0 && index < Room_RunningCount() ? Rooms().running[index].get() : nullptr;
}

// The current-room pointer is not changed here. A caller that drops the current room has to leave
// it first with Room_SetCurrent, as Room_FreeRunning does.
void Room_SetRunningCount(int32_t count)
{
    if (count < 0) count = 0;
    for (int32_t i = count; i < Room_RunningCount(); ++i) Room_DeleteRunning(i);
    Rooms().running.resize(static_cast<size_t>(count));
}

void Room_SetRunning(int32_t index, CRoom* room)
{
    if (index < 0) return;
    // Any gap is filled with null entries: index 5 in a table of 2 makes 6 entries, with 2 to 4
    // null.
    if (index >= Room_RunningCount()) Rooms().running.resize(static_cast<size_t>(index) + 1);
    // Resetting a unique_ptr to the pointer it already holds would delete the room and keep a
    // dangling pointer, hence the test.
    if (Rooms().running[index].get() != room) Rooms().running[index].reset(room);
}

void Room_DeleteRunning(int32_t index)
{
    if (index < 0 || index >= Room_RunningCount()) return;
    Rooms().running[index].reset(); // the slot is empty before the room goes
}

void Room_FreeRunning()
{
    // Left first, so that the live instance lists go back into the room before it is deleted.
    Room_SetCurrent(-1, nullptr);
    for (int32_t i = 0; i < Room_RunningCount(); ++i) Room_DeleteRunning(i);
    Rooms().running.clear();
}

CRoom* Room_Current() { return Rooms().current; }
int32_t Room_CurrentIndex() { return Rooms().currentIndex; }

void Room_SetCurrent(int32_t index, CRoom* room)
{
    // Setting the same room again moves no lists and only refreshes the index and the built-in
    // variables.
    if (Rooms().current != room) {
        CRoom* old = Rooms().current;
        // No room counts as current while the lists move. The old room must take its lists back
        // before the new one hands over its own, because there is only one live set.
        Rooms().current = nullptr;
        if (old) old->TakeLiveLists();
        if (room) room->GiveLiveLists();
        Rooms().current = room;
    }
    // Without a room the index is forced to -1, whatever the caller passed.
    Rooms().currentIndex = room ? index : -1;
    g_Instance.builtins.room = room;
    g_Instance.builtins.roomCurrent = Rooms().currentIndex;
}

void Room_FreeAll()
{
    Room_SetCurrent(-1, nullptr);
    Rooms() = RoomTableState{}; // the running rooms, then the templates
    // The fresh table has an empty order but does not go through Room_SetOrder, so the copies in
    // the built-in variables are set by hand.
    g_Instance.builtins.roomFirst = g_Instance.builtins.roomLast = -1;
}
