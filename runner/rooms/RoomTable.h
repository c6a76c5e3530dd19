// The room table (the rooms as loaded, by index, with their names), the room order, the running-room table
// (one running copy per room index while the game runs) and the current room.
//
// While a room is current its instance lists are the instance subsystem's live lists; Room_SetCurrent moves
// them in and out of the rooms, and points the room variables and the event passes at the current room.
#pragma once
#include <cstdint>
#include <vector>

#include "runner/instance/ObjectLoad.h"

class CRoom;

// ROOM chunk: a count and that many record offsets (0: an empty entry). The table and the names are sized
// to the count; false (the load fails) when a record, list or text lies outside the file.
bool Room_Load(const DataChunk& chunk);

int32_t Room_Number();
// Index of the first non-empty room whose name equals the text exactly, else -1.
int32_t Room_Find(const char* name);
// The room as loaded; null for an index outside the table or an empty entry.
CRoom* Room_Data(int32_t index);
bool Room_Exists(int32_t index);
// The name, or "<undefined>".
const char* Room_GetName(int32_t index);

// The room order: first and last (-1 when empty), and the neighbours of a room in it (-1 when the room is the
// first / last, is not in the order, or the order has fewer than two rooms).
const std::vector<int32_t>& Room_Order();
void Room_SetOrder(const std::vector<int32_t>& order);
int32_t Room_First();
int32_t Room_Last();
int32_t Room_Previous(int32_t room);
int32_t Room_Next(int32_t room);

// Rooms made at run time: room_add ("__newroom%d" with the room count), room_duplicate (-1 for a missing
// room), room_assign (false unless both rooms exist).
int32_t Room_Add();
int32_t Room_Duplicate(int32_t room);
bool Room_Assign(int32_t room, int32_t source);

// The last tile id handed out (instances: Room_SetLastInstanceID of the instance subsystem).
void Room_SetLastTileID(int32_t id);
int32_t Room_GetLastTileID();
int32_t Room_NextTileID();

// The running-room table: owning; an entry may be null.
int32_t Room_RunningCount();
CRoom* Room_Running(int32_t index);
// Resizes the table; entries beyond the new size are deleted, new ones are null.
void Room_SetRunningCount(int32_t count);
// Puts a room in the entry (growing the table); the room that was there is deleted (unless it is the same).
void Room_SetRunning(int32_t index, CRoom* room);
// Deletes the entry's room and empties it.
void Room_DeleteRunning(int32_t index);
// Deletes every running room and empties the table; no room is current afterwards.
void Room_FreeRunning();

// The current room (null: none) and its index. Setting it moves the live instance lists out of the old
// current room and into the new one, and points the room variables at it.
CRoom* Room_Current();
int32_t Room_CurrentIndex();
void Room_SetCurrent(int32_t index, CRoom* room);

// The shut-down and the load column: no current room, then the table assigned fresh (the running rooms, then
// the templates, their names and the order).
void Room_FreeAll();

