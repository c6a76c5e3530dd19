// The pipe bomb: a small physics body on a fuse that also goes off on the ship, on a wall or when shot
// down, and bursts into a ring of 24 shrapnel pieces.
#include "game/kit/Kit.h"

VARIABLES(bullet_damage, fuse_time, my_damage, my_health);

EVENT(obj_Pipebomb, Create)
{
    fuse_time = room_speed * (fn::random(2) + 1);
    alarm[0] = fuse_time;
    my_health = 10;
    my_damage = 0;
    image_speed = 20 / (fuse_time * 30);
}

EVENT(obj_Pipebomb, Step)
{
    if (my_damage > 0) {
        my_health -= my_damage;
        my_damage = 0;
    }
    if (my_health <= 0) instance_destroy();
}

EVENT(obj_Pipebomb, Alarm, 0) { instance_destroy(); }

EVENT(obj_Pipebomb, Collision, obj_Player) { instance_destroy(); }

EVENT(obj_Pipebomb, Collision, obj_Blockout_Col_Parent) { instance_destroy(); }

EVENT(obj_Pipebomb, Animation_End)
{
    image_speed = 0;
    image_index = image_number - 2;
}

EVENT(obj_Pipebomb, Destroy)
{
    instance_create(x, y, obj_Explo_Pipe);
    Value a = 0;
    for (int k = 0; k < 24; ++k) {
        Value piece = instance_create(x, y, obj_Ai_Bomb_Shrapnel);
        of(piece)[phy_rotation] = a;
        WITH(piece) { physics_apply_local_force(0, 0, 0, 5); }
        of(piece)[alarm][0] = 28;
        of(piece)[bullet_damage] = 4;
        a += 15;
    }
}
