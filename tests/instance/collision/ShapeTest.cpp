// Shape tests of one instance: exact box edges, the point test's need for a sprite, ellipses, lines, pairs.
#include "tests/instance/InstanceTestSupport.h"

#include "runner/instance/CollisionTests.h"

namespace {

using Shapes = InstanceWorld;

// A 10x10 sprite with its origin at the top left: an instance at (x, y) covers x..x+9 × y..y+9.
constexpr int32_t kSquare = 0;

class BoxShapes : public InstanceWorld {
protected:
    void SetUp() override
    {
        InstanceWorld::SetUp();
        TestSprites()[kSquare] = MakeSprite(10, 10, 0, 0);
        AddObject(0, -1, 0, kSquare);
    }
};

TEST_F(BoxShapes, PointAndRectangleEdgesAreExact)
{
    CInstance* inst = Create(0, 10, 0); // box 10..19 × 0..9
    struct Case {
        float x, y;
        bool hit;
    } points[] = {{19.9f, 5, true}, {20, 5, false}, {10, 5, true}, {9.99f, 5, false}, {15, 9.99f, true}, {15, 10, false}};
    for (const Case& c : points) EXPECT_EQ(inst->CollisionPoint(c.x, c.y, true), c.hit) << c.x << "," << c.y;
    EXPECT_FALSE(inst->CollisionRectangle(20, 0, 30, 5, true));
    EXPECT_TRUE(inst->CollisionRectangle(19, 0, 30, 5, true));
    EXPECT_TRUE(inst->CollisionRectangle(30, 5, 19, 0, false)); // corners in either order
    EXPECT_FALSE(inst->CollisionRectangle(0, 10, 30, 20, false));
}

TEST_F(Shapes, WithoutSpriteRectangleHitsButPointMisses)
{
    AddObject(0);
    CInstance* inst = Create(0, 5.7f, 3.2f); // a point box at (5, 3)
    EXPECT_TRUE(inst->CollisionRectangle(0, 0, 10, 10, true));
    EXPECT_FALSE(inst->CollisionPoint(5, 3, false));
}

TEST_F(BoxShapes, EllipseWithoutHeightIsARectangleAndCornersCount)
{
    CInstance* inst = Create(0, 10, 0);
    EXPECT_TRUE(inst->CollisionEllipse(0, 0, 10, 0.2f, false)); // no height after rounding
    // The box's corner (19, 9) against ellipses to its lower right, clear of both centre lines.
    EXPECT_TRUE(inst->CollisionEllipse(15, 5, 25, 15, false));
    EXPECT_FALSE(inst->CollisionEllipse(19, 9, 60, 60, false)); // the box corner lies outside the ellipse
    EXPECT_TRUE(inst->CollisionEllipse(0, 0, 30, 9, false));    // centre x inside the box's columns
}

TEST(EllipsePoint, CentreEdgeAndZeroRadius)
{
    EXPECT_TRUE(EllipseContainsPoint({0, 0, 10, 10}, 5, 5));
    EXPECT_TRUE(EllipseContainsPoint({0, 0, 10, 10}, 10, 5));
    EXPECT_FALSE(EllipseContainsPoint({0, 0, 10, 10}, 10, 10));
    EXPECT_FALSE(EllipseContainsPoint({0, 0, 0, 10}, 0, 5)); // 0 / 0 is not a number: no hit
    EXPECT_FALSE(EllipseContainsPoint({0, 0, 0, 10}, 1, 5));
}

TEST_F(Shapes, LineClipsToTheBox)
{
    TestSprites()[1] = MakeSprite(20, 10, 0, 0);
    AddObject(0, -1, 0, 1);
    CInstance* inst = Create(0, 40, 45); // box 40..59 × 45..54
    EXPECT_TRUE(inst->CollisionLine(0, 50, 100, 50, true));
    EXPECT_FALSE(inst->CollisionLine(0, 60, 100, 60, true));
    EXPECT_FALSE(inst->CollisionLine(0, 55, 100, 55, true)); // at bottom + 1
    EXPECT_TRUE(inst->CollisionLine(100, 54, 0, 54, true));  // endpoints in either order
    EXPECT_TRUE(inst->CollisionLine(50, 0, 50, 100, true));  // vertical
    EXPECT_FALSE(inst->CollisionLine(0, 0, 100, 20, true));  // passes above: y = 8..12 within the x range
    EXPECT_TRUE(inst->CollisionLine(0, 0, 100, 100, true));
}

TEST_F(BoxShapes, InstancePairsSelfAndDestroyed)
{
    CInstance* a = Create(0, 0, 0);
    CInstance* b = Create(0, 9, 9);
    CInstance* c = Create(0, 10, 0);
    EXPECT_TRUE(Collision_Instance(a, b, true));
    EXPECT_FALSE(Collision_Instance(a, c, true)); // touching edges do not overlap
    EXPECT_FALSE(Collision_Instance(a, a, true));
    b->marked = true;
    EXPECT_FALSE(Collision_Instance(a, b, true));
    EXPECT_FALSE(b->CollisionPoint(10, 10, false));
    EXPECT_FALSE(b->CollisionRectangle(0, 0, 100, 100, false));
}

// The square's mask is solid in its left half only: the precise stage reads it for a precise sprite, and the
// box alone answers for one that is not, or when the test asks for no precision.
TEST_F(BoxShapes, PreciseStageReadsTheMaskOnlyForPreciseSprites)
{
    TestSprites()[kSquare].SolidWhere([](int32_t u, int32_t) { return u < 5; });
    CInstance* inst = Create(0, 10, 0);
    EXPECT_TRUE(inst->CollisionPoint(17, 5, true)); // not precise: the box suffices
    TestSprites()[kSquare]->precise = true;
    inst->Compute_BoundingBox(true);
    EXPECT_TRUE(inst->CollisionPoint(12, 5, true));
    EXPECT_FALSE(inst->CollisionPoint(17, 5, true));
    EXPECT_TRUE(inst->CollisionPoint(17, 5, false));
    CInstance* other = Create(0, 15, 2); // the boxes overlap, the solid halves do not
    EXPECT_FALSE(Collision_Instance(inst, other, true));
    EXPECT_TRUE(Collision_Instance(inst, other, false));
}

} // namespace
