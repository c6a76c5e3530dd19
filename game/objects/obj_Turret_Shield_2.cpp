// The turret shield of the second emitter: invisible at rest, it flashes up when its hit point is struck and fades.
#include "game/objects/TurretShield.h"

#include "game/kit/Kit.h"

VARIABLES();

EVENT(obj_Turret_Shield_2, Create) { turret_shield::Create(obj_Turret_Shield_Hit_Point_2); }
EVENT(obj_Turret_Shield_2, Destroy) { turret_shield::Destroy(); }
EVENT(obj_Turret_Shield_2, Step) { turret_shield::Step(); }
EVENT(obj_Turret_Shield_2, Draw) { turret_shield::Draw(); }
