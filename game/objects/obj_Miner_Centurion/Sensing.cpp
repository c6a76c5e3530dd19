// The centurion's probes of the way ahead and its measure of the player, its choice of movement, the start
// of its attacks and the blade's contact, and its pieces and points carried on its bones.
#include "game/kit/Kit.h"

// Turns bone positions into decisions in a loop across the step. Begin Step probes ahead of move_x
// and measures the player, Step turns those flags into STATE and starts attacks, and Animation
// Update refreshes move_x, the shoulder, the blade and the foot for later events. STATE only
// states what is wanted; the body changes animation when the current one ends. Most of this stops
// when ALIVE is cleared, but the power piece and the foot are still tracked.
VARIABLES(ALIVE, ATTACK_UP, CAN_ATTACK, CAN_WALK, IDLE, IS_ATTACKING, MOVE_RIGHT, MOVE_TO_PLAYER, ON_GROUND,
          PAUSED, PLAYER_ABOVE, PLAYER_NEAR, ROAD_CLEAR, STATE, SWING_HIGH, TIPTOE, WALK, ai_check, attack_range,
          attack_time, blockout, bone_map, building, col_power, col_shield, col_shoulder_1, col_shoulder_2, damage,
          foot_X, foot_Y, force, force_x, force_y, ground_front, ground_under, hit_point, move_buffer, move_range,
          move_x, player_pos_x, player_pos_y, shoulder_x, shoulder_y, sword_damage, sword_hilt_x, sword_hilt_y,
          sword_point_x, sword_point_y);

FILE_LOCAL_BEGIN
// The bone's world position and angle, read into a cleared `bone_map` (a read keeps keys already there).
struct CenturionBone {
    kit::Value x, y, angle;
};
// Returns the values themselves, so a result stays usable after the next call clears the shared
// map. The bone's offset is added to the instance's own x and y.
CenturionBone ReadCenturionBone(const char* bone)
{
    using namespace kit::vars;
    ds_map_clear(bone_map);
    skeleton_bone_state_get(bone, bone_map);
    return {x + ds_map_find_value(bone_map, "worldX"), y + ds_map_find_value(bone_map, "worldY"),
            ds_map_find_value(bone_map, "worldAngle")};
}
void PlacePiece(const kit::Value& piece, const CenturionBone& bone)
{
    using namespace kit::vars;
    of(piece)[phy_position_x] = bone.x;
    of(piece)[phy_position_y] = bone.y;
}
FILE_LOCAL_END;

EVENT(obj_Miner_Centurion, Begin_Step)
{
    if (ALIVE > 0.5) {
        Value s = MOVE_RIGHT > 0.5 ? 1 : -1;
        // The probe is a thin strip ahead of the inner arm: with a move_buffer of 20 it would span
        // 40 to 44 pixels in the facing direction.
        Value xa = move_x + s * move_buffer * 2;
        Value xb = move_x + s * move_buffer * 2.2;
        // The strip ends 3 pixels above the feet so that the floor being walked on is not taken
        // for a wall.
        blockout = collision_rectangle(xa, bbox_bottom - move_buffer, xb, bbox_bottom - 3, obj_Blockout_Col_Parent, false, true);
        building = collision_rectangle(xa, bbox_bottom - move_buffer, xb, bbox_bottom - 3, obj_Destructable_New, false, true);
        ai_check = collision_rectangle(xa, bbox_bottom - move_buffer, xb, bbox_bottom, obj_Ai_Parent, false, true);
        ground_under = collision_rectangle(bbox_left, bbox_bottom, bbox_right, bbox_bottom + 2, obj_Blockout_Col_Parent, false, true);
        ground_front = collision_rectangle(xa, bbox_bottom, xb, bbox_bottom + 2, obj_Blockout_Col_Parent, false, true);
        ROAD_CLEAR = blockout == noone && ai_check == noone && building == noone ? 1 : 0;
        ON_GROUND = ground_under == noone ? 0 : 1;
        CAN_WALK = ground_front == noone ? 0 : 1;
        if (ai_check != noone) {
            Value name = object_get_name(of(ai_check)[object_index]);
            // Compares the last four letters of the object's name; for a name of 10 letters the
            // copy starts at letter 7. The instance still blocks the road on this step, since
            // ROAD_CLEAR is already set.
            if (string_copy(name, string_length(name) - 3, 4) == "Dead") of(ai_check)[alarm][0] = 1;
        }
        // Measured from the edge of the bounding box, while the direction below is taken from the
        // origin.
        Value dist = distance_to_point(global.player_pos_x, global.player_pos_y);
        Value dir = point_direction(x, y, global.player_pos_x, global.player_pos_y);
        PLAYER_NEAR = dist <= move_range ? 1 : 0;
        CAN_ATTACK = dist <= attack_range ? 1 : 0;
        PLAYER_ABOVE = dir > 70 && dir < 110 ? 1 : 0;
        MOVE_TO_PLAYER = PLAYER_ABOVE > 0.5 || PLAYER_NEAR > 0.5 ? 0 : 1;
        // True only for a player overhead but beyond move_range; a near one gives IDLE instead.
        ATTACK_UP = PLAYER_ABOVE > 0.5 && PLAYER_NEAR < 0.5 ? 1 : 0;
    }
}

