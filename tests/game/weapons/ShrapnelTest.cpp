// The shrapnel pieces: the player's hurts each enemy it passes and the ship with 10, the enemy's only the
// ship with 2; neither ends on a hit; a piece lives 6 steps unless its creator says otherwise.
#include "tests/game/weapons/WeaponRoom.h"

namespace {

class Shrapnel : public WeaponRoom {};

TEST_F(Shrapnel, APieceHurtsWhatItPassesAndFliesOn)
{
    double first = -1, second = -1, ship = -1, alive = -1;
    OnCreate([&] {
        NewMission();
        Value piece = instance_create(1500, 1500, obj_Bomb_Shrapnel);
        Value a = instance_create(1000, 1000, obj_Ai_Mover), b = instance_create(1000, 1000, obj_Ai_Drone);
        of(a)[my_damage] = 0;
        Value target = scripts::get_player_ship(2500, 2500);
        of(target)[damage] = 1;
        Contact(piece, a);
        Contact(piece, b);
        Value enemyPiece = instance_create(1500, 1500, obj_Ai_Bomb_Shrapnel);
        Contact(piece, target);
        Contact(enemyPiece, target);
        first = Value(of(a)[my_damage]).Real();
        second = Value(of(b)[my_damage]).Real();
        ship = Value(of(target)[damage]).Real();
        alive = Value(instance_exists(piece)).Real() + Value(instance_exists(enemyPiece)).Real();
    });
    EXPECT_EQ(RunRoom(1), 0) << console;
    EXPECT_EQ(first, 10);
    EXPECT_EQ(second, 10); // a drone whose damage had no value starts from 0
    EXPECT_EQ(ship, 1 + 10 + 2);
    EXPECT_EQ(alive, 2);
}

TEST_F(Shrapnel, APieceLivesSixStepsUnlessToldOtherwise)
{
    Value plain, told;
    std::vector<int> plainAlive, toldAlive;
    OnCreate([&] {
        NewMission();
        plain = instance_create(1500, 1500, obj_Ai_Bomb_Shrapnel);
        told = instance_create(1500, 1500, obj_Bomb_Shrapnel);
        of(told)[kit::vars::alarm][0] = 12;
    });
    OnStep([&] {
        plainAlive.push_back(Value(instance_exists(plain)).Int());
        toldAlive.push_back(Value(instance_exists(told)).Int());
    });
    EXPECT_EQ(RunRoom(15), 0) << console;
    EXPECT_EQ(int(std::find(plainAlive.begin(), plainAlive.end(), 0) - plainAlive.begin()), 5);
    EXPECT_EQ(int(std::find(toldAlive.begin(), toldAlive.end(), 0) - toldAlive.begin()), 11);
}

} // namespace
