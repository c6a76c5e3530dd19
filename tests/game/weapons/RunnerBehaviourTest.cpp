// What the weapons rely on of the runner: lengthdir in single precision, and freeing an audio emitter
// stops the sounds playing on it.
#include "tests/game/weapons/WeaponRoom.h"

namespace {

class RunnerForWeapons : public WeaponRoom {};

TEST_F(RunnerForWeapons, LengthdirWorksInSinglePrecision)
{
    double x60 = 0, y30 = 0, x90 = 1;
    OnCreate([&] {
        x60 = Value(lengthdir_x(10, 60)).Real();
        y30 = Value(lengthdir_y(10, 30)).Real();
        x90 = Value(lengthdir_x(10, 90)).Real();
    });
    EXPECT_EQ(RunRoom(1), 0) << console;
    EXPECT_EQ(x60, double(10.0f * std::cos(float(60 * M_PI / 180)))); // 4.999999523..., not 5
    EXPECT_EQ(x60, 4.999999523162842);
    EXPECT_EQ(y30, -5);
    EXPECT_EQ(x90, 0);
}

TEST_F(RunnerForWeapons, FreeingAnEmitterStopsItsSounds)
{
    double before = -1, after = -1, exists = -1;
    OnCreate([&] {
        Value emitter = audio_emitter_create();
        Value sound = audio_play_sound_on(emitter, snd_Explosion_Bomb, false, 12);
        before = Value(audio_is_playing(sound)).Real();
        audio_emitter_free(emitter);
        after = Value(audio_is_playing(sound)).Real();
        exists = Value(audio_emitter_exists(emitter)).Real();
    });
    EXPECT_EQ(RunRoom(1), 0) << console;
    EXPECT_EQ(before, 1);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(exists, 0);
}

} // namespace
