// The dropped bombs and their explosions: what each bomb does on each kind of target, the explosion's
// blast handed to drones, the ship and rocks, and the members that carry no bomb damage.
#include "tests/game/weapons/WeaponRoom.h"

namespace {

class DroppedBombs : public WeaponRoom {};

// One contact of a bomb, through the handler the runner would choose: the target's health or damage
// after it, the explosions left, and whether the bomb is gone.
TEST_F(DroppedBombs, EachBombOnEachTarget)
{
    struct Case {
        const char* name;
        int32_t bomb, handlerOwner, partner, target;
        double health, damage, explo, tsar, gone;
    };
    const Case cases[] = {
        // A drone: killed outright by three bombs, damaged by the bomblet through the parent.
        {"small/drone", obj_Small_Bomb, obj_Small_Bomb, obj_Drone_Parent, obj_Ai_Drone, 0, 0, 1, 0, 1},
        {"tsar/drone", obj_Tsar_Bomba, obj_Tsar_Bomba, obj_Drone_Parent, obj_Ai_Drone, 0, 0, 0, 1, 1},
        {"bomblet/drone", obj_Bomblet, obj_Bomb_Parent, obj_Ai_Parent, obj_Ai_Drone, 50, 100, 1, 0, 1},
        // A barrier: the parent's event, the plain bomb's 100; the Tsar bomb has none to add.
        {"bomb/barrier", obj_Bomb, obj_Bomb_Parent, obj_Barrier_Parent, obj_Medium_Asteroid, 50, 100, 1, 0, 1},
        {"tsar/barrier", obj_Tsar_Bomba, obj_Bomb_Parent, obj_Barrier_Parent, obj_Medium_Asteroid, 50, 0, 1, 0, 1},
        // A rock and another bomb: explode only.
        {"small/rock", obj_Small_Bomb, obj_Small_Bomb, obj_Rock_Parent, obj_Rock1, 50, 0, 1, 0, 1},
        {"tsar/rock", obj_Tsar_Bomba, obj_Tsar_Bomba, obj_Rock_Parent, obj_Rock1, 50, 0, 0, 1, 1},
        {"tsar/bomb", obj_Tsar_Bomba, obj_Tsar_Bomba, obj_Bomb_Parent, obj_Bomb, 50, 0, 1, 0, 1},
        // Level blocks: water lets the bomb through, the landing base is passed.
        {"bomb/water", obj_Bomb, obj_Bomb, obj_Blockout_Parent, obj_Water, 50, 0, 0, 0, 0},
        {"bomb/block", obj_Bomb, obj_Bomb, obj_Blockout_Parent, obj_Blockout_Col_Parent, 50, 0, 1, 0, 1},
        {"bomb/base", obj_Bomb, obj_Bomb, obj_Base, obj_Base, 50, 0, 0, 0, 0},
    };
    struct Seen {
        double health, damage, explo, tsar, gone;
    };
    std::vector<Seen> seen;
    OnCreate([&] {
        NewMission();
        for (const Case& c : cases) {
            Value target = instance_create(1000, 1000, c.target);
            of(target)[my_health] = 50;
            of(target)[my_damage] = 0;
            Value bomb = instance_create(1500, 1500, c.bomb);
            double explo = Count(obj_BombExplo), tsar = Count(obj_Tsar_Bomba_Explo);
            Contact(bomb, target);
            seen.push_back({Value(of(target)[my_health]).Real(), Value(of(target)[my_damage]).Real(),
                            Count(obj_BombExplo) - explo, Count(obj_Tsar_Bomba_Explo) - tsar,
                            double(!instance_exists(bomb))});
        }
    });
    EXPECT_EQ(RunRoom(1), 0) << console;
    ASSERT_EQ(seen.size(), std::size(cases));
    for (size_t i = 0; i < seen.size(); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(seen[i].health, c.health) << c.name;
        EXPECT_EQ(seen[i].damage, c.damage) << c.name;
        EXPECT_EQ(seen[i].explo, c.explo) << c.name;
        EXPECT_EQ(seen[i].tsar, c.tsar) << c.name;
        EXPECT_EQ(seen[i].gone, c.gone) << c.name;
    }
}

TEST_F(DroppedBombs, TheTsarBombDestroysAPowerNodeOutright)
{
    double nodeAlive = -1, tsar = -1;
    OnCreate([&] {
        NewMission();
        Value node = instance_create(1000, 1000, obj_Power);
        Value bomb = instance_create(1500, 1500, obj_Tsar_Bomba);
        Contact(bomb, node);
        nodeAlive = Value(instance_exists(node)).Real();
        tsar = Count(obj_Tsar_Bomba_Explo);
    });
    EXPECT_EQ(RunRoom(1), 0) << console;
    EXPECT_EQ(nodeAlive, 0);
    EXPECT_EQ(tsar, 1);
    EXPECT_NE(console.find("Power unit hit by obj_Bomb\n"), std::string::npos) << console;
}

// A block impact of a bomb that an earlier contact of the step destroyed leaves no second explosion.
TEST_F(DroppedBombs, ABombAlreadyGoneLeavesNoSecondExplosion)
{
    double explo = -1;
    OnCreate([&] {
        NewMission();
        Value bomb = instance_create(1500, 1500, obj_Bomb);
        Value rock = instance_create(1000, 1000, obj_Rock1);
        Value wall = instance_create(1000, 1000, obj_Blockout_Col_Parent);
        Contact(bomb, rock);
        Contact(bomb, wall);
        explo = Count(obj_BombExplo);
    });
    EXPECT_EQ(RunRoom(1), 0) << console;
    EXPECT_EQ(explo, 1);
}

TEST_F(DroppedBombs, TheOldClusterBombBreaksIntoFiveBombletsAfterItsFuse)
{
    Value cluster;
    std::vector<int> bomblets;
    OnCreate([&] {
        NewMission();
        cluster = instance_create(1500, 1500, obj_ClusterBomb_Old);
    });
    OnStep([&] { bomblets.push_back(Count(obj_Bomblet)); });
    EXPECT_EQ(RunRoom(80), 0) << console;
    EXPECT_EQ(int(std::find(bomblets.begin(), bomblets.end(), 5) - bomblets.begin()), 74);
    EXPECT_NE(console.find("Cluster Bomb Popped\nMaking bomb :0\nMaking bomb :1\nMaking bomb :2\nMaking bomb :3\n"
                           "Making bomb :4\n"),
              std::string::npos)
        << console;
}

// The explosion's blast on what it touches: a drone at its centre counts as one pixel off on each axis;
// the Tsar explosion's far target gets the force of 100 pixels and no damage.
TEST_F(DroppedBombs, TheBlastRecordedOnDronesAndRocks)
{
    struct Case {
        int32_t explosion, partner, target;
        double dx, dy, fx, fy, damage;
    };
    const double r2 = std::sqrt(2.0);
    const Case cases[] = {
        {obj_BombExplo, obj_Drone_Parent, obj_Ai_Drone, 0, 0, (120 - r2) * 24 / r2, (120 - r2) * 24 / r2, 100 - 1.3 * r2},
        {obj_BombExplo, obj_Rock_Parent, obj_Rock2, 60, 80, (120 - 100) * 24 * 0.6, (120 - 100) * 24 * 0.8, 0},
        // 150 pixels off: the distance counts as 100, so the force is 480 along (90, 120) / 100.
        {obj_Tsar_Bomba_Explo, obj_Rock_Parent, obj_Rock3, 90, 120, 480 * 0.9, 480 * 1.2, 0},
    };
    std::vector<std::array<double, 4>> seen;
    OnCreate([&] {
        NewMission();
        for (const Case& c : cases) {
            Value explosion = instance_create(1500, 1500, c.explosion);
            Value target = instance_create(1500 + c.dx, 1500 + c.dy, c.target);
            Contact(explosion, target);
            seen.push_back({Value(of(target)[blast_fx]).Real(), Value(of(target)[blast_fy]).Real(),
                            Value(of(target)[blast_damage]).Real(), Value(of(target)[blast]).Real()});
        }
    });
    EXPECT_EQ(RunRoom(1), 0) << console;
    ASSERT_EQ(seen.size(), std::size(cases));
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_NEAR(seen[i][0], cases[i].fx, 1e-6) << i;
        EXPECT_NEAR(seen[i][1], cases[i].fy, 1e-6) << i;
        EXPECT_NEAR(seen[i][2], cases[i].damage, 1e-6) << i;
        EXPECT_EQ(seen[i][3], 1) << i;
    }
    EXPECT_NE(console.find("*********Bomb has hit drone.*************\n"), std::string::npos) << console;
}

