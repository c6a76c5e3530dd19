// The physics switches on the runner's joints: the lever held within its 20-degree limits and tipped to
// the side START_ON picks, the push button's slide motor holding the cap 10 pixels up, the pivot's welded
// power unit and its trigger point made only with power, the wheel held by its brake.
#include "tests/game/switches/SwitchesRoom.h"

#include <cmath>

using namespace kit;

TEST_F(SwitchesTest, ALeverTipsToTheSideStartOnPicksWithinItsLimits)
{
    for (double start_on : {0.0, 1.0}) {
        Fresh();
        PhysicsWorld();
        Value base, lever;
        double offset = 0, widest = 0;
        OnCreate([&] {
            base = instance_create(400, 400, obj_Lever_Base);
            of(base)[START_ON] = start_on;
            lever = of(base)[kit::vars::lever];
        });
        OnStep([&] {
            widest = std::max(widest, std::fabs(Real(of(lever)[phy_rotation])));
            offset = Real(of(lever)[x]) - 400;
        });
        EXPECT_EQ(RunCatalogue(60), 0) << console;
        if (start_on > 0.5) {
            EXPECT_GT(offset, 15) << "START_ON " << start_on;
        } else {
            EXPECT_LT(offset, -15) << "START_ON " << start_on;
        }
        EXPECT_LE(widest, 21) << "START_ON " << start_on;
        EXPECT_TRUE(NoErrors()) << console;
    }
}

// The cap rests 10 pixels above its base; pressed down to the base, it comes back up.
TEST_F(SwitchesTest, APushButtonRestsTenPixelsUpAndComesBackAfterAPress)
{
    PhysicsWorld();
    Value base;
    double rest = 0, pressed = 0, back = 0;
    OnCreate([&] { base = instance_create(400, 400, obj_Push_Button_Base); });
    OnStep([&] {
        ++step;
        Value button = of(base)[kit::vars::button];
        if (step == 40) rest = 400 - Real(of(button)[y]);
        if (step >= 41 && step <= 50) of(button)[phy_position_y] = 400;
        if (step == 50) pressed = 400 - Real(of(button)[y]);
        if (step == 100) back = 400 - Real(of(button)[y]);
    });
    EXPECT_EQ(RunCatalogue(100), 0) << console;
    EXPECT_NEAR(rest, 10, 0.5);
    EXPECT_LT(pressed, 2);
    EXPECT_NEAR(back, 10, 0.5);
    EXPECT_TRUE(NoErrors()) << console;
}

// The fulcrum's HAS_POWER is read three steps after creation: with it the power cradle makes its trigger
// point (the room's one trigger point) at once; without it, or set too late, none is made and the unit loses its power. The unit stays
// welded where it was made on the cradle.
TEST_F(SwitchesTest, APivotMakesItsTriggerPointOnlyWithPowerFromTheStart)
{
    struct Case {
        int set_at;
        bool point;
    };
    for (const Case& c : {Case{0, true}, Case{-1, false}, Case{5, false}}) {
        Fresh();
        PhysicsWorld();
        Value fulcrum, cradle, unit;
        bool made = false;
        double unit_power = -1, dx = 0, dy = 0;
        OnCreate([&] {
            // The pivot's power node makes its smoke in the level's particle systems.
            global.parsys_above = part_system_create();
            global.parsys_below = part_system_create();
            fulcrum = instance_create(400, 400, obj_Pivot_Fulcrum);
            if (c.set_at == 0) of(fulcrum)[HAS_POWER] = 1;
            cradle = of(fulcrum)[power_cradle];
            unit = of(cradle)[my_power];
        });
        OnStep([&] {
            ++step;
            if (step == c.set_at) of(fulcrum)[HAS_POWER] = 1;
            if (step == 20) {
                made = Real(instance_number(obj_Trigger_Ai)) == 1;
                // The unit's own power is the power unit's to set; without power the cradle clears it.
                if (!c.point) unit_power = Real(of(unit)[HAS_POWER]);
                dx = Real(of(unit)[x]) - Real(of(cradle)[x]) - 5;
                dy = Real(of(unit)[y]) - Real(of(cradle)[y]) + 4;
            }
        });
        EXPECT_EQ(RunCatalogue(21), 0) << console;
        EXPECT_EQ(made, c.point) << "set at " << c.set_at;
        if (!c.point) {
            EXPECT_EQ(unit_power, 0) << "set at " << c.set_at;
        }
        EXPECT_NEAR(dx, 0, 1) << "set at " << c.set_at;
        EXPECT_NEAR(dy, 0, 1) << "set at " << c.set_at;
        EXPECT_TRUE(NoErrors()) << console;
    }
}

// With no ship in a cradle the wheel keeps its angle however it is pushed: each step's turn is undone at
// the next Step.
TEST_F(SwitchesTest, ABrakedWheelKeepsItsAngleWhenPushed)
{
    PhysicsWorld();
    Value wheel;
    double widest = 0;
    bool built = false;
    OnCreate([&] { wheel = instance_create(500, 400, obj_Switch_Wheel); });
    OnStep([&] {
        ++step;
        if (step == 2) built = bool(instance_exists(Value(of(wheel)[trigger_point])));
        WITH(wheel) { physics_apply_angular_impulse(50000); }
        if (step > 3) widest = std::max(widest, std::fabs(Real(of(wheel)[last_rot])));
    });
    EXPECT_EQ(RunCatalogue(30), 0) << console;
    EXPECT_TRUE(built);
    EXPECT_LT(widest, 1e-3);
    EXPECT_TRUE(NoErrors()) << console;
}

// A cradle turned out of its band about its start rotation (10 degrees for the wheel's; the bound itself
// counts as outside) goes back to the last rotation it had inside it. The pivot's cradles share the band's
// code with a limit of 5.
TEST_F(SwitchesTest, CradlesKeepInsideTheirRotationBands)
{
    struct Case {
        int32_t object;
        double turn, kept;
    };
    for (const Case& c : {Case{obj_Switch_Cradle, 9.5, 9.5}, Case{obj_Switch_Cradle, 10, 0}, Case{obj_Switch_Cradle, -12, 0}}) {
        Fresh();
        PhysicsWorld();
        Value cradle;
        double rotation = -1;
        OnCreate([&] { cradle = instance_create(400, 400, c.object); });
        OnStep([&] {
            ++step;
            if (step == 3) of(cradle)[phy_rotation] = c.turn;
            if (step == 5) rotation = Real(of(cradle)[phy_rotation]);
        });
        EXPECT_EQ(RunCatalogue(6), 0) << console;
        EXPECT_NEAR(rotation, c.kept, 0.5) << "object " << c.object << " turned " << c.turn;
        EXPECT_TRUE(NoErrors()) << console;
    }
}
