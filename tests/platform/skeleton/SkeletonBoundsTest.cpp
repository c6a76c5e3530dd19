// Skeleton bounds: world polygons of bounding boxes, their box, point and segment tests.
#include "ArmFixture.h"

#include "platform/skeleton/BoundingBoxAttachment.h"
#include "platform/skeleton/SkeletonBounds.h"

using namespace skel;
using skel_test::ArmTest;

namespace {

// Adds a SkeletonBounds to the arm fixture, with one helper that keeps it in step with the pose.
class SkeletonBoundsTest : public ArmTest {
protected:
    // The order matters: local values first, then world transforms, then the bounds, which are
    // built from the world transforms. Swapping the last two would measure the previous pose.
    void Pose(float x, float y, float rootRotation)
    {
        skeleton->x = x;
        skeleton->y = y;
        BoneNamed("root").rotation = rootRotation;
        skeleton->UpdateWorldTransform();
        bounds.Update(*skeleton, true);
    }
    // Holds the result of the last Update, so a later change to the skeleton doesn't show until
    // Update runs again.
    SkeletonBounds bounds;
};

// The hit box is a square reaching 10 from its bone in each direction. At (100, 50) it spans 90 to
// 110 in x and 40 to 60 in y.
TEST_F(SkeletonBoundsTest, BoundingBoxGivesAWorldPolygonAndItsBox)
{
    Pose(100, 50, 0);
    ASSERT_EQ(bounds.polygons.size(), 1u);
    // Entries of boundingBoxes and polygons match by index, and GetPolygon returns the address of
    // the stored polygon, not a copy.
    EXPECT_EQ(bounds.boundingBoxes[0], SlotNamed("hitSlot").attachment);
    const std::vector<float> square = {90, 40, 110, 40, 110, 60, 90, 60};
    for (size_t i = 0; i < square.size(); ++i) EXPECT_NEAR(bounds.polygons[0][i], square[i], 1e-4) << i;
    EXPECT_FLOAT_EQ(bounds.minX, 90);
    EXPECT_FLOAT_EQ(bounds.minY, 40);
    EXPECT_FLOAT_EQ(bounds.maxX, 110);
    EXPECT_FLOAT_EQ(bounds.maxY, 60);
    EXPECT_EQ(bounds.GetPolygon(bounds.boundingBoxes[0]), &bounds.polygons[0]);
}

// Turned by 45 degrees, the square holds points whose x and y distances from (100, 50) add up to
// at most 14.14. So (112, 50) with 12 hits, while (108, 58) with 8 + 8 = 16 misses, although it
// lies inside the surrounding box.
TEST_F(SkeletonBoundsTest, PointsAndSegmentsAgainstTheTurnedPolygon)
{
    Pose(100, 50, 45); // a diamond reaching 14.14 from the centre along the axes
    struct PointCase { float x, y; bool hit; } points[] = {
        {100, 50, true}, {112, 50, true}, {100, 38, true}, {108, 58, false}, {91, 41, false}, {200, 50, false},
    };
    for (const auto& p : points) {
        // The query returns the attachment that was hit, or null, so it is reduced to a bool
        // before comparing.
        EXPECT_EQ(bounds.ContainsPoint(p.x, p.y) != nullptr, p.hit) << p.x << ", " << p.y;
    }
    struct SegmentCase { float x1, y1, x2, y2; bool hit; } segments[] = {
        {80, 50, 120, 50, true},    // across
        {100, 20, 100, 80, true},   // across, vertical
        {100, 50, 130, 50, true},   // from inside out
        {80, 60, 100, 68, false},   // past a corner
        {101, 49, 102, 51, false},  // wholly inside crosses no edge
        {120, 40, 120, 60, false},  // beside it
    };
    for (const auto& s : segments) {
        EXPECT_EQ(bounds.IntersectsSegment(s.x1, s.y1, s.x2, s.y2) != nullptr, s.hit)
            << s.x1 << "," << s.y1 << " - " << s.x2 << "," << s.y2;
    }
}

// Here the box spans -10 to 10 on both axes, and these tests look at the box alone, not the
// polygon.
TEST_F(SkeletonBoundsTest, BoxTests)
{
    Pose(0, 0, 0);
    EXPECT_TRUE(bounds.AabbContainsPoint(5, -5));
    EXPECT_FALSE(bounds.AabbContainsPoint(11, 0));
    EXPECT_TRUE(bounds.AabbIntersectsSegment(-20, 0, 20, 0));
    // This segment follows y = x - 5, entering through the bottom edge at (-5, -10) and leaving
    // through the right edge at (10, 5).
    EXPECT_TRUE(bounds.AabbIntersectsSegment(-20, -25, 25, 20)); // cuts a corner, ends outside
    EXPECT_FALSE(bounds.AabbIntersectsSegment(-20, 15, 20, 15));
    // Only its box is filled in, since the overlap test needs no polygons. It shares 5 to 10 with
    // the first box on both axes.
    SkeletonBounds other;
    other.minX = 5;
    other.minY = 5;
    other.maxX = 30;
    other.maxY = 30;
    EXPECT_TRUE(bounds.AabbIntersectsSkeleton(other));
    // Now x starts beyond 10 while y still overlaps; a gap on one axis is enough to separate the
    // boxes.
    other.minX = 11;
    EXPECT_FALSE(bounds.AabbIntersectsSkeleton(other));
}

// Update must drop polygons from the previous call. The first assertion proves there was one to
// drop.
TEST_F(SkeletonBoundsTest, NoShownBoundingBoxMeansNoPolygons)
{
    Pose(0, 0, 0);
    ASSERT_EQ(bounds.polygons.size(), 1u);
    SlotNamed("hitSlot").attachment = nullptr;
    bounds.Update(*skeleton, true);
    EXPECT_TRUE(bounds.polygons.empty());
    EXPECT_EQ(bounds.ContainsPoint(0, 0), nullptr);
    EXPECT_EQ(bounds.IntersectsSegment(-20, 0, 20, 0), nullptr);
}

// The static tests take flat x, y lists of any length. Two vertices enclose no area, so even a
// point on the line between them is outside, and an empty list must not be read at all.
TEST_F(SkeletonBoundsTest, DegeneratePolygonsNeverHit)
{
    const float line[] = {0, 0, 10, 0};
    EXPECT_FALSE(SkeletonBounds::PolygonContainsPoint(line, 5, 0));
    EXPECT_FALSE(SkeletonBounds::PolygonContainsPoint({}, 0, 0));
    EXPECT_FALSE(SkeletonBounds::PolygonIntersectsSegment({}, 0, 0, 1, 1));
    // Three full pairs form a triangle that contains (8, 2); the seventh number has no partner.
    const float odd[] = {0, 0, 10, 0, 10, 10, 5};
    EXPECT_TRUE(SkeletonBounds::PolygonContainsPoint(odd, 8, 2)); // a stray last number is ignored
}

} // namespace
