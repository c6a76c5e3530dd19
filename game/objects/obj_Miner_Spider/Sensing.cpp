// The miner spider's look ahead each step (a jump, hop or drop trigger, the wall, the units and the ground
// on its side) and at the player's ship; its walk towards the ship or its turn about; its switch-on.
#include "game/kit/Kit.h"

#include <string>

// Turns what lies around the spider into flags that its walk, gun and skeleton act on. Begin Step
// looks one sprite width ahead for triggers, obstacles and ground, then measures the ship, and
// leaves its results in CAN_MOVE, MOVE_TO_PLAYER and MOVE_LEFT. Step reads them afterwards to
// walk, turn or start a shot. A trigger does not start its move directly: it puts a code in
// NEXT_ANIM, which the skeleton's Animation End event turns into the next animation.
VARIABLES(ALIVE, ATTACK_PLAYER, ATTACK_RANGE, CAN_MOVE, COL_HIT, DROPPING, DROP_END, FACE_LEFT, GUN_ON, GUN_READY,
          HOPPING, HOP_END, JUMPING, JUMP_END, LOCK_ANIM, MOVE_LEFT, MOVE_TO_PLAYER, NEXT_ANIM, ON_GROUND,
          PLAYER_ABOVE, PLAYER_IN_RANGE, PLAYER_NEAR, ROAD_CLEAR, STATE, WILL_ATTACK, ai_check, blockout,
          fire_range, ground_front, ground_under, obj_name, player_pos_x, player_pos_y, sprite_w);
SCRIPTS(bool_string);

FILE_LOCAL_BEGIN
enum class SpiderTrigger { Ignored, Taken, Refused };

// A move trigger met while its move is not under way: the report, and whether it points the spider's
// way and has not just been taken.
SpiderTrigger SpiderMeetsTrigger(const kit::Value& trigger, const kit::Value& flag, const kit::Value& latch,
                                 const char* text, const char* closing, const char* announcement, int code)
{
    using namespace kit::vars;
    // While the move is under way the trigger is ignored and the caller leaves the latch as it is.
    if (flag != 0) return SpiderTrigger::Ignored;
    kit::Value faceLeft = of(trigger)[FACE_LEFT];
    show_debug_message(text + bool_string(faceLeft) + ") MOVE_LEFT(" + bool_string(MOVE_LEFT) + closing);
    // The latch stops a trigger from being taken again straight after its move. A jump sets it to
    // 1; the first meeting after the jump is refused and the caller clears it, so the next meeting
    // can be taken.
    if (!(faceLeft == MOVE_LEFT && latch == 0)) return SpiderTrigger::Refused;
    show_debug_message(announcement);
    // The codes are those Animation End reads: 3 for a jump, 4 for a drop, 5 for a hop.
    NEXT_ANIM = code;
    LOCK_ANIM = 1;
    skeleton_animation_set("walk_stop");
    return SpiderTrigger::Taken;
}
FILE_LOCAL_END;

