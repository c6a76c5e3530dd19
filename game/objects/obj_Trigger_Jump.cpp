// The jump marker: where a walker must jump up (move code 1); it faces right when a wall stands at its
// right edge, as found once at room start.
#include "game/kit/Kit.h"

VARIABLES(FACE_LEFT, action);

EVENT(obj_Trigger_Jump, Create)
{
    FACE_LEFT = 1;
    action = 1;
}

EVENT(obj_Trigger_Jump, Room_Start)
{
    if (collision_point(bbox_right, y, obj_Blockout_Col_Parent, false, true) != noone) FACE_LEFT = 0;
}
