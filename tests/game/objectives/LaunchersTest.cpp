// The missile factory and launcher, and the beam artillery: arming and launch times, the target listing,
// one missile in flight at a time, the launcher's wreck and radio lines, the beam cycle's damage.
#include "tests/game/objectives/ObjectivesFixture.h"

using namespace kit;

// A factory switched on with two hit points in its list arms in step 1 and launches 89 steps later, once,
// listing its targets; the missile is sent to one of them through the way point. A factory left off
// launches only after its alarm 9; the next launch waits for the missile to be gone.
TEST_F(ObjectivesTest, AMissileFactoryLaunchesOneMissile89StepsAfterArming)
{
    struct Case {
        bool on;        // IS_ON set by the placing code
        int wake;       // step in which the test sets alarm 9 (0: never)
        int firstSeen;  // first harness step that sees the missile (0: none in the run)
    };
    const Case cases[] = {
        {true, 0, 90},
        {false, 0, 0},
        {false, 10, 101}, // alarm 9 in step 11's alarm pass; arms in step 12
    };
    for (const Case& c : cases) {
        Fresh();
        StandIn(obj_Asteroid_Missile, {{1, 0}});
        Value factory, hp1, hp2, missile = noone;
        int seen = 0;
        double count = 0, hasMissile = -1;
        double missileTarget = 0, missileParent = 0, missileWayX = 0;
        int rearmSeen = 0;
        OnStandIn([&] {
            // The missile's Destroy: its factory may arm again.
            if (Value(object_index) == obj_Asteroid_Missile && Value(event_type) == 1)
                if (instance_exists(parent)) of(parent)[HAS_MISSILE] = 0;
        });
        OnCreate([&] {
            Stands();
            hp1 = instance_create(900, 300, obj_Cap_Ship_Hit_Point);
            hp2 = instance_create(950, 300, obj_Cap_Ship_Hit_Point);
            factory = instance_create(400, 300, obj_Asteroid_Missile_Factory);
            of(factory)[AM_OBJ] = 1;
            if (c.on) of(factory)[IS_ON] = 1;
            ds_list_add(of(factory)[target_id], hp1);
            ds_list_add(of(factory)[target_id], hp2);
            of(factory)[way_x] = 640;
            of(factory)[way_y] = 100;
        });
        OnStep([&] {
            ++step;
            if (c.wake && step == c.wake) of(factory)[kit::vars::alarm][9] = 1;
            count = Count(obj_Asteroid_Missile);
            if (count > 0 && !seen) {
                seen = step;
                missile = instance_find(obj_Asteroid_Missile, 0);
                missileTarget = Real(of(missile)[missile_target]);
                missileParent = Real(of(missile)[parent]);
                missileWayX = Real(of(missile)[way_x]);
                hasMissile = Real(of(factory)[HAS_MISSILE]);
                WITH(missile) { instance_destroy(); }
            }
            // After the first missile is gone the factory arms again and launches 89 steps later.
            if (seen && step > seen && count > 0 && !rearmSeen) rearmSeen = step;
        });
        RunCatalogue(c.firstSeen ? c.firstSeen + 95 : 120);
        EXPECT_EQ(seen, c.firstSeen);
        if (c.firstSeen) {
            EXPECT_TRUE(missileTarget == hp1.Real() || missileTarget == hp2.Real());
            EXPECT_EQ(missileParent, factory.Real());
            EXPECT_EQ(missileWayX, 640);
            EXPECT_EQ(hasMissile, 1);
            EXPECT_EQ(rearmSeen, seen + 90); // armed in the Begin Step after the Destroy
            EXPECT_EQ(Times(console, "Missile target list"), 2u);
            EXPECT_GE(Times(console, std::to_string(int(hp1.Real()))), 2u);
            EXPECT_GE(Times(console, std::to_string(int(hp2.Real()))), 2u);
        } else {
            EXPECT_EQ(Times(console, "Missile target list"), 0u);
        }
        EXPECT_TRUE(NoErrors()) << console.substr(0, 2000);
    }
}

