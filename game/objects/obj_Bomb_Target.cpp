// The bomb target: an objective area into which the player lowers explosives; explosives arriving take it
// off the objective lists, come off the hook and start their countdown, and the on signal goes to its
// targets a fuse length after the last step in which explosives lay in the area.
#include "game/kit/Kit.h"
#include "game/objects/TriggerSignals.h"

VARIABLES(AM_OBJ, DRAW_TIMER, bomb_time, col_obj, oh_offest_x, oh_offest_y, oh_type, player_carrying,
          player_detach, target, target_obj);
SCRIPTS(arw_add, arw_del, obj_add, obj_del);

FILE_LOCAL_BEGIN
using namespace trigger_signals;
FILE_LOCAL_END;

EVENT(obj_Bomb_Target, Create)
{
    AM_OBJ = 1;
    target = ds_queue_create();
    target_obj = 235;
    col_obj = -4;
    oh_offest_x = 0;
    oh_offest_y = 0;
    oh_type = 0;
}

EVENT(obj_Bomb_Target, Room_Start)
{
    if (AM_OBJ > 0.5) {
        obj_add(id);
        arw_add(id);
    }
}

EVENT(obj_Bomb_Target, Step)
{
    col_obj = collision_rectangle(bbox_left, bbox_top, bbox_right, bbox_bottom, target_obj, false, true);
    if (col_obj != noone) event_user(0);
}

// Explosives in the area.
EVENT(obj_Bomb_Target, User, 0)
{
    if (AM_OBJ > 0.5) {
        obj_del(id);
        arw_del(id);
    }
    global.player_carrying = 0;
    global.player_detach = 1;
    WITH(col_obj) {
        if (AM_OBJ > 0.5) {
            obj_del(id);
            arw_del(id);
            AM_OBJ = 0;
        }
        event_user(0);
    }
    // A charge that went in its own user event leaves no fuse to read.
    if (!instance_exists(col_obj)) return;
    Value fuse = of(col_obj)[bomb_time];
    alarm[0] = fuse;
    of(col_obj)[DRAW_TIMER] = 1;
}

EVENT(obj_Bomb_Target, Alarm, 0) { SignalTargets(10); }
