// The activation zone: every 10 steps it compares the player's distance with its range, deactivating the
// instances of its queue when the player has gone beyond it and activating them when the player is back.
#include "game/kit/Kit.h"
#include "game/objects/WholeFlag.h"

VARIABLES(ACTIVE, active_range, player_pos_x, player_pos_y, target, temp_target);

FILE_LOCAL_BEGIN
// The given built-in on every id of the queue, which keeps its entries.
template <typename Switch> void SwitchTargets(const char* message, Switch change)
{
    show_debug_message(message);
    Value queue = ds_queue_create();
    ds_queue_copy(queue, target);
    while (!ds_queue_empty(queue)) {
        temp_target = ds_queue_dequeue(queue);
        change(temp_target);
    }
    ds_queue_destroy(queue);
}
FILE_LOCAL_END;

EVENT(obj_Ai_Activate, Create)
{
    target = ds_queue_create();
    active_range = 950;
    ACTIVE = 1;
    alarm[0] = 1;
}

EVENT(obj_Ai_Activate, Destroy) { ds_queue_destroy(target); }

EVENT(obj_Ai_Activate, Alarm, 0)
{
    Value d = point_distance(x, y, global.player_pos_x, global.player_pos_y);
    if (d < active_range && !(ACTIVE > 0.5)) {
        ACTIVE = 1;
        alarm[1] = 1;
    }
    if (d > active_range && whole_flag(ACTIVE)) {
        ACTIVE = 0;
        alarm[2] = 1;
    }
    alarm[0] = 10;
}

EVENT(obj_Ai_Activate, Alarm, 1)
{
    SwitchTargets("Activating instances.", [](const Value& one) { instance_activate_object(one); });
}

EVENT(obj_Ai_Activate, Alarm, 2)
{
    SwitchTargets("Deactivating instances.", [](const Value& one) { instance_deactivate_object(one); });
}
