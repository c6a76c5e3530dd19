// A tutorial arrow that marks a drop-off place, animated by its own frame counter, gone when the ship
// touches it or carries nothing.
#include "game/kit/Kit.h"

VARIABLES(count, player_carrying, sprite_frame, sprite_speed);

EVENT(obj_tut_Drop_Off, Create)
{
    sprite_frame = 0;
    sprite_speed = 3;
    count = 0;
}

EVENT(obj_tut_Drop_Off, Draw)
{
    if (count == sprite_speed) {
        sprite_frame += 1;
        if (sprite_frame > image_number) sprite_frame = 0;
        count = 0;
    }
    draw_sprite(sprite_index, sprite_frame, x, y);
    count += 1;
}

EVENT(obj_tut_Drop_Off, Collision, obj_Player) { instance_destroy(); }

EVENT(obj_tut_Drop_Off, Step)
{
    if (global.player_carrying <= 0.5) instance_destroy();
}