// The ship 90 pixels from an explosion: pushed with 720 and no damage; with no ship at g_player_id nothing
// is printed or recorded.
TEST_F(DroppedBombs, TheShipNinetyPixelsAwayIsPushedWith720)
{
    double fx = -1, fy = -1, damage = -1, strayBlast = -1;
    OnCreate([&] {
        NewProfile();
        Value ship = scripts::get_player_ship(1590, 1500);
        Value explosion = instance_create(1500, 1500, obj_BombExplo);
        Contact(explosion, ship);
        fx = Value(of(ship)[blast_fx]).Real();
        fy = Value(of(ship)[blast_fy]).Real();
        damage = Value(of(ship)[blast_damage]).Real();
        // The same contact while g_player_id names no ship.
        global.g_player_id = noone;
        of(ship)[blast] = 0;
        Contact(explosion, ship);
        strayBlast = Value(of(ship)[blast]).Real();
    });
    EXPECT_EQ(RunRoom(1), 0) << console;
    // A component of 0 counts as 1: the offset is (90, 1).
    const double d = std::sqrt(90.0 * 90 + 1), force = (120 - d) * 24;
    EXPECT_NEAR(force, 720, 0.2);
    EXPECT_NEAR(fx, force * 90 / d, 1e-6);
    EXPECT_NEAR(fy, force / d, 1e-6);
    EXPECT_EQ(damage, 0);
    EXPECT_EQ(strayBlast, 0);
    size_t first = console.find("===============================\nBomb Has Collideed With Player.\n"
                                "===============================\n");
    EXPECT_NE(first, std::string::npos) << console;
    EXPECT_EQ(console.find("Bomb Has Collideed", first + 40), std::string::npos);
}