// The factory's health: 20 in one step destroys it in that End Step and takes it out of both lists; 19
// leaves it standing with 1.
TEST_F(ObjectivesTest, AMissileFactoryIsDestroyedAtNoHealthAndLeavesTheLists)
{
    for (double damage : {20.0, 19.0}) {
        Fresh();
        Value factory;
        bool listed = false, existsAfter = false, listedAfter = true;
        double health = 0;
        OnCreate([&] {
            Stands();
            factory = instance_create(400, 300, obj_Asteroid_Missile_Factory);
            of(factory)[AM_OBJ] = 1;
        });
        OnStep([&] {
            ++step;
            if (step == 1) {
                listed = OnMonitor(factory) && OnArrows(factory);
                of(factory)[my_damage] += damage - 5;
                of(factory)[my_damage] += 5;
            }
            if (step == 2) {
                existsAfter = Exists(factory);
                listedAfter = OnMonitor(factory) || OnArrows(factory);
                if (existsAfter) health = Real(of(factory)[my_health]);
            }
        });
        RunCatalogue(2);
        EXPECT_TRUE(listed);
        EXPECT_EQ(existsAfter, damage < 20);
        EXPECT_EQ(listedAfter, damage < 20);
        if (existsAfter) {
            EXPECT_EQ(health, 1);
        }
        EXPECT_TRUE(NoErrors()) << console.substr(0, 2000);
    }
}

// The launcher: launches from (x - 12, y - 54) with its firing animation; destroyed, it stays as a wreck
// out of the lists that smokes two particles a step, hands its two radio lines over once, and never
// launches again; an alarm 10 before the destruction sends the lines then and the wreck sends none.
TEST_F(ObjectivesTest, AMinerLauncherLaunchesThenStaysAsASmokingWreckAndSpeaksOnce)
{
    for (bool early : {false, true}) {
        Fresh();
        StandIn(obj_Miner_Missile, {});
        StandIn(obj_Hud_LiveComm, {});
        SpyOn("part_emitter_burst");
        SpyOn("skeleton_animation_set");
        Value launcher, hp, panel;
        double mx = 0, my = 0, alive = -1, listed = -1, missiles = 0;
        std::vector<std::string> textsAt5, textsEnd, heads;
        size_t burstsBefore = 0, burstsAfter = 0;
        OnCreate([&] {
            Stands();
            global.blue_list = ds_list_create();
            panel = Panel();
            hp = instance_create(900, 300, obj_Cap_Ship_Hit_Point);
            launcher = instance_create(400, 300, obj_Miner_Missile_Launcher);
            of(launcher)[AM_OBJ] = 1;
            of(launcher)[IS_ON] = 1;
            ds_list_add(of(launcher)[target_id], hp);
        });
        OnStep([&] {
            ++step;
            if (step == 1 && early) of(launcher)[kit::vars::alarm][10] = 1;
            if (step == 5) textsAt5 = Drain(of(panel)[text_data]);
            if (step == 90) {
                Value m = instance_find(obj_Miner_Missile, 0);
                if (m != noone) {
                    mx = Real(of(m)[x]);
                    my = Real(of(m)[y]);
                    WITH(m) { instance_destroy(); } // its stand-in has no Destroy: the launcher stays armed
                }
            }
            if (step == 100) {
                of(launcher)[my_damage] = 20;
                burstsBefore = CallsOf("part_emitter_burst").size();
            }
            if (step == 111) burstsAfter = CallsOf("part_emitter_burst").size();
            if (step == 112) {
                alive = Real(of(launcher)[ALIVE]);
                listed = OnMonitor(launcher) || OnArrows(launcher);
                textsEnd = Drain(of(panel)[text_data]);
                heads = Drain(of(panel)[head_data]);
                missiles = Count(obj_Miner_Missile);
            }
        });
        RunCatalogue(112);
        EXPECT_EQ(mx, 400 - 12);
        EXPECT_EQ(my, 300 - 54);
        bool fired = false;
        for (const auto& call : CallsOf("skeleton_animation_set"))
            if (call[0] == "fire") fired = true;
        EXPECT_TRUE(fired);
        EXPECT_EQ(alive, 0);
        EXPECT_EQ(listed, 0);
        // Steps 101 to 111: the End Step of step 100 and ten more, two particles each.
        EXPECT_EQ(burstsAfter - burstsBefore, 22u);
        const std::vector<std::string> lines = {"Missile Launcher destroyed.", "Good work Rezuzad Vexa."};
        if (early) {
            EXPECT_EQ(textsAt5, lines);
            EXPECT_TRUE(textsEnd.empty());
        } else {
            EXPECT_TRUE(textsAt5.empty());
            EXPECT_EQ(textsEnd, lines);
            EXPECT_EQ(heads, (std::vector<std::string>{"Vexa", "Zuvaz"}));
        }
        EXPECT_EQ(missiles, 0);
        EXPECT_TRUE(NoErrors()) << console.substr(0, 2000);
    }
}

