// The player's shots' shared behaviour: their record, their life of 91 unpaused begin steps, what each
// struck kind suffers (scoring on shooting targets), one ending for two contacts in a step, and the
// default ending's sound and explosion, heard to its end.
#include "tests/game/weapons/WeaponRoom.h"

#include "runner/audio/AudioEmitter.h"

#include <algorithm>
#include <cmath>

namespace {

class ShotParent : public WeaponRoom {};

// A gun round takes the parent's countdown; held paused for its first 10 frames, it lives 10 frames longer.
// It ends in the air with the ground impact sound and no explosion.
class ShotLife : public ShotParent, public ::testing::WithParamInterface<bool> {};

TEST_P(ShotLife, AShotLives91UnpausedBeginStepsAndEndsWithTheGroundSound)
{
    const bool paused = GetParam();
    std::vector<int> alive;
    int frame = 0;
    Value shot;
    OnCreate([&] {
        NewMission();
        shot = instance_create(1500, 1500, obj_Bullet);
        if (paused) global.PAUSED = 1;
    });
    OnStep([&] {
        ++frame;
        if (frame == 10) global.PAUSED = 0;
        alive.push_back(Value(instance_exists(shot)).Int());
    });
    SpyOn("audio_play_sound_on");
    EXPECT_EQ(RunRoom(110), 0) << console;
    // The shot steps before the harness instance: its 91st begin step ends it, so the harness sees it
    // alive in frames 1 to 90.
    int seen = int(std::find(alive.begin(), alive.end(), 0) - alive.begin());
    EXPECT_EQ(seen, paused ? 100 : 90);
    int sounds = 0;
    for (const auto& call : SpiedCalls())
        if (call.name == "audio_play_sound_on") {
            ++sounds;
            ASSERT_GE(call.args.size(), 4u);
            EXPECT_EQ(std::stod(call.args[1]), snd_Bullet_Blockout_Impact);
            EXPECT_EQ(std::stod(call.args[3]), 15);
        }
    EXPECT_EQ(sounds, 1);
}

INSTANTIATE_TEST_SUITE_P(PausedOrNot, ShotLife, ::testing::Bool(), [](const auto& info) { return info.param ? "Paused" : "Running"; });

TEST_F(ShotParent, TheRecordAsTheParentsCreateGivesIt)
{
    double values[12] = {};
    OnCreate([&] {
        NewMission();
        Value shot = instance_create(1500, 1400, obj_Bullet_P_Cannon);
        values[0] = Value(of(shot)[bullet_damage]).Real();
        values[1] = Value(of(shot)[life_time]).Real();
        values[2] = Value(of(shot)[exp_type]).Real();
        values[3] = Value(of(shot)[EXP_ON]).Real();
        values[4] = Value(of(shot)[impact_num]).Real();
        values[5] = Value(of(shot)[my_sound]).Real();
        values[6] = Value(of(shot)[falloff]).Real();
        values[7] = Value(of(shot)[range]).Real();
        values[8] = Value(of(shot)[last_x]).Real();
        values[9] = Value(of(shot)[buf_y]).Real();
        values[10] = Value(of(shot)[IS_PLAYER_BULLET]).Real();
        values[11] = Builtin(shot, "phy_bullet");
    });
    EXPECT_EQ(RunRoom(1), 0) << console;
    const double expected[12] = {4, 90, obj_Explo_Small, 0, 0, -4, 120, 300, 1500, 1400, 0, 1};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(values[i], expected[i]) << i;
}

// Shots struck into shooting targets through the parent's event, one after another: the tallies, the
// target's mark, its damage, the console line and the round's own ending (its flash, no explosion).
TEST_F(ShotParent, AHitOnAShootingTargetScoresForTheSideThatFired)
{
    struct Case {
        int32_t target;
        double isPlayer;
        double player, ally, mark; // the tallies after this hit
    };
    const Case cases[] = {
        {obj_Target_Small, 1, 1, 0, 1},
        {obj_Target_Small, 0, 1, 1, 2},
        {obj_Target_Armoured, 0.4, 1, 2, 2},
        {obj_Ai_Mover, 1, 1, 2, -1}, // its direct parent is not the targets' parent: no score
    };
    struct Seen {
        double damage = -1, player = -1, ally = -1, mark = -1, impacts = -1, gone = -1, explosions = -1;
        size_t printed = 0;
    };
    std::vector<Seen> seen;
    OnCreate([&] {
        Value controller = NewMission();
        for (const Case& c : cases) {
            Value target = instance_create(1000, 1000, c.target);
            of(target)[my_damage] = 3;
            of(target)[sprite_num] = -1;
            Value shot = instance_create(1500, 1500, obj_Bullet);
            of(shot)[IS_PLAYER_BULLET] = c.isPlayer;
            size_t before = console.size();
            Contact(shot, target);
            Seen s;
            s.damage = Value(of(target)[my_damage]).Real();
            s.player = Value(of(controller)[score_player]).Real();
            s.ally = Value(of(controller)[score_ally]).Real();
            s.mark = Value(of(target)[sprite_num]).Real();
            s.impacts = Count(obj_Bullet_Impact);
            s.gone = !Value(instance_exists(shot));
            s.explosions = Count(obj_Explo_Small);
            s.printed = console.find("Scores - player: ", before) == std::string::npos ? 0 : 1;
            seen.push_back(s);
        }
    });
    EXPECT_EQ(RunRoom(1), 0) << console;
    ASSERT_EQ(seen.size(), std::size(cases));
    for (size_t i = 0; i < seen.size(); ++i) {
        const Case& c = cases[i];
        const Seen& s = seen[i];
        EXPECT_EQ(s.damage, 5) << i;
        EXPECT_EQ(s.player, c.player) << i;
        EXPECT_EQ(s.ally, c.ally) << i;
        EXPECT_EQ(s.mark, c.mark) << i;
        EXPECT_EQ(s.impacts, double(i + 1)) << i;
        EXPECT_EQ(s.explosions, 0) << i;
        EXPECT_EQ(s.gone, 1) << i;
        EXPECT_EQ(s.printed, c.mark > 0 ? 1u : 0u) << i;
    }
    EXPECT_NE(console.find("Scores - player: 1 ally: 0\n"), std::string::npos) << console;
    EXPECT_NE(console.find("Scores - player: 1 ally: 2\n"), std::string::npos) << console;
}

// The impact events of each struck kind on shots with the parent's own Destroy (a mini rocket ends in it):
// what the struck thing loses, whether the ending explodes, and whether it hit the ground.
TEST_F(ShotParent, EachStruckKindSuffersItsOwnImpact)
{
    struct Case {
        int32_t kind, struck;
        bool health;
        double after, exploded, dirt;
    };
    const Case cases[] = {
        {obj_Drone_Missile, obj_Drone_Missile, true, 10 - 25, 0, 0},
        {obj_Acid_Drop, obj_Acid_Drop, true, 10 - 25, 0, 0},
        {obj_Ai_Col_Parent, obj_Ai_Mover, false, 10 + 25, 1, 0},
        {obj_Barrier_Parent, obj_Medium_Asteroid, false, 10 + 25, 1, 0},
        {obj_Anim_Col_Parent, obj_Anim_Col_Box, false, 10, 1, 0},
        {obj_Block_Player, obj_Block_Player, false, 10, 1, 0},
        {obj_Blockout_Col_Parent, obj_Blockout_Col_Parent, false, 10, 1, 1},
    };
    std::vector<std::array<double, 3>> seen;
    double dirt = -1; // the shot's HIT_DIRT as its impact destroys it
    SpyOn("instance_destroy", [&] {
        if (Value(object_index) == obj_Mini_Rocket) dirt = Value(HIT_DIRT).Real();
    });
    OnCreate([&] {
        NewMission();
        for (const Case& c : cases) {
            Value struck = instance_create(1000, 1000, c.struck);
            Value shot = instance_create(1500, 1500, obj_Mini_Rocket);
            dirt = -1;
            if (c.health) of(struck)[my_health] = 10;
            else of(struck)[my_damage] = 10;
            double explosions = Count(obj_Explo_Med);
            Contact(shot, struck);
            double after = c.health ? Value(of(struck)[my_health]).Real() : Value(of(struck)[my_damage]).Real();
            seen.push_back({after, Count(obj_Explo_Med) - explosions, dirt});
        }
    });
    EXPECT_EQ(RunRoom(1), 0) << console;
    ASSERT_EQ(seen.size(), std::size(cases));
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i][0], cases[i].after) << i;
        EXPECT_EQ(seen[i][1], cases[i].exploded) << i;
        EXPECT_EQ(seen[i][2], cases[i].dirt) << i;
    }
}

