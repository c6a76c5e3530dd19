// Cargo on landing bases and drop zones: which base takes which cargo, delivery by user event 0, the
// objective pointer let go, the landing test of an objective base, and the drop zone switched on and off.
#include "tests/game/cargo/CargoFixture.h"
#include "tests/game/objects/PlayerShipFixture.h"

using namespace kit;

TEST_F(CargoTest, ABaseTakesCargoThatAlwaysDropsAndAnyCargoWhenItAcceptsAll)
{
    struct Case {
        double alwaysDrop, canDrop;
        bool delivered;
    } cases[] = {{1, 0, true}, {0, 1, true}, {0, 0, false}, {0.7, 0, false}, {0, 0.7, false}};
    for (const Case& c : cases) {
        harness::The() = harness::State{};
        console.clear();
        PhysicsWorld();
        Value base, crate, point;
        double crates = 0, points = 0, carrying = 1, detach = 0, primary = 0;
        int step = 0;
        OnCreate([&] {
            Stands();
            base = instance_create(400, 400, obj_Base);
            of(base)[CAN_DROP] = c.canDrop;
            crate = instance_create(407, 392, obj_Supply_Crate); // its box overlaps the pad
            of(crate)[ALWAYS_DROP] = c.alwaysDrop;
            point = of(crate)[hook_point];
            global.player_carrying = 1;
            global.primary_objective = base; // a base that is the objective loses it on any contact
        });
        OnStep([&] {
            if (++step != 3) return;
            crates = Count(obj_Supply_Crate);
            points = instance_exists(point).Real();
            carrying = Real(global.player_carrying);
            detach = Real(global.player_detach);
            primary = Real(global.primary_objective);
        });
        RunCatalogue(4);
        EXPECT_EQ(crates, c.delivered ? 0 : 1) << c.alwaysDrop << " " << c.canDrop;
        EXPECT_EQ(points, c.delivered ? 0 : 1);
        EXPECT_EQ(carrying, c.delivered ? 0 : 1);
        EXPECT_EQ(detach, c.delivered ? 1 : 0);
        EXPECT_EQ(primary, -4);
        EXPECT_TRUE(Printed(console, "Carried object dropped on base"));
    }
}

TEST_F(CargoTest, UserEventZeroDeliversWithoutABaseAndLetsThePointerGo)
{
    PhysicsWorld();
    Value crate, point;
    double crates = 1, points = 1, primary = 0, detach = 0;
    int step = 0;
    OnCreate([&] {
        Stands();
        crate = instance_create(300, 300, obj_Supply_Crate);
        point = of(crate)[hook_point];
    });
    OnStep([&] {
        ++step;
        if (step == 2) {
            global.primary_objective = id; // the instance that performs the event
            SignalUser(crate, 0);
        }
        if (step == 3) {
            crates = Count(obj_Supply_Crate), points = instance_exists(point).Real();
            primary = Real(global.primary_objective), detach = Real(global.player_detach);
        }
    });
    RunCatalogue(4);
    EXPECT_EQ(crates, 0);
    EXPECT_EQ(points, 0);
    EXPECT_EQ(primary, -4);
    EXPECT_EQ(detach, 1);
    EXPECT_TRUE(Printed(console, "Carried object dropped on base"));
}

