// Room and game lifecycle: the game starts in the first room of the room order, rooms are entered and
// left (running copies of the rooms as loaded; a persistent room's copy is kept), persistent instances
// travel to the next room as carried copies, and the game ends.
#pragma once
#include <cstdint>

class CInstance;

// Starts the game in the first room of the room order (a game without rooms ends at once).
void Game_Start();
// Enters the room; gameStart also runs the game-start events.
void Room_Start(int32_t roomIndex, bool gameStart);
// Leaves the current room; gameEnd also runs the game-end events.
void Room_End(bool gameEnd);
// Room_End, then Room_Start of the room (a pending room code of 0 or more).
void SwitchRoom(int32_t roomIndex);
// Ends the game: the current room is left, every running room deleted, the game-wide state reset.
void Game_End();

// Deletes the carried instances left (shut-down).
void Room_FreeCarried();
