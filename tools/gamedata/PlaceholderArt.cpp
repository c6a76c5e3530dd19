// Packing and drawing of placeholder images.
#include "tools/gamedata/PlaceholderArt.h"

#include "tools/gamedata/ArtPacking.h"
#include "tools/gamedata/ArtShapes.h"

#include <algorithm>
#include <numeric>

namespace gamedata {

// Draws images and lays them out on texture pages. PlaceholderArt_Pack goes over the images twice:
// first it settles their sizes, cuts those that ask for it and has ArtPacking_Pack place them;
// then it copies each image's pixels to its place or lets Draw paint straight onto the page.
// Sizes, cuts and places are written back into the images, and the second pass depends on what the
// first left there. PlaceholderArt_Image runs the same Draw on a buffer of its own, which is also
// how Trimmed gets the pixels it cuts.
void PlaceholderArt_Colour(const std::string& name, uint8_t rgb[3])
{
    // 32-bit FNV-1a over the name's bytes, relying on unsigned wrap-around; written out here, it
    // gives the same colour with every standard library, which std::hash does not promise.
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
        // The name's channels lie between 64 and 191, so adding 64 gives at most 255 and cannot
        // wrap.
        ArtColour edge{uint8_t(fill[0] + 64), uint8_t(fill[1] + 64), uint8_t(fill[2] + 64), 255};
        // An eighth of the shorter side, held to 1 to 3 texels: a 16 x 100 image gets 2. The
        // coloured frame is one thicker because the white one is drawn over it afterwards.
        int32_t thickness = std::clamp(std::min(w, h) / 8, 1, 3);
        c.Frame(0, 0, w, h, thickness + 1, edge);
        c.Frame(0, 0, w, h, 1, white);
        break;
    }
    case ArtLook::Plain: {
        ArtColour dot{uint8_t(fill[0] + 64), uint8_t(fill[1] + 64), uint8_t(fill[2] + 64), 255};
        int32_t r = std::clamp(std::min(w, h) / 2, 1, 3), cx = w / 2, cy = h / 2;
        // Tests each texel's centre, half a texel off the grid, against the radius, with
        // everything doubled to stay in integers. For r = 3 the texel (2, 1) gives 25 + 9 = 34,
        // within 36, while (2, 2) gives 50 and is left out.
        for (int32_t y = -r; y < r; ++y)
            for (int32_t x = -r; x < r; ++x)
                if ((2 * x + 1) * (2 * x + 1) + (2 * y + 1) * (2 * y + 1) <= 4 * r * r) c.Put(cx + x, cy + y, dot);
        break;
    }
    case ArtLook::Backdrop:
        // A third of each channel, 21 to 63, keeps the backdrop dark.
        c.Fill(0, 0, w, h, {uint8_t(fill[0] / 3), uint8_t(fill[1] / 3), uint8_t(fill[2] / 3), 255});
        c.Frame(0, 0, w, h, 1, white);
        break;
    case ArtLook::Painted:
        // A name without a painter paints nothing here; its caption and zones are still drawn
        // below.
        if (const ArtShape* shape = ArtShapes_Find(image.name))
            shape->paint(ArtPaint{c, image.name, image.frame, image.frames, image.originX, image.originY, fonts.label, buttonFont});
        break;
    }
    if (!image.caption.empty() && buttonFont) {
        // One line, or two (the second under the first, as a result screen's "what next"), about the middle.
        size_t split = image.caption.find('\n');
        // Without a line break split is npos, so first takes the whole caption and second stays
        // empty.
        std::string first = image.caption.substr(0, split), second = split == std::string::npos ? "" : image.caption.substr(split + 1);
        // With a height of 100 and 20-texel letters, one line starts at 40; two start at 30 and,
        // with the gap of 4, at 54.
        int32_t line = ArtCanvas_TextHeight(*buttonFont), top = (h - line * (second.empty() ? 1 : 2)) / 2;
        c.Text((w - ArtCanvas_TextWidth(first, *buttonFont)) / 2, top, first, *buttonFont);
        if (!second.empty()) c.Text((w - ArtCanvas_TextWidth(second, *buttonFont)) / 2, top + line + 4, second, *buttonFont, {220, 220, 220, 255});
    }
    for (const ArtZone& zone : image.zones) {
        c.Fill(zone.x1, zone.y1, zone.x2, zone.y2, {30, 90, 170, 255});
        c.Frame(zone.x1, zone.y1, zone.x2, zone.y2, 2, {230, 230, 230, 255});
        if (!buttonFont) continue;
        // A canvas over just the part of the zone that lies inside the image. It keeps the stride
        // of the whole buffer, so its rows still line up, and the label is centred in what is
        // visible of the zone.
        ArtCanvas inside{&c.base[(size_t(std::max(0, zone.y1)) * size_t(c.stride) + size_t(std::max(0, zone.x1))) * 4], c.stride,
                         std::min(zone.x2, w) - std::max(0, zone.x1), std::min(zone.y2, h) - std::max(0, zone.y1)};
        inside.Text((inside.width - ArtCanvas_TextWidth(zone.label, *buttonFont)) / 2,
                    (inside.height - ArtCanvas_TextHeight(*buttonFont)) / 2, zone.label, *buttonFont);
    }
}

