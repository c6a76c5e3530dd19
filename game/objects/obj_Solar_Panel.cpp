// The solar panel: a mission target whose health falls through seven damage levels, each played on a
// skeleton track of its own; at the seventh it leaves the objective lists and lies as a dead wreck.
#include "game/kit/Kit.h"

VARIABLES(ALIVE, AM_OBJ, DRAW_HEALTH, IS_ALIVE, STATE, damage_level, hit, my_damage, my_health, start_health, stop_time);
SCRIPTS(arw_add, arw_del, draw_shadow, obj_add, obj_del);

EVENT(obj_Solar_Panel, Create)
{
    my_health = 20;
    start_health = 20;
    my_damage = 0;
    hit = 0;
    damage_level = 0;
    stop_time = 15;
    AM_OBJ = 0;
    ALIVE = 1;
    STATE = 1;
    skeleton_animation_set_ext("idle", 0);
    skeleton_animation_set_ext("base", 1);
    skeleton_animation_mix("idle", "die_arm", 0.25);
    ALIVE = 1;
    STATE = 1;
    // The objective base's end-of-draw health bar, which the panel inherits without the base's set-up:
    // off, the panel showing its damage by its own tracks.
    IS_ALIVE = 1;
    DRAW_HEALTH = 0;
}

EVENT(obj_Solar_Panel, Destroy)
{
    if (AM_OBJ) {
        obj_del(id);
        arw_del(id);
    }
}

EVENT(obj_Solar_Panel, Alarm, 0)
{
    skeleton_animation_set_ext("die" + string(damage_level), damage_level);
    alarm[damage_level.Int()] = stop_time;
}

// Settling: the level's track back to "base".
EVENT(obj_Solar_Panel, Alarm, 1) { skeleton_animation_set_ext("base", 1); }
EVENT(obj_Solar_Panel, Alarm, 2) { skeleton_animation_set_ext("base", 2); }
EVENT(obj_Solar_Panel, Alarm, 3) { skeleton_animation_set_ext("base", 3); }
EVENT(obj_Solar_Panel, Alarm, 4) { skeleton_animation_set_ext("base", 4); }
EVENT(obj_Solar_Panel, Alarm, 5) { skeleton_animation_set_ext("base", 5); }
EVENT(obj_Solar_Panel, Alarm, 6) { skeleton_animation_set_ext("base", 6); }

EVENT(obj_Solar_Panel, Alarm, 7)
{
    skeleton_animation_set_ext("base", 7);
    ALIVE = 0;
    STATE = 0;
    if (AM_OBJ) {
        obj_del(id);
        arw_del(id);
    }
    alarm[8] = 1;
}

EVENT(obj_Solar_Panel, Alarm, 8)
{
    skeleton_animation_set_ext("die_arm", 0);
    alarm[9] = 70;
}

EVENT(obj_Solar_Panel, Alarm, 9) { skeleton_animation_set_ext("dead", 0); }

EVENT(obj_Solar_Panel, End_Step)
{
    if (!ALIVE) return;
    if (my_damage > 0) {
        my_health -= my_damage;
        my_damage = 0;
        hit = 1;
    }
    Value lost = start_health - my_health;
    Value percent = (100 / start_health) * lost;
    Value fraction = percent * 0.01 + 0.02;
    Value level = round(fraction * 6);
    if (my_health <= 0) level = 7;
    if (level > damage_level) {
        damage_level += 1;
        alarm[0] = 1;
    }
}

EVENT(obj_Solar_Panel, Animation_End) {}

EVENT(obj_Solar_Panel, Room_Start)
{
    if (AM_OBJ) {
        obj_add(id);
        arw_add(id);
    }
}

EVENT(obj_Solar_Panel, Draw)
{
    draw_shadow();
    if (hit) {
        image_blend = 255;
        hit = 0;
    } else {
        image_blend = 16777215;
    }
    draw_self();
}
