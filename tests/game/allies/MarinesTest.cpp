// The marine carrier and its zones: the spawn point's carriers one per arrival, the stop zone's halt or
// base, the drop-off that hands the carrier over to the road, and the start and return markers' signals.
#include "tests/game/allies/AlliesFixture.h"

using namespace kit;

// A spawn point with three carriers makes one at room start and one after each of the first two arrivals
// at a stop zone that has it in its queue; the third arrival leaves none to make.
TEST_F(AlliesTest, ASpawnPointWithThreeCarriersMakesOneAtRoomStartAndOneAfterEachOfTheFirstTwoArrivals)
{
    struct Made {
        double parent, primary;
    };
    std::vector<Made> made;
    std::vector<double> seen;
    Value spawn;
    double carriedLeft = -1, bases = -1, tip = -1, primary = 0, zones = 0;
    int step = 0;
    OnCreate([&] {
        Squad();
        spawn = instance_create(200, 200, obj_APC_Spawn);
        of(spawn)[carried] = 3;
    });
    OnStep([&] {
        ++step;
        WITH(obj_Marine_APC) {
            if (std::find(seen.begin(), seen.end(), Real(id)) == seen.end()) {
                seen.push_back(Real(id));
                made.push_back({Real(parent), Real(global.primary_objective)});
                AlliesTest::Masked(id);
            }
        }
        // A new stop zone over the spawn point for each carrier that waits there.
        bool open = false;
        WITH(obj_APC_Complete) { open = open || AM_OBJ > 0.5; }
        if (instance_exists(obj_Marine_APC) && !open) {
            Value zone = instance_create(190, 190, obj_APC_Complete);
            ds_queue_enqueue(of(zone)[target], spawn);
            zones += 1;
        }
        if (step == 30) {
            carriedLeft = Real(of(spawn)[carried]);
            bases = Count(obj_Marine_Base);
            tip = Real(of(obj_Pause_Menu)[current_tip]);
            primary = Real(global.primary_objective);
        }
    });
    RunCatalogue(31);
    ASSERT_EQ(made.size(), 3u) << console;
    for (size_t i = 0; i < made.size(); ++i) {
        EXPECT_EQ(made[i].parent, Real(spawn)) << i;
        EXPECT_EQ(made[i].primary, seen[i]) << i;
    }
    EXPECT_EQ(zones, 3);
    EXPECT_EQ(carriedLeft, 0);
    EXPECT_EQ(bases, 3);
    EXPECT_EQ(tip, 7);
    EXPECT_EQ(primary, -4);
}

// A stop zone finds a carrier within 10 pixels of its sides: it leaves both lists, signals its queue
// (a spawn point first loses one carrier, here its last, so it makes none), moves the tip on and either
// turns the carrier into a base or, to drive on, halts it for 120 steps.
TEST_F(AlliesTest, AStopZoneTakesACarrierWithinTenPixelsAndEndsOrHaltsItsRun)
{
    struct Case {
        double carrierX, drivesOn;
        bool arrives;
    };
    const Case cases[] = {{138, 0, true}, {80, 0, true}, {150, 0, false}, {138, 1, true}};
    for (const Case& c : cases) {
        harness::The() = harness::State{};
        console.clear();
        Value zone, apc, spawn, back;
        double amObj = -1, onMonitor = -1, onArrows = -1, kept = 0, isOn = -1, tip = -1, primary = 0;
        double bases = -1, baseX = -1, carried_ = -1, apcs = -1, returnOn = -1, alive = -1, restarted = -1;
        int step = 0;
        OnCreate([&] {
            Squad();
            global.primary_objective = 123;
            zone = instance_create(100, 100, obj_APC_Complete);
            of(zone)[APC_CONTINUE] = c.drivesOn;
            spawn = instance_create(600, 600, obj_APC_Spawn);
            of(spawn)[FIRST_SPAWN] = 0;
            back = instance_create(700, 600, obj_APC_Return);
            ds_queue_enqueue(of(zone)[target], spawn);
            ds_queue_enqueue(of(zone)[target], 999999); // gone long ago: passed over
            ds_queue_enqueue(of(zone)[target], back);
            apc = instance_create(c.carrierX, 100, obj_Marine_APC);
            Masked(apc);
        });
        OnStep([&] {
            ++step;
            if (step == 4) {
                amObj = Real(of(zone)[AM_OBJ]);
                onMonitor = OnMonitor(zone), onArrows = OnArrows(zone);
                kept = Real(of(zone)[apc_obj]);
                alive = instance_exists(apc).Real();
                if (alive > 0) isOn = Real(of(apc)[IS_ON]);
                tip = Real(of(obj_Pause_Menu)[current_tip]);
                primary = Real(global.primary_objective);
                bases = Count(obj_Marine_Base);
                if (bases > 0) baseX = Real(of(obj_Marine_Base)[x]);
                carried_ = Real(of(spawn)[carried]);
                apcs = Count(obj_Marine_APC);
                returnOn = Real(of(back)[AM_ON]);
            }
            if (step == 130 && instance_exists(apc)) restarted = Real(of(apc)[IS_ON]);
        });
        RunCatalogue(c.drivesOn > 0 ? 131 : 5);
        const char* at = c.drivesOn > 0 ? "drives on" : c.arrives ? "arrives" : "outside";
        if (!c.arrives) {
            EXPECT_EQ(amObj, 1) << at;
            EXPECT_EQ(onMonitor, 1);
            EXPECT_EQ(bases, 0);
            EXPECT_EQ(tip, 4);
            EXPECT_EQ(returnOn, 0);
            continue;
        }
        EXPECT_EQ(amObj, 0) << at << c.carrierX;
        EXPECT_EQ(onMonitor, 0);
        EXPECT_EQ(onArrows, 0);
        EXPECT_EQ(kept, Real(apc));
        EXPECT_EQ(tip, 5);
        EXPECT_EQ(carried_, 0);
        EXPECT_EQ(returnOn, 1);
        if (c.drivesOn > 0) {
            EXPECT_EQ(alive, 1);
            EXPECT_EQ(isOn, 0);
            EXPECT_EQ(primary, 123);
            EXPECT_EQ(bases, 0);
            EXPECT_EQ(apcs, 1);
            EXPECT_EQ(restarted, 1);
        } else {
            EXPECT_EQ(alive, 0);
            EXPECT_EQ(primary, -4);
            EXPECT_EQ(bases, 1);
            EXPECT_EQ(baseX, c.carrierX);
            EXPECT_EQ(apcs, 0);
        }
    }
}

