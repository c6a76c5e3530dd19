// The scout: it signals the others and heads for where it saw the player.
#include "game/objects/AiGunKind.h"

#include "game/kit/Kit.h"

VARIABLES(AM_CHASER, AM_EVASIVE, AM_HUNTER, AM_MELEE, AM_SCOUT, AM_SIGNALLER, ambient_sound, dead_type, drone_speed, los_blink_rate);

EVENT(obj_Ai_New_Scout, Create)
{
    event_inherited();
    ai_kind::Health(10);
    AM_HUNTER = 0;
    AM_MELEE = 0;
    AM_EVASIVE = 0;
    AM_SCOUT = 1;
    AM_CHASER = 0;
    AM_SIGNALLER = 1;
    ai_kind::Counters();
    drone_speed = 30 / room_speed * 3;
    los_blink_rate = 0.2;
    ambient_sound = snd_Ai_Ambient_1;
    ai_kind::StrongGun();
    dead_type = obj_Dead_Pod_Scout;
}