// The image drawn on its own and cut to the bounds of its texels that are not clear (one clear texel when it has
// none); the cut is noted in the image.
std::vector<uint8_t> Trimmed(ArtImage& image, ArtFonts fonts)
{
    const std::vector<uint8_t> whole = image.rgba.empty() ? PlaceholderArt_Image(image, fonts) : image.rgba;
    // The bounds start inside out, so the first texel that is not clear sets all four. x1 and y1
    // are exclusive: texels in columns 3 to 5 give x0 = 3, x1 = 6 and a width of 3.
    int32_t x0 = image.width, y0 = image.height, x1 = 0, y1 = 0;
    for (int32_t y = 0; y < image.height; ++y)
        for (int32_t x = 0; x < image.width; ++x)
            if (whole[(size_t(y) * size_t(image.width) + size_t(x)) * 4 + 3] != 0)
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x + 1), y1 = std::max(y1, y + 1);
    // Still inside out means every texel was clear; the top left one is kept so that the image has
    // a size to pack.
    if (x1 <= x0) x0 = y0 = 0, x1 = y1 = 1;
    image.trimX = x0, image.trimY = y0, image.trimWidth = x1 - x0, image.trimHeight = y1 - y0;
    std::vector<uint8_t> part(size_t(image.trimWidth) * size_t(image.trimHeight) * 4, 0);
    if (image.trimWidth == 1 && image.trimHeight == 1 && whole[3] == 0) return part;
    for (int32_t y = 0; y < image.trimHeight; ++y)
        std::copy_n(&whole[(size_t(y0 + y) * size_t(image.width) + size_t(x0)) * 4], size_t(image.trimWidth) * 4,
                    &part[size_t(y) * size_t(image.trimWidth) * 4]);
    return part;
}

// The ring of repeated edge texels a backdrop gets on its page.
int32_t Ring(const ArtImage& image) { return image.look == ArtLook::Backdrop ? 1 : 0; }

