// The language chunk (LANG): entry names and, per language, its name, region and one text per entry.
#pragma once
#include "runner/gamefile/ChunkBody.h"

// Reads the chunk (no languages when either count is 0 or less); false for a corrupt body.
bool Language_Load(const ChunkBody& body);
void Language_Reset();
