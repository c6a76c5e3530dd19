// The brain drones: their birth at a hostage (home point, schedule, hostile count), firing while they
// patrol, the sting on the ship, damage, death into coins and a wreck, and the factory slot they free.
#include "tests/game/drones/DroneRoom.h"

void rux_Object_obj_Brain_Drone_Collision_obj_Player(CInstance* self, CInstance* other);
void rux_Object_obj_Brain_Drone_Draw_0(CInstance* self, CInstance* other);

namespace {

class BrainDrone : public DroneRoom {
protected:
    void SetUp() override
    {
        DroneRoom::SetUp();
        StandIn(obj_Hostage, {});
        StandIn(obj_Player, {});
    }
};

TEST_F(BrainDrone, IsBornAboveItsHostageWithItsScheduleAndCounted)
{
    struct Case {
        int32_t drone;
        double limit, health, speed;
        std::vector<double> fires;
    } cases[] = {{obj_Brain_Drone, 18, 5, 2, {14, 16}}, {obj_Brain_Drone_Mini, 17, 2, 1, {16}}};
    for (const Case& c : cases) {
        harness::The() = harness::State{};
        console.clear();
        double limit = 0, health = 0, speed = 0, wp = 0, badguys = 0, alarm0 = 0;
        std::vector<double> fires;
        std::vector<std::pair<double, double>> homes;
        OnCreate([&] {
            Mission(false, 0, 0);
            Value hostage = instance_create(1500, 1500, obj_Hostage);
            of(hostage)[waypoint] = 4242;
            for (int i = 0; i < 20; ++i) {
                Value drone = instance_create(1400, 1200, c.drone);
                homes.push_back({Value(of(drone)[Home_WP_x]).Real() - 1500, 1500 - Value(of(drone)[Home_WP_y]).Real()});
                if (i) continue;
                limit = Value(of(drone)[count_limit]).Real();
                for (int k = 0; k < limit; ++k)
                    if (Value(of(drone)[shot_count][k]).Real() == 1) fires.push_back(k);
                health = Value(of(drone)[my_health]).Real();
                speed = Value(of(drone)[drone_speed]).Real();
                wp = Value(of(drone)[hostage_wp]).Real();
                alarm0 = Value(of(drone)[kit::vars::alarm][0]).Real();
            }
            badguys = Badguys();
        });
        EXPECT_EQ(RunRoom(1), 0) << console;
        EXPECT_EQ(limit, c.limit);
        EXPECT_EQ(fires, c.fires);
        EXPECT_EQ(health, c.health);
        EXPECT_EQ(speed, c.speed);
        EXPECT_EQ(wp, 4242);
        EXPECT_EQ(alarm0, 30);
        EXPECT_EQ(badguys, 20);
        for (const auto& [side, above] : homes) {
            EXPECT_LE(std::abs(side), 50);
            EXPECT_GE(above, 50);
            EXPECT_LE(above, 150);
        }
    }
}

// Between 200 and 220 pixels from the ship the drone patrols and fires: its 15th and 17th steps. (Its
// own grid cell is blocked, so that it finds no route and stays where it is.)
TEST_F(BrainDrone, FiresOnItsScheduleWhilePatrolling)
{
    std::vector<int> shots;
    double attacking = -1;
    int frame = 0;
    Value drone;
    OnCreate([&] {
        Mission(true, 1210, 1000);
        mp_grid_add_cell(global.path_grid, 33, 33);
        drone = instance_create(1000, 1000, obj_Brain_Drone);
    });
    OnStep([&] {
        ++frame;
        WITH(obj_Drone_Bullet)
        {
            if (Value(bullet_damage).Real() < 0) continue;
            shots.push_back(frame);
            bullet_damage = -1;
        }
        attacking = Value(of(drone)[attack_mode_on]).Real();
    });
    EXPECT_EQ(RunRoom(20), 0) << console;
    EXPECT_EQ(shots, (std::vector<int>{15, 17}));
    EXPECT_EQ(attacking, 0);
    EXPECT_EQ(Times(console, "T: End of firing pattern, resetting."), 1u);
}

TEST_F(BrainDrone, TheStingCostsOneHealthAndFlashesItRed)
{
    Value drone, ship;
    double shield = 0, lost = 0, flash = 0, blend = 0;
    SpyOn("action_effect");
    SpyOn("draw_sprite_ext");
    OnCreate([&] {
        Mission(false, 0, 0);
        ship = instance_create(200, 200, obj_Player);
        drone = instance_create(1000, 1000, obj_Brain_Drone);
        health = 50;
    });
    int frame = 0;
    OnStep([&] {
        if (++frame != 1) return;
        CInstance* d = Instance_FindById(drone.Int());
        CInstance* s = Instance_FindById(ship.Int());
        rux_Object_obj_Brain_Drone_Collision_obj_Player(d, s);
        lost = 50 - Value(health).Real();
        shield = Value(of(ship)[shield_count]).Real();
        flash = Value(of(drone)[hit]).Real();
        rux_Object_obj_Brain_Drone_Draw_0(d, d);
        blend = Value(of(drone)[drone_blend]).Real();
    });
    EXPECT_EQ(RunRoom(1), 0) << console;
    EXPECT_EQ(lost, 1);
    EXPECT_EQ(shield, 10);
    EXPECT_EQ(flash, 1);
    EXPECT_EQ(blend, 255);
    std::vector<harness::SpiedCall> rings = CallsOf("action_effect"), draws = CallsOf("draw_sprite_ext");
    ASSERT_EQ(rings.size(), 1u);
    EXPECT_EQ(rings[0].args, (std::vector<std::string>{"1", "0", "0", "1", "16711808", "0"}));
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].args[7], "255");
}

