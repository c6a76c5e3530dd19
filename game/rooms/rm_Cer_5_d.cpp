// rm_Cer_5_d, the Ceres defence mission against boarding pods ("Ceres 5d"): the room code that sets the
// stage up, and the placed instances' creation codes, each the settings of one instance in the order it
// makes them (the pods and their docks, the timed triggers that launch them after the defence level's time,
// the inverters that drop the pods' shields, piston machinery on tick-tocks, hacking bases, spawners set by
// the defence level and their pulse triggers, crates and a ship spotter).
#include "game/kit/Kit.h"

// Sets the stage state when the room starts and gives each placed instance the values its own
// object reads later. Control passes by instance id: a creation code puts the ids it is to act on
// into its own target queue, so launches, inverters, pistons and pulses form chains with no direct
// calls between them. The queues are filled here but not created here, which relies on GameMaker
// running an instance's Create event before its creation code. Renumbering an instance therefore
// means updating each queue or dock field that holds its id.
VARIABLES(AM_OBJ, CAN_TRIGGER_ON, START_ON, TRIGGER_ONCE, UNIQUE, crate_num, dock_start_point, dock_target,
          last_room, nearest_objective_id, objective_controller, offset_y, radar_div, radar_image, ship_num,
          spawn_limit, spawn_obj, stage_num, start_slot, target, time_Limit, trigger_time, trigger_time_on,
          velocity_Limit, victory_Check);
SCRIPTS(set_Ceres_Particles, set_def_Board_time, setup_Level, setup_def_basic, setup_def_melee, setup_def_watcher);

ROOM_CREATE(rm_Cer_5_d)
{
    show_debug_message("Starting level Ceres 5d");
    setup_Level();
    set_Ceres_Particles();
    // -4 is GameMaker's noone. Globals outlive a room change, so without this an id from the
    // previous room could stay selected.
    global.nearest_objective_id = -4;
    of(obj_ControlPanel)[stage_num] = 1;
    // Inside WITH the names belong to the instance held in the global, so both flags land on the
    // objective controller.
    WITH(global.objective_controller)
    {
        victory_Check = 1;
        last_room = 1;
    }
    of(obj_Player_Info)[velocity_Limit] = 190;
    // rm_Cer_6_a, rm_Cer_6_b_old, rm_Cer_6_c and rm_Cer_7_a leave time_Limit alone.
    of(obj_Objective_Controller)[time_Limit] = 7000;
    // A bare asset number where the other Ceres rooms write a spr_Radar_ name, so it has to be
    // kept in step with the sprite numbering by hand.
    of(obj_ControlPanel)[radar_image] = 845;
    of(obj_ControlPanel)[radar_div] = 21.33333;
    of(obj_ControlPanel)[offset_y] = 0;
}

INSTANCE_CREATE(rm_Cer_5_d, 5762)
{
    // Nine pods share three dock pairs, and in each the target id is the start id minus 3 (119366
    // - 3 = 119363). Three pods use this pair, two use 119367/119364 and four use 119368/119365.
    // Change both fields together.
    dock_start_point = 119366;
    dock_target = 119363;
    AM_OBJ = 1;
}

INSTANCE_CREATE(rm_Cer_5_d, 5763)
{
    dock_start_point = 119366;
    dock_target = 119363;
    AM_OBJ = 1;
}

INSTANCE_CREATE(rm_Cer_5_d, 5764)
{
    dock_start_point = 119367;
    dock_target = 119364;
    AM_OBJ = 1;
}

INSTANCE_CREATE(rm_Cer_5_d, 5765)
{
    dock_start_point = 119368;
    dock_target = 119365;
    AM_OBJ = 1;
    // Mirrors the sprite left to right. The four pods on dock pair 119368/119365 all set it, the
    // other five do not.
    image_xscale = -1;
}

INSTANCE_CREATE(rm_Cer_5_d, 5766)
{
    dock_start_point = 119367;
    dock_target = 119364;
    AM_OBJ = 1;
}

INSTANCE_CREATE(rm_Cer_5_d, 5767)
{
    dock_start_point = 119368;
    dock_target = 119365;
    AM_OBJ = 1;
    image_xscale = -1;
}

INSTANCE_CREATE(rm_Cer_5_d, 5768)
{
    dock_start_point = 119368;
    dock_target = 119365;
    AM_OBJ = 1;
    image_xscale = -1;
}

