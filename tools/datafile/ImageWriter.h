// Small encoded images for tests: PNG (through libpng's simple writer), JPEG and GIF.
#pragma once
#include <cstdint>
#include <vector>

namespace datafile {

// Pixels given as R, G, B, A bytes; `format` is a libpng simplified-API format (PNG_FORMAT_*).
std::vector<uint8_t> EncodePng(int width, int height, const std::vector<uint8_t>& pixels, uint32_t format);
// The same in RGBA, written for speed (rows unfiltered, light deflation): some times larger for a big,
// mostly empty texture page, but about a sixth of the time to write and a fifth to read (most of a
// reader's time on the simple writer's pages goes to undoing their filters).
std::vector<uint8_t> EncodeFastPng(int width, int height, const std::vector<uint8_t>& rgba);
// A palette PNG: one index byte per pixel, the colour map as R, G, B, A entries (alpha < 255 adds tRNS).
std::vector<uint8_t> EncodePalettePng(int width, int height, const std::vector<uint8_t>& indices,
                                const std::vector<uint8_t>& rgbaMap);
// A 16-bit RGBA PNG of one colour.
std::vector<uint8_t> EncodePng16(int width, int height, uint16_t r, uint16_t g, uint16_t b, uint16_t a);
// A baseline JPEG of one colour (components 1 or 3) at the best quality.
std::vector<uint8_t> EncodeJpeg(int width, int height, int components, uint8_t r, uint8_t g, uint8_t b);
// A GIF: indices per pixel over a global map of R, G, B entries; transparent < 0 writes no control block.
std::vector<uint8_t> EncodeGif(int width, int height, const std::vector<uint8_t>& indices, const std::vector<uint8_t>& rgbMap,
                         int transparent);

} // namespace datafile
