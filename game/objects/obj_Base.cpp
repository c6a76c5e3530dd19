// The landing base: takes delivered cargo and, while it is an objective, tells when the ship has landed on
// it and come to rest.
#include "game/kit/Kit.h"

VARIABLES(AM_OBJ, CAN_DROP, buf_x, buf_y, check_x, check_y, hostage_count, oh_offest_x, oh_offest_y, oh_type,
          player_Damage, player_landed);
SCRIPTS(arw_add, arw_del, obj_add, obj_del);

EVENT(obj_Base, Create)
{
    player_Damage = 0;
    CAN_DROP = 1;
    hostage_count = 0;
    AM_OBJ = 0;
    player_landed = 0;
    buf_x = x;
    buf_y = y;
    check_x = x;
    check_y = y;
    oh_offest_x = 0;
    oh_offest_y = 0;
    oh_type = 1;
    image_speed = 0.5;
}

EVENT(obj_Base, Room_Start)
{
    if (AM_OBJ) {
        obj_add(id);
        arw_add(id);
    }
}

EVENT(obj_Base, Alarm, 10)
{
    AM_OBJ = 1;
    arw_add(id);
}

// The landing test: the ship in a band just above the pad, still within 0.65 pixels of where it was two
// detections earlier.
EVENT(obj_Base, Step)
{
    if (!AM_OBJ || player_landed != 0) return;
    Value ship = collision_rectangle(bbox_left + 12, bbox_top - 3, bbox_right - 12, bbox_top, obj_Player, false, false);
    if (ship == noone) return;
    show_debug_message("Player attempting to land");
    Value px = of(ship)[x];
    Value py = of(ship)[y];
    bool still_x = px > check_x - 0.65 && px < check_x + 0.65;
    bool still_y = py > check_y - 0.65 && py < check_y + 0.65;
    if (!(still_x && still_y)) {
        show_debug_message("Player moving x:" + string(px) + " y:" + string(py) + "check x:" + string(check_x) +
                           " check y:" + string(check_y));
    } else {
        show_debug_message("Player not moving");
        show_debug_message("Deleting objective");
        obj_del(id);
        arw_del(id);
        player_landed = 1;
    }
    check_x = buf_x;
    check_y = buf_y;
    buf_x = px;
    buf_y = py;
}
