// A sensor zone that hands an intruder to a gun as its target.
#include "game/kit/Kit.h"

VARIABLES(target, turret);

EVENT(obj_Target_Trigger, Create) { turret = -4; }

EVENT(obj_Target_Trigger, Collision, obj_Ai_Targetable)
{
    if (instance_exists(turret)) of(turret)[target] = other.id;
}
