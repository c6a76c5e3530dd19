// The first AI mover's senses: the pause freeze, seeing and confirming the player, calling the other
// movers, the path speed, the melee charge, the evasion trigger and facing the player.
#include "game/kit/Kit.h"

// Runs ahead of the Step event and leaves what the state machine there reads: sight, CAN_CHASE,
// current_speed and sometimes a new STATE. Sense must come before the speed, charge and evasion
// steps, since they test the flags it sets. Two counters drive it: los_count runs down while the
// player is seen, los_cooldown_count while not, and when the second runs out it undoes what the
// first confirmed.
VARIABLES(AM_CHASER, AM_EVASIVE, AM_MELEE, AM_SCOUT, CAN_CHASE, CHASING, EVADE, EVADE_ABLE, EVADE_OUT, GUARD,
          HAD_LOS, IS_ALIVE, LOS_TO_PLAYER, MELEE, MELEE_ATTACK_ON, MOVE, PATH_CHANGED, PAUSED, PAUSE_SET,
          PLAYER_FOUND, PLAYER_IN_RANGE, PLAYER_POSITION_KNOWN, PREPARE_TO_CHASE, SCOUTING, SHOULD_SLOW, SIGNAL_SENT,
          SPAWNING, STATE, area_target, current_speed, decceleration, drone_path, drone_slow_speed, drone_speed,
          evade_dist, evade_start_x, evade_start_y, evade_to_x, evade_to_y, evade_vec_x, evade_vec_y, los_absolute,
          los_cooldown_count, los_cooldown_limit, los_count, los_time, move_to_area, pause_x, pause_y,
          player_at_area, player_engage_range, player_near_count, player_near_count_found_limit, player_pos_cooldown,
          player_pos_cooldown_rate, player_pos_x, player_pos_y, scout_x, scout_y, target_x, target_y);
SCRIPTS(ai_evade_check_line, ai_make_path, ai_make_path_xy, ai_start_path, coin_flip, los_check);

FILE_LOCAL_BEGIN

Value PlayerDistance() { return point_distance(x, y, global.player_pos_x, global.player_pos_y); }

// The first paused step stores the position and later ones write that same spot back, so a push on
// the body during a pause cannot shift it. Unpausing resumes the path at drone_speed, whatever the
// speed was before.
void PauseFreeze()
{
    bool paused = global.PAUSED > 0.5;
    if (paused && !PAUSE_SET) {
        pause_x = phy_position_x;
        pause_y = phy_position_y;
        PAUSE_SET = 1;
    }
    if (paused) {
        phy_position_x = pause_x;
        phy_position_y = pause_y;
        path_speed = 0;
    }
    if (!paused && PAUSE_SET) {
        PAUSE_SET = 0;
        path_speed = drone_speed;
    }
}

// Every mover without its own sight heads for a random point of the caller's area; all of them learn
// where the player is.
void CallTheOthers()
{
    // Settled before the loop, because the other movers read this one area through other. Each
    // then draws its own random point inside it, which spreads them out. The caller has sight, so
    // the loop does not reroute it.
    if (move_to_area == noone) move_to_area = instance_nearest(x, y, obj_Ai_Defend_Area);
    WITH(obj_Ai_Mover)
    {
        if (!LOS_TO_PLAYER) {
            area_target = other.move_to_area;
            Value area = area_target;
            target_x = irandom_range(of(area)[bbox_left], of(area)[bbox_right]);
            target_y = irandom_range(of(area)[bbox_top], of(area)[bbox_bottom]);
            current_speed = drone_speed;
            if (ai_make_path_xy(target_x, target_y) > 0.5) {
                ai_start_path();
                STATE = MOVE;
                // Keeps Sense from rerouting this mover when it later finds the player itself,
                // until its own cooldown clears the flag.
                PATH_CHANGED = 1;
            }
        }
        PLAYER_POSITION_KNOWN = 1;
    }
    SIGNAL_SENT = 1;
}