// A drone missile struck by the player's shots goes off where it is once they have taken its health, and
// flies on while some is left: three missiles of health 1, 2 and 3, each struck once by a round of 2.
TEST_F(ShotParent, ADroneMissileShotDownGoesOffWhereItIs)
{
    const double healths[] = {1, 2, 3};
    std::vector<Value> missiles;
    std::vector<double> standing, blasts;
    int frame = 0;
    OnCreate([&] {
        NewMission();
        for (double health : healths) {
            Value missile = instance_create(600 + 300 * health, 1000, obj_Drone_Missile);
            of(missile)[my_health] = health;
            Contact(instance_create(1500, 1500, obj_Bullet), missile);
            missiles.push_back(missile);
        }
    });
    OnStep([&] {
        if (++frame != 2) return;
        for (const Value& missile : missiles) standing.push_back(Value(instance_exists(missile)).Real());
        WITH(obj_BombExplo) { blasts.push_back(std::round(Value(x).Real() / 100) * 100); }
    });
    EXPECT_EQ(RunRoom(2), 0) << console;
    EXPECT_EQ(standing, (std::vector<double>{0, 0, 1}));
    std::sort(blasts.begin(), blasts.end());
    EXPECT_EQ(blasts, (std::vector<double>{900, 1200}));
}

