// The gunship drones and their pods: the mini gunship's death leaves a full gunship with its three pods
// in place, the shield takes whole hits and recharges after its flash, the pods hide behind it until the
// emitter dies, the gun frame follows the ship, the gun pod's bursts and the missile pod's door.
#include "tests/game/drones/DroneRoom.h"

namespace {

class Gunship : public DroneRoom {
protected:
    void SetUp() override
    {
        DroneRoom::SetUp();
        StandIn(obj_Drone_Missile, {});
    }
    static double Of(const Value& instance, const kit::InstanceVar& var) { return Value(of(instance)[var]).Real(); }
    static double X(const Value& instance) { return Value(of(instance)[x]).Real(); }
    static double Y(const Value& instance) { return Value(of(instance)[y]).Real(); }
};

TEST_F(Gunship, AMiniAtNoHullBecomesAFullGunshipWithItsPodsInPlace)
{
    Value mini, full;
    int frame = 0;
    std::vector<double> places;
    double pods = 0, minis = 1;
    OnCreate([&] {
        Mission(true, 1500, 100); // its goal above the room: no path, so the gunship stays put
        mini = instance_create(1500, 1000, obj_Drone_Gunship_Mini);
    });
    OnStep([&] {
        ++frame;
        if (frame == 2) of(mini)[my_health] = 0;
        if (frame == 4) {
            minis = Count(obj_Drone_Gunship_Mini);
            full = instance_find(obj_Drone_Gunship, 0);
            pods = Count(obj_Drone_Gunship_Gun) + Count(obj_Drone_Gunship_Missile) +
                   Count(obj_Drone_Gunship_Shield_Emitter);
            Value gun = of(full)[gun_pod], missile = of(full)[missile_pod], emitter = of(full)[shield_emitter];
            // Where the gunship put their bodies this step.
            auto px = [](const Value& pod) { return Builtin(pod, "phy_position_x"); };
            auto py = [](const Value& pod) { return Builtin(pod, "phy_position_y"); };
            places = {px(gun) - X(full),     py(gun) - Y(full),     px(missile) - X(full),
                      py(missile) - Y(full), px(emitter) - X(full), py(emitter) - Y(full)};
            global.g_player_id = noone;
        }
    });
    EXPECT_EQ(RunRoom(4), 0) << console;
    EXPECT_EQ(minis, 0);
    EXPECT_EQ(pods, 3);
    ASSERT_EQ(places.size(), 6u);
    EXPECT_NEAR(places[0], 17, 0.01);
    EXPECT_NEAR(places[1], 0, 0.01);
    EXPECT_NEAR(places[2], -19, 0.01);
    EXPECT_NEAR(places[3], 4, 0.01);
    EXPECT_NEAR(places[4], -1, 0.01);
    EXPECT_NEAR(places[5], -10, 0.01);
}

TEST_F(Gunship, TheShieldTakesWholeHitsAndRechargesAfterItsFlash)
{
    Value ship;
    int frame = 0;
    std::vector<double> shield, hull;
    OnCreate([&] {
        Mission(false);
        ship = instance_create(1500, 1000, obj_Drone_Gunship);
    });
    OnStep([&] {
        ++frame;
        shield.push_back(Of(ship, shield_current));
        hull.push_back(Of(ship, my_health));
        if (frame == 1) of(ship)[my_damage] = 25;
        if (frame == 3) of(ship)[my_damage] = 5; // the shield is below 0: the hull takes it
        if (frame == 23) of(ship)[my_damage] = 1; // recharged just above 0: the shield takes it again
    });
    EXPECT_EQ(RunRoom(24), 0) << console;
    EXPECT_NEAR(shield[1], -5, 1e-9);
    EXPECT_EQ(hull[1], 75);
    EXPECT_EQ(hull[3], 70);
    // The flash lasts 10 steps from the hit; 13 recharges of 0.4 carry -5 above 0.
    EXPECT_NEAR(shield[9], -5, 1e-9);
    EXPECT_NEAR(shield[10], -4.6, 1e-9);
    EXPECT_NEAR(shield[21], -0.2, 1e-9);
    EXPECT_NEAR(shield[22], 0.2, 1e-9);
    EXPECT_NEAR(shield[23], -0.8, 1e-9);
    EXPECT_EQ(hull[23], 70);
    EXPECT_EQ(Times(console, "Gunship body hit"), 3u);
    EXPECT_EQ(Times(console, "Hull damaged"), 1u);
}

TEST_F(Gunship, PodsHideBehindTheShieldUntilTheEmitterDies)
{
    Value ship, gun, emitter;
    int frame = 0;
    double shieldAfterPod = 0, podAfterShield = 0, alive = 1, podHull = 0;
    OnCreate([&] {
        Mission(false);
        ship = instance_create(1500, 1000, obj_Drone_Gunship);
        gun = of(ship)[gun_pod];
        emitter = of(ship)[shield_emitter];
    });
    OnStep([&] {
        ++frame;
        if (frame == 1) of(gun)[my_damage] = 6;
        if (frame == 2) {
            shieldAfterPod = Of(ship, shield_current);
            podAfterShield = Of(gun, my_health);
            of(emitter)[my_damage] = 4;
        }
        if (frame == 3) {
            alive = Of(ship, shield_alive);
            of(gun)[my_damage] = 6;
        }
        if (frame == 4) podHull = Of(gun, my_health);
    });
    EXPECT_EQ(RunRoom(4), 0) << console;
    EXPECT_EQ(shieldAfterPod, 14);
    EXPECT_EQ(podAfterShield, 22);
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(podHull, 16);
    EXPECT_EQ(Times(console, "Shiedl emitter hit and damaged."), 1u);
    EXPECT_EQ(Times(console, "Gun damaged"), 1u);
}

TEST_F(Gunship, TheGunFrameFollowsTheShipsViewAndHoldsBelowIt)
{
    struct Case {
        double dx, dy; // the shield's parent position seen from the ship
        double frame;
    } cases[] = {{0, -150, 3}, {150, 0, 0}, {-150, 0, 6}, {-150, 26.4, 6}, {0, 150, 3}};
    for (const Case& c : cases) {
        harness::The() = harness::State{};
        Value shield;
        double frame = -1;
        OnCreate([&] {
            Mission(false, 1000, 1000);
            shield = instance_create(500, 500, obj_Drone_Shield);
            of(shield)[parent_x] = 1000 + c.dx;
            of(shield)[parent_y] = 1000 + c.dy;
        });
        OnStep([&] { frame = Of(shield, gun_direction); });
        EXPECT_EQ(RunRoom(1), 0) << console;
        EXPECT_EQ(frame, c.frame) << c.dx << "," << c.dy;
    }
}

TEST_F(Gunship, TheGunPodFiresBurstsOnlyWithTheGunshipAboveTheShip)
{
    struct Case {
        double dx, dy; // the gunship seen from the ship
        std::vector<int> shots;
    } cases[] = {{0, -150, {15, 17, 33, 35}}, {-150, 0, {}}, {150, -50, {}}, {0, 150, {}}, {0, -221, {}}};
    for (const Case& c : cases) {
        harness::The() = harness::State{};
        console.clear();
        std::vector<int> shots;
        int frame = 0;
        Value pod;
        OnCreate([&] {
            Mission(true, 1000, 1000);
            pod = instance_create(1000 + c.dx, 1000 + c.dy, obj_Drone_Gunship_Gun);
            of(pod)[parent_x] = 1000 + c.dx;
            of(pod)[parent_y] = 1000 + c.dy;
        });
        OnStep([&] {
            ++frame;
            WITH(obj_Drone_Bullet)
            {
                if (Value(bullet_damage).Real() < 0) continue;
                shots.push_back(frame);
                bullet_damage = -1;
            }
        });
        EXPECT_EQ(RunRoom(36), 0) << console;
        EXPECT_EQ(shots, c.shots) << c.dx << "," << c.dy;
        EXPECT_EQ(Times(console, "T: End of firing pattern, resetting."), c.shots.empty() ? 0u : 2u); // steps 18, 36
    }
}

TEST_F(Gunship, TheMissilePodOpensLaunchesOnceAndClosesItsDoor)
{
    Value pod;
    int frame = 0, launchedAt = 0;
    double missiles = 0;
    std::vector<double> doors;
    OnCreate([&] {
        Mission(true, 1000, 1000);
        pod = instance_create(1000, 900, obj_Drone_Gunship_Missile);
    });
    OnStep([&] {
        ++frame;
        doors.push_back(Of(pod, door_frame));
        if (!launchedAt && Count(obj_Drone_Missile) > 0) launchedAt = frame;
        missiles = Count(obj_Drone_Missile);
        if (frame == 141) global.g_player_id = noone; // the ship is gone: the door runs shut
    });
    EXPECT_EQ(RunRoom(146), 0) << console;
    EXPECT_EQ(launchedAt, 121);
    EXPECT_EQ(missiles, 1);
    EXPECT_EQ(doors[99], 0);
    EXPECT_EQ(doors[100], 1);
    EXPECT_EQ(doors[119], 4);
    EXPECT_EQ(doors[120], 5);
    EXPECT_EQ(doors[121], 6);
    EXPECT_EQ(doors[139], 9);
    EXPECT_EQ(doors[141], 4); // gone: from a closing frame straight to 4, then down by one a step
    EXPECT_EQ(doors[145], 0);
}

} // namespace