// The beam artillery: aims one step after creation, fires 90 to 180 steps later and credits the target
// with 10 at once; the beam stays on until the beam-off alarm. An empty list is reported at each aim.
TEST_F(ObjectivesTest, BeamArtilleryCreditsTenAtItsFirstFireAndHoldsTheBeam)
{
    Value gun, target, lonely;
    int fired = 0, beamOff = 0;
    double damageAtFire = -1;
    OnCreate([&] {
        Stands();
        target = Receiver();
        of(target)[my_damage] = 0;
        gun = instance_create(300, 500, obj_Centaur_Artillery);
        ds_list_add(of(gun)[target_list], target);
        lonely = instance_create(700, 500, obj_Centaur_Artillery);
    });
    OnStep([&] {
        ++step;
        if (!fired && Real(of(gun)[BEAM_ON]) == 1) {
            fired = step;
            damageAtFire = Real(of(target)[my_damage]);
        }
        if (fired && !beamOff && Real(of(gun)[BEAM_ON]) == 0) beamOff = step;
    });
    RunCatalogue(340);
    EXPECT_GE(fired, 1 + 90);
    EXPECT_LE(fired, 1 + 180);
    EXPECT_EQ(damageAtFire, 10);
    // Alarm 1 (20) and alarm 2 (120) are each set by a lower alarm and counted once in the pass that set it.
    EXPECT_EQ(beamOff - fired, (20 - 1) + (120 - 1));
    EXPECT_GE(Times(console, "Error; no targets."), 1u);
}

// An artillery base placed in the room makes its cannon at room start on its mount, with a copy of its
// list (later entries do not reach it); the space artillery's mount is 25 pixels toward its bottom edge,
// turned with it. At no health left the base loses its cannon and stays.
TEST_F(ObjectivesTest, AnArtilleryBaseMountsItsCannonAndLosesItAtNoHealth)
{
    struct Case {
        int32_t object;
        int32_t x;
        float angle;
        double dx, dy; // the cannon's place from the base's origin
    };
    const Case cases[] = {
        {obj_Centaur_Artillery_2, 300, 0, 60, -41},
        {obj_Space_Artillery, 600, 0, 0, 25},
        {obj_Space_Artillery, 900, 180, 0, -25},
    };
    for (const Case& c : cases) PlaceObject(c.object, c.x, 400, c.angle);
    struct Seen {
        Value base, gun;
        double gx = 0, gy = 0, copied = -1, cannonAfter = -1, baseAfter = -1, alive = -1;
    };
    std::vector<Seen> seen(3);
    OnCreate([&] { Stands(); });
    OnStep([&] {
        ++step;
        for (size_t i = 0; i < 3; ++i) {
            Seen& s = seen[i];
            if (step == 1) {
                WITH(obj_Centaur_Artillery_2) {
                    if (x == cases[i].x) s.base = id;
                }
                s.gun = of(s.base)[gun];
                s.gx = Real(of(s.gun)[x]) - cases[i].x;
                s.gy = Real(of(s.gun)[y]) - 400;
                ds_list_add(of(s.base)[target_list], Receiver());
                s.copied = Real(ds_list_size(of(s.gun)[target_list]));
                of(s.base)[my_damage] = 20;
            }
            if (step == 2) {
                s.cannonAfter = Exists(s.gun);
                s.baseAfter = Exists(s.base);
                s.alive = Real(of(s.base)[IS_ALIVE]);
            }
        }
    });
    RunCatalogue(2);
    for (size_t i = 0; i < 3; ++i) {
        const Seen& s = seen[i];
        EXPECT_NEAR(s.gx, cases[i].dx, 1e-6) << i;
        EXPECT_NEAR(s.gy, cases[i].dy, 1e-6) << i;
        EXPECT_EQ(s.copied, 0) << i;
        EXPECT_EQ(s.cannonAfter, 0) << i;
        EXPECT_EQ(s.baseAfter, 1) << i;
        EXPECT_EQ(s.alive, 0) << i;
    }
    // The cannons' empty lists are reported at their aim.
    EXPECT_GE(Times(console, "Error; no targets."), 3u);
}

