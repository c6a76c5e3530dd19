// rm_Mar_1_c, the third and last stage of the first Mars trial: the room code that sets the race up, and the
// placed instances' creation codes (the chain of small gates ending at a check base, the tick-tock and
// inverter network of the pistons, a saw trigger, the radio line, the rival, the bases, a secret, the
// machines, walkers and turrets switched off, and the vents' skins).
#include "game/kit/Kit.h"

// Sets up the closing stage of the race and wires its moving hazards, all by writing settings onto
// placed objects. The gates form a one-way list through next_Gate, with every link found by
// position, and the room code publishes the head of that list as the current objective. The
// pistons run on a separate network: tick-tocks push to the ids in their target queues, some of
// them inverters that pass the signal on to one more piston. Gate links depend on where things
// stand, piston links on fixed ids, so moving an instance and replacing it break different parts.
VARIABLES(AM_OBJ, AM_ON, AUTO_OBJ_ARROW, AUTO_TARGET_ON, FACE_LEFT, GUN_ON, IS_RACE, P_GUN_ON, P_ROCKET_ON,
          first_Gate, gate_On, is_ally, last_Gate, last_room, local_head_data, local_text_data, move_dir_plus,
          move_dist, move_speed, my_path, nearest_objective_id, next_Gate, objective_controller, secret_num, skin,
          speed_limit, stage_num, target, time_Limit, victory_Check);
SCRIPTS(set_Mars_Particles, setup_Level);

ROOM_CREATE(rm_Mar_1_c)
{
    show_debug_message("Starting level Mars 1");
    setup_Level();
    set_Mars_Particles();
    // Written again although rm_Mar_1_b writes the same values, so this stage does not depend on
    // that room having run before it.
    global.AUTO_TARGET_ON = 0;
    global.P_GUN_ON = 0;
    global.P_ROCKET_ON = 0;
    WITH(global.objective_controller)
    {
        victory_Check = 1;
        // This flag sets the closing stage apart; the room code of rm_Mar_1_b writes no last_room.
        last_room = 1;
        AUTO_OBJ_ARROW = 0;
    }
    // Resolves to 107410, the gate that carries gate_On and first_Gate. If that gate is moved,
    // this point has to move with it.
    next_Gate = instance_nearest(2144, 624, obj_Gate_Small);
    of(obj_ControlPanel)[stage_num] = 3;
    // Copies the result of the lookup above, so it has to come after it; before it, next_Gate
    // would not yet hold the first gate.
    global.nearest_objective_id = next_Gate;
    of(obj_Objective_Controller)[last_room] = 1;
    of(obj_Objective_Controller)[time_Limit] = 7000;
}

// The gate chain, each gate finding the next by position: 107410 > 107411 > ... > 107442 > 107443, whose
// target is the landing base.
INSTANCE_CREATE(rm_Mar_1_c, 4054) // 107410
{
    // The point stands for 107411. instance_nearest also considers the calling gate, so a point
    // left nearer to 107410 than to any other gate would link the gate to itself and the chain
    // would never advance.
    next_Gate = instance_nearest(2368, 624, obj_Gate_Small);
    move_speed = 5;
    move_dist = 9;
    move_dir_plus = 0;
    // Set on this gate alone in the room, together with first_Gate; the other gates leave both at
    // their objects' values.
    gate_On = 1;
    first_Gate = 1;
}

INSTANCE_CREATE(rm_Mar_1_c, 4055) // 107411
{
    next_Gate = instance_nearest(2512, 880, obj_Gate_Small);
    move_speed = 4;
    move_dist = 12;
}

INSTANCE_CREATE(rm_Mar_1_c, 4056) // 107412
{
    next_Gate = instance_nearest(2144, 992, obj_Gate_Small);
    move_speed = 5;
    move_dist = 8;
}

INSTANCE_CREATE(rm_Mar_1_c, 4057) // 107413
{
    next_Gate = instance_nearest(1936, 992, obj_Gate_Small);
    move_speed = 5;
    move_dist = 8;
    // These codes write move_dir_plus only as 0. A gate that omits the line keeps the value its
    // object gave it, so leaving it out is not the same as writing 0.
    move_dir_plus = 0;
}

INSTANCE_CREATE(rm_Mar_1_c, 4058) // 107414
{
    next_Gate = instance_nearest(1648, 608, obj_Gate_Small);
    move_speed = 5;
    move_dist = 8;
}

