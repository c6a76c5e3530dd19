// A cradle of the wheel switch: hangs level from its pin and frees the wheel while the ship crosses the
// segment between its two lights.
#include "game/kit/Kit.h"
#include "game/objects/CradleBand.h"

VARIABLES(BRAKE_ON, bone_map, cx1, cx2, cy1, cy2, last_rot, parent, player_Damage, rotation_limit, start_rot);

EVENT(obj_Switch_Cradle, Create)
{
    bone_map = ds_map_create();
    cx1 = 0;
    cy1 = 0;
    cx2 = 0;
    cy2 = 0;
    parent = 0;
    last_rot = phy_rotation;
    start_rot = phy_rotation;
    rotation_limit = 10;
    player_Damage = 0;
}

EVENT(obj_Switch_Cradle, Destroy) { ds_map_destroy(bone_map); }

EVENT(obj_Switch_Cradle, Begin_Step)
{
    if (collision_line(cx1, cy1, cx2, cy2, obj_Player, 0, 1) != noone) of(parent)[BRAKE_ON] = 0;
}

EVENT(obj_Switch_Cradle, Step) { cradle_band::KeepInBand(); }

EVENT(obj_Switch_Cradle, Animation_Update)
{
    ds_map_clear(bone_map);
    skeleton_bone_state_get("Red_Light1", bone_map);
    cx1 = x + ds_map_find_value(bone_map, "worldX");
    cy1 = y + ds_map_find_value(bone_map, "worldY");
    ds_map_clear(bone_map);
    skeleton_bone_state_get("Red_Light2", bone_map);
    cx2 = x + ds_map_find_value(bone_map, "worldX");
    cy2 = y + ds_map_find_value(bone_map, "worldY");
}
