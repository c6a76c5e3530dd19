// The general-information chunk (GEN8, or GEN7 and GENL of older files): the game's names, ids, window
// size, flags, versions, room order and game speed, read early by the code pre-pass and again by the walk.
#pragma once
#include <cstdint>

#include "runner/gamefile/GameFileState.h" // GeneralInfo, GeneralState


// Reads every field the body's format version has into `info`; false when a field the version asks for
// lies outside the body, or a text offset outside the file.
bool GeneralInfo_Parse(const ChunkBody& body, GeneralInfo* info);

// The pre-pass's reading (before the window exists): names, ids, window size and flags, the frame-clock
// switch, the bytecode flag; sets the save-folder name. False for a corrupt chunk.
bool GeneralInfo_ReadEarly(const ChunkBody& body, int32_t formatLevel);

// The walk's loader of GEN8; GEN7 and GENL set the format level 700 first.
bool Runner_LoadGEN8(const ChunkBody& body);
bool Runner_LoadGEN7(const ChunkBody& body);

// Back to a file with no general information.
void GeneralInfo_Reset();
// The facts lower libraries read of the general information, given to core's record (RunningGame.h).
void GeneralInfo_Publish();
