// The wall climber: climbs straight up or down a wall, probing ahead every step, and turns back when the
// way is blocked or the wall ends; seven pieces ride on its legs and body.
#include "game/kit/Kit.h"

VARIABLES(MOVE_UP, ON_GROUND, ROAD_CLEAR, a, ai_check, barrier, blockout, bone_col, bone_map, bone_name, my_damage,
          my_speed);

// Replaces the parent's Create.
EVENT(obj_Wall_Climber, Create)
{
    MOVE_UP = 1;
    my_speed = 1;
    // The player's shots add to my_damage; it is given its start value so that their addition finds one.
    my_damage = 0;
    skeleton_animation_set("move_up");
    bone_map = ds_map_create();
    bone_col[0] = instance_create(x, y, obj_Anim_Col_Door);
    bone_col[1] = instance_create(x, y, obj_Anim_Col_Door);
    bone_col[2] = instance_create(x, y, obj_Anim_Col_Door);
    bone_col[3] = instance_create(x, y, obj_Anim_Col_Door);
    bone_col[4] = instance_create(x, y, obj_Anim_Col_Door);
    bone_col[5] = instance_create(x, y, obj_Anim_Col_Door);
    bone_col[6] = instance_create(x, y, obj_Anim_Col_Box_Small);
    bone_name[0] = "Thigh_B";
    bone_name[1] = "Shin_B";
    bone_name[2] = "Foot_B";
    bone_name[3] = "Thigh_T";
    bone_name[4] = "Shin_T";
    bone_name[5] = "Foot_T";
    bone_name[6] = "Body";
}

// The probes of the way ahead (terrain, units, barriers) and the wall beside it; the climber moves on
// when all are clear and turns back otherwise.
EVENT(obj_Wall_Climber, Step)
{
    Value w = sprite_width;
    Value h = sprite_height;
    Value L = bbox_left;
    Value T = bbox_top;
    bool up = MOVE_UP == 1;
    Value edge = up ? y - h : y + h;
    blockout = collision_rectangle(x - w, edge, x, y, obj_Blockout_Col_Parent, false, true);
    if (up)
        show_debug_message("Checked for block out at x:1" + string(x - w) + " y1:" + string(y - h) + " x2:" + string(x) +
                           " y2:" + string(y));
    Value band = up ? T - h : T + h;
    ai_check = collision_rectangle(L, band, x, T, obj_Ai_Parent, false, true);
    barrier = collision_rectangle(L, band, x, T, obj_Barrier_Parent, false, true);
    bool wall = place_meeting(x + 4, y, obj_Blockout_Col_Parent) && place_meeting(x, edge, obj_Blockout_Col_Parent);
    ROAD_CLEAR = blockout == noone && ai_check == noone && barrier == noone ? 1 : 0;
    ON_GROUND = wall ? 1 : 0;
    show_debug_message("Wall Climber col states: blockout: " + string(blockout) + " ai_check: " + string(ai_check) +
                       " barrier: " + string(barrier));
    if (ROAD_CLEAR == 1 && ON_GROUND == 1) {
        if (up)
            phy_position_y -= my_speed;
        else
            phy_position_y += my_speed;
    } else {
        MOVE_UP = up ? 0 : 1;
    }
}

EVENT(obj_Wall_Climber, Collision, obj_Blockout_Col_Parent) {}

EVENT(obj_Wall_Climber, Animation_Update)
{
    for (a = 0; a <= 6; a += 1) {
        ds_map_clear(bone_map);
        skeleton_bone_state_get(bone_name[a], bone_map);
        Value piece = bone_col[a];
        of(piece)[phy_position_x] = x + ds_map_find_value(bone_map, "worldX");
        of(piece)[phy_position_y] = y + ds_map_find_value(bone_map, "worldY");
        of(piece)[phy_rotation] = 360 - ds_map_find_value(bone_map, "worldAngle");
    }
}

EVENT(obj_Wall_Climber, Animation_End)
{
    if (MOVE_UP == 1)
        skeleton_animation_set("move_up");
    else
        skeleton_animation_set("move_down");
}
