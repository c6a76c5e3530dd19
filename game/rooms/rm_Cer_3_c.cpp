// rm_Cer_3_c, the refuelling mission for five canisters of deuterium: the room code that sets the mission
// up, and the placed instances' creation codes (power units and the shields and pistons they keep, vents,
// arms and saws, activation zones, piston timers, pulses, drills and spawners, crates and ship spotters).
#include "game/kit/Kit.h"

// Sets up the refuelling mission and gives the placed instances their own settings. The room code
// runs the shared set-up, writes this mission's values into the control panel, the player info and
// the objective controller, and ends by firing a user event on that controller. The numbered codes
// mostly overwrite a field of their instance or append instance ids to its target queue. Those
// queues are the wiring between the machines: one id, such as 117196, can tie several codes
// together, so replacing the instance behind an id means changing each code that names it.
VARIABLES(AM_ON, CAN_TRIGGER, FACE_LEFT, PLAYER_TRIGGER, POD_SHIELD, SPAWN_BURST, crate_num, face_dir,
          last_room, nearest_objective_id, objective_controller, offset_y, radar_div, radar_image, ship_num, skin,
          spawn_limit, spawn_obj, spin_speed, stage_num, start_slot, target, tip_file, velocity_Limit,
          victory_Check);
SCRIPTS(set_Ceres_Particles, setup_Level);

ROOM_CREATE(rm_Cer_3_c)
{
    show_debug_message("Starting level Ceres 3a");
    // The shared set-up goes first, so the values written below hold even where it touches the
    // same fields.
    setup_Level();
    set_Ceres_Particles();
    // A fixed id, where rm_Cer_3_b2 asks instance_nearest for one, so it has to be edited by hand
    // if that instance is ever placed anew.
    global.nearest_objective_id = 117284;
    of(obj_ControlPanel)[stage_num] = 1;
    // Inside the block the bare names belong to the instance the global refers to, so the global
    // must hold the controller by now. In GameMaker a with that finds no instance runs zero times,
    // and both values would stay unset.
    WITH(global.objective_controller)
    {
        victory_Check = 1;
        last_room = 1;
    }
    of(obj_Player_Info)[velocity_Limit] = 190;
    of(obj_ControlPanel)[radar_image] = spr_Radar_E2M3c;
    of(obj_ControlPanel)[radar_div] = 21.33333;
    of(obj_ControlPanel)[offset_y] = 0;
    of(obj_Objective_Controller)[tip_file] = "obj_tip_Cer_20";
    // event_user runs the event at once, not on a later step, so tip_file has to be written before
    // this line for the event to find it.
    WITH(obj_Objective_Controller) { event_user(3); }
}

// The code only appends, so the queue must exist by now; GameMaker runs an instance's Create event
// before its creation code.
INSTANCE_CREATE(rm_Cer_3_c, 5469) { ds_queue_enqueue(target, 117215); }
INSTANCE_CREATE(rm_Cer_3_c, 5470) { skin = "ceres_rock"; }
INSTANCE_CREATE(rm_Cer_3_c, 5471) { face_dir = 270; }
// GameMaker's angles go counter-clockwise from 0 at the right: 270 is straight down, 90 straight
// up, and 295 leans 25 degrees from down towards the right.
INSTANCE_CREATE(rm_Cer_3_c, 5472) { face_dir = 295; }
INSTANCE_CREATE(rm_Cer_3_c, 5473) { face_dir = 270; }
INSTANCE_CREATE(rm_Cer_3_c, 5474) { face_dir = 90; }
INSTANCE_CREATE(rm_Cer_3_c, 5475) { face_dir = 90; }
INSTANCE_CREATE(rm_Cer_3_c, 5476) { ds_queue_enqueue(target, 117276); }
INSTANCE_CREATE(rm_Cer_3_c, 5477) { ds_queue_enqueue(target, 117274); }
INSTANCE_CREATE(rm_Cer_3_c, 5478) { ds_queue_enqueue(target, 117285); }
// 117272 is the inverter for the shields at (3248, 2048) and (2016, 2944), so this code reaches
// them only through it.
INSTANCE_CREATE(rm_Cer_3_c, 5479) { ds_queue_enqueue(target, 117272); }

INSTANCE_CREATE(rm_Cer_3_c, 5480)
{
    ds_queue_enqueue(target, 117497);
    // Another inverter, the one for the shield at (4108, 1922).
    ds_queue_enqueue(target, 117273);
}

