// rm_Camp_Mars, the Mars planet map: the game saved on entry, the briefing music, and the placed-instance
// code of the five wired regions: the regions their ownership opens, in order, and where the gamepad
// focus goes from each (up, down, left, right); the first region starts reachable and focused.
#include "game/kit/Kit.h"

VARIABLES(AM_ON, HAS_GP_FOCUS, target_gp_down, target_gp_left, target_gp_right, target_gp_up, target_list);
SCRIPTS(save_game);

ROOM_CREATE(rm_Camp_Mars)
{
    save_game();
    WITH(obj_Music_Player) { event_user(2); }
}

// 108421, obj_Reg_Mar_1.
INSTANCE_CREATE(rm_Camp_Mars, 4210)
{
    AM_ON = 1;
    HAS_GP_FOCUS = 1;
    ds_queue_enqueue(target_list, 108422);
    ds_queue_enqueue(target_list, 108425);
    target_gp_down = 108425;
    target_gp_right = 108422;
}

// 108422, obj_Reg_Mar_2.
INSTANCE_CREATE(rm_Camp_Mars, 4211)
{
    ds_queue_enqueue(target_list, 108423);
    target_gp_up = 108422;
    target_gp_down = 108424;
    target_gp_left = 108421;
}

// 108423, obj_Reg_Mar_3.
INSTANCE_CREATE(rm_Camp_Mars, 4212)
{
    ds_queue_enqueue(target_list, 108422);
    ds_queue_enqueue(target_list, 108424);
    target_gp_up = 108422;
    target_gp_down = 108424;
    target_gp_left = 108421;
}

// 108425, obj_Reg_Mar_5.
INSTANCE_CREATE(rm_Camp_Mars, 4213)
{
    ds_queue_enqueue(target_list, 108424);
    ds_queue_enqueue(target_list, 108425);
    target_gp_up = 108425;
    target_gp_down = 108428;
    target_gp_right = 108424;
}

// 108426, obj_Reg_Mar_6.
INSTANCE_CREATE(rm_Camp_Mars, 4214)
{
    ds_queue_enqueue(target_list, 108424);
    ds_queue_enqueue(target_list, 108425);
    ds_queue_enqueue(target_list, 108427);
    ds_queue_enqueue(target_list, 108428);
    target_gp_up = 108425;
    target_gp_down = 108428;
    target_gp_left = 108427;
    target_gp_right = 108424;
}