// A struck kind whose my_damage was never given a value takes the damage from 0 instead of stopping the
// game.
TEST_F(ShotParent, DamageToAnInstanceWithoutADamageValueStartsFromZero)
{
    double damage = -1;
    OnCreate([&] {
        NewMission();
        Value rock = instance_create(1000, 1000, obj_Medium_Asteroid);
        Value shot = instance_create(1500, 1500, obj_Bullet);
        Contact(shot, rock);
        damage = Value(of(rock)[my_damage]).Real();
    });
    EXPECT_EQ(RunRoom(1), 0) << console;
    EXPECT_EQ(damage, 2);
}

// Through the physics world: a shot touching two enemies in one step hurts both and ends once, and the
// impact number chooses the sound.
TEST_F(ShotParent, TwoContactsInAStepBothHurtAndTheShotEndsOnce)
{
    Value a, b, shot;
    double damageA = -1, damageB = -1, impacts = -1, alive = -1;
    int frame = 0;
    OnCreate([&] {
        NewMission();
        a = instance_create(1488, 1500, obj_Ai_Mover);
        b = instance_create(1512, 1500, obj_Ai_Mover);
        of(a)[my_damage] = 0;
        of(b)[my_damage] = 0;
        shot = instance_create(1500, 1500, obj_Bullet);
    });
    OnStep([&] {
        if (++frame != 2) return;
        damageA = Value(of(a)[my_damage]).Real();
        damageB = Value(of(b)[my_damage]).Real();
        impacts = Count(obj_Bullet_Impact);
        alive = Value(instance_exists(shot)).Real();
    });
    SpyOn("audio_play_sound_on");
    EXPECT_EQ(RunRoom(3), 0) << console;
    EXPECT_EQ(damageA, 2);
    EXPECT_EQ(damageB, 2);
    EXPECT_EQ(impacts, 1);
    EXPECT_EQ(alive, 0);
    int sounds = 0;
    for (const auto& call : SpiedCalls())
        if (call.name == "audio_play_sound_on") {
            ++sounds;
            EXPECT_EQ(std::stod(call.args[1]), snd_Ai_Impact);
        }
    EXPECT_EQ(sounds, 1);
}

// The mini rocket plays its explosion and then runs the parent's ending, whose sound the impact number,
// truncated, chooses: 0 and 0.9 the ground's, 1.7 the enemy's, 2 none.
TEST_F(ShotParent, TheImpactNumberIsTruncatedToChooseTheSound)
{
    const double numbers[] = {0, 1.7, 0.9, 2};
    OnCreate([&] {
        NewMission();
        for (double n : numbers) {
            Value shot = instance_create(1500, 1500, obj_Mini_Rocket);
            of(shot)[impact_num] = n;
            WITH(shot) { instance_destroy(); }
        }
    });
    SpyOn("audio_play_sound_on");
    EXPECT_EQ(RunRoom(1), 0) << console;
    std::vector<double> sounds;
    for (const auto& call : SpiedCalls())
        if (call.name == "audio_play_sound_on") sounds.push_back(std::stod(call.args[1]));
    const double bomb = snd_Explosion_Bomb, ground = snd_Bullet_Blockout_Impact, enemy = snd_Ai_Impact;
    EXPECT_EQ(sounds, (std::vector<double>{bomb, ground, bomb, enemy, bomb, ground, bomb}));
}

