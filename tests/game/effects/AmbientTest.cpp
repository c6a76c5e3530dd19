// The ambient objects: the sound marker's loop and its Room End, the particle areas and the shared types
// they change, the thrusters' puffs.
#include "tests/game/effects/EffectsRoom.h"

#include "runner/effects/EffectsState.h"

using namespace kit;

// The marker loops snd_Coin_3 from Room Start; its Room End stops every voice of that sound, another
// object's too, and leaves other sounds playing; a range changed by instance code does not reach the
// falloff, a changed sound does.
TEST_F(EffectsTest, TheAmbientMarkerLoopsItsSoundAndItsRoomEndStopsEveryVoiceOfIt)
{
    SpyOn("audio_play_sound_on");
    SpyOn("audio_emitter_falloff");
    Value marker, other, unrelated;
    double before = -1, otherBefore = -1, after = -1, otherAfter = -1, unrelatedAfter = -1;
    OnCreate([&] {
        Stands();
        marker = instance_create(100, 100, obj_Snd_Ambient);
        of(marker)[range] = 900; // after the falloff was set
    });
    OnStep([&] {
        ++step;
        if (step == 1) {
            other = audio_play_sound(snd_Coin_3, 1, true);
            unrelated = audio_play_sound(snd_Reactor, 1, true);
        }
        if (step == 2) {
            before = Real(audio_is_playing(snd_Coin_3));
            otherBefore = Real(audio_is_playing(other));
            WITH(marker) { event_perform(ev_other, ev_room_end); }
        }
        if (step == 3) {
            after = Real(audio_is_playing(snd_Coin_3));
            otherAfter = Real(audio_is_playing(other));
            unrelatedAfter = Real(audio_is_playing(unrelated));
        }
    });
    RunCatalogue(3);
    ASSERT_EQ(CallsOf("audio_play_sound_on").size(), 1u);
    EXPECT_EQ(CallsOf("audio_play_sound_on")[0][1], std::to_string(snd_Coin_3));
    EXPECT_EQ(CallsOf("audio_play_sound_on")[0][2], "1");
    ASSERT_EQ(CallsOf("audio_emitter_falloff").size(), 1u);
    EXPECT_EQ(CallsOf("audio_emitter_falloff")[0][1], "120");
    EXPECT_EQ(CallsOf("audio_emitter_falloff")[0][2], "300");
    EXPECT_EQ(before, 1);
    EXPECT_EQ(otherBefore, 1);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(otherAfter, 0);
    EXPECT_EQ(unrelatedAfter, 1);
    EXPECT_TRUE(NoErrors()) << console.substr(0, 2000);
}

// Two dirt areas: the one that starts last decides the shared dirt type's colour and gravity for every
// user; a colour of 0 counts as none; the level set-up run again makes the type anew with its own values.
// A dust area bursts twelve particles along the top edge of its box and streams from there.
TEST_F(EffectsTest, ParticleAreasChangeTheSharedTypesAndStreamAlongTheirTopEdge)
{
    SpyOn("part_emitter_region");
    SpyOn("part_emitter_burst");
    double colour = -1, gravity = -1, newColour = -1, newGravity = -1, top = 0, left = 0, right = 0;
    OnCreate([&] {
        Stands();
        Value first = instance_create(100, 100, obj_Particles_Drop);
        of(first)[my_part_col] = 255;
        of(first)[my_gravity] = 0.3;
        Value second = instance_create(400, 100, obj_Particles_Drop);
        of(second)[my_part_col] = 0; // no colour: the first's stays
        of(second)[my_gravity] = 0.7;
        Value dust = instance_create(600, 200, obj_Particles_Space);
        of(dust)[image_xscale] = 3;
        top = Real(of(dust)[bbox_top]);
        left = Real(of(dust)[bbox_left]);
        right = Real(of(dust)[bbox_right]);
    });
    OnStep([&] {
        ++step;
        if (step != 1) return;
        const ParticleType* dirt = ParticleType_Get(Value(global.part_Dirt_Drop).Int());
        colour = dirt->colour[0];
        gravity = dirt->gravityAmount;
        CallScript("setup_Particle_Systems");
        const ParticleType* fresh = ParticleType_Get(Value(global.part_Dirt_Drop).Int());
        newColour = fresh->colour[0];
        newGravity = fresh->gravityAmount;
    });
    RunCatalogue(1);
    EXPECT_EQ(colour, 255);
    EXPECT_NEAR(gravity, 0.7, 1e-6);
    EXPECT_EQ(newColour, 0x404040);
    EXPECT_NEAR(newGravity, 0.1, 1e-6);
    // The dust area's line: from its left to its right edge at the height of its top.
    bool line = false;
    for (const auto& call : CallsOf("part_emitter_region"))
        if (call[2] == Value(left).Text() && call[3] == Value(right).Text() && call[4] == Value(top).Text() &&
            call[5] == Value(top).Text() && call[7] == std::to_string(ps_distr_invgaussian))
            line = true;
    EXPECT_TRUE(line);
    size_t twelve = 0;
    for (const auto& call : CallsOf("part_emitter_burst"))
        if (call[3] == "12") ++twelve;
    EXPECT_EQ(twelve, 1u);
    EXPECT_TRUE(NoErrors()) << console.substr(0, 2000);
}

