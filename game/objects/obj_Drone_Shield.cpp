// A stand-alone gunship shield graphic that turns to face the ship as seen from its parent position.
#include "game/objects/GunshipDrone.h"

#include "game/kit/Kit.h"

VARIABLES(gun_direction, parent_x, parent_y);

EVENT(obj_Drone_Shield, Create)
{
    gun_direction = 3;
    parent_x = 0;
    parent_y = 0;
}

EVENT(obj_Drone_Shield, Begin_Step) { gunship::TurnGun(parent_x.Real(), parent_y.Real()); }

EVENT(obj_Drone_Shield, Draw)
{
    draw_sprite_ext(sprite_index, gun_direction, x, y, image_xscale, image_yscale, image_angle, image_blend,
                    image_alpha);
}
