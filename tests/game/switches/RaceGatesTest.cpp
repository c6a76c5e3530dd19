// The race gates: a chain passed in order, one bonus point and one hand-over per pass however long the
// ship lingers, the last gate switching its landing base on once; the slide; the timed check gates.
#include "tests/game/switches/SwitchesRoom.h"

using namespace kit;

namespace {
// What the harness Step saw in one step.
struct Seen {
    double bonus, on1, on2, on3, passed2;
};
} // namespace

// Three gates with the first on; the ship touches the second (not yet on) at step 3, enters the first at
// step 5, the second at 10 and the last at 15, leaves it at 18 and comes back at 21.
TEST_F(SwitchesTest, AGateChainIsPassedInOrderAndTheLastGateSwitchesItsBaseOnOnce)
{
    PhysicsWorld();
    StandIns();
    Value ship, g1, g2, g3, base;
    std::vector<Seen> seen;
    double nearest = 0;
    bool listed1 = true, listed3 = true;
    OnCreate([&] {
        Controller();
        ship = instance_create(100, 300, obj_Player);
        base = instance_create(0, 0, kReceiver);
        g1 = instance_create(300, 300, obj_Gate);
        g2 = instance_create(600, 300, obj_Gate_Small);
        g3 = instance_create(900, 300, obj_Gate);
        of(g1)[first_Gate] = 1;
        of(g1)[gate_On] = 1;
        of(g1)[next_Gate] = g2;
        of(g2)[next_Gate] = g3;
        of(g3)[last_Gate] = 1;
        of(g3)[target] = base;
    });
    OnStep([&] {
        ++step;
        seen.push_back({Real(of(obj_Objective_Controller)[player_bonus_points]), Real(of(g1)[gate_On]),
                        Real(of(g2)[gate_On]), Real(of(g3)[gate_On]), Real(of(g2)[player_passed])});
        const std::vector<std::pair<int, double>> route{{3, 600}, {4, 100}, {5, 300}, {10, 600}, {15, 900}, {18, 1100}, {21, 900}};
        for (auto [when, where] : route)
            if (step == when) Move(ship, where, 300);
        if (step == 12) listed1 = Listed(g1);
        if (step == 30) listed3 = Listed(g3), nearest = Real(global.nearest_objective_id);
    });
    EXPECT_EQ(RunCatalogue(30), 0) << console;
    ASSERT_EQ(seen.size(), 30u);
    // Touching the second gate before it is on changes nothing.
    EXPECT_EQ(seen[4].passed2, 0);
    EXPECT_EQ(seen[4].on2, 0);
    // Step 5's entry: seen at step 6 the point is counted, the first gate off and the second on.
    EXPECT_EQ(seen[4].bonus, 0);
    EXPECT_EQ(seen[5].bonus, 1);
    EXPECT_EQ(seen[5].on1, 0);
    EXPECT_EQ(seen[5].on2, 1);
    EXPECT_EQ(seen[10].on2, 0);
    EXPECT_EQ(seen[10].on3, 1);
    EXPECT_EQ(seen[10].bonus, 2);
    EXPECT_EQ(seen[29].bonus, 3);
    EXPECT_EQ(seen[29].on3, 0);
    EXPECT_FALSE(listed1);
    EXPECT_FALSE(listed3);
    EXPECT_EQ(Times(console, "Triggering base"), 1u);
    EXPECT_EQ(answers, (std::vector<int>{16}));
    EXPECT_EQ(Times(console, "Add to objective list - "), 2u);
    EXPECT_EQ(nearest, -4);
    EXPECT_TRUE(NoErrors()) << console;
}

