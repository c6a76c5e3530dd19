// rm_CPho_4: the campaign mission room code and the placed instances' creation codes; the mission is
// the demolition by rockfall: bomb targets set off chains of rock droppers.
// Written by tools/campaignrooms/make_rooms.py from its placed_codes.tsv: edit the rows there.
#include "game/kit/Kit.h"
#include "game/rooms/CampaignMissionRoom.h"

VARIABLES(AM_OBJ, AM_ON, CAN_DELETE, FACE_LEFT, POD_SHIELD, SPAWN_BURST, crate_num, partner, partner_time, radar_area,
          skin, spawn_limit, spawn_obj, start_slot, target);

ROOM_CREATE(rm_CPho_4) { campaign::CampaignMissionRoom(); }

// 121033 obj_Rock_Dropper
INSTANCE_CREATE(rm_CPho_4, 5948)
{
    partner = 121039; // obj_Rock_Dropper
}

// 121034 obj_Rock_Dropper
INSTANCE_CREATE(rm_CPho_4, 5949)
{
    partner = 121033; // obj_Rock_Dropper
}

// 121035 obj_Rock_Dropper
INSTANCE_CREATE(rm_CPho_4, 5950)
{
    partner = 121034; // obj_Rock_Dropper
    spawn_limit = 64;
}

// 121036 obj_Rock_Dropper
INSTANCE_CREATE(rm_CPho_4, 5951)
{
    partner = 121035; // obj_Rock_Dropper
}

// 121037 obj_Rock_Dropper
INSTANCE_CREATE(rm_CPho_4, 5952)
{
    partner = 121036; // obj_Rock_Dropper
    spawn_limit = 48;
}

// 121039 obj_Rock_Dropper
INSTANCE_CREATE(rm_CPho_4, 5953)
{
    partner = 121040; // obj_Rock_Dropper
}

// 121040 obj_Rock_Dropper
INSTANCE_CREATE(rm_CPho_4, 5954)
{
    partner = 121054; // obj_Rock_Dropper
}

// 121054 obj_Rock_Dropper
INSTANCE_CREATE(rm_CPho_4, 5955)
{
    partner = 121055; // obj_Rock_Dropper
    spawn_limit = 64;
}

// 121055 obj_Rock_Dropper
INSTANCE_CREATE(rm_CPho_4, 5956)
{
    partner = 121056; // obj_Rock_Dropper
    spawn_limit = 64;
}

// 121056 obj_Rock_Dropper
INSTANCE_CREATE(rm_CPho_4, 5957)
{
    spawn_limit = 64;
    AM_OBJ = 1;
}

// 121058 obj_Rock_Dropper
INSTANCE_CREATE(rm_CPho_4, 5958)
{
    spawn_limit = 48;
    partner = 121074; // obj_Rock_Dropper
    partner_time = room_speed * 2.5;
}

// 121061 obj_Rock_Dropper
INSTANCE_CREATE(rm_CPho_4, 5959)
{
    partner = 121075; // obj_Rock_Dropper
}

// 121062 obj_Rock_Dropper
INSTANCE_CREATE(rm_CPho_4, 5960)
{
    partner = 121061; // obj_Rock_Dropper
    spawn_limit = 32;
}

// 121063 obj_Rock_Dropper
INSTANCE_CREATE(rm_CPho_4, 5961)
{
    partner = 121058; // obj_Rock_Dropper
}

// 121064 obj_Rock_Dropper
INSTANCE_CREATE(rm_CPho_4, 5962)
{
    spawn_limit = 32;
    partner = 121062; // obj_Rock_Dropper
}

// 121070 obj_Rock_Dropper
INSTANCE_CREATE(rm_CPho_4, 5963)
{
    partner = 121071; // obj_Rock_Dropper
    partner_time = room_speed * 2;
}

// 121071 obj_Rock_Dropper
INSTANCE_CREATE(rm_CPho_4, 5964)
{
    spawn_limit = 64;
    AM_OBJ = 1;
}

// 121074 obj_Rock_Dropper
INSTANCE_CREATE(rm_CPho_4, 5965)
{
    partner = 121079; // obj_Rock_Dropper
    spawn_limit = 48;
}

// 121075 obj_Rock_Dropper
INSTANCE_CREATE(rm_CPho_4, 5966)
{
    partner = 121077; // obj_Rock_Dropper
}

// 121077 obj_Rock_Dropper
INSTANCE_CREATE(rm_CPho_4, 5967)
{
    partner = 121070; // obj_Rock_Dropper
    partner_time = room_speed * 2.5;
}

// 121078 obj_Rock_Dropper
INSTANCE_CREATE(rm_CPho_4, 5968)
{
    partner = 121070; // obj_Rock_Dropper
}

// 121079 obj_Rock_Dropper
INSTANCE_CREATE(rm_CPho_4, 5969)
{
    spawn_limit = 64;
    partner = 121078; // obj_Rock_Dropper
    partner_time = room_speed * 2.5;
}

// 121083 obj_Rock_Dropper
INSTANCE_CREATE(rm_CPho_4, 5970)
{
    partner = 121089; // obj_Rock_Dropper
    spawn_limit = 48;
}

