// The drop point: a bomb target for rescues, where a hostage lowered into the area is delivered.
#include "game/kit/Kit.h"

VARIABLES(AM_OBJ, col_obj, target_obj);
SCRIPTS(arw_del, obj_del);

EVENT(obj_Collect_Drop_Point, Create)
{
    event_inherited();
    target_obj = 237;
}

// A hostage in the area.
EVENT(obj_Collect_Drop_Point, User, 0)
{
    if (AM_OBJ > 0.5) {
        obj_del(id);
        arw_del(id);
    }
    WITH(col_obj) { event_user(0); }
}
