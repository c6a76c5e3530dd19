// rm_CPho_6: the campaign mission room code and the placed instances' creation codes; the mission is
// the artillery attack on a capital ship: target lists, hit points, push buttons and checkpoints.
// Written by tools/campaignrooms/make_rooms.py from its placed_codes.tsv: edit the rows there.
#include "game/kit/Kit.h"
#include "game/rooms/CampaignMissionRoom.h"

// Wires up the placed instances of the ship attack by writing instance ids and settings into
// variables that the objects already own. Control passes along the target queues: a trigger or
// power node names the instances it acts on, and some of those, such as drills and inverters,
// carry a queue of their own, so one event can travel several links. The artillery uses
// target_list instead, and its hit points refer back to one control instance. Links are plain
// numeric ids, so changing a placed id means changing each block that names it. The target queues
// and target lists must exist before these codes run, since the blocks add to them and create
// none.
VARIABLES(AM_OBJ, AM_ON, CAN_DELETE, FACE_LEFT, HAS_POWER, MESSAGE_ON, PLAYER_TRIGGER, POD_SHIELD, SPAWN_BURST,
          control_point, crate_num, my_health, radar_area, skin, spawn_limit, spawn_obj, start_slot, sweep_anim,
          target, target_list);

// The call takes no arguments, so what sets this mission apart in this code comes from the
// instance blocks below.
ROOM_CREATE(rm_CPho_6) { campaign::CampaignMissionRoom(); }

// 121711 obj_Trigger_On
INSTANCE_CREATE(rm_CPho_6, 6036)
{
    // Adds to the queue rather than assigning to target, which would replace the queue handle with
    // an instance id.
    ds_queue_enqueue(target, 121677); // obj_Spawn
}

// 121712 obj_Trigger_On
INSTANCE_CREATE(rm_CPho_6, 6037)
{
    ds_queue_enqueue(target, 121688); // obj_Spawn
}

// 121721 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CPho_6, 6038)
{
    spawn_limit = 2;
    // Start slots across the nine spawners here are the even numbers 0 to 16, each used once. The
    // step of 2 equals spawn_limit, so counting two slots up from each start gives 2 and 3 here, 4
    // and 5 for 121722, with no overlap. Raising a limit or reusing a start breaks that spacing.
    start_slot = 2;
    // A small selector, not an instance id like the numbers in the queues: 1 stands for the Mk2
    // pod, while 0 is used for obj_Ai_New_Pod in rm_CPho_5.
    spawn_obj = 1; // obj_Ai_New_Pod_Mk2
    POD_SHIELD = 1;
    // Set on just two spawners in this room, 121721 and 121737, the ones reached through the
    // drills.
    SPAWN_BURST = 1;
}

// 121722 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CPho_6, 6039)
{
    spawn_limit = 2;
    start_slot = 4;
    spawn_obj = 1; // obj_Ai_New_Pod_Mk2
    POD_SHIELD = 1;
}

// 121723 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CPho_6, 6040)
{
    spawn_limit = 2;
    start_slot = 0;
    spawn_obj = 1; // obj_Ai_New_Pod_Mk2
    POD_SHIELD = 1;
}

// 121724 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CPho_6, 6041)
{
    spawn_limit = 2;
    start_slot = 10;
    spawn_obj = 1; // obj_Ai_New_Pod_Mk2
    POD_SHIELD = 1;
}

// 121725 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CPho_6, 6042)
{
    spawn_limit = 2;
    start_slot = 12;
    spawn_obj = 1; // obj_Ai_New_Pod_Mk2
    POD_SHIELD = 1;
}

// 121726 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CPho_6, 6043)
{
    spawn_limit = 2;
    start_slot = 8;
    spawn_obj = 1; // obj_Ai_New_Pod_Mk2
    POD_SHIELD = 1;
}

// 121727 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CPho_6, 6044)
{
    spawn_limit = 2;
    start_slot = 6;
    spawn_obj = 1; // obj_Ai_New_Pod_Mk2
    POD_SHIELD = 1;
}

// 121729 obj_Security_Eye
INSTANCE_CREATE(rm_CPho_6, 6045)
{
    // The security eyes in rm_CPho_3 and rm_CPho_4 set only radar_area and keep their default
    // sweep; this one overrides it by name.
    sweep_anim = "sweep_quick_wide";
    radar_area = 121812; // obj_Ai_Defend_Area
}

