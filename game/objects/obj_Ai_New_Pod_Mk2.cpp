// The heavier pod: sixteen hit points and the strong gun with power shots.
#include "game/objects/AiGunKind.h"

#include "game/kit/Kit.h"

VARIABLES(AM_CHASER, AM_EVASIVE, AM_HUNTER, AM_MELEE, AM_SCOUT, CAN_POWER_SHOT, ambient_sound, dead_type, los_blink_rate);

EVENT(obj_Ai_New_Pod_Mk2, Create)
{
    event_inherited();
    ai_kind::Health(16);
    AM_HUNTER = 0;
    AM_MELEE = 0;
    AM_EVASIVE = 0;
    AM_SCOUT = 0;
    AM_CHASER = 0;
    ai_kind::Counters();
    los_blink_rate = 0.2;
    ambient_sound = snd_Ai_Ambient_4;
    ai_kind::StrongGun();
    CAN_POWER_SHOT = 1;
    dead_type = obj_Dead_Pod_Mk2;
}
