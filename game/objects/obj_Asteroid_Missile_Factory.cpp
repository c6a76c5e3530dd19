// The asteroid missile factory: keeps one guided missile in flight at a target drawn from its list, and is
// removed when destroyed.
#include "game/objects/MissileLaunch.h"

// Begin_Step asks for a launch when the factory is on, its target list has entries and no missile
// of its own is flying; alarm 0 performs it. The missile's Destroy clears HAS_MISSILE, which
// starts the next round.
VARIABLES(AM_OBJ, HAS_MISSILE, IS_ON, blending, hit, launch_time, missile_type, my_damage, my_health, target_id,
          way_x, way_y);
SCRIPTS(arw_add, arw_del, obj_add, obj_del);

EVENT(obj_Asteroid_Missile_Factory, Create)
{
    my_health = 20;
    my_damage = 0;
    hit = 0;
    missile_type = 479;
    AM_OBJ = 0;
    IS_ON = 0;
    HAS_MISSILE = 0;
    target_id = ds_list_create();
    way_x = 0;
    way_y = 0;
    launch_time = room_speed * 3;
}

EVENT(obj_Asteroid_Missile_Factory, Destroy)
{
    if (AM_OBJ) {
        obj_del(id);
        arw_del(id);
    }
}

EVENT(obj_Asteroid_Missile_Factory, Room_Start)
{
    // Only an objective enters the objective and arrow lists, and Destroy takes it out under the
    // same AM_OBJ test.
    if (AM_OBJ) {
        obj_add(id);
        arw_add(id);
    }
}

EVENT(obj_Asteroid_Missile_Factory, Begin_Step)
{
    if (!HAS_MISSILE && IS_ON.Int() >= 1 && !ds_list_empty(target_id)) missile_launch::Arm();
}

EVENT(obj_Asteroid_Missile_Factory, Alarm, 0) { missile_launch::Launch(0, 0, false); }
EVENT(obj_Asteroid_Missile_Factory, Alarm, 9) { IS_ON = 1; }

EVENT(obj_Asteroid_Missile_Factory, End_Step)
{
    // Damage is taken before the health test, so a fatal hit removes the factory in the same step.
    missile_launch::TakeDamage();
    if (my_health <= 0) instance_destroy();
}

// With GameMaker physics two bodies collide only if a collision event exists between them, so
// these empty events matter.
EVENT(obj_Asteroid_Missile_Factory, Collision, obj_Player) {}
EVENT(obj_Asteroid_Missile_Factory, Collision, obj_Blockout_Col_Parent) {}

EVENT(obj_Asteroid_Missile_Factory, Draw)
{
    // The red flash lasts a single draw, because hit is cleared as soon as it is used.
    if (hit) {
        blending = 255;
        hit = 0;
    } else {
        blending = image_blend;
    }
    draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle, blending, image_alpha);
}