// 121737 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CPho_6, 6046)
{
    spawn_limit = 2;
    start_slot = 14;
    spawn_obj = 1; // obj_Ai_New_Pod_Mk2
    POD_SHIELD = 1;
    SPAWN_BURST = 1;
}

// 121741 obj_Trigger_On
INSTANCE_CREATE(rm_CPho_6, 6047)
{
    // The same door and two emitters are listed in the Trigger_Off block that follows. Keep both
    // lists alike, or an instance would be named by one trigger of the pair and not the other.
    ds_queue_enqueue(target, 121743); // obj_Retractable_Door
    ds_queue_enqueue(target, 121771); // obj_Turret_Emitter_2
    ds_queue_enqueue(target, 121770); // obj_Turret_Emitter_2
    PLAYER_TRIGGER = 0;
}

// 121742 obj_Trigger_Off
INSTANCE_CREATE(rm_CPho_6, 6048)
{
    ds_queue_enqueue(target, 121743); // obj_Retractable_Door
    ds_queue_enqueue(target, 121771); // obj_Turret_Emitter_2
    ds_queue_enqueue(target, 121770); // obj_Turret_Emitter_2
    PLAYER_TRIGGER = 0;
}

// 121745 obj_Space_Artillery
INSTANCE_CREATE(rm_CPho_6, 6049)
{
    AM_OBJ = 1;
    // 121745 and 121746 share these six hit points, listed from the highest id to the lowest.
    ds_list_add(target_list, 121761); // obj_Cap_Ship_Hit_Point
    ds_list_add(target_list, 121760); // obj_Cap_Ship_Hit_Point
    ds_list_add(target_list, 121759); // obj_Cap_Ship_Hit_Point
    ds_list_add(target_list, 121758); // obj_Cap_Ship_Hit_Point
    ds_list_add(target_list, 121757); // obj_Cap_Ship_Hit_Point
    ds_list_add(target_list, 121756); // obj_Cap_Ship_Hit_Point
}

// 121746 obj_Space_Artillery
INSTANCE_CREATE(rm_CPho_6, 6050)
{
    AM_OBJ = 1;
    ds_list_add(target_list, 121761); // obj_Cap_Ship_Hit_Point
    ds_list_add(target_list, 121760); // obj_Cap_Ship_Hit_Point
    ds_list_add(target_list, 121759); // obj_Cap_Ship_Hit_Point
    ds_list_add(target_list, 121758); // obj_Cap_Ship_Hit_Point
    ds_list_add(target_list, 121757); // obj_Cap_Ship_Hit_Point
    ds_list_add(target_list, 121756); // obj_Cap_Ship_Hit_Point
}

// 121747 obj_Space_Artillery
INSTANCE_CREATE(rm_CPho_6, 6051)
{
    AM_OBJ = 1;
    // The second pair of guns, 121747 and 121748, takes the other six hit points. The two sets do
    // not overlap and together cover 121750 to 121761.
    ds_list_add(target_list, 121755); // obj_Cap_Ship_Hit_Point
    ds_list_add(target_list, 121754); // obj_Cap_Ship_Hit_Point
    ds_list_add(target_list, 121753); // obj_Cap_Ship_Hit_Point
    ds_list_add(target_list, 121752); // obj_Cap_Ship_Hit_Point
    ds_list_add(target_list, 121751); // obj_Cap_Ship_Hit_Point
    ds_list_add(target_list, 121750); // obj_Cap_Ship_Hit_Point
}

// 121748 obj_Space_Artillery
INSTANCE_CREATE(rm_CPho_6, 6052)
{
    AM_OBJ = 1;
    ds_list_add(target_list, 121755); // obj_Cap_Ship_Hit_Point
    ds_list_add(target_list, 121754); // obj_Cap_Ship_Hit_Point
    ds_list_add(target_list, 121753); // obj_Cap_Ship_Hit_Point
    ds_list_add(target_list, 121752); // obj_Cap_Ship_Hit_Point
    ds_list_add(target_list, 121751); // obj_Cap_Ship_Hit_Point
    ds_list_add(target_list, 121750); // obj_Cap_Ship_Hit_Point
}

// 121749 obj_Cap_Ship_Control
INSTANCE_CREATE(rm_CPho_6, 6053)
{
    MESSAGE_ON = 0;
    // Health is given to the control instance alone; the twelve hit points carry no value of their
    // own here and point to 121749 through control_point.
    my_health = 30000;
}

