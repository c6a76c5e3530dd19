// Shelf packing and drawing of placeholder images.
#include "tools/gamedata/PlaceholderArt.h"

#include <algorithm>
#include <numeric>

namespace gamedata {

void PlaceholderArt_Colour(const std::string& name, uint8_t rgb[3])
{
    uint32_t hash = 2166136261u;
    for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
    // Mid-range channels, so that a white outline and white text both show.
    for (int i = 0; i < 3; ++i) rgb[i] = uint8_t(64 + ((hash >> (8 * i)) & 0x7F));
}

namespace {

// An image's pixels inside a larger RGBA buffer; writes outside the image are dropped.
struct Canvas {
    uint8_t* base;
    int32_t stride; // pixels per row of the buffer
    int32_t width, height;

    void Put(int32_t x, int32_t y, const uint8_t rgba[4]) const
    {
        if (x < 0 || y < 0 || x >= width || y >= height) return;
        std::copy(rgba, rgba + 4, &base[(size_t(y) * size_t(stride) + size_t(x)) * 4]);
    }
    void Fill(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const uint8_t rgba[4]) const
    {
        for (int32_t y = y1; y < y2; ++y)
            for (int32_t x = x1; x < x2; ++x) Put(x, y, rgba);
    }
    // A frame `thickness` pixels wide just inside the rectangle.
    void Frame(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t thickness, const uint8_t rgba[4]) const
    {
        Fill(x1, y1, x2, std::min(y2, y1 + thickness), rgba);
        Fill(x1, std::max(y1, y2 - thickness), x2, y2, rgba);
        Fill(x1, y1, std::min(x2, x1 + thickness), y2, rgba);
        Fill(std::max(x1, x2 - thickness), y1, x2, y2, rgba);
    }
    // White text over what is there, its coverage as opacity.
    void Text(int32_t x, int32_t y, const std::string& text, const datafile::FontImage& font) const
    {
        int32_t penX = x;
        for (unsigned char c : text) {
            const datafile::FontGlyphDef* glyph = nullptr;
            for (const datafile::FontGlyphDef& g : font.glyphs)
                if (g.character == c) glyph = &g;
            if (!glyph) continue;
            for (int32_t v = 0; v < glyph->height; ++v)
                for (int32_t u = 0; u < glyph->width; ++u) {
                    int32_t px = penX + glyph->offset + u, py = y + v;
                    if (px < 1 || py < 1 || px >= width - 1 || py >= height - 1) continue;
                    uint32_t alpha = font.rgba[(size_t(glyph->y + v) * size_t(font.width) + size_t(glyph->x + u)) * 4 + 3];
                    uint8_t* p = &base[(size_t(py) * size_t(stride) + size_t(px)) * 4];
                    for (int i = 0; i < 3; ++i) p[i] = uint8_t((p[i] * (255 - alpha) + 255 * alpha) / 255);
                    p[3] = uint8_t(std::max<uint32_t>(p[3], alpha));
                }
            penX += glyph->shift;
            if (penX >= width) return;
        }
    }
};

int32_t TextWidth(const std::string& text, const datafile::FontImage& font)
{
    int32_t w = 0;
    for (unsigned char c : text)
        for (const datafile::FontGlyphDef& g : font.glyphs)
            if (g.character == c) {
                w += g.shift;
                break;
            }
    return w;
}

int32_t TextHeight(const datafile::FontImage& font)
{
    int32_t h = 0;
    for (const datafile::FontGlyphDef& g : font.glyphs) h = std::max<int32_t>(h, g.height);
    return h;
}

// The nose: a line from the origin (kept inside the image) to the right edge, and an arrow head there.
void Nose(const Canvas& c, const ArtImage& image)
{
    const uint8_t yellow[4] = {255, 230, 0, 255};
    int32_t ox = std::clamp(image.originX, 0, image.width - 1), oy = std::clamp(image.originY, 0, image.height - 1);
    for (int32_t x = ox; x < image.width; ++x) c.Put(x, oy, yellow);
    int32_t head = std::clamp(std::min(image.width, image.height) / 4, 1, 12);
    for (int32_t k = 0; k <= head; ++k) // k pixels back from the tip, k pixels to each side
        for (int32_t v = -k; v <= k; ++v) c.Put(image.width - 1 - k, oy + v, yellow);
}

void Draw(const Canvas& c, const ArtImage& image, ArtFonts fonts)
{
    uint8_t fill[4] = {0, 0, 0, 255};
    PlaceholderArt_Colour(image.name, fill);
    const uint8_t white[4] = {255, 255, 255, 255};
    int32_t w = image.width, h = image.height;
    switch (image.look) {
    case ArtLook::Marked:
        fill[3] = kPlaceholderFillAlpha;
        c.Fill(0, 0, w, h, fill);
        c.Frame(0, 0, w, h, 1, white);
        if (image.caption.empty()) Nose(c, image); // a title card does not turn: its words stay clear
        if (fonts.label) c.Text(2, 2, image.name, *fonts.label);
        break;
    case ArtLook::Frame: {
        uint8_t edge[4] = {uint8_t(fill[0] + 64), uint8_t(fill[1] + 64), uint8_t(fill[2] + 64), 255};
        int32_t thickness = std::clamp(std::min(w, h) / 8, 1, 3);
        c.Frame(0, 0, w, h, thickness + 1, edge);
        c.Frame(0, 0, w, h, 1, white);
        if (fonts.label && h >= 48) c.Text(thickness + 3, thickness + 3, image.name, *fonts.label);
        break;
    }
    case ArtLook::Plain: {
        uint8_t dot[4] = {uint8_t(fill[0] + 64), uint8_t(fill[1] + 64), uint8_t(fill[2] + 64), 255};
        int32_t r = std::clamp(std::min(w, h) / 2, 1, 3), cx = w / 2, cy = h / 2;
        for (int32_t y = -r; y < r; ++y)
            for (int32_t x = -r; x < r; ++x)
                if ((2 * x + 1) * (2 * x + 1) + (2 * y + 1) * (2 * y + 1) <= 4 * r * r) c.Put(cx + x, cy + y, dot);
        break;
    }
    case ArtLook::Backdrop: {
        uint8_t dark[4] = {uint8_t(fill[0] / 3), uint8_t(fill[1] / 3), uint8_t(fill[2] / 3), 255};
        c.Fill(0, 0, w, h, dark);
        c.Frame(0, 0, w, h, 1, white);
        if (fonts.label) c.Text(2, 2, image.name, *fonts.label);
        break;
    }
    }
    const datafile::FontImage* buttonFont = fonts.button ? fonts.button : fonts.label;
    if (!image.caption.empty() && buttonFont)
        c.Text((w - TextWidth(image.caption, *buttonFont)) / 2, (h - TextHeight(*buttonFont)) / 2, image.caption, *buttonFont);
    for (const ArtZone& zone : image.zones) {
        const uint8_t face[4] = {30, 90, 170, 255}, rim[4] = {230, 230, 230, 255};
        c.Fill(zone.x1, zone.y1, zone.x2, zone.y2, face);
        c.Frame(zone.x1, zone.y1, zone.x2, zone.y2, 2, rim);
        if (!buttonFont) continue;
        Canvas inside{&c.base[(size_t(std::max(0, zone.y1)) * size_t(c.stride) + size_t(std::max(0, zone.x1))) * 4], c.stride,
                      std::min(zone.x2, w) - std::max(0, zone.x1), std::min(zone.y2, h) - std::max(0, zone.y1)};
        inside.Text((inside.width - TextWidth(zone.label, *buttonFont)) / 2, (inside.height - TextHeight(*buttonFont)) / 2,
                    zone.label, *buttonFont);
    }
}

} // namespace

std::vector<uint8_t> PlaceholderArt_Image(const ArtImage& image, ArtFonts fonts)
{
    std::vector<uint8_t> rgba(size_t(image.width) * size_t(image.height) * 4, uint8_t(0));
    Draw(Canvas{rgba.data(), image.width, image.width, image.height}, image, fonts);
    return rgba;
}

ArtPages PlaceholderArt_Pack(std::vector<ArtImage>& images, int32_t pageSize, ArtFonts fonts)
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
        std::vector<uint8_t>& pixels = pages.pixels.back();
        if (!image.rgba.empty()) {
            for (int32_t v = 0; v < image.height; ++v)
                std::copy_n(&image.rgba[size_t(v) * size_t(image.width) * 4], size_t(image.width) * 4,
                            &pixels[(size_t(image.y + v) * size_t(pageSize) + size_t(image.x)) * 4]);
        } else {
            Draw(Canvas{&pixels[(size_t(image.y) * size_t(pageSize) + size_t(image.x)) * 4], pageSize, image.width, image.height},
                 image, fonts);
        }
    }
    return pages;
}

} // namespace gamedata
