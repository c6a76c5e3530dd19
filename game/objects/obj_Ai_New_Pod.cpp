// The pod: the lightest AI gun kind, a plain bullet and no power shot.
#include "game/objects/AiGunKind.h"

#include "game/kit/Kit.h"

VARIABLES(AM_CHASER, AM_EVASIVE, AM_HUNTER, AM_MELEE, AM_SCOUT, CAN_POWER_SHOT, ambient_sound, dead_type, los_blink_rate, max_attack_range);

EVENT(obj_Ai_New_Pod, Create)
{
    event_inherited();
    ai_kind::Health(4);
    AM_HUNTER = 0;
    AM_MELEE = 0;
    AM_EVASIVE = 0;
    AM_SCOUT = 0;
    AM_CHASER = 0;
    ai_kind::Counters();
    max_attack_range = 475;
    los_blink_rate = 0.2;
    ambient_sound = snd_Ai_Ambient_4;
    CAN_POWER_SHOT = 0;
    dead_type = obj_Dead_Pod_General;
}
