// The parent of the mission structures the gunship destroys: damage once a step, a red flash, a health bar,
// objective registration at room start and removal when its health runs out.
#include "game/kit/Kit.h"

// Gathers hits in my_damage and settles them in End_Step, which also ends the instance and takes
// it off the objective lists. Room_Start enters it there, so AM_OBJ has to be set by then. Draw
// uses up the hit flag and Draw_End lays the bar on top.
VARIABLES(AM_OBJ, DRAW_HEALTH, IS_ALIVE, hbar_height, hbar_inc, hbar_width, health_max, hit, hx, hy, my_damage,
          my_health, oh_offest_x, oh_offest_y, oh_type);
SCRIPTS(arw_add, arw_del, obj_add, obj_del);

EVENT(obj_Objective_Base, Create)
{
    AM_OBJ = 0;
    oh_offest_x = 0;
    oh_offest_y = 0;
    oh_type = 0;
    health_max = 20;
    my_health = health_max;
    my_damage = 0;
    hit = 0;
    hbar_width = 54;
    hbar_height = 7;
    hbar_inc = hbar_width / health_max;
    hx = x - hbar_width * 0.5;
    hy = bbox_bottom + 4;
    DRAW_HEALTH = 1;
    IS_ALIVE = 1;
}

EVENT(obj_Objective_Base, Room_Start)
{
    if (AM_OBJ) {
        obj_add(id);
        arw_add(id);
    }
    // Rescales to the health held now, which must not be zero: 50 points give 54 / 50 = 1.08
    // pixels each, so the full bar stays 54 wide.
    hbar_inc = hbar_width / my_health;
}

EVENT(obj_Objective_Base, End_Step)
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
        instance_destroy();
    }
}

// In a physics room two objects collide only if a collision event joins them, even an empty one.
EVENT(obj_Objective_Base, Collision_obj_Player, 0) {}
EVENT(obj_Objective_Base, Collision_obj_Blockout_Col_Parent, 0) {}

EVENT(obj_Objective_Base, Draw)
{
    image_blend = 16777215;
    if (hit) image_blend = 255;
    draw_self();
    hit = 0;
}

EVENT(obj_Objective_Base, Draw_End)
{
    if (!(IS_ALIVE && DRAW_HEALTH)) return;
    draw_set_colour(255);
    draw_rectangle(hx, hy, hx + hbar_width, hy + hbar_height, false);
    draw_set_colour(65280);
    draw_rectangle(hx, hy, hx + my_health * hbar_inc, hy + hbar_height, false);
}
