// A radio zone on the marine carrier's road: when the carrier drives in, the marines say their line once.
#include "game/kit/Kit.h"

VARIABLES(head_data, head_message, text_data);

EVENT(obj_APC_Message, Create) { head_message = "Moving up."; }

EVENT(obj_APC_Message, Step)
{
    if (collision_rectangle(bbox_left, bbox_top, bbox_right, bbox_bottom, obj_Marine_APC, false, true) == noone) return;
    Value line = head_message;
    WITH(obj_Hud_LiveComm) {
        ds_queue_enqueue(text_data, line);
        ds_queue_enqueue(head_data, "Marine");
        alarm[0] = 1;
    }
    instance_destroy();
}
