// The capital ship's weapons: the turret's target choice and bursts, the beam's lock on the nearest enemy
// and its damage along the line, the scenery gun's arc and the length of its beam.
#include "tests/game/effects/EffectsRoom.h"

#include <cmath>

using namespace kit;

// A turret chooses among the enemies strictly within 350 pixels and fires a shot every 15 steps from 15
// steps after the choice; after eight shots it chooses again and goes on.
TEST_F(EffectsTest, ACapitalTurretFiresBurstsAtAnEnemyWithinRange)
{
    struct Case {
        std::vector<double> distances;
        bool shoots;
    };
    const Case cases[] = {{{200}, true}, {{350}, false}, {{350, 349.5}, true}};
    for (const Case& c : cases) {
        Fresh();
        StandIn(obj_Ai_Targetable, {});
        std::vector<int> shots;
        Value turret;
        double chosen = -1;
        std::vector<double> ids;
        SpyOn("instance_create", [&] {
            const auto& call = SpiedCalls().back();
            if (call.args.size() >= 3 && call.args[2] == std::to_string(obj_Cap_Bullet)) shots.push_back(step);
        });
        OnCreate([&] {
            Stands();
            turret = instance_create(300, 300, obj_Cap_Turret);
            for (double d : c.distances) ids.push_back(Value(instance_create(300 + d, 300, obj_Ai_Targetable)).Real());
        });
        OnStep([&] {
            ++step;
            if (step == 2) chosen = Real(of(turret)[target]);
        });
        RunCatalogue(140);
        if (!c.shoots) {
            EXPECT_TRUE(shots.empty());
            continue;
        }
        EXPECT_EQ(chosen, ids.back()); // the one strictly within range
        ASSERT_GE(shots.size(), 9u);
        // Chosen in step 1's Begin Step: the first shot in step 15's alarm pass, which sees the harness's 14.
        EXPECT_EQ(shots[0], 14);
        for (size_t i = 1; i < shots.size(); ++i) EXPECT_EQ(shots[i] - shots[i - 1], 15) << i;
        EXPECT_GE(Times("Turret shooting at: obj_Ai_Targetable"), 2u);
        EXPECT_TRUE(NoErrors()) << console.substr(0, 2000);
    }
}

// A beam locks onto the nearer of two enemies and keeps it; an enemy body across its line loses health
// every step; with its target gone the beam goes off in the next Begin Step and searches again in the one
// after.
TEST_F(EffectsTest, ACapitalBeamLocksTheNearestEnemyAndWearsDownWhatLiesAcrossIt)
{
    StandIn(obj_Ai_Targetable, {});
    StandIn(obj_Radar_Dish, {});
    Value beam, nearer, farther, victim;
    double locked = -1, beamOn = -1, endX = 0, healthAt20 = 0, offAfter = -1, relocked = -1;
    OnCreate([&] {
        Stands();
        beam = instance_create(300, 300, obj_Cap_Beam);
        farther = instance_create(600, 300, obj_Ai_Targetable);
        nearer = instance_create(500, 300, obj_Ai_Targetable);
        victim = instance_create(390, 287, obj_Objective_Radar);
    });
    OnStep([&] {
        ++step;
        if (step == 2) {
            locked = Real(of(beam)[target]);
            beamOn = Real(of(beam)[BEAM_ON]);
            endX = Real(of(beam)[beam_p_x]);
        }
        if (step == 21) {
            healthAt20 = Real(of(victim)[my_health]);
            WITH(nearer) { instance_destroy(); }
        }
        if (step == 22) offAfter = Real(of(beam)[BEAM_ON]);
        if (step == 23) relocked = Real(of(beam)[target]);
    });
    RunCatalogue(23);
    EXPECT_EQ(locked, nearer.Real());
    EXPECT_EQ(beamOn, 1);
    EXPECT_NEAR(endX, 300 + 1248, 1e-6);
    // Twenty steps of 0.1 for each 48-pixel segment the body lies across (two or three of them).
    EXPECT_LT(healthAt20, 10 - 20 * 0.1 * 2 + 1e-6);
    EXPECT_GT(healthAt20, 10 - 20 * 0.1 * 3 - 1e-6);
    EXPECT_EQ(offAfter, 0);
    EXPECT_EQ(relocked, farther.Real()); // the next search finds the other one, 300 pixels off
    EXPECT_TRUE(NoErrors()) << console.substr(0, 2000);
}

// The scenery gun fires within its arc, a whole number of degrees; its beam shows in the 30 draws that
// follow a strike and the count is reset while it is off.
TEST_F(EffectsTest, TheSceneryGunFiresWithinItsArcAndShowsItsBeamForThirtyDraws)
{
    Drawing();
    Value gun;
    std::vector<double> rotations;
    int draws = 0;
    double countAfter = -1;
    OnCreate([&] {
        Stands();
        gun = instance_create(300, 300, obj_Cap_Ship_Gun);
        of(gun)[fire_arc_min] = 250;
        of(gun)[fire_arc_max] = 360;
    });
    OnStep([&] {
        ++step;
        if (step <= 20) {
            of(gun)[kit::vars::alarm][1] = 1;
            if (step > 1) rotations.push_back(Real(of(gun)[bullet_dir]));
        }
        if (step == 21) {
            of(gun)[DRAW_BEAM] = 1;
            of(gun)[draw_beam_count] = 30;
            while (Real(of(gun)[DRAW_BEAM]) == 1 && draws < 100) {
                WITH(gun) { event_perform(ev_draw, 0); }
                ++draws;
            }
            WITH(gun) { event_perform(ev_draw, 0); }
            countAfter = Real(of(gun)[draw_beam_count]);
        }
    });
    RunCatalogue(21);
    ASSERT_EQ(rotations.size(), 19u);
    for (double r : rotations) {
        EXPECT_GE(r, 250);
        EXPECT_LE(r, 360);
        EXPECT_EQ(r, std::floor(r));
    }
    EXPECT_EQ(draws, 30);
    EXPECT_EQ(countAfter, 30);
    EXPECT_GE(Times("Firing bullet direction: "), 19u);
}
