// rm_Cer_6_b_old, an older layout of a Ceres power node mission that no room change leads to: three unpowered
// nodes close four doors and stop a pod spawner, three spawners defend patrolled points.
#include "game/kit/Kit.h"

// Builds a power mission as a graph of ids. Three unpowered nodes each point at one or two things
// to switch and share one dispenser as their next_target, so the player's path runs from dispenser
// to node to door. Spawners name a defend point, and each defend point holds a list of patrol ids.
// Timers drive pistons directly or through inverters, which puts paired pistons in opposite phase.
VARIABLES(AM_OBJ, AM_ON, CAN_TRIGGER, HAS_POWER, OBJ_IS_PRIMARY, START_CLOSED, am_objective, defend_point,
          last_room, local_head_data, local_text_data, move_points, nearest_objective_id, next_target,
          objective_controller, offset_y, radar_div, radar_image, stage_num, target, trigger_target,
          velocity_Limit, victory_Check);
SCRIPTS(set_Ceres_Particles, setup_Level);

ROOM_CREATE(rm_Cer_6_b_old)
{
    show_debug_message("Starting level Ceres 6b");
    setup_Level();
    set_Ceres_Particles();
    global.nearest_objective_id = -4;
    // The other Ceres rooms set stage_num to 1.
    of(obj_ControlPanel)[stage_num] = 2;
    WITH(global.objective_controller)
    {
        victory_Check = 1;
        last_room = 1;
    }
    of(obj_Player_Info)[velocity_Limit] = 190;
    of(obj_ControlPanel)[radar_image] = spr_Radar_E2M4b;
    of(obj_ControlPanel)[radar_div] = 21.333333333;
    of(obj_ControlPanel)[offset_y] = -2;
}

// 109103 obj_Power
INSTANCE_CREATE(rm_Cer_6_b_old, 4254)
{
    // Starts the node without power, so its target stays untouched until power arrives. The
    // obj_Power instances in rm_Cer_6_a do not set this.
    HAS_POWER = 0;
    ds_queue_enqueue(target, 109121);
    AM_OBJ = 1;
    // All three nodes name the same dispenser, 109184; replacing it means changing three creation
    // codes.
    next_target = 109184;
}

// 109120 obj_Piston_Door
INSTANCE_CREATE(rm_Cer_6_b_old, 4255)
{
    AM_OBJ = 1;
    // The door starts open, which gives its power node something to close. The same holds for
    // 109121, 109122 and 109261.
    START_CLOSED = 0;
}

// 109121 obj_Piston_Door
INSTANCE_CREATE(rm_Cer_6_b_old, 4256)
{
    AM_OBJ = 1;
    START_CLOSED = 0;
}

// 109122 obj_Piston_Door
INSTANCE_CREATE(rm_Cer_6_b_old, 4257)
{
    AM_OBJ = 1;
    START_CLOSED = 0;
}

// 109123 obj_Power
INSTANCE_CREATE(rm_Cer_6_b_old, 4258)
{
    HAS_POWER = 0;
    ds_queue_enqueue(target, 109122);
    // This node also acts on mine spawner 109128. Spawners 109129 and 109130 are not in any node's
    // queue.
    ds_queue_enqueue(target, 109128);
    AM_OBJ = 1;
    next_target = 109184;
}

// 109125 obj_Power
INSTANCE_CREATE(rm_Cer_6_b_old, 4259)
{
    HAS_POWER = 0;
    ds_queue_enqueue(target, 109120);
    // A second door: with 109121 and 109122 on the other nodes, three nodes cover all four doors.
    ds_queue_enqueue(target, 109261);
    AM_OBJ = 1;
    next_target = 109184;
}

// 109128 obj_Mine_Spawner
INSTANCE_CREATE(rm_Cer_6_b_old, 4260) { defend_point = 109142; }

// 109129 obj_Mine_Spawner
INSTANCE_CREATE(rm_Cer_6_b_old, 4261) { defend_point = 109152; }

// 109130 obj_Mine_Spawner
INSTANCE_CREATE(rm_Cer_6_b_old, 4262) { defend_point = 109153; }

// 109142 obj_Ai_Defend_Point
INSTANCE_CREATE(rm_Cer_6_b_old, 4263)
{
    // ds_list_add appends, so the list keeps the order of these calls.
    ds_list_add(move_points, 109143);
    ds_list_add(move_points, 109144);
    ds_list_add(move_points, 109145);
}

// 109152 obj_Ai_Defend_Point
INSTANCE_CREATE(rm_Cer_6_b_old, 4264)
{
    // Added in falling id order, 109148 down to 109146; sorting the lines would change the list.
    ds_list_add(move_points, 109148);
    ds_list_add(move_points, 109147);
    ds_list_add(move_points, 109146);
}

