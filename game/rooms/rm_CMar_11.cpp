// rm_CMar_11: the campaign mission room code and the placed instances' creation codes; the mission is
// the defence against six boarding pods with timed launches and shield inverters.
// Written by tools/campaignrooms/make_rooms.py from its placed_codes.tsv: edit the rows there.
#include "game/kit/Kit.h"
#include "game/rooms/CampaignMissionRoom.h"

VARIABLES(AM_OBJ, CAN_TRIGGER_ON, PLAYER_TRIGGER, POD_SHIELD, SPAWN_BURST, START_ON, TRIGGER_ONCE, dock_start_point,
          dock_target, spawn_limit, spawn_obj, start_slot, target);
SCRIPTS(set_def_Board_time);

ROOM_CREATE(rm_CMar_11) { campaign::CampaignMissionRoom(); }

// 125768 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CMar_11, 6441)
{
    spawn_limit = 2;
    start_slot = 10;
    spawn_obj = 1; // obj_Ai_New_Pod_Mk2
    POD_SHIELD = 1;
    SPAWN_BURST = 1;
}

// 125769 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CMar_11, 6442)
{
    spawn_limit = 2;
    start_slot = 4;
    spawn_obj = 1; // obj_Ai_New_Pod_Mk2
    POD_SHIELD = 1;
}

// 125770 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CMar_11, 6443)
{
    spawn_limit = 2;
    start_slot = 6;
    spawn_obj = 1; // obj_Ai_New_Pod_Mk2
    POD_SHIELD = 1;
}

// 125771 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CMar_11, 6444)
{
    spawn_limit = 2;
    start_slot = 0;
    spawn_obj = 1; // obj_Ai_New_Pod_Mk2
    POD_SHIELD = 1;
}

// 125772 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CMar_11, 6445)
{
    spawn_limit = 2;
    start_slot = 2;
    spawn_obj = 1; // obj_Ai_New_Pod_Mk2
    POD_SHIELD = 1;
}

// 125773 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CMar_11, 6446)
{
    spawn_limit = 2;
    start_slot = 14;
    spawn_obj = 1; // obj_Ai_New_Pod_Mk2
    POD_SHIELD = 1;
    SPAWN_BURST = 1;
}

// 125774 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CMar_11, 6447)
{
    spawn_limit = 2;
    start_slot = 12;
    spawn_obj = 1; // obj_Ai_New_Pod_Mk2
    POD_SHIELD = 1;
    SPAWN_BURST = 1;
}

// 125775 obj_Boarding_Pod
INSTANCE_CREATE(rm_CMar_11, 6448)
{
    dock_start_point = 125787; // obj_Dock_Point
    dock_target = 125781; // obj_Dock_Point_Start
    AM_OBJ = 1;
}

// 125776 obj_Boarding_Pod
INSTANCE_CREATE(rm_CMar_11, 6449)
{
    dock_start_point = 125782; // obj_Dock_Point
    dock_target = 125786; // obj_Dock_Point_Start
    AM_OBJ = 1;
}

// 125777 obj_Boarding_Pod
INSTANCE_CREATE(rm_CMar_11, 6450)
{
    dock_start_point = 125787; // obj_Dock_Point
    dock_target = 125781; // obj_Dock_Point_Start
    AM_OBJ = 1;
}

// 125778 obj_Boarding_Pod
INSTANCE_CREATE(rm_CMar_11, 6451)
{
    dock_start_point = 125788; // obj_Dock_Point
    dock_target = 125784; // obj_Dock_Point_Start
    AM_OBJ = 1;
}

// 125779 obj_Boarding_Pod
INSTANCE_CREATE(rm_CMar_11, 6452)
{
    dock_start_point = 125783; // obj_Dock_Point
    dock_target = 125785; // obj_Dock_Point_Start
    AM_OBJ = 1;
}

// 125780 obj_Boarding_Pod
INSTANCE_CREATE(rm_CMar_11, 6453)
{
    dock_start_point = 125788; // obj_Dock_Point
    dock_target = 125784; // obj_Dock_Point_Start
    AM_OBJ = 1;
}

