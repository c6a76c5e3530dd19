// The root of every settlement building: its damage account.
#include "game/kit/Kit.h"

VARIABLES(my_damage);

EVENT(obj_Building_Parent, Create) { my_damage = 0; }
