// The tank: a slow, tough AI gun kind that rides a pipe-bomb launcher and lobs a bomb in about one shot of
// three instead of a bullet.
#include "game/objects/AiGunKind.h"

#include "game/kit/Kit.h"

VARIABLES(AM_CHASER, AM_EVASIVE, AM_HUNTER, AM_MELEE, AM_SCOUT, bomb_chance, dead_type, drone_speed, launcher,
          los_blink_rate, max_attack_range);
SCRIPTS(ai_fire_bullet);

EVENT(obj_Ai_New_Tank, Create)
{
    event_inherited();
    ai_kind::Health(16);
    AM_HUNTER = 0;
    AM_MELEE = 0;
    AM_EVASIVE = 0;
    AM_SCOUT = 0;
    AM_CHASER = 0;
    ai_kind::Counters();
    drone_speed = 30 / room_speed * 2;
    max_attack_range = 400;
    los_blink_rate = 0.2;
    ai_kind::StrongGun();
    dead_type = obj_Dead_Pod_Tank;
    bomb_chance = 2;
    launcher = instance_create(x, y, obj_Pipebomb_Emitter_Test);
}

EVENT(obj_Ai_New_Tank, Begin_Step)
{
    event_inherited();
    WITH(launcher)
    {
        x = other.x;
        y = other.y;
    }
}

EVENT(obj_Ai_New_Tank, User, 8)
{
    if (irandom(bomb_chance) == 0) of(launcher)[alarm][2] = 1;
    else ai_fire_bullet();
}