// The drop-off zone lets the hook go, sets the carrier driving and off the objective lists, thanks the
// pilot over the radio and is gone.
TEST_F(AlliesTest, TheDropOffHandsTheCarrierToTheRoadAndSaysThanks)
{
    Value zone, apc;
    double zoneLeft = -1, amObj = -1, drive = -1, type = -1, carrying = -1, detach = -1, primary = 0, monitor = -1,
           arrows = -1, panelAlarm = -1, hooked = -1;
    std::vector<std::string> lines;
    int step = 0;
    OnCreate([&] {
        Squad();
        global.player_carrying = 1;
        global.primary_objective = 55;
        zone = instance_create(300, 300, obj_APC_Drop_Off);
        apc = instance_create(290, 290, obj_Marine_APC);
        Masked(apc);
        of(apc)[AM_OBJ] = 1;
        CallScript("obj_add", {apc});
        CallScript("arw_add", {apc});
    });
    OnStep([&] {
        if (++step != 2) return;
        zoneLeft = instance_exists(zone).Real();
        amObj = Real(of(apc)[AM_OBJ]);
        drive = Real(of(apc)[DRIVE]);
        type = Real(of(apc)[oh_type]);
        carrying = Real(global.player_carrying), detach = Real(global.player_detach);
        primary = Real(global.primary_objective);
        monitor = ds_list_size(of(obj_Objective_Controller)[objective_monitor_list]).Real();
        arrows = ds_list_size(of(obj_Objective_Controller)[objective_arrow_list]).Real();
        panelAlarm = Real(of(obj_Hud_LiveComm)[kit::vars::alarm][0]);
        hooked = Real(of(apc)[HAS_HOOK]);
        lines = Lines();
    });
    RunCatalogue(3);
    EXPECT_EQ(Times(console, "APC hit drop off point.\n"), 1u) << console;
    EXPECT_EQ(zoneLeft, 0);
    EXPECT_EQ(amObj, 0);
    EXPECT_EQ(drive, 1);
    EXPECT_EQ(type, 4);
    EXPECT_EQ(carrying, 0);
    EXPECT_EQ(detach, 1);
    EXPECT_EQ(primary, -4);
    EXPECT_EQ(monitor, 0);
    EXPECT_EQ(arrows, 0);
    EXPECT_EQ(hooked, 1); // the carrier had no hook point: alarm 2 gave it one
    EXPECT_EQ(lines, std::vector<std::string>{"Marine: Thanks for the lift."});
    EXPECT_LE(panelAlarm, 1);
}

