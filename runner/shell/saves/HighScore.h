// The table of the ten best scores with a player name each, and its "hiscore.dat" file ("HISC").
#pragma once
#include "runner/shell/ShellState.h" // HighScoreState
#include <cstdint>
#include <optional>
#include <string>

constexpr const char* kHighScoreFile = "hiscore.dat";


// The table's state fresh: every place empty, the empty-place name "<nobody>", nothing to save (the start-up
// column of the library table, so a restarted game keeps nothing of the last one's table).
void HighScore_Init();
// Every place empty, named with the current empty-place name; the name and the changed flag stay.
void HighScore_Clear();
// Places 1..10; a null name stores an empty text.
void HighScore_SetPlace(int place, const char* name, int32_t score);
int32_t HighScore_Value(int place);
// The stored name; "" outside 1..10 and for a place loaded without a name.
const char* HighScore_Name(int place);
// True when the place holds a name (a place loaded with length 0 has none).
bool HighScore_HasName(int place);
void HighScore_Add(const char* name, int32_t score);
void HighScore_Show();
bool HighScore_Changed();
// The default name for empty places ("<nobody>" unless replaced).
void HighScore_SetEmptyName(const char* name);

void HighScore_Load(const std::string& path);
void HighScore_Save(const std::string& path);
void HighScore_LoadDefault();
void HighScore_SaveIfChanged();
