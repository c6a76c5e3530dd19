// rm_Camp_Ceres, the Ceres planet map: the region counters cleared before the regions count themselves,
// the briefing music, and each region's placed-instance code: the regions its ownership opens, in order,
// and where the gamepad focus goes from it (up, down, left, right); the first region starts reachable
// and focused.
#include "game/kit/Kit.h"

// Wires the 21 regions into two separate directed graphs keyed by instance id: target_list holds
// what a region opens, and the four target_gp fields hold where focus moves. Creation code only
// stores these ids and opens nothing itself. Each link is written at its source alone, so a
// two-way link needs an entry in both regions, and a changed instance id must be changed in every
// block that names it. The two graphs differ on purpose of neither being derived from the other,
// so edit them separately.
VARIABLES(AM_ON, HAS_GP_FOCUS, header_region_total, header_region_unlocked, target_gp_down, target_gp_left,
          target_gp_right, target_gp_up, target_list);

ROOM_CREATE(rm_Camp_Ceres)
{
    // Both totals live on the control panel, not on the regions, so they are zeroed on entry;
    // otherwise counting would carry on from the earlier figures.
    of(obj_ControlPanel)[header_region_unlocked] = 0;
    of(obj_ControlPanel)[header_region_total] = 0;
    // The event runs in the scope of the music player, and the block is skipped if no instance
    // exists.
    WITH(obj_Music_Player) { event_user(2); }
}

// 108394, obj_Reg_Cer_2.
INSTANCE_CREATE(rm_Camp_Ceres, 4188)
{
    // No region's queue names 108394, so nothing on the map could open it; this flag is what gives
    // the unlock chain a start.
    AM_ON = 1;
    HAS_GP_FOCUS = 1;
    // The queue must already exist when this code runs. Its single entry makes 108395 the only way
    // onward from the start.
    ds_queue_enqueue(target_list, 108395);
    // Focus can point at regions this one does not open: 108401 is queued by 108397 and 108398,
    // and 108400 by 108403 and 108413.
    target_gp_up = 108401;
    target_gp_down = 108400;
    target_gp_left = 108395;
}

// 108395, obj_Reg_Cer_3.
INSTANCE_CREATE(rm_Camp_Ceres, 4189)
{
    // The route forks here, and neither branch queues 108395 in return.
    ds_queue_enqueue(target_list, 108396);
    ds_queue_enqueue(target_list, 108397);
    target_gp_up = 108397;
    target_gp_down = 108400;
    target_gp_left = 108396;
    target_gp_right = 108394;
}

// 108396, obj_Reg_Cer_4.
INSTANCE_CREATE(rm_Camp_Ceres, 4190)
{
    ds_queue_enqueue(target_list, 108404);
    ds_queue_enqueue(target_list, 108403);
    target_gp_up = 108397;
    target_gp_down = 108403;
    target_gp_left = 108404;
    target_gp_right = 108395;
}

// 108397, obj_Reg_Cer_5.
INSTANCE_CREATE(rm_Camp_Ceres, 4191)
{
    ds_queue_enqueue(target_list, 108405);
    ds_queue_enqueue(target_list, 108401);
    target_gp_up = 108406;
    target_gp_down = 108395;
    target_gp_left = 108405;
    target_gp_right = 108401;
}

// 108398, obj_Reg_Cer_6.
INSTANCE_CREATE(rm_Camp_Ceres, 4192)
{
    ds_queue_enqueue(target_list, 108401);
    ds_queue_enqueue(target_list, 108402);
    target_gp_up = 108407;
    target_gp_down = 108399;
    target_gp_left = 108401;
    target_gp_right = 108402;
}

// 108399, obj_Reg_Cer_7.
INSTANCE_CREATE(rm_Camp_Ceres, 4193)
{
    ds_queue_enqueue(target_list, 108411);
    ds_queue_enqueue(target_list, 108412);
    ds_queue_enqueue(target_list, 108402);
    target_gp_up = 108402;
    target_gp_down = 108412;
    // This link to 108400 exists for focus only, in both directions; neither region queues the
    // other.
    target_gp_left = 108400;
    target_gp_right = 108411;
}

// 108400, obj_Reg_Cer_8.
INSTANCE_CREATE(rm_Camp_Ceres, 4194)
{
    ds_queue_enqueue(target_list, 108403);
    ds_queue_enqueue(target_list, 108413);
    target_gp_up = 108395;
    target_gp_down = 108413;
    target_gp_left = 108403;
    target_gp_right = 108399;
}

// 108401, obj_Reg_Cer_9.
INSTANCE_CREATE(rm_Camp_Ceres, 4195)
{
    ds_queue_enqueue(target_list, 108407);
    ds_queue_enqueue(target_list, 108398);
    ds_queue_enqueue(target_list, 108397);
    target_gp_up = 108407;
    target_gp_down = 108394;
    target_gp_left = 108397;
    target_gp_right = 108398;
}

// 108402, obj_Reg_Cer_10.
INSTANCE_CREATE(rm_Camp_Ceres, 4196)
{
    // All four neighbours queue 108402 back, so this hub can be opened from any of them.
    ds_queue_enqueue(target_list, 108410);
    ds_queue_enqueue(target_list, 108409);
    ds_queue_enqueue(target_list, 108399);
    ds_queue_enqueue(target_list, 108398);
    target_gp_up = 108410;
    target_gp_down = 108399;
    target_gp_left = 108398;
    target_gp_right = 108409;
}

