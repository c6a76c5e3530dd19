// The centurion: waking through its animation table, the damage its head hands on, its death and the
// power unit it drops, its objective entries, and its shield sectors.
#include "tests/game/miners/MinerRoom.h"

#include <cmath>

using namespace kit;

// Woken, it plays "awake" at the next end of "off" and lives from the end of "awake"; damage the head
// handed on while it slept is taken in one piece then. Dead, the end of "die" drops the power unit at
// (x + 5, y - 66), the primary objective unless OBJ_POWER is 0; it leaves the lists it joined.
TEST_F(MinerTest, CenturionWakesDiesAndDropsItsPowerUnit)
{
    struct Case {
        double amObj, objPower;
    };
    for (const Case& c : std::vector<Case>{{0, 1}, {1, 0}}) {
        Fresh();
        Drawing();
        Value cent;
        std::vector<std::string> looks;
        double lastX = 0, lastY = 0, dropX = 0, dropY = 0, aliveStep = -1, healthAtWake = -1;
        bool listedAlive = false, listedDead = true;
        Value unit = noone;
        std::vector<double> endValues;
        OnCreate([&] {
            Level();
            cent = instance_create(600, 400, obj_Miner_Centurion);
            of(cent)[AM_OBJ] = c.amObj;
            of(cent)[OBJ_POWER] = c.objPower;
        });
        OnStep([&] {
            ++step;
            if (step == 1) {
                // Room Start ran before the harness set AM_OBJ; it joins the lists as room code would have it.
                if (c.amObj > 0.5) WITH(cent) { event_perform(ev_other, ev_room_start); }
                of(cent)[kit::vars::alarm][10] = 1;
                of(cent)[child_damage] = 10;
            }
            std::string now = Track(cent, 0);
            if (looks.empty() || looks.back() != now) looks.push_back(now);
            if (aliveStep < 0 && of(cent)[ALIVE] == 1) {
                aliveStep = step;
                listedAlive = Listed("monitor", cent) && Listed("arrow", cent);
            }
            if (aliveStep > 0 && step == aliveStep + 1) healthAtWake = of(cent)[my_health].Real();
            if (aliveStep > 0 && step == aliveStep + 2) of(cent)[child_damage] = 45;
            if (unit == noone && instance_number(obj_Power_Unit) > 0) {
                unit = instance_find(obj_Power_Unit, 0);
                dropX = of(unit)[x].Real() - lastX;
                dropY = of(unit)[y].Real() - lastY;
                listedDead = Listed("monitor", cent) || Listed("arrow", cent);
            }
            endValues = {of(cent)[STATE].Real(), of(cent)[ALIVE].Real(), instance_number(obj_Power_Unit).Real(),
                         instance_number(obj_Hit_Point_24).Real(), instance_number(obj_Anim_Col_Cent_Shield).Real(),
                         instance_number(obj_Anim_Col_Door).Real(), global.primary_objective == unit ? 1.0 : 0.0,
                         unit != noone && of(unit)[AM_OBJ] == 1 ? 1.0 : 0.0};
            lastX = of(cent)[x].Real();
            lastY = of(cent)[y].Real();
        });
        ASSERT_EQ(RunCatalogue(200), 0) << console;
        ASSERT_GE(looks.size(), 4u) << ::testing::PrintToString(looks);
        EXPECT_EQ(looks[0], "off");
        EXPECT_EQ(looks[1], "awake");
        EXPECT_EQ(looks.back(), "dead") << ::testing::PrintToString(looks);
        EXPECT_EQ(looks[looks.size() - 2], "die");
        EXPECT_EQ(healthAtWake, 40);
        ASSERT_NE(unit, noone);
        ASSERT_EQ(endValues.size(), 8u);
        EXPECT_EQ(endValues[0], 5);
        EXPECT_EQ(endValues[1], 0);
        EXPECT_EQ(endValues[2], 1);
        EXPECT_NEAR(dropX, 5, 1e-3);
        EXPECT_NEAR(dropY, -66, 1e-3);
        EXPECT_EQ(endValues[6], c.objPower);
        EXPECT_EQ(endValues[7], c.objPower);
        EXPECT_EQ(listedAlive, c.amObj > 0.5);
        EXPECT_FALSE(listedDead);
        // The head, shoulders and shield went with the death; the power stand stays.
        EXPECT_EQ(endValues[3], 0);
        EXPECT_EQ(endValues[4], 0);
        EXPECT_EQ(endValues[5], 1);
        EXPECT_TRUE(NoErrors()) << console;
    }
}

// The shield sector by the angle from the shoulder to the player: whole degrees divided by 22, clamped
// to 90 .. 180 facing left.
TEST_F(MinerTest, CenturionShieldPicksItsSectorByTheAngleToThePlayer)
{
    struct Case {
        double right, angle, quad;
    };
    const std::vector<Case> cases = {
        {1, 10, 0}, {1, 22.5, 1}, {1, 43.9, 1}, {1, 44.5, 2}, {1, 66.5, 3}, {1, 200, 3}, {1, 271, 0},
        {0, 45, 3}, {0, 111, 3}, {0, 112.5, 2}, {0, 134.5, 1}, {0, 156.5, 0}, {0, 300, 0},
    };
    for (const Case& c : cases) {
        Fresh();
        Value cent;
        std::vector<double> got;
        std::string pose;
        OnCreate([&] {
            Level();
            cent = instance_create(600, 400, obj_Miner_Centurion);
        });
        OnStep([&] {
            ++step;
            if (step == 1) {
                of(cent)[ALIVE] = 1;
                of(cent)[MOVE_RIGHT] = c.right;
                of(cent)[shoulder_x] = 600;
                of(cent)[shoulder_y] = 300;
                global.player_pos_x = 600 + 100 * std::cos(c.angle * M_PI / 180);
                global.player_pos_y = 300 - 100 * std::sin(c.angle * M_PI / 180);
                of(cent)[kit::vars::alarm][2] = 1;
            }
            if (step == 3) got = {of(cent)[quad].Real(), of(cent)[kit::vars::alarm][2].Real()}, pose = Track(cent, 2);
        });
        ASSERT_EQ(RunCatalogue(3), 0) << console;
        ASSERT_EQ(got.size(), 2u);
        EXPECT_EQ(got[0], c.quad) << c.right << " " << c.angle;
        EXPECT_EQ(pose, "shield_" + std::to_string(int(c.quad)));
        EXPECT_EQ(got[1], 44) << "re-armed for 1.5 seconds";
        EXPECT_TRUE(NoErrors()) << console;
    }
}
