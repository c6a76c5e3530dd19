// The impact flashes the gun rounds and the enemy shots leave: shown for one run of their frames, kept
// while their impact sound plays out, then gone with their emitter, so that a long fight leaves none.
#include "tests/game/weapons/WeaponRoom.h"

#include "runner/audio/AudioEmitter.h"

#include <set>

namespace {

class ImpactFlashes : public WeaponRoom {};

// 200 rounds, a player's gun round and an enemy bullet each step for 100 steps, fired across the mission
// room: some end on leaving it, the others when their life runs out. Each leaves one flash, and once the
// last flash has played and its sound has played out no flash and none of their emitters is left.
TEST_F(ImpactFlashes, TwoHundredRoundsLeaveNoFlashOnceTheFlashesHavePlayed)
{
    int frame = 0;
    std::set<int32_t> flashes, emitters;
    double liveAtLastShot = -1, left = -1, roundsLeft = -1;
    OnCreate([&] { NewMission(); });
    OnStep([&] {
        ++frame;
        if (frame <= 100) {
            Value round = instance_create(1500, 100 + frame * 25, obj_Bullet);
            Value bullet = instance_create(1500, 100 + frame * 25, obj_Ai_Bullet);
            for (const Value& shot : {round, bullet}) {
                emitters.insert(Value(of(shot)[s_emit]).Int());
                of(shot)[phy_rotation] = frame % 2 ? 90 : 0; // every other pair towards the left edge
                WITH(shot) { physics_apply_local_force(0, 0, 0, -400); }
            }
        }
        for (int32_t kind : {obj_Bullet_Impact, obj_Bullet_Impact_Ai}) WITH(kind) { flashes.insert(Value(id).Int()); }
        if (frame == 100) liveAtLastShot = Count(obj_Bullet_Impact) + Count(obj_Bullet_Impact_Ai);
        left = Count(obj_Bullet_Impact) + Count(obj_Bullet_Impact_Ai);
        roundsLeft = Count(obj_Bullet) + Count(obj_Ai_Bullet);
    });
    EXPECT_EQ(RunRoom(100 + 161 + 100), 0) << console; // the last shots' lives, then the sounds' lengths
    EXPECT_EQ(roundsLeft, 0);
    EXPECT_EQ(flashes.size(), 200u);
    EXPECT_GT(liveAtLastShot, 0); // flashes do stay while their sounds play
    EXPECT_LT(liveAtLastShot, 200);
    EXPECT_EQ(left, 0);
    int kept = 0;
    for (int32_t emitter : emitters) kept += Audio_EmitterExists(emitter) ? 1 : 0;
    EXPECT_EQ(kept, 0);
    EXPECT_EQ(console.find("ERROR"), std::string::npos) << console;
}

// One flash of each kind, made in a Step: shown in that step (so drawn once), hidden from the end of its
// one frame in the next, and gone in the step its impact sound has played out (the round's sound on the
// round's emitter, the enemy flash's on its own).
TEST_F(ImpactFlashes, AFlashShowsOnceAndEndsWhenItsSoundHasPlayedOut)
{
    struct Case {
        int32_t shot, flash;
    } cases[] = {{obj_Bullet, obj_Bullet_Impact}, {obj_Ai_Bullet, obj_Bullet_Impact_Ai}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flash);
        harness::The() = harness::State{};
        console.clear();
        int frame = 0, wait = 0;
        std::vector<double> shown;
        double angle = -1;
        OnCreate([&] {
            NewMission();
            wait = int(std::ceil(Value(audio_sound_length(snd_Bullet_Blockout_Impact)).Real() * 30)) + 1;
        });
        OnStep([&] {
            ++frame;
            if (frame == 1) {
                Value shot = instance_create(1500, 1500, c.shot);
                of(shot)[image_angle] = 30;
                WITH(shot) { instance_destroy(); }
                angle = Value(of(instance_find(c.flash, 0))[image_angle]).Real();
            }
            Value flash = instance_find(c.flash, 0);
            shown.push_back(instance_exists(flash) ? Value(of(flash)[visible]).Real() : -1);
        });
        SpyOn("audio_play_sound_on");
        EXPECT_EQ(RunRoom(100), 0) << console;
        ASSERT_GT(wait, 2);
        ASSERT_LT(wait, 100);
        EXPECT_EQ(angle, 30);
        std::vector<double> expected(size_t(wait), 0);
        expected[0] = 1;
        expected.resize(100, -1);
        EXPECT_EQ(shown, expected);
        int impacts = 0;
        for (const auto& call : SpiedCalls())
            if (call.name == "audio_play_sound_on" && std::stod(call.args[1]) == snd_Bullet_Blockout_Impact) ++impacts;
        EXPECT_EQ(impacts, 1);
    }
}

} // namespace
