// The walking missile: a mine walker without a gun that turns towards the player's ship and walks at it;
// where the walker would fire, or when it is killed, it goes off in a bomb blast that hurts the ship.
#include "game/kit/Kit.h"

VARIABLES(ALIVE, MOVE_LEFT, PLAYER_ABOVE, bone_map, foot_X, foot_Y, hit_point, player_pos_x);

FILE_LOCAL_BEGIN
void GoOff()
{
    WITH(hit_point) { instance_destroy(); }
    instance_create(x, y, obj_BombExplo);
    instance_destroy();
}
FILE_LOCAL_END;

// In range with the gun ready: the missile's blast, in place of the walker's shot.
EVENT(obj_Spider_Missile, Alarm, 0) { GoOff(); }

// The walker's sense of the player, then its heading: at the ship, unless the ship is straight above.
EVENT(obj_Spider_Missile, Begin_Step)
{
    event_inherited();
    if (ALIVE > 0.5 && PLAYER_ABOVE < 0.5) MOVE_LEFT = x > global.player_pos_x ? 1 : 0;
}

// The foot, and the hit point on the thigh while alive; it has no gun to turn.
EVENT(obj_Spider_Missile, Animation_Update)
{
    ds_map_clear(bone_map);
    skeleton_bone_state_get("Dest_Point", bone_map);
    foot_X = x + ds_map_find_value(bone_map, "worldX");
    foot_Y = y + ds_map_find_value(bone_map, "worldY");
    if (ALIVE > 0.5 && instance_exists(hit_point)) {
        ds_map_clear(bone_map);
        skeleton_bone_state_get("Thigh_O", bone_map);
        of(hit_point)[phy_position_x] = x + ds_map_find_value(bone_map, "worldX");
        of(hit_point)[phy_position_y] = y + ds_map_find_value(bone_map, "worldY");
    }
}

// The walker's next animation and step to the foot while alive; killed, it goes off at once.
EVENT(obj_Spider_Missile, Animation_End)
{
    if (ALIVE < 0.5) {
        GoOff();
        return;
    }
    event_inherited();
}
