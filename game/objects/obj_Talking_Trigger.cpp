// The talking zone: an invisible sensor whose placed-instance code queues radio lines (text and speaker
// in pairs) on it. Touched by the ship (or by the marine APC, when armed for it) or fired by the trigger
// network, it hands all its lines to the radio panel at once and disarms itself; it stays in the room.
#include "game/kit/Kit.h"

VARIABLES(APC_TRIGGER, CAN_TRIGGER, head_data, local_display_side, local_head_data, local_text_data,
          player_Damage, text_data);

FILE_LOCAL_BEGIN

// The guard flag is CAN_TRIGGER for the ship and the trigger network, APC_TRIGGER for the APC. Without a
// panel nothing moves and the flag stays set, so the next contact tries again.
void HandOver(bool apc)
{
    if (!(apc ? Value(APC_TRIGGER) : Value(CAN_TRIGGER))) return;
    if (!instance_exists(obj_Hud_LiveComm)) return;
    WITH(obj_Hud_LiveComm) { alarm[0] = 1; }
    while (!ds_queue_empty(local_text_data)) {
        WITH(obj_Hud_LiveComm) {
            ds_queue_enqueue(text_data, ds_queue_dequeue(other.local_text_data));
            ds_queue_enqueue(head_data, ds_queue_dequeue(other.local_head_data));
        }
    }
    if (apc) APC_TRIGGER = 0;
    else CAN_TRIGGER = 0;
}

FILE_LOCAL_END;

// Replaces the blockout parent's creation.
EVENT(obj_Talking_Trigger, Create)
{
    player_Damage = 0;
    CAN_TRIGGER = 1;
    APC_TRIGGER = 0;
    local_text_data = ds_queue_create();
    local_head_data = ds_queue_create();
    local_display_side = ds_queue_create();
}

EVENT(obj_Talking_Trigger, Alarm, 10) { HandOver(false); }

EVENT(obj_Talking_Trigger, Collision, obj_Marine_APC) { HandOver(true); }

EVENT(obj_Talking_Trigger, Collision, obj_Player) { HandOver(false); }
