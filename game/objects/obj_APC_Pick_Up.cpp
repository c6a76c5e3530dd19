// The marine carrier's pick-up zone at the end of its road: the carrier that drives in stops there, shows
// its hook point again for the ship to lift it, and the marines call for the lift once.
#include "game/kit/Kit.h"

VARIABLES(DRIVE, HAS_HOOK, head_data, head_message, text_data);

EVENT(obj_APC_Pick_Up, Create) { head_message = "Ready for pick up."; }

EVENT(obj_APC_Pick_Up, Step)
{
    Value apc = collision_rectangle(bbox_left, bbox_top, bbox_right, bbox_bottom, obj_Marine_APC, false, true);
    if (apc == noone) return;
    WITH(apc) {
        DRIVE = 0;
        if (!(HAS_HOOK > 0.5)) alarm[2] = 1;
    }
    Value line = head_message;
    WITH(obj_Hud_LiveComm) {
        ds_queue_enqueue(text_data, line);
        ds_queue_enqueue(head_data, "Marine");
        alarm[0] = 1;
    }
    instance_destroy();
}