// A thruster puffs eight particles a step from two areas at its lower edge, none while the game is paused.
TEST_F(EffectsTest, AThrusterPuffsEightParticlesAStepExceptInAPause)
{
    std::vector<std::vector<std::string>> regions;
    std::vector<int> bursts;
    SpyOn("part_emitter_region");
    SpyOn("part_emitter_burst", [&] { bursts.push_back(step); });
    OnCreate([&] {
        Stands();
        instance_create(100, 200, obj_Ship_Thruster);
    });
    OnStep([&] {
        ++step;
        global.PAUSED = step == 2 ? 1 : 0;
    });
    RunCatalogue(4);
    // The thruster steps before the harness, so its step n sees the harness's count n - 1 and the pause
    // the harness set in step n - 1: steps 1, 2 and 4 puff, two bursts each, step 3 does not.
    EXPECT_EQ(bursts, (std::vector<int>{0, 0, 1, 1, 3, 3}));
    auto calls = CallsOf("part_emitter_region");
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ((std::vector<std::string>(calls[0].begin() + 2, calls[0].begin() + 6)),
              (std::vector<std::string>{"102", "114", "228", "231"}));
    EXPECT_EQ((std::vector<std::string>(calls[1].begin() + 2, calls[1].begin() + 6)),
              (std::vector<std::string>{"118", "130", "228", "231"}));
    for (const auto& call : CallsOf("part_emitter_burst")) EXPECT_EQ(call[3], "4");
}

// The animation test objects: the bitmap one's skeleton call does nothing and it cycles its frames; the
// skeleton one walks in skin "1" from its first frame.
TEST_F(EffectsTest, TheAnimationTestObjectsSetTheirAnimations)
{
    Drawing();
    Value bitmap, walker;
    std::string walk, skin, bitmapAnim;
    double frame = -1;
    OnCreate([&] {
        Stands();
        bitmap = instance_create(100, 100, obj_Anim_Test);
        walker = instance_create(200, 100, obj_w);
    });
    OnStep([&] {
        if (++step != 3) return;
        WITH(walker) {
            walk = Value(skeleton_animation_get()).Text();
            skin = Value(skeleton_skin_get()).Text();
        }
        WITH(bitmap) { bitmapAnim = Value(skeleton_animation_get()).Text(); }
        frame = Real(of(bitmap)[image_index]);
    });
    RunCatalogue(3);
    EXPECT_EQ(walk, "walk");
    EXPECT_EQ(skin, "1");
    EXPECT_EQ(bitmapAnim, "");
    EXPECT_GT(frame, 0);
    EXPECT_TRUE(NoErrors()) << console.substr(0, 2000);
}
