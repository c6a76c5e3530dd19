// Page images like a game's: shaded shapes with soft edges on clear ground, with a little grain, so that
// they compress as painted art does (neither flat colour nor noise).
#include "PageFileWriter.h"

#include "tools/datafile/DataFileWriter.h"
#include "tools/datafile/ImageWriter.h"
#include "tools/datafile/SpriteChunkWriter.h"
#include "tools/datafile/TexturePageChunkWriter.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace dataload {
namespace {

// Builds a complete data file in memory and then writes it to disk in one go. The entry table, the
// painted frames and the sprites all count page first, then row, then column, so one index names
// the same 64 x 64 cell in each of them. Each page has a single random seed that runs through its
// frames in painting order, which makes the output the same on every run.
uint32_t Next(uint32_t& seed) { return seed = seed * 1664525u + 1013904223u; }

// One 64 x 64 frame at (cx, cy) of the page: a shape chosen by the frame's number, lit from the top left.
void PaintFrame(std::vector<uint8_t>& rgba, int page, int cx, int cy, uint32_t& seed)
{
    // Page 1, row 2, column 3 gives (16 + 2) * 16 + 3 = 291, hence shape 3 and radius 22 + 5 = 27.
    const int frame = (page * kPerRow + cy) * kPerRow + cx;
    const float hue = float(frame % 37) / 37.0f * 6.2832f;
    const uint8_t base[3] = {uint8_t(128 + 100 * std::cos(hue)), uint8_t(128 + 100 * std::cos(hue + 2.09f)),
                             uint8_t(128 + 100 * std::cos(hue + 4.19f))};
    const int shape = frame % 4;
    const float radius = 22.0f + float(frame % 11);
    for (int y = 0; y < kCell; ++y)
        for (int x = 0; x < kCell; ++x) {
            float dx = float(x) - 31.5f, dy = float(y) - 31.5f;
            // Distances for a circle, a square, a diamond and a wavy ellipse. Large shapes are cut
            // off by the loop bounds, so none spills into the next cell.
            float d = shape == 0 ? std::sqrt(dx * dx + dy * dy)
                    : shape == 1 ? std::max(std::fabs(dx), std::fabs(dy))
                    : shape == 2 ? (std::fabs(dx) + std::fabs(dy)) * 0.75f
                                 : std::sqrt(dx * dx * 0.5f + dy * dy) + 3.0f * std::sin(float(x) * 0.4f);
            // The edge fades over one pixel of distance: d = radius - 0.25 gives alpha 0.25,
            // stored as 63.
            float alpha = std::clamp(radius - d, 0.0f, 1.0f);
            uint8_t* p = &rgba[(size_t(cy * kCell + y) * kSide + size_t(cx * kCell + x)) * 4];
            if (alpha <= 0.0f) continue;  // clear ground stays 0
            float light = 0.55f + 0.45f * std::clamp((-dx - dy) / (2.0f * radius) + 0.5f, 0.0f, 1.0f);
            float stripe = ((x / 6 + y / 6 + frame) % 5 == 0) ? 0.8f : 1.0f;
            for (int c = 0; c < 3; ++c) {
                // The top six bits give 0 to 63, so grain is -32 to 31. Clear pixels draw no
                // numbers.
                int grain = int(Next(seed) >> 26) - 32;
                // The sum is clamped as an int because grain can push it below 0 or above 255,
                // which would wrap in a byte.
                p[c] = uint8_t(std::clamp(int(float(base[c]) * light * stripe) + grain, 0, 255));
            }
            p[3] = uint8_t(255.0f * alpha);
        }
}

std::vector<uint8_t> PagePng(int page)
{
    std::vector<uint8_t> rgba(size_t(kSide) * kSide * 4, 0);
    uint32_t seed = uint32_t(page) * 7919u + 1u;
    for (int cy = 0; cy < kPerRow; ++cy)
        for (int cx = 0; cx < kPerRow; ++cx) PaintFrame(rgba, page, cx, cy, seed);
    return datafile::EncodePng(kSide, kSide, rgba, PNG_FORMAT_RGBA);
}

} // namespace

bool WritePageFile(const std::string& path, size_t* fileSize)
{
    std::vector<datafile::TexturePageEntryDef> entries;
    entries.reserve(kSprites);
    for (int page = 0; page < kPages; ++page)
        for (int cy = 0; cy < kPerRow; ++cy)
            for (int cx = 0; cx < kPerRow; ++cx)
                entries.push_back({int16_t(cx * kCell), int16_t(cy * kCell), kCell, kCell, 0, 0, kCell, kCell, kCell,
                                   kCell, int16_t(page)});
    datafile::DataFileWriter writer;
    // The sprite chunk comes first in a data file; its frames point into the entry table after it.
    datafile::ChunkWriter& sprt = writer.chunk("SPRT");
    std::vector<datafile::Label> labels = datafile::writeTexturePageChunk(writer, entries);
    std::vector<datafile::SpriteDef> sprites(kSprites);
    for (int s = 0; s < kSprites; ++s) {
        datafile::SpriteDef& d = sprites[size_t(s)];
        d.name = "spr_" + std::to_string(s);
        d.width = d.height = kCell;
        d.bboxRight = d.bboxBottom = kCell - 1;
        d.xOrigin = d.yOrigin = kCell / 2;
        d.frames = {datafile::FrameRef::to(labels[size_t(s)])};
    }
    // Filled only now because the frames need the labels that writing the entry table returned.
    datafile::fillSpriteChunk(sprt, sprites);
    std::vector<datafile::TexturePageImageDef> pages;
    for (int page = 0; page < kPages; ++page) pages.push_back({0, PagePng(page)});
    datafile::writeTextureChunk(writer, pages);
    // Releases the encoded pages before build() produces the whole file as another buffer.
    pages.clear();
    std::vector<uint8_t> bytes = writer.build();
    *fileSize = bytes.size();
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose comes first in the test so that the file is closed even after a short write; it also
    // reports a failed final flush.
    return std::fclose(f) == 0 && ok;
}

} // namespace dataload
