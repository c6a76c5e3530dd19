// The power vault: a socket that swallows a power cell brought 24 pixels above its origin, switches on,
// lets the hook go and sends the off signal to its targets; signals sent to it pass straight through.
#include "game/kit/Kit.h"
#include "game/objects/TriggerSignals.h"
#include "game/objects/OwnedHandles.h"

VARIABLES(AM_OBJ, AM_ON, STATE, oh_offest_x, oh_offest_y, oh_type, player_carrying, player_detach, target);
SCRIPTS(arw_add, arw_del, obj_add, obj_del);

EVENT(obj_Power_Vault, Create)
{
    skeleton_animation_set("idle_off");
    STATE = 0;
    AM_OBJ = 0;
    target = ds_queue_create();
    AM_ON = 0;
    oh_offest_x = 0;
    oh_offest_y = -16;
    oh_type = 3;
}

EVENT(obj_Power_Vault, Destroy) { ds_queue_destroy(target); }

// A room change removes it without its Destroy: what it owns goes here, once.
EVENT(obj_Power_Vault, Room_End)
{
    target = owned::FreeQueue(target);
}

EVENT(obj_Power_Vault, Room_Start)
{
    if (AM_OBJ > 0.5) {
        obj_add(id);
        arw_add(id);
    }
}

EVENT(obj_Power_Vault, Alarm, 10) { trigger_signals::SignalTargets(10); }

EVENT(obj_Power_Vault, Alarm, 9)
{
    trigger_signals::SignalTargets(9);
    if (AM_OBJ > 0.5) {
        obj_del(id);
        arw_del(id);
    }
}

EVENT(obj_Power_Vault, Step)
{
    if (AM_ON > 0.5) return;
    Value cell = collision_circle(x, y - 24, 4, obj_Power_Unit, true, true);
    if (cell > 0.5) {
        skeleton_animation_set("on");
        AM_ON = 1;
        WITH(cell) { instance_destroy(); }
        global.player_carrying = 0;
        global.player_detach = 1;
        alarm[9] = 1;
        if (AM_OBJ > 0.5) {
            obj_del(id);
            arw_del(id);
        }
    }
}

EVENT(obj_Power_Vault, Animation_End)
{
    Value ended = skeleton_animation_get();
    if (ended == "on" || ended == "idle_on") {
        skeleton_animation_set("idle_on");
    } else if (ended == "idle_off") {
        if (STATE == 0) skeleton_animation_set("idle_off");
        if (STATE == 1) skeleton_animation_set("on");
    }
}
