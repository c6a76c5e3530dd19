// The catalogue's fonts drawn from DejaVu Sans (bold from DejaVu Sans Bold) at their sizes, characters
// 32 to 127 in rows, white with coverage as alpha; a font with no size is 12 points. Sizes are points at
// 96 dots per inch.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tests/fixtures/FontChunkWriter.h"

namespace gamedata {

struct FontImage {
    int32_t width = 0, height = 0;
    std::vector<uint8_t> rgba;
    std::vector<fixtures::FontGlyphDef> glyphs; // positions inside the image
};

// False (and the reason) when the face cannot be read.
bool FontArt_Render(const std::string& facePath, int32_t points, FontImage* out, std::string* error);

// The face files; the folder comes from the build (VEXA_FONT_DIR).
std::string FontArt_FacePath(bool bold);

constexpr int32_t kFirstCharacter = 32, kLastCharacter = 127, kDefaultPoints = 12;

} // namespace gamedata