// A sliding gate swings (move_dist + 1) x move_speed to either side along its turned axis, resting one step
// at each end; instance code that sets start_Rotation turns it at its first Step.
TEST_F(SwitchesTest, ASlidingGateSwingsAlongItsTurnedAxis)
{
    struct Case {
        double rotation, dx, dy;
    };
    for (const Case& c : {Case{0, 0, -1}, Case{90, -1, 0}}) {
        Fresh();
        PhysicsWorld();
        StandIns();
        Value gate;
        double x0 = 0, y0 = 0, low = 1e9, high = -1e9;
        double rotation = -1;
        OnCreate([&] {
            Controller();
            gate = instance_create(500, 300, obj_Gate);
            of(gate)[move_speed] = 2;
            of(gate)[move_dist] = 10;
            of(gate)[start_Rotation] = c.rotation;
        });
        OnStep([&] {
            ++step;
            if (step == 1) x0 = Real(of(gate)[x]), y0 = Real(of(gate)[y]);
            double along = (Real(of(gate)[x]) - x0) * c.dx + (Real(of(gate)[y]) - y0) * c.dy;
            low = std::min(low, along), high = std::max(high, along);
            if (step == 10) rotation = Real(of(gate)[phy_rotation]);
        });
        EXPECT_EQ(RunCatalogue(120), 0) << console;
        EXPECT_NEAR(high, 22, 0.01) << c.rotation;
        EXPECT_NEAR(low, -22, 0.01) << c.rotation;
        EXPECT_NEAR(rotation, c.rotation, 1e-6);
        EXPECT_TRUE(NoErrors()) << console;
    }
}

// Check gates: the first starts the clock and sets the deadline, the intermediate one moves it by the
// bonus of its distance to the next (200 pixels: 1200 ms) plus its tweak, the last records the race time;
// each switches the next on in the same step. A gate passed again prints that it is not listed.
TEST_F(SwitchesTest, CheckGatesRunTheRaceClock)
{
    PhysicsWorld();
    StandIns();
    Value ship, panel, a, b, c;
    double start = 0, target_time = 0, end = 0, raced = -1, started = 0, watch_mid = -1, watch_end = -1, plus = 0;
    double races = 0, on_b = 0, listed = -1;
    OnCreate([&] {
        Value controller = Controller();
        of(controller)[time_Limit] = 20000;
        panel = instance_create(0, 0, obj_ControlPanel);
        of(panel)[hud_Stopwatch_ON] = 0;
        of(panel)[plus_time] = 0;
        ship = instance_create(100, 300, obj_Player);
        a = instance_create(300, 282, obj_Check_Gate);
        b = instance_create(600, 282, obj_Check_Gate);
        c = instance_create(800, 282, obj_Check_Gate);
        of(a)[first_Gate] = 1;
        of(a)[gate_On] = 1;
        of(a)[next_Gate] = b;
        of(b)[next_Gate] = c;
        of(b)[time_tweak] = 100;
        of(c)[last_Gate] = 1;
        listed = Real(ds_list_size(of(controller)[objective_gate]));
    });
    OnStep([&] {
        ++step;
        Value controller = obj_Objective_Controller;
        if (step == 3) Move(ship, 350, 300);
        if (step == 5) on_b = Real(of(b)[gate_On]), watch_mid = Real(of(panel)[hud_Stopwatch_ON]);
        if (step == 6) Move(ship, 650, 300);
        if (step == 9) Move(ship, 850, 300);
        if (step == 12) {
            start = Real(of(controller)[time_Start]), target_time = Real(of(controller)[time_Target]);
            end = Real(of(controller)[time_End]), started = Real(of(controller)[race_Started]);
            races = Real(ds_list_size(of(controller)[score_race_times]));
            raced = Real(ds_list_find_value(of(controller)[score_race_times], 0));
            watch_end = Real(of(panel)[hud_Stopwatch_ON]), plus = Real(of(panel)[plus_time]);
            of(a)[gate_On] = 1;
            Move(ship, 100, 300);
        }
        if (step == 14) Move(ship, 350, 300);
    });
    EXPECT_EQ(RunCatalogue(17), 0) << console;
    EXPECT_EQ(listed, 3);
    EXPECT_EQ(on_b, 1);
    EXPECT_EQ(watch_mid, 1);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(target_time - start, 20000 + 1200 + 100);
    EXPECT_EQ(races, 1);
    EXPECT_NEAR(raced, (end - start) * 0.001, 1e-9);
    EXPECT_GE(end, start);
    EXPECT_EQ(watch_end, 0);
    EXPECT_EQ(plus, 1);
    EXPECT_EQ(Times(console, "Not in objective list"), 1u);
    EXPECT_TRUE(NoErrors()) << console;
}
