// The stand-alone miner radar: a base with its own dish that takes damage through a relay, watches for the
// gunship and, as a signaller, sends the AI units to the player's area once per detection.
#include "game/kit/Kit.h"

// Each Step settles damage first, then death, then the watch for the player. Two counters drive
// the watch: los_count runs down in steps with sight, los_cooldown_count in steps without. Both
// are refilled only when the cooldown runs out, so a short break in sight does not restart the
// search.
VARIABLES(ALIVE, AM_SIGNALLER, CAN_CHASE, HAD_LOS, LOS_TO_PLAYER, MOVE, PATH_CHANGED, PATH_FOUND, PLAYER_FOUND,
          PLAYER_POSITION_KNOWN, SIGNAL_SENT, SPRINT, STATE, area_target, child_damage, current_speed, drone_speed,
          hbar_height, hbar_inc, hbar_width, health_max, hit, hit_count, hit_time, hx, hy, los_absolute,
          los_cooldown_count, los_cooldown_limit, los_count, los_time, my_damage, my_health, patrol_count,
          patrol_time, player_at_area, player_engage_range, player_pos_x, player_pos_y, radar);
SCRIPTS(ai_make_path, ai_start_path, los_check);

EVENT(obj_Ai_Miner_Radar, Create)
{
    radar = instance_create(x + 16, y, obj_Ai_Miner_Radar_Dish);
    health_max = 12;
    my_health = health_max;
    my_damage = 0;
    hit = 0;
    hbar_width = 32;
    hbar_height = 6;
    // Pixels per health point: 32 / 12 is about 2.67, so 6 health fills 16 pixels of the bar.
    hbar_inc = hbar_width / health_max;
    hx = bbox_left - hbar_width * 0.5;
    hy = bbox_bottom;
    hit_time = 6;
    hit_count = hit_time;
    player_engage_range = 400;
    // Nothing else gives the radar these, and its Step reads them from the first step on: it starts alive,
    // taking damage, unaware, as a signaller that sends the units to the area nearest itself.
    ALIVE = 1;
    STATE = 1;
    child_damage = 0;
    LOS_TO_PLAYER = 0;
    HAD_LOS = 0;
    los_absolute = 64;
    PLAYER_FOUND = 0;
    los_time = 3 * room_speed;
    los_count = los_time;
    SIGNAL_SENT = 0;
    AM_SIGNALLER = 1;
    player_at_area = instance_nearest(x, y, obj_Ai_Defend_Area);
    los_cooldown_limit = 4 * room_speed;
    los_cooldown_count = los_cooldown_limit;
    CAN_CHASE = 0;
}

FILE_LOCAL_BEGIN
void AlertTheUnits()
{
    // Inside the block plain names are the mover's own, LOS_TO_PLAYER included; the radar's area
    // has to be read through other.
    WITH(obj_Ai_Mover_Mk2)
    {
        if (!LOS_TO_PLAYER) {
            area_target = other.player_at_area;
            PATH_FOUND = ai_make_path(area_target);
            if (PATH_FOUND) {
                current_speed = drone_speed + 1;
                SPRINT = 1;
                ai_start_path();
                STATE = MOVE;
                PATH_CHANGED = 1;
                patrol_count = patrol_time;
            }
        }
        // Outside the sight test: a mover that sees the player, or finds no path, is told as well.
        PLAYER_POSITION_KNOWN = 1;
    }
    // Back in the radar's own scope: this holds off further alerts until the cooldown clears it.
    SIGNAL_SENT = 1;
}
FILE_LOCAL_END;

EVENT(obj_Ai_Miner_Radar, Step)
{
    if (ALIVE) {
        // Damage written to the base itself is discarded; only child_damage counts, and only while
        // STATE is above 0.
        my_damage = 0;
        if (child_damage > 0 && STATE > 0) {
            my_health -= child_damage;
            child_damage = 0;
            hit = 1;
            hit_count = hit_time;
        }
    }
    // Only the dish is destroyed. The base stays, so that Draw can show the broken dish in its
    // place.
    if (my_health <= 0) {
        ALIVE = 0;
        WITH(radar) { instance_destroy(); }
    }
    if (!ALIVE) return;
    Value d = point_distance(x, y, global.player_pos_x, global.player_pos_y);
    if (d < player_engage_range) LOS_TO_PLAYER = los_check();
    if (LOS_TO_PLAYER) {
        HAD_LOS = 1;
        // Closer than 64 pixels the player is found at once, without waiting for los_count.
        if (d < los_absolute) PLAYER_FOUND = 1;
        los_count -= 1;
        if (los_count <= 0 || PLAYER_FOUND) {
            PLAYER_FOUND = 1;
            if (!SIGNAL_SENT && AM_SIGNALLER) AlertTheUnits();
        }
    } else {
        los_cooldown_count -= 1;
        // The detection is forgotten as a whole: with SIGNAL_SENT cleared and los_count full
        // again, the next one needs its own spell of sight and alerts the units anew.
        if (los_cooldown_count <= 0) {
            los_count = los_time;
            PLAYER_FOUND = 0;
            PLAYER_POSITION_KNOWN = 0;
            SIGNAL_SENT = 0;
            PATH_CHANGED = 0;
            HAD_LOS = 0;
            CAN_CHASE = 0;
            los_cooldown_count = los_cooldown_limit;
        }
    }
}

EVENT(obj_Ai_Miner_Radar, Draw)
{
    image_blend = hit ? 255 : 16777215;
    draw_self();
    // Counted in draws, not steps: a hit sets 6, so six draws are tinted before the flag falls.
    hit_count -= 1;
    if (hit_count <= 0) hit = 0;
    if (!ALIVE) draw_sprite(spr_Ai_Miner_Radar_Broken, 0, x + 16, y);
    if (ALIVE) {
        draw_set_colour(255);
        draw_rectangle(hx, hy, hx + hbar_width, hy + hbar_height, false);
        draw_set_colour(65280);
        draw_rectangle(hx, hy, hx + my_health * hbar_inc, hy + hbar_height, false);
    }
}
