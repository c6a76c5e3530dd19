// The silver coin, worth 5: spins through the first half of its frames and is collected by the ship.
#include "game/kit/Kit.h"
#include "game/kit/Relative.h"

VARIABLES(count, money, sprite_frame, sprite_speed);

EVENT(obj_SilverCoin, Create)
{
    sprite_frame = 0;
    sprite_speed = 4;
    count = 0;
}

EVENT(obj_SilverCoin, Collision_obj_Player, 0)
{
    of(obj_Player_Info)[money] += 5;
    kit::AddScore(5);
    action_kill_object();
}

EVENT(obj_SilverCoin, Draw)
{
    if (count == sprite_speed) {
        sprite_frame += 1;
        if (sprite_frame > image_number) sprite_frame = 0;
        count = 0;
    }
    draw_sprite(spr_SilverCoin, round(sprite_frame / 2), x, y);
    count += 1;
}
