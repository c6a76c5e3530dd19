// The gold coin, worth 10: spins from a random even frame and is collected by the ship.
#include "game/kit/Kit.h"
#include "game/kit/Relative.h"

VARIABLES(count, money, sprite_frame, sprite_speed);

EVENT(obj_GoldCoin, Create)
{
    sprite_frame = round(kit::fn::random(image_number)) * 2;
    sprite_speed = 3;
    count = 0;
}

EVENT(obj_GoldCoin, Collision_obj_Player, 0)
{
    of(obj_Player_Info)[money] += 10;
    kit::AddScore(10);
    action_kill_object();
}

EVENT(obj_GoldCoin, Draw)
{
    if (count == sprite_speed) {
        sprite_frame += 1;
        if (sprite_frame > image_number) sprite_frame = 0;
        count = 0;
    }
    draw_sprite(spr_GoldCoin, sprite_frame, x, y);
    count += 1;
}
