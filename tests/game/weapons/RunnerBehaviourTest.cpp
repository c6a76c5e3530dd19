// What the weapons rely on of the runner: lengthdir in single precision. (That freeing an audio emitter
// stops its sounds is the audio library's own test; the game harness runs without a sound device.)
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

} // namespace
