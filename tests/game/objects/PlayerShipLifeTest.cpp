// The ship over its life: wall hits and their scrape sound, the End Step's damage to shield and armour
// with the copilot's remarks, death and what it leaves, the turrets and exhausts on the skeleton's bones,
// and a long flight with scripted input inside a walled room.
#include "tests/game/objects/PlayerShipFixture.h"

#include <cmath>

using namespace kit;

TEST_F(PlayerShipTest, AHardWallHitScrapesAndCostsTheFactorsArmourAndASoftLandingCostsNothing)
{
    struct Case {
        double startY, speed;
        bool hurts;
    } cases[] = {{400, -150, true}, {362, -12, false}};
    for (const Case& c : cases) {
        harness::The() = harness::State{};
        SpyOn("audio_play_sound_on");
        PlaceObject(obj_Blockout_Square_NoPF, 640, 300); // a wall from y 268 to 332
        Value ship;
        std::vector<double> armour;
        double impact = 0, shake = 0;
        int step = 0;
        OnCreate([&] {
            ship = MakeShip(0, 0, 0, 640, c.startY);
            global.cam_shake = 0;
        });
        OnStep([&] {
            if (++step == 1) {
                of(obj_Blockout_Square_NoPF)[player_Damage] = 1;
                of(ship)[phy_linear_velocity_y] = c.speed;
            }
            armour.push_back(Value(health).Real());
            impact = std::max(impact, Value(of(ship)[IMPACT]).Real());
            shake = std::max(shake, Value(global.cam_shake).Real());
        });
        RunCatalogue(30);
        std::vector<double> drops;
        for (size_t i = 1; i < armour.size(); ++i)
            if (armour[i] < armour[i - 1]) drops.push_back(armour[i - 1] - armour[i]);
        size_t scrapes = 0;
        for (const auto& call : CallsOf("audio_play_sound_on"))
            if (call[1] == std::to_string(snd_Scrap_Impact_1) && call[2] == "0" && call[3] == "80") ++scrapes;
        if (c.hurts) {
            ASSERT_FALSE(drops.empty());
            EXPECT_EQ(drops[0], 5); // the factor's ceiling after the ship's first End Step
            for (size_t i = 1; i < drops.size(); ++i) EXPECT_LT(drops[i], drops[i - 1]);
            EXPECT_GE(scrapes, 1u);
            EXPECT_EQ(impact, 1);
            EXPECT_EQ(shake, 3);
        } else {
            EXPECT_TRUE(drops.empty());
            EXPECT_EQ(scrapes, 0u);
            EXPECT_EQ(impact, 0);
            EXPECT_EQ(shake, 0);
        }
        EXPECT_TRUE(ConsoleClean()) << console.substr(0, 3000);
    }
}

