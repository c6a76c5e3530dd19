// A sprite of no sprite table's slot, for a test that works one on its own: its shape stands at an index of
// the shape table that nothing else holds, and leaves with it.
#pragma once
#include <cstdint>

#include "runner/assets/Sprite.h"
#include "runner/shapes/ShapeTable.h"

class LooseSprite : public CSprite {
public:
    LooseSprite() : CSprite(FreeIndex()) {}
    ~LooseSprite() { Shapes_RemoveSprite(Index()); }

private:
    // Past the tests' sprite tables, the first index no shape stands at.
    static int32_t FreeIndex()
    {
        int32_t index = 1000;
        while (Shapes_Sprite(index)) ++index;
        return index;
    }
};
