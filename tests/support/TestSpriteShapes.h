// Sprites' shapes a test makes up, by index: each stands in the shape table while it lives (the instances'
// geometry and collisions read it there), its fields given as a SpriteInfo; its masks may be set directly.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "runner/instance/SpriteInfo.h"
#include "runner/shapes/ShapeTable.h"
#include "runner/shapes/SpriteShape.h"

struct TestSprite : SpriteShape {
    TestSprite& operator=(const SpriteInfo& info)
    {
        width = info.width, height = info.height, xOrigin = info.xorigin, yOrigin = info.yorigin;
        bboxLeft = info.bboxLeft, bboxTop = info.bboxTop, bboxRight = info.bboxRight, bboxBottom = info.bboxBottom;
        frameCount = info.frameCount, precise = info.precise, kind = info.kind;
        return *this;
    }
    // One mask for every frame, solid where solid(u, v) holds.
    template <class Solid>
    void SolidWhere(Solid solid)
    {
        masks.assign(1, std::vector<uint8_t>(MaskBytes(), 0));
        for (int32_t v = 0; v < height; ++v)
            for (int32_t u = 0; u < width; ++u) masks[0][size_t(v) * size_t(width) + size_t(u)] = solid(u, v) ? 1 : 0;
        masksUnpacked = true;
    }
};

class TestSpriteTable {
public:
    // The sprite at the index, made (and put in the shape table) on first use.
    TestSprite& operator[](int32_t index)
    {
        std::unique_ptr<TestSprite>& slot = sprites_[index];
        if (!slot) slot = std::make_unique<TestSprite>();
        Shapes_SetSprite(index, slot.get()); // again, should a reset have emptied the table meanwhile
        return *slot;
    }
    void clear() { sprites_.clear(); }

private:
    std::map<int32_t, std::unique_ptr<TestSprite>> sprites_;
};