EVENT(obj_Miner_Spider, Begin_Step)
{
    bool left = MOVE_LEFT > 0.5;
    Value w = sprite_w;
    Value L = bbox_left, R = bbox_right, T = bbox_top, B = bbox_bottom;
    // The box starts at the leading edge of the bounding box. With edges at 100 and 140 and a
    // width of 32 it spans 68 to 100 facing left and 140 to 172 facing right.
    Value x1 = left ? L - w : R, x2 = left ? L : R + w;
    // PLAYER_NEAR still holds the previous step's answer here, as the ship is measured further
    // down.
    if (ALIVE == 1 && LOCK_ANIM == 0 && !(ATTACK_PLAYER == 1 && PLAYER_NEAR == 1) && STATE <= 2) {
        Value trigger = collision_rectangle(x1, T, x2, B - 2, obj_Ai_Trigger_Parent, false, true);
        if (trigger != noone) {
            obj_name = object_get_name(of(trigger)[object_index]);
            show_debug_message("Has hit trigger: " + obj_name);
            std::string name = obj_name.String();
            if (name == "obj_Trigger_Jump") {
                SpiderTrigger t = SpiderMeetsTrigger(trigger, JUMPING, JUMP_END, "Hit jump col FACE_LEFT(", ")",
                                                     "*** JUMPING***", 3);
                if (t == SpiderTrigger::Taken) {
                    JUMPING = 1;
                    JUMP_END = 1;
                }
                if (t == SpiderTrigger::Refused) JUMP_END = 0;
            } else if (name == "obj_Trigger_Hop") {
                SpiderTrigger t = SpiderMeetsTrigger(trigger, HOPPING, HOP_END, "Hit hop col FACE_LEFT(", ")",
                                                     "*** HOPPING***", 5);
                if (t == SpiderTrigger::Taken) {
                    HOPPING = 1;
                    HOP_END = 1;
                }
                if (t == SpiderTrigger::Refused) HOP_END = 0;
            } else if (name == "obj_Trigger_Drop") {
                SpiderTrigger t = SpiderMeetsTrigger(trigger, DROPPING, DROP_END, "Hit drop col| Drop_col FACE_LEFT(",
                                                     ") ", "*** DROPPING***", 4);
                if (t == SpiderTrigger::Taken) {
                    DROPPING = 1;
                    DROP_END = 1;
                }
                if (t == SpiderTrigger::Refused) DROP_END = 0;
            }
        }
    }
    // During a jump or drop the last readings stand, so being off the ground does not clear
    // CAN_MOVE. A hop is still checked.
    if (ALIVE == 1 && JUMPING != 1 && DROPPING != 1) {
        // Stopping 2 pixels above the feet keeps the floor from counting as a wall.
        blockout = collision_rectangle(x1, T, x2, B - 2, obj_Blockout_Col_Parent, false, true);
        ai_check = collision_rectangle(x1, T, x2, B, obj_Ai_Parent, false, true);
        // Moving right, only the ground just round the origin counts as under the spider.
        ground_under = left ? collision_rectangle(L, B, R, B + 2, obj_Blockout_Col_Parent, false, true)
                            : collision_rectangle(x - w / 2, y, x + w / 2, y + 2, obj_Blockout_Col_Parent, false, true);
        ground_front = collision_rectangle(x1, B, x2, B + 2, obj_Blockout_Col_Parent, false, true);
        ROAD_CLEAR = blockout == noone && ai_check == noone ? 1 : 0;
        // Ground is needed both underneath and ahead, so the spider halts at a ledge before
        // stepping over it.
        ON_GROUND = ground_under != noone && ground_front != noone ? 1 : 0;
        if (ROAD_CLEAR == 1 && ON_GROUND == 1) {
            CAN_MOVE = 1;
        } else {
            CAN_MOVE = 0;
            STATE = 1;
        }
    }
    if (ALIVE == 1 && ATTACK_PLAYER == 1) {
        Value d = distance_to_point(global.player_pos_x, global.player_pos_y);
        Value a = point_direction(x, y, global.player_pos_x, global.player_pos_y);
        PLAYER_IN_RANGE = d <= fire_range ? 1 : 0;
        if (d <= ATTACK_RANGE) {
            PLAYER_NEAR = 1;
            if (STATE == 2) STATE = 1;
        } else {
            PLAYER_NEAR = 0;
        }
        // Straight up is 90, so this covers a ship within 20 degrees of overhead. MOVE_LEFT is
        // then left alone, which spares the spider from flipping as the ship crosses above it.
        PLAYER_ABOVE = a > 70 && a < 110 ? 1 : 0;
        if (PLAYER_ABOVE == 1 || PLAYER_NEAR == 1) {
            MOVE_TO_PLAYER = 0;
        } else {
            MOVE_TO_PLAYER = 1;
            MOVE_LEFT = x > global.player_pos_x ? 1 : 0;
        }
    }
}

// The gun's firing start comes first; then the walk towards the ship, or a turn about on every second
// step that cannot walk. The artwork faces left.
EVENT(obj_Miner_Spider, Step)
{
    if (ALIVE == 1 && WILL_ATTACK == 1 && GUN_ON == 1 && PLAYER_IN_RANGE == 1 && GUN_READY == 1) {
        // The shot leaves on the next step, when Alarm 0 clears GUN_READY before this event tests
        // it again. The animation goes on track 1, so the one on the base track plays on.
        alarm[0] = 1;
        skeleton_animation_set_ext("fire", 1);
    }
    if (ALIVE == 1 && !(ATTACK_PLAYER == 1 && PLAYER_NEAR == 1) && JUMPING != 1 && DROPPING != 1 && HOPPING != 1) {
        if (CAN_MOVE == 1 && MOVE_TO_PLAYER == 1) {
            STATE = 2;
            image_xscale = MOVE_LEFT > 0.5 ? 1 : -1;
        } else {
            show_debug_message("switching direction");
            // COL_HIT is not cleared by walking, so the two steps that make a turn need not follow
            // each other.
            if (COL_HIT == 1) {
                MOVE_LEFT = MOVE_LEFT > 0.5 ? 0 : 1;
                COL_HIT = 0;
            } else {
                COL_HIT = 1;
            }
        }
    }
}

EVENT(obj_Miner_Spider, Alarm, 10)
{
    STATE = 1;
    // Begin Step picks a side only when ATTACK_PLAYER is 1, so the starting side is set here. A
    // ship at exactly the same x gives 0, to the right.
    MOVE_LEFT = x > global.player_pos_x ? 1 : 0;
}
