// The second AI mover's senses, every Begin Step: the pause freeze, seeing, finding and forgetting the
// player, the re-target and the alert of a find, the path speed, the chase after an evasion, the evasion
// itself, facing and carrying the hit point.
#include "game/kit/Kit.h"

// Turns what the mover sees into flags, a path speed and possibly a new STATE, which the Step
// event then acts on. The order matters: the freeze comes first, then sight, and speed and evasion
// read the fresh LOS_TO_PLAYER. Sight runs down los_count until Find is called; Find picks the
// area near the player and, for a signaller, passes it to the other movers through Alert. Steps
// without sight run down los_cooldown_count, which clears what was learnt.
VARIABLES(AM_CHASER, AM_EVASIVE, AM_SCOUT, AM_SIGNALLER, CAN_CHASE, CHASING, EVADE, EVADE_ABLE, EVADE_OUT,
          FACE_RIGHT, GUARD, HAD_LOS, IS_ALIVE, LOS_TO_PLAYER, MELEE, MOVE, PATH_CHANGED, PATH_FOUND, PAUSED,
          PAUSE_SET, PLAYER_FOUND, PLAYER_POSITION_KNOWN, PREPARE_TO_CHASE, SCOUTING, SHOULD_SLOW, SIGNAL_SENT,
          SPAWNING, SPRINT, STATE, area_target, burst_alarm_pos, current_speed, decceleration, drone_path,
          drone_slow_speed, drone_speed, eleven_alarm_pos, evade_dist, evade_start_x, evade_start_y, evade_to_x,
          evade_to_y, evade_vec_x, evade_vec_y, hit_point, los_absolute, los_cooldown_count, los_cooldown_limit,
          los_count, los_sound, los_time, max_attack_range, patrol_count, patrol_time, pause_x, pause_y,
          player_active, player_at_area, player_engage_range, player_pos_x, player_pos_y, reset_alarm_pos,
          ten_alarm_pos);
SCRIPTS(ai_evade_check_line, ai_make_path, ai_start_path, coin_flip, los_check);

FILE_LOCAL_BEGIN

void PauseFreeze()
{
    bool paused = global.PAUSED > 0.5;
    // Saved once per pause: PAUSE_SET keeps later paused steps from overwriting the stored alarms
    // with the 9 written below.
    if (paused && !PAUSE_SET) {
        pause_x = phy_position_x;
        pause_y = phy_position_y;
        PAUSE_SET = 1;
        reset_alarm_pos = alarm[0];
        burst_alarm_pos = alarm[1];
        ten_alarm_pos = alarm[10];
        eleven_alarm_pos = alarm[11];
    }
    if (paused) {
        phy_position_x = pause_x;
        phy_position_y = pause_y;
        path_speed = 0;
        // Put back to 9 on every paused step, these two alarms cannot run down and fire during the
        // pause.
        alarm[0] = 9;
        alarm[1] = 9;
    }
    if (!paused && PAUSE_SET) {
        PAUSE_SET = 0;
        path_speed = drone_speed;
        alarm[0] = reset_alarm_pos;
        alarm[1] = burst_alarm_pos;
        alarm[10] = ten_alarm_pos;
        alarm[11] = eleven_alarm_pos;
    }
}

void StopLosSound()
{
    if (audio_is_playing(los_sound)) audio_stop_sound(los_sound);
}

// Every mover, this one included, learns where the player is; those that do not see it head for the
// area nearest the player when the way there is short enough.
void Alert()
{
    // Inside the block plain names belong to the mover being visited and other is the one raising
    // the alert, so its player_at_area must already be filled in; Find does that before calling.
    WITH(obj_Ai_Mover_Mk2)
    {
        if (!LOS_TO_PLAYER) {
            area_target = other.player_at_area;
            PATH_FOUND = ai_make_path(area_target);
            if (PATH_FOUND && path_get_length(drone_path) < max_attack_range) {
                current_speed = drone_speed + 1;
                SPRINT = 1;
                ai_start_path();
                STATE = MOVE;
                PATH_CHANGED = 1;
                // Refilled so that the mover guards the new area for a full patrol_time before
                // moving on.
                patrol_count = patrol_time;
            }
        }
        PLAYER_POSITION_KNOWN = 1;
    }
    SIGNAL_SENT = 1;
}

