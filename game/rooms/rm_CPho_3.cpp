// rm_CPho_3: the campaign mission room code and the placed instances' creation codes; the mission is
// the assault on four miners' headquarters, with lever doors, a power node and a drill ambush.
// Written by tools/campaignrooms/make_rooms.py from its placed_codes.tsv: edit the rows there.
#include "game/kit/Kit.h"
#include "game/rooms/CampaignMissionRoom.h"

VARIABLES(AM_OBJ, AM_ON, FACE_LEFT, PLAYER_TRIGGER, POD_SHIELD, SPAWN_BURST, crate_num, radar_area, ship_num, skin,
          spawn_limit, spawn_obj, start_slot, target);

ROOM_CREATE(rm_CPho_3) { campaign::CampaignMissionRoom(); }

// 120740 obj_Power
INSTANCE_CREATE(rm_CPho_3, 5916)
{
    ds_queue_enqueue(target, 120739); // obj_Piston_Door
    ds_queue_enqueue(target, 120830); // obj_Piston_Door
}

// 120744 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CPho_3, 5917)
{
    spawn_limit = 2;
    start_slot = 0;
    spawn_obj = 1; // obj_Ai_New_Pod_Mk2
    POD_SHIELD = 1;
}

// 120745 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CPho_3, 5918)
{
    spawn_limit = 2;
    start_slot = 10;
    spawn_obj = 1; // obj_Ai_New_Pod_Mk2
    POD_SHIELD = 1;
}

// 120746 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CPho_3, 5919)
{
    spawn_limit = 2;
    start_slot = 6;
    spawn_obj = 1; // obj_Ai_New_Pod_Mk2
    POD_SHIELD = 1;
}

// 120747 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CPho_3, 5920)
{
    spawn_limit = 2;
    start_slot = 2;
    spawn_obj = 1; // obj_Ai_New_Pod_Mk2
    POD_SHIELD = 1;
}

// 120748 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CPho_3, 5921)
{
    spawn_limit = 2;
    start_slot = 4;
    spawn_obj = 1; // obj_Ai_New_Pod_Mk2
    POD_SHIELD = 1;
}

// 120749 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CPho_3, 5922)
{
    spawn_limit = 2;
    start_slot = 8;
    spawn_obj = 1; // obj_Ai_New_Pod_Mk2
    POD_SHIELD = 1;
}

// 120756 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CPho_3, 5923)
{
    ds_queue_enqueue(target, 120744); // obj_Ai_Mover_Spawner
}

// 120757 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CPho_3, 5924)
{
    ds_queue_enqueue(target, 120747); // obj_Ai_Mover_Spawner
}

// 120758 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CPho_3, 5925)
{
    ds_queue_enqueue(target, 120748); // obj_Ai_Mover_Spawner
}

// 120759 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CPho_3, 5926)
{
    ds_queue_enqueue(target, 120745); // obj_Ai_Mover_Spawner
}

// 120760 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CPho_3, 5927)
{
    ds_queue_enqueue(target, 120746); // obj_Ai_Mover_Spawner
}

// 120761 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CPho_3, 5928)
{
    ds_queue_enqueue(target, 120749); // obj_Ai_Mover_Spawner
}

// 120768 obj_Objective_Miners_HQ
INSTANCE_CREATE(rm_CPho_3, 5929) { AM_OBJ = 1; }

// 120769 obj_Objective_Miners_HQ
INSTANCE_CREATE(rm_CPho_3, 5930) { AM_OBJ = 1; }

// 120770 obj_Objective_Miners_HQ
INSTANCE_CREATE(rm_CPho_3, 5931) { AM_OBJ = 1; }

// 120771 obj_Objective_Miners_HQ
INSTANCE_CREATE(rm_CPho_3, 5932) { AM_OBJ = 1; }

// 120802 obj_Security_Eye
INSTANCE_CREATE(rm_CPho_3, 5933)
{
    radar_area = 120781; // obj_Ai_Defend_Area
}

// 120809 obj_Trigger_On
INSTANCE_CREATE(rm_CPho_3, 5934)
{
    ds_queue_enqueue(target, 120732); // obj_Piston_Door
    PLAYER_TRIGGER = 0;
}

// 120810 obj_Trigger_Off
INSTANCE_CREATE(rm_CPho_3, 5935)
{
    ds_queue_enqueue(target, 120732); // obj_Piston_Door
    PLAYER_TRIGGER = 0;
}

// 120811 obj_Trigger_On
INSTANCE_CREATE(rm_CPho_3, 5936)
{
    ds_queue_enqueue(target, 120733); // obj_Piston_Door
    PLAYER_TRIGGER = 0;
}

// 120812 obj_Trigger_Off
INSTANCE_CREATE(rm_CPho_3, 5937)
{
    ds_queue_enqueue(target, 120733); // obj_Piston_Door
    PLAYER_TRIGGER = 0;
}

// 120815 obj_Trigger_Off
INSTANCE_CREATE(rm_CPho_3, 5938)
{
    ds_queue_enqueue(target, 120736); // obj_Retractable_Door_Left
    PLAYER_TRIGGER = 0;
}

// 120816 obj_Trigger_On
INSTANCE_CREATE(rm_CPho_3, 5939)
{
    ds_queue_enqueue(target, 120736); // obj_Retractable_Door_Left
    PLAYER_TRIGGER = 0;
}

// 120819 obj_Drill_Spawn_Left_MarPho
INSTANCE_CREATE(rm_CPho_3, 5940)
{
    skin = "Pho1";
    FACE_LEFT = 1;
    ds_queue_enqueue(target, 120821); // obj_Trigger_Pulse
}

// 120820 obj_Trigger_On
INSTANCE_CREATE(rm_CPho_3, 5941)
{
    ds_queue_enqueue(target, 120819); // obj_Drill_Spawn_Left_MarPho
}

// 120821 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CPho_3, 5942)
{
    AM_ON = 0;
    ds_queue_enqueue(target, 120822); // obj_Ai_Mover_Spawner
}

// 120822 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CPho_3, 5943)
{
    spawn_limit = 2;
    start_slot = 16;
    spawn_obj = 0; // obj_Ai_New_Pod
    POD_SHIELD = 1;
    SPAWN_BURST = 1;
}

// 120824 obj_Resource_Crate_Silver
INSTANCE_CREATE(rm_CPho_3, 5944) { crate_num = 404; }

// 120825 obj_Resource_Crate_Gold
INSTANCE_CREATE(rm_CPho_3, 5945) { crate_num = 104; }

// 120908 obj_Achieve_Ship_Spotter
INSTANCE_CREATE(rm_CPho_3, 5946) { ship_num = 2; }