TEST_F(PlayerShipTest, TheEndStepHurtsTheShieldFirstThenTheArmourAndTheCopilotRemarksOnTheArmour)
{
    StandIn(obj_Hud_LiveComm, {}); // keeps the queued lines where the ship put them
    SpyOn("part_emitter_burst");
    Value ship, comm;
    double lines = 0;
    std::string first, speaker;
    struct Seen {
        double armour, shield, hit;
    };
    std::vector<Seen> seen;
    int step = 0;
    OnCreate([&] {
        ship = MakeShip(0, 0, 0);
        comm = instance_create(0, 0, obj_Hud_LiveComm);
        of(comm)[text_data] = ds_queue_create();
        of(comm)[head_data] = ds_queue_create();
    });
    OnStep([&] {
        ++step;
        seen.push_back({Value(health).Real(), Value(of(ship)[shield_current]).Real(), Value(of(ship)[hit]).Real()});
        if (step == 2) of(ship)[damage] = 10; // no shield: the armour, with the hit flash
        if (step == 3) {
            of(ship)[HAS_SHIELD] = 1;
            of(ship)[shield_current] = 3;
            of(ship)[hit] = 0;
            of(ship)[damage] = 5; // 3 absorbed, 2 overflow to the armour, the shield at -2
        }
        if (step == 4) of(ship)[damage] = 1; // the spent shield no longer absorbs
        if (step == 6) health = 40;
        if (step == 8) health = 15;
        if (step == 10) health = 45; // back above a fifth: the damage remark was given already
        if (step == 12) {
            lines = ds_queue_size(of(comm)[text_data]).Real();
            first = ds_queue_head(of(comm)[text_data]).Text();
            speaker = ds_queue_head(of(comm)[head_data]).Text();
        }
    });
    RunCatalogue(12);
    EXPECT_EQ(seen[2].armour, 90);
    EXPECT_EQ(seen[2].hit, 1);
    EXPECT_EQ(seen[3].armour, 88);
    EXPECT_EQ(seen[3].shield, -2);
    EXPECT_EQ(seen[3].hit, 0);
    EXPECT_EQ(seen[4].armour, 87);
    size_t sparks = 0;
    for (const auto& call : CallsOf("part_emitter_burst"))
        if (call[3] == "12") ++sparks;
    EXPECT_EQ(sparks, 1u);
    EXPECT_EQ(lines, 2); // a critical remark after the damage remark, once each
    EXPECT_EQ(first, "Our armour has damage, we should return to base for repair.");
    EXPECT_EQ(speaker, "Copilot");
}

TEST_F(PlayerShipTest, ArmourAtZeroDestroysTheShipLeavingAWreckAndTakingALife)
{
    // A test-only object in the objective controller's place, for its failure flag alone.
    StandIn(obj_Objective_Controller, {});
    for (int startLives : {3, 1}) {
        harness::The() = harness::State{};
        Value ship, hook;
        double exists = 1, livesLeft = 0, active = 1, alive = 1, wrecks = 0, turrets = 0, pods = 0, detached = 0, lost = 0;
        int step = 0;
        OnCreate([&] {
            ship = MakeShip(0, 0, 0);
            hook = of(ship)[ship_hook];
            lives = startLives;
            global.player_alive = 1;
            of(instance_create(0, 0, obj_Objective_Controller))[player_lost] = 0;
            of(instance_create(0, 0, obj_Achievement_Monitor))[player_death] = 0;
        });
        OnStep([&] {
            if (++step == 3) health = 0;
            if (step == 6) {
                exists = instance_exists(ship).Real();
                livesLeft = Value(lives).Real();
                active = Value(global.player_active).Real();
                alive = Value(global.player_alive).Real();
                wrecks = instance_number(obj_Explo).Real();
                turrets = instance_number(obj_Player_Turret_Gun_Single).Real();
                pods = instance_number(obj_Player_Small_Bomb_Pod).Real();
                // taken down, or gone with the ship (the hook start ends when the health is gone)
                detached = instance_exists(hook) ? Value(of(hook)[detach]).Real() : 1;
                lost = Value(of(obj_Objective_Controller)[player_lost]).Real();
            }
        });
        RunCatalogue(7);
        EXPECT_EQ(exists, 0) << startLives;
        EXPECT_EQ(livesLeft, startLives - 1);
        EXPECT_EQ(active, 0);
        EXPECT_EQ(wrecks, 1);
        EXPECT_EQ(turrets, 0);
        EXPECT_EQ(pods, 1); // the pod stays behind
        EXPECT_EQ(detached, 1);
        EXPECT_EQ(alive, startLives == 1 ? 0 : 1);
        EXPECT_EQ(lost, startLives == 1 ? 1 : 0) << startLives;
        EXPECT_NE(console.find("############ Player has deaded ##############"), std::string::npos);
    }
}

