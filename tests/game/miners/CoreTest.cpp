// The boss core: its damage stages and their covers, its spark cycle on track 1, the arc that hurts the
// ship it crosses, its armour plates and its death and objective entry.
#include "tests/game/miners/MinerRoom.h"

using namespace kit;

namespace {
std::string CoverOf(const Value& core)
{
    std::string name;
    WITH(core) { name = skeleton_attachment_get("Cover_1").String(); }
    return name;
}
} // namespace

// Hits land one End Step each; at most one stage per step, entered only strictly below the threshold.
TEST_F(MinerTest, CoreDamageStagesAdvanceTheCoverAndTheArcNumbers)
{
    struct Case {
        std::vector<double> hits;
        std::string cover;
        double health, spin, arcTime, arcDelay, buffer, coverNum;
    };
    const std::vector<Case> cases = {
        {{5}, "Cover_2", 15, 3, 140, 100, 100, 3},
        {{4}, "Cover_1", 16, 2, 120, 120, 110, 2},
        // One hit from 20 to 2 enters stage 1 only; the next hit of any size enters stage 2.
        {{18}, "Cover_2", 2, 3, 140, 100, 100, 3},
        {{18, 0.5}, "Cover_3", 1.5, 4, 160, 80, 90, 4},
        {{4, 2, 6, 5}, "Cover_4", 3, 5, 180, 60, 80, 5},
    };
    for (const Case& c : cases) {
        Fresh();
        Value core;
        OnCreate([&] {
            Level();
            core = instance_create(600, 300, obj_Central_Core);
        });
        std::string cover;
        std::vector<double> seen;
        OnStep([&] {
            ++step;
            if (step <= int(c.hits.size())) of(core)[my_damage] = c.hits[size_t(step - 1)];
            cover = CoverOf(core);
            seen.clear();
            for (const auto& v : {my_health, spin_speed, arc_time, arc_delay, angle_buffer, cover_num, hit, my_damage})
                seen.push_back(of(core)[v].Real());
        });
        ASSERT_EQ(RunCatalogue(int(c.hits.size()) + 2), 0) << console;
        EXPECT_EQ(cover, c.cover);
        ASSERT_EQ(seen.size(), 8u);
        EXPECT_NEAR(seen[0], c.health, 1e-9);
        EXPECT_EQ(seen[1], c.spin);
        EXPECT_EQ(seen[2], c.arcTime);
        EXPECT_EQ(seen[3], c.arcDelay);
        EXPECT_EQ(seen[4], c.buffer);
        EXPECT_EQ(seen[5], c.coverNum);
        EXPECT_EQ(seen[6], 1);
        EXPECT_EQ(seen[7], 0);
        EXPECT_TRUE(NoErrors()) << console;
    }
}

// The cycle: "spark_out" from the first step for 19 steps, "spark_on" 119, "spark_in" 19, "spark_off" 120;
// ATTACKING from the start of "spark_out" to the start of "spark_off". The plates stand at the origin until
// the first pose.
TEST_F(MinerTest, CoreSparkCycleRunsItsFourPhases)
{
    Value core;
    std::vector<std::string> phases;
    std::vector<double> attacking;
    double plateX = -1, plateY = -1;
    Drawing();
    OnCreate([&] {
        Level();
        core = instance_create(600, 300, obj_Central_Core);
        plateX = of(of(core)[armour_1])[x].Real();
        plateY = of(of(core)[armour_2])[y].Real();
    });
    OnStep([&] {
        ++step;
        phases.push_back(Track(core, 1));
        attacking.push_back(of(core)[ATTACKING].Real());
    });
    ASSERT_EQ(RunCatalogue(300), 0) << console;
    EXPECT_EQ(plateX, 600);
    EXPECT_EQ(plateY, 300);
    std::vector<std::pair<std::string, int>> runs;
    for (const std::string& p : phases) {
        if (runs.empty() || runs.back().first != p) runs.push_back({p, 0});
        ++runs.back().second;
    }
    ASSERT_GE(runs.size(), 5u);
    EXPECT_EQ(runs[0], (std::pair<std::string, int>{"spark_out", 19}));
    EXPECT_EQ(runs[1], (std::pair<std::string, int>{"spark_on", 119}));
    EXPECT_EQ(runs[2], (std::pair<std::string, int>{"spark_in", 19}));
    EXPECT_EQ(runs[3], (std::pair<std::string, int>{"spark_off", 120}));
    EXPECT_EQ(runs[4].first, "spark_out");
    for (size_t s = 0; s < phases.size(); ++s)
        EXPECT_EQ(attacking[s], phases[s] == "spark_off" ? 0 : 1) << "step " << s + 1;
    EXPECT_TRUE(NoErrors()) << console;
}

// A ship on the segment from the core to the arc's far end gains 1 damage a step while the core lives; a
// lethal hit prints the death line once, plays "die" and then "dead", and the core stays an objective until
// 40 steps after its death.
TEST_F(MinerTest, CoreArcHurtsTheShipUntilTheCoreDies)
{
    Value core, ship;
    double gained = -1, afterDeath = -1;
    bool listedWhileDying = false, listedAtEnd = true;
    std::string dying, dead;
    double aliveAtEnd = -1, onAtEnd = -1;
    Drawing();
    OnCreate([&] {
        Level();
        core = instance_create(600, 300, obj_Central_Core);
        ship = Ship(100, 600);
    });
    OnStep([&] {
        ++step;
        double sx = of(core)[spark_x].Real(), sy = of(core)[spark_y].Real();
        if (step == 3) MoveShip(ship, (600 + sx) / 2, (300 + sy) / 2);
        if (step == 33) {
            gained = of(ship)[damage].Real();
            of(core)[my_damage] = 20;
        }
        if (step == 35) {
            dying = Track(core, 0);
            listedWhileDying = Listed("monitor", core);
        }
        if (step == 70) afterDeath = of(ship)[damage].Real();
        if (step == 80) {
            dead = Track(core, 0);
            listedAtEnd = Listed("monitor", core);
            aliveAtEnd = of(core)[ALIVE].Real();
            onAtEnd = of(core)[AM_ON].Real();
        }
    });
    ASSERT_EQ(RunCatalogue(80), 0) << console;
    EXPECT_EQ(gained, 30);
    EXPECT_EQ(afterDeath, gained);
    EXPECT_EQ(Lines(console, "***************BOSS DEAD********************"), 1u) << console;
    EXPECT_EQ(dying, "die");
    EXPECT_TRUE(listedWhileDying);
    EXPECT_EQ(dead, "dead");
    EXPECT_FALSE(listedAtEnd);
    EXPECT_EQ(aliveAtEnd, 0);
    EXPECT_EQ(onAtEnd, 0);
    EXPECT_TRUE(NoErrors()) << console;
}
