// Precise collisions through the instance layer: masks from pixels, the five tests, scaling, rotation, and
// sprites without masks.
#include "AssetTestSupport.h"

#include "runner/assets/Sprite.h"
#include "runner/instance/CollisionTests.h"
#include "runner/shapes/PreciseCollision.h"
#include "runner/shell/Wiring.h"
#include "tests/instance/InstanceTestSupport.h"

using namespace assettest;

namespace {

// An 8 x 8 sprite, origin 0,0, whose pixels are solid on one diagonal half: (u, v) with u + v <= 7 for the
// "upper" shape and u + v >= 8 for the "lower" one. Their boxes both cover the whole frame.
std::vector<uint32_t> Triangle(bool upper)
{
    std::vector<uint32_t> pixels(64, 0);
    for (int v = 0; v < 8; ++v)
        for (int u = 0; u < 8; ++u)
            if (upper ? u + v <= 7 : u + v >= 8) pixels[size_t(v * 8 + u)] = 0xFFFFFFFFu;
    return pixels;
}

class PreciseWorld : public InstanceWorld {
protected:
    void SetUp() override
    {
        InstanceWorld::SetUp();
        Sprite_FreeAll();
        upper_ = AddSprite(Triangle(true), 8, 8);
        lower_ = AddSprite(Triangle(false), 8, 8);
        AddObject(0, -1, 0, upper_);
        AddObject(1, -1, 0, lower_);
    }
    void TearDown() override
    {
        Sprite_FreeAll();
        InstanceWorld::TearDown();
    }
    static int32_t AddSprite(const std::vector<uint32_t>& pixels, int32_t w, int32_t h)
    {
        int32_t index = Sprite_AddEmpty();
        SpriteImageOptions o;
        o.precise = true;
        o.removeBackground = true; // transparent, so masks come from alpha
        o.keepAlpha = true;
        Sprite_Get(index)->LoadFromPixels(pixels.data(), w, h, o);
        return index;
    }
    int32_t upper_ = -1, lower_ = -1;
};

TEST_F(PreciseWorld, OverlappingBoxesWithoutCommonPixelsDoNotCollide)
{
    CInstance* a = Create(0, 10, 10);
    CInstance* b = Create(1, 10, 10); // the same box: the two halves share no pixel
    EXPECT_FALSE(Collision_Instance(a, b, true));
    EXPECT_TRUE(Collision_Instance(a, b, false)); // boxes alone
    // Moved up and left by 7, b's box meets a's in the one pixel (10, 10): a's (0, 0) and b's (7, 7), both solid.
    b->x = 3;
    b->y = 3;
    b->bboxDirty = true;
    EXPECT_TRUE(Collision_Instance(a, b, true));
    // The same one-pixel overlap with the upper half, whose (7, 7) is clear.
    CInstance* c = Create(0, 3, 3);
    EXPECT_FALSE(Collision_Instance(a, c, true));
}

TEST_F(PreciseWorld, ShapeTestsReadTheMask)
{
    CInstance* a = Create(0, 10, 10); // solid where (x - 10) + (y - 10) <= 7
    EXPECT_TRUE(a->CollisionPoint(10, 10, true));
    EXPECT_FALSE(a->CollisionPoint(17, 17, true));
    EXPECT_TRUE(a->CollisionPoint(17, 17, false));
    EXPECT_TRUE(a->CollisionPoint(17, 10, true));
    EXPECT_FALSE(a->CollisionRectangle(16, 16, 30, 30, true));
    EXPECT_TRUE(a->CollisionRectangle(14, 13, 30, 30, true)); // (14, 13): 4 + 3 = 7
    EXPECT_TRUE(a->CollisionLine(10, 17, 17, 10, true));  // along the diagonal edge, inside
    EXPECT_FALSE(a->CollisionLine(12, 17, 17, 12, true)); // beyond it: u + v = 9
    EXPECT_FALSE(a->CollisionEllipse(15, 15, 25, 25, true));
    EXPECT_TRUE(a->CollisionEllipse(8, 8, 14, 14, true));
}

TEST_F(PreciseWorld, ScaledAndRotatedSprites)
{
    CSprite* upper = Sprite_Get(upper_);
    PreciseBox box{0, 0, 15, 15};
    // Scale 2: room pixel (14, 0) maps to (7, 0), solid; (15, 15) floors to (7, 7), clear.
    EXPECT_TRUE(Sprite_PreciseCollisionPoint(&upper->Shape(), 0, box, 0, 0, 2, 2, 0, 14, 0));
    EXPECT_FALSE(Sprite_PreciseCollisionPoint(&upper->Shape(), 0, box, 0, 0, 2, 2, 0, 15, 15));
    // A point just left of the frame floors to -1 and misses.
    EXPECT_FALSE(Sprite_PreciseCollisionPoint(&upper->Shape(), 0, box, 0, 0, 2, 2, 0, -1, 0));
    // Rotated by 180 degrees about the origin the solid half lies up and left of it.
    EXPECT_TRUE(Sprite_PreciseCollisionPoint(&upper->Shape(), 0, {-8, -8, 0, 0}, 0, 0, 1, 1, 180, -2, -2));
    EXPECT_FALSE(Sprite_PreciseCollisionPoint(&upper->Shape(), 0, {-8, -8, 0, 0}, 0, 0, 1, 1, 180, 2, 2));
    // Two scaled sprites: the scaled mapping of both.
    CSprite* lower = Sprite_Get(lower_);
    EXPECT_FALSE(PreciseCollision(&upper->Shape(), 0, box, 0, 0, 2, 2, 0, &lower->Shape(), 0, box, 0, 0, 2, 2, 0));
    EXPECT_TRUE(PreciseCollision(&upper->Shape(), 0, box, 0, 0, 2, 2, 0, &lower->Shape(), 0, box, -2, 0, 2, 2, 0));
}

TEST_F(PreciseWorld, SpritesWithoutMasksCollideByBox)
{
    // Not transparent: no masks are made, so every frame pixel counts in all five tests.
    int32_t index = Sprite_AddEmpty();
    std::vector<uint32_t> clear(64, 0);
    SpriteImageOptions o;
    o.precise = true;
    Sprite_Get(index)->LoadFromPixels(clear.data(), 8, 8, o);
    CSprite* plain = Sprite_Get(index);
    EXPECT_FALSE(plain->Shape().masksUnpacked);
    PreciseBox box{0, 0, 7, 7};
    EXPECT_TRUE(Sprite_PreciseCollisionPoint(&plain->Shape(), 0, box, 0, 0, 1, 1, 0, 7, 7));
    EXPECT_TRUE(Sprite_PreciseCollisionRectangle(&plain->Shape(), 0, box, 0, 0, 1, 1, 0, {5, 5, 9, 9}));
    EXPECT_TRUE(Sprite_PreciseCollisionEllipse(&plain->Shape(), 0, box, 0, 0, 1, 1, 0, {5, 5, 9, 9}));
    EXPECT_TRUE(Sprite_PreciseCollisionLine(&plain->Shape(), 0, box, 0, 0, 1, 1, 0, 0, 0, 9, 3));
    EXPECT_TRUE(PreciseCollision(&plain->Shape(), 0, box, 0, 0, 1, 1, 0, &plain->Shape(), 0, box, 3, 3, 1, 1, 0));
}

} // namespace
