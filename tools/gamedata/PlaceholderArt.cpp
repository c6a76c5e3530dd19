// Shelf packing and drawing of placeholder images.
#include "tools/gamedata/PlaceholderArt.h"

#include "tools/gamedata/ArtShapes.h"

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

ArtColour Colour(const uint8_t rgba[4]) { return {rgba[0], rgba[1], rgba[2], rgba[3]}; }

void Draw(const ArtCanvas& c, const ArtImage& image, ArtFonts fonts)
{
    uint8_t fill[4] = {0, 0, 0, 255};
    PlaceholderArt_Colour(image.name, fill);
    const ArtColour white{255, 255, 255, 255};
    int32_t w = image.width, h = image.height;
    const datafile::FontImage* buttonFont = fonts.button ? fonts.button : fonts.label;
    switch (image.look) {
    case ArtLook::Marked:
        fill[3] = kPlaceholderFillAlpha;
        c.Fill(0, 0, w, h, Colour(fill));
        c.Frame(0, 0, w, h, 1, white);
        break;
    case ArtLook::Frame: {
        ArtColour edge{uint8_t(fill[0] + 64), uint8_t(fill[1] + 64), uint8_t(fill[2] + 64), 255};
        int32_t thickness = std::clamp(std::min(w, h) / 8, 1, 3);
        c.Frame(0, 0, w, h, thickness + 1, edge);
        c.Frame(0, 0, w, h, 1, white);
        break;
    }
    case ArtLook::Plain: {
        ArtColour dot{uint8_t(fill[0] + 64), uint8_t(fill[1] + 64), uint8_t(fill[2] + 64), 255};
        int32_t r = std::clamp(std::min(w, h) / 2, 1, 3), cx = w / 2, cy = h / 2;
        for (int32_t y = -r; y < r; ++y)
            for (int32_t x = -r; x < r; ++x)
                if ((2 * x + 1) * (2 * x + 1) + (2 * y + 1) * (2 * y + 1) <= 4 * r * r) c.Put(cx + x, cy + y, dot);
        break;
    }
    case ArtLook::Backdrop:
        c.Fill(0, 0, w, h, {uint8_t(fill[0] / 3), uint8_t(fill[1] / 3), uint8_t(fill[2] / 3), 255});
        c.Frame(0, 0, w, h, 1, white);
        break;
    case ArtLook::Painted:
        if (const ArtShape* shape = ArtShapes_Find(image.name))
            shape->paint(ArtPaint{c, image.name, image.frame, image.frames, image.originX, image.originY, fonts.label, buttonFont});
        break;
    }
    if (!image.caption.empty() && buttonFont) {
        // One line, or two (the second under the first, as a result screen's "what next"), about the middle.
        size_t split = image.caption.find('\n');
        std::string first = image.caption.substr(0, split), second = split == std::string::npos ? "" : image.caption.substr(split + 1);
        int32_t line = ArtCanvas_TextHeight(*buttonFont), top = (h - line * (second.empty() ? 1 : 2)) / 2;
        c.Text((w - ArtCanvas_TextWidth(first, *buttonFont)) / 2, top, first, *buttonFont);
        if (!second.empty()) c.Text((w - ArtCanvas_TextWidth(second, *buttonFont)) / 2, top + line + 4, second, *buttonFont, {220, 220, 220, 255});
    }
    for (const ArtZone& zone : image.zones) {
        c.Fill(zone.x1, zone.y1, zone.x2, zone.y2, {30, 90, 170, 255});
        c.Frame(zone.x1, zone.y1, zone.x2, zone.y2, 2, {230, 230, 230, 255});
        if (!buttonFont) continue;
        ArtCanvas inside{&c.base[(size_t(std::max(0, zone.y1)) * size_t(c.stride) + size_t(std::max(0, zone.x1))) * 4], c.stride,
                         std::min(zone.x2, w) - std::max(0, zone.x1), std::min(zone.y2, h) - std::max(0, zone.y1)};
        inside.Text((inside.width - ArtCanvas_TextWidth(zone.label, *buttonFont)) / 2,
                    (inside.height - ArtCanvas_TextHeight(*buttonFont)) / 2, zone.label, *buttonFont);
    }
}

} // namespace

std::vector<uint8_t> PlaceholderArt_Image(const ArtImage& image, ArtFonts fonts)
{
    std::vector<uint8_t> rgba(size_t(image.width) * size_t(image.height) * 4, uint8_t(0));
    Draw(ArtCanvas{rgba.data(), image.width, image.width, image.height}, image, fonts);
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
            Draw(ArtCanvas{&pixels[(size_t(image.y) * size_t(pageSize) + size_t(image.x)) * 4], pageSize, image.width, image.height},
                 image, fonts);
        }
    }
    return pages;
}

} // namespace gamedata
