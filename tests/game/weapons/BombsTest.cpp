// The player's bombs: each bursts into its explosion and its ring; the large bomb's first bounce lights a
// fuse that later contacts leave alone, and an enemy sets it off at once; the cluster bomb breaks into six
// bomblets 60 degrees apart that are harmless until armed.
#include "tests/game/weapons/WeaponRoom.h"

namespace {

// Each test queues its scenario in OnCreate, and in OnStep where time has to pass; nothing happens
// until RunRoom runs the room. The callbacks write into locals of the test body, which are checked
// once RunRoom has returned, and most results start at -1 so that a callback that never ran fails
// the test. Bombs are ended in three ways: directly with instance_destroy, through Contact with a
// chosen partner, or by letting their alarm run out.
class Bombs : public WeaponRoom {};

TEST_F(Bombs, EachBombBurstsIntoItsExplosionAndItsRing)
{
    struct Case {
        int32_t bomb;
        double scale, pieces, life, step, damage;
    };
    const Case cases[] = {
        {obj_Bomb_Small, 1, 28, 22, 0.5, 25},
        {obj_Bomb_Large, 1, 36, 33, 0.4, 25},
        {obj_Bomb_Large_Old, 3, 32, 32, 0.5, 50},
        {obj_Cluster_Bomblet, 1, 28, 22, 0.5, 25},
    };
    // first and last are the lowest and highest shrapnel angle; they stay -1 when a bomb throws no
    // shrapnel, which fails the check for 0.
    struct Seen {
        double scale = 0, pieces = 0, life = 0, step = 0, damage = 0, lifeTime = 0, first = -1, last = -1;
    };
    std::vector<Seen> seen;
    OnCreate([&] {
        NewMission();
        for (const Case& c : cases) {
            // Count and WITH range over the whole room, so what the previous case left must go
            // first: otherwise the large bomb's 36 pieces would be counted as 28 + 36 = 64.
            WITH(obj_Bomb_Shrapnel) { instance_destroy(); }
            WITH(obj_Explo_Med_1) { instance_destroy(); }
            Value bomb = instance_create(1500, 1500, c.bomb);
            Seen s;
            s.damage = Value(of(bomb)[bullet_damage]).Real();
            s.lifeTime = Value(of(bomb)[life_time]).Real();
            // No contact is needed: destroying the bomb is enough to burst it, and the pieces are
            // there to count as soon as the block ends.
            WITH(bomb) { instance_destroy(); }
            s.pieces = Count(obj_Bomb_Shrapnel);
            std::vector<double> angles;
            WITH(obj_Bomb_Shrapnel) {
                // The body runs once for each piece: the angles are all kept, while life and step
                // hold the values of the piece visited last.
                angles.push_back(Value(phy_rotation).Real());
                s.life = Value(kit::vars::alarm[0]).Real();
                s.step = Value(damage_step).Real();
            }
            std::sort(angles.begin(), angles.end());
            if (!angles.empty()) s.first = angles.front(), s.last = angles.back();
            WITH(obj_Explo_Med_1) { s.scale = Value(image_xscale).Real(); }
            seen.push_back(s);
        }
    });
    EXPECT_EQ(RunRoom(1), 0) << console;
    ASSERT_EQ(seen.size(), std::size(cases));
    for (size_t i = 0; i < seen.size(); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(seen[i].scale, c.scale) << i;
        EXPECT_EQ(seen[i].pieces, c.pieces) << i;
        EXPECT_EQ(seen[i].life, c.life) << i;
        EXPECT_EQ(seen[i].step, c.step) << i;
        EXPECT_EQ(seen[i].damage, c.damage) << i;
        EXPECT_EQ(seen[i].lifeTime, 300) << i;
        EXPECT_NEAR(seen[i].first, 0, 1e-3) << i;
        // The pieces are spread evenly from 0, so the last stands one gap short of a full turn: 36
        // pieces are 10 degrees apart and end at 350. pieces is a double, so 360 / 28 keeps its
        // fraction.
        EXPECT_NEAR(seen[i].last, 360 - 360 / c.pieces, 1e-3) << i;
    }
}

TEST_F(Bombs, TheLargeBombsFuseIsLitOnceAndAnEnemySetsItOff)
{
    double fuse = -1, bouncing = -1, fuseLater = -1, alive = -1, pieces = -1;
    OnCreate([&] {
        NewMission();
        Value bomb = instance_create(1500, 1500, obj_Bomb_Large);
        Value wall = instance_create(1000, 1000, obj_Blockout_Col_Parent);
        Contact(bomb, wall);
        // Read in the same event as the contact, before a step can count the alarm down, so it
        // shows the full 150.
        fuse = Value(of(bomb)[kit::vars::alarm][1]).Real();
        bouncing = Value(of(bomb)[BOUNCING]).Real();
        // Stands for a partly burnt fuse. A second contact that lit it again would put 150 back;
        // without this change the two outcomes would look the same.
        of(bomb)[kit::vars::alarm][1] = 40;
        Value barrier = instance_create(1000, 1000, obj_Medium_Asteroid);
        Contact(bomb, barrier);
        fuseLater = Value(of(bomb)[kit::vars::alarm][1]).Real();
        Value enemy = instance_create(1000, 1000, obj_Ai_Mover);
        of(enemy)[my_damage] = 0;
        Contact(bomb, enemy);
        // Checked straight after the contact with 40 steps still on the fuse, so the enemy's hit
        // ended the bomb, not the alarm.
        alive = Value(instance_exists(bomb)).Real();
        pieces = Count(obj_Bomb_Shrapnel);
    });
    EXPECT_EQ(RunRoom(1), 0) << console;
    EXPECT_EQ(fuse, 150);
    EXPECT_EQ(bouncing, 1);
    EXPECT_EQ(fuseLater, 40);
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(pieces, 36);
}

TEST_F(Bombs, ALitFuseBurstsTheBombFiveSecondsLater)
{
    Value bomb;
    std::vector<int> alive;
    OnCreate([&] {
        NewMission();
        bomb = instance_create(1500, 1500, obj_Bomb_Large);
        Value wall = instance_create(1000, 1000, obj_Blockout_Col_Parent);
        Contact(bomb, wall);
    });
    OnStep([&] { alive.push_back(Value(instance_exists(bomb)).Int()); });
    EXPECT_EQ(RunRoom(160), 0) << console;
    // The index counts from 0, so 149 is the 150th step: the alarm of 150 has fired by the time
    // that step's callback looks. A bomb that never burst would give 160, the size of the list.
    EXPECT_EQ(int(std::find(alive.begin(), alive.end(), 0) - alive.begin()), 149);
}

TEST_F(Bombs, InItsFirstStepABombTurnsToZero)
{
    Value bomb;
    double rotation = -1;
    int frame = 0;
    OnCreate([&] {
        NewMission();
        bomb = instance_create(1500, 1500, obj_Bomb_Small);
        of(bomb)[phy_rotation] = 70;
    });
    OnStep([&] {
        // Only the first step is recorded, so a turn that came in the second step would not pass.
        if (++frame == 1) rotation = Value(of(bomb)[phy_rotation]).Real();
    });
    EXPECT_EQ(RunRoom(2), 0) << console;
    EXPECT_NEAR(rotation, 0, 1e-3);
}

TEST_F(Bombs, TheClusterBombBreaksIntoSixArmingBomblets)
{
    std::vector<double> angles, armed, alarms, player;
    double damage = -1, unarmedAlive = -1, armedAlive = -1, shrapnelAlive = -1;
    OnCreate([&] {
        NewMission();
        Value cluster = instance_create(1500, 1500, obj_Cluster_Bomb);
        damage = Value(of(cluster)[bullet_damage]).Real();
        WITH(cluster) { instance_destroy(); }
        WITH(obj_Cluster_Bomblet) {
            angles.push_back(Value(phy_rotation).Real());
            armed.push_back(Value(ARMED).Real());
            // Still the full 15, since the bomblets are read in the event that made them.
            alarms.push_back(Value(kit::vars::alarm[0]).Real());
            player.push_back(Value(IS_PLAYER_BULLET).Real());
        }
        Value wall = instance_create(1000, 1000, obj_Blockout_Col_Parent);
        Value piece = instance_create(1000, 1000, obj_Bomb_Shrapnel);
        Value first = instance_find(obj_Cluster_Bomblet, 0), second = instance_find(obj_Cluster_Bomblet, 1);
        Contact(first, wall);
        unarmedAlive = Value(instance_exists(first)).Real();
        // Armed by hand instead of waiting for the alarm, so both states are tested in one event,
        // on two different bomblets.
        of(second)[ARMED] = 1;
        // The shrapnel contact has to come before the wall, because the wall ends the armed
        // bomblet and nothing would be left to test.
        Contact(second, piece);
        shrapnelAlive = Value(instance_exists(second)).Real();
        Contact(second, wall);
        armedAlive = Value(instance_exists(second)).Real();
    });
    EXPECT_EQ(RunRoom(1), 0) << console;
    EXPECT_EQ(damage, 0);
    ASSERT_EQ(angles.size(), 6u);
    std::reverse(angles.begin(), angles.end()); // the newest instance comes first
    // The first angle may be any whole degree from 0 to 45 and the others follow from it: 17 gives
    // 77, 137 and so on up to 317. The highest possible is 45 + 300 = 345, so the differences
    // below never wrap past 360.
    EXPECT_GE(angles[0], 0);
    EXPECT_LE(angles[0], 45);
    EXPECT_NEAR(angles[0], std::round(angles[0]), 1e-3);
    for (size_t i = 1; i < angles.size(); ++i) EXPECT_NEAR(angles[i] - angles[i - 1], 60, 1e-3);
    EXPECT_EQ(armed, std::vector<double>(6, 0));
    EXPECT_EQ(alarms, std::vector<double>(6, 15));
    EXPECT_EQ(player, std::vector<double>(6, 1));
    EXPECT_EQ(unarmedAlive, 1);
    EXPECT_EQ(shrapnelAlive, 1);
    EXPECT_EQ(armedAlive, 0);
}

} // namespace
