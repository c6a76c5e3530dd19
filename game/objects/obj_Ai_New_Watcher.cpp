// The watcher: a fast signaller that hunts the watch-priority areas, evades and sees sooner.
#include "game/objects/AiGunKind.h"

#include "game/kit/Kit.h"

VARIABLES(AM_CHASER, AM_EVASIVE, AM_HUNTER, AM_MELEE, AM_SCOUT, AM_SIGNALLER, CAN_POWER_SHOT, ambient_sound, dead_type, drone_speed, los_blink_rate, los_time);

EVENT(obj_Ai_New_Watcher, Create)
{
    event_inherited();
    ai_kind::Health(4);
    AM_HUNTER = 1;
    AM_MELEE = 0;
    AM_EVASIVE = 1;
    AM_SCOUT = 0;
    AM_CHASER = 0;
    AM_SIGNALLER = 1;
    ai_kind::Counters();
    drone_speed = 30 / room_speed * 4;
    los_blink_rate = 0.3;
    los_time = room_speed * 2;
    ambient_sound = snd_Ai_Ambient_3;
    CAN_POWER_SHOT = 0;
    dead_type = obj_Dead_Pod_Watcher;
}