// Either signal starts the carrier a start marker names (one without a carrier does nothing), and arms a
// return zone once; a carrier inside an armed return zone completes it.
TEST_F(AlliesTest, StartAndReturnMarkersAnswerBothSignalsAlike)
{
    for (int n : {9, 10}) {
        harness::The() = harness::State{};
        console.clear();
        Value start, empty, apc, back;
        double drive = -1, hook = -1, armed = -1, arrowed = -1, done = -1, monitor = -1;
        int step = 0;
        OnCreate([&] {
            Squad();
            apc = instance_create(900, 900, obj_Marine_APC);
            Masked(apc);
            start = instance_create(0, 0, obj_APC_Start);
            of(start)[kit::vars::apc] = apc;
            empty = instance_create(0, 0, obj_APC_Start);
            back = instance_create(500, 500, obj_APC_Return);
            of(back)[mask_index] = spr_APC_Spawn;
        });
        OnStep([&] {
            ++step;
            if (step == 1) {
                SignalAlarm(start, n, 1);
                SignalAlarm(empty, n, 1);
                SignalAlarm(back, n, 1);
            }
            if (step == 3) SignalAlarm(back, n, 1); // armed already: no second arrow
            if (step == 5) {
                drive = Real(of(apc)[DRIVE]);
                hook = Real(of(apc)[HAS_HOOK]);
                armed = Real(of(back)[AM_ON]);
                arrowed = OnArrows(back);
                monitor = OnMonitor(back);
                of(apc)[x] = 505;
                of(apc)[y] = 505;
            }
            if (step == 7) done = Real(of(back)[AM_ON]) + OnMonitor(back) + OnArrows(back);
        });
        RunCatalogue(8);
        EXPECT_EQ(drive, 1) << n << console;
        EXPECT_EQ(hook, 1);
        EXPECT_EQ(armed, 1);
        EXPECT_EQ(arrowed, 1);
        EXPECT_EQ(monitor, 1);
        EXPECT_EQ(done, 0);
        EXPECT_EQ(Times(console, "Trying to add arrow pointer twice"), 0u);
    }
}

// Set driving on the ground, the carrier rolls right a pixel a step, sheds its hook point, stands still
// while carried, and marks the wreck in the strip ahead of it for removal with its gun. It rolls as a
// body, which rests a fraction of a pixel above the ground and is put back where its body is each step.
TEST_F(AlliesTest, ADrivingCarrierRollsOnTheGroundStopsWhileCarriedAndClearsWrecksAhead)
{
    PhysicsWorld();
    Value apc, wreck;
    std::vector<double> xs;
    double hook = -1, removed = -1, target_ = 0, gunWithWreck = -1, gunAfter = -1, body = 0;
    std::string wheelsDriving, wheelsCarried, gunPlaying, gunAfterWreck = "?";
    int step = 0;
    OnCreate([&] {
        Squad();
        instance_create(116, 164, obj_Blockout_LargeSquare); // the ground under it, from y 132
        // Its skeleton's box, 60 x 32 about its middle, rests on the ground.
        apc = instance_create(100, 116, obj_Marine_APC);
        Masked(apc);
        of(apc)[DRIVE] = 1;
        of(apc)[kit::vars::alarm][2] = 1; // a hook point to shed
        wreck = instance_create(140, 116, obj_Miner_Pod_Dead);
        of(wreck)[REMOVE] = 0;
    });
    OnStep([&] {
        ++step;
        xs.push_back(Real(of(apc)[x]));
        if (step == 3) {
            body = Real(of(apc)[phy_mass]);
            target_ = Real(of(apc)[ai_target]);
            removed = Real(of(wreck)[REMOVE]);
            gunWithWreck = Real(of(apc)[GUN_ON]);
            WITH(apc) { wheelsDriving = skeleton_animation_get().Text(), gunPlaying = skeleton_animation_get_ext(1).Text(); }
            WITH(wreck) { instance_destroy(); }
        }
        if (step == 6) hook = Real(of(apc)[HAS_HOOK]), gunAfter = Real(of(apc)[GUN_ON]);
        if (step == 8) global.carried_object_id = apc;
        if (step == 10) WITH(apc) { wheelsCarried = skeleton_animation_get().Text(), gunAfterWreck = skeleton_animation_get_ext(1).Text(); }
        if (step == 11) global.carried_object_id = 0;
    });
    RunCatalogue(14);
    ASSERT_EQ(xs.size(), 14u);
    EXPECT_GT(body, 0);
    EXPECT_EQ(target_, Real(wreck)) << console;
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(gunWithWreck, 1); // its gun is on while a wreck lies ahead
    EXPECT_EQ(gunAfter, 0);
    EXPECT_EQ(wheelsDriving, "drive"); // the skeleton drives while it rolls and idles while carried
    EXPECT_EQ(wheelsCarried, "idle");
    EXPECT_EQ(gunPlaying, "fire");
    EXPECT_EQ(gunAfterWreck, "");
    EXPECT_EQ(hook, 0);
    EXPECT_GT(xs[6], xs[1]);
    EXPECT_EQ(xs[9], xs[8]); // carried: no driving
    EXPECT_GT(xs[13], xs[11]);
}