// The End Step's repair check meets a repair point that overlaps the ship by its box (its sprite), its
// position clear of the ship's: one point of armour a step, with no need to stand still. Moved on to lie
// just clear of the ship, it repairs nothing.
TEST_F(PlayerShipTest, ARepairPointUnderTheShipRepairsItEachStep)
{
    std::vector<double> armour;
    Value ship, point;
    // Its left edge, 32 pixels left of its position, that far from the ship's right edge.
    auto besideTheShip = [&](double gap) {
        return instance_create(Value(of(ship)[bbox_right]).Real() + 32 + gap, 360, obj_Repair_Point);
    };
    int step = 0;
    OnCreate([&] {
        ship = MakeShip(0, 0, 0, 640, 360);
        global.Max_Health = 100;
        health = 50;
        point = besideTheShip(-12);
    });
    OnStep([&] {
        armour.push_back(Value(health).Real());
        if (++step == 3) {
            WITH(point) { instance_destroy(); }
            point = besideTheShip(12);
        }
    });
    RunCatalogue(5);
    EXPECT_EQ(armour, (std::vector<double>{50, 51, 52, 52, 52})) << console;
}

TEST_F(PlayerShipTest, TurretsPodAndExhaustsSitOnTheSkeletonsBonesAndTurnWithTheShip)
{
    for (double turn : {0.0, 90.0}) {
        harness::The() = harness::State{};
        Value ship;
        std::vector<std::array<double, 4>> turrets, engines; // position, and the bone's world point
        double podX = 0, podY = 0, shipX = 0, shipY = 0;
        int step = 0;
        OnCreate([&] {
            ship = MakeShip(0, 0, 0, 500, 300);
            of(ship)[phy_rotation] = turn;
        });
        OnStep([&] {
            if (++step != 4) return;
            shipX = Value(of(ship)[x]).Real();
            shipY = Value(of(ship)[y]).Real();
            WITH(ship) {
                for (int i = 0; i < 4; ++i) {
                    ds_map_clear(bone_map);
                    skeleton_bone_state_get("Turret" + string(i), bone_map);
                    Value turret = turret_list[i];
                    turrets.push_back({Value(of(turret)[x]).Real(), Value(of(turret)[y]).Real(),
                                       Value(x + ds_map_find_value(bone_map, "worldX")).Real(),
                                       Value(y + ds_map_find_value(bone_map, "worldY")).Real()});
                }
                for (int i = 0; i < 3; ++i) {
                    ds_map_clear(bone_map);
                    skeleton_bone_state_get("Engine" + string(i), bone_map);
                    engines.push_back({Value(engine_W_x[i]).Real(), Value(engine_W_y[i]).Real(),
                                       Value(x + ds_map_find_value(bone_map, "worldX")).Real(),
                                       Value(y + ds_map_find_value(bone_map, "worldY")).Real()});
                }
                podX = Value(of(missile_pod)[x]).Real();
                podY = Value(of(missile_pod)[y]).Real();
            }
        });
        Drawing(); // the draw pass poses the skeleton and runs the animation update
        RunCatalogue(5);
        ASSERT_EQ(turrets.size(), 4u);
        for (const auto& t : turrets) {
            EXPECT_NEAR(t[0], t[2], 1e-3) << turn;
            EXPECT_NEAR(t[1], t[3], 1e-3) << turn;
        }
        for (const auto& e : engines) {
            EXPECT_NEAR(e[0], e[2], 1e-3) << turn;
            EXPECT_NEAR(e[1], e[3], 1e-3) << turn;
        }
        // Each turret has a mount of its own, in a row across the ship's axis behind its nose: across the
        // screen, or vertical once the ship has turned a quarter.
        double along = turn == 0 ? turrets[3][1] - turrets[0][1] : turrets[3][0] - turrets[0][0];
        double across = turn == 0 ? turrets[3][0] - turrets[0][0] : turrets[3][1] - turrets[0][1];
        EXPECT_GT(std::abs(across), 5) << turn;
        EXPECT_LT(std::abs(along), 1) << turn;
        EXPECT_NEAR(podX, shipX, 1e-3);
        EXPECT_NEAR(podY, shipY, 1e-3);
        EXPECT_TRUE(ConsoleClean()) << console.substr(0, 3000);
    }
}

