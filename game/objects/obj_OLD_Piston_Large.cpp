// The old large piston: pumps its ram from room start until a switch-off lets it finish the stroke, stop
// and rest in a dead pose; a switch-on starts it again at once.
#include "game/kit/Kit.h"

VARIABLES(DEAD, START_OFF, anim, bone_map, col_Piston, player_Damage);

EVENT(obj_OLD_Piston_Large, Create)
{
    player_Damage = 1;
    anim = "1";
    bone_map = ds_map_create();
    col_Piston = instance_create(x, y, obj_Anim_Col_Piston_Large);
    DEAD = 0;
    START_OFF = 0;
}

EVENT(obj_OLD_Piston_Large, Room_Start)
{
    skeleton_animation_set(anim);
    if (START_OFF == 1) image_speed = 0;
}

EVENT(obj_OLD_Piston_Large, Alarm, 10)
{
    DEAD = 0;
    skeleton_animation_set(anim);
    image_speed = 1;
}

EVENT(obj_OLD_Piston_Large, Alarm, 9)
{
    DEAD = 1;
    show_debug_message("Piston turned off.");
}

EVENT(obj_OLD_Piston_Large, Animation_Update)
{
    ds_map_clear(bone_map);
    skeleton_bone_state_get("Piston", bone_map);
    of(col_Piston)[phy_position_x] = x + ds_map_find_value(bone_map, "worldX");
    of(col_Piston)[phy_position_y] = y + ds_map_find_value(bone_map, "worldY");
    of(col_Piston)[phy_rotation] = 450 - ds_map_find_value(bone_map, "worldAngle");
}

EVENT(obj_OLD_Piston_Large, Animation_End)
{
    Value ended = skeleton_animation_get();
    bool dead = DEAD > 0.5;
    if (ended == "1") skeleton_animation_set(dead ? "stop_1" : "1");
    if (ended == "2") skeleton_animation_set(dead ? "stop_2" : "2");
    if (ended == "3") skeleton_animation_set(dead ? "stop_1" : "3");
    if (ended == "stop_1" || ended == "dead_1") skeleton_animation_set("dead_1");
    if (ended == "stop_2" || ended == "dead_2") skeleton_animation_set("dead_2");
}