// The message and pick-up zones speak once when a carrier drives into them and are gone; the pick-up zone
// also stops the carrier and gives it its hook point back. A carrier beside a zone sets off nothing.
TEST_F(AlliesTest, TheMessageAndPickUpZonesSpeakOnceWhenTheCarrierDrivesIn)
{
    struct Case {
        int32_t zone;
        double carrierX;
        const char* line; // nullptr: the carrier is not inside
    };
    const Case cases[] = {{obj_APC_Message, 305, "Marine: Moving up."},
                          {obj_APC_Pick_Up, 305, "Marine: Ready for pick up."},
                          {obj_APC_Message, 400, nullptr},
                          {obj_APC_Pick_Up, 400, nullptr}};
    for (const Case& c : cases) {
        harness::The() = harness::State{};
        console.clear();
        Value zone, apc;
        double zoneLeft = -1, drive = -1, hooked = -1, panelAlarm = -1;
        std::vector<std::string> lines;
        int step = 0;
        OnCreate([&] {
            Squad();
            zone = instance_create(300, 300, c.zone);
            of(zone)[mask_index] = spr_APC_Spawn;
            apc = instance_create(c.carrierX, 300, obj_Marine_APC);
            Masked(apc);
            of(apc)[DRIVE] = 1;
        });
        OnStep([&] {
            if (++step != 4) return;
            zoneLeft = instance_exists(zone).Real();
            drive = Real(of(apc)[DRIVE]);
            hooked = Real(of(apc)[HAS_HOOK]);
            panelAlarm = Real(of(obj_Hud_LiveComm)[kit::vars::alarm][0]);
            lines = Lines();
        });
        RunCatalogue(5);
        SCOPED_TRACE(std::to_string(c.zone) + "/" + std::to_string(c.carrierX));
        if (!c.line) {
            EXPECT_EQ(zoneLeft, 1) << console;
            EXPECT_TRUE(lines.empty());
            EXPECT_EQ(drive, 1);
            continue;
        }
        EXPECT_EQ(zoneLeft, 0) << console;
        EXPECT_EQ(lines, std::vector<std::string>{c.line});
        EXPECT_LE(panelAlarm, 1);
        EXPECT_EQ(drive, c.zone == obj_APC_Pick_Up ? 0 : 1);
        if (c.zone == obj_APC_Pick_Up) {
            EXPECT_EQ(hooked, 1);
        }
    }
}

// The marine cannon is cargo like any other: its hook point rides 12 pixels above it and names it; it is
// drawn with a sprite of its own over its body (24 x 22 pixels, 10 above its position).
TEST_F(AlliesTest, TheMarineCannonCarriesItsHookPoint)
{
    Value cannon;
    double hookX = -1, hookY = -1, owner = -1, height = -1, picked = -1, drop = -1, drawn = -1;
    std::vector<double> box;
    OnCreate([&] {
        Squad();
        cannon = instance_create(200, 300, obj_Marine_Cannon);
        Value hook = of(cannon)[hook_point];
        hookX = Real(of(hook)[x]), hookY = Real(of(hook)[y]);
        owner = Real(of(hook)[parent_id]);
        height = Real(of(hook)[hook_point]);
        picked = Real(of(cannon)[picked_up]);
        drop = Real(of(cannon)[ALWAYS_DROP]);
        drawn = Real(sprite_exists(of(cannon)[sprite_index]));
        box = {Real(of(cannon)[bbox_left]), Real(of(cannon)[bbox_top]), Real(of(cannon)[bbox_right]) + 1,
               Real(of(cannon)[bbox_bottom]) + 1};
    });
    RunCatalogue(2);
    EXPECT_EQ(hookX, 200) << console;
    EXPECT_EQ(hookY, 288);
    EXPECT_EQ(owner, Real(cannon));
    EXPECT_EQ(height, 12);
    EXPECT_EQ(picked, 0);
    EXPECT_EQ(drop, 1);
    EXPECT_EQ(drawn, 1);
    EXPECT_EQ(box, (std::vector<double>{188, 290, 212, 312}));
}