// 125795 obj_Trigger_Timed
INSTANCE_CREATE(rm_CMar_11, 6454)
{
    ds_queue_enqueue(target, 125779); // obj_Boarding_Pod
    ds_queue_enqueue(target, 125796); // obj_Trigger_Inverter
    CAN_TRIGGER_ON = 1;
    TRIGGER_ONCE = 1;
    set_def_Board_time(4);
}

// 125796 obj_Trigger_Inverter
INSTANCE_CREATE(rm_CMar_11, 6455)
{
    ds_queue_enqueue(target, 125792); // obj_Turret_Emitter
}

// 125797 obj_Trigger_Timed
INSTANCE_CREATE(rm_CMar_11, 6456)
{
    ds_queue_enqueue(target, 125776); // obj_Boarding_Pod
    ds_queue_enqueue(target, 125798); // obj_Trigger_Inverter
    CAN_TRIGGER_ON = 1;
    TRIGGER_ONCE = 1;
    set_def_Board_time(5);
}

// 125798 obj_Trigger_Inverter
INSTANCE_CREATE(rm_CMar_11, 6457)
{
    ds_queue_enqueue(target, 125790); // obj_Turret_Emitter
}

// 125799 obj_Trigger_Timed
INSTANCE_CREATE(rm_CMar_11, 6458)
{
    ds_queue_enqueue(target, 125775); // obj_Boarding_Pod
    ds_queue_enqueue(target, 125800); // obj_Trigger_Inverter
    START_ON = 1;
    CAN_TRIGGER_ON = 1;
    TRIGGER_ONCE = 1;
    set_def_Board_time(0.5);
}

// 125800 obj_Trigger_Inverter
INSTANCE_CREATE(rm_CMar_11, 6459)
{
    ds_queue_enqueue(target, 125789); // obj_Turret_Emitter
}

// 125801 obj_Trigger_Inverter
INSTANCE_CREATE(rm_CMar_11, 6460)
{
    ds_queue_enqueue(target, 125791); // obj_Turret_Emitter
}

// 125802 obj_Trigger_Timed
INSTANCE_CREATE(rm_CMar_11, 6461)
{
    ds_queue_enqueue(target, 125777); // obj_Boarding_Pod
    ds_queue_enqueue(target, 125801); // obj_Trigger_Inverter
    CAN_TRIGGER_ON = 1;
    TRIGGER_ONCE = 1;
    set_def_Board_time(1);
}

// 125803 obj_Trigger_Timed
INSTANCE_CREATE(rm_CMar_11, 6462)
{
    ds_queue_enqueue(target, 125780); // obj_Boarding_Pod
    ds_queue_enqueue(target, 125804); // obj_Trigger_Inverter
    CAN_TRIGGER_ON = 1;
    TRIGGER_ONCE = 1;
    set_def_Board_time(2);
}

// 125804 obj_Trigger_Inverter
INSTANCE_CREATE(rm_CMar_11, 6463)
{
    ds_queue_enqueue(target, 125793); // obj_Turret_Emitter
}

// 125805 obj_Trigger_Inverter
INSTANCE_CREATE(rm_CMar_11, 6464)
{
    ds_queue_enqueue(target, 125794); // obj_Turret_Emitter
}

// 125806 obj_Trigger_Timed
INSTANCE_CREATE(rm_CMar_11, 6465)
{
    ds_queue_enqueue(target, 125778); // obj_Boarding_Pod
    ds_queue_enqueue(target, 125805); // obj_Trigger_Inverter
    CAN_TRIGGER_ON = 1;
    TRIGGER_ONCE = 1;
    set_def_Board_time(3);
}

// 125822 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CMar_11, 6466)
{
    spawn_limit = 2;
    start_slot = 8;
    spawn_obj = 1; // obj_Ai_New_Pod_Mk2
    POD_SHIELD = 1;
    SPAWN_BURST = 1;
}

// 125878 obj_Trigger_On
INSTANCE_CREATE(rm_CMar_11, 6467)
{
    PLAYER_TRIGGER = 0;
    ds_queue_enqueue(target, 125818); // obj_Piston_Door
}

// 125879 obj_Trigger_Off
INSTANCE_CREATE(rm_CMar_11, 6468)
{
    PLAYER_TRIGGER = 0;
    ds_queue_enqueue(target, 125818); // obj_Piston_Door
}
