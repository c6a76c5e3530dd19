// The miner winch: its range and arc of fire, the damage it takes only while firing or holding, the trigger
// inputs, and the harpoon that ties the ship to its hand.
#include "tests/game/miners/MinerRoom.h"

using namespace kit;

// The range includes its limit, the arc excludes both bounds and turns with the placed angle; an idle winch
// discards damage, a firing one takes it and flashes.
TEST_F(MinerTest, WinchFiresOnlyAtAShipInRangeAndInItsArc)
{
    struct Case {
        float angle;
        double dx, dy;
        double inRange, inArc, state;
    };
    const std::vector<Case> cases = {
        {0, 0, -200, 1, 1, 1},
        {0, 0, -201, 0, 1, 0},
        {0, 200, 0, 1, 0, 0},  // direction 0: on the bound
        {0, -200, 0, 1, 0, 0}, // direction 180: on the bound
        {0, 0, 100, 1, 0, 0},  // below
        {90, -100, 0, 1, 1, 1},
        {90, 0, -100, 1, 0, 0},
        {90, 0, 100, 1, 0, 0}, // direction 270: on the bound
        {90, -70, 70, 1, 1, 1},
        // An arc past 360 goes on from 0: 270 .. 450 holds direction 45.
        {270, 70, -70, 1, 1, 1},
    };
    for (const Case& c : cases) {
        Fresh();
        PlaceObject(obj_Miner_Winch, 600, 400);
        Value winch;
        double health = -1;
        std::vector<double> got;
        OnCreate([&] {
            Level();
            Ship(600 + c.dx, 400 + c.dy);
        });
        OnStep([&] {
            ++step;
            winch = instance_find(obj_Miner_Winch, 0);
            // The arc of fire follows the angle the winch has at the room's start.
            if (step == 1) {
                of(winch)[image_angle] = c.angle;
                WITH(winch) { event_perform(ev_other, ev_room_start); }
            }
            if (step == 2) of(winch)[my_damage] = 2;
            if (step == 3) {
                health = of(winch)[my_health].Real();
                got = {of(winch)[fire_arc_min].Real(), of(winch)[PLAYER_IN_RANGE].Real(), of(winch)[PLAYER_IN_ARC].Real(),
                       of(winch)[STATE].Real(), of(winch)[hit].Real(), of(winch)[my_damage].Real()};
            }
        });
        ASSERT_EQ(RunCatalogue(3), 0) << console;
        ASSERT_EQ(got.size(), 6u);
        EXPECT_EQ(got[0], c.angle);
        EXPECT_EQ(got[1], c.inRange) << c.angle << " " << c.dx << "," << c.dy;
        EXPECT_EQ(got[2], c.inArc) << c.angle << " " << c.dx << "," << c.dy;
        EXPECT_EQ(got[3], c.state) << c.angle << " " << c.dx << "," << c.dy;
        EXPECT_EQ(health, c.state == 1 ? 4 : 6);
        EXPECT_EQ(got[4], c.state == 1 ? 1 : 0);
        EXPECT_EQ(got[5], 0);
        EXPECT_TRUE(NoErrors()) << console;
    }
}

// Off, the winch does not start firing; on again, it prints its line each time; with no health left it
// prints its death line every step and holds STATE 2.
TEST_F(MinerTest, WinchAnswersTriggersAndDiesIntoItsHoldState)
{
    PlaceObject(obj_Miner_Winch, 600, 400);
    Value winch;
    double stateOff = -1, stateOn = -1, endState = -1, endOn = -1;
    OnCreate([&] {
        Level();
        Ship(600, 300);
    });
    OnStep([&] {
        ++step;
        winch = instance_find(obj_Miner_Winch, 0);
        if (step == 1) of(winch)[STATE] = 0, of(winch)[kit::vars::alarm][9] = 1;
        if (step == 4) {
            stateOff = of(winch)[STATE].Real();
            of(winch)[kit::vars::alarm][10] = 1;
        }
        if (step == 6) {
            stateOn = of(winch)[STATE].Real();
            of(winch)[kit::vars::alarm][10] = 1;
            of(winch)[my_damage] = 6;
        }
        if (step == 10) endState = of(winch)[STATE].Real(), endOn = of(winch)[AM_ON].Real();
    });
    ASSERT_EQ(RunCatalogue(10), 0) << console;
    EXPECT_EQ(stateOff, 0);
    EXPECT_EQ(stateOn, 1);
    EXPECT_EQ(Lines(console, "Gun turned on"), 2u);
    EXPECT_EQ(Lines(console, "Drone Turret dead"), 4u) << console;
    EXPECT_EQ(endState, 2);
    EXPECT_EQ(endOn, 0);
    EXPECT_TRUE(NoErrors()) << console;
}

// A ship above the winch draws a harpoon from the gun's tip; the harpoon that touches it makes one distance
// joint between the hand and the ship, and the winch holds from then on.
TEST_F(MinerTest, WinchHarpoonTiesTheShipToTheHand)
{
    PlaceObject(obj_Miner_Winch, 600, 400);
    Drawing();
    SpyOn("physics_joint_distance_create");
    Value winch, ship;
    int harpoons = 0;
    std::vector<double> got;
    OnCreate([&] {
        Level();
        ship = Ship(600, 280);
    });
    OnStep([&] {
        ++step;
        winch = instance_find(obj_Miner_Winch, 0);
        harpoons = std::max(harpoons, int(instance_number(obj_Ai_Harpoon).Real()));
        got = {of(winch)[HIT_PLAYER].Real(), of(winch)[STATE].Real(),
               of(winch)[HIT_PLAYER] == 1 && of(winch)[kit::vars::alarm][1] < 0 ? of(winch)[joint].Real() : -1};
    });
    ASSERT_EQ(RunCatalogue(150), 0) << console;
    EXPECT_EQ(harpoons, 1);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0], 1);
    EXPECT_EQ(got[1], 2);
    EXPECT_EQ(SpiedCalls().size(), 1u);
    EXPECT_GE(got[2], 0);
    EXPECT_TRUE(NoErrors()) << console;
}
