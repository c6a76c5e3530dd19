// The drone factories: the door and timer cycle, what the factory sets on each child, the alert that
// calls the other children to the ship, and what a destroyed factory leaves.
#include "tests/game/drones/DroneRoom.h"

namespace {

// Adds nothing to DroneRoom, so unlike the fixtures that stand in their drone, this one leaves the
// factories' and drones' own events to run.
class DroneFactory : public DroneRoom {};

TEST_F(DroneFactory, MakesItsFirstDroneInItsTenthStepAndTheNextOneHundredTwentyStepsLater)
{
    // Each factory is paired with the kind of drone it should make, and both must keep the same
    // timing, offset and counts.
    struct Case {
        int32_t factory, drone;
    } cases[] = {{obj_Drone_Spawn, obj_Brain_Drone}, {obj_Drone_Factory_Mini, obj_Brain_Drone_Mini}};
    for (const Case& c : cases) {
        // Several rooms run inside one test, so each case starts from a fresh harness state and an
        // empty console, and a failure prints only its own case's output.
        harness::The() = harness::State{};
        console.clear();
        Value factory;
        std::vector<int> made;
        struct Child {
            double x, y, parent, slot, coins, marker;
        };
        std::vector<Child> children;
        double badguys = 0, count = 0;
        int frame = 0;
        OnCreate([&] {
            Mission(false, 0, 0);
            factory = instance_create(1000, 1000, c.factory);
        });
        OnStep([&] {
            ++frame;
            WITH(c.drone)
            {
                // A negative fire_spread marks a drone already recorded. Drones live on from step
                // to step, so without the mark the first one would be listed again in each step
                // after the tenth.
                if (Value(fire_spread).Real() < 0) continue;
                made.push_back(frame);
                // The start position is recorded rather than the current one, so movement before
                // this point cannot upset the offset check.
                children.push_back({Value(xstart).Real(), Value(ystart).Real(), my_parent.Real(), drone_slot.Real(),
                                    coins_carried.Real(), player_Marker.Real()});
                fire_spread = -35; // seen (its shots never come: no ship)
            }
            badguys = Badguys();
            count = Value(of(factory)[child_count]).Real();
        });
        // The second drone is due in step 130, so 131 steps take it in and are too few for a third
        // at 250.
        EXPECT_EQ(RunRoom(131), 0) << console;
        EXPECT_EQ(made, (std::vector<int>{10, 130})) << c.factory;
        ASSERT_EQ(children.size(), 2u);
        for (size_t i = 0; i < children.size(); ++i) {
            // The spawn point lies 16 right of and 20 above the factory at (1000, 1000), as y
            // grows downwards.
            EXPECT_EQ(children[i].x, 1016);
            EXPECT_EQ(children[i].y, 980);
            EXPECT_EQ(children[i].parent, Value(factory).Real());
            EXPECT_EQ(children[i].slot, double(i));
            // Only the limits are checked here, so a drone may carry any amount from -1 to 2.
            EXPECT_GE(children[i].coins, -1);
            EXPECT_LE(children[i].coins, 2);
            // Instance ids start at 100000, which tells a marker that was really made from noone
            // (-4) or an unset 0.
            EXPECT_GE(children[i].marker, 100000);
        }
        EXPECT_EQ(count, 2);
        EXPECT_EQ(badguys, 3); // the factory and its two drones
    }
}

// A drone that has found the ship alerts its factory, which sends the others after the ship.
TEST_F(DroneFactory, OneDroneFindingTheShipCallsTheOthers)
{
    Value factory;
    double state = -1;
    int frame = 0;
    OnCreate([&] {
        Mission(false, 0, 0);
        factory = instance_create(1000, 1000, obj_Drone_Spawn);
    });
    OnStep([&] {
        ++frame;
        // The second drone has existed since step 130, so both child entries are filled here. The
        // mission has no ship instance but places the ship at (0, 0), about 1414 pixels from the
        // factory, well inside the new distance.
        if (frame == 131) of(of(factory)[child][0])[engage_player_distance] = 100000; // finds the ship
        // Read one step after the change, and from the other drone, whose own engage distance was
        // not touched. State 4 can therefore only be reached through the alert.
        if (frame == 132) state = Value(of(of(factory)[child][1])[ai_patrol_state]).Real();
    });
    EXPECT_EQ(RunRoom(132), 0) << console;
    EXPECT_EQ(state, 4);
}

TEST_F(DroneFactory, DestroyedItLeavesItsWreckAndCoinsAndLeavesTheDestroyList)
{
    // The same factory runs with and without being an objective, since the destroy list must come
    // out the same either way.
    struct Case {
        int32_t factory;
        bool objective;
        double coins;
    } cases[] = {{obj_Drone_Spawn, true, 9}, {obj_Drone_Spawn, false, 9}, {obj_Drone_Factory_Mini, true, 10}};
    for (const Case& c : cases) {
        harness::The() = harness::State{};
        console.clear();
        Value factory, list;
        double coins = -1, wrecks = -1, listed = -1, other = -1, children = -1, badguys = -1;
        int frame = 0;
        OnCreate([&] {
            Mission(false, 0, 0);
            factory = instance_create(1000, 1000, c.factory);
            list = of(obj_Objective_Controller)[objective_destroy];
            // An unrelated entry that has to survive. It tells removing the factory's own entry
            // apart from emptying the list, or from deleting a wrong entry when the factory was
            // not listed.
            ds_list_add(list, 123456);
            if (c.objective) {
                ds_list_add(list, factory);
                of(factory)[am_objective] = 1;
            }
        });
        OnStep([&] {
            ++frame;
            // Set at the end of step 11 and looked at in step 12, so the factory has one step in
            // which to notice it and die.
            if (frame == 11) of(factory)[my_health] = 0; // after its first drone
            if (frame == 12) {
                coins = Count(obj_Drop_Coin);
                wrecks = Count(obj_Drone_Spawn_Dead);
                listed = ds_list_find_index(list, factory).Real();
                // Despite its name this holds the size of the destroy list, where 1 means that
                // just the unrelated entry is left.
                other = ds_list_size(list).Real();
                children = Count(obj_Brain_Drone) + Count(obj_Brain_Drone_Mini);
                badguys = Badguys();
            }
        });
        EXPECT_EQ(RunRoom(12), 0) << console;
        EXPECT_EQ(coins, c.coins) << c.factory;
        EXPECT_EQ(wrecks, 1);
        EXPECT_EQ(listed, -1);
        EXPECT_EQ(other, 1);
        EXPECT_EQ(children, 1);
        // One for the factory and one for the drone made in step 10, which outlives it.
        EXPECT_EQ(badguys, 2); // the factory's own count stays
    }
}

} // namespace
