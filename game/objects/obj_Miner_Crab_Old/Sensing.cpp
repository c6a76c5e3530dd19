// The old crab's look around each step (the road and ground ahead, the ship's place, the strikes), its
// walk along the ground, and its pieces and strike points carried on its bones.
#include "game/kit/Kit.h"

// Senses, moves and poses the crab in a loop of three events. Begin Step measures the road and the
// ship and picks STATE; Animation End turns STATE into an animation and sets WALKING; Step moves
// the body only while WALKING is set. Animation Update then carries the leg pieces and the two
// strike points along with the bones, and the next Begin Step measures its strikes from those
// points.
VARIABLES(AWAKE, CAN_MOVE, HAS_SURFACE, IS_ATTACKING, MOVE_LEFT, ON_GROUND, PLAYER_FAR, PLAYER_NEAR, P_OUT_OF_RANGE,
          ROAD_CLEAR, STATE, WALKING, acceleration, ai_check, attack_range, attack_x, attack_y, barrier, blockout,
          bone_map, calf_col, crush_range, crush_x, crush_y, current_speed, engage_distance, foot_col, ground,
          move_buffer, move_speed, player_pos_x, player_pos_y, turn_distance);

FILE_LOCAL_BEGIN
// A bone read into a cleared `bone_map`: its world position and the piece's turn for the facing.
void PlaceCrabPiece(const kit::Value& piece, const kit::Value& bone)
{
    using namespace kit::vars;
    // One map serves every bone, so it is emptied first to keep the last bone's entries out of
    // this reading.
    ds_map_clear(bone_map);
    skeleton_bone_state_get(bone, bone_map);
    kit::Value px = x + ds_map_find_value(bone_map, "worldX");
    kit::Value py = y + ds_map_find_value(bone_map, "worldY");
    // The sign follows the facing: a bone at 250 degrees gives 20 when facing left and -20 when
    // facing right.
    kit::Value r = 270 - ds_map_find_value(bone_map, "worldAngle");
    if (MOVE_LEFT != 1) r = -r;
    of(piece)[phy_position_x] = px;
    of(piece)[phy_position_y] = py;
    of(piece)[phy_rotation] = r;
}
FILE_LOCAL_END;

EVENT(obj_Miner_Crab_Old, Begin_Step)
{
    bool left = MOVE_LEFT == 1;
    // The strip starts at the leading edge and reaches move_buffer ahead: with bbox_left at 200
    // and a buffer of 40 it spans 160 to 200 when facing left.
    Value x1 = left ? bbox_left - move_buffer : Value(bbox_right);
    Value x2 = left ? Value(bbox_left) : bbox_right + move_buffer;
    // The box stops 5 pixels above the feet, so that the floor underfoot does not count as a wall.
    blockout = collision_rectangle(x1, bbox_top, x2, bbox_bottom - 5, obj_Blockout_Col_Parent, false, true);
    ai_check = collision_rectangle(x1, bbox_top, x2, bbox_bottom, obj_Ai_Parent, false, true);
    barrier = collision_rectangle(x1, bbox_top, x2, bbox_bottom - 2, obj_Barrier_Parent, false, true);
    ROAD_CLEAR = blockout == noone && ai_check == noone && barrier == noone ? 1 : 0;
    ON_GROUND = place_meeting(x, y + 4, obj_Blockout_Col_Parent) ? 1 : 0;
    // A box 10 pixels wide just past the leading edge, from 5 above the feet to 5 below; finding
    // no terrain there means a ledge.
    if (left)
        ground = collision_rectangle(bbox_left - 10, bbox_bottom - 5, bbox_left, bbox_bottom + 5, obj_Blockout_Col_Parent, false, true);
    else
        ground = collision_rectangle(bbox_right, bbox_bottom - 5, bbox_right + 10, bbox_bottom + 5, obj_Blockout_Col_Parent, false, true);
    HAS_SURFACE = ground == noone ? 0 : 1;
    CAN_MOVE = ROAD_CLEAR == 1 && ON_GROUND == 1 && HAS_SURFACE == 1 ? 1 : 0;
    // During a strike the facing and STATE are left alone, so the crab cannot turn halfway
    // through.
    if (AWAKE == 1 && IS_ATTACKING != 1) {
        P_OUT_OF_RANGE = distance_to_point(global.player_pos_x, global.player_pos_y) > engage_distance ? 1 : 0;
        Value dx = x - global.player_pos_x;
        // Within turn_distance to either side the facing is kept, which stops the crab flipping to
        // and fro under the ship. With 40, an offset of 39 keeps it and 40 turns it.
        if (dx > -turn_distance && dx < turn_distance) {
            PLAYER_NEAR = 1;
        } else {
            PLAYER_NEAR = 0;
            MOVE_LEFT = global.player_pos_x < x ? 1 : 0;
        }
        // A ship high overhead is out of range yet near, so the crab stands instead of walking.
        PLAYER_FAR = P_OUT_OF_RANGE == 1 && PLAYER_NEAR != 1 ? 1 : 0;
        STATE = CAN_MOVE == 1 && PLAYER_FAR == 1 ? 3 : 1;
    }
    if (IS_ATTACKING != 1) {
        // A strike overrides the stand or walk chosen above, and the first test wins when both
        // points are in reach. IS_ATTACKING then blocks new choices until Animation End sees the
        // strike finish.
        if (point_distance(attack_x, attack_y, global.player_pos_x, global.player_pos_y) < attack_range) {
            STATE = 4;
            IS_ATTACKING = 1;
        } else if (point_distance(crush_x, crush_y, global.player_pos_x, global.player_pos_y) < crush_range) {
            STATE = 5;
            IS_ATTACKING = 1;
        } else {
            IS_ATTACKING = 0;
        }
    }
}

EVENT(obj_Miner_Crab_Old, Step)
{
    // The road is tested again beside WALKING because that flag changes only at the end of an
    // animation cycle; the body must stop at once.
    if (WALKING == 1 && ROAD_CLEAR == 1 && ON_GROUND == 1 && HAS_SURFACE == 1) {
        // With the values from Create, 0.2 a step up to 3, full speed takes about 15 steps.
        if (current_speed < move_speed) current_speed += acceleration;
        if (MOVE_LEFT == 1)
            phy_position_x -= current_speed;
        else
            phy_position_x += current_speed;
    }
}

EVENT(obj_Miner_Crab_Old, Animation_Update)
{
    for (Value i = 0; i <= 3; i += 1) {
        PlaceCrabPiece(calf_col[i], "Calf_" + string(i));
        PlaceCrabPiece(foot_col[i], "Foot_" + string(i));
    }
    ds_map_clear(bone_map);
    skeleton_bone_state_get("attack_point", bone_map);
    attack_x = x + ds_map_find_value(bone_map, "worldX");
    attack_y = y + ds_map_find_value(bone_map, "worldY");
    ds_map_clear(bone_map);
    skeleton_bone_state_get("crush_point", bone_map);
    crush_x = x + ds_map_find_value(bone_map, "worldX");
    crush_y = y + ds_map_find_value(bone_map, "worldY");
}
