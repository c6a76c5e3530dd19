// The AI gun kinds as their Creates leave them, the graphics layer's exhaust and wreck, the hunter's
// stealth and the tank's launcher.
#include "tests/game/aiunits/AiUnitRoom.h"

void rux_Object_obj_Ai_Gfx_Step_0(CInstance* self, CInstance* other);
void rux_Object_obj_Ai_New_Hunter_Step_0(CInstance* self, CInstance* other);

namespace {

class Kinds : public AiUnitRoom {};

// Health, speeds at 30 steps a second, weapons, wreck and flags per kind; every kind's bar is full width
// at full health and its shield holds as many points as its health.
TEST_F(Kinds, EachKindSetsItsOwnParameters)
{
    struct Case {
        int32_t object;
        double health, speed, bullet, power, canPower, wreck, hunter, melee, evasive, scout, chaser, signaller;
        double sound; // the hum's sound index (snd_Ai_Ambient_1 is 114, _2 109, _3 111, _4 110, _5 113, _6 112)
    } cases[] = {
        {obj_Ai_New_Pod, 4, 3, obj_Ai_Bullet, obj_Power_Bullet, 0, obj_Dead_Pod_General, 0, 0, 0, 0, 0, 0, 110},
        {obj_Ai_New_Pod_Mk2, 16, 3, obj_Ai_Bullet_Strong, obj_Power_Bullet_Strong, 1, obj_Dead_Pod_Mk2, 0, 0, 0, 0, 0, 0,
         110},
        {obj_Ai_New_Tank, 16, 2, obj_Ai_Bullet_Strong, obj_Power_Bullet_Strong, 1, obj_Dead_Pod_Tank, 0, 0, 0, 0, 0, 0,
         114},
        {obj_Ai_New_Scout, 10, 3, obj_Ai_Bullet_Strong, obj_Power_Bullet_Strong, 1, obj_Dead_Pod_Scout, 0, 0, 0, 1, 0, 1,
         114},
        {obj_Ai_New_Hunter, 16, 4, obj_Ai_Bullet_Strong, obj_Power_Bullet_Strong, 1, obj_Dead_Pod_Hunter, 1, 0, 0, 0, 1, 1,
         113},
        {obj_Ai_New_Watcher, 4, 4, obj_Ai_Bullet, obj_Power_Bullet, 0, obj_Dead_Pod_Watcher, 1, 0, 1, 0, 0, 1,
         111},
        {obj_Ai_New_Melee, 10, 4, obj_Ai_Bullet_Strong, obj_Power_Bullet_Strong, 1, obj_Dead_Pod_Melee, 0, 1, 0, 1, 1, 0,
         109},
        {obj_Ai_New_Shield, 10, 3, obj_Ai_Bullet_Strong, obj_Power_Bullet, 0, obj_Dead_Pod_Shield, 0, 0, 0, 0, 0, 0,
         112},
    };
    for (const Case& c : cases) {
        harness::The() = harness::State{};
        std::vector<double> got, want;
        OnCreate([&] {
            Units(2900, 2900);
            Area(500, 500);
            Value u = instance_create(500, 500, c.object);
            got = {Of(u, health_max), Of(u, my_health), Of(u, shield_power), Of(u, hbar_inc) * Of(u, health_max),
                   Of(u, drone_speed), Of(u, bullet_type), Of(u, power_bullet), Of(u, CAN_POWER_SHOT),
                   Of(u, dead_type), Of(u, AM_HUNTER), Of(u, AM_MELEE), Of(u, AM_EVASIVE), Of(u, AM_SCOUT),
                   Of(u, AM_CHASER), Of(u, AM_SIGNALLER), Of(u, ambient_sound), Of(u, los_count)};
            want = {c.health, c.health, c.health, 29, c.speed, c.bullet, c.power, c.canPower, c.wreck, c.hunter,
                    c.melee, c.evasive, c.scout, c.chaser, c.signaller, c.sound, 90};
        });
        EXPECT_EQ(RunRoom(1), 0) << console;
        EXPECT_EQ(got, want) << c.object;
    }
}

// The exhaust: 4 particles after rising 20 pixels or more, none after falling 20 or more, 2 otherwise;
// none while paused.
TEST_F(Kinds, TheExhaustFollowsTheLastStepsRise)
{
    struct Case {
        double rise;
        bool paused;
        const char* count; // "" for no burst
    } cases[] = {{20, false, "4"}, {25, false, "4"}, {19.5, false, "2"}, {0, false, "2"},
                 {-19.5, false, "2"}, {-20, false, "0"}, {0, true, ""}};
    for (const Case& c : cases) {
        harness::The() = harness::State{};
        SpyOn("part_emitter_burst");
        Value pod;
        OnCreate([&] {
            Units(2900, 2900);
            Area(500, 500);
            pod = instance_create(500, 500, obj_Ai_New_Pod);
        });
        OnStep([&] {
            harness::The().calls.clear();
            global.PAUSED = c.paused ? 1 : 0;
            of(pod)[last_y] = Value(of(pod)[y]).Real() + c.rise;
            RunEvent(rux_Object_obj_Ai_Gfx_Step_0, pod);
        });
        EXPECT_EQ(RunRoom(1), 0) << console;
        std::vector<harness::SpiedCall> bursts = CallsOf("part_emitter_burst");
        if (*c.count == 0) {
            EXPECT_TRUE(bursts.empty()) << c.rise;
        } else {
            ASSERT_EQ(bursts.size(), 1u) << c.rise;
            EXPECT_EQ(bursts[0].args.at(3), c.count) << c.rise;
        }
    }
}

// Death: the "die" animation, one wreck of the kind's own at the unit with its facing, the explosion, and
// the unit still there until the animation ends; no second wreck later.
TEST_F(Kinds, ADyingUnitDropsOneWreckAndPlaysItsDeath)
{
    Value pod;
    int frame = 0;
    double wrecks = 0, wrecksLater = 0, wreckX = 0, wreckScale = 0, blasts = 0, present = 0;
    std::string animation;
    OnCreate([&] {
        Units(2900, 2900);
        Area(500, 500);
        pod = instance_create(500, 500, obj_Ai_New_Pod_Mk2);
    });
    OnStep([&] {
        ++frame;
        if (frame == 2) {
            of(pod)[image_xscale] = -1;
            of(pod)[my_damage] = 16;
        }
        if (frame == 3) {
            wrecks = Count(obj_Dead_Pod_Mk2);
            Value wreck = instance_find(obj_Dead_Pod_Mk2, 0);
            wreckX = Value(of(wreck)[x]).Real() - Value(of(pod)[x]).Real();
            wreckScale = Value(of(wreck)[image_xscale]).Real();
            blasts = Count(obj_Explo_Med_1_Light);
            present = instance_exists(pod).Real();
            WITH(pod) { animation = Value(skeleton_animation_get()).String(); }
        }
        if (frame == 6) wrecksLater = Count(obj_Dead_Pod_Mk2);
    });
    EXPECT_EQ(RunRoom(6), 0) << console;
    EXPECT_EQ(wrecks, 1);
    EXPECT_NEAR(wreckX, 0, 0.5);
    EXPECT_EQ(wreckScale, -1);
    EXPECT_EQ(blasts, 1);
    EXPECT_EQ(present, 1);
    EXPECT_EQ(animation, "die");
    EXPECT_EQ(wrecksLater, 1);
}

// A hidden hunter at full opacity that sees the player for one step and loses it the next is listed on
// the radar and taken off again, and ends at 0.99; its opacity stays within 0.15 and 1.
TEST_F(Kinds, TheHunterShowsOnTheRadarOnlyWhileItSeesThePlayer)
{
    double listedAtStart = -1, listedInSight = -1, listedAfter = -1, alphaAfter = 0, lowest = 1;
    OnCreate([&] {
        Units(2900, 2900);
        Area(500, 500);
        Value hunter = instance_create(500, 500, obj_Ai_New_Hunter);
        auto listed = [&] { return ds_list_find_index(global.red_list, hunter) >= 0 ? 1.0 : 0.0; };
        listedAtStart = listed();
        of(hunter)[LOS_TO_PLAYER] = 1;
        RunEvent(rux_Object_obj_Ai_New_Hunter_Step_0, hunter);
        listedInSight = listed();
        of(hunter)[LOS_TO_PLAYER] = 0;
        RunEvent(rux_Object_obj_Ai_New_Hunter_Step_0, hunter);
        listedAfter = listed();
        alphaAfter = Of(hunter, gun_alpha);
        for (int i = 0; i < 100; ++i) RunEvent(rux_Object_obj_Ai_New_Hunter_Step_0, hunter);
        lowest = Of(hunter, stealth_alpha_current);
    });
    EXPECT_EQ(RunRoom(1), 0) << console;
    EXPECT_EQ(listedAtStart, 0);
    EXPECT_EQ(listedInSight, 1);
    EXPECT_EQ(listedAfter, 0);
    EXPECT_NEAR(alphaAfter, 0.99, 1e-9);
    EXPECT_NEAR(lowest, 0.15, 1e-9);
}

// The tank carries its pipe-bomb launcher along.
TEST_F(Kinds, TheTankCarriesItsLauncher)
{
    Value tank;
    double dx = 99, dy = 99, launchers = 0;
    OnCreate([&] {
        Units(2900, 2900);
        Area(900, 500);
        tank = instance_create(500, 500, obj_Ai_New_Tank);
    });
    OnStep([&] {
        Value launcher = of(tank)[kit::vars::launcher];
        dx = Value(of(launcher)[x]).Real() - Value(of(tank)[x]).Real();
        dy = Value(of(launcher)[y]).Real() - Value(of(tank)[y]).Real();
        launchers = Count(obj_Pipebomb_Emitter_Test);
    });
    EXPECT_EQ(RunRoom(20), 0) << console;
    EXPECT_EQ(launchers, 1);
    EXPECT_NEAR(dx, 0, 3);
    EXPECT_NEAR(dy, 0, 3);
}

} // namespace
