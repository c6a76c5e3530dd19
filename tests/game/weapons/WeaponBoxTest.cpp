// The weapon boxes: the ship flying in counts the pickup in the profile, prints the count and leaves the
// opening, which rings each step with its colour and removes itself at its animation's end.
#include "tests/game/weapons/WeaponRoom.h"

namespace {

class WeaponBoxes : public WeaponRoom {};

TEST_F(WeaponBoxes, TwoGunBoxesAndABombBoxAreCountedAndOpened)
{
    double guns = -1, bombs = -1, boxes = -1, openings = -1, damage = -1;
    Value openingGun;
    std::vector<int> openAlive;
    OnCreate([&] {
        NewMission();
        of(obj_Player_Info)[player_gun] = 0;
        of(obj_Player_Info)[bomb_type] = 0;
        Value ship = scripts::get_player_ship(2500, 2500);
        Value a = instance_create(500, 500, obj_Gun), b = instance_create(700, 500, obj_Gun);
        Value c = instance_create(900, 500, obj_BombBox);
        damage = Value(of(a)[player_Damage]).Real();
        Contact(a, ship);
        Contact(b, ship);
        Contact(c, ship);
        guns = Value(of(obj_Player_Info)[player_gun]).Real();
        bombs = Value(of(obj_Player_Info)[bomb_type]).Real();
        boxes = Count(obj_Gun) + Count(obj_BombBox);
        openings = Count(obj_Gun_Open) + Count(obj_BombBox_Open);
        openingGun = instance_find(obj_Gun_Open, 0);
    });
    OnStep([&] { openAlive.push_back(Count(obj_Gun_Open) + Count(obj_BombBox_Open)); });
    SpyOn("action_effect");
    SpyOn("audio_play_sound");
    EXPECT_EQ(RunRoom(14), 0) << console;
    EXPECT_EQ(damage, 0);
    EXPECT_EQ(guns, 2);
    EXPECT_EQ(bombs, 1);
    EXPECT_EQ(boxes, 0);
    EXPECT_EQ(openings, 3);
    size_t one = console.find("Player gun #:1\n"), two = console.find("Player gun #:2\n");
    size_t bomb = console.find("Player bomb #:1\n");
    ASSERT_NE(bomb, std::string::npos) << console;
    EXPECT_LT(one, two);
    EXPECT_LT(two, bomb);
    std::vector<double> sounds;
    int green = 0, red = 0;
    for (const auto& call : SpiedCalls()) {
        if (call.name == "audio_play_sound") sounds.push_back(std::stod(call.args.at(0)));
        if (call.name == "action_effect") {
            EXPECT_EQ(std::stod(call.args.at(0)), ef_ring);
            EXPECT_EQ(std::stod(call.args.at(3)), 0);
            double colour = std::stod(call.args.at(4));
            green += colour == 16384;
            red += colour == 128;
        }
    }
    const double up1 = snd_Upgrade_1, up2 = snd_Upgrade_2;
    EXPECT_EQ(sounds, (std::vector<double>{up1, up1, up2}));
    // One ring a step from each opening for the ten frames of its animation.
    EXPECT_GE(green, 2 * 9);
    EXPECT_LE(green, 2 * 10);
    EXPECT_GE(red, 9);
    EXPECT_LE(red, 10);
    EXPECT_EQ(openAlive.back(), 0);
}

} // namespace