// 108403, obj_Reg_Cer_11.
INSTANCE_CREATE(rm_Camp_Ceres, 4197)
{
    ds_queue_enqueue(target_list, 108404);
    ds_queue_enqueue(target_list, 108414);
    ds_queue_enqueue(target_list, 108400);
    ds_queue_enqueue(target_list, 108396);
    target_gp_up = 108396;
    target_gp_down = 108414;
    target_gp_left = 108404;
    target_gp_right = 108400;
}

// 108404, obj_Reg_Cer_12.
INSTANCE_CREATE(rm_Camp_Ceres, 4198)
{
    ds_queue_enqueue(target_list, 108405);
    ds_queue_enqueue(target_list, 108403);
    target_gp_up = 108405;
    // No placed region has the id -1, so down and left name no region.
    target_gp_down = -1;
    target_gp_left = -1;
    target_gp_right = 108396;
}

// 108405, obj_Reg_Cer_13.
INSTANCE_CREATE(rm_Camp_Ceres, 4199)
{
    ds_queue_enqueue(target_list, 108404);
    target_gp_up = 108406;
    target_gp_down = 108404;
    target_gp_left = -1;
    target_gp_right = 108397;
}

// 108406, obj_Reg_Cer_14.
INSTANCE_CREATE(rm_Camp_Ceres, 4200)
{
    // Nothing is queued, so this region is a dead end for unlocking. Only 108407 opens it; the
    // shortest chain is 108394, 108395, 108397, 108401, 108407.
    target_gp_up = -1;
    target_gp_down = 108397;
    target_gp_left = -1;
    target_gp_right = 108407;
}

// 108407, obj_Reg_Cer_15.
INSTANCE_CREATE(rm_Camp_Ceres, 4201)
{
    ds_queue_enqueue(target_list, 108406);
    ds_queue_enqueue(target_list, 108408);
    target_gp_up = -1;
    target_gp_down = 108398;
    target_gp_left = 108406;
    target_gp_right = 108408;
}

// 108408, obj_Reg_Cer_16.
INSTANCE_CREATE(rm_Camp_Ceres, 4202)
{
    ds_queue_enqueue(target_list, 108407);
    ds_queue_enqueue(target_list, 108410);
    target_gp_up = -1;
    // Down and right both lead to 108410.
    target_gp_down = 108410;
    target_gp_left = 108407;
    target_gp_right = 108410;
}

// 108409, obj_Reg_Cer_18.
INSTANCE_CREATE(rm_Camp_Ceres, 4203)
{
    ds_queue_enqueue(target_list, 108411);
    ds_queue_enqueue(target_list, 108402);
    target_gp_up = 108410;
    target_gp_down = 108411;
    target_gp_left = 108402;
    target_gp_right = -1;
}

// 108410, obj_Reg_Cer_17.
INSTANCE_CREATE(rm_Camp_Ceres, 4204)
{
    ds_queue_enqueue(target_list, 108408);
    ds_queue_enqueue(target_list, 108402);
    target_gp_up = 108408;
    target_gp_down = 108402;
    // Focus is not always reversible: left goes to 108398, whose right goes to 108402.
    target_gp_left = 108398;
    target_gp_right = -1;
}

// 108411, obj_Reg_Cer_19.
INSTANCE_CREATE(rm_Camp_Ceres, 4205)
{
    ds_queue_enqueue(target_list, 108409);
    ds_queue_enqueue(target_list, 108412);
    ds_queue_enqueue(target_list, 108399);
    target_gp_up = 108409;
    target_gp_down = 108412;
    target_gp_left = 108399;
    target_gp_right = -1;
}

// 108412, obj_Reg_Cer_20.
INSTANCE_CREATE(rm_Camp_Ceres, 4206)
{
    ds_queue_enqueue(target_list, 108411);
    ds_queue_enqueue(target_list, 108413);
    ds_queue_enqueue(target_list, 108399);
    target_gp_up = 108399;
    target_gp_down = -1;
    target_gp_left = 108413;
    target_gp_right = 108411;
}

// 108413, obj_Reg_Cer_21.
INSTANCE_CREATE(rm_Camp_Ceres, 4207)
{
    ds_queue_enqueue(target_list, 108412);
    ds_queue_enqueue(target_list, 108414);
    ds_queue_enqueue(target_list, 108400);
    target_gp_up = 108400;
    target_gp_down = -1;
    target_gp_left = 108414;
    target_gp_right = 108412;
}

// 108414, obj_Reg_Cer_22.
INSTANCE_CREATE(rm_Camp_Ceres, 4208)
{
    // Together with 108413 this closes a loop: 108403, 108414, 108413, 108400 and back to 108403,
    // which can be opened in either direction.
    ds_queue_enqueue(target_list, 108403);
    ds_queue_enqueue(target_list, 108413);
    target_gp_up = 108403;
    target_gp_down = -1;
    target_gp_left = -1;
    target_gp_right = 108413;
}
