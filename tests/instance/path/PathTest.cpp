// Paths: computed points and lengths of both kinds, lookups, point edits and transforms, the table and
// the PATH chunk, and instances following a path with each end action.
#include "tests/core/ValueTestSupport.h"
#include "tools/datafile/ObjectChunkWriter.h"
#include "tools/datafile/PathChunkWriter.h"
#include "tests/instance/InstanceTestSupport.h"

#include "runner/instance/Path.h"

#include <cmath>

namespace {

// An L of two 100-pixel legs joined at a right corner, with speed 100 at each point. Closed, it
// gains the diagonal back to the start, about 141.42 pixels long; open, it measures 200 when
// straight. The tests below rely on these round numbers.
CPath Triangle(bool closed = true)
{
    CPath p;
    p.SetClosed(closed);
    p.AddPoint(0, 0, 100);
    p.AddPoint(100, 0, 100);
    p.AddPoint(100, 100, 100);
    return p;
}

// Positions run from 0 to 1 over the whole length, not point by point. The closed triangle is
// 341.42 pixels long, so 0.5 lies 170.71 along: 100 on the first leg, then 70.71 on the second.
TEST(PathShape, ClosedStraightTriangleLengthAndMidpoint)
{
    CPath p = Triangle();
    // A closed straight path adds its start once more at the end, so three points compute to four
    // and the closing side counts in the length.
    ASSERT_EQ(p.Computed().size(), 4u);
    EXPECT_EQ(p.Computed()[3].x, 0);
    EXPECT_EQ(p.Computed()[3].y, 0);
    EXPECT_NEAR(p.Length(), 200 + 100 * std::sqrt(2.0), 1e-3);
    PathPoint mid = p.PositionAt(0.5f);
    EXPECT_NEAR(mid.x, 100, 1e-3);
    EXPECT_NEAR(mid.y, 70.7107, 1e-3);
    EXPECT_NEAR(p.Time(), p.Length(), 1e-3); // speed 100 everywhere
    struct Case {
        float t, x, y;
    } ends[] = {{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0.25f, 85.3553f, 0}};
    for (const Case& c : ends) {
        EXPECT_NEAR(p.GetX(c.t), c.x, 1e-3) << c.t;
        EXPECT_NEAR(p.GetY(c.t), c.y, 1e-3) << c.t;
    }
}

// Kind 1 is the curved kind. Each setter must take effect on the next read of the computed points,
// because the same path is measured again after every change.
TEST(PathShape, SmoothKind)
{
    CPath two;
    two.SetKind(1);
    two.SetClosed(false);
    two.AddPoint(0, 0, 100);
    two.AddPoint(40, 30, 100);
    ASSERT_EQ(two.Computed().size(), 2u); // an open smooth path of two points is the straight line
    EXPECT_FLOAT_EQ(two.Length(), 50);

    CPath curve = Triangle(false);
    curve.SetKind(1);
    curve.SetPrecision(0);
    EXPECT_EQ(curve.Computed().size(), 2u); // precision 0: first to last point
    curve.SetPrecision(4);
    EXPECT_GT(curve.Computed().size(), 3u);
    EXPECT_LT(curve.Length(), 200.0f); // cuts the corner
    EXPECT_EQ(curve.Computed().back().x, 100);
    EXPECT_EQ(curve.Computed().back().y, 100);
    // Legs of 4 pixels or less add only the midpoint of the curve.
    CPath small;
    small.SetKind(1);
    small.SetClosed(false);
    small.AddPoint(0, 0, 100);
    small.AddPoint(4, 0, 100);
    small.AddPoint(4, 4, 100);
    ASSERT_EQ(small.Computed().size(), 3u);
    // With (4, 0) as control point between the leg midpoints (2, 0) and (4, 2), the middle of the
    // quadratic curve is ((2 + 2*4 + 4) / 4, (0 + 0 + 2) / 4) = (3.5, 0.5). Start and end point
    // make up the other two.
    EXPECT_FLOAT_EQ(small.Computed()[1].x, 3.5f);
    EXPECT_FLOAT_EQ(small.Computed()[1].y, 0.5f);
}

// The edits build on one another, so the order matters: each expected point follows from the steps
// before it.
TEST(PathShape, SettersEditsAndTransforms)
{
    CPath p = Triangle(false);
    p.SetPrecision(12);
    EXPECT_EQ(p.Precision(), 8);
    // A kind other than 0 or 1 falls back to 0, whereas a precision that is too high is clamped to
    // 8.
    p.SetKind(5);
    EXPECT_EQ(p.Kind(), 0);
    p.SetKind(-1);
    EXPECT_EQ(p.Kind(), 0);
    p.InsertPoint(9, 1, 1, 1); // out of range: ignored
    p.ChangePoint(-1, 1, 1, 1);
    p.DeletePoint(3);
    EXPECT_EQ(p.PointCount(), 3);
    // Reading outside the points gives a point with speed 0 instead of failing.
    EXPECT_EQ(p.GetPoint(3).speed, 0);
    // Reversed, the points are (100, 100), (100, 0), (0, 0). The mirror flips x only, giving (0,
    // 100), (0, 0), (100, 0).
    p.Reverse();
    EXPECT_EQ(p.GetPoint(0).y, 100);
    p.Mirror(); // about the centre (50, 50)
    EXPECT_EQ(p.GetPoint(0).x, 0);
    EXPECT_EQ(p.GetPoint(2).x, 100);
    // The last point (100, 0) is (50, -50) from the centre, turns to (-50, -50) and so lands on
    // (0, 0).
    p.Rotate(90); // (x, y) -> (y, -x) about the centre
    EXPECT_NEAR(p.GetPoint(2).x, 50 + -50, 1e-4);
    EXPECT_NEAR(p.GetPoint(2).y, 50 - 50, 1e-4);
    // Source and target are the same path, so the append must copy the three original points only
    // and not chase its own growing list.
    p.Append(&p);
    EXPECT_EQ(p.PointCount(), 6);
    p.Clear();
    EXPECT_EQ(p.Length(), 0);
    // A path without points still answers a position query, with speed 100 rather than the 0 of a
    // missing point.
    EXPECT_EQ(p.PositionAt(0.5f).speed, 100);
}

// Gives each test an empty path table and frees it before the base world is torn down.
class PathTable : public InstanceWorld {
protected:
    void SetUp() override
    {
        InstanceWorld::SetUp();
        Path_Reset();
    }
    void TearDown() override
    {
        Path_Free();
        InstanceWorld::TearDown();
    }
    // The chunk points into bytes_ and owns nothing, so bytes_ must be filled before this call and
    // stay unchanged while the chunk is in use.
    DataChunk Chunk()
    {
        DataChunk chunk;
        chunk.file = bytes_.data();
        chunk.fileSize = bytes_.size();
        EXPECT_TRUE(datafile::locateChunk(bytes_, "PATH", &chunk.bodyOffset, &chunk.bodySize));
        return chunk;
    }
    std::vector<uint8_t> bytes_;
};

TEST_F(PathTable, LoadFindAddDuplicateAssignDelete)
{
    datafile::DataFileWriter file;
    datafile::PathDef empty;
    // An absent entry still takes up its index, which is why pth_b is found at 2 and the count is
    // 3.
    empty.present = false;
    datafile::writePathChunk(file, {{true, "pth_a", 0, false, 4, {{0, 0, 100}, {10, 0, 50}}, -1},
                                    empty,
                                    {true, "pth_b", 7, true, 20, {{5, 5, 100}}, -1}});
    bytes_ = file.build();
    ASSERT_TRUE(Path_Load(Chunk()));
    EXPECT_EQ(Path_Count(), 3);
    EXPECT_EQ(Path_Find("pth_b"), 2);
    EXPECT_EQ(Path_Find("pth_c"), -1);
    EXPECT_FALSE(Path_Exists(1));
    EXPECT_STREQ(Path_GetName(1), "<undefined>");
    EXPECT_STREQ(Path_GetName(-4), "<undefined>");
    // The file's kind 7 and precision 20 go through the same limits as the setters.
    EXPECT_EQ(Path_Data(2)->Kind(), 0);
    EXPECT_EQ(Path_Data(2)->Precision(), 8);
    EXPECT_FLOAT_EQ(Path_Data(0)->Length(), 10);
    // Speed is a percentage and changes evenly between points: 100 to 50 averages 75, so 10 pixels
    // take 10 / 0.75.
    EXPECT_FLOAT_EQ(Path_Data(0)->Time(), 10 / 0.75f);

    int32_t copy = Path_Duplicate(0);
    EXPECT_EQ(copy, 3);
    EXPECT_STREQ(Path_GetName(copy), "__newpath3");
    EXPECT_FLOAT_EQ(Path_Data(copy)->Length(), 10);
    EXPECT_EQ(Path_Duplicate(1), -1);
    // Assigning fills the absent slot 1, while index 9 below lies outside the table and is
    // refused.
    EXPECT_TRUE(Path_Assign(1, 0));
    EXPECT_EQ(Path_Data(1)->PointCount(), 2);
    {
        ErrorCapture errors;
        EXPECT_FALSE(Path_Assign(0, 0));
        EXPECT_NE(errors.text().find("ERROR: Can not assign a path to itself!"), std::string::npos);
    }
    EXPECT_FALSE(Path_Assign(9, 0));
    EXPECT_TRUE(Path_Delete(0));
    EXPECT_FALSE(Path_Delete(0));
    EXPECT_EQ(Path_Add(), 4); // indices are never reused
}

// The record claims 0x40000000 points but holds one. That count times any multiple of 4 bytes
// wraps to 0 in 32 bits, so a bounds check needs wider arithmetic. A failed load leaves the table
// empty.
TEST_F(PathTable, RecordOutsideTheFileFailsTheLoad)
{
    datafile::DataFileWriter file;
    datafile::PathDef bad{true, "pth_bad", 0, true, 4, {{0, 0, 100}}, -1};
    bad.pointCountOverride = 0x40000000;
    datafile::writePathChunk(file, {bad});
    bytes_ = file.build();
    EXPECT_FALSE(Path_Load(Chunk()));
    EXPECT_EQ(Path_Count(), 0);
}

// Adds an open, straight 100-pixel line at speed 100, so one pixel of travel is 0.01 of path
// position.
class PathFollow : public PathTable {
protected:
    void SetUp() override
    {
        PathTable::SetUp();
        AddObject(0);
        line_ = Path_Add();
        CPath* p = Path_Data(line_);
        p->SetClosed(false);
        p->AddPoint(0, 0, 100);
        p->AddPoint(100, 0, 100);
    }
    int32_t line_ = -1;
};

// StartPath takes path, speed, scale, orientation, relative flag and end action. Relative keeps
// the instance where it is and moves the path to it; otherwise the instance jumps onto the path.
TEST_F(PathFollow, RelativeAndAbsoluteStartAndBadPaths)
{
    CInstance* inst = Create(0, 50, 20);
    inst->StartPath(line_, 4, 1, 0, true, 0);
    EXPECT_EQ(inst->x, 50);
    EXPECT_FALSE(inst->AdvancePath());
    EXPECT_FLOAT_EQ(inst->x, 54);
    EXPECT_FLOAT_EQ(inst->y, 20);
    EXPECT_FLOAT_EQ(inst->hspeed, 0); // the path moves it, not the speeds
    // A negative speed starts at the far end, position 1, which is (100, 0) here.
    inst->StartPath(line_, -2, 1, 0, false, 0);
    EXPECT_EQ(inst->path_position, 1);
    EXPECT_EQ(inst->x, 100);
    EXPECT_EQ(inst->y, 0);
    inst->StartPath(Path_Add(), 1, 1, 0, true, 0); // empty: length 0
    EXPECT_EQ(inst->path_index, -1);
    inst->StartPath(line_, 1, -1, 0, true, 0);
    EXPECT_EQ(inst->path_index, -1);
    inst->SetPathPosition(3);
    EXPECT_EQ(inst->path_position, 1);
    inst->SetPathPositionPrevious(-3);
    EXPECT_EQ(inst->path_positionprevious, 0);
}

// A point speed of 50 halves the step: 4 * 0.5 = 2 pixels.
TEST_F(PathFollow, SpeedFactorScalesTheStep)
{
    CPath* p = Path_Data(line_);
    p->ChangePoint(0, 0, 0, 50);
    p->ChangePoint(1, 100, 0, 50);
    CInstance* inst = Create(0, 0, 0);
    inst->StartPath(line_, 4, 1, 0, true, 0);
    inst->AdvancePath();
    EXPECT_FLOAT_EQ(inst->x, 2);
    // The second start is relative to x = 2. The position grows by 2 / 200 = 0.01, worth 2 pixels
    // at scale 2, so x becomes 4.
    inst->StartPath(line_, 4, 2, 0, true, 0); // scale 2: half the position step, twice the size
    inst->AdvancePath();
    EXPECT_FLOAT_EQ(inst->x, 4);
}

// At speed 60 the position goes 0, 0.6, 1.2, so the second step passes the end. AdvancePath
// returns true on the step that reaches an end, even where the end action keeps the path going.
TEST_F(PathFollow, EndActions)
{
    CInstance* inst = Create(0, 0, 0);
    // Stop: position 1, path ended.
    inst->StartPath(line_, 60, 1, 0, true, 0);
    EXPECT_FALSE(inst->AdvancePath());
    EXPECT_TRUE(inst->AdvancePath());
    EXPECT_EQ(inst->path_index, -1);
    EXPECT_FLOAT_EQ(inst->x, 100);
    // Restart: wraps the position, back at the start.
    inst->SetPosition(0, 0);
    inst->StartPath(line_, 60, 1, 0, true, 1);
    inst->AdvancePath();
    EXPECT_TRUE(inst->AdvancePath());
    // 1.2 wraps to 0.2, and the origin stays put, so x is 20.
    EXPECT_NEAR(inst->path_position, 0.2f, 1e-5);
    EXPECT_NEAR(inst->x, 20, 1e-3);
    // Continue: the origin moves by the path's start-to-end offset.
    inst->SetPosition(0, 0);
    inst->StartPath(line_, 60, 1, 0, true, 2);
    inst->AdvancePath();
    inst->AdvancePath();
    // The position wraps to 0.2 as well, but the origin has moved on by 100, giving 120.
    EXPECT_NEAR(inst->x, 120, 1e-3);
    // Reverse from a start at 1 with speed -2: turns below 0 and goes forward with speed 2.
    inst->SetPosition(0, 0);
    inst->StartPath(line_, -2, 1, 0, false, 3);
    // Fifty steps of 0.02 bring the position from 1 down to about 0, which does not yet count as
    // passing the end. The next step overshoots to -0.02 and is reflected to 0.02.
    for (int i = 0; i < 50; ++i) EXPECT_FALSE(inst->AdvancePath()) << i;
    EXPECT_TRUE(inst->AdvancePath());
    EXPECT_FLOAT_EQ(inst->path_speed, 2);
    EXPECT_NEAR(inst->path_position, 0.02f, 1e-5);
}

TEST_F(PathFollow, OrientationRotatesAroundTheOrigin)
{
    CInstance* inst = Create(0, 10, 10);
    inst->StartPath(line_, 5, 1, 90, true, 0);
    inst->AdvancePath();
    EXPECT_NEAR(inst->x, 10, 1e-4);
    EXPECT_NEAR(inst->y, 5, 1e-4); // along the path's x axis, turned counter-clockwise on screen
}

} // namespace
