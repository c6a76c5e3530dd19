// The powered drill: a power unit lowered into its socket switches it on; it drives right along the
// ground, hitting the drill wall at its bit every check_rate steps, and stops where the ground ends.
#include "game/kit/Kit.h"

VARIABLES(AM_OBJ, AM_ON, check_rate, current_tip, my_speed, oh_offest_x, oh_offest_y, oh_type, player_Damage,
          player_carrying, player_detach);
SCRIPTS(arw_add, arw_del, obj_add, obj_del);

EVENT(obj_Powered_Drill, Create)
{
    player_Damage = 1;
    skeleton_animation_set("idle");
    skeleton_animation_mix("idle", "on", 0.2);
    skeleton_animation_mix("on", "idle", 0.2);
    skeleton_attachment_set("Power_Unit", -1);
    AM_ON = 0;
    my_speed = 1;
    check_rate = room_speed * 0.25;
    AM_OBJ = 0;
    oh_offest_x = 0;
    oh_offest_y = 0;
    oh_type = 3;
}

EVENT(obj_Powered_Drill, Room_Start)
{
    if (AM_OBJ) {
        obj_add(id);
        arw_add(id);
    }
}

EVENT(obj_Powered_Drill, Step)
{
    Value unit = collision_circle(x - 45, y - 35, 8, obj_Power_Unit, true, true);
    if (unit > 0.5) {
        skeleton_attachment_set("Power_Unit", "Power_Unit");
        skeleton_animation_set("on");
        AM_ON = 1;
        WITH(unit) { instance_destroy(); }
        global.player_carrying = 0;
        global.player_detach = 1;
        alarm[0] = 1;
        // A room without the pause menu has no tip to advance.
        if (instance_exists(obj_Pause_Menu)) of(obj_Pause_Menu)[current_tip] += 1;
        if (AM_OBJ) {
            obj_del(id);
            arw_del(id);
        }
    }
    if (AM_ON) phy_position_x += my_speed;
    if (collision_circle(x, y + 16, 12, obj_Blockout_Col_Parent, true, true) == noone) {
        AM_ON = 0;
        skeleton_animation_set("idle");
    }
}

// The wall test, every check_rate steps for the rest of the room.
EVENT(obj_Powered_Drill, Alarm, 0)
{
    alarm[0] = check_rate;
    Value wall = collision_circle(x + 90, y - 68, 12, obj_Drill_Wall, true, true);
    if (wall != noone) {
        WITH(wall) { event_user(0); }
    }
}

EVENT(obj_Powered_Drill, Collision, obj_Blockout_Col_Parent) {}
