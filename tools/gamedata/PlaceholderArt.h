// Images for the game's sprites and backgrounds, packed on texture pages: a sprite with a painter of its own
// (ArtShapes) drawn as what it is, frame by frame where its frames differ; any other is a placeholder drawn
// so that what lies under it still shows: its bounds outlined over a translucent fill of its name's colour;
// a button, panel, menu or message box a frame with a clear centre; a shot, impact or particle a small plain
// dot at its centre; a background an opaque dark fill with its outline. No name is written on any of them.
// Click zones that the game's code tests on an image are painted over it as labelled buttons.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/datafile/FontArt.h"

namespace gamedata {

enum class ArtLook : uint8_t { Marked, Frame, Plain, Backdrop, Painted };

// A labelled button painted over an image, in the image's own pixels (right and bottom edges excluded).
struct ArtZone {
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::string label;
};

struct ArtImage {
    std::string name;
    int32_t width = 0, height = 0;
    // Pixels of its own (RGBA, width x height); none: the placeholder is drawn.
    std::vector<uint8_t> rgba = {};
    ArtLook look = ArtLook::Marked;
    int32_t originX = 0, originY = 0;
    int32_t frame = 0, frames = 1; // the frame a painted image shows, of the sprite's frames
    std::vector<ArtZone> zones = {};
    std::string caption = {}; // words written across its middle, in the buttons' letters (a title card's)
    int32_t group = 0;        // images of different groups are packed on pages apart (ArtPacking.h)
    // Packed cut to the texels that are not clear (a sprite's frame: drawn through its entry's offsets, a clear
    // texel draws nothing under blending); an image of none keeps one clear texel.
    bool trim = false;
    // Where it was packed: the page and the place there of its first kept texel, which is (trimX, trimY) of
    // the image, and the kept part's size.
    int32_t page = 0, x = 0, y = 0;
    int32_t trimX = 0, trimY = 0, trimWidth = 0, trimHeight = 0;
};

// Pages of `size` x `size` (the bin), or of an image's own size where it is larger; each with how far its
// images reach, which is all of it a data file needs to keep.
struct ArtPages {
    int32_t size = 2048;
    std::vector<std::vector<uint8_t>> pixels; // RGBA, width x height per page
    std::vector<int32_t> widths, heights;
    std::vector<int32_t> usedWidths, usedHeights;
};

// The fonts of the words some images carry: small print in `label`, painted buttons, captions and key caps
// in `button` (`label` when none); no words without a font.
struct ArtFonts {
    const datafile::FontImage* label = nullptr;
    const datafile::FontImage* button = nullptr;
};

// The largest side an image keeps (a larger one is clamped to it).
constexpr int32_t kLargestImage = 2048;

// Packs the images on as many pages as they need (ArtPacking.h: bins of `pageSize`, an image larger than that on
// a page of its own size), clamping an image to kLargestImage, and draws each one there (clipped to the
// image), cut to its texels that are not clear where it asks to be. A backdrop (a background) gets a ring of
// one texel around it that repeats its edge, so that what a filter or a rounding takes from beside the image is
// the image's own edge.
ArtPages PlaceholderArt_Pack(std::vector<ArtImage>& images, int32_t pageSize = 2048, ArtFonts fonts = {});
// A page cut to how far its images reach (RGBA, usedWidth x usedHeight).
std::vector<uint8_t> PlaceholderArt_UsedPart(const ArtPages& pages, size_t page);

// One placeholder drawn on its own: RGBA, width x height.
std::vector<uint8_t> PlaceholderArt_Image(const ArtImage& image, ArtFonts fonts = {});

// The colour of a name's placeholder (R, G, B), stable across builds.
void PlaceholderArt_Colour(const std::string& name, uint8_t rgb[3]);

// Alpha of a marked image's fill: enough to stand out against a dark room, not so much that what lies under
// it is lost.
constexpr uint8_t kPlaceholderFillAlpha = 160;

} // namespace gamedata
