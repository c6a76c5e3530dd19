// The shield emitter: raises its shield one step after the room starts and on every off signal, drops it
// on every on signal.
#include "game/objects/TurretShield.h"

#include "game/kit/Kit.h"

VARIABLES(AM_ON, shield);

EVENT(obj_Turret_Emitter, Create)
{
    shield = -4;
    AM_ON = 1;
}

EVENT(obj_Turret_Emitter, Room_Start)
{
    if (AM_ON > 0.5) alarm[9] = 1;
}

EVENT(obj_Turret_Emitter, Alarm, 9) { turret_shield::Raise(obj_Turret_Shield); }
EVENT(obj_Turret_Emitter, Alarm, 10) { turret_shield::Drop(); }
EVENT(obj_Turret_Emitter, Draw) { draw_self(); }
