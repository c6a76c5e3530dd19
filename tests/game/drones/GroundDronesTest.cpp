// The ground drones: the tank's and truck's schedules at the ship in range, summed damage with three
// coins, turning at a ledge; the walker's shots, its hop onto a flyer in the same step, being carried
// and put down, and the flyer's end when its walker is gone.
#include "tests/game/drones/DroneRoom.h"

#include <algorithm>
#include <set>

namespace {

class GroundDrones : public DroneRoom {
protected:
    void SetUp() override
    {
        DroneRoom::SetUp();
        StandIn(obj_Drone_Missile, {});
        StandIn(obj_Drop_Coin, {});
    }
    static double Of(const Value& instance, const kit::InstanceVar& var) { return Value(of(instance)[var]).Real(); }
    // Inside a Step: the frame of each shot (bullet or missile) not seen before.
    static void NoteShots(int frame, std::set<int64_t>& seen, std::vector<int>& shots)
    {
        for (int32_t kind : {obj_Drone_Bullet, obj_Drone_Missile}) {
            WITH(kind)
            {
                if (seen.insert(Value(id).Int()).second) shots.push_back(frame);
            }
        }
    }
};

TEST_F(GroundDrones, TheyFireOnTheirScheduleWithTheShipInRange)
{
    struct Case {
        int32_t drone;
        double distance;
        std::vector<int> shots;
        size_t wraps; // "T: End of firing pattern, resetting." lines
        int steps;
    } cases[] = {
        // Just inside and just outside the range: the body's position comes back from the physics world
        // a hair off the pixel, so the exact range is no steady place to test.
        {obj_Drone_Tank, 169.9, {9, 18, 27}, 0, 30},  {obj_Drone_Tank, 170.1, {}, 0, 30},
        {obj_Drone_Truck, 349.9, {2, 103}, 1, 110},   {obj_Drone_Truck, 350.1, {}, 0, 110},
        // The walker soon hops here and so leaves its 10 pixels: the first shot is the one counted.
        {obj_Drone_Walker, 10, {9}, 0, 17},         {obj_Drone_Walker, 11, {}, 0, 17},
    };
    for (const Case& c : cases) {
        harness::The() = harness::State{};
        console.clear();
        std::vector<int> shots;
        std::set<int64_t> seen;
        int frame = 0;
        OnCreate([&] {
            Mission(true, 1000 + c.distance, 1000);
            global.path_grid_large = mp_grid_create(0, 0, 180, 180, 16, 16);
            instance_create(1000, 1000, c.drone);
        });
        OnStep([&] { NoteShots(++frame, seen, shots); });
        EXPECT_EQ(RunRoom(c.steps), 0) << console;
        EXPECT_EQ(shots, c.shots) << c.drone << " at " << c.distance;
        EXPECT_EQ(Times(console, "T: End of firing pattern, resetting."), c.wraps) << c.drone;
    }
}

TEST_F(GroundDrones, HitsOfAStepAddUpAndDeathDropsThreeCoins)
{
    for (int32_t object : {obj_Drone_Tank, obj_Drone_Truck, obj_Drone_Walker}) {
        harness::The() = harness::State{};
        Value drone;
        int frame = 0;
        double health = 0, flash = 0, coins = 0, present = 1;
        OnCreate([&] {
            Mission(false);
            drone = instance_create(1000, 1000, object);
        });
        OnStep([&] {
            ++frame;
            if (frame == 1) {
                of(drone)[my_damage] += 1;
                of(drone)[my_damage] += 2;
            }
            if (frame == 2) {
                health = Of(drone, my_health);
                flash = object == obj_Drone_Walker ? Of(drone, HIT) : Of(drone, hit);
                of(drone)[my_damage] = health; // exactly to 0
            }
            if (frame == 3) {
                coins = Count(obj_Drop_Coin);
                present = instance_exists(drone).Real();
            }
        });
        EXPECT_EQ(RunRoom(3), 0) << console;
        EXPECT_EQ(health, object == obj_Drone_Truck ? 2 : 5) << object;
        EXPECT_EQ(flash, 1) << object;
        EXPECT_EQ(coins, 3) << object;
        EXPECT_EQ(present, 0) << object;
    }
}

TEST_F(GroundDrones, TheTankTurnsAtTheEndOfItsFloor)
{
    Value tank;
    std::vector<double> xs;
    OnCreate([&] {
        Mission(false);
        Value floor = instance_create(1000, 1060, obj_Blockout_LargeSquare);
        of(floor)[image_xscale] = 10; // 680 .. 1320 wide, its top 28 pixels under the tank's origin
        tank = instance_create(708, 1000, obj_Drone_Tank);
    });
    OnStep([&] { xs.push_back(Value(of(tank)[x]).Real()); });
    EXPECT_EQ(RunRoom(14), 0) << console;
    double lowest = *std::min_element(xs.begin(), xs.end());
    EXPECT_NEAR(lowest, 703, 1.01); // stops where the box 40 ahead would leave the floor
    EXPECT_GT(xs.back(), lowest);   // and drives back the other way
}

TEST_F(GroundDrones, AWalkerHopsOntoItsFlyerTheSameStepAndIsPutDownOnTheLedge)
{
    Value walker;
    int frame = 0, landed = 0;
    double flyersAtHop = 0, pathfind = 0, flyerLeft = -1, flyerTarget = 0, jumpX = 1, walking = 0;
    OnCreate([&] {
        Mission(false);
        global.path_grid_large = mp_grid_create(0, 0, 180, 180, 16, 16);
        instance_create(880, 1040, obj_Blockout_LargeSquare); // an obstacle 30 pixels ahead, lower than it
        walker = instance_create(1000, 1000, obj_Drone_Walker);
    });
    OnStep([&] {
        ++frame;
        if (frame == 1) {
            flyersAtHop = Count(obj_Drone_Walker_Fly);
            pathfind = Of(walker, PATHFIND);
            Value carrier = of(walker)[flyer];
            flyerLeft = Of(carrier, MOVE_LEFT);
            flyerTarget = Of(carrier, target_x);
            jumpX = Of(walker, jump_to_x);
        }
        if (!landed && frame > 1 && Count(obj_Drone_Walker_Fly) == 0) {
            landed = frame;
            walking = Of(walker, WALkING);
        }
    });
    EXPECT_EQ(RunRoom(120), 0) << console;
    EXPECT_EQ(flyersAtHop, 1);
    EXPECT_EQ(pathfind, 1);
    EXPECT_EQ(flyerLeft, 1);
    EXPECT_EQ(flyerTarget, jumpX);
    EXPECT_LT(flyerTarget, 1000); // ahead, on the side it walks
    EXPECT_GT(landed, 1) << console;
    EXPECT_EQ(walking, 1);
    EXPECT_NE(console.find("Reached end of path."), std::string::npos);
}

TEST_F(GroundDrones, AFlyerWhoseWalkerIsGoneEndsItsFlight)
{
    Value walker;
    int frame = 0;
    double flyers = -1, coins = 0;
    OnCreate([&] {
        Mission(false);
        global.path_grid_large = mp_grid_create(0, 0, 180, 180, 16, 16);
        instance_create(880, 1040, obj_Blockout_LargeSquare);
        walker = instance_create(1000, 1000, obj_Drone_Walker);
    });
    OnStep([&] {
        ++frame;
        if (frame == 3) of(walker)[my_damage] = 8;
        if (frame == 5) {
            flyers = Count(obj_Drone_Walker_Fly);
            coins = Count(obj_Drop_Coin);
        }
    });
    EXPECT_EQ(RunRoom(5), 0) << console;
    EXPECT_EQ(flyers, 0);
    EXPECT_EQ(coins, 3);
}

} // namespace