// Damage equal to the health ends the drone in that End Step: its coins, its wreck, its factory slot
// freed and the hostile count lowered, all at once.
// Hurt to half its health a drone stops closing in and keeps twice its attack distance (once); hurt to a
// quarter it also gives up the attack and flies home.
TEST_F(BrainDrone, BadlyHurtItStandsOffAndThenFleesHome)
{
    Value drone;
    double health = -1;
    std::vector<std::vector<double>> seen; // Close_Attack, attack_player_range, Flee_Home after each hit
    const double hits[] = {0.4, 0.1, 0.1, 0.1, 0.05}; // parts of the full health, one a step
    int frame = 0;
    OnCreate([&] {
        Mission(false, 0, 0);
        drone = instance_create(1000, 1000, obj_Brain_Drone);
        health = Value(of(drone)[my_health]).Real();
    });
    OnStep([&] {
        if (frame > 0) {
            seen.push_back({Value(of(drone)[Close_Attack]).Real(), Value(of(drone)[attack_player_range]).Real(),
                            Value(of(drone)[Flee_Home]).Real()});
        }
        if (frame < int(std::size(hits))) of(drone)[my_damage] = hits[frame] * health;
        ++frame;
    });
    EXPECT_EQ(RunRoom(int(std::size(hits)) + 1), 0) << console;
    ASSERT_GT(health, 0);
    EXPECT_EQ(seen, (std::vector<std::vector<double>>{
                        {1, 100, 0}, // 60 % left
                        {0, 200, 0}, // 50 %
                        {0, 200, 0}, // 40 %
                        {0, 200, 0}, // 30 %
                        {0, 200, 1}, // 25 %
                    }));
}

TEST_F(BrainDrone, DiesIntoCoinsAndAWreckAndFreesItsFactorySlot)
{
    struct Case {
        double coins, dropped;
    } cases[] = {{2, 2}, {0, 0}, {-1, 0}};
    for (const Case& c : cases) {
        harness::The() = harness::State{};
        console.clear();
        Value factory, drone;
        double coins = -1, wrecks = -1, count = -1, slot = -1, badguys = -1;
        int frame = 0;
        OnCreate([&] {
            Mission(false, 0, 0);
            global.game_running = 0; // the factory makes nothing of its own
            factory = instance_create(500, 500, obj_Drone_Spawn);
            drone = instance_create(1000, 1000, obj_Brain_Drone);
            of(drone)[my_parent] = factory;
            of(drone)[drone_slot] = 1.7;
            of(drone)[coins_carried] = c.coins;
            of(factory)[child][1] = drone;
            of(factory)[child_count] = 1;
        });
        OnStep([&] {
            ++frame;
            if (frame == 1) of(drone)[my_damage] = 5;
            if (frame == 2) {
                coins = Count(obj_Drop_Coin);
                wrecks = Count(obj_Dead_Drone);
                count = Value(of(factory)[child_count]).Real();
                slot = Value(of(factory)[child][1]).Real();
                badguys = Badguys();
            }
        });
        EXPECT_EQ(RunRoom(2), 0) << console;
        EXPECT_EQ(coins, c.dropped);
        EXPECT_EQ(wrecks, 1);
        EXPECT_EQ(count, 0);
        EXPECT_EQ(slot, 0);
        EXPECT_EQ(badguys, 1); // the factory's
    }
}

} // namespace
