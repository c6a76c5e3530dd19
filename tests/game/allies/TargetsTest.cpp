// The shooting targets: the shuttle between walls (paused or not), the end when the shots' damage reaches
// the health, the signal to the queue and the wreck that takes over the side's mark.
#include "tests/game/allies/AlliesFixture.h"

#include <array>

using namespace kit;

// Shot down, each target leaves the lists, signals its queue (the practice target off, the armoured one
// on) and leaves its wreck with the mark of the side that hit it.
TEST_F(AlliesTest, AShotDownTargetSignalsItsQueueAndLeavesAMarkedWreck)
{
    struct Case {
        int32_t object, wreck;
        double mark;
        int signal; // the alarm its queue gets, 0 for none
    };
    const Case cases[] = {
        {obj_Target, obj_Target_Dead_Small, 1, 9},
        {obj_Target_Armoured, obj_Target_Armoured_Dead, 2, 10},
        {obj_Target_Large, obj_Target_Dead_Large, 1, 0},
        {obj_Target_Small, obj_Target_Dead_Small, 2, 0},
    };
    for (const Case& c : cases) {
        harness::The() = harness::State{};
        console.clear();
        PhysicsWorld();
        DamageAccount();
        Value shot, back, before;
        double listed = -1, left = -1, standing = -1, wrecks = -1, mark = -1, armed = -1, firstHealth = -1;
        int step = 0;
        OnCreate([&] {
            Squad();
            shot = instance_create(400, 400, c.object);
            listed = OnMonitor(shot);
            back = instance_create(700, 700, obj_APC_Return);
            if (c.signal) {
                ds_queue_enqueue(of(shot)[target], 999999); // gone: passed over
                ds_queue_enqueue(of(shot)[target], back);
            }
        });
        OnStep([&] {
            ++step;
            if (step == 2) {
                firstHealth = instance_exists(shot).Real();
                of(shot)[sprite_num] = c.mark;
                if (c.object == obj_Target_Small)
                    WITH(shot) { instance_destroy(); }
                else
                    of(shot)[my_damage] = 1;
            }
            if (step == 5) {
                left = OnMonitor(shot) || OnArrows(shot);
                standing = instance_exists(shot).Real();
                wrecks = Count(c.wreck);
                if (wrecks > 0) mark = Real(of(c.wreck)[sprite_num]), before = of(c.wreck)[x];
                armed = Real(of(back)[AM_ON]);
            }
        });
        RunCatalogue(6);
        EXPECT_EQ(firstHealth, 1) << c.object << console;
        EXPECT_EQ(listed, c.object == obj_Target_Small ? 0 : 1);
        EXPECT_EQ(left, 0);
        EXPECT_EQ(standing, 0);
        EXPECT_EQ(wrecks, 1);
        EXPECT_EQ(mark, c.mark);
        EXPECT_EQ(Real(before), 400);
        EXPECT_EQ(armed, c.signal ? 1 : 0);
    }
}

// A moving target goes along its speeds, turns back at a wall and on between: the practice target only
// while the game runs, the small and large ones paused or not.
TEST_F(AlliesTest, AMovingTargetShuttlesBetweenWallsAndThePracticeOneStopsWhilePaused)
{
    for (int32_t object : {obj_Target, obj_Target_Small, obj_Target_Large}) {
        harness::The() = harness::State{};
        console.clear();
        PhysicsWorld();
        DamageAccount();
        Value shot;
        std::vector<double> xs, dirs;
        int step = 0;
        OnCreate([&] {
            Squad();
            shot = instance_create(300, 300, object);
            of(shot)[mask_index] = spr_Cap_Turret_Target_Zones; // the targets have no art of their own here
            of(shot)[speed_x] = 2;
        });
        OnStep([&] {
            ++step;
            xs.push_back(Real(of(shot)[x]));
            dirs.push_back(Real(of(shot)[dir_right]));
            if (step == 3) instance_create(380, 300, obj_Blockout_LargeSquare); // from x 348 on
            if (step == 30) global.PAUSED = 1;
        });
        RunCatalogue(34);
        ASSERT_EQ(xs.size(), 34u) << object;
        EXPECT_GT(xs[2], xs[0]) << object << console;
        EXPECT_EQ(dirs[0], 1);
        EXPECT_EQ(dirs[25], 0) << object;
        EXPECT_LT(xs[28], xs[20]);
        if (object == obj_Target)
            EXPECT_EQ(xs[33], xs[31]);
        else
            EXPECT_NE(xs[33], xs[31]);
    }
}

// Each wreck (the standing small target among them) shows the mark of the side that hit it: blue for the
// player's shot, red for an ally's, its own look when unmarked.
TEST_F(AlliesTest, EachWreckDrawsTheMarkOfTheSideThatHitIt)
{
    const struct {
        int32_t wreck, look;
    } cases[] = {{obj_Target_Dead_Small, spr_RoundTarget_Small},
                 {obj_Target_Dead_Large, spr_RoundTarget_Large},
                 {obj_Target_Armoured_Dead, spr_RoundTarget_Armour}};
    Drawing();
    std::vector<std::vector<double>> sprites(std::size(cases));
    std::vector<std::array<Value, 3>> wrecks(std::size(cases)); // blue, red, plain
    int step = 0;
    OnCreate([&] {
        Squad();
        for (size_t i = 0; i < std::size(cases); ++i) {
            for (int mark = 0; mark < 3; ++mark) wrecks[i][size_t(mark)] = instance_create(100 + 100 * mark, 100 + 100 * double(i), cases[i].wreck);
            of(wrecks[i][0])[sprite_num] = 1;
            of(wrecks[i][1])[sprite_num] = 2;
        }
    });
    OnStep([&] {
        if (++step != 3) return;
        for (size_t i = 0; i < std::size(cases); ++i)
            for (const Value& v : wrecks[i]) sprites[i].push_back(Real(of(v)[sprite_index]));
    });
    RunCatalogue(4);
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(sprites[i], (std::vector<double>{spr_Target_DeadBlue_Small, spr_Target_DeadRed_Small, double(cases[i].look)}))
            << cases[i].wreck << console;
    EXPECT_EQ(console.find("ERROR"), std::string::npos) << console;
}
