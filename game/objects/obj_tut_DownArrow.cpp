// A tutorial arrow that marks a spot, animated by its own frame counter, gone when the ship touches it.
#include "game/kit/Kit.h"

VARIABLES(count, sprite_frame, sprite_speed);

EVENT(obj_tut_DownArrow, Create)
{
    sprite_frame = 0;
    sprite_speed = 3;
    count = 0;
}

EVENT(obj_tut_DownArrow, Draw)
{
    if (count == sprite_speed) {
        sprite_frame += 1;
        if (sprite_frame > image_number) sprite_frame = 0;
        count = 0;
    }
    draw_sprite(sprite_index, sprite_frame, x, y);
    count += 1;
}

EVENT(obj_tut_DownArrow, Collision, obj_Player) { instance_destroy(); }