// 109153 obj_Ai_Defend_Point
INSTANCE_CREATE(rm_Cer_6_b_old, 4265)
{
    ds_list_add(move_points, 109149);
    ds_list_add(move_points, 109150);
    ds_list_add(move_points, 109151);
    // Also the last point of 109142, so moving instance 109145 alters two patrols.
    ds_list_add(move_points, 109145);
}

// 109159 obj_Piston: sets nothing a piston reads
INSTANCE_CREATE(rm_Cer_6_b_old, 4266) {}

// 109160 obj_Piston: sets nothing a piston reads
INSTANCE_CREATE(rm_Cer_6_b_old, 4267) {}

// 109164 obj_Piston: sets nothing a piston reads
INSTANCE_CREATE(rm_Cer_6_b_old, 4268) {}

// 109180 obj_Trigger_Tick_Tock
INSTANCE_CREATE(rm_Cer_6_b_old, 4269)
{
    // Acts on 109175 and 109164 directly and on 109163 through inverter 109181, which therefore
    // runs in the opposite phase.
    ds_queue_enqueue(target, 109175);
    ds_queue_enqueue(target, 109164);
    ds_queue_enqueue(target, 109181);
}

// 109181 obj_Trigger_Inverter
INSTANCE_CREATE(rm_Cer_6_b_old, 4270) { ds_queue_enqueue(target, 109163); }

// 109182 obj_Trigger_Tick_Tock
INSTANCE_CREATE(rm_Cer_6_b_old, 4271)
{
    // Same arrangement: 109159 and 109161 directly, 109160 through inverter 109183.
    ds_queue_enqueue(target, 109159);
    ds_queue_enqueue(target, 109183);
    ds_queue_enqueue(target, 109161);
}

// 109183 obj_Trigger_Inverter
INSTANCE_CREATE(rm_Cer_6_b_old, 4272) { ds_queue_enqueue(target, 109160); }

// 109184 obj_Power_dispenser
INSTANCE_CREATE(rm_Cer_6_b_old, 4273)
{
    // am_objective is a different variable from the AM_OBJ used by the nodes and doors; the two
    // are not interchangeable.
    am_objective = 1;
    AM_ON = 1;
    OBJ_IS_PRIMARY = 1;
}

// 109206 obj_Hack_Base
INSTANCE_CREATE(rm_Cer_6_b_old, 4274)
{
    ds_queue_enqueue(target, 109195);
    ds_queue_enqueue(target, 109131);
}

// 109220 obj_Trigger_Tick_Tock
INSTANCE_CREATE(rm_Cer_6_b_old, 4275)
{
    ds_queue_enqueue(target, 109201);
    ds_queue_enqueue(target, 109202);
}

// 109221 obj_Trigger_Tick_Tock
INSTANCE_CREATE(rm_Cer_6_b_old, 4276) { ds_queue_enqueue(target, 109210); }

// 109257 obj_Talking_Trigger
INSTANCE_CREATE(rm_Cer_6_b_old, 4277)
{
    ds_queue_enqueue(local_text_data, "The power units are over there.");
    ds_queue_enqueue(local_head_data, "Copilot");
}

// 109258 obj_Talking_Trigger
INSTANCE_CREATE(rm_Cer_6_b_old, 4278)
{
    ds_queue_enqueue(local_text_data, "I can see the machine gun turret teh marines left us.");
    ds_queue_enqueue(local_head_data, "Vexa");
    ds_queue_enqueue(local_text_data, "We should find somewhere to deploy them.");
    ds_queue_enqueue(local_head_data, "Copilot");
}

// 109259 obj_Trigger_ON_Talk_Trigger
INSTANCE_CREATE(rm_Cer_6_b_old, 4279) { trigger_target[0] = 109260; }

// 109260 obj_Talking_Trigger
INSTANCE_CREATE(rm_Cer_6_b_old, 4280)
{
    // Held back by CAN_TRIGGER = 0 below and started by 109259, which names this instance in
    // trigger_target[0], an array entry and not a queue.
    ds_queue_enqueue(local_text_data, "We've closed the east gate.");
    ds_queue_enqueue(local_head_data, "Vexa");
    ds_queue_enqueue(local_text_data, "Good work Vexa.");
    ds_queue_enqueue(local_head_data, "Zuvaz");
    CAN_TRIGGER = 0;
}

// 109261 obj_Piston_Door
INSTANCE_CREATE(rm_Cer_6_b_old, 4281)
{
    AM_OBJ = 1;
    START_CLOSED = 0;
}