// 121750 obj_Cap_Ship_Hit_Point
INSTANCE_CREATE(rm_CPho_6, 6054)
{
    control_point = 121749; // obj_Cap_Ship_Control
}

// 121751 obj_Cap_Ship_Hit_Point
INSTANCE_CREATE(rm_CPho_6, 6055)
{
    control_point = 121749; // obj_Cap_Ship_Control
}

// 121752 obj_Cap_Ship_Hit_Point
INSTANCE_CREATE(rm_CPho_6, 6056)
{
    control_point = 121749; // obj_Cap_Ship_Control
}

// 121753 obj_Cap_Ship_Hit_Point
INSTANCE_CREATE(rm_CPho_6, 6057)
{
    control_point = 121749; // obj_Cap_Ship_Control
}

// 121754 obj_Cap_Ship_Hit_Point
INSTANCE_CREATE(rm_CPho_6, 6058)
{
    control_point = 121749; // obj_Cap_Ship_Control
}

// 121755 obj_Cap_Ship_Hit_Point
INSTANCE_CREATE(rm_CPho_6, 6059)
{
    control_point = 121749; // obj_Cap_Ship_Control
}

// 121756 obj_Cap_Ship_Hit_Point
INSTANCE_CREATE(rm_CPho_6, 6060)
{
    control_point = 121749; // obj_Cap_Ship_Control
}

// 121757 obj_Cap_Ship_Hit_Point
INSTANCE_CREATE(rm_CPho_6, 6061)
{
    control_point = 121749; // obj_Cap_Ship_Control
}

// 121758 obj_Cap_Ship_Hit_Point
INSTANCE_CREATE(rm_CPho_6, 6062)
{
    control_point = 121749; // obj_Cap_Ship_Control
}

// 121759 obj_Cap_Ship_Hit_Point
INSTANCE_CREATE(rm_CPho_6, 6063)
{
    control_point = 121749; // obj_Cap_Ship_Control
}

// 121760 obj_Cap_Ship_Hit_Point
INSTANCE_CREATE(rm_CPho_6, 6064)
{
    control_point = 121749; // obj_Cap_Ship_Control
}

// 121761 obj_Cap_Ship_Hit_Point
INSTANCE_CREATE(rm_CPho_6, 6065)
{
    control_point = 121749; // obj_Cap_Ship_Control
}

// 121762 obj_Trigger_Off
INSTANCE_CREATE(rm_CPho_6, 6066)
{
    // These four targets are matched by Trigger_On 121763, so a door or emitter added here belongs
    // in that block too.
    ds_queue_enqueue(target, 121713); // obj_Retractable_Door_Left
    ds_queue_enqueue(target, 121768); // obj_Turret_Emitter_2
    ds_queue_enqueue(target, 121769); // obj_Turret_Emitter_2
    ds_queue_enqueue(target, 121894); // obj_Piston_Door
    PLAYER_TRIGGER = 0;
}

// 121763 obj_Trigger_On
INSTANCE_CREATE(rm_CPho_6, 6067)
{
    ds_queue_enqueue(target, 121713); // obj_Retractable_Door_Left
    ds_queue_enqueue(target, 121768); // obj_Turret_Emitter_2
    ds_queue_enqueue(target, 121769); // obj_Turret_Emitter_2
    ds_queue_enqueue(target, 121894); // obj_Piston_Door
    PLAYER_TRIGGER = 0;
}

// 121773 obj_Trigger_Tick_Tock
INSTANCE_CREATE(rm_CPho_6, 6068)
{
    // One source feeds two pistons by different routes: 121719 directly, and 121720 through the
    // inverter 121774. Queueing 121720 here as well would bypass the inverter.
    ds_queue_enqueue(target, 121774); // obj_Trigger_Inverter
    ds_queue_enqueue(target, 121719); // obj_Piston
}

// 121774 obj_Trigger_Inverter
INSTANCE_CREATE(rm_CPho_6, 6069)
{
    ds_queue_enqueue(target, 121720); // obj_Piston
}

// 121781 obj_Power_dispenser
INSTANCE_CREATE(rm_CPho_6, 6070) { AM_ON = 1; }

