// The miners' radar station: a destructible building that searches for the gunship from its dish, finds
// it after enough sight, sends the AI units that cannot see it to the defend area nearest the radar once
// per detection, and forgets it after long enough out of sight.
#include "game/kit/Kit.h"

// Begin_Step does the sensing and the alert, End_Step silences a destroyed station, and Draw turns
// the same flags into marks above the dish. HAD_LOS outlasts LOS_TO_PLAYER until the cooldown
// ends, which tells a player lost from sight from one not yet noticed. los_sound holds the one
// handle for both the search and the found sound.
VARIABLES(ALIVE, HAD_LOS, LOS_ALPHA, LOS_TO_PLAYER, MOVE, PATH_CHANGED, PATH_FOUND, PAUSED, PLAYER_FOUND,
          PLAYER_POSITION_KNOWN, SIGNAL_SENT, SOUND_ON, SPRINT, STATE, area_target, current_speed, drone_path,
          drone_speed, hbar_height, hbar_inc, hbar_width, hx, hy, los_absolute, los_alpha, los_blink_rate,
          los_cooldown_count, los_cooldown_limit, los_count, los_sound, los_sprite_x, los_sprite_y, los_time,
          max_attack_range, my_health, patrol_count, patrol_time, player_engage_range, player_pos_x, player_pos_y,
          radar_area, radar_count, radar_dead_sprite, radar_sprite, radar_x, radar_y, start_health);
SCRIPTS(ai_make_path, ai_start_path, los_check_ext);

EVENT(obj_Ai_Miner_Radar_System, Create)
{
    event_inherited();
    start_health = 10;
    my_health = start_health;
    radar_x = x;
    radar_y = y - sprite_height;
    radar_sprite = spr_Radar_Dish_Scan;
    radar_dead_sprite = spr_Radar_Dead;
    radar_count = 0;
    player_engage_range = 400;
    LOS_TO_PLAYER = 0;
    PLAYER_FOUND = 0;
    SIGNAL_SENT = 0;
    HAD_LOS = 0;
    los_count = 0;
    los_time = 3 * room_speed;
    radar_area = instance_nearest(x, y, obj_Ai_Defend_Area);
    los_sound = noone;
    los_cooldown_limit = 4 * room_speed;
    los_cooldown_count = los_cooldown_limit;
    los_blink_rate = 0.2;
    los_alpha = 1;
    LOS_ALPHA = 0;
    los_absolute = 64;
    SOUND_ON = 1;
    // This sets the falloff model for the whole audio system, not just for this station's sounds.
    audio_falloff_set_model(audio_falloff_exponent_distance);
}

EVENT(obj_Ai_Miner_Radar_System, Room_Start)
{
    los_sprite_x = radar_x;
    los_sprite_y = radar_y - sprite_get_height(radar_sprite) - 4;
    hbar_width = 42;
    hbar_height = 6;
    // The health at room start counts as a full bar: 42 / 10 gives 4.2 pixels a point, so 5 health
    // fills 21.
    hbar_inc = hbar_width / my_health;
    hx = x - hbar_width * 0.5;
    // The bar's lower edge, since Draw goes up from here: with a height of 6 it spans y + 3 to y +
    // 9.
    hy = y + hbar_height + 3;
}

FILE_LOCAL_BEGIN
void StopSound()
{
    if (audio_is_playing(los_sound)) audio_stop_sound(los_sound);
}

void AlertTheUnits()
{
    WITH(obj_Ai_Mover_Mk2)
    {
        if (!LOS_TO_PLAYER) {
            area_target = other.radar_area;
            PATH_FOUND = ai_make_path(area_target);
            // A path of max_attack_range or longer leaves the mover's speed and state as they
            // were, though its area_target and PATH_FOUND have already been set.
            if (PATH_FOUND && path_get_length(drone_path) < max_attack_range) {
                current_speed = drone_speed + 1;
                SPRINT = 1;
                ai_start_path();
                STATE = MOVE;
                PATH_CHANGED = 1;
                patrol_count = patrol_time;
            }
        }
        PLAYER_POSITION_KNOWN = 1;
    }
    SIGNAL_SENT = 1;
}
FILE_LOCAL_END;