// The default ending's sounds play out on the shot's emitter: it outlives the shot, held by a hidden
// impact flash, for the longest of them (the mini rocket's blast and impact sound, the capital-ship
// shell's enemy impact), and is freed with the flash in the step the last one has played out.
TEST_F(ShotParent, TheEndingsSoundsAreHeardToTheirEndThenTheEmitterIsFreed)
{
    struct Case {
        int32_t shot;
        double impact;
        std::vector<int32_t> sounds;
    } cases[] = {
        {obj_Mini_Rocket, 0, {snd_Explosion_Bomb, snd_Bullet_Blockout_Impact}},
        {obj_Cap_Ship_Bullet, 1, {snd_Ai_Impact}},
        {obj_Cap_Ship_Bullet, 2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.shot << " impact " << c.impact);
        harness::The() = harness::State{};
        console.clear();
        int frame = 0, wait = 1;
        Value emitter = -1;
        double atEnd = -1, before = -1, after = -1, shown = -1, flashesLeft = -1;
        OnCreate([&] {
            NewMission();
            Value shot = instance_create(1500, 1500, c.shot);
            of(shot)[impact_num] = c.impact;
            emitter = of(shot)[s_emit];
            WITH(shot) { instance_destroy(); }
            atEnd = Audio_EmitterExists(emitter.Int());
            for (int32_t sound : c.sounds)
                wait = std::max(wait, int(std::ceil(Value(audio_sound_length(sound)).Real() * 30)) + 1);
        });
        OnStep([&] {
            ++frame;
            WITH(obj_Bullet_Impact) { shown = std::max(shown, Value(visible).Real()); }
            if (frame == wait - 1) before = Audio_EmitterExists(emitter.Int());
            if (frame == wait) after = Audio_EmitterExists(emitter.Int());
            flashesLeft = Count(obj_Bullet_Impact);
        });
        EXPECT_EQ(RunRoom(100), 0) << console;
        EXPECT_LT(wait, 100);
        if (!c.sounds.empty()) {
            EXPECT_GT(wait, 1);
            EXPECT_EQ(atEnd, 1);
            EXPECT_EQ(before, 1);
        }
        EXPECT_EQ(after, 0);
        EXPECT_NE(shown, 1); // the flash that holds the emitter is never shown
        EXPECT_EQ(flashesLeft, 0);
        EXPECT_EQ(console.find("ERROR"), std::string::npos) << console;
    }
}

TEST_F(ShotParent, LeavingTheRoomEndsTheShot)
{
    double alive = -1;
    Value shot;
    OnCreate([&] {
        NewMission();
        shot = instance_create(-50, 1500, obj_Bullet);
    });
    OnStep([&] { alive = Value(instance_exists(shot)).Real(); });
    EXPECT_EQ(RunRoom(2), 0) << console;
    EXPECT_EQ(alive, 0);
}

// A room change removes the shots still flying without their Destroy event: their sound emitter is freed
// at the room's end all the same, and no ending of theirs (sound, explosion) runs. A shot whose own Create
// makes no emitter (the plasma bolt) ends its room without an error.
TEST_F(ShotParent, AShotStillFlyingWhenItsRoomEndsFreesItsSoundEmitter)
{
    int creates = 0, frame = 0;
    Value emitter = -1;
    double existed = -1, existsAfter = -1;
    OnCreate([&] {
        if (++creates == 1) {
            NewMission();
            Value shot = instance_create(1500, 1500, obj_Bullet);
            instance_create(1400, 1500, obj_Plasma);
            emitter = of(shot)[s_emit];
            existed = Value(audio_emitter_exists(emitter)).Real();
        } else {
            existsAfter = Value(audio_emitter_exists(emitter)).Real();
        }
    });
    OnStep([&] {
        if (++frame == 2) room_restart();
    });
    SpyOn("audio_play_sound_on");
    EXPECT_EQ(RunRoom(4), 0) << console;
    EXPECT_EQ(creates, 2);
    EXPECT_EQ(existed, 1);
    EXPECT_EQ(existsAfter, 0);
    for (const auto& call : SpiedCalls()) EXPECT_NE(call.name, "audio_play_sound_on");
    EXPECT_EQ(console.find("ERROR"), std::string::npos) << console;
}

} // namespace
