// rm_CPho_7: the campaign mission room code and the placed instances' creation codes; the mission is
// the defence of two capital ships against artillery on the ground.
// Written by tools/campaignrooms/make_rooms.py from its placed_codes.tsv: edit the rows there.
#include "game/kit/Kit.h"
#include "game/rooms/CampaignMissionRoom.h"

VARIABLES(AM_OBJ, PLAYER_TRIGGER, control_point, spawn_limit, spawn_obj, start_slot, target, target_list);

ROOM_CREATE(rm_CPho_7) { campaign::CampaignMissionRoom(); }

// 122052 obj_Space_Artillery
INSTANCE_CREATE(rm_CPho_7, 6093)
{
    ds_list_add(target_list, 122070); // obj_Cap_Ship_Hit_Point
    ds_list_add(target_list, 122071); // obj_Cap_Ship_Hit_Point
    ds_list_add(target_list, 122072); // obj_Cap_Ship_Hit_Point
    AM_OBJ = 1;
}

// 122053 obj_Space_Artillery
INSTANCE_CREATE(rm_CPho_7, 6094)
{
    AM_OBJ = 1;
    ds_list_add(target_list, 122074); // obj_Cap_Ship_Hit_Point
    ds_list_add(target_list, 122071); // obj_Cap_Ship_Hit_Point
    ds_list_add(target_list, 122072); // obj_Cap_Ship_Hit_Point
    ds_list_add(target_list, 122085); // obj_Cap_Ship_Hit_Point
    ds_list_add(target_list, 122075); // obj_Cap_Ship_Hit_Point
    ds_list_add(target_list, 122086); // obj_Cap_Ship_Hit_Point
}

// 122054 obj_Space_Artillery
INSTANCE_CREATE(rm_CPho_7, 6095)
{
    ds_list_add(target_list, 122076); // obj_Cap_Ship_Hit_Point
    ds_list_add(target_list, 122077); // obj_Cap_Ship_Hit_Point
    ds_list_add(target_list, 122078); // obj_Cap_Ship_Hit_Point
    ds_list_add(target_list, 122085); // obj_Cap_Ship_Hit_Point
    ds_list_add(target_list, 122075); // obj_Cap_Ship_Hit_Point
    ds_list_add(target_list, 122086); // obj_Cap_Ship_Hit_Point
    AM_OBJ = 1;
}

// 122055 obj_Space_Artillery
INSTANCE_CREATE(rm_CPho_7, 6096)
{
    ds_list_add(target_list, 122076); // obj_Cap_Ship_Hit_Point
    ds_list_add(target_list, 122077); // obj_Cap_Ship_Hit_Point
    ds_list_add(target_list, 122078); // obj_Cap_Ship_Hit_Point
    ds_list_add(target_list, 122079); // obj_Cap_Ship_Hit_Point
    ds_list_add(target_list, 122080); // obj_Cap_Ship_Hit_Point
    ds_list_add(target_list, 122087); // obj_Cap_Ship_Hit_Point
    AM_OBJ = 1;
}

// 122070 obj_Cap_Ship_Hit_Point
INSTANCE_CREATE(rm_CPho_7, 6097)
{
    control_point = 122068; // obj_Cap_Ship_Control
}

// 122071 obj_Cap_Ship_Hit_Point
INSTANCE_CREATE(rm_CPho_7, 6098)
{
    control_point = 122068; // obj_Cap_Ship_Control
}

// 122072 obj_Cap_Ship_Hit_Point
INSTANCE_CREATE(rm_CPho_7, 6099)
{
    control_point = 122068; // obj_Cap_Ship_Control
}

// 122073 obj_Cap_Ship_Hit_Point
INSTANCE_CREATE(rm_CPho_7, 6100)
{
    control_point = 122068; // obj_Cap_Ship_Control
}

// 122074 obj_Cap_Ship_Hit_Point
INSTANCE_CREATE(rm_CPho_7, 6101)
{
    control_point = 122068; // obj_Cap_Ship_Control
}

// 122075 obj_Cap_Ship_Hit_Point
INSTANCE_CREATE(rm_CPho_7, 6102)
{
    control_point = 122068; // obj_Cap_Ship_Control
}

// 122076 obj_Cap_Ship_Hit_Point
INSTANCE_CREATE(rm_CPho_7, 6103)
{
    control_point = 122069; // obj_Cap_Ship_Control
}

// 122077 obj_Cap_Ship_Hit_Point
INSTANCE_CREATE(rm_CPho_7, 6104)
{
    control_point = 122069; // obj_Cap_Ship_Control
}

// 122078 obj_Cap_Ship_Hit_Point
INSTANCE_CREATE(rm_CPho_7, 6105)
{
    control_point = 122069; // obj_Cap_Ship_Control
}

// 122079 obj_Cap_Ship_Hit_Point
INSTANCE_CREATE(rm_CPho_7, 6106)
{
    control_point = 122069; // obj_Cap_Ship_Control
}

