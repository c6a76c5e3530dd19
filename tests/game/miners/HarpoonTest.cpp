// The crab harpoon: it wakes while the ship is within 200 pixels and sleeps otherwise, is hurt only while
// awake, and dead it ends every step in STATE 2 and logs its death line.
#include "tests/game/miners/MinerRoom.h"

using namespace kit;

TEST_F(MinerTest, CrabHarpoonWakesInRangeAndDiesOnlyWhileAwake)
{
    struct Case {
        double shipDy; // the ship above the harpoon
        double damageGiven;
        double state, health;
        size_t deathLines;
    };
    const std::vector<Case> cases = {
        {200, 0, 3, 2, 0},
        {201, 0, 0, 2, 0},
        {201, 2, 0, 2, 0}, // asleep: the damage is discarded
        {150, 1, 3, 1, 0},
        {150, 2, 2, -0.0, 4},
    };
    for (const Case& c : cases) {
        Fresh();
        Value harpoon;
        std::vector<double> got;
        OnCreate([&] {
            Level();
            harpoon = instance_create(600, 400, obj_Crab_Harpoon);
            Ship(600, 400 - c.shipDy);
        });
        OnStep([&] {
            ++step;
            // The off input leaves no trace: the Step after the alarm pass sets the state again.
            if (step == 1) of(harpoon)[kit::vars::alarm][9] = 1;
            if (step == 2) of(harpoon)[my_damage] = c.damageGiven;
            if (step == 6) got = {of(harpoon)[STATE].Real(), of(harpoon)[my_health].Real(), of(harpoon)[my_damage].Real()};
        });
        ASSERT_EQ(RunCatalogue(6), 0) << console;
        ASSERT_EQ(got.size(), 3u);
        EXPECT_EQ(got[0], c.state) << c.shipDy << " " << c.damageGiven;
        EXPECT_EQ(got[1], c.health) << c.shipDy << " " << c.damageGiven;
        EXPECT_EQ(got[2], 0);
        EXPECT_EQ(Lines(console, "Drone Turret dead"), c.deathLines) << console;
        EXPECT_TRUE(NoErrors()) << console;
    }
}
