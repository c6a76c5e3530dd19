// The counter: counts every signal it receives, on or off, and from its limit on sends the on signal to its
// targets with each one; the count never resets.
#include "game/kit/Kit.h"
#include "game/objects/TriggerSignals.h"

VARIABLES(target, trigger_count, trigger_limit);

FILE_LOCAL_BEGIN
using namespace trigger_signals;
FILE_LOCAL_END;

FILE_LOCAL_BEGIN
void Count()
{
    trigger_count = trigger_count + 1;
    if (trigger_count >= trigger_limit) event_user(0);
}
FILE_LOCAL_END;

EVENT(obj_Trigger_Count, Create)
{
    target = ds_queue_create();
    trigger_count = 0;
    trigger_limit = 1;
}

EVENT(obj_Trigger_Count, Destroy) { ds_queue_destroy(target); }

// A room change removes it without its Destroy: its target list goes here, once.
EVENT(obj_Trigger_Count, Room_End)
{
    if (ds_exists(target, ds_type_queue)) ds_queue_destroy(target);
    target = noone;
}

EVENT(obj_Trigger_Count, Alarm, 10) { Count(); }

EVENT(obj_Trigger_Count, Alarm, 9) { Count(); }

EVENT(obj_Trigger_Count, User, 0) { SignalTargets(10); }