// An explosion on a non-drone enemy runs the parent's event: a renewed explosion, nothing added (an
// explosion carries no bomb damage), the explosion gone; and it ends with its animation.
TEST_F(DroppedBombs, AnExplosionOnAnEnemyIsRenewedWithoutDamage)
{
    double damage = -1, renewed = -1, gone = -1;
    OnCreate([&] {
        NewMission();
        Value enemy = instance_create(1000, 1000, obj_Ai_Mover);
        of(enemy)[my_damage] = 7;
        Value explosion = instance_create(1500, 1500, obj_BombExplo);
        Contact(explosion, enemy);
        damage = Value(of(enemy)[my_damage]).Real();
        renewed = Count(obj_BombExplo);
        gone = !Value(instance_exists(explosion));
    });
    EXPECT_EQ(RunRoom(1), 0) << console;
    EXPECT_EQ(damage, 7);
    EXPECT_EQ(renewed, 1);
    EXPECT_EQ(gone, 1);
}

TEST_F(DroppedBombs, AnExplosionLastsItsAnimation)
{
    Value explosion;
    std::vector<int> alive;
    OnCreate([&] {
        NewMission();
        explosion = instance_create(1500, 1500, obj_BombExplo);
    });
    OnStep([&] { alive.push_back(Value(instance_exists(explosion)).Int()); });
    EXPECT_EQ(RunRoom(15), 0) << console;
    int seen = int(std::find(alive.begin(), alive.end(), 0) - alive.begin());
    EXPECT_GE(seen, 9);
    EXPECT_LE(seen, 10);
}

} // namespace
