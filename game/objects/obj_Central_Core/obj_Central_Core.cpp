// The boss core: its set-up, its spark cycle and arc, its armour plates and its damage stages and death.
#include "game/kit/Kit.h"

VARIABLES(ALIVE, AM_ON, ATTACKING, SPIN_LEFT, angle_buffer, arc_delay, arc_time, armour_1, armour_2, bone_map,
          child_damage, cover_num, damage, damage_inc, damage_step, hit, my_damage, my_health, spark_angle,
          spark_damage, spark_x, spark_y, spin_speed, player_pos_x, player_pos_y);
SCRIPTS(obj_add, obj_del);

FILE_LOCAL_BEGIN
// The bone's state read anew into `bone_map` (a read adds its keys to what the map already holds).
void ReadBone(const char* bone)
{
    ds_map_clear(bone_map);
    skeleton_bone_state_get(bone, bone_map);
}
// An armour plate's body put on the bone just read.
void PlaceArmour(const kit::Value& plate)
{
    of(plate)[phy_position_x] = x + ds_map_find_value(bone_map, "worldX");
    of(plate)[phy_position_y] = y + ds_map_find_value(bone_map, "worldY");
    of(plate)[phy_rotation] = -ds_map_find_value(bone_map, "worldAngle");
}
FILE_LOCAL_END;

// Replaces the parent's Create.
EVENT(obj_Central_Core, Create)
{
    my_health = 20;
    my_damage = 0;
    child_damage = 0;
    hit = 0;
    damage_step = my_health;
    damage_inc = 0.8;
    damage_step = damage_step * damage_inc;
    damage_inc = damage_inc * 0.7;
    cover_num = 2;
    ALIVE = 1;
    ATTACKING = 0;
    spark_damage = 1;
    SPIN_LEFT = 1;
    bone_map = ds_map_create();
    skeleton_animation_set_ext("idle", 0);
    skeleton_animation_set_ext("spark_off", 1);
    skeleton_animation_set_ext("armour", 2);
    spark_angle = 0;
    spin_speed = 2;
    arc_time = 120;
    arc_delay = 120;
    spark_x = 0;
    spark_y = 0;
    angle_buffer = 110;
    armour_1 = instance_create(x, y, obj_Core_Armour);
    armour_2 = instance_create(x, y, obj_Core_Armour);
    alarm[0] = 1;
    obj_add(id);
}

EVENT(obj_Central_Core, Destroy) { ds_map_destroy(bone_map); }

// The spark cycle: out, on, in, off, each phase ended by the next alarm; a dead core starts no new sweep.
EVENT(obj_Central_Core, Alarm, 0)
{
    if (ALIVE == 1) {
        skeleton_animation_set_ext("spark_out", 1);
        alarm[1] = 20;
        ATTACKING = 1;
    }
}

EVENT(obj_Central_Core, Alarm, 1)
{
    skeleton_animation_set_ext("spark_on", 1);
    alarm[2] = arc_time;
}

EVENT(obj_Central_Core, Alarm, 2)
{
    skeleton_animation_set_ext("spark_in", 1);
    alarm[3] = 20;
}

EVENT(obj_Central_Core, Alarm, 3)
{
    skeleton_animation_set_ext("spark_off", 1);
    alarm[0] = arc_delay;
    ATTACKING = 0;
}

EVENT(obj_Central_Core, Alarm, 4)
{
    skeleton_animation_set_ext("dead", 0);
    obj_del(id);
}

// While the arc is off the arm is placed beside the player, set to turn towards it.
EVENT(obj_Central_Core, Begin_Step)
{
    if (ATTACKING == 0) {
        Value r = irandom(1);
        Value dir = point_direction(x, y, global.player_pos_x, global.player_pos_y);
        if (r == 0) {
            spark_angle = dir + angle_buffer;
            SPIN_LEFT = 0;
        } else if (r == 1) {
            spark_angle = dir - angle_buffer;
            SPIN_LEFT = 1;
        }
    }
}

// The arm turns; while alive, the line to the arc's far end hurts the ship it crosses.
EVENT(obj_Central_Core, Step)
{
    if (SPIN_LEFT == 1)
        spark_angle += spin_speed;
    else
        spark_angle -= spin_speed;
    if (ALIVE == 1) {
        Value inst = collision_line(x, y, spark_x, spark_y, obj_Player, true, true);
        if (inst != noone) of(inst)[damage] += spark_damage;
    }
}

// Damage once per step: at most one stage per step, then the death.
EVENT(obj_Central_Core, End_Step)
{
    if (ALIVE == 1 && my_damage > 0) {
        my_health -= my_damage;
        my_damage = 0;
        hit = 1;
        if (my_health < damage_step) {
            damage_step = damage_step * damage_inc;
            damage_inc = damage_inc * 0.7;
            skeleton_attachment_set("Cover_1", "Cover_" + string(cover_num));
            cover_num += 1;
            spin_speed += 1;
            arc_time += 20;
            arc_delay -= 20;
            angle_buffer -= 10;
        }
    }
    if (ALIVE == 1 && my_health <= 0) {
        AM_ON = 0;
        ALIVE = 0;
        if (ATTACKING == 1) alarm[3] = 1;
        skeleton_animation_set_ext("die", 0);
        alarm[4] = 40;
        show_debug_message("***************BOSS DEAD********************");
    }
}

// The arc's far end and the plates follow their bones while alive; the arm always takes the arm angle.
EVENT(obj_Central_Core, Animation_Update)
{
    if (ALIVE == 1) {
        ReadBone("Spark2");
        spark_x = x + ds_map_find_value(bone_map, "worldX");
        spark_y = y + ds_map_find_value(bone_map, "worldY");
        ReadBone("Armour");
        PlaceArmour(armour_1);
        ReadBone("Armour2");
        PlaceArmour(armour_2);
    }
    ReadBone("Arm_Centre");
    ds_map_replace(bone_map, "angle", spark_angle);
    skeleton_bone_state_set("Arm_Centre", bone_map);
}
