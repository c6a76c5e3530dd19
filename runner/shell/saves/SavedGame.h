// Saved games: the header of game-wide values, the global variables, the running rooms with their
// instances, written into a byte stream; a load is queued and applied at the start of the next step.
#pragma once
#include <cstdint>

class SaveWriter;
class SaveReader;

constexpr int32_t SAVED_GAME_MARKER = 851;

// Writes the whole saved game.
void Game_WriteSave(SaveWriter& out);
// game_save: into a file of the save area (folders created).
void Game_Save(const char* fileName);
// game_save_buffer: appended at the buffer's position; false when the buffer does not exist.
bool Game_SaveToBuffer(int32_t bufferIndex);
// game_load: the file from the save area, else the program folder, queued for the next step.
void Game_Load(const char* fileName);
// game_load_buffer: queues the buffer; false when it does not exist or a load is already queued.
bool Game_LoadFromBuffer(int32_t bufferIndex);
// At the start of a step: applies a queued load (the queue is cleared first); false when nothing was queued
// or the saved game stopped at a bad value.
bool Game_ApplyQueuedLoad();
// Reads a whole saved game from a stream; false at the first bad value (what was read stays applied).
bool Game_ReadSave(SaveReader& in);

void Game_SaveGlobals(SaveWriter& out);
bool Game_LoadGlobals(SaveReader& in);
void Game_SaveRooms(SaveWriter& out);
bool Game_LoadRooms(SaveReader& in);

// Drops a queued load (and a buffer made for it): the pass reset.
void Game_ClearQueuedLoad();

