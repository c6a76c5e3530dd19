// The asteroid pod: a fragile miner pod that never mirrors its sprite and keeps a facing angle for its
// wreck: its way while it travels, towards the ship while it holds.
#include "game/kit/Kit.h"

VARIABLES(FLIP_CHECK, IS_ALIVE, STATE, bone_map, dead_type, drone_speed, face_dir, my_health, player_pos_x,
          player_pos_y, shield_power, skin);

EVENT(obj_Asteroid_Pod, Create)
{
    event_inherited();
    skin = irandom(12);
    skeleton_skin_set(string(skin));
    my_health = 2;
    shield_power = 6;
    drone_speed = 5;
    dead_type = obj_Asteroid_Pod_Dead;
    face_dir = 0;
    FLIP_CHECK = 0;
}

EVENT(obj_Asteroid_Pod, Step)
{
    event_inherited();
    if (IS_ALIVE != 1) return;
    int state = static_cast<int>(STATE.Real());
    if (state == 1) {
        if (x != xprevious) face_dir = point_direction(xprevious, yprevious, x, y);
    } else if (state == 2) {
        face_dir = -90 - point_direction(x, y, global.player_pos_x, global.player_pos_y);
    }
}

// The turret's and the base's angles are worked out into the map and, as the pod always has, not handed
// to the skeleton.
EVENT(obj_Asteroid_Pod, Animation_Update)
{
    if (IS_ALIVE) {
        skeleton_bone_state_get("Turret", bone_map);
        ds_map_replace(bone_map, "angle", point_direction(x, y, global.player_pos_x, global.player_pos_y));
    }
    skeleton_bone_state_get("base", bone_map);
    ds_map_replace(bone_map, "angle", -face_dir);
}