// Only the link is set; the movement values stay at the object's defaults, as in the other
// one-line gates.
INSTANCE_CREATE(rm_Mar_1_c, 4059) { next_Gate = instance_nearest(896, 576, obj_Gate_Small); } // 107415
INSTANCE_CREATE(rm_Mar_1_c, 4060) { next_Gate = instance_nearest(560, 816, obj_Gate_Small); } // 107416
INSTANCE_CREATE(rm_Mar_1_c, 4061) // 107417
{
    // Leads to 107419. The id between them, 107418, is a piston driven by tick-tock 107583, so
    // adding one to an id does not always give the next gate.
    next_Gate = instance_nearest(580, 1144, obj_Gate_Small);
    move_speed = 4;
    move_dist = 10;
    move_dir_plus = 0;
}

INSTANCE_CREATE(rm_Mar_1_c, 4063) // 107419
{
    next_Gate = instance_nearest(784, 1328, obj_Gate_Small);
    move_speed = 4;
    move_dist = 12;
}

INSTANCE_CREATE(rm_Mar_1_c, 4064) // 107420
{
    next_Gate = instance_nearest(1040, 1360, obj_Gate_Small);
    move_speed = 4;
    move_dist = 4;
}

INSTANCE_CREATE(rm_Mar_1_c, 4065) // 107421
{
    next_Gate = instance_nearest(1264, 1536, obj_Gate_Small);
    move_speed = 3;
    move_dist = 6;
    move_dir_plus = 0;
}

INSTANCE_CREATE(rm_Mar_1_c, 4066) { next_Gate = instance_nearest(1648, 1536, obj_Gate_Small); } // 107422
INSTANCE_CREATE(rm_Mar_1_c, 4067) { next_Gate = instance_nearest(2032, 1520, obj_Gate_Small); } // 107423
INSTANCE_CREATE(rm_Mar_1_c, 4068) // 107424
{
    next_Gate = instance_nearest(2480, 1728, obj_Gate_Small);
    move_speed = 3;
    move_dist = 8;
}

INSTANCE_CREATE(rm_Mar_1_c, 4069) { next_Gate = instance_nearest(2736, 1584, obj_Gate_Small); } // 107425
INSTANCE_CREATE(rm_Mar_1_c, 4070) // 107426
{
    next_Gate = instance_nearest(3072, 1712, obj_Gate_Small);
    move_speed = 4;
    move_dist = 6;
}

INSTANCE_CREATE(rm_Mar_1_c, 4071) // 107427
{
    next_Gate = instance_nearest(3008, 1872, obj_Gate_Small);
    move_speed = 4;
    move_dist = 12;
}

INSTANCE_CREATE(rm_Mar_1_c, 4072) // 107428
{
    next_Gate = instance_nearest(2928, 2064, obj_Gate_Small);
    move_speed = 5;
    move_dist = 5;
}

INSTANCE_CREATE(rm_Mar_1_c, 4073) // 107429
{
    // Leads to 107431, passing over 107430, which is not a gate in the chain and only has
    // FACE_LEFT set below.
    next_Gate = instance_nearest(2928, 2256, obj_Gate_Small);
    move_speed = 4;
    move_dist = 8;
}

INSTANCE_CREATE(rm_Mar_1_c, 4075) // 107431
{
    next_Gate = instance_nearest(2672, 2432, obj_Gate_Small);
    move_speed = 4;
    move_dist = 10;
}

INSTANCE_CREATE(rm_Mar_1_c, 4076) // 107432
{
    next_Gate = instance_nearest(2352, 2288, obj_Gate_Small);
    move_speed = 3;
    move_dist = 8;
}

INSTANCE_CREATE(rm_Mar_1_c, 4077) { next_Gate = instance_nearest(1808, 2272, obj_Gate_Small); } // 107433
INSTANCE_CREATE(rm_Mar_1_c, 4079) // 107435
{
    // The tightest spot of the chain: this gate is itself found at (1808, 2272) and looks for the
    // next at (1808, 2368), only 96 further down. If 107436 were moved more than 96 from its
    // point, this gate could become the nearest and link to itself.
    next_Gate = instance_nearest(1808, 2368, obj_Gate_Small);
    move_speed = 3;
    move_dist = 6;
}

INSTANCE_CREATE(rm_Mar_1_c, 4080) // 107436
{
    // The ids jump here from 107436 to 107441, though the course goes straight from one to the
    // other.
    next_Gate = instance_nearest(1584, 2480, obj_Gate_Small);
    move_speed = 3;
    move_dist = 6;
}

