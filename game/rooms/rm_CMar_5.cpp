// rm_CMar_5: the campaign mission room code and the placed instances' creation codes; the mission is
// the restart of four cog machines, counted by a counting trigger.
// Written by tools/campaignrooms/make_rooms.py from its placed_codes.tsv: edit the rows there.
#include "game/kit/Kit.h"
#include "game/rooms/CampaignMissionRoom.h"

VARIABLES(AM_OBJ, AM_ON, FACE_LEFT, POD_SHIELD, SPAWN_BURST, skin, spawn_limit, spawn_obj, start_slot, target,
          trigger_limit);

ROOM_CREATE(rm_CMar_5) { campaign::CampaignMissionRoom(); }

// 123867 obj_Cog_Machine
INSTANCE_CREATE(rm_CMar_5, 6284)
{
    ds_queue_enqueue(target, 123888); // obj_Trigger_Count
}

// 123868 obj_Cog_Machine
INSTANCE_CREATE(rm_CMar_5, 6285)
{
    ds_queue_enqueue(target, 123888); // obj_Trigger_Count
}

// 123869 obj_Cog_Machine
INSTANCE_CREATE(rm_CMar_5, 6286)
{
    ds_queue_enqueue(target, 123888); // obj_Trigger_Count
}

// 123870 obj_Cog_Machine
INSTANCE_CREATE(rm_CMar_5, 6287)
{
    ds_queue_enqueue(target, 123888); // obj_Trigger_Count
}

// 123888 obj_Trigger_Count
INSTANCE_CREATE(rm_CMar_5, 6288)
{
    trigger_limit = 4;
    ds_queue_enqueue(target, 123893); // obj_Trigger_Inverter
}

// 123889 obj_Cog
INSTANCE_CREATE(rm_CMar_5, 6289) { AM_OBJ = 1; }

// 123890 obj_Cog
INSTANCE_CREATE(rm_CMar_5, 6290) { AM_OBJ = 1; }

// 123891 obj_Cog
INSTANCE_CREATE(rm_CMar_5, 6291) { AM_OBJ = 1; }

// 123892 obj_Cog
INSTANCE_CREATE(rm_CMar_5, 6292) { AM_OBJ = 1; }

// 123893 obj_Trigger_Inverter
INSTANCE_CREATE(rm_CMar_5, 6293)
{
    ds_queue_enqueue(target, 123887); // obj_Objective_Monitor
}

// 123894 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CMar_5, 6294)
{
    spawn_limit = 2;
    start_slot = 8;
    spawn_obj = 0; // obj_Ai_New_Pod
    POD_SHIELD = 1;
}

// 123895 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CMar_5, 6295)
{
    spawn_limit = 2;
    start_slot = 10;
    spawn_obj = 0; // obj_Ai_New_Pod
    POD_SHIELD = 1;
}

// 123896 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CMar_5, 6296)
{
    spawn_limit = 2;
    start_slot = 0;
    spawn_obj = 0; // obj_Ai_New_Pod
    POD_SHIELD = 1;
}

// 123897 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CMar_5, 6297)
{
    spawn_limit = 2;
    start_slot = 12;
    spawn_obj = 0; // obj_Ai_New_Pod
    POD_SHIELD = 1;
}

// 123898 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CMar_5, 6298)
{
    spawn_limit = 2;
    start_slot = 2;
    spawn_obj = 0; // obj_Ai_New_Pod
    POD_SHIELD = 1;
    SPAWN_BURST = 1;
}

// 123899 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CMar_5, 6299)
{
    spawn_limit = 2;
    start_slot = 6;
    spawn_obj = 0; // obj_Ai_New_Pod
    POD_SHIELD = 1;
    SPAWN_BURST = 1;
}

// 123900 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CMar_5, 6300)
{
    spawn_limit = 2;
    start_slot = 4;
    spawn_obj = 0; // obj_Ai_New_Pod
    POD_SHIELD = 1;
    SPAWN_BURST = 1;
}

// 123905 obj_Power
INSTANCE_CREATE(rm_CMar_5, 6301)
{
    ds_queue_enqueue(target, 123906); // obj_Piston_Door
}

// 123925 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CMar_5, 6302)
{
    ds_queue_enqueue(target, 123894); // obj_Ai_Mover_Spawner
}

// 123926 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CMar_5, 6303)
{
    ds_queue_enqueue(target, 123895); // obj_Ai_Mover_Spawner
}

// 123927 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CMar_5, 6304)
{
    ds_queue_enqueue(target, 123898); // obj_Ai_Mover_Spawner
    AM_ON = 0;
}

// 123928 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CMar_5, 6305)
{
    ds_queue_enqueue(target, 123899); // obj_Ai_Mover_Spawner
    AM_ON = 0;
}

// 123929 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CMar_5, 6306)
{
    ds_queue_enqueue(target, 123897); // obj_Ai_Mover_Spawner
}

// 123930 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CMar_5, 6307)
{
    ds_queue_enqueue(target, 123900); // obj_Ai_Mover_Spawner
    AM_ON = 0;
}

// 123931 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CMar_5, 6308)
{
    ds_queue_enqueue(target, 123896); // obj_Ai_Mover_Spawner
}

// 123946 obj_Trigger_On
INSTANCE_CREATE(rm_CMar_5, 6309)
{
    ds_queue_enqueue(target, 123977); // obj_Drill_Vert_MarPho
}

// 123947 obj_Trigger_On
INSTANCE_CREATE(rm_CMar_5, 6310)
{
    ds_queue_enqueue(target, 123976); // obj_Drill_Spawn_Left_MarPho
}

// 123948 obj_Trigger_On
INSTANCE_CREATE(rm_CMar_5, 6311)
{
    ds_queue_enqueue(target, 123975); // obj_Drill_Spawn_Left_MarPho
}

// 123971 obj_Trigger_On
INSTANCE_CREATE(rm_CMar_5, 6312)
{
    ds_queue_enqueue(target, 123924); // obj_Piston_Door
}

// 123972 obj_Trigger_Off
INSTANCE_CREATE(rm_CMar_5, 6313)
{
    ds_queue_enqueue(target, 123924); // obj_Piston_Door
}

// 123973 obj_Trigger_Tick_Tock
INSTANCE_CREATE(rm_CMar_5, 6314)
{
    ds_queue_enqueue(target, 123974); // obj_Trigger_Inverter
    ds_queue_enqueue(target, 123907); // obj_Piston
}

// 123974 obj_Trigger_Inverter
INSTANCE_CREATE(rm_CMar_5, 6315)
{
    ds_queue_enqueue(target, 123908); // obj_Piston
}

// 123975 obj_Drill_Spawn_Left_MarPho
INSTANCE_CREATE(rm_CMar_5, 6316)
{
    skin = "Mar2";
    FACE_LEFT = 0;
    ds_queue_enqueue(target, 123927); // obj_Trigger_Pulse
}

// 123976 obj_Drill_Spawn_Left_MarPho
INSTANCE_CREATE(rm_CMar_5, 6317)
{
    skin = "Mar3";
    FACE_LEFT = 1;
    ds_queue_enqueue(target, 123928); // obj_Trigger_Pulse
}

// 123977 obj_Drill_Vert_MarPho
INSTANCE_CREATE(rm_CMar_5, 6318)
{
    skin = "Mar1";
    ds_queue_enqueue(target, 123930); // obj_Trigger_Pulse
}