INSTANCE_CREATE(rm_Cer_5_d, 5769)
{
    // One expiry acts on two ids, one from 119356-119362 and one from 119383-119389. They are
    // usually 27 apart (119356 + 27 = 119383), but 119361 goes with 119389 and 119362 with 119388,
    // so look the pair up instead of computing it.
    ds_queue_enqueue(target, 119356);
    ds_queue_enqueue(target, 119383);
    // The other eight timed triggers do not set START_ON.
    START_ON = 1;
    CAN_TRIGGER_ON = 1;
    TRIGGER_ONCE = 1;
    // The arguments give the launch order, not the code numbers: 0.5 here, then 1, 2, 3, 4, 6, 7
    // and 8 in 5771, 5775, 5772, 5770, 5773, 5785 and 5786.
    set_def_Board_time(0.5);
}

INSTANCE_CREATE(rm_Cer_5_d, 5770)
{
    ds_queue_enqueue(target, 119357);
    ds_queue_enqueue(target, 119384);
    CAN_TRIGGER_ON = 1;
    TRIGGER_ONCE = 1;
    set_def_Board_time(4);
}

INSTANCE_CREATE(rm_Cer_5_d, 5771)
{
    ds_queue_enqueue(target, 119358);
    ds_queue_enqueue(target, 119385);
    CAN_TRIGGER_ON = 1;
    TRIGGER_ONCE = 1;
    set_def_Board_time(1);
}

INSTANCE_CREATE(rm_Cer_5_d, 5772)
{
    ds_queue_enqueue(target, 119359);
    ds_queue_enqueue(target, 119386);
    CAN_TRIGGER_ON = 1;
    TRIGGER_ONCE = 1;
    set_def_Board_time(3);
}

INSTANCE_CREATE(rm_Cer_5_d, 5773)
{
    ds_queue_enqueue(target, 119360);
    ds_queue_enqueue(target, 119387);
    CAN_TRIGGER_ON = 1;
    TRIGGER_ONCE = 1;
    set_def_Board_time(6);
}

INSTANCE_CREATE(rm_Cer_5_d, 5774)
{
    ds_queue_enqueue(target, 119389);
    ds_queue_enqueue(target, 119361);
    CAN_TRIGGER_ON = 1;
    TRIGGER_ONCE = 1;
    // A constant instead of a set_def_Board_time call, so changes to that script do not reach this
    // trigger.
    trigger_time = 65;
}

INSTANCE_CREATE(rm_Cer_5_d, 5775)
{
    ds_queue_enqueue(target, 119362);
    ds_queue_enqueue(target, 119388);
    CAN_TRIGGER_ON = 1;
    TRIGGER_ONCE = 1;
    set_def_Board_time(2);
}

// Seven one-target links in step with their code numbers: target = code + 113600, as in 5776 +
// 113600 = 119376.
INSTANCE_CREATE(rm_Cer_5_d, 5776) { ds_queue_enqueue(target, 119376); }
INSTANCE_CREATE(rm_Cer_5_d, 5777) { ds_queue_enqueue(target, 119377); }
INSTANCE_CREATE(rm_Cer_5_d, 5778) { ds_queue_enqueue(target, 119378); }
INSTANCE_CREATE(rm_Cer_5_d, 5779) { ds_queue_enqueue(target, 119379); }
INSTANCE_CREATE(rm_Cer_5_d, 5780) { ds_queue_enqueue(target, 119380); }
INSTANCE_CREATE(rm_Cer_5_d, 5781) { ds_queue_enqueue(target, 119381); }
INSTANCE_CREATE(rm_Cer_5_d, 5782) { ds_queue_enqueue(target, 119382); }

INSTANCE_CREATE(rm_Cer_5_d, 5783)
{
    dock_start_point = 119366;
    dock_target = 119363;
    AM_OBJ = 1;
}

INSTANCE_CREATE(rm_Cer_5_d, 5784)
{
    dock_start_point = 119368;
    dock_target = 119365;
    AM_OBJ = 1;
    image_xscale = -1;
}