INSTANCE_CREATE(rm_Mar_1_c, 4081) { next_Gate = instance_nearest(1456, 2304, obj_Gate_Small); } // 107441
INSTANCE_CREATE(rm_Mar_1_c, 4082) { next_Gate = instance_nearest(1280, 2160, obj_Gate_Small); } // 107442

INSTANCE_CREATE(rm_Mar_1_c, 4083) // 107443
{
    // Zero stands where the other gates keep an instance id, so code that follows the list must
    // test for it before using next_Gate.
    next_Gate = 0;
    last_Gate = 1;
    move_speed = 6;
    move_dist = 6;
    // This search is among obj_Check_Base instances, not gates, so a base placed closer to (780,
    // 2272) would take over as the landing base. In rm_Mar_1_b the same setting is a fixed id.
    target = instance_nearest(780, 2272, obj_Check_Base);
}

// The piston network: each tick-tock drives one piston directly and its partner through an inverter; the
// first drives the two facing pistons together.
INSTANCE_CREATE(rm_Mar_1_c, 4130) // 107583
{
    // Both ids are pistons, with no inverter between, so the pair gets the same signal.
    ds_queue_enqueue(target, 107418);
    ds_queue_enqueue(target, 107506);
}

INSTANCE_CREATE(rm_Mar_1_c, 4131) // 107584
{
    // 107547 is driven directly, while 107587 is an inverter that drives 107574. Putting 107574
    // here in its place would make the pair move together instead of in opposition.
    ds_queue_enqueue(target, 107547);
    ds_queue_enqueue(target, 107587);
}

INSTANCE_CREATE(rm_Mar_1_c, 4132) // 107585
{
    // The same pattern: 107535 directly, and 107534 by way of inverter 107589.
    ds_queue_enqueue(target, 107535);
    ds_queue_enqueue(target, 107589);
}

INSTANCE_CREATE(rm_Mar_1_c, 4133) // 107586
{
    // Here 107523 is direct and 107522 goes through inverter 107588.
    ds_queue_enqueue(target, 107523);
    ds_queue_enqueue(target, 107588);
}

// Each of these three inverters has a single piston as its target and is itself fed by one
// tick-tock. Replacing an inverter under a new id means changing the tick-tock that names it as
// well.
INSTANCE_CREATE(rm_Mar_1_c, 4134) { ds_queue_enqueue(target, 107574); } // 107587
INSTANCE_CREATE(rm_Mar_1_c, 4135) { ds_queue_enqueue(target, 107522); } // 107588
INSTANCE_CREATE(rm_Mar_1_c, 4136) { ds_queue_enqueue(target, 107534); } // 107589
// The only queue entry in this room found by position; the saw nearest the point when this code
// runs is the one linked.
INSTANCE_CREATE(rm_Mar_1_c, 4095) { ds_queue_enqueue(target, instance_nearest(2784, 1952, obj_BuzzSaw)); } // 107526

INSTANCE_CREATE(rm_Mar_1_c, 4086) // 107449
{
    // One text and one head, queued as a pair so that both queues stay the same length.
    ds_queue_enqueue(local_text_data, "Last stage. Eat my dust.");
    ds_queue_enqueue(local_head_data, "Hammer");
}

INSTANCE_CREATE(rm_Mar_1_c, 4052) { sprite_index = spr_Base_Blue; } // 107285
INSTANCE_CREATE(rm_Mar_1_c, 4053) { is_ally = 1; } // 107287
INSTANCE_CREATE(rm_Mar_1_c, 4085) { AM_OBJ = 1; } // 107447
// Secret 12 here, 11 in rm_Mar_1_b: the numbers run on across rooms.
INSTANCE_CREATE(rm_Mar_1_c, 4084) { secret_num = 12; } // 107444

INSTANCE_CREATE(rm_Mar_1_c, 4088) // 107505
{
    my_path = pt_Mar_1_c;
    IS_RACE = 1;
    // The racer in rm_Mar_1_b sets a path and IS_RACE but no speed_limit, so this value is
    // particular to this stage.
    speed_limit = 3;
}

