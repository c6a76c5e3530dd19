// The language chunk (LANG): entry names and, per language, its name, region and one text per entry.
#pragma once
#include <cstdint>
#include <vector>

#include "runner/gamefile/ChunkBody.h"

struct LanguageRecord {
    const char* name = nullptr;
    const char* region = nullptr;
    std::vector<const char*> strings; // one per entry name; texts of the data file
};

struct LanguageTable {
    std::vector<const char*> entryNames;
    std::vector<LanguageRecord> languages;
    int32_t current = -1; // -1: no languages
};

// Reads the chunk (no languages when either count is 0 or less); false for a corrupt body.
bool Language_Load(const ChunkBody& body);
void Language_Reset();
