// The attack arm's sensing from its joint (the firing half-circle unwrapped past 0 and 360 degrees, the
// facing side), its turn of at most a degree a step and the strike cycle.
#include "tests/game/switches/SwitchesRoom.h"

using namespace kit;

// The joint stands at (400, 400) (its bone is not posed without drawing); the ship lies 100 pixels away in
// the given direction.
TEST_F(SwitchesTest, TheAttackArmSensesTheShipInItsUnwrappedFiringArc)
{
    struct Case {
        double placed, direction;
        bool in_arc, below;
        double desired;
    };
    for (const Case& c : {Case{0, 300, true, false, -60}, Case{315, 30, true, false, 390}, Case{270, 90, false, true, 270},
                          Case{270, 250, true, false, 250}}) {
        Fresh();
        Value arm;
        double in_arc = -1, below = -1, desired = -1, turned = 0;
        OnCreate([&] {
            global.PAUSED = 0;
            arm = instance_create(400, 400, obj_Attack_Arm);
            of(arm)[image_angle] = c.placed;
            of(arm)[hand_x] = 400;
            of(arm)[hand_y] = 400;
            global.player_pos_x = 400 + lengthdir_x(100, c.direction);
            global.player_pos_y = 400 + lengthdir_y(100, c.direction);
        });
        OnStep([&] {
            ++step;
            if (step == 2) {
                in_arc = Real(of(arm)[PLAYER_IN_ARC]), below = Real(of(arm)[PLAYER_BELOW]);
                desired = Real(of(arm)[desired_angle]);
            }
            if (step == 6) turned = Real(of(arm)[current_angle]) - c.placed;
        });
        EXPECT_EQ(RunCatalogue(7), 0) << console;
        EXPECT_EQ(in_arc, c.in_arc ? 1 : 0) << c.placed << " " << c.direction;
        EXPECT_EQ(below, c.below ? 1 : 0) << c.placed << " " << c.direction;
        EXPECT_NEAR(desired, c.desired, 1e-3) << c.placed << " " << c.direction;
        // The arm's Step runs before the harness's: six Steps toward the target, a degree each, or none
        // outside the arc.
        double expected = !c.in_arc ? 0 : c.desired > c.placed ? 6 : -6;
        EXPECT_EQ(turned, expected) << c.placed << " " << c.direction;
        EXPECT_TRUE(NoErrors()) << console;
    }
}

// A ship within 192 pixels of the joint is struck at once, pulled back at half the delay and struck again
// at the full delay.
TEST_F(SwitchesTest, TheAttackArmStrikesEveryAttackDelay)
{
    StandIns();
    Value arm, ship;
    std::vector<int> out, in;
    double last_arm_in = 1;
    OnCreate([&] {
        global.PAUSED = 0;
        ship = instance_create(450, 400, obj_Player);
        of(ship)[damage] = 0;
        arm = instance_create(400, 400, obj_Attack_Arm);
        of(arm)[image_angle] = 0;
        of(arm)[hand_x] = 400;
        of(arm)[hand_y] = 400;
        global.player_pos_x = 450;
        global.player_pos_y = 400;
    });
    OnStep([&] {
        ++step;
        double arm_in = Real(of(arm)[ARM_IN]);
        if (arm_in != last_arm_in) (arm_in > 0.5 ? in : out).push_back(step);
        last_arm_in = arm_in;
    });
    EXPECT_EQ(RunCatalogue(320), 0) << console;
    // The first Step strikes (the arm's Step runs before the harness's).
    EXPECT_EQ(out, (std::vector<int>{1, 151, 301}));
    EXPECT_EQ(in, (std::vector<int>{76, 226}));
    EXPECT_TRUE(NoErrors()) << console;
}
