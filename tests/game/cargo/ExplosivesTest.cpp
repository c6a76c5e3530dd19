// The explosives charge: armed by user event 0 it counts down a frame a Draw and goes on its 63rd armed
// Draw; never armed, it stays.
#include "tests/game/cargo/CargoFixture.h"

using namespace kit;

// Runs a charge twice, once armed at step 2 and once left alone, and rebuilds the countdown from
// the spied draw_sprite calls: each recorded frame of the timer sprite stands for one armed Draw,
// so their number is the length of the countdown.
TEST_F(CargoTest, AnArmedChargeCountsDownAndGoesOnItsSixtyThirdDraw)
{
    for (bool armed : {true, false}) {
        harness::The() = harness::State{};
        console.clear();
        PhysicsWorld();
        SpyOn("draw_sprite");
        Value charge;
        double time = 0, count = 0, inc = 0, goneAt = 0, point = 1;
        int step = 0;
        OnCreate([&] {
            Stands();
            charge = instance_create(300, 300, obj_Explosives);
            time = Real(of(charge)[bomb_time]), count = Real(of(charge)[bomb_count]), inc = Real(of(charge)[bomb_inc]);
        });
        OnStep([&] {
            ++step;
            if (armed && step == 2) {
                SignalUser(charge, 0);
                // Were the event a toggle, this second signal would disarm the charge and no timer
                // frames would be recorded.
                SignalUser(charge, 0); // again: no change
            }
            if (!goneAt && !instance_exists(charge)) goneAt = step;
            if (step == 80) point = Count(obj_HookPoint);
        });
        Drawing();
        RunCatalogue(81);
        EXPECT_EQ(time, 60);
        EXPECT_EQ(count, 62);
        EXPECT_EQ(inc, 3.75);
        std::vector<int> frames;
        for (const harness::SpiedCall& call : SpiedCalls())
            if (call.name == "draw_sprite" && call.args[0] == std::to_string(spr_Explo_Timer))
                frames.push_back(std::stoi(call.args[1]));
        if (armed) {
            // A wrong size stops the test here, because index 61 is read below. Entry i belongs to
            // bomb_count 62 - i: entry 0 to 62, entry 61 to 1, entry 62 to 0.
            ASSERT_EQ(frames.size(), 63u);
            EXPECT_EQ(frames.front(), 21);
            EXPECT_EQ(frames[61], 1);  // bomb_count 1
            EXPECT_EQ(frames.back(), 0); // bomb_count 0
            EXPECT_GT(goneAt, 0);
            EXPECT_EQ(point, 0);
        } else {
            EXPECT_TRUE(frames.empty());
            EXPECT_EQ(goneAt, 0);
            EXPECT_EQ(point, 1);
        }
    }
}
