// The miner gun's wreck: absorbs hits, marks them, and never dies.
#include "game/kit/Kit.h"

VARIABLES(GUN_ON, HAS_ARMOUR, gun_dir, hit, my_damage, my_health);

EVENT(obj_Miner_Turret_Destroyed, Create)
{
    gun_dir = 0;
    HAS_ARMOUR = 0;
    GUN_ON = 1;
    my_health = 5;
    my_damage = 0;
    hit = 0;
}

EVENT(obj_Miner_Turret_Destroyed, Destroy) {}
EVENT(obj_Miner_Turret_Destroyed, Step) {}

DENSE_EVENT(obj_Miner_Turret_Destroyed, End_Step, my_damage, hit)
{
    if (my_damage > 0) hit = 1;
}

EVENT(obj_Miner_Turret_Destroyed, Collision, obj_WayPoint) {}

// The wreck has no sprite of its own: one without a sprite draws nothing.
EVENT(obj_Miner_Turret_Destroyed, Draw)
{
    if (sprite_index < 0) return;
    draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle, image_blend, image_alpha);
}