EVENT(obj_Ai_Miner_Radar_System, Begin_Step)
{
    // A pause freezes both counters, so paused time counts neither as sight nor as cooldown.
    if (!ALIVE || global.PAUSED) return;
    Value d = point_distance(x, y, global.player_pos_x, global.player_pos_y);
    if (d < player_engage_range) {
        LOS_TO_PLAYER = los_check_ext(radar_x, radar_y);
    } else {
        // Leaving the range ends the detection but not SIGNAL_SENT: a player who returns before
        // the cooldown ends sets off no second alert.
        LOS_TO_PLAYER = 0;
        PLAYER_FOUND = 0;
    }
    if (LOS_TO_PLAYER) {
        // HAD_LOS keeps the looping search sound from starting again when sight is lost briefly
        // and regained.
        if (!HAD_LOS && !audio_is_playing(los_sound)) los_sound = audio_play_sound(snd_Los_Search, 10, 1);
        HAD_LOS = 1;
        if (point_distance(x, y, global.player_pos_x, global.player_pos_y) < los_absolute) PLAYER_FOUND = 1;
        los_count -= 1;
        if (los_count <= 0 || PLAYER_FOUND) {
            PLAYER_FOUND = 1;
            PLAYER_POSITION_KNOWN = 1;
            // The old sound has to stop before its handle is overwritten, as a loop whose handle
            // is lost could no longer be stopped here.
            StopSound();
            los_sound = audio_play_sound(snd_Los_Found, 10, 1);
            if (!SIGNAL_SENT) AlertTheUnits();
        }
    } else {
        los_cooldown_count -= 1;
        if (los_cooldown_count <= 0) {
            los_count = los_time;
            PLAYER_FOUND = 0;
            PLAYER_POSITION_KNOWN = 0;
            SIGNAL_SENT = 0;
            PATH_CHANGED = 0;
            HAD_LOS = 0;
            los_cooldown_count = los_cooldown_limit;
            StopSound();
        }
    }
}

EVENT(obj_Ai_Miner_Radar_System, End_Step)
{
    event_inherited();
    // Begin_Step no longer runs its body once the station is dead, so a loop still playing has to
    // be ended here; SOUND_ON makes that happen once. Coming after the inherited event, the test
    // sees any change to ALIVE made there in the same step.
    if (!ALIVE && SOUND_ON) {
        SOUND_ON = 0;
        StopSound();
    }
}

EVENT(obj_Ai_Miner_Radar_System, Draw)
{
    event_inherited();
    if (ALIVE) {
        // The remainder of radar_count by 32, one frame a draw: a count of 70 gives 70 - 64 =
        // frame 6.
        draw_sprite(radar_sprite, fn::floor(radar_count) - 32 * fn::floor(radar_count / 32), radar_x, radar_y);
        radar_count += 1;
    } else {
        draw_sprite(radar_dead_sprite, 0, radar_x, radar_y);
    }
    if (!ALIVE) return;
    if (HAD_LOS && !LOS_TO_PLAYER) draw_sprite(spr_Los_Question, 0, los_sprite_x, los_sprite_y);
    if (PLAYER_FOUND) {
        draw_sprite(spr_Los_Warning, 1, los_sprite_x, los_sprite_y);
    } else if (LOS_TO_PLAYER) {
        // LOS_ALPHA is the direction of the blink, 1 while fading out, and los_alpha the opacity
        // itself: at 0.2 a draw it takes about five draws each way.
        if (LOS_ALPHA) {
            los_alpha -= los_blink_rate;
            if (los_alpha <= 0) LOS_ALPHA = 0;
        } else {
            los_alpha += los_blink_rate;
            if (los_alpha >= 1) LOS_ALPHA = 1;
        }
        draw_sprite_ext(spr_Los_Warning, 0, los_sprite_x, los_sprite_y, 1, 1, 0, 16777215, los_alpha);
    }
    draw_set_colour(255);
    draw_rectangle(hx, hy, hx + hbar_width, hy - hbar_height, false);
    draw_set_colour(65280);
    // Drawn over the full-width bar, so what stays visible of the first colour is the health lost.
    draw_rectangle(hx, hy, hx + my_health * hbar_inc, hy - hbar_height, false);
}
