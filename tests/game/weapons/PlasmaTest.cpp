// The energy shots: the arc swells, fades and runs its damage down from 5, ending in step 50 whatever
// pauses, with its sound; an enemy it starts to touch takes the damage of that step once; the bolt lives
// 90 steps like a round and ends in a spark.
#include "tests/game/weapons/WeaponRoom.h"

namespace {

class Plasma : public WeaponRoom {};

TEST_F(Plasma, TheArcRunsDownInFiftyStepsAndIsNotStoppedByAPause)
{
    Value arc;
    std::vector<double> width, height, alpha, part, damage;
    std::vector<int> alive;
    OnCreate([&] {
        NewMission();
        global.PAUSED = 1;
        arc = instance_create(1500, 1500, obj_Arc);
    });
    OnStep([&] {
        alive.push_back(Value(instance_exists(arc)).Int());
        if (!instance_exists(arc)) return;
        width.push_back(Value(of(arc)[image_xscale]).Real());
        height.push_back(Value(of(arc)[image_yscale]).Real());
        alpha.push_back(Value(of(arc)[image_alpha]).Real());
        part.push_back(Value(of(arc)[PART_ON]).Real());
        damage.push_back(Value(of(arc)[bullet_damage]).Real());
    });
    SpyOn("audio_play_sound");
    EXPECT_EQ(RunRoom(55), 0) << console;
    int seen = int(std::find(alive.begin(), alive.end(), 0) - alive.begin());
    EXPECT_EQ(seen, 49); // destroyed in its 50th begin step
    ASSERT_GE(width.size(), 46u);
    // The image scale and alpha are single-precision fields: 0.125 + 35 x 0.025 comes to just under 1, so
    // the width is full, and the fade starts, in step 36, and the rest follows a step later.
    EXPECT_NEAR(width[0], 0.15, 1e-6);
    EXPECT_LT(width[34], 1);
    EXPECT_EQ(width[35], 1);
    EXPECT_LT(height[23], 1);
    EXPECT_EQ(height[24], 1);
    EXPECT_EQ(alpha[34], 1);
    EXPECT_NEAR(alpha[35], 0.9, 1e-6);
    EXPECT_EQ(part[40], 1);
    EXPECT_EQ(part[41], 0);
    EXPECT_NEAR(alpha[44], 0, 1e-6);
    EXPECT_LT(alpha[46], 0);
    EXPECT_NEAR(damage[0], 4.9, 1e-9);
    int sounds = 0;
    for (const auto& call : SpiedCalls())
        if (call.name == "audio_play_sound") {
            ++sounds;
            EXPECT_EQ(std::stod(call.args[0]), snd_Plasma_Impact_1);
        }
    EXPECT_EQ(sounds, 1);
}

TEST_F(Plasma, AnEnemyTouchedByTheArcTakesThatStepsDamageAndTheArcFliesOn)
{
    double damage = -1, alive = -1;
    OnCreate([&] {
        NewMission();
        Value arc = instance_create(1500, 1500, obj_Arc);
        Value enemy = instance_create(1000, 1000, obj_Ai_Mover);
        of(enemy)[my_damage] = 0;
        of(arc)[bullet_damage] = 5 - 0.1 * 7;
        Contact(arc, enemy);
        damage = Value(of(enemy)[my_damage]).Real();
        alive = Value(instance_exists(arc)).Real();
    });
    EXPECT_EQ(RunRoom(1), 0) << console;
    EXPECT_NEAR(damage, 4.3, 1e-9);
    EXPECT_EQ(alive, 1);
}

TEST_F(Plasma, TheBoltLives90StepsAndEndsInASpark)
{
    Value bolt;
    std::vector<int> alive;
    OnCreate([&] {
        NewMission();
        bolt = instance_create(1500, 1500, obj_Plasma);
    });
    OnStep([&] { alive.push_back(Value(instance_exists(bolt)).Int()); });
    SpyOn("action_effect");
    EXPECT_EQ(RunRoom(95), 0) << console;
    EXPECT_EQ(int(std::find(alive.begin(), alive.end(), 0) - alive.begin()), 90);
    ASSERT_EQ(SpiedCalls().size(), 1u);
    EXPECT_EQ(std::stod(SpiedCalls()[0].args.at(0)), ef_spark);
    EXPECT_EQ(std::stod(SpiedCalls()[0].args.at(4)), 8388863);
}

} // namespace
