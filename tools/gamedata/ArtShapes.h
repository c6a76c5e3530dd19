// The sprites drawn as what they are rather than as a placeholder: a target as red and white rings, its
// stand as a post, a cell, a crate, a pad, a lamp, a barricade by its damage, a gauge by its fill, a turret's
// barrel, the HUD's objective pointer, the tutorial's box, its key and the darkening around what it shows,
// the title screen's credit lines. A painter draws one frame; a sprite whose frames differ (a lamp's blink,
// a barricade's damage, a gauge's fill) gets each frame drawn apart.
#pragma once
#include <cstdint>
#include <string_view>

#include "tools/gamedata/ArtCanvas.h"

namespace gamedata {

struct ArtPaint {
    const ArtCanvas& canvas;
    std::string_view sprite;
    int32_t frame, frames;
    int32_t originX, originY;
    // The words a picture carries: small print and the buttons' letters; either may be null.
    const datafile::FontImage* small;
    const datafile::FontImage* large;
};

using ArtPainter = void (*)(const ArtPaint&);

struct ArtShape {
    std::string_view sprite; // a name, or the start of names followed by "*"
    ArtPainter paint;
    bool byFrame; // each frame drawn apart
};

// The painter of a sprite, or null.
const ArtShape* ArtShapes_Find(std::string_view sprite);

// The mission rooms' star field (tiled), side x side.
void ArtShapes_Stars(const ArtCanvas& canvas);

} // namespace gamedata