// 121783 obj_Power
INSTANCE_CREATE(rm_CPho_6, 6071)
{
    // The node reaches piston door 121782 only through inverter 121840, unlike the nodes in
    // rm_CPho_3 and rm_CPho_5, which queue their doors directly.
    ds_queue_enqueue(target, 121840); // obj_Trigger_Inverter
    // Overrides the starting power state, which the obj_Power blocks in rm_CPho_3 and rm_CPho_5
    // leave at its default.
    HAS_POWER = 0;
}

// 121784 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CPho_6, 6072)
{
    spawn_limit = 2;
    // Takes the highest start slot in the room, 16, following 14 on spawner 121737.
    start_slot = 16;
    spawn_obj = 1; // obj_Ai_New_Pod_Mk2
    POD_SHIELD = 1;
}

// 121785 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CPho_6, 6073)
{
    ds_queue_enqueue(target, 121722); // obj_Ai_Mover_Spawner
}

// 121786 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CPho_6, 6074)
{
    // The two pulses queued by drills, 121786 and 121790, have AM_ON cleared; the other seven
    // pulses keep their default.
    AM_ON = 0;
    ds_queue_enqueue(target, 121721); // obj_Ai_Mover_Spawner
}

// 121787 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CPho_6, 6075)
{
    ds_queue_enqueue(target, 121723); // obj_Ai_Mover_Spawner
}

// 121788 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CPho_6, 6076)
{
    ds_queue_enqueue(target, 121784); // obj_Ai_Mover_Spawner
}

// 121789 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CPho_6, 6077)
{
    ds_queue_enqueue(target, 121724); // obj_Ai_Mover_Spawner
}

// 121790 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CPho_6, 6078)
{
    AM_ON = 0;
    ds_queue_enqueue(target, 121737); // obj_Ai_Mover_Spawner
}

// 121791 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CPho_6, 6079)
{
    ds_queue_enqueue(target, 121726); // obj_Ai_Mover_Spawner
}

// 121792 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CPho_6, 6080)
{
    ds_queue_enqueue(target, 121725); // obj_Ai_Mover_Spawner
}

// 121793 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CPho_6, 6081)
{
    ds_queue_enqueue(target, 121727); // obj_Ai_Mover_Spawner
}

// 121814 obj_pf_tweaker
INSTANCE_CREATE(rm_CPho_6, 6082) { CAN_DELETE = 0; }

// 121815 obj_Trigger_On
INSTANCE_CREATE(rm_CPho_6, 6083)
{
    // First link of a chain: this trigger names drill 121841, the drill names pulse 121786, and
    // the pulse names spawner 121721.
    ds_queue_enqueue(target, 121841); // obj_Drill_Vert_MarPho
}

// 121821 obj_Trigger_On
INSTANCE_CREATE(rm_CPho_6, 6084)
{
    // The second drill chain runs from here to drill 121842, pulse 121790 and spawner 121737.
    ds_queue_enqueue(target, 121842); // obj_Drill_Spawn_Left_MarPho
}

// 121840 obj_Trigger_Inverter
INSTANCE_CREATE(rm_CPho_6, 6085)
{
    ds_queue_enqueue(target, 121782); // obj_Piston_Door
}

// 121841 obj_Drill_Vert_MarPho
INSTANCE_CREATE(rm_CPho_6, 6086)
{
    ds_queue_enqueue(target, 121786); // obj_Trigger_Pulse
    skin = "Pho2";
}

// 121842 obj_Drill_Spawn_Left_MarPho
INSTANCE_CREATE(rm_CPho_6, 6087)
{
    skin = "Pho4";
    // Facing is set per placement, not implied by the object: 121478 in rm_CPho_5 is the same
    // object without this line.
    FACE_LEFT = 1;
    ds_queue_enqueue(target, 121790); // obj_Trigger_Pulse
}

// 121843 obj_Resource_Crate_Silver
INSTANCE_CREATE(rm_CPho_6, 6088) { crate_num = 405; }

// 121848 obj_Resource_Crate_Gold
INSTANCE_CREATE(rm_CPho_6, 6089) { crate_num = 105; }

// 121854 obj_pf_tweaker
INSTANCE_CREATE(rm_CPho_6, 6090) { CAN_DELETE = 0; }

// 121887 obj_pf_tweaker
INSTANCE_CREATE(rm_CPho_6, 6091) { CAN_DELETE = 0; }
