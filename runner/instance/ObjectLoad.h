// Loading object definitions from the data file's OBJT chunk.
#pragma once
#include <cstddef>
#include <cstdint>

// A chunk body inside the loaded data file; offsets inside it count from the start of the file.
struct DataChunk {
    const uint8_t* file = nullptr;
    size_t fileSize = 0;
    size_t bodyOffset = 0;
    size_t bodySize = 0;
    int32_t formatVersion = 15; // the general information's version byte
};

// Reads OBJT into the object table (which Object_Init made empty) and links the parents. A record,
// list or text that lies outside the file fails the load with a console line; false then.
bool Object_Load(const DataChunk& chunk);