TEST_F(PlayerShipTest, SixHundredStepsOfScriptedFlightStayInTheWalledRoomWithoutARuntimeError)
{
    for (int i = 0; i < 20; ++i) {
        PlaceObject(obj_Blockout_LargeSquare, 32 + 64 * i, 32);
        PlaceObject(obj_Blockout_LargeSquare, 32 + 64 * i, 688);
    }
    for (int j = 1; j < 10; ++j) {
        PlaceObject(obj_Blockout_LargeSquare, 32, 32 + 64 * j);
        PlaceObject(obj_Blockout_LargeSquare, 1248, 32 + 64 * j);
    }
    Value ship;
    int step = 0, outside = 0;
    double lastX = 640, lastY = 360, path = 0;
    OnCreate([&] {
        ship = MakeShip(5, 0, 1, 640, 360);
        global.Max_Health = 100000;
        health = 100000;
    });
    OnStep([&] {
        ++step;
        if (step == 1) WITH(obj_Blockout_Col_Parent) { player_Damage = 1; }
        if (!instance_exists(ship)) return;
        double nowX = Value(of(ship)[x]).Real(), nowY = Value(of(ship)[y]).Real();
        path += std::hypot(nowX - lastX, nowY - lastY);
        lastX = nowX;
        lastY = nowY;
        if (lastX < 0 || lastX > 1280 || lastY < 0 || lastY > 720) ++outside;
        // A script of inputs, a new one every 20 steps.
        int phase = (step / 20) % 6, at = step % 20;
        Key(key_W, phase == 0 || phase == 2 || (phase == 4 && at < 10));
        Key(key_A, phase == 1);
        Key(key_D, phase == 3);
        Key(key_Q, phase == 2 && at == 5);
        Key(key_Q, false);
        Key(key_E, phase == 5 && at == 5);
        Key(key_S, phase == 5 && at > 10);
        IO_OnMouseMove(100 + (step * 37) % 1080, 100 + (step * 53) % 520);
        if (at == 0 && phase == 1) IO_OnMouseDown(1, 0, 0);
        if (at == 10 && phase == 1) IO_OnMouseUp(1, 0, 0);
        if (at == 3 && phase == 4) IO_OnMouseDown(2, 0, 0);
        if (at == 4 && phase == 4) IO_OnMouseUp(2, 0, 0);
    });
    Drawing();
    RunCatalogue(600);
    for (int key : {key_W, key_A, key_D, key_Q, key_E, key_S}) Key(key, false);
    IO_OnMouseUp(1, 0, 0);
    IO_OnMouseUp(2, 0, 0);
    EXPECT_EQ(step, 600);
    EXPECT_EQ(outside, 0) << lastX << " " << lastY;
    EXPECT_GT(path, 500); // it did fly about
    EXPECT_TRUE(ConsoleClean()) << console.substr(0, 4000);
}

TEST_F(PlayerShipTest, AnEmptyPodGetsOneAmmunitionRemarkUntilItHoldsABombAgain)
{
    StandIn(obj_Hud_LiveComm, {}); // keeps the queued lines where the ship put them
    Value ship, comm, pod;
    double lines = 0;
    std::string first;
    int step = 0;
    OnCreate([&] {
        ship = MakeShip(0, 0, 1); // the missile pod
        pod = of(ship)[missile_pod];
        of(pod)[bomb_count] = 3;
        comm = instance_create(0, 0, obj_Hud_LiveComm);
        of(comm)[text_data] = ds_queue_create();
        of(comm)[head_data] = ds_queue_create();
    });
    OnStep([&] {
        ++step;
        if (step == 2) of(pod)[bomb_count] = 0;
        if (step == 6) of(pod)[bomb_count] = 1;
        if (step == 8) of(pod)[bomb_count] = 0;
        if (step == 12) {
            lines = ds_queue_size(of(comm)[text_data]).Real();
            first = ds_queue_head(of(comm)[text_data]).Text();
        }
    });
    RunCatalogue(13);
    EXPECT_EQ(lines, 2);
    EXPECT_EQ(first, "We're out of missiles return to base to re-arm.");
}
