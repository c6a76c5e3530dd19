// The vent: a small jet in the rock that pushes the ship along the line from its foot to the jet's tip.
#include "game/kit/Kit.h"

VARIABLES(PAUSED, blow_power, bone_map, skin, tx, ty, vx, vy);

FILE_LOCAL_BEGIN
// The tip of the jet, bone "ice", in room pixels.
void ReadTip()
{
    ds_map_clear(bone_map);
    skeleton_bone_state_get("ice", bone_map);
    tx = x + ds_map_find_value(bone_map, "worldX");
    ty = y + ds_map_find_value(bone_map, "worldY");
    ds_map_clear(bone_map);
}
FILE_LOCAL_END;

EVENT(obj_Vent, Create)
{
    tx = 0;
    ty = 0;
    vx = 0;
    vy = 0;
    skin = "ice";
    bone_map = ds_map_create();
}

EVENT(obj_Vent, Room_Start)
{
    ReadTip();
    skeleton_skin_set(skin);
}

// The push goes on during a pause; only the animation stands still.
EVENT(obj_Vent, Step)
{
    image_speed = global.PAUSED ? 0 : 1;
    Value c = collision_line(x, y, tx, ty, obj_Player, false, true);
    if (c != noone) {
        show_debug_message("Blowing player.");
        WITH(c) { physics_apply_force(x, y, other.vx, other.vy); }
    }
}

EVENT(obj_Vent, Animation_Update)
{
    ReadTip();
    blow_power = 100;
    Value dir = point_direction(x, y, tx, ty);
    vx = lengthdir_x(blow_power, dir);
    vy = lengthdir_y(blow_power, dir);
}

EVENT(obj_Vent, Animation_End) { skeleton_animation_set(string(irandom(3))); }

EVENT(obj_Vent, Destroy) { ds_map_destroy(bone_map); }
