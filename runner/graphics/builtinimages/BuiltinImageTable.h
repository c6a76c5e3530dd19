// The runner's built-in images (particle shapes, the debug font...): PNG data compiled into the runner, each
// with the rectangles of its parts when it has any. Adding an image is one row in BuiltinImageTable.cpp.
#pragma once
#include <cstddef>
#include <cstdint>

struct BuiltinImage {
    int32_t id;
    const uint8_t* png;
    size_t pngSize;
    const uint8_t (*rectangles)[4] = nullptr; // {x, y, width, height}; null for none
    int32_t rectangleCount = 0;
};

enum : int32_t { BuiltinImage_DebugFont = 15 }; // 105 glyph rectangles, codes 32..136

// Start-up: builds the packed table once and gives it to GR_SetBuiltinImages (GR_CreateBuiltinTexture reads it).
void BuiltinImages_Install();
// The image of that id; null when the table has none.
const BuiltinImage* BuiltinImage_Get(int32_t id);
