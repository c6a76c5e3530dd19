// The hunter: a fast chaser that stays faded and off the radar until it sees the player, and fades out
// and drops off the radar again once it loses sight.
#include "game/objects/AiGunKind.h"

#include "game/kit/Kit.h"

VARIABLES(AM_CHASER, AM_EVASIVE, AM_HUNTER, AM_MELEE, AM_SCOUT, AM_SIGNALLER, DRAW_HEALTH, LOS_TO_PLAYER,
          PARTICLES_ON, PAUSED, STEALTH_ON, ambient_sound, dead_type, drone_speed, gun_alpha, los_blink_rate,
          red_list, stealth_alpha_current, stealth_alpha_min, stealth_step);

EVENT(obj_Ai_New_Hunter, Create)
{
    event_inherited();
    ai_kind::Health(16);
    AM_HUNTER = 1;
    AM_MELEE = 0;
    AM_EVASIVE = 0;
    AM_SCOUT = 0;
    AM_CHASER = 1;
    AM_SIGNALLER = 1;
    ai_kind::Counters();
    drone_speed = 30 / room_speed * 4;
    los_blink_rate = 0.2;
    ambient_sound = snd_Ai_Ambient_5;
    ai_kind::StrongGun();
    dead_type = obj_Dead_Pod_Hunter;
    stealth_alpha_min = 0.15;
    stealth_alpha_current = 1;
    stealth_step = 0.01;
    STEALTH_ON = 1;
}

EVENT(obj_Ai_New_Hunter, Step)
{
    event_inherited();
    if (global.PAUSED > 0.5) return;
    if (LOS_TO_PLAYER > 0.5) {
        if (STEALTH_ON > 0.5) event_user(15);
        STEALTH_ON = 0;
        stealth_alpha_current += stealth_step;
        if (stealth_alpha_current > 1) stealth_alpha_current = 1;
        DRAW_HEALTH = 1;
        PARTICLES_ON = 1;
    } else {
        if (!(STEALTH_ON > 0.5)) event_user(14);
        STEALTH_ON = 1;
        stealth_alpha_current -= stealth_step;
        if (stealth_alpha_current < stealth_alpha_min) stealth_alpha_current = stealth_alpha_min;
        DRAW_HEALTH = 0;
        PARTICLES_ON = 0;
    }
    gun_alpha = stealth_alpha_current;
}

EVENT(obj_Ai_New_Hunter, User, 15) { ds_list_add(global.red_list, id); }

EVENT(obj_Ai_New_Hunter, User, 14) { ds_list_delete(global.red_list, ds_list_find_index(global.red_list, id)); }

// Empty: a hunter starts off the radar list.
EVENT(obj_Ai_New_Hunter, User, 7) {}

EVENT(obj_Ai_New_Hunter, Draw)
{
    image_alpha = stealth_alpha_current;
    event_inherited();
}
