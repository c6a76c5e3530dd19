// Font images for data files drawn from DejaVu Sans (bold from DejaVu Sans Bold) at a size: characters
// 32 to 127 in rows, white with coverage as alpha, with the glyph records that place them. Sizes are points
// at 96 dots per inch; kDefaultPoints is the size of a font that names none.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/datafile/FontChunkWriter.h"

namespace datafile {

struct FontImage {
    int32_t width = 0, height = 0;
    std::vector<uint8_t> rgba;
    std::vector<FontGlyphDef> glyphs; // positions inside the image
};

// False (and the reason) when the face cannot be read.
bool FontArt_Render(const std::string& facePath, int32_t points, FontImage* out, std::string* error);

// The face files; the folder comes from the build (VEXA_FONT_DIR).
std::string FontArt_FacePath(bool bold);

constexpr int32_t kFirstCharacter = 32, kLastCharacter = 127, kDefaultPoints = 12;

} // namespace datafile
