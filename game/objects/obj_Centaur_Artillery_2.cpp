// The artillery base: carries a laser cannon made at room start on its mount; at no health left it leaves
// the objective lists and loses its cannon, and stays in the room.
#include "game/kit/Kit.h"

VARIABLES(AM_OBJ, IS_ALIVE, gun, gun_x, gun_y, hbar_width, hit, hx, my_damage, my_health, target_list);
SCRIPTS(arw_del, obj_del);

EVENT(obj_Centaur_Artillery_2, Create)
{
    event_inherited();
    skeleton_animation_set("idle");
    target_list = ds_list_create();
    gun_x = x + 60;
    gun_y = y - 41;
    hx = x + sprite_width * 0.5 - hbar_width * 0.5;
}

EVENT(obj_Centaur_Artillery_2, Room_Start)
{
    event_inherited();
    event_user(0);
}

EVENT(obj_Centaur_Artillery_2, User, 0)
{
    gun = instance_create(gun_x, gun_y, obj_Laser_Cannon);
    WITH(gun) { ds_list_copy(target_list, other.target_list); }
}

EVENT(obj_Centaur_Artillery_2, End_Step)
{
    if (my_damage > 0) {
        my_health -= my_damage;
        my_damage = 0;
        hit = 1;
    }
    if (my_health <= 0) {
        if (AM_OBJ) {
            obj_del(id);
            arw_del(id);
        }
        IS_ALIVE = 0;
        WITH(gun) { instance_destroy(); }
    }
}
