// Motion planning: directions, the straight planner stepping and laying out paths, the potential-field
// planner going around an obstacle, turning on the spot and giving up on unreachable goals.
#include "tests/instance/InstanceTestSupport.h"

#include "runner/instance/InstanceState.h"
#include "runner/instance/MotionPlan.h"
#include "runner/instance/Path.h"
#include "runner/instance/QueryInstances.h"

#include <algorithm>
#include <cmath>

namespace {

TEST(MotionDirections, PointDirectionAndAngleDifference)
{
    struct Case {
        float x, y, want;
    } cases[] = {{10, 0, 0}, {0, -10, 90}, {0, 10, 270}, {-10, 0, 180}, {0, 0, 0}, {10, -10, 45}};
    for (const Case& c : cases) EXPECT_NEAR(Motion_PointDirection(0, 0, c.x, c.y), c.want, 1e-3) << c.x << "," << c.y;
    EXPECT_FLOAT_EQ(Motion_AngleDifference(350, 10), 20);
    EXPECT_FLOAT_EQ(Motion_AngleDifference(-90, 90), 180);
    EXPECT_FLOAT_EQ(Motion_AngleDifference(0, 720), 0);
    EXPECT_FLOAT_EQ(Motion_AngleDifference(1e30f, 5), Motion_AngleDifference(1e30f, 5)); // ends
}

// Sprite 0: 10x10 with the origin at its centre. Object 0 moves, object 1 is a solid wall.
class Planning : public InstanceWorld {
protected:
    void SetUp() override
    {
        InstanceWorld::SetUp();
        Path_Reset();
        g_Instance.potential = {};
        TestSprites()[0] = MakeSprite(10, 10, 5, 5);
        AddObject(0, -1, 0, 0);
        AddObject(1, -1, 0, 0);
        mover = Create(0, 0, 0);
    }
    void TearDown() override
    {
        Path_Free();
        InstanceWorld::TearDown();
    }
    CInstance* Wall(float x, float y, float yscale = 1)
    {
        CInstance* wall = Create(1, x, y);
        wall->solid = true;
        wall->image_yscale = yscale;
        return wall;
    }
    CInstance* mover = nullptr;
};

TEST_F(Planning, LinearStepMovesTowardTheGoalAndLandsOnIt)
{
    EXPECT_FALSE(Motion_LinearStep(mover, 30, 40, 5, QUERY_ALL, false));
    EXPECT_FLOAT_EQ(mover->x, 3);
    EXPECT_FLOAT_EQ(mover->y, 4);
    EXPECT_NEAR(mover->direction, Motion_PointDirection(0, 0, 30, 40), 1e-3);
    mover->SetPosition(27, 40);
    EXPECT_TRUE(Motion_LinearStep(mover, 30, 40, 5, QUERY_ALL, false));
    EXPECT_EQ(mover->x, 30);
    EXPECT_TRUE(Motion_LinearStep(mover, 30, 40, 5, QUERY_ALL, false)); // on the goal: nothing changes
}

TEST_F(Planning, LinearStepBlockedStaysAndObstacleChoiceMatters)
{
    Wall(12, 0);
    EXPECT_FALSE(Motion_LinearStep(mover, 100, 0, 5, QUERY_ALL, false));
    EXPECT_EQ(mover->x, 0);
    EXPECT_FALSE(Motion_LinearStep(mover, 100, 0, 5, 0, false)); // avoid object 0 only: the wall is no obstacle
    EXPECT_EQ(mover->x, 5);
}

TEST_F(Planning, LinearPathRecordsStepsOrOnlyTheStart)
{
    int32_t path = Path_Add();
    EXPECT_TRUE(Motion_LinearPath(mover, path, 12, 0, 5, QUERY_ALL, false));
    CPath* p = Path_Data(path);
    ASSERT_EQ(p->PointCount(), 4); // 0, 5, 10, then the goal
    EXPECT_EQ(p->GetPoint(1).x, 5);
    EXPECT_EQ(p->GetPoint(3).x, 12);
    EXPECT_FALSE(p->Closed());
    EXPECT_EQ(mover->x, 0); // put back
    // A goal that is no finite point is unreachable at once (the steps toward it would never end).
    EXPECT_FALSE(Motion_LinearPath(mover, path, NAN, 0, 5, QUERY_ALL, false));
    EXPECT_FALSE(Motion_LinearPath(mover, path, 0, INFINITY, 5, QUERY_ALL, false));
    EXPECT_EQ(mover->x, 0);

    Wall(12, 0);
    EXPECT_FALSE(Motion_LinearPath(mover, path, 100, 0, 5, QUERY_ALL, false));
    EXPECT_EQ(p->PointCount(), 1);
    EXPECT_FALSE(Motion_LinearPath(mover, path, 100, 0, 0, QUERY_ALL, false));
    EXPECT_FALSE(Motion_LinearPath(mover, 99, 100, 0, 5, QUERY_ALL, false));
}

TEST_F(Planning, PotentialStepGoesAroundAnObstacle)
{
    Wall(40, 0, 2); // 10 wide, 20 high, centred on the line to the goal
    bool reached = false;
    float minAbsY = 1e9f, maxAbsY = 0;
    for (int i = 0; i < 200 && !reached; ++i) {
        reached = Motion_PotentialStep(mover, 80, 0, 2, QUERY_ALL, false);
        EXPECT_TRUE(Command_PlaceFree(mover, mover->x, mover->y));
        if (mover->x > 35 && mover->x < 45) minAbsY = std::min(minAbsY, std::fabs(mover->y));
        maxAbsY = std::max(maxAbsY, std::fabs(mover->y));
    }
    EXPECT_TRUE(reached);
    EXPECT_EQ(mover->x, 80);
    EXPECT_EQ(mover->y, 0);
    EXPECT_GE(minAbsY, 15); // passed beside the wall, not through it
}

TEST_F(Planning, PotentialStepTurnsOnTheSpotWhenBoxedIn)
{
    Wall(-12, 0, 5);
    Wall(12, 0, 5);
    Create(1, 0, -12)->solid = true;
    Create(1, 0, 12)->solid = true;
    EXPECT_FALSE(Motion_PotentialStep(mover, 100, 0, 5, QUERY_ALL, false));
    EXPECT_FLOAT_EQ(mover->direction, 30);
    EXPECT_EQ(mover->x, 0);
    Motion_PotentialSettings(0, 0, 0.5f, false);
    EXPECT_EQ(g_Instance.potential.maxRotation, 1);
    EXPECT_EQ(g_Instance.potential.rotationStep, 1);
    EXPECT_EQ(g_Instance.potential.lookAhead, 1);
    EXPECT_FALSE(Motion_PotentialStep(mover, 100, 0, 5, QUERY_ALL, false));
    EXPECT_FLOAT_EQ(mover->direction, 30);
}

TEST_F(Planning, PotentialPathReachesOrGivesUp)
{
    int32_t path = Path_Add();
    EXPECT_TRUE(Motion_PotentialPath(mover, path, 20, 0, 4, 2, QUERY_ALL, false));
    EXPECT_EQ(Path_Data(path)->GetPoint(Path_Data(path)->PointCount() - 1).x, 20);
    EXPECT_EQ(mover->x, 0);
    EXPECT_FALSE(Motion_PotentialPath(mover, path, INFINITY, 0, 4, 2, QUERY_ALL, false)); // would walk forever
    EXPECT_EQ(mover->x, 0);

    // Boxed in: only turns, so the loop ends after 101 passes without progress.
    Wall(-12, 0, 5);
    Wall(12, 0, 5);
    Create(1, 0, -12)->solid = true;
    Create(1, 0, 12)->solid = true;
    EXPECT_FALSE(Motion_PotentialPath(mover, path, 100, 0, 5, 4, QUERY_ALL, false));
    EXPECT_EQ(Path_Data(path)->PointCount(), 1 + 101);
    EXPECT_FALSE(Motion_PotentialPath(mover, path, 100, 0, 5, 0.5f, QUERY_ALL, false));
}

} // namespace
