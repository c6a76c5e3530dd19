// The asset library's state: the sprite, background and font tables and the text settings, in one record.
//
// Assets_Reset (the library table's "assets" row) assigns `g_Assets` fresh but the font table and the text
// settings' default font and debug image, which stay until the shut-down; the sprite and background tables
// are emptied first, then the text settings (font, alignment) go back. The library's other state, and what
// puts it back:
// - The font table (`g_Assets.fonts`): the load reset (Assets_ResetLoad) empties it before every walk and
//   the shut-down frees it. The record is never destroyed, since the fonts hold textures that may go first at
//   the process's end.
// - The up-call (`g_AssetUrlGet`, SpriteTable.h): the wiring step sets it after the reset.
// - Kept by the process: FreeType (`g_FreeType`, FontFreeType.cpp).
// - Held only while a call runs, so never left to a next pass: the instance whose skeleton is drawn
//   (`g_DrawingInstance`, SkeletonDrawing.cpp), the page image of a skeleton read from the data file
//   (`g_EmbeddedPage`, SkeletonSprite.cpp) and the lines of a text being laid out (`g_Lines`, Text.cpp,
//   whose buffers are kept for the next layout).
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runner/assets/NameMap.h"
#include "runner/assets/Text.h"

class CBackground;
class CFontKV;
class CSprite;

struct SpriteTable {
    std::vector<std::unique_ptr<CSprite>> sprites;
    std::vector<std::unique_ptr<std::string>> names; // null for an empty or deleted slot
    CNameMap byName{128};                             // the names' index; keys point into `names`
};

struct BackgroundTable {
    std::vector<std::unique_ptr<CBackground>> backgrounds;
    std::vector<std::unique_ptr<std::string>> names;
};

struct FontTable {
    std::vector<std::unique_ptr<CFontKV>> fonts; // null: an empty slot
    std::vector<std::unique_ptr<std::string>> names;
    const uint8_t* codeTable = nullptr;          // 256 little-endian uint16 at the end of the FONT chunk
};

struct AssetsState {
    SpriteTable sprites;
    BackgroundTable backgrounds;
    FontTable fonts;
    TextState text;
};
extern AssetsState& g_Assets;
