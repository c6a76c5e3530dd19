// The drop marker: where a walker must drop (move code 2); it faces right when no ground lies below
// and right of it, as found once at room start.
#include "game/kit/Kit.h"

VARIABLES(FACE_LEFT, action);

EVENT(obj_Trigger_Drop, Create)
{
    FACE_LEFT = 1;
    action = 2;
}

EVENT(obj_Trigger_Drop, Room_Start)
{
    if (collision_point(bbox_right + 5, bbox_bottom + 5, obj_Blockout_Col_Parent, false, true) == noone) {
        show_debug_message("******** Drop facing right   ************");
        FACE_LEFT = 0;
    }
}
