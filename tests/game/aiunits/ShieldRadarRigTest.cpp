// The shield plate's guard positions, the radar station's alert, the mover's area nearest the player,
// the steering rig, and the registered names of the collision events, which carry the partner's index.
#include "tests/game/aiunits/AiUnitRoom.h"

#include "game/kit/GameFunctions.h"

#include <set>

namespace {

class ShieldRadarRig : public AiUnitRoom {};

// The dummy's guard position by the direction to the ship, its facing by the ship's side, and the plate
// 33 pixels out along the guard's direction.
TEST_F(ShieldRadarRig, TheShieldPlateGuardsThePlayersSide)
{
    struct Case {
        double dx, dy, brace, angle, scale;
    } cases[] = {{100, 0, 1, 0, 1},       {0, -100, 0, 130, -1},  {100, -100, 0, 50, 1},
                 {-100, 0, 1, 180, -1},   {-100, 100, 2, 230, -1}, {100, 100, 2, 310, 1},
                 {100, -57.735, 1, 0, 1}, {100, 50, 1, 0, 1}};
    for (const Case& c : cases) {
        harness::The() = harness::State{};
        Value dummy;
        double brace = -1, angle = -1, scale = 0, plateX = 0, plateY = 0;
        OnCreate([&] {
            Units(1000 + c.dx, 1000 + c.dy);
            dummy = instance_create(1000, 1000, obj_Shield_Test);
        });
        OnStep([&] {
            brace = Of(dummy, brace_pos);
            angle = Of(dummy, shield_ang);
            scale = Value(of(dummy)[image_xscale]).Real();
            Value plate = of(dummy)[shield];
            plateX = Builtin(plate, "phy_position_x");
            plateY = Builtin(plate, "phy_position_y");
        });
        EXPECT_EQ(RunRoom(1), 0) << console;
        EXPECT_EQ(brace, c.brace) << c.dx << "," << c.dy;
        EXPECT_EQ(angle, c.angle) << c.dx << "," << c.dy;
        EXPECT_EQ(scale, c.scale) << c.dx << "," << c.dy;
        EXPECT_NEAR(plateX, 1000 + 33 * std::cos(c.angle * M_PI / 180), 0.01) << c.dx << "," << c.dy;
        EXPECT_NEAR(plateY, 1000 - 33 * std::sin(c.angle * M_PI / 180), 0.01) << c.dx << "," << c.dy;
    }
}

// The station finds a ship in sight at once (its count starts at 0) and sends a mover that cannot see
// the ship sprinting to the area nearest the radar, when that path is short enough; every mover learns
// where the ship is.
TEST_F(ShieldRadarRig, TheRadarStationSendsTheBlindMoversToItsArea)
{
    StandIn(obj_ControlPanel, {}); // the buildings' counters
    struct Case {
        double moverX, sent;
    } cases[] = {{1500, 1}, {2900, 0}};
    for (const Case& c : cases) {
        harness::The() = harness::State{};
        Value radar, mover, area;
        double found = 0, target = 0, state = -9, sprint = 0, known = 0;
        OnCreate([&] {
            Units(1200, 1000);
            Value panel = instance_create(0, 0, obj_ControlPanel);
            of(panel)[total_dest_buildings] = 0;
            of(panel)[dead_dest_buildings] = 0;
            area = Area(1000, 1100);
            radar = instance_create(1000, 1000, obj_Ai_Miner_Radar_System);
            mover = instance_create(c.moverX, 1000, obj_Ai_Mover_Mk2);
            of(mover)[player_engage_range] = 0; // it never sees the ship itself
        });
        OnStep([&] {
            found = Of(radar, PLAYER_FOUND);
            target = Of(mover, area_target);
            state = Of(mover, STATE);
            sprint = Of(mover, SPRINT);
            known = Of(mover, PLAYER_POSITION_KNOWN);
        });
        EXPECT_EQ(RunRoom(1), 0) << console;
        EXPECT_EQ(found, 1);
        EXPECT_EQ(target, area.Real()) << c.moverX;
        EXPECT_EQ(sprint, c.sent) << c.moverX;
        EXPECT_EQ(known, 1) << c.moverX;
        if (c.sent) {
            EXPECT_EQ(state, 1);
        }
    }
}

// The stand-alone radar finds a ship within 64 pixels at once and, as a signaller, sends even a far
// mover sprinting to its area; relayed damage of its full health ends it and its dish.
TEST_F(ShieldRadarRig, TheStandAloneRadarAlertsAndDiesWithItsDish)
{
    Value radar, mover;
    int frame = 0;
    double found = 0, sprint = 0, alive = 1, dishes = -1, dishesAfter = -1;
    OnCreate([&] {
        Units(1050, 1000);
        Area(1000, 1100);
        radar = instance_create(1000, 1000, obj_Ai_Miner_Radar);
        mover = instance_create(2800, 2800, obj_Ai_Mover_Mk2);
        of(mover)[player_engage_range] = 0;
        of(mover)[STATE] = 2;
    });
    OnStep([&] {
        ++frame;
        if (frame == 2) {
            found = Of(radar, PLAYER_FOUND);
            sprint = Of(mover, SPRINT);
            dishes = Count(obj_Ai_Miner_Radar_Dish);
            of(radar)[child_damage] = 12;
        }
        if (frame == 3) {
            alive = Of(radar, ALIVE);
            dishesAfter = Count(obj_Ai_Miner_Radar_Dish);
        }
    });
    EXPECT_EQ(RunRoom(3), 0) << console;
    EXPECT_EQ(found, 1);
    EXPECT_EQ(sprint, 1);
    EXPECT_EQ(dishes, 1);
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(dishesAfter, 0);
}

// Of two areas equally near the player by path, the mover takes the one its list holds first (the
// with-statement that fills the list visits the newest area first).
TEST_F(ShieldRadarRig, TheAreaNearestThePlayerIsTheFirstOfEqualReaches)
{
    double picked = 0, listedFirst = 0, older = 0;
    OnCreate([&] {
        Units(2900, 2900);
        Area(300, 300, 500);
        older = Area(600, 300, 200).Real();
        Value newer = Area(900, 300, 200);
        Value mover = instance_create(500, 500, obj_Ai_Mover_Mk2);
        Value list = of(mover)[defend_area_list];
        listedFirst = ds_list_find_index(list, newer) < ds_list_find_index(list, older) ? newer.Real() : older;
        WITH(mover) { event_user(0); }
        picked = Of(mover, player_at_area);
    });
    EXPECT_EQ(RunRoom(1), 0) << console;
    EXPECT_EQ(picked, listedFirst);
}

// The target waits while its mover is more than 70 pixels away and moves on at 3 pixels a step once it
// is at 70 or nearer; the hovering mover, still and away from its target, starts thrusting at once.
TEST_F(ShieldRadarRig, TheSteeringTargetWaitsForItsMover)
{
    struct Case {
        double gap, speed;
    } cases[] = {{70, 3}, {71, 0}};
    for (const Case& c : cases) {
        harness::The() = harness::State{};
        Value target, mover;
        double speed = -1, mode = -1;
        OnCreate([&] {
            Units(2900, 2900);
            mover = instance_create(1000 + c.gap, 1000, obj_Test_Mover_2);
            target = instance_create(1000, 1000, obj_Test_Target);
        });
        OnStep([&] {
            WITH(mover)
            {
                phy_position_x = 1000 + c.gap;
                phy_position_y = 1000;
            }
            speed = Builtin(target, "path_speed");
            mode = Of(mover, MODE);
        });
        EXPECT_EQ(RunRoom(1), 0) << console;
        EXPECT_EQ(speed, c.speed) << c.gap;
        EXPECT_EQ(mode, 1) << c.gap;
    }
}

// The regulated mover's thrust ends every Begin Step between 0 and its limit, and its target speed falls
// below zero while it stays within reach of the target.
TEST_F(ShieldRadarRig, TheRegulatedMoversThrustStaysWithinItsLimit)
{
    Value mover;
    double lowestThrust = 99, highestThrust = -99, targetSpeed = 99;
    OnCreate([&] {
        Units(2900, 2900);
        instance_create(1005, 1000, obj_Test_Target);
        mover = instance_create(1000, 1000, obj_Test_Mover);
    });
    OnStep([&] {
        WITH(mover)
        {
            phy_position_x = 1000;
            phy_position_y = 1000;
        }
        double thrust = Of(mover, kit::vars::thrust);
        lowestThrust = std::min(lowestThrust, thrust);
        highestThrust = std::max(highestThrust, thrust);
        targetSpeed = Of(mover, target_speed);
    });
    EXPECT_EQ(RunRoom(40), 0) << console;
    EXPECT_GE(lowestThrust, 0);
    EXPECT_LE(highestThrust, 20);
    EXPECT_EQ(targetSpeed, 28 - 40);
}

TEST_F(ShieldRadarRig, CollisionEventsAreRegisteredUnderThePartnersIndex)
{
    std::set<std::string> names;
    for (const CompiledFunctionRecord& record : kit::FunctionTable()) names.insert(record.name);
    for (const char* name : {"rux_Object_obj_Pipebomb_Collision_304", "rux_Object_obj_Pipebomb_Collision_66",
                             "rux_Object_obj_Test_Mover_Collision_64", "rux_Object_obj_Test_Mover_2_Collision_64"})
        EXPECT_TRUE(names.count(name)) << name;
}

} // namespace
