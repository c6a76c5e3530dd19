// The teleporter: a pad that, while it and its partner are on, sends a ship that hovers still over it for
// 20 steps to 40 pixels above the partner, which holds it hidden for 30 steps and lets it go.
#include "game/kit/Kit.h"

VARIABLES(AM_ON, ARRIVED, LIGHT_ON, OFF, ON, PLAYER_ARRIVED, PLAYER_HOLD, START_STATE, STATE, TRIGGERED,
          VORTEX_ON, bone_map, flash_alpha, g_player_id, light, log_max_size, partner, player_Damage,
          release_count, trigger_dist, x_log, y_log);

FILE_LOCAL_BEGIN
// The partner's switch; a partner that names no live pad (none set, -4) reads as off.
bool PartnerOn() { return instance_exists(partner) && bool(of(partner)[AM_ON]); }

// The mean of the values a queue holds, taken off it.
Value Mean(const Value& queue)
{
    Value total = 0, count = 0;
    while (!ds_queue_empty(queue)) {
        total += ds_queue_dequeue(queue);
        count += 1;
    }
    return total / count;
}

void Flash(int colour)
{
    draw_set_blend_mode(bm_add);
    draw_sprite_ext(spr_Flash, 0, x, y, 6, 6, 0, colour, flash_alpha);
    draw_set_blend_mode(bm_normal);
    flash_alpha -= 0.1;
}
FILE_LOCAL_END;

EVENT(obj_Teleporter, Create)
{
    player_Damage = 0;
    partner = -4;
    bone_map = ds_map_create();
    ON = 1;
    OFF = 0;
    STATE = OFF;
    START_STATE = OFF;
    AM_ON = false;
    LIGHT_ON = false;
    TRIGGERED = false;
    flash_alpha = 1;
    x_log = ds_queue_create();
    y_log = ds_queue_create();
    log_max_size = 20;
    trigger_dist = 12;
    ARRIVED = false;
    PLAYER_ARRIVED = false;
    PLAYER_HOLD = false;
    release_count = 0;
    VORTEX_ON = false;
    alarm[0] = 3;
    skeleton_animation_set_ext("vortex_off", 1);
}

EVENT(obj_Teleporter, Destroy)
{
    ds_map_destroy(bone_map);
    ds_queue_destroy(x_log);
    ds_queue_destroy(y_log);
}

EVENT(obj_Teleporter, Room_Start)
{
    STATE = START_STATE;
    if (STATE == ON) AM_ON = true;
}

EVENT(obj_Teleporter, Alarm, 10)
{
    AM_ON = true;
    STATE = ON;
}

EVENT(obj_Teleporter, Alarm, 9)
{
    AM_ON = false;
    STATE = OFF;
    skeleton_animation_set_ext("vortex_off", 1);
}

EVENT(obj_Teleporter, Alarm, 0)
{
    light = instance_create(x, y, obj_Blink_Blue);
    LIGHT_ON = true;
}

// The ship shown again at the receiving pad, with the arrival flash.
EVENT(obj_Teleporter, Alarm, 1)
{
    if (instance_exists(global.g_player_id)) of(global.g_player_id)[visible] = true;
    PLAYER_HOLD = false;
    ARRIVED = true;
    flash_alpha = 1;
}

EVENT(obj_Teleporter, Alarm, 2) { skeleton_animation_set_ext("vortex_on", 1); }
EVENT(obj_Teleporter, Alarm, 3) { skeleton_animation_set_ext("vortex_off", 1); }

EVENT(obj_Teleporter, Step)
{
    if (AM_ON && !TRIGGERED && PartnerOn()) {
        Value ship = collision_circle(x, y, sprite_width, obj_Player, false, true);
        if (PLAYER_ARRIVED) {
            if (ship == noone) {
                release_count += 1;
                if (release_count > 20) {
                    PLAYER_ARRIVED = false;
                    release_count = 0;
                }
            }
        } else if (ship == noone) {
            ds_queue_clear(x_log);
            ds_queue_clear(y_log);
        } else {
            ds_queue_enqueue(x_log, of(ship)[x]);
            ds_queue_enqueue(y_log, of(ship)[y]);
            if (ds_queue_size(x_log) >= log_max_size) {
                Value ax = Mean(x_log), ay = Mean(y_log);
                if (point_distance(of(ship)[x], of(ship)[y], ax, ay) <= trigger_dist) {
                    TRIGGERED = true;
                    flash_alpha = 1;
                }
            }
        }
    }
    // The ship's missing instance (it died while held) is skipped.
    if (PLAYER_HOLD && instance_exists(global.g_player_id)) {
        of(global.g_player_id)[phy_position_x] = x;
        of(global.g_player_id)[phy_position_y] = y - 40;
    }
    if (AM_ON) {
        bool partner_on = PartnerOn();
        if (partner_on && !VORTEX_ON) {
            VORTEX_ON = true;
            alarm[2] = 30;
        }
        if (!partner_on && VORTEX_ON) {
            VORTEX_ON = false;
            alarm[3] = 1;
        }
    }
}

EVENT(obj_Teleporter, Draw)
{
    draw_self();
    if (TRIGGERED) {
        Flash(make_colour_rgb(255, 0, 255).Int());
        if (flash_alpha <= 0) event_user(0);
    }
    if (ARRIVED) {
        Flash(make_colour_rgb(0, 255, 255).Int());
        if (flash_alpha <= 0) ARRIVED = false;
    }
}

// The jump, once the partner is on.
EVENT(obj_Teleporter, User, 0)
{
    if (!PartnerOn()) return;
    TRIGGERED = false;
    if (instance_exists(global.g_player_id)) {
        of(global.g_player_id)[visible] = false;
        of(global.g_player_id)[phy_position_x] = of(partner)[x];
        of(global.g_player_id)[phy_position_y] = of(partner)[y] - 40;
    }
    of(partner)[PLAYER_HOLD] = true;
    of(partner)[PLAYER_ARRIVED] = true;
    of(partner)[alarm][1] = 30;
}

// The switch chain on track 0 follows STATE one loop late.
EVENT(obj_Teleporter, Animation_End)
{
    Value ended = skeleton_animation_get();
    bool on = STATE == ON;
    if (ended == "idle_on" || ended == "on")
        skeleton_animation_set(on ? "idle_on" : "off");
    else if (ended == "idle_off" || ended == "off")
        skeleton_animation_set(on ? "on" : "idle_off");
}

EVENT(obj_Teleporter, Animation_Update)
{
    if (!LIGHT_ON) return;
    ds_map_clear(bone_map);
    skeleton_bone_state_get("light", bone_map);
    of(light)[x] = x + ds_map_find_value(bone_map, "worldX");
    of(light)[y] = y + ds_map_find_value(bone_map, "worldY");
    ds_map_clear(bone_map);
}
