// Sprites' shapes a test makes up, by index: each stands in the shape table (the instances' geometry and
// collisions read it there), its fields given as a SpriteInfo; its masks may be set directly.
#pragma once
#include <cstdint>
#include <set>
#include <vector>

#include "runner/instance/SpriteInfo.h"
#include "runner/shapes/ShapeTable.h"
#include "runner/shapes/SpriteShape.h"

// A test's hold on the shape at an index of the shape table.
class TestSprite {
public:
    explicit TestSprite(SpriteShape& shape) : shape_(&shape) {}
    TestSprite& operator=(const SpriteInfo& info)
    {
        SpriteShape& s = *shape_;
        s.width = info.width, s.height = info.height, s.xOrigin = info.xorigin, s.yOrigin = info.yorigin;
        s.bboxLeft = info.bboxLeft, s.bboxTop = info.bboxTop;
        s.bboxRight = info.bboxRight, s.bboxBottom = info.bboxBottom;
        s.frameCount = info.frameCount, s.precise = info.precise, s.kind = info.kind;
        return *this;
    }
    // One mask for every frame, solid where solid(u, v) holds.
    template <class Solid>
    void SolidWhere(Solid solid)
    {
        SpriteShape& s = *shape_;
        s.masks.assign(1, std::vector<uint8_t>(s.MaskBytes(), 0));
        for (int32_t v = 0; v < s.height; ++v)
            for (int32_t u = 0; u < s.width; ++u)
                s.masks[0][size_t(v) * size_t(s.width) + size_t(u)] = solid(u, v) ? 1 : 0;
        s.masksUnpacked = true;
    }
    SpriteShape* operator->() const { return shape_; }

private:
    SpriteShape* shape_;
};

class TestSpriteTable {
public:
    // The shape at the index, made on first use (and again, should a reset have emptied the table meanwhile).
    TestSprite operator[](int32_t index)
    {
        made_.insert(index);
        SpriteShape* shape = Shapes_Sprite(index);
        return TestSprite(shape ? *shape : Shapes_MakeSprite(index));
    }
    // Every shape it made leaves the table.
    void clear()
    {
        for (int32_t index : made_) Shapes_RemoveSprite(index);
        made_.clear();
    }

private:
    std::set<int32_t> made_;
};