void Sense()
{
    Value px = global.player_pos_x, py = global.player_pos_y;
    if (PlayerDistance() < player_engage_range) {
        PLAYER_IN_RANGE = 1;
        LOS_TO_PLAYER = los_check();
    } else {
        // Out of range, PLAYER_FOUND drops at once. In range but out of sight, it lasts until the
        // cooldown runs out.
        PLAYER_IN_RANGE = 0;
        LOS_TO_PLAYER = 0;
        PLAYER_FOUND = 0;
    }
    if (LOS_TO_PLAYER) {
        HAD_LOS = 1;
        if (AM_SCOUT && STATE != SCOUTING && ai_make_path_xy(px, py) > 0.5) {
            ai_start_path();
            STATE = SCOUTING;
            scout_x = x;
            scout_y = y;
        }
        if (PlayerDistance() < los_absolute) PLAYER_FOUND = 1;
        // The count is refilled when the cooldown ends, not when sight breaks, so short glimpses
        // add up: with 180 steps to go, glimpses of 100 and 80 steps confirm the player. Closer
        // than los_absolute no count is needed.
        los_count -= 1;
        if (los_count <= 0 || PLAYER_FOUND) {
            PLAYER_FOUND = 1;
            PLAYER_POSITION_KNOWN = 1;
            if (AM_CHASER) CAN_CHASE = 1;
            if (!PATH_CHANGED) {
                // Event 0 gives its answer through this field, so it is cleared first and tested
                // afterwards.
                player_at_area = noone;
                event_user(0);
                if (player_at_area != noone) {
                    area_target = player_at_area;
                    if (ai_make_path(area_target) > 0.5) {
                        ai_start_path();
                        STATE = MOVE;
                        PATH_CHANGED = 1;
                    }
                }
            }
            if (!SIGNAL_SENT) CallTheOthers();
        }
        player_near_count = player_near_count_found_limit;
    } else {
        los_cooldown_count -= 1;
        if (los_cooldown_count <= 0) {
            los_count = los_time;
            PLAYER_FOUND = 0;
            PLAYER_POSITION_KNOWN = 0;
            SIGNAL_SENT = 0;
            PATH_CHANGED = 0;
            CAN_CHASE = 0;
            HAD_LOS = 0;
            los_cooldown_count = los_cooldown_limit;
        }
    }
}

void SpeedControl()
{
    SHOULD_SLOW = 0;
    if (STATE != GUARD && STATE != EVADE && STATE != MELEE && STATE != CHASING) SHOULD_SLOW = 1;
    if (SHOULD_SLOW) {
        // Slowing applies while the player is seen but not yet confirmed, and not to a scout.
        // Otherwise the path speed climbs back to drone_speed by the same amount: at 0.05 a step,
        // 3 down to 1 takes 40 steps.
        if (!LOS_TO_PLAYER || AM_SCOUT || PLAYER_POSITION_KNOWN) {
            if (path_speed < drone_speed) {
                path_speed += decceleration;
                if (path_speed > drone_speed) path_speed = drone_speed;
            }
        } else {
            path_speed -= decceleration;
            if (path_speed < drone_slow_speed) path_speed = drone_slow_speed;
        }
    }
    current_speed = path_speed;
}

void MeleeCharge()
{
    if (!PLAYER_FOUND || !AM_MELEE) {
        MELEE_ATTACK_ON = 0;
        return;
    }
    if (MELEE_ATTACK_ON) return;
    // Set before the path is tried, so a failed path is not tried again each step. The next
    // attempt needs PLAYER_FOUND to drop first.
    MELEE_ATTACK_ON = 1;
    if (ai_make_path_xy(global.player_pos_x, global.player_pos_y) > 0.5) {
        path_set_kind(drone_path, 1);
        path_set_precision(drone_path, 2);
        path_start(drone_path, drone_speed, 0, false);
        STATE = MELEE;
    }
}

void EvasionTrigger()
{
    EVADE_ABLE = 0;
    if (STATE != SPAWNING && STATE != SCOUTING && STATE != MELEE && STATE != CHASING) EVADE_ABLE = 1;
    // Leaving early during an evasion protects its start point, which the way back aims for.
    if (STATE == EVADE || !EVADE_ABLE || !LOS_TO_PLAYER || !AM_EVASIVE) return;
    evade_start_x = x;
    evade_start_y = y;
    Value side = coin_flip();
    // The second side is tried only when the first fails. Whichever passes, evade_to_x and
    // evade_to_y must hold its end point by then, as the direction below is taken from them.
    if (ai_evade_check_line(side, evade_dist) > 0.5 || ai_evade_check_line(side == 1 ? 0 : 1, evade_dist) > 0.5) {
        path_end();
        STATE = EVADE;
        EVADE_OUT = 1;
    }
    if (STATE == EVADE) {
        Value dir = point_direction(x, y, evade_to_x, evade_to_y);
        // A vector of length 1, which Evade scales by evade_speed and negates for the return.
        evade_vec_x = lengthdir_x(1, dir);
        evade_vec_y = lengthdir_y(1, dir);
    }
}

FILE_LOCAL_END;

EVENT(obj_Ai_Mover, Begin_Step)
{
    PauseFreeze();
    if (IS_ALIVE) Sense();
    SpeedControl();
    if (!global.PAUSED && move_to_area == noone) show_debug_message("Ai doesn't have a move area");
    MeleeCharge();
    if (STATE == EVADE && !LOS_TO_PLAYER) {
        // Worked out again on each evading step without sight. Evade reads it on getting back, to
        // choose CHASING or IDLE.
        PREPARE_TO_CHASE = 0;
        if (AM_CHASER && CAN_CHASE) PREPARE_TO_CHASE = 1;
    }
    EvasionTrigger();
    image_xscale = x > global.player_pos_x ? -1 : 1;
    if (PLAYER_POSITION_KNOWN && !LOS_TO_PLAYER) {
        player_pos_cooldown -= 1;
        if (player_pos_cooldown <= 0) {
            player_pos_cooldown = player_pos_cooldown_rate;
            PLAYER_POSITION_KNOWN = 0;
        }
    }
}