// 122080 obj_Cap_Ship_Hit_Point
INSTANCE_CREATE(rm_CPho_7, 6107)
{
    control_point = 122069; // obj_Cap_Ship_Control
}

// 122085 obj_Cap_Ship_Hit_Point
INSTANCE_CREATE(rm_CPho_7, 6108)
{
    control_point = 122068; // obj_Cap_Ship_Control
}

// 122086 obj_Cap_Ship_Hit_Point
INSTANCE_CREATE(rm_CPho_7, 6109)
{
    control_point = 122068; // obj_Cap_Ship_Control
}

// 122087 obj_Cap_Ship_Hit_Point
INSTANCE_CREATE(rm_CPho_7, 6110)
{
    control_point = 122068; // obj_Cap_Ship_Control
}

// 122098 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CPho_7, 6111)
{
    spawn_limit = 2;
    start_slot = 0;
    spawn_obj = 0; // obj_Ai_New_Pod
}

// 122099 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CPho_7, 6112)
{
    spawn_limit = 2;
    start_slot = 2;
    spawn_obj = 0; // obj_Ai_New_Pod
}

// 122100 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CPho_7, 6113)
{
    spawn_limit = 2;
    start_slot = 4;
    spawn_obj = 0; // obj_Ai_New_Pod
}

// 122101 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CPho_7, 6114)
{
    spawn_limit = 2;
    start_slot = 6;
    spawn_obj = 0; // obj_Ai_New_Pod
}

// 122108 obj_Trigger_On
INSTANCE_CREATE(rm_CPho_7, 6115)
{
    ds_queue_enqueue(target, 122120); // obj_Retractable_Door
}

// 122109 obj_Trigger_Off
INSTANCE_CREATE(rm_CPho_7, 6116)
{
    ds_queue_enqueue(target, 122120); // obj_Retractable_Door
}

// 122110 obj_Trigger_Off
INSTANCE_CREATE(rm_CPho_7, 6117)
{
    ds_queue_enqueue(target, 122064); // obj_Turret_Emitter_2
    PLAYER_TRIGGER = 0;
}

// 122111 obj_Trigger_On
INSTANCE_CREATE(rm_CPho_7, 6118)
{
    ds_queue_enqueue(target, 122064); // obj_Turret_Emitter_2
    PLAYER_TRIGGER = 0;
}

// 122112 obj_Trigger_On
INSTANCE_CREATE(rm_CPho_7, 6119)
{
    ds_queue_enqueue(target, 122065); // obj_Turret_Emitter_2
    PLAYER_TRIGGER = 0;
}

// 122113 obj_Trigger_Off
INSTANCE_CREATE(rm_CPho_7, 6120)
{
    ds_queue_enqueue(target, 122065); // obj_Turret_Emitter_2
    PLAYER_TRIGGER = 0;
}

// 122114 obj_Trigger_On
INSTANCE_CREATE(rm_CPho_7, 6121)
{
    ds_queue_enqueue(target, 122121); // obj_Retractable_Door_Left
    PLAYER_TRIGGER = 0;
}

// 122115 obj_Trigger_Off
INSTANCE_CREATE(rm_CPho_7, 6122)
{
    ds_queue_enqueue(target, 122121); // obj_Retractable_Door_Left
    PLAYER_TRIGGER = 0;
}

// 122116 obj_Trigger_On
INSTANCE_CREATE(rm_CPho_7, 6123)
{
    ds_queue_enqueue(target, 122066); // obj_Turret_Emitter_2
    PLAYER_TRIGGER = 0;
}

// 122117 obj_Trigger_Off
INSTANCE_CREATE(rm_CPho_7, 6124)
{
    ds_queue_enqueue(target, 122066); // obj_Turret_Emitter_2
    PLAYER_TRIGGER = 0;
}

// 122118 obj_Trigger_On
INSTANCE_CREATE(rm_CPho_7, 6125)
{
    ds_queue_enqueue(target, 122067); // obj_Turret_Emitter_2
    PLAYER_TRIGGER = 0;
}

// 122119 obj_Trigger_Off
INSTANCE_CREATE(rm_CPho_7, 6126)
{
    ds_queue_enqueue(target, 122067); // obj_Turret_Emitter_2
    PLAYER_TRIGGER = 0;
}

// 122122 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CPho_7, 6127)
{
    ds_queue_enqueue(target, 122098); // obj_Ai_Mover_Spawner
}

// 122123 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CPho_7, 6128)
{
    ds_queue_enqueue(target, 122099); // obj_Ai_Mover_Spawner
}

// 122124 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CPho_7, 6129)
{
    ds_queue_enqueue(target, 122100); // obj_Ai_Mover_Spawner
}

// 122125 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CPho_7, 6130)
{
    ds_queue_enqueue(target, 122101); // obj_Ai_Mover_Spawner
}

// 122225 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CPho_7, 6131)
{
    spawn_limit = 2;
    start_slot = 10;
    spawn_obj = 0; // obj_Ai_New_Pod
}

// 122226 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CPho_7, 6132)
{
    ds_queue_enqueue(target, 122225); // obj_Ai_Mover_Spawner
}
