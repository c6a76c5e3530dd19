// The radar, drone comms, drone databank and miners' relay: damage to destruction, coins and the destroy
// list, the relay's objective entry and its signal, the dish's tracking.
#include "tests/game/objectives/ObjectivesFixture.h"

using namespace kit;

// Each target with 10 health (the relay 20) takes damage in step 1; at no health left it goes in that End
// Step: the older targets leave the destroy list when marked and scatter ten coins, the radar's dish goes.
TEST_F(ObjectivesTest, DestroyTargetsGoAtNoHealthWithTheirCoinsAndLeaveTheirList)
{
    struct Case {
        int32_t object;
        double damage;
        bool marked;
        bool gone;
        double coins;
    };
    const Case cases[] = {
        {obj_Objective_Radar, 10, true, true, 10},
        {obj_Objective_Radar, 9.5, true, false, 0},
        {obj_Objective_Drone_Comms, 12, false, true, 10},
        {obj_Objective_Drone_DataBank, 10, true, true, 10},
        {obj_Miner_Comms, 10, true, false, 0},
        {obj_Miner_Comms, 20, true, true, 0},
    };
    for (const Case& c : cases) {
        Fresh();
        StandIn(obj_Drop_Coin, {});
        Value target, dish = noone;
        bool existsAfter = true, listedBefore = false, listedAfter = true, dishAfter = true;
        double coins = -1, dishes = 0;
        OnCreate([&] {
            Stands();
            of(obj_Objective_Controller)[objective_destroy] = ds_list_create();
            global.player_pos_x = 2000; // the player far from any dish
            global.player_pos_y = 2000;
            target = instance_create(400, 300, c.object);
            if (c.object == obj_Miner_Comms) {
                of(target)[AM_OBJ] = c.marked ? 1 : 0;
            } else {
                of(target)[am_objective] = c.marked ? 1 : 0;
                if (c.marked) ds_list_add(of(obj_Objective_Controller)[objective_destroy], target);
            }
            dishes = Count(obj_Radar_Dish);
        });
        auto listed = [&] {
            if (c.object == obj_Miner_Comms) return OnMonitor(target);
            return ds_list_find_index(of(obj_Objective_Controller)[objective_destroy], target) >= 0;
        };
        OnStep([&] {
            ++step;
            if (step == 1) {
                listedBefore = listed();
                of(target)[my_damage] += c.damage / 2;
                of(target)[my_damage] += c.damage / 2;
            }
            if (step == 2) {
                existsAfter = Exists(target);
                listedAfter = listed();
                coins = Count(obj_Drop_Coin);
                dishAfter = Count(obj_Radar_Dish) > 0;
            }
        });
        RunCatalogue(2);
        EXPECT_EQ(dishes, c.object == obj_Objective_Radar ? 1 : 0);
        EXPECT_EQ(listedBefore, c.marked);
        EXPECT_EQ(existsAfter, !c.gone);
        EXPECT_EQ(listedAfter, c.marked && !c.gone);
        EXPECT_EQ(coins, c.coins);
        if (c.object == obj_Objective_Radar) {
            EXPECT_EQ(dishAfter, !c.gone);
        }
        EXPECT_TRUE(NoErrors()) << console.substr(0, 2000);
    }
}

// A relay wired to an instance sets its alarm 9 when destroyed; one whose wired instance is already gone,
// or that is wired to no one, sends nothing and does not fail.
TEST_F(ObjectivesTest, ARelaySignalsItsWiredInstanceWhenDestroyed)
{
    for (int wiring : {0, 1, 2}) { // 0 wired to the receiver, 1 to a receiver that is gone, 2 to no one
        Fresh();
        Value relay, receiver;
        OnCreate([&] {
            Stands();
            receiver = Receiver();
            relay = instance_create(400, 300, obj_Miner_Comms);
            if (wiring < 2) of(relay)[trigger_target] = receiver;
        });
        OnStep([&] {
            ++step;
            if (step == 1) {
                if (wiring == 1) WITH(receiver) { instance_destroy(); }
                of(relay)[my_damage] = 20;
            }
        });
        RunCatalogue(4);
        // Destroyed in step 1's End Step, the alarm fires in step 2.
        EXPECT_EQ(Signals(9), wiring == 0 ? std::vector<int>{2} : std::vector<int>{}) << wiring;
        EXPECT_TRUE(NoErrors()) << console.substr(0, 2000);
    }
}

// The dish tracks the player within 200 pixels (exactly 200 included) and turns toward him, writing its
// heading every such step; beyond that it scans.
TEST_F(ObjectivesTest, TheRadarDishTracksThePlayerWithinTwoHundredPixels)
{
    struct Case {
        double px, py;
        double tracking, heading;
    };
    const Case cases[] = {{600, 300, 1, 0}, {400, 100, 1, 90}, {600.5, 300, 0, 0}, {250, 300, 1, 180}};
    for (const Case& c : cases) {
        Fresh();
        Value dish;
        double tracking = -1, heading = -1;
        OnCreate([&] {
            Stands();
            dish = instance_create(400, 300, obj_Radar_Dish);
            global.player_pos_x = c.px;
            global.player_pos_y = c.py;
        });
        OnStep([&] {
            tracking = Real(of(dish)[tracking_player]);
            heading = Real(of(dish)[turn_to]);
        });
        RunCatalogue(3);
        EXPECT_EQ(tracking, c.tracking);
        EXPECT_NEAR(heading, c.heading, 1e-9);
        EXPECT_EQ(Times(console, "Radar turning to: "), c.tracking ? 3u : 0u);
    }
}