EVENT(obj_Miner_Centurion, Step)
{
    image_speed = global.PAUSED > 0.5 ? 0 : 1;
    if (ALIVE > 0.5) {
        if (ROAD_CLEAR > 0.5 && ON_GROUND > 0.5) {
            // With no ground ahead CAN_WALK is 0, so the centurion waits at a ledge even when the
            // player is further on.
            STATE = MOVE_TO_PLAYER > 0.5 && CAN_WALK > 0.5 ? WALK : IDLE;
            if (ATTACK_UP > 0.5) STATE = TIPTOE;
        }
        if (ROAD_CLEAR < 0.5 || ON_GROUND < 0.5) STATE = IDLE;
        // The attack: a wind-up, the swing chosen high or low now.
        if (IS_ATTACKING == 0 && CAN_ATTACK == 1) {
            // Set at the start of the wind-up, not at the swing: otherwise each step would reset
            // Alarm 1 to attack_time and the swing would not come while the player stayed in
            // range. Alarm 0 clears it after the swing.
            IS_ATTACKING = 1;
            alarm[1] = attack_time;
            SWING_HIGH = PLAYER_ABOVE > 0.5 ? 1 : 0;
        }
        // The blade hurts and shoves the ship it touches, swinging or not.
        Value h = collision_line(sword_point_x, sword_point_y, sword_hilt_x, sword_hilt_y, obj_Player, true, true);
        if (h != noone) {
            // Added on every step the blade line touches the ship, so the damage grows with the
            // length of contact.
            of(h)[damage] += sword_damage;
            Value d = point_direction(shoulder_x, shoulder_y, global.player_pos_x, global.player_pos_y);
            // The push points from the shoulder to the player: direction 0 gives (force, 0) and 90
            // gives (0, -force), as y grows downward. Both parts are kept on the centurion because
            // the WITH block reads them through other.
            force_x = force * lengthdir_x(1, d);
            force_y = force * lengthdir_y(1, d);
            WITH(h) { physics_apply_impulse(x, y, other.force_x, other.force_y); }
        }
    }
}

EVENT(obj_Miner_Centurion, Animation_Update)
{
    if (ALIVE > 0.5) {
        PlacePiece(col_shoulder_1, ReadCenturionBone("Arm_O"));
        CenturionBone inner = ReadCenturionBone("Arm_I");
        PlacePiece(col_shoulder_2, inner);
        // The inner arm serves twice, as the origin of the Begin Step probes and as the shoulder
        // from which aim and push are measured.
        move_x = inner.x;
        shoulder_x = inner.x;
        shoulder_y = inner.y;
        PlacePiece(hit_point, ReadCenturionBone("Head"));
        CenturionBone shield = ReadCenturionBone("Shield");
        PlacePiece(col_shield, shield);
        // Bone angles and physics rotation turn in opposite senses, and mirroring reverses the
        // bone's again: an angle of 30 becomes -30 facing right and stays 30 facing left.
        of(col_shield)[phy_rotation] = MOVE_RIGHT > 0.5 ? -shield.angle : shield.angle;
    }
    PlacePiece(col_power, ReadCenturionBone("Power_Stand"));
    of(col_power)[phy_rotation] = MOVE_RIGHT > 0.5 ? 180 : 0;
    // Read even when dead, because Animation End keeps moving the body to this point while the
    // death animations play.
    CenturionBone foot = ReadCenturionBone("Base_Point");
    foot_X = foot.x;
    foot_Y = foot.y;
    if (ALIVE > 0.5) {
        // The two ends of the line that Step tests against the ship, which it does only while
        // alive.
        CenturionBone point = ReadCenturionBone("Sword_Point");
        sword_point_x = point.x;
        sword_point_y = point.y;
        CenturionBone hilt = ReadCenturionBone("Sword");
        sword_hilt_x = hilt.x;
        sword_hilt_y = hilt.y;
    }
}