INSTANCE_CREATE(rm_Cer_5_d, 5785)
{
    // In this later pair of triggers the two ids are 6 apart, not 27.
    ds_queue_enqueue(target, 119414);
    ds_queue_enqueue(target, 119408);
    CAN_TRIGGER_ON = 1;
    TRIGGER_ONCE = 1;
    set_def_Board_time(7);
}

INSTANCE_CREATE(rm_Cer_5_d, 5786)
{
    ds_queue_enqueue(target, 119415);
    ds_queue_enqueue(target, 119409);
    CAN_TRIGGER_ON = 1;
    TRIGGER_ONCE = 1;
    set_def_Board_time(8);
}

INSTANCE_CREATE(rm_Cer_5_d, 5787) { ds_queue_enqueue(target, 119410); }
INSTANCE_CREATE(rm_Cer_5_d, 5788) { ds_queue_enqueue(target, 119409); }

INSTANCE_CREATE(rm_Cer_5_d, 5789)
{
    // Counted in steps, as the room_speed * 3 in rm_Cer_6_a shows: 60 steps last two seconds at a
    // room speed of 30.
    trigger_time_on = 60;
    ds_queue_enqueue(target, 119442);
    ds_queue_enqueue(target, 119439);
}

INSTANCE_CREATE(rm_Cer_5_d, 5790)
{
    trigger_time_on = 90;
    ds_queue_enqueue(target, 119438);
}

INSTANCE_CREATE(rm_Cer_5_d, 5791) { ds_queue_enqueue(target, 119441); }

INSTANCE_CREATE(rm_Cer_5_d, 5792)
{
    trigger_time_on = 90;
    ds_queue_enqueue(target, 119440);
}

INSTANCE_CREATE(rm_Cer_5_d, 5793)
{
    trigger_time_on = 60;
    ds_queue_enqueue(target, 119437);
    ds_queue_enqueue(target, 119447);
}

INSTANCE_CREATE(rm_Cer_5_d, 5794) { ds_queue_enqueue(target, 119435); }
INSTANCE_CREATE(rm_Cer_5_d, 5795) { ds_queue_enqueue(target, 119434); }

INSTANCE_CREATE(rm_Cer_5_d, 5796)
{
    // Both crates in this room clear UNIQUE; the crates of the other Ceres rooms leave it at its
    // default.
    crate_num = 20;
    UNIQUE = 0;
}

INSTANCE_CREATE(rm_Cer_5_d, 5797)
{
    // start_slot values 0, 2, 4, 6 and 8 are spaced by spawn_limit, so runs of two counted from
    // them (2-3 here) do not overlap. Raising a limit means respacing the slots.
    spawn_limit = 2;
    start_slot = 2;
    spawn_obj = 0;
    // Called after the three assignments, so a field it also writes ends up with the script's
    // value.
    setup_def_basic();
}

INSTANCE_CREATE(rm_Cer_5_d, 5798)
{
    spawn_limit = 2;
    start_slot = 4;
    spawn_obj = 0;
    setup_def_basic();
}

INSTANCE_CREATE(rm_Cer_5_d, 5799)
{
    spawn_limit = 2;
    start_slot = 6;
    spawn_obj = 0;
    setup_def_melee();
}

INSTANCE_CREATE(rm_Cer_5_d, 5800)
{
    spawn_limit = 2;
    start_slot = 0;
    spawn_obj = 0;
    setup_def_watcher();
}

INSTANCE_CREATE(rm_Cer_5_d, 5801)
{
    spawn_limit = 2;
    start_slot = 8;
    spawn_obj = 0;
    setup_def_basic();
}

INSTANCE_CREATE(rm_Cer_5_d, 5802) { ds_queue_enqueue(target, 119630); }
INSTANCE_CREATE(rm_Cer_5_d, 5803) { ds_queue_enqueue(target, 119622); }
INSTANCE_CREATE(rm_Cer_5_d, 5804) { ds_queue_enqueue(target, 119621); }
INSTANCE_CREATE(rm_Cer_5_d, 5805) { ds_queue_enqueue(target, 119624); }
INSTANCE_CREATE(rm_Cer_5_d, 5806) { ds_queue_enqueue(target, 119620); }

INSTANCE_CREATE(rm_Cer_5_d, 5807)
{
    crate_num = 320;
    UNIQUE = 0;
}

INSTANCE_CREATE(rm_Cer_5_d, 5808) { ship_num = 15; }