// 121086 obj_Rock_Dropper
INSTANCE_CREATE(rm_CPho_4, 5971)
{
    partner = 121087; // obj_Rock_Dropper
}

// 121087 obj_Rock_Dropper
INSTANCE_CREATE(rm_CPho_4, 5972)
{
    partner = 121088; // obj_Rock_Dropper
    spawn_limit = 64;
}

// 121088 obj_Rock_Dropper
INSTANCE_CREATE(rm_CPho_4, 5973)
{
    spawn_limit = 64;
    AM_OBJ = 1;
}

// 121089 obj_Rock_Dropper
INSTANCE_CREATE(rm_CPho_4, 5974)
{
    partner = 121086; // obj_Rock_Dropper
    spawn_limit = 48;
}

// 121094 obj_Resource_Crate_Silver
INSTANCE_CREATE(rm_CPho_4, 5975) { crate_num = 603; }

// 121095 obj_Resource_Crate_Gold
INSTANCE_CREATE(rm_CPho_4, 5976) { crate_num = 103; }

// 121096 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CPho_4, 5977)
{
    spawn_limit = 2;
    start_slot = 0;
    spawn_obj = 1; // obj_Ai_New_Pod_Mk2
    POD_SHIELD = 1;
}

// 121097 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CPho_4, 5978)
{
    spawn_limit = 2;
    start_slot = 6;
    spawn_obj = 1; // obj_Ai_New_Pod_Mk2
    POD_SHIELD = 1;
}

// 121098 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CPho_4, 5979)
{
    spawn_limit = 2;
    start_slot = 8;
    spawn_obj = 1; // obj_Ai_New_Pod_Mk2
    POD_SHIELD = 1;
}

// 121099 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CPho_4, 5980)
{
    spawn_limit = 2;
    start_slot = 4;
    spawn_obj = 1; // obj_Ai_New_Pod_Mk2
    POD_SHIELD = 1;
}

// 121100 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CPho_4, 5981)
{
    spawn_limit = 2;
    start_slot = 2;
    spawn_obj = 1; // obj_Ai_New_Pod_Mk2
    POD_SHIELD = 1;
    SPAWN_BURST = 1;
}

// 121103 obj_Objective_Explosives_Dispenser
INSTANCE_CREATE(rm_CPho_4, 5982) { AM_ON = 1; }

// 121118 obj_Security_Eye
INSTANCE_CREATE(rm_CPho_4, 5983)
{
    radar_area = 121157; // obj_Ai_Defend_Area
}

// 121123 obj_Bomb_Target
INSTANCE_CREATE(rm_CPho_4, 5984)
{
    ds_queue_enqueue(target, 121064); // obj_Rock_Dropper
    ds_queue_enqueue(target, 121063); // obj_Rock_Dropper
}

// 121128 obj_Bomb_Target
INSTANCE_CREATE(rm_CPho_4, 5985)
{
    ds_queue_enqueue(target, 121083); // obj_Rock_Dropper
    ds_queue_enqueue(target, 121085); // obj_Rock_Dropper
}

// 121131 obj_Bomb_Target
INSTANCE_CREATE(rm_CPho_4, 5986)
{
    ds_queue_enqueue(target, 121038); // obj_Rock_Dropper
    ds_queue_enqueue(target, 121037); // obj_Rock_Dropper
}

// 121141 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CPho_4, 5987)
{
    ds_queue_enqueue(target, 121097); // obj_Ai_Mover_Spawner
}

// 121142 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CPho_4, 5988)
{
    ds_queue_enqueue(target, 121096); // obj_Ai_Mover_Spawner
}

// 121143 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CPho_4, 5989)
{
    ds_queue_enqueue(target, 121098); // obj_Ai_Mover_Spawner
}

// 121144 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CPho_4, 5990)
{
    ds_queue_enqueue(target, 121099); // obj_Ai_Mover_Spawner
}

// 121145 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CPho_4, 5991)
{
    ds_queue_enqueue(target, 121100); // obj_Ai_Mover_Spawner
    AM_ON = 0;
}

// 121155 obj_Trigger_On
INSTANCE_CREATE(rm_CPho_4, 5992)
{
    ds_queue_enqueue(target, 121178); // obj_Drill_Spawn_Left_MarPho
}

// 121178 obj_Drill_Spawn_Left_MarPho
INSTANCE_CREATE(rm_CPho_4, 5993)
{
    ds_queue_enqueue(target, 121145); // obj_Trigger_Pulse
    skin = "Pho2";
    FACE_LEFT = 1;
}

// 121179 obj_Resource_Crate_Silver
INSTANCE_CREATE(rm_CPho_4, 5994) { crate_num = 403; }

// 121208 obj_pf_tweaker
INSTANCE_CREATE(rm_CPho_4, 5995) { CAN_DELETE = 0; }

// 121225 obj_pf_tweaker
INSTANCE_CREATE(rm_CPho_4, 5996) { CAN_DELETE = 0; }

// 121227 obj_pf_tweaker
INSTANCE_CREATE(rm_CPho_4, 5997) { CAN_DELETE = 0; }

// 121247 obj_pf_tweaker
INSTANCE_CREATE(rm_CPho_4, 5998) { CAN_DELETE = 0; }
