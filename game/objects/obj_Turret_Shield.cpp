// The turret shield: invisible at rest, it flashes up when its hit point is struck and fades.
#include "game/objects/TurretShield.h"

#include "game/kit/Kit.h"

VARIABLES();

EVENT(obj_Turret_Shield, Create) { turret_shield::Create(obj_Turret_Shield_Hit_Point); }
EVENT(obj_Turret_Shield, Destroy) { turret_shield::Destroy(); }
EVENT(obj_Turret_Shield, Step) { turret_shield::Step(); }
EVENT(obj_Turret_Shield, Draw) { turret_shield::Draw(); }
