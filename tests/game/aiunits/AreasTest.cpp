// The second mover's area choices: a hunter's watch-priority areas in IDLE, the re-target to the player's
// area (user event 3) and the patrol to a random area (user event 4).
#include "tests/game/aiunits/AiUnitRoom.h"

namespace {

class Areas : public AiUnitRoom {};

// A hunter heads for a watch-priority area however far; with none it takes the nearest area, as any
// mover does.
TEST_F(Areas, AHunterPrefersAWatchArea)
{
    for (bool watch : {true, false}) {
        harness::The() = harness::State{};
        Value nearArea, watchArea;
        double target = 0, state = -1;
        OnCreate([&] {
            Units(2900, 2900);
            nearArea = Area(600, 500);
            watchArea = Area(1800, 500);
            of(watchArea)[WATCH_PRIORITY] = watch ? 1 : 0;
            Value hunter = instance_create(500, 500, obj_Ai_Mover_Mk2);
            of(hunter)[AM_HUNTER] = 1;
            of(hunter)[AM_EVASIVE] = 0;
        });
        OnStep([&] {
            Value hunter = instance_find(obj_Ai_Mover_Mk2, 0);
            target = Of(hunter, area_target);
            state = Of(hunter, STATE);
        });
        EXPECT_EQ(RunRoom(2), 0) << console;
        EXPECT_EQ(target, watch ? watchArea.Real() : nearArea.Real()) << watch;
        EXPECT_EQ(state, 1) << watch;
    }
}

// Re-targeting picks the area nearest the player and a point inside its box, with a new path; a mover that
// already heads there makes none. The patrol takes an area of its list and leaves the state alone.
TEST_F(Areas, TheReTargetAndThePatrol)
{
    double kept = 0, moved = 0, pointInside = 0, newPath = 0, patrolState = -1, patrolListed = 0;
    OnCreate([&] {
        Units(2900, 2900);
        Value playerArea = Area(1500, 500, 10);
        Area(600, 500, 400);
        Value mover = instance_create(500, 500, obj_Ai_Mover_Mk2);
        of(mover)[area_target] = playerArea;
        Value before = of(mover)[drone_path];
        WITH(mover) { event_user(3); }
        kept = Of(mover, drone_path) == before.Real() ? 1 : 0;

        Value other = instance_create(520, 500, obj_Ai_Mover_Mk2);
        WITH(other) { event_user(3); }
        moved = Of(other, area_target) == playerArea.Real() ? 1 : 0;
        double tx = Of(other, target_x);
        pointInside = tx >= 1500 - 32 && tx <= 1500 + 32 ? 1 : 0;
        newPath = path_exists(of(other)[drone_path]) ? 1 : 0;

        of(other)[STATE] = 2;
        WITH(other) { event_user(4); }
        patrolState = Of(other, STATE);
        patrolListed = ds_list_find_index(of(other)[defend_area_list], of(other)[area_target]) >= 0 ? 1 : 0;
    });
    EXPECT_EQ(RunRoom(1), 0) << console;
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(moved, 1);
    EXPECT_EQ(pointInside, 1);
    EXPECT_EQ(newPath, 1);
    EXPECT_EQ(patrolState, 2);
    EXPECT_EQ(patrolListed, 1);
}

} // namespace
