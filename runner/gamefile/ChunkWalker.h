// The data file's container: "FORM", a length, then tagged chunks; walked in file order.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>

#include "runner/gamefile/ChunkBody.h"

enum class ChunkWalkResult {
    Walked,       // every chunk was visited
    NotContainer, // no "FORM" header, or its length word does not match the data's size: nothing visited
    Truncated,    // a chunk header or body runs past the container's end: the chunks before it were visited
};

// True when the data begins with "FORM" (in either byte order).
bool Chunk_HasFormHeader(const uint8_t* data, size_t size);

// Visits every chunk (empty ones included) when the container's length plus 8 equals the size.
ChunkWalkResult Chunk_Walk(const uint8_t* data, size_t size, const std::function<void(const ChunkBody&)>& visit);
