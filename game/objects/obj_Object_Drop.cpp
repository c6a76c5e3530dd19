// A drop zone: while switched on, an objective completed the moment any cargo touches it.
#include "game/kit/Kit.h"

VARIABLES(AM_OBJ, oh_offest_x, oh_offest_y, oh_type);
SCRIPTS(obj_add, obj_del);

EVENT(obj_Object_Drop, Create)
{
    AM_OBJ = 0;
    oh_offest_x = 0;
    oh_offest_y = 0;
    oh_type = 0;
}

EVENT(obj_Object_Drop, Alarm, 10)
{
    if (AM_OBJ == 0) {
        AM_OBJ = 1;
        obj_add(id);
    }
}

EVENT(obj_Object_Drop, Alarm, 9)
{
    if (AM_OBJ) {
        AM_OBJ = 0;
        obj_del(id);
    }
}

EVENT(obj_Object_Drop, Collision_obj_Carried_Parent, 0)
{
    if (AM_OBJ) {
        AM_OBJ = 0;
        obj_del(id);
    }
}
