// The turn block: a static block of the AI collider family, with the family's damage fields and no owner.
#include "game/kit/Kit.h"

VARIABLES(my_damage, parent);

EVENT(obj_Ai_Turn, Create)
{
    my_damage = 0;
    parent = 0;
}
