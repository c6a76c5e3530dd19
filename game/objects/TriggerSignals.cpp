// The trigger network's signal routine and the contact triggers' relay.
#include "game/objects/TriggerSignals.h"

VARIABLES(AM_OBJ, CAN_TRIGGER, TRIGGER_ONCE, primary_target, target, temp_target);
SCRIPTS(arw_add, obj_add);

namespace trigger_signals {

void SignalTargets(int32_t n)
{
    Value queue = ds_queue_create();
    ds_queue_copy(queue, target);
    while (!ds_queue_empty(queue)) {
        temp_target = ds_queue_dequeue(queue);
        if (temp_target < 0) continue;
        SignalAlarm(temp_target, n, 1);
    }
    ds_queue_destroy(queue);
}

void Relay()
{
    if (!(CAN_TRIGGER > 0.5)) return;
    SignalTargets(10);
    if (TRIGGER_ONCE > 0.5) CAN_TRIGGER = 0;
    if (primary_target != noone) {
        obj_add(primary_target);
        arw_add(primary_target);
        // The objective flag of a primary target that is gone is not written.
        if (instance_exists(primary_target)) of(primary_target)[AM_OBJ] = 1;
    }
}

} // namespace trigger_signals