// The laser cannon turns its body a degree a step toward the goal its aim sets, by plain comparison.
TEST_F(ObjectivesTest, ALaserCannonTurnsADegreeAStepTowardItsTarget)
{
    Value cannon, target;
    double goal = 0, at5 = 0, at4 = 0;
    OnCreate([&] {
        Stands();
        target = Receiver();
        of(target)[x] = 500;
        of(target)[y] = 100; // straight up from the cannon: direction 90, goal 0
        cannon = instance_create(500, 400, obj_Laser_Cannon);
        of(cannon)[phy_rotation] = -30;
        ds_list_add(of(cannon)[target_list], target);
    });
    OnStep([&] {
        ++step;
        if (step == 4) at4 = Real(of(cannon)[phy_rotation]);
        if (step == 5) {
            goal = Real(of(cannon)[angle_to_target]);
            at5 = Real(of(cannon)[phy_rotation]);
        }
    });
    RunCatalogue(5);
    EXPECT_NEAR(goal, 0, 1e-9);
    EXPECT_NEAR(at5 - at4, 1, 1e-6);
    EXPECT_TRUE(NoErrors()) << console.substr(0, 2000);
}

// A pause holds the launcher: it does not arm while paused, and a launch that falls in a pause waits in
// steps of 3 until the game runs again; the factory does not look at the pause and launches on time.
TEST_F(ObjectivesTest, APauseHoldsTheLauncherButNotTheFactory)
{
    StandIn(obj_Miner_Missile, {});
    StandIn(obj_Asteroid_Missile, {});
    Value launcher, factory, hp;
    int launcherSeen = 0, factorySeen = 0;
    OnCreate([&] {
        Stands();
        global.blue_list = ds_list_create();
        hp = instance_create(900, 300, obj_Cap_Ship_Hit_Point);
        launcher = instance_create(400, 300, obj_Miner_Missile_Launcher);
        factory = instance_create(600, 300, obj_Asteroid_Missile_Factory);
        for (const Value& l : {launcher, factory}) {
            of(l)[IS_ON] = 1;
            ds_list_add(of(l)[target_id], hp);
        }
    });
    OnStep([&] {
        ++step;
        // Paused from the step before the launch (step 90) to step 94's harness Step.
        global.PAUSED = step >= 89 && step < 94 ? 1 : 0;
        if (!launcherSeen && Count(obj_Miner_Missile) > 0) launcherSeen = step;
        if (!factorySeen && Count(obj_Asteroid_Missile) > 0) factorySeen = step;
    });
    RunCatalogue(100);
    EXPECT_EQ(factorySeen, 90);
    // Retried at 93 (still paused) and launched at 96, seen by the harness Step of that step.
    EXPECT_EQ(launcherSeen, 96);
    EXPECT_TRUE(NoErrors()) << console.substr(0, 2000);
}
