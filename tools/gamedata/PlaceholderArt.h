// Placeholder images for the game's sprites and backgrounds, packed on texture pages: each image is
// its name's colour with its bounds outlined, its diagonals drawn and its name written from the top
// left corner, so a sprite's name, size and origin can be seen on screen.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/datafile/FontArt.h"

namespace gamedata {

struct ArtImage {
    std::string name;
    int32_t width = 0, height = 0;
    // Pixels of its own (RGBA, width x height); none: the placeholder is drawn.
    std::vector<uint8_t> rgba = {};
    // Where it was packed.
    int32_t page = 0, x = 0, y = 0;
};

struct ArtPages {
    int32_t size = 2048;
    std::vector<std::vector<uint8_t>> pixels; // RGBA, size x size per page
};

// Packs the images in shelves on as many pages as they need (largest first, ties by their order in the
// list), clamping an image to the page size, and draws each one there; the names are written in the
// label font when one is given (clipped to the image).
ArtPages PlaceholderArt_Pack(std::vector<ArtImage>& images, int32_t pageSize = 2048, const datafile::FontImage* label = nullptr);

// The colour of a name's placeholder (R, G, B), stable across builds.
void PlaceholderArt_Colour(const std::string& name, uint8_t rgb[3]);

} // namespace gamedata
