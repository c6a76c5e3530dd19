// Shelf packing and drawing of placeholder images.
#include "tools/gamedata/PlaceholderArt.h"

#include <algorithm>
#include <numeric>

namespace gamedata {

void PlaceholderArt_Colour(const std::string& name, uint8_t rgb[3])
{
    uint32_t hash = 2166136261u;
    for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
    // Mid-range channels, so the white outline and the black diagonals both show.
    for (int i = 0; i < 3; ++i) rgb[i] = uint8_t(64 + ((hash >> (8 * i)) & 0x7F));
}

namespace {

void Put(std::vector<uint8_t>& page, int32_t size, int32_t x, int32_t y, const uint8_t rgba[4])
{
    uint8_t* p = &page[(size_t(y) * size_t(size) + size_t(x)) * 4];
    std::copy(rgba, rgba + 4, p);
}

void Copy(std::vector<uint8_t>& page, int32_t size, const ArtImage& image)
{
    for (int32_t v = 0; v < image.height; ++v)
        std::copy_n(&image.rgba[size_t(v) * size_t(image.width) * 4], size_t(image.width) * 4,
                    &page[(size_t(image.y + v) * size_t(size) + size_t(image.x)) * 4]);
}

// The name in white over the image, from (2, 2), as far as it fits.
void Label(std::vector<uint8_t>& page, int32_t size, const ArtImage& image, const datafile::FontImage& font)
{
    int32_t penX = 2;
    for (unsigned char c : image.name) {
        const datafile::FontGlyphDef* glyph = nullptr;
        for (const datafile::FontGlyphDef& g : font.glyphs)
            if (g.character == c) glyph = &g;
        if (!glyph) continue;
        for (int32_t v = 0; v < glyph->height && 2 + v < image.height - 1; ++v)
            for (int32_t u = 0; u < glyph->width; ++u) {
                int32_t x = penX + glyph->offset + u;
                if (x < 1 || x >= image.width - 1) continue;
                uint8_t alpha = font.rgba[(size_t(glyph->y + v) * size_t(font.width) + size_t(glyph->x + u)) * 4 + 3];
                uint8_t* p = &page[(size_t(image.y + 2 + v) * size_t(size) + size_t(image.x + x)) * 4];
                for (int i = 0; i < 3; ++i) p[i] = uint8_t((p[i] * (255 - alpha) + 255 * alpha) / 255);
            }
        penX += glyph->shift;
        if (penX >= image.width) return;
    }
}

void Draw(std::vector<uint8_t>& page, int32_t size, const ArtImage& image, const datafile::FontImage* label)
{
    if (!image.rgba.empty()) return Copy(page, size, image);
    uint8_t fill[4] = {0, 0, 0, 255};
    PlaceholderArt_Colour(image.name, fill);
    const uint8_t white[4] = {255, 255, 255, 255}, black[4] = {0, 0, 0, 255};
    int32_t w = image.width, h = image.height;
    for (int32_t v = 0; v < h; ++v)
        for (int32_t u = 0; u < w; ++u) {
            bool edge = u == 0 || v == 0 || u == w - 1 || v == h - 1;
            Put(page, size, image.x + u, image.y + v, edge ? white : fill);
        }
    int32_t steps = std::max(w, h);
    for (int32_t s = 0; s < steps && w > 2 && h > 2; ++s) {
        int32_t u = 1 + int32_t(int64_t(s) * (w - 2) / steps), v = 1 + int32_t(int64_t(s) * (h - 2) / steps);
        Put(page, size, image.x + u, image.y + v, black);
        Put(page, size, image.x + (w - 1 - u), image.y + v, black);
    }
    if (label) Label(page, size, image, *label);
}

} // namespace

ArtPages PlaceholderArt_Pack(std::vector<ArtImage>& images, int32_t pageSize, const datafile::FontImage* label)
{
    ArtPages pages;
    pages.size = pageSize;
    std::vector<size_t> order(images.size());
    std::iota(order.begin(), order.end(), size_t(0));
    for (ArtImage& image : images) {
        image.width = std::clamp(image.width, 1, pageSize);
        image.height = std::clamp(image.height, 1, pageSize);
        if (image.rgba.size() != size_t(image.width) * size_t(image.height) * 4) image.rgba.clear(); // clamped
    }
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return images[a].height > images[b].height; });
    int32_t page = -1, x = 0, y = 0, shelf = 0;
    for (size_t i : order) {
        ArtImage& image = images[i];
        if (page >= 0 && x + image.width > pageSize) {
            x = 0;
            y += shelf;
            shelf = 0;
        }
        if (page < 0 || y + image.height > pageSize) {
            pages.pixels.emplace_back(size_t(pageSize) * size_t(pageSize) * 4, uint8_t(0));
            ++page;
            x = y = shelf = 0;
        }
        image.page = page;
        image.x = x;
        image.y = y;
        x += image.width;
        shelf = std::max(shelf, image.height);
        Draw(pages.pixels.back(), pageSize, image, label);
    }
    return pages;
}

} // namespace gamedata