// Repeats the image's edge texels into the ring around it, corners too.
void Extrude(uint8_t* page, int32_t stride, const ArtImage& image)
{
    // Addresses a texel of the page, not of the image; x0 - 1 and y0 - 1 exist only because
    // PlaceholderArt_Pack reserved the ring around the image.
    auto at = [&](int32_t x, int32_t y) { return page + (size_t(y) * size_t(stride) + size_t(x)) * 4; };
    const int32_t x0 = image.x, y0 = image.y, x1 = image.x + image.trimWidth - 1, y1 = image.y + image.trimHeight - 1;
    for (int32_t y = y0; y <= y1; ++y) {
        std::copy_n(at(x0, y), 4, at(x0 - 1, y));
        std::copy_n(at(x1, y), 4, at(x1 + 1, y));
    }
    // Runs after the sides and one texel beyond them, so the corners are copied from side texels
    // already filled in.
    for (int32_t x = x0 - 1; x <= x1 + 1; ++x) {
        std::copy_n(at(x, y0), 4, at(x, y0 - 1));
        std::copy_n(at(x, y1), 4, at(x, y1 + 1));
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
    std::vector<PackItem> items;
    std::vector<std::vector<uint8_t>> cut(images.size());  // the kept part of each image that is cut
    for (size_t i = 0; i < images.size(); ++i) {
        ArtImage& image = images[i];
        image.width = std::clamp(image.width, 1, kLargestImage);
        image.height = std::clamp(image.height, 1, kLargestImage);
        // Must follow the clamp: pixels of another size would be read with the wrong row length,
        // so they are dropped and the image is drawn instead.
        if (image.rgba.size() != size_t(image.width) * size_t(image.height) * 4) image.rgba.clear(); // clamped
        // The whole image counts as the kept part unless Trimmed narrows it, so the code below can
        // use the trim sizes for every image.
        image.trimX = image.trimY = 0, image.trimWidth = image.width, image.trimHeight = image.height;
        if (image.trim) cut[i] = Trimmed(image, fonts);
        const int32_t ring = Ring(image);
        // One item per image in the same order, so places[i] belongs to images[i]. The ring counts
        // on both sides: a 64 x 64 backdrop asks for 66 x 66.
        items.push_back({image.trimWidth + 2 * ring, image.trimHeight + 2 * ring, image.group});
    }
    PackResult packed = ArtPacking_Pack(items, pageSize);
    for (const PackPage& page : packed.pages) {
        pages.pixels.emplace_back(size_t(page.width) * size_t(page.height) * 4, uint8_t(0));
        pages.widths.push_back(page.width);
        pages.heights.push_back(page.height);
        pages.usedWidths.push_back(page.usedWidth);
        pages.usedHeights.push_back(page.usedHeight);
    }
    for (size_t i = 0; i < images.size(); ++i) {
        ArtImage& image = images[i];
        const int32_t ring = Ring(image);
        image.page = packed.places[i].page;
        // The place found is the ring's corner; the image's own first texel lies one ring further
        // in.
        image.x = packed.places[i].x + ring;
        image.y = packed.places[i].y + ring;
        std::vector<uint8_t>& pixels = pages.pixels[size_t(image.page)];
        const int32_t stride = pages.widths[size_t(image.page)];
        // A cut image always has at least one texel here, so an empty buffer means an uncut image
        // without pixels, which Draw paints in place.
        const std::vector<uint8_t>& own = image.trim ? cut[i] : image.rgba;
        if (!own.empty()) {
            for (int32_t v = 0; v < image.trimHeight; ++v)
                std::copy_n(&own[size_t(v) * size_t(image.trimWidth) * 4], size_t(image.trimWidth) * 4,
                            &pixels[(size_t(image.y + v) * size_t(stride) + size_t(image.x)) * 4]);
        } else {
            Draw(ArtCanvas{&pixels[(size_t(image.y) * size_t(stride) + size_t(image.x)) * 4], stride, image.width, image.height},
                 image, fonts);
        }
        // Only now, because the ring is copied from the edge texels already on the page.
        if (ring) Extrude(pixels.data(), stride, image);
    }
    return pages;
}

std::vector<uint8_t> PlaceholderArt_UsedPart(const ArtPages& pages, size_t page)
{
    // Rows are copied one by one because the page's rows are widths long and the result's only
    // usedWidths.
    const size_t stride = size_t(pages.widths[page]), w = size_t(pages.usedWidths[page]), h = size_t(pages.usedHeights[page]);
    std::vector<uint8_t> part(w * h * 4);
    for (size_t y = 0; y < h; ++y) std::copy_n(&pages.pixels[page][y * stride * 4], w * 4, &part[y * w * 4]);
    return part;
}

} // namespace gamedata