// The landing test: a ship at rest in the band above an objective base lands at its third detection;
// a ship drifting 0.65 pixels or more per two detections never does; a plain base never looks.
TEST_F(PlayerShipTest, AShipAtRestOnAnObjectiveBaseLandsAtItsThirdDetection)
{
    struct Case {
        double objective, drift;
        int landsAt; // detections before "Player not moving", 0 = never
    } cases[] = {{1, 0, 3}, {1, 20, 0}, {0, 0, 0}};
    for (const Case& c : cases) {
        harness::The() = harness::State{};
        console.clear();
        Value ship, base;
        double onMonitor = 0, onArrows = 0, landed = 0, monitorAfter = 1, arrowsAfter = 1;
        int step = 0, detections = 0, landsAt = 0;
        OnCreate([&] {
            ship = MakeShip(0, 0, 0, 640, 370);
            Value controller = instance_create(0, 0, obj_Objective_Controller);
            of(controller)[objective_monitor_list] = ds_list_create();
            of(controller)[objective_arrow_list] = ds_list_create();
            base = instance_create(640, 400, obj_Base);
            of(base)[AM_OBJ] = c.objective; // as the base's creation code in the room
        });
        OnStep([&] {
            ++step;
            if (step == 1) {
                onMonitor = ds_list_find_index(of(obj_Objective_Controller)[objective_monitor_list], base).Real();
                onArrows = ds_list_find_index(of(obj_Objective_Controller)[objective_arrow_list], base).Real();
            }
            if (c.drift) of(ship)[phy_linear_velocity_x] = c.drift;
            if (step == 12) {
                landed = Real(of(base)[player_landed]);
                monitorAfter = ds_list_find_index(of(obj_Objective_Controller)[objective_monitor_list], base).Real();
                arrowsAfter = ds_list_find_index(of(obj_Objective_Controller)[objective_arrow_list], base).Real();
            }
        });
        RunCatalogue(13);
        size_t landing = console.find("Player not moving");
        for (size_t at = console.find("Player attempting to land"); at != std::string::npos && at < landing;
             at = console.find("Player attempting to land", at + 1))
            ++detections;
        if (landing != std::string::npos) landsAt = detections;
        EXPECT_EQ(landsAt, c.landsAt) << c.objective << " " << c.drift;
        EXPECT_EQ(landed, c.landsAt ? 1 : 0);
        if (c.objective) {
            EXPECT_GE(onMonitor, 0);
            EXPECT_GE(onArrows, 0);
            EXPECT_EQ(monitorAfter, c.landsAt ? -1 : onMonitor);
            EXPECT_EQ(arrowsAfter, c.landsAt ? -1 : onArrows);
        } else {
            EXPECT_EQ(detections, 0);
            EXPECT_FALSE(Printed(console, "Player attempting to land"));
        }
        if (c.landsAt) {
            EXPECT_EQ(Times(console, "Player attempting to land"), 3u); // never looks again
        }
        if (c.drift) {
            EXPECT_TRUE(Printed(console, "Player moving x:"));
        }
    }
}

TEST_F(CargoTest, ATriggerPutsABaseOnTheArrowListOnly)
{
    PhysicsWorld();
    Value base;
    double monitor = 0, arrows = -1, objective = 0;
    int step = 0;
    OnCreate([&] {
        Stands();
        base = instance_create(400, 400, obj_Base);
    });
    OnStep([&] {
        ++step;
        if (step == 1) SignalAlarm(base, 10, 1);
        if (step == 3) {
            monitor = ds_list_find_index(of(obj_Objective_Controller)[objective_monitor_list], base).Real();
            arrows = ds_list_find_index(of(obj_Objective_Controller)[objective_arrow_list], base).Real();
            objective = Real(of(base)[AM_OBJ]);
        }
    });
    RunCatalogue(4);
    EXPECT_EQ(monitor, -1);
    EXPECT_GE(arrows, 0);
    EXPECT_EQ(objective, 1);
}

// A drop zone: on and off by the trigger network (a second signal does nothing), completed by the first
// cargo that touches it while on; a touch while off changes nothing.
TEST_F(CargoTest, ADropZoneIsSwitchedByTriggersAndCompletedByTheFirstCargoThatTouches)
{
    PhysicsWorld();
    Value zone, crate;
    std::vector<double> on, listed;
    double crates = 0;
    int step = 0;
    OnCreate([&] {
        Stands();
        zone = instance_create(400, 300, obj_Object_Drop);
        crate = instance_create(700, 300, obj_Supply_Crate);
    });
    OnStep([&] {
        ++step;
        if (step == 1 || step == 3) SignalAlarm(zone, 10, 1);   // on, on again
        if (step == 5 || step == 7) SignalAlarm(zone, 9, 1);    // off, off again
        if (step == 9) of(crate)[phy_position_x] = 400;          // a touch while off
        if (step == 11) of(crate)[phy_position_x] = 700;
        if (step == 13) SignalAlarm(zone, 10, 1);
        if (step == 15) of(crate)[phy_position_x] = 400;         // a touch while on
        if (step % 2 == 0) {
            on.push_back(Real(of(zone)[AM_OBJ]));
            listed.push_back(ds_list_find_index(of(obj_Objective_Controller)[objective_monitor_list], zone).Real() >= 0);
        }
        if (step == 18) crates = Count(obj_Supply_Crate);
    });
    RunCatalogue(18);
    // steps 2 4 6 8 10 12 14 16 18
    std::vector<double> wantOn{1, 1, 0, 0, 0, 0, 1, 0, 0};
    EXPECT_EQ(on, wantOn);
    EXPECT_EQ(listed, wantOn);
    EXPECT_EQ(crates, 1); // the cargo stays
    EXPECT_FALSE(Printed(console, "Trying to add objective twice"));
}
