// The built-in image table: images compiled into the runner (PNG data), each with the rectangles of its
// parts when it has any. Adding an image is one row of the table in BuiltinImageTable.cpp.
#pragma once
#include <cstddef>
#include <cstdint>

struct BuiltinImage {
    int32_t id;
    const uint8_t* png;
    size_t pngSize;
    const uint8_t (*rectangles)[4]; // {x, y, width, height}; null for none
    int32_t rectangleCount;
};

enum : int32_t { BuiltinImage_DebugFont = 15 }; // 105 glyph rectangles, codes 32..136

// Start-up: the table becomes known. Before it, no image is found.
void BuiltinImage_InitTable();
// The image of that id; null when the table has none.
const BuiltinImage* BuiltinImage_Get(int32_t id);
