// The drill wall: a placed segment builds a block of four side by side; each breaks at the drill's
// fourth hit, showing its damage frame and a burst of wall bits for the first three.
#include "game/kit/Kit.h"

VARIABLES(FIRST, base_image, damage_image, parsys_above, part_Wall_Bit, pemitt_above, player_Damage);

EVENT(obj_Drill_Wall, Create)
{
    image_speed = 0;
    pemitt_above = part_emitter_create(global.parsys_above);
    FIRST = 1;
    player_Damage = 1;
    base_image = 0;
    damage_image = 0;
}

EVENT(obj_Drill_Wall, Room_Start)
{
    if (!FIRST) return;
    for (int k = 1; k <= 3; ++k) {
        Value segment = instance_create(x + 32 * k, y, object_index);
        WITH(segment)
        {
            FIRST = 0;
            base_image = k;
            image_index = base_image;
        }
    }
}

EVENT(obj_Drill_Wall, User, 0)
{
    damage_image += 1;
    if (damage_image >= 4) instance_destroy();
    base_image += 4;
    image_index = base_image;
    part_emitter_region(global.parsys_above, pemitt_above, bbox_left, bbox_right, bbox_top, bbox_bottom, 0, 1);
    part_emitter_burst(global.parsys_above, pemitt_above, global.part_Wall_Bit, 20);
}

EVENT(obj_Drill_Wall, Destroy) { part_emitter_destroy(global.parsys_above, pemitt_above); }