// Pistons and asteroid lasers whose codes set nothing their objects read: the lasers keep their default
// "asteroid" skin.
INSTANCE_CREATE(rm_Mar_1_c, 4062) {} // 107418
INSTANCE_CREATE(rm_Mar_1_c, 4089) {} // 107506
INSTANCE_CREATE(rm_Mar_1_c, 4092) {} // 107523
INSTANCE_CREATE(rm_Mar_1_c, 4097) {} // 107535
INSTANCE_CREATE(rm_Mar_1_c, 4098) {} // 107544
INSTANCE_CREATE(rm_Mar_1_c, 4099) {} // 107545
INSTANCE_CREATE(rm_Mar_1_c, 4100) {} // 107546
INSTANCE_CREATE(rm_Mar_1_c, 4101) {} // 107548
INSTANCE_CREATE(rm_Mar_1_c, 4102) {} // 107549
INSTANCE_CREATE(rm_Mar_1_c, 4103) {} // 107550

INSTANCE_CREATE(rm_Mar_1_c, 4074) { FACE_LEFT = 0; } // 107430
INSTANCE_CREATE(rm_Mar_1_c, 4093) { FACE_LEFT = 1; } // 107524
INSTANCE_CREATE(rm_Mar_1_c, 4090) { FACE_LEFT = 0; } // 107509
INSTANCE_CREATE(rm_Mar_1_c, 4091) { FACE_LEFT = 0; } // 107519
INSTANCE_CREATE(rm_Mar_1_c, 4096) { FACE_LEFT = 0; } // 107533
// Two instances lose GUN_ON and the four after them AM_ON; neither group's code touches the other
// flag.
INSTANCE_CREATE(rm_Mar_1_c, 4124) { GUN_ON = 0; } // 107577
INSTANCE_CREATE(rm_Mar_1_c, 4125) { GUN_ON = 0; } // 107578
INSTANCE_CREATE(rm_Mar_1_c, 4126) { AM_ON = 0; } // 107579
INSTANCE_CREATE(rm_Mar_1_c, 4127) { AM_ON = 0; } // 107580
INSTANCE_CREATE(rm_Mar_1_c, 4128) { AM_ON = 0; } // 107581
INSTANCE_CREATE(rm_Mar_1_c, 4129) { AM_ON = 0; } // 107582

INSTANCE_CREATE(rm_Mar_1_c, 4078) {} // 107434
INSTANCE_CREATE(rm_Mar_1_c, 4094) {} // 107525
INSTANCE_CREATE(rm_Mar_1_c, 4087) {} // 107486

// The vents' skins: soil but for two of rock.
INSTANCE_CREATE(rm_Mar_1_c, 4104) { skin = "mars_soil"; } // 107554
INSTANCE_CREATE(rm_Mar_1_c, 4105) { skin = "mars_soil"; } // 107555
INSTANCE_CREATE(rm_Mar_1_c, 4106) { skin = "mars_soil"; } // 107556
INSTANCE_CREATE(rm_Mar_1_c, 4107) { skin = "mars_soil"; } // 107557
INSTANCE_CREATE(rm_Mar_1_c, 4108) { skin = "mars_soil"; } // 107558
INSTANCE_CREATE(rm_Mar_1_c, 4109) { skin = "mars_soil"; } // 107559
INSTANCE_CREATE(rm_Mar_1_c, 4110) { skin = "mars_soil"; } // 107560
INSTANCE_CREATE(rm_Mar_1_c, 4111) { skin = "mars_soil"; } // 107561
INSTANCE_CREATE(rm_Mar_1_c, 4112) { skin = "mars_soil"; } // 107562
INSTANCE_CREATE(rm_Mar_1_c, 4113) { skin = "mars_soil"; } // 107563
INSTANCE_CREATE(rm_Mar_1_c, 4114) { skin = "mars_soil"; } // 107564
INSTANCE_CREATE(rm_Mar_1_c, 4115) { skin = "mars_soil"; } // 107565
// One of the two rock skins in the run; the other is two entries below, with a soil one between
// them.
INSTANCE_CREATE(rm_Mar_1_c, 4116) { skin = "mars_rock"; } // 107566
INSTANCE_CREATE(rm_Mar_1_c, 4117) { skin = "mars_soil"; } // 107567
INSTANCE_CREATE(rm_Mar_1_c, 4118) { skin = "mars_rock"; } // 107568
INSTANCE_CREATE(rm_Mar_1_c, 4119) { skin = "mars_soil"; } // 107569
INSTANCE_CREATE(rm_Mar_1_c, 4120) { skin = "mars_soil"; } // 107570
INSTANCE_CREATE(rm_Mar_1_c, 4121) { skin = "mars_soil"; } // 107571
INSTANCE_CREATE(rm_Mar_1_c, 4122) { skin = "mars_soil"; } // 107572
INSTANCE_CREATE(rm_Mar_1_c, 4123) { skin = "mars_soil"; } // 107573