INSTANCE_CREATE(rm_Cer_3_c, 5481) { ds_queue_enqueue(target, 117286); }
// An empty body leaves the instance with the values its Create event gave it.
INSTANCE_CREATE(rm_Cer_3_c, 5482) {}
INSTANCE_CREATE(rm_Cer_3_c, 5483) { ds_queue_enqueue(target, 117291); }
INSTANCE_CREATE(rm_Cer_3_c, 5484) {}
INSTANCE_CREATE(rm_Cer_3_c, 5485) { spin_speed = -2; }
INSTANCE_CREATE(rm_Cer_3_c, 5486) { ds_queue_enqueue(target, 117460); }
INSTANCE_CREATE(rm_Cer_3_c, 5487) { FACE_LEFT = 0; }
INSTANCE_CREATE(rm_Cer_3_c, 5488) { ds_queue_enqueue(target, 117234); }
INSTANCE_CREATE(rm_Cer_3_c, 5489) { ds_queue_enqueue(target, 117233); }
INSTANCE_CREATE(rm_Cer_3_c, 5490) { AM_ON = 0; }
INSTANCE_CREATE(rm_Cer_3_c, 5491) { AM_ON = 0; }
INSTANCE_CREATE(rm_Cer_3_c, 5492) { skin = "ceres_soil"; }
INSTANCE_CREATE(rm_Cer_3_c, 5493) { skin = "ceres_rock"; }
INSTANCE_CREATE(rm_Cer_3_c, 5494) { skin = "ceres_rock"; }
INSTANCE_CREATE(rm_Cer_3_c, 5495) { face_dir = 270; }
// 117196 is named again by timer 5512 and by 5516, so three codes act on the same instance.
INSTANCE_CREATE(rm_Cer_3_c, 5496) { ds_queue_enqueue(target, 117196); }
INSTANCE_CREATE(rm_Cer_3_c, 5497) {}

INSTANCE_CREATE(rm_Cer_3_c, 5498)
{
    ds_queue_enqueue(target, 117171);
    ds_queue_enqueue(target, 117301);
}

INSTANCE_CREATE(rm_Cer_3_c, 5499) { ds_queue_enqueue(target, 117168); }
INSTANCE_CREATE(rm_Cer_3_c, 5500) { ds_queue_enqueue(target, 117167); }
INSTANCE_CREATE(rm_Cer_3_c, 5501) { ds_queue_enqueue(target, 117269); }

// Activation zones.
INSTANCE_CREATE(rm_Cer_3_c, 5502)
{
    // 117190 and 117210 are also the two targets of timer 5510, so zone and timer work the same
    // pair.
    ds_queue_enqueue(target, 117190);
    ds_queue_enqueue(target, 117210);
    ds_queue_enqueue(target, 117258);
}

INSTANCE_CREATE(rm_Cer_3_c, 5503)
{
    ds_queue_enqueue(target, 117185);
    ds_queue_enqueue(target, 117259);
}

INSTANCE_CREATE(rm_Cer_3_c, 5504)
{
    ds_queue_enqueue(target, 117211);
    ds_queue_enqueue(target, 117253);
}

INSTANCE_CREATE(rm_Cer_3_c, 5505)
{
    ds_queue_enqueue(target, 117228);
    ds_queue_enqueue(target, 117229);
    ds_queue_enqueue(target, 117080);
}

INSTANCE_CREATE(rm_Cer_3_c, 5506)
{
    ds_queue_enqueue(target, 117262);
    ds_queue_enqueue(target, 117282);
}

INSTANCE_CREATE(rm_Cer_3_c, 5507) { ds_queue_enqueue(target, 117237); }
INSTANCE_CREATE(rm_Cer_3_c, 5508) { ds_queue_enqueue(target, 117172); }
INSTANCE_CREATE(rm_Cer_3_c, 5509) { ds_queue_enqueue(target, 117169); }

// Piston timers and the trigger-offs that stop them.
INSTANCE_CREATE(rm_Cer_3_c, 5510)
{
    ds_queue_enqueue(target, 117210);
    ds_queue_enqueue(target, 117190);
}

INSTANCE_CREATE(rm_Cer_3_c, 5511) { ds_queue_enqueue(target, 117185); }
INSTANCE_CREATE(rm_Cer_3_c, 5512) { ds_queue_enqueue(target, 117196); }

INSTANCE_CREATE(rm_Cer_3_c, 5513)
{
    ds_queue_enqueue(target, 117185);
    ds_queue_enqueue(target, 117288);
}

INSTANCE_CREATE(rm_Cer_3_c, 5514) { face_dir = 270; }
INSTANCE_CREATE(rm_Cer_3_c, 5515) { crate_num = 16; }

// Only power unit 117227 fires this one.
INSTANCE_CREATE(rm_Cer_3_c, 5516)
{
    ds_queue_enqueue(target, 117196);
    // 117289 is the tick-tock behind the piston at (2304, 2496), so this code reaches a timer as
    // well as 117196, the target it shares with 5512.
    ds_queue_enqueue(target, 117289);
    PLAYER_TRIGGER = 0;
}

INSTANCE_CREATE(rm_Cer_3_c, 5517) { FACE_LEFT = 0; }
INSTANCE_CREATE(rm_Cer_3_c, 5518) { FACE_LEFT = 0; }

INSTANCE_CREATE(rm_Cer_3_c, 5519)
{
    ds_queue_enqueue(target, 117484);
    ds_queue_enqueue(target, 117493);
}

INSTANCE_CREATE(rm_Cer_3_c, 5520) { ds_queue_enqueue(target, 117471); }

