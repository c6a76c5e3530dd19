// The wrecks: a dead drone's sound, its eight-step animation and its fireworks; the factory's inert wreck;
// the pod wrecks' hold, sparks, burial check and fade.
#include "tests/game/drones/DroneRoom.h"

#include <algorithm>

namespace {

class Wrecks : public DroneRoom {};

TEST_F(Wrecks, ADeadDronePlaysItsSoundAndEndsWithTwoFireworksAfterEightSteps)
{
    for (int32_t wreck : {obj_Dead_Drone, obj_Dead_Drone_Mini}) {
        harness::The() = harness::State{};
        console.clear();
        SpyOn("audio_play_sound");
        SpyOn("action_effect");
        std::vector<double> alive;
        OnCreate([&] {
            Mission(false);
            instance_create(400, 300, wreck);
            instance_create(600, 300, wreck); // two wrecks: two sounds, four fireworks
        });
        OnStep([&] { alive.push_back(Count(wreck)); });
        EXPECT_EQ(RunRoom(9), 0) << console;
        EXPECT_EQ(alive, (std::vector<double>{2, 2, 2, 2, 2, 2, 2, 0, 0})) << wreck;
        std::vector<harness::SpiedCall> sounds = CallsOf("audio_play_sound"), effects = CallsOf("action_effect");
        ASSERT_EQ(sounds.size(), 2u);
        EXPECT_EQ(sounds[0].args, (std::vector<std::string>{std::to_string(snd_Explosion_1), "0", "0"}));
        ASSERT_EQ(effects.size(), 4u);
        EXPECT_EQ(effects[0].args, (std::vector<std::string>{"3", "-2", "-4", "0", "16744703", "1"}));
        EXPECT_EQ(effects[1].args, (std::vector<std::string>{"3", "2", "4", "1", "8421504", "0"}));
    }
}

TEST_F(Wrecks, TheFactoryWreckStaysInertAndCountsForNothing)
{
    Value wreck;
    double health = 0, damage = 1, exists = 0, badguys = -1;
    OnCreate([&] {
        Mission(false);
        wreck = instance_create(500, 500, obj_Drone_Spawn_Dead);
        health = Value(of(wreck)[my_health]).Real();
        damage = Value(of(wreck)[my_damage]).Real();
        of(wreck)[my_health] = -5; // nothing reads it
    });
    OnStep([&] {
        exists = instance_exists(wreck) ? 1 : 0;
        badguys = Badguys();
    });
    EXPECT_EQ(RunRoom(30), 0) << console;
    EXPECT_EQ(health, 18);
    EXPECT_EQ(damage, 0);
    EXPECT_EQ(exists, 1);
    EXPECT_EQ(badguys, 0);
}

// Held at its creation pose for 20 steps, a wreck then falls; it bursts three sparks in its first step
// and every 30 steps after, while its five seconds last.
TEST_F(Wrecks, APodWreckHoldsItsPoseTwentyStepsAndSparksEveryThirtySteps)
{
    PhysicsWorld(10);
    Value wreck;
    std::vector<double> ys;
    std::vector<int> bursts;
    int frame = 0;
    SpyOn("part_emitter_burst", [&] { bursts.push_back(frame + 1); });
    OnCreate([&] {
        Mission(false);
        wreck = instance_create(100, 100, obj_Miner_Pod_Dead);
    });
    OnStep([&] {
        ++frame;
        ys.push_back(Value(of(wreck)[y]).Real());
    });
    EXPECT_EQ(RunRoom(160), 0) << console;
    // Put back every Step (its speed is kept): the world's step that follows moves it by one step's worth.
    for (int f = 0; f < 19; ++f) EXPECT_LT(ys[f] - 100, 2.5) << f + 1;
    EXPECT_GT(ys[40], 110); // falling once let go
    EXPECT_EQ(bursts, (std::vector<int>{1, 31, 61, 91, 121})); // the sparks end with the 150th step
    EXPECT_EQ(CallsOf("part_emitter_burst").front().args.back(), "3");
}

// A wreck with another lying on it makes way: its REMOVE is set, it fades and is gone after 23 fading
// steps; the upper one stays.
TEST_F(Wrecks, TheLowerOfTwoStackedWrecksFadesAway)
{
    Value lower, upper;
    std::vector<double> lowerRemove, upperRemove;
    int gone = 0, frame = 0;
    OnCreate([&] {
        Mission(false);
        lower = instance_create(300, 300, obj_Miner_Pod_Dead);
        upper = instance_create(300, 300 - Value(of(lower)[sprite_height]).Real(), obj_Miner_Pod_Dead);
    });
    OnStep([&] {
        ++frame;
        if (!instance_exists(lower)) {
            if (!gone) gone = frame;
            return;
        }
        lowerRemove.push_back(Value(of(lower)[REMOVE]).Real());
        upperRemove.push_back(Value(of(upper)[REMOVE]).Real());
    });
    EXPECT_EQ(RunRoom(40), 0) << console;
    ASSERT_GE(lowerRemove.size(), 5u);
    EXPECT_EQ(lowerRemove[1], 0); // two steps of history before it counts as at rest
    int set = int(std::find(lowerRemove.begin(), lowerRemove.end(), 1.0) - lowerRemove.begin()) + 1;
    EXPECT_LE(set, 4);
    EXPECT_EQ(upperRemove.back(), 0);
    EXPECT_EQ(gone, set + 23); // fading from the step after
}

} // namespace
