// The zone beside the base that the marine carrier is brought back to: an objective from the start, with
// an arrow once signalled, done when the carrier is inside.
#include "game/kit/Kit.h"

VARIABLES(AM_ON);
SCRIPTS(arw_add, arw_del, obj_add, obj_del);

FILE_LOCAL_BEGIN
void Arm()
{
    if (AM_ON != 0) return;
    arw_add(id);
    AM_ON = 1;
}
FILE_LOCAL_END;

EVENT(obj_APC_Return, Create)
{
    obj_add(id);
    AM_ON = 0;
}

EVENT(obj_APC_Return, Alarm, 10) { Arm(); }
EVENT(obj_APC_Return, Alarm, 9) { Arm(); }

EVENT(obj_APC_Return, Step)
{
    if (AM_ON != 1) return;
    if (collision_rectangle(bbox_left, bbox_top, bbox_right, bbox_bottom, obj_Marine_APC, false, true) == noone) return;
    obj_del(id);
    arw_del(id);
    AM_ON = 0;
}