// Spawners (0 pods, 4 tanks, 8 melee units, all shielded) and their pulses.
INSTANCE_CREATE(rm_Cer_3_c, 5521)
{
    // The five spawners that do not set SPAWN_BURST start at 6, 8, 0, 4 and 2: the starts lie two
    // apart, exactly the spawn_limit.
    spawn_limit = 2;
    start_slot = 6;
    spawn_obj = 0;
    POD_SHIELD = 1;
}

INSTANCE_CREATE(rm_Cer_3_c, 5522)
{
    spawn_limit = 2;
    start_slot = 8;
    spawn_obj = 4;
    POD_SHIELD = 1;
}

INSTANCE_CREATE(rm_Cer_3_c, 5523)
{
    spawn_limit = 2;
    start_slot = 0;
    spawn_obj = 8;
    POD_SHIELD = 1;
}

// Four pulses here and a fifth at 5530, each with a target of its own, match the five spawners
// without SPAWN_BURST.
INSTANCE_CREATE(rm_Cer_3_c, 5524) { ds_queue_enqueue(target, 117496); }
INSTANCE_CREATE(rm_Cer_3_c, 5525) { ds_queue_enqueue(target, 117501); }
INSTANCE_CREATE(rm_Cer_3_c, 5526) { ds_queue_enqueue(target, 117495); }
INSTANCE_CREATE(rm_Cer_3_c, 5527) { ds_queue_enqueue(target, 117494); }

INSTANCE_CREATE(rm_Cer_3_c, 5528)
{
    spawn_limit = 2;
    start_slot = 4;
    spawn_obj = 0;
    POD_SHIELD = 1;
}

INSTANCE_CREATE(rm_Cer_3_c, 5529)
{
    spawn_limit = 2;
    start_slot = 2;
    spawn_obj = 0;
    POD_SHIELD = 1;
}

INSTANCE_CREATE(rm_Cer_3_c, 5530) { ds_queue_enqueue(target, 117505); }

INSTANCE_CREATE(rm_Cer_3_c, 5531)
{
    spawn_limit = 2;
    // 5523 starts at 0 too. The three spawners with SPAWN_BURST reuse the starts 0, 2 and 0, so
    // start_slot is not unique in this room.
    start_slot = 0;
    spawn_obj = 0;
    POD_SHIELD = 1;
    SPAWN_BURST = 1;
}

// The drills and the pulses they start.
INSTANCE_CREATE(rm_Cer_3_c, 5532)
{
    skin = "Ice3";
    FACE_LEFT = 1;
    ds_queue_enqueue(target, 117543);
}

INSTANCE_CREATE(rm_Cer_3_c, 5533)
{
    // Starts switched off, as 5537 and 5541 do, and so needs a signal before it acts on its
    // target.
    AM_ON = 0;
    ds_queue_enqueue(target, 117540);
}

INSTANCE_CREATE(rm_Cer_3_c, 5534) { ds_queue_enqueue(target, 117541); }

INSTANCE_CREATE(rm_Cer_3_c, 5535)
{
    // No FACE_LEFT here, unlike the drills 5532 and 5538, so this one keeps its default facing.
    skin = "Deep4";
    ds_queue_enqueue(target, 117549);
}

INSTANCE_CREATE(rm_Cer_3_c, 5536)
{
    spawn_limit = 2;
    start_slot = 2;
    spawn_obj = 8;
    POD_SHIELD = 1;
    SPAWN_BURST = 1;
}

INSTANCE_CREATE(rm_Cer_3_c, 5537)
{
    AM_ON = 0;
    ds_queue_enqueue(target, 117561);
}

INSTANCE_CREATE(rm_Cer_3_c, 5538)
{
    skin = "Deep1";
    FACE_LEFT = 1;
    ds_queue_enqueue(target, 117562);
}

INSTANCE_CREATE(rm_Cer_3_c, 5539)
{
    ds_queue_enqueue(target, 117558);
    ds_queue_enqueue(target, 117564);
}

INSTANCE_CREATE(rm_Cer_3_c, 5540)
{
    spawn_limit = 2;
    start_slot = 0;
    spawn_obj = 0;
    POD_SHIELD = 1;
    SPAWN_BURST = 1;
}

INSTANCE_CREATE(rm_Cer_3_c, 5541)
{
    AM_ON = 0;
    ds_queue_enqueue(target, 117548);
}

// The toggle starts disarmed, and nothing in the room arms it.
INSTANCE_CREATE(rm_Cer_3_c, 5542)
{
    ds_queue_enqueue(target, 117547);
    CAN_TRIGGER = 0;
}

INSTANCE_CREATE(rm_Cer_3_c, 5543) { ds_queue_enqueue(target, 117563); }
// The crates have the numbers 16 and 316 in this room, 10 and 310 in rm_Cer_4_a, so the four stay
// distinct.
INSTANCE_CREATE(rm_Cer_3_c, 5544) { crate_num = 316; }
INSTANCE_CREATE(rm_Cer_3_c, 5545) { ship_num = 5; }
INSTANCE_CREATE(rm_Cer_3_c, 5546) { ship_num = 8; }
