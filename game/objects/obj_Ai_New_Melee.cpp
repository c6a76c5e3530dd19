// The melee attacker: it scouts, chases and closes in on the ship at a fixed four pixels a step.
#include "game/objects/AiGunKind.h"

#include "game/kit/Kit.h"

VARIABLES(AM_CHASER, AM_EVASIVE, AM_HUNTER, AM_MELEE, AM_SCOUT, ambient_sound, current_speed, dead_type, decceleration, drone_slow_speed, drone_speed, los_blink_rate, max_attack_range);

EVENT(obj_Ai_New_Melee, Create)
{
    event_inherited();
    ai_kind::Health(10);
    AM_HUNTER = 0;
    AM_MELEE = 1;
    AM_EVASIVE = 0;
    AM_SCOUT = 1;
    AM_CHASER = 1;
    ai_kind::Counters();
    drone_speed = 4;
    current_speed = 0;
    drone_slow_speed = 1;
    decceleration = 0.05;
    max_attack_range = 800;
    los_blink_rate = 0.2;
    ambient_sound = snd_Ai_Ambient_2;
    ai_kind::StrongGun();
    dead_type = obj_Dead_Pod_Melee;
}
