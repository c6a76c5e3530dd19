// A chunk of asset records (SPRT, BGND) inside the loaded data file, and the bounds-checked reads that its
// loaders share: the record list (a count, then one file offset per slot) and the name a record starts with.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

struct AssetChunk {
    const uint8_t* file = nullptr; // the whole data file; record offsets count from its first byte
    size_t fileSize = 0;
    size_t bodyOffset = 0, bodySize = 0;
    bool newerFormat = false;
};

// The record offset of every slot of the chunk's list (0 for an empty slot); false when the chunk or its list
// lies outside the file.
bool AssetChunk_RecordOffsets(const AssetChunk& chunk, std::vector<uint32_t>* offsets);
// The name that the record's first word points at: "" for none; null when the word or the text (with its
// NUL) lies outside the file.
const char* AssetChunk_RecordName(const AssetChunk& chunk, uint32_t recordOffset);
