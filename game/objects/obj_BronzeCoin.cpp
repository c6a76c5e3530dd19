// The bronze coin, worth 1: spins, keeps its invisible companion on itself, and is collected by the ship.
#include "game/kit/Kit.h"
#include "game/kit/Relative.h"

VARIABLES(coin_Col, count, money, sprite_frame, sprite_speed);

EVENT(obj_BronzeCoin, Create)
{
    sprite_frame = 0;
    sprite_speed = 4;
    count = 0;
    coin_Col = instance_create(x, y, obj_CoinCollect);
}

EVENT(obj_BronzeCoin, Step)
{
    of(coin_Col)[phy_position_x] = x;
    of(coin_Col)[phy_position_y] = y;
}

EVENT(obj_BronzeCoin, Collision_obj_Player, 0)
{
    of(obj_Player_Info)[money] += 1;
    kit::AddScore(1);
    action_kill_object();
}

EVENT(obj_BronzeCoin, Draw)
{
    if (count == sprite_speed) {
        sprite_frame += 1;
        if (sprite_frame > image_number) sprite_frame = 0;
        count = 0;
    }
    draw_sprite(spr_BronzeCoin, sprite_frame, x, y);
    count += 1;
}
