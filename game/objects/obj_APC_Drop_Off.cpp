// Where the player sets the marine carrier down: the hook lets go, the carrier drives on, the marines
// thank the pilot over the radio and the zone is done.
#include "game/kit/Kit.h"

VARIABLES(AM_OBJ, DRIVE, head_data, head_message, oh_type, player_carrying, player_detach, primary_objective,
          text_data);
SCRIPTS(arw_add, arw_del, obj_add, obj_del);

EVENT(obj_APC_Drop_Off, Create)
{
    AM_OBJ = 1;
    obj_add(id);
    arw_add(id);
    head_message = "Thanks for the lift.";
}

EVENT(obj_APC_Drop_Off, Step)
{
    Value apc = collision_rectangle(bbox_left, bbox_top, bbox_right, bbox_bottom, obj_Marine_APC, false, true);
    if (apc == noone) return;
    show_debug_message("APC hit drop off point.");
    if (AM_OBJ == 1) {
        obj_del(id);
        arw_del(id);
    }
    global.player_carrying = 0;
    global.player_detach = 1;
    WITH(apc) {
        phy_rotation = 0;
        DRIVE = 1;
        alarm[2] = 1;
        oh_type = 4;
        if (AM_OBJ == 1) {
            obj_del(id);
            arw_del(id);
            AM_OBJ = 0;
        }
    }
    Value line = head_message;
    WITH(obj_Hud_LiveComm) {
        ds_queue_enqueue(text_data, line);
        ds_queue_enqueue(head_data, "Marine");
        alarm[0] = 1;
    }
    global.primary_objective = noone;
    instance_destroy();
}
