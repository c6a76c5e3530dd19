// The room's unmoving layers kept as a picture: what a legacy room draws before its first instance (its clear,
// its backgrounds behind, the tiles deeper than every instance and particle system), described by a key so
// that while none of it changes, a copy of last frame's picture stands for drawing it again (see
// runner/graphics/surface/KeptPicture.h).
//
// It may stand for them only when they replace every pixel of the target, so that the picture does not depend
// on what the target held: a clear of the room's colour, or a first background tiled both ways over the view
// whose texels are opaque, drawn so that it covers each pixel.
#pragma once
#include <cstddef>
#include <cstdint>

#include "runner/graphics/surface/KeptPicture.h"
#include "runner/rooms/ViewRect.h"

class CRoom;

struct KeptLayers {
    bool    kept = false;    // a kept picture may stand for the layers
    size_t  tiles = 0;       // the leading tiles among them
    KeptKey key;
};

// The layers of the room drawn through the view rectangle after a clear of `clearFlags`.
KeptLayers KeptLayers_Of(CRoom& room, const ViewRect& rect, uint32_t clearFlags);
