// The drone parent's brain, run by a test child (the plasma drone's record, none of its events): the
// firing schedule at the ship, the explosion push and death, the mode rules and the waypoint roles.
#include "tests/game/drones/DroneRoom.h"

#include "game/objects/DroneShot.h"

#include <cmath>

namespace {

class DroneParent : public DroneRoom {
protected:
    void SetUp() override
    {
        DroneRoom::SetUp();
        StandIn(obj_DronePlasma, {});
    }
    // Inside the Create: a child at (x, y) with the brain off, full health, no blast, and a schedule of
    // fire_rate 14 and bursts of 2 shots 2 steps apart, firing within 220 pixels.
    static Value Child(double x, double y)
    {
        Value drone = instance_create(x, y, obj_DronePlasma);
        WITH(drone)
        {
            ai_on = 0;
            ai_state = 4;
            blast = 0;
            my_health = 5;
            fire_range = 220;
            fire_pattern = 0;
            fire_spread = 35;
            fire_rate = 14;
            fire_burst_limit = 2;
            fire_burst_rate = 2;
            drone::BuildSchedule();
        }
        return drone;
    }
};

TEST_F(DroneParent, TheScheduleFiresOnItsFifteenthAndSeventeenthStepsInRange)
{
    struct Case {
        double distance;
        std::vector<int> shots;
    } cases[] = {{200, {15, 17, 33, 35}}, {220, {15, 17, 33, 35}}, {221, {}}};
    for (const Case& c : cases) {
        harness::The() = harness::State{};
        console.clear();
        std::vector<int> shots;
        std::vector<double> schedule;
        struct Aim {
            double tx, ty, direction, rotation, x, y;
        };
        std::vector<Aim> aims;
        int frame = 0;
        double count = 0;
        OnCreate([&] {
            Mission(true, 1000 + c.distance, 1000);
            Value drone = Child(1000, 1000);
            count = Value(of(drone)[count_limit]).Real();
            for (int i = 0; i < 18; ++i) schedule.push_back(Value(of(drone)[shot_count][i]).Real());
        });
        OnStep([&] {
            ++frame;
            WITH(obj_Drone_Bullet)
            {
                if (Value(bullet_damage).Real() < 0) continue;
                shots.push_back(frame);
                aims.push_back({tweak_x.Real(), tweak_y.Real(), bullet_direction.Real(), Value(phy_rotation).Real(),
                                Value(x).Real(), Value(y).Real()});
                bullet_damage = -1; // seen
            }
        });
        EXPECT_EQ(RunRoom(36), 0) << console;
        EXPECT_EQ(count, 18);
        std::vector<double> expected(18, 0);
        expected[14] = expected[16] = 1;
        EXPECT_EQ(schedule, expected);
        EXPECT_EQ(shots, c.shots) << c.distance;
        EXPECT_EQ(Times(console, "T: End of firing pattern, resetting."), c.shots.empty() ? 0u : 2u);
        for (const Aim& a : aims) {
            EXPECT_EQ(a.tx, std::round(a.tx));
            EXPECT_LE(std::abs(a.tx), 35);
            EXPECT_LE(std::abs(a.ty), 35);
            double want = std::atan2(-(a.ty), c.distance + a.tx) * 180 / M_PI;
            if (want < 0) want += 360;
            EXPECT_NEAR(a.direction, want, 1e-3); // from the drone's position towards the shifted ship
            EXPECT_NEAR(std::remainder(a.rotation - (90 - a.direction), 360.0), 0, 1e-3);
        }
    }
}

TEST_F(DroneParent, ABlastPushesForFortyStepsAndTakesItsDamageOnce)
{
    struct Case {
        double damage;
        bool survives;
    } cases[] = {{2, true}, {5, false}};
    for (const Case& c : cases) {
        harness::The() = harness::State{};
        console.clear();
        Value drone;
        std::vector<double> health, force, blasting;
        double moved = 0;
        OnCreate([&] {
            Mission(false);
            drone = Child(1000, 1000);
            of(drone)[blast] = 1;
            of(drone)[blast_count] = 0;
            of(drone)[blast_fx] = 100;
            of(drone)[blast_fy] = 0;
            of(drone)[blast_damage] = c.damage;
        });
        OnStep([&] {
            if (!instance_exists(drone)) {
                health.push_back(-99);
                return;
            }
            health.push_back(Value(of(drone)[my_health]).Real());
            force.push_back(Value(of(drone)[blast_fx]).Real());
            blasting.push_back(Value(of(drone)[blast]).Real());
            moved = Value(of(drone)[x]).Real() - 1000;
        });
        EXPECT_EQ(RunRoom(41), 0) << console;
        if (!c.survives) {
            EXPECT_EQ(health.front(), -99); // destroyed in its first Step
            continue;
        }
        EXPECT_EQ(health.front(), 3);
        EXPECT_EQ(health.back(), 3);
        EXPECT_NEAR(force[0], 80, 1e-9);
        EXPECT_NEAR(force[1], 64, 1e-9);
        EXPECT_EQ(blasting[38], 1);
        EXPECT_EQ(blasting[39], 0); // the 40th pushing step ends it
        EXPECT_GT(moved, 0);        // pushed right
    }
}

// In a room without waypoints a drone in return finds current_wp (noone) equal to player_wp (noone)
// and chases, where it stays, printing the chase line every step; rage holds while the hook carries
// its hostage.
TEST_F(DroneParent, TheModeRulesWithoutWaypointsAndTheRage)
{
    Value drone;
    std::vector<double> states, rages;
    OnCreate([&] {
        Mission(false);
        drone = Child(1000, 1000);
        WITH(drone)
        {
            ai_on = 1;
            ai_state = 1;
            start_wp = noone;
            current_wp = noone;
            target_wp = 0;
            last_wp = 0;
            hostage_wp = noone;
            my_Hostage = other.id; // the harness instance as the hostage
            rage = 0;
            my_path = path_add();
            drone_speed = 2;
        }
    });
    int frame = 0;
    OnStep([&] {
        ++frame;
        states.push_back(Value(of(drone)[ai_state]).Real());
        rages.push_back(Value(of(drone)[rage]).Real());
        global.carried_object_id = frame == 3 ? Value(id) : Value(0);
    });
    EXPECT_EQ(RunRoom(6), 0) << console;
    EXPECT_EQ(states, (std::vector<double>{2, 2, 2, 2, 2, 2}));
    EXPECT_EQ(rages, (std::vector<double>{0, 0, 0, 1, 0, 0}));
    EXPECT_EQ(Times(console, " in return mode has changed state to: 2"), 1u);
    EXPECT_EQ(Times(console, " in chase mode has changed state to: 2"), 5u);
    EXPECT_EQ(Times(console, "Ai drone :" + std::to_string(Value(drone).Int()) + " is RAGING"), 1u);
}

// With its own waypoint set (W) and none for the ship (P) the drone keeps guarding: it draws a probe,
// picks the waypoint nearest it and plans a path there (travelling).
TEST_F(DroneParent, GuardPlansToTheNearestWaypoint)
{
    Value drone, home;
    std::vector<double> states;
    OnCreate([&] {
        Mission(false);
        home = instance_create(1000, 1000, obj_WayPoint);
        drone = Child(1300, 1000);
        WITH(drone)
        {
            ai_on = 1;
            ai_state = 0;
            start_wp = home;
            current_wp = home;
            target_wp = 0;
            last_wp = 0;
            hostage_wp = noone;
            my_Hostage = noone;
            my_path = path_add();
            drone_speed = 10;
        }
    });
    OnStep([&] { states.push_back(Value(of(drone)[ai_state]).Real()); });
    EXPECT_EQ(RunRoom(40), 0) << console;
    ASSERT_FALSE(states.empty());
    EXPECT_EQ(states[0], 3);
    EXPECT_EQ(Times(console, " in guard mode has changed state to: 0"), 1u);
    EXPECT_NE(console.find("Ai drone has selected target waypoint: "), std::string::npos);
    EXPECT_NE(console.find(" waypoint is at x: 1000 y: 1000"), std::string::npos);
}

} // namespace