void Find()
{
    PLAYER_FOUND = 1;
    PLAYER_POSITION_KNOWN = 1;
    if (AM_SIGNALLER) {
        StopLosSound();
        los_sound = audio_play_sound(snd_Los_Found, 10, 1);
    }
    player_at_area = noone;
    event_user(0);
    if (AM_CHASER) CAN_CHASE = 1;
    // Find runs on each step the player stays found and in sight, so PATH_CHANGED limits this to
    // one successful re-path until the cooldown clears it. After a failed path it stays 0 and the
    // next step tries again.
    if (!PATH_CHANGED && STATE != SCOUTING && player_at_area != noone) {
        area_target = player_at_area;
        PATH_FOUND = ai_make_path(area_target);
        if (PATH_FOUND) {
            ai_start_path();
            STATE = MOVE;
            PATH_CHANGED = 1;
        }
    }
    if (!SIGNAL_SENT && AM_SIGNALLER) Alert();
}

void Sense()
{
    Value d = point_distance(x, y, global.player_pos_x, global.player_pos_y);
    if (d < player_engage_range) {
        LOS_TO_PLAYER = los_check();
    } else {
        LOS_TO_PLAYER = 0;
        PLAYER_FOUND = 0;
    }
    if (LOS_TO_PLAYER) {
        if (!HAD_LOS && AM_SIGNALLER && !audio_is_playing(los_sound))
            los_sound = audio_play_sound(snd_Los_Search, 10, 1);
        HAD_LOS = 1;
        if (d < los_absolute) PLAYER_FOUND = 1;
        // los_count is refilled only when the cooldown expires, so glimpses add up: with los_time
        // at 90, two glimpses of 45 steps find the player if no cooldown ended between them.
        // Closer than los_absolute, no count is needed.
        los_count -= 1;
        if (los_count <= 0 || PLAYER_FOUND) Find();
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
            StopLosSound();
        }
    }
}

void PathSpeed()
{
    SHOULD_SLOW = (STATE != GUARD && STATE != EVADE && STATE != MELEE && STATE != CHASING) ? 1 : 0;
    if (SHOULD_SLOW) {
        if (LOS_TO_PLAYER && !AM_SCOUT && !PLAYER_POSITION_KNOWN) {
            // Braking applies while the player is seen but the position is not yet known. The
            // clamp holds the floor: 1.02 - 0.05 = 0.97 goes back up to a slow speed of 1.
            path_speed -= decceleration;
            if (path_speed < drone_slow_speed) path_speed = drone_slow_speed;
        } else {
            Value goal = drone_speed;
            if (SPRINT) goal += 1;
            if (path_speed < goal) {
                path_speed += decceleration;
                if (path_speed > goal) path_speed = goal;
            }
        }
    }
    current_speed = path_speed;
}

void Evasion()
{
    EVADE_ABLE = (STATE != SPAWNING && STATE != SCOUTING && STATE != MELEE && STATE != CHASING) ? 1 : 0;
    if (STATE == EVADE || !EVADE_ABLE || !LOS_TO_PLAYER || !AM_EVASIVE) return;
    // The start is stored before the side-step begins, because Evade in the Step event walks back
    // to it.
    evade_start_x = x;
    evade_start_y = y;
    Value side = coin_flip();
    // The other side is tested only when the first is refused, so the coin flip sets the
    // preference, not the outcome.
    if (ai_evade_check_line(side, evade_dist) > 0.5 || ai_evade_check_line(side > 0.5 ? 0 : 1, evade_dist) > 0.5) {
        path_end();
        STATE = EVADE;
        EVADE_OUT = 1;
    }
    if (STATE == EVADE) {
        Value dir = point_direction(x, y, evade_to_x, evade_to_y);
        evade_vec_x = lengthdir_x(1, dir);
        evade_vec_y = lengthdir_y(1, dir);
    }
}

void FaceTowards(const Value& goalX)
{
    if (x > goalX) {
        image_xscale = -1;
        FACE_RIGHT = 0;
    } else {
        image_xscale = 1;
        FACE_RIGHT = 1;
    }
}

FILE_LOCAL_END;

EVENT(obj_Ai_Mover_Mk2, Begin_Step)
{
    PauseFreeze();
    if (IS_ALIVE && global.player_active) Sense();
    // Paused, the path speed stays at the freeze's 0: raised here, the path would carry the body on.
    if (!(global.PAUSED > 0.5)) PathSpeed();
    // Evade reads this at the end of its way back to choose between CHASING and IDLE.
    if (STATE == EVADE && !LOS_TO_PLAYER) PREPARE_TO_CHASE = (AM_CHASER && CAN_CHASE) ? 1 : 0;
    Evasion();
    if (PLAYER_FOUND) FaceTowards(global.player_pos_x);
    else if (area_target != noone) FaceTowards(of(area_target)[x]);
    if (IS_ALIVE) {
        of(hit_point)[phy_position_x] = x;
        of(hit_point)[phy_position_y] = y;
    }
}
