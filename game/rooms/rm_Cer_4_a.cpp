// rm_Cer_4_a, the data-chip raid into the miners' complex: the room code that sets the mission up, and the
// placed instances' creation codes (the hack base and databank, the ambush laser trip, the switch network,
// the spawners, the radio lines, the machinery and the crates).
#include "game/kit/Kit.h"

// Prepares the data-chip raid and wires its placed instances together by id. The room code sets
// the mission values and fires the controller's user event; the numbered codes then give single
// instances their fields and target queues. Signals run from switches, zones, timers and the laser
// trip through those queues, some of them by way of inverters, to the pistons, pulses and
// spawners. Several targets have more than one sender, so check the other queues for an id before
// changing or removing it.
VARIABLES(AM_ON, AM_RED, CAN_DELETE, CAN_DROP, CAN_TRIGGER, HAS_CHIP, OBJ_IS_PRIMARY, START_CLOSED, TRIGGER_ONCE,
          WATCH_PRIORITY, am_objective, crate_num, face_dir, last_room, local_head_data, local_text_data,
          nearest_objective_id, obj_target, objective_controller, offset_x, offset_y, primary_target, radar_div,
          radar_image, ship_num, spawn_Point, spawn_limit, spawn_obj, spin_speed, stage_num, start_slot, target,
          tip_file, tip_num, trigger_target, trigger_time_off, trigger_time_on, velocity_Limit, victory_Check);
SCRIPTS(set_Ceres_Particles, setup_Level);

ROOM_CREATE(rm_Cer_4_a)
{
    show_debug_message("Starting level Ceres 4a");
    setup_Level();
    set_Ceres_Particles();
    // No instance is marked at the start: GameMaker numbers placed instances from 100000 up, so a
    // negative value matches none of them. rm_Cer_3_c puts a real id here.
    global.nearest_objective_id = -4;
    of(obj_ControlPanel)[stage_num] = 1;
    WITH(global.objective_controller)
    {
        victory_Check = 1;
        last_room = 1;
    }
    of(obj_Player_Info)[velocity_Limit] = 190;
    of(obj_ControlPanel)[radar_image] = spr_Radar_E2M3a;
    of(obj_ControlPanel)[radar_div] = 25;
    of(obj_ControlPanel)[offset_y] = -3;
    // Both offsets are set for this room, whereas rm_Cer_3_c writes only offset_y and leaves
    // offset_x as it finds it.
    of(obj_ControlPanel)[offset_x] = 4;
    of(obj_Objective_Controller)[tip_file] = "obj_tip_Cer_5";
    // Must stay the last step: the event runs inside this call, for each instance of the
    // controller, and can see only what has been written to it by then.
    WITH(obj_Objective_Controller) { event_user(3); }
}

// The mission chain: the databank puts out the chip that goes back to base 115403; the hack base opens it
// and wakes the last defences.
INSTANCE_CREATE(rm_Cer_4_a, 5164)
{
    am_objective = 1;
    HAS_CHIP = 1;
    OBJ_IS_PRIMARY = 1;
    // The destination is stored on the databank, since the chip itself is only put out during
    // play.
    primary_target = 115403;
}

INSTANCE_CREATE(rm_Cer_4_a, 5170)
{
    ds_queue_enqueue(target, 115402);
    ds_queue_enqueue(target, 115453);
    ds_queue_enqueue(target, 115249);
    ds_queue_enqueue(target, 115477);
    ds_queue_enqueue(target, 115464);
    ds_queue_enqueue(target, 115611);
    am_objective = 1;
    // 115402 stands here and at the head of the queue above; if that instance is replaced, both
    // places need the new id.
    obj_target = 115402;
}

// The re-arm base halfway down takes no carried object; the ship starts at 115471.
INSTANCE_CREATE(rm_Cer_4_a, 5185) { CAN_DROP = 0; }
// id is the instance running this code, so the start point follows the marker without its number
// being written out. The controller must already exist when this runs, and GameMaker runs instance
// creation codes before the room's own.
INSTANCE_CREATE(rm_Cer_4_a, 5186) { of(obj_Objective_Controller)[spawn_Point] = id; }

// The data store's tips.
INSTANCE_CREATE(rm_Cer_4_a, 5234) { ds_queue_enqueue(target, 115610); }
// The two tips differ by tip_num alone; the file name is set once, in the room code.
INSTANCE_CREATE(rm_Cer_4_a, 5235) { tip_num = 1; }
INSTANCE_CREATE(rm_Cer_4_a, 5236) { tip_num = 2; }

// Radio lines.
INSTANCE_CREATE(rm_Cer_4_a, 5207)
{
    // Text and speaker sit in two separate queues that are matched by position, so each text needs
    // exactly one speaker, added in the same order. The name is that of the one talking: Zuvaz
    // speaks this line to Vexa.
    ds_queue_enqueue(local_text_data, "Vexa. Find that data chip and bring it back.");
    ds_queue_enqueue(local_head_data, "Zuvaz");
    ds_queue_enqueue(local_text_data, "You can rely on me, sir.");
    ds_queue_enqueue(local_head_data, "Vexa");
}

INSTANCE_CREATE(rm_Cer_4_a, 5205)
{
    ds_queue_enqueue(local_text_data, "Whoa. Try not to get us crushed in here.");
    ds_queue_enqueue(local_head_data, "Copilot");
}

INSTANCE_CREATE(rm_Cer_4_a, 5206)
{
    ds_queue_enqueue(local_text_data, "There's a base ahead, we can re-arm.");
    ds_queue_enqueue(local_head_data, "Copilot");
}

INSTANCE_CREATE(rm_Cer_4_a, 5209)
{
    ds_queue_enqueue(local_text_data, "Look out! They've got us in a crossfire.");
    ds_queue_enqueue(local_head_data, "Copilot");
}

INSTANCE_CREATE(rm_Cer_4_a, 5208)
{
    ds_queue_enqueue(local_text_data, "The data store is ahead.");
    ds_queue_enqueue(local_head_data, "Copilot");
}

// The two lines of the way back stay silent until the strip 115538 arms them.
INSTANCE_CREATE(rm_Cer_4_a, 5210)
{
    ds_queue_enqueue(local_text_data, "Ambush!");
    ds_queue_enqueue(local_head_data, "Copilot");
    CAN_TRIGGER = 0;
}

INSTANCE_CREATE(rm_Cer_4_a, 5212)
{
    // Three texts and three speakers: the first goes with Copilot, the second with Vexa, the third
    // with Copilot again. Leaving out one speaker would shift the names of the lines after it.
    ds_queue_enqueue(local_text_data, "What they hell is that thing!");
    ds_queue_enqueue(local_head_data, "Copilot");
    ds_queue_enqueue(local_text_data, "I don't know but it doesn't look friendly.");
    ds_queue_enqueue(local_head_data, "Vexa");
    ds_queue_enqueue(local_text_data, "Target the weak point on the head.");
    ds_queue_enqueue(local_head_data, "Copilot");
    CAN_TRIGGER = 0;
}

INSTANCE_CREATE(rm_Cer_4_a, 5211)
{
    // This strip keeps its targets in an indexed array, not in the target queue, so a further one
    // would go in at index 2. The two entries are the lines that start with CAN_TRIGGER at 0.
    trigger_target[0] = 115537;
    trigger_target[1] = 115539;
}

// The ambush: the laser trip fires once and sends on.
INSTANCE_CREATE(rm_Cer_4_a, 5171)
{
    // 0 makes this a blue trip, as in rm_Cer_3_b2, where 1 marks the red one.
    AM_RED = 0;
    // Keeps a second crossing from signalling the seven targets below again.
    TRIGGER_ONCE = 1;
    ds_queue_enqueue(target, 115290);
    ds_queue_enqueue(target, 115604);
    ds_queue_enqueue(target, 115270);
    ds_queue_enqueue(target, 115323);
    ds_queue_enqueue(target, 115470);
    ds_queue_enqueue(target, 115370);
    ds_queue_enqueue(target, 115605);
}

// Switches, power sources and the power vault.
INSTANCE_CREATE(rm_Cer_4_a, 5151)
{
    // This pair also belongs to zone 5181, while timer 5199 names only 115445 and inverter 5200
    // only 115446.
    ds_queue_enqueue(target, 115445);
    ds_queue_enqueue(target, 115446);
}

INSTANCE_CREATE(rm_Cer_4_a, 5154) { ds_queue_enqueue(target, 115472); }
INSTANCE_CREATE(rm_Cer_4_a, 5167) { ds_queue_enqueue(target, 115473); }
INSTANCE_CREATE(rm_Cer_4_a, 5191) { ds_queue_enqueue(target, 115488); }
INSTANCE_CREATE(rm_Cer_4_a, 5233) { ds_queue_enqueue(target, 115238); }

// Activation zones.
INSTANCE_CREATE(rm_Cer_4_a, 5152)
{
    ds_queue_enqueue(target, 115399);
    ds_queue_enqueue(target, 115452);
}

INSTANCE_CREATE(rm_Cer_4_a, 5177)
{
    // 115395 and 115390 are targets of inverter 5192 as well; 115391 is named only here.
    ds_queue_enqueue(target, 115395);
    ds_queue_enqueue(target, 115391);
    ds_queue_enqueue(target, 115390);
}

INSTANCE_CREATE(rm_Cer_4_a, 5181)
{
    ds_queue_enqueue(target, 115447);
    ds_queue_enqueue(target, 115445);
    ds_queue_enqueue(target, 115446);
    ds_queue_enqueue(target, 115444);
    // Also the single target of inverter 5188, so it has two senders.
    ds_queue_enqueue(target, 115404);
}

// Inverters.
INSTANCE_CREATE(rm_Cer_4_a, 5149) { ds_queue_enqueue(target, 115307); }
INSTANCE_CREATE(rm_Cer_4_a, 5153) { ds_queue_enqueue(target, 115493); }
INSTANCE_CREATE(rm_Cer_4_a, 5187) { ds_queue_enqueue(target, 115381); }
INSTANCE_CREATE(rm_Cer_4_a, 5188) { ds_queue_enqueue(target, 115404); }
INSTANCE_CREATE(rm_Cer_4_a, 5190) { ds_queue_enqueue(target, 115474); }

INSTANCE_CREATE(rm_Cer_4_a, 5192)
{
    ds_queue_enqueue(target, 115379);
    ds_queue_enqueue(target, 115390);
    ds_queue_enqueue(target, 115395);
}

// 115373 lies between 115372 and 115374, which timer 5197 drives directly; only the middle one
// hangs on an inverter.
INSTANCE_CREATE(rm_Cer_4_a, 5198) { ds_queue_enqueue(target, 115373); }
// The counterpart of 115445 in timer 5199: one is driven directly, the other through an inverter,
// which puts the two in opposite phases.
INSTANCE_CREATE(rm_Cer_4_a, 5200) { ds_queue_enqueue(target, 115446); }

INSTANCE_CREATE(rm_Cer_4_a, 5201)
{
    // Two targets share this inverter, set against 115455 and 115424, which timer 5202 names
    // directly.
    ds_queue_enqueue(target, 115456);
    ds_queue_enqueue(target, 115426);
}

// This inverter and the next name the two pulses that wait for the ambush, so those are switched
// on through an inverter and not by a direct signal.
INSTANCE_CREATE(rm_Cer_4_a, 5231) { ds_queue_enqueue(target, 115584); }
INSTANCE_CREATE(rm_Cer_4_a, 5232) { ds_queue_enqueue(target, 115574); }

// The piston timers: three seconds each way; an inverter in a queue drives the other phase.
INSTANCE_CREATE(rm_Cer_4_a, 5197)
{
    ds_queue_enqueue(target, 115505);
    ds_queue_enqueue(target, 115372);
    ds_queue_enqueue(target, 115374);
    // room_speed is the number of steps in a second, so the product is a time in steps: at a
    // room_speed of 30 it is 90. It is worked out once, when this code runs, and does not follow a
    // later change of speed.
    trigger_time_on = room_speed * 3;
    // Copied from the line above, so it must come after it; changing the on time then changes the
    // off time with it and the beat stays even.
    trigger_time_off = trigger_time_on;
}

INSTANCE_CREATE(rm_Cer_4_a, 5199)
{
    ds_queue_enqueue(target, 115445);
    ds_queue_enqueue(target, 115507);
    trigger_time_on = room_speed * 3;
    trigger_time_off = trigger_time_on;
}

INSTANCE_CREATE(rm_Cer_4_a, 5202)
{
    ds_queue_enqueue(target, 115455);
    ds_queue_enqueue(target, 115424);
    ds_queue_enqueue(target, 115508);
    trigger_time_on = room_speed * 3;
    trigger_time_off = trigger_time_on;
}

INSTANCE_CREATE(rm_Cer_4_a, 5203)
{
    ds_queue_enqueue(target, 115388);
    ds_queue_enqueue(target, 115315);
    trigger_time_on = room_speed * 3;
    trigger_time_off = trigger_time_on;
}

INSTANCE_CREATE(rm_Cer_4_a, 5204)
{
    // The only timer with a single target; it keeps the same three-second beat as the other four.
    ds_queue_enqueue(target, 115385);
    trigger_time_on = room_speed * 3;
    trigger_time_off = trigger_time_on;
}

// The pulses that feed the spawners; 115574 and 115584 wait for the ambush.
INSTANCE_CREATE(rm_Cer_4_a, 5222) { ds_queue_enqueue(target, 115561); }

INSTANCE_CREATE(rm_Cer_4_a, 5223)
{
    // Off from the start, like 5229. The other six pulses here leave AM_ON alone, so these two are
    // the ones held back for the ambush.
    AM_ON = 0;
    ds_queue_enqueue(target, 115562);
}

INSTANCE_CREATE(rm_Cer_4_a, 5224) { ds_queue_enqueue(target, 115563); }
// The eight pulses have one target each and no target twice, which matches the eight spawners
// below. The ids do not rise with the code numbers: 5225 to 5227 name 115565, 115566 and 115564.
INSTANCE_CREATE(rm_Cer_4_a, 5225) { ds_queue_enqueue(target, 115565); }
INSTANCE_CREATE(rm_Cer_4_a, 5226) { ds_queue_enqueue(target, 115566); }
INSTANCE_CREATE(rm_Cer_4_a, 5227) { ds_queue_enqueue(target, 115564); }

INSTANCE_CREATE(rm_Cer_4_a, 5229)
{
    AM_ON = 0;
    ds_queue_enqueue(target, 115583);
}

INSTANCE_CREATE(rm_Cer_4_a, 5239) { ds_queue_enqueue(target, 115619); }

// Machinery and turrets.
INSTANCE_CREATE(rm_Cer_4_a, 5150) { spin_speed = 0.5; }
// Equal in size and opposite in sign to 5150, so the two turn at the same speed in opposite
// directions; the next two turn the same way as this one, but faster.
INSTANCE_CREATE(rm_Cer_4_a, 5159) { spin_speed = -0.5; }
INSTANCE_CREATE(rm_Cer_4_a, 5166) { spin_speed = -1; }
INSTANCE_CREATE(rm_Cer_4_a, 5173) { spin_speed = -2; }
INSTANCE_CREATE(rm_Cer_4_a, 5160) { face_dir = 270; }
INSTANCE_CREATE(rm_Cer_4_a, 5161) { face_dir = 270; }
INSTANCE_CREATE(rm_Cer_4_a, 5165) { face_dir = 270; }
INSTANCE_CREATE(rm_Cer_4_a, 5189) { face_dir = 270; }
INSTANCE_CREATE(rm_Cer_4_a, 5193) { START_CLOSED = 0; }
INSTANCE_CREATE(rm_Cer_4_a, 5156) { AM_ON = 0; }
INSTANCE_CREATE(rm_Cer_4_a, 5174) { AM_ON = 0; }

// The mover spawners: 0 pods, 7 watchers, 8 melee units.
INSTANCE_CREATE(rm_Cer_4_a, 5216)
{
    // The eight spawners start at 0, 2, 4, 6, 8, 10, 12 and 14, each value used once. The gap of
    // two is never smaller than a spawn_limit, so give a new spawner a start of its own, 16 being
    // the next.
    spawn_limit = 2;
    start_slot = 2;
    spawn_obj = 0;
}

INSTANCE_CREATE(rm_Cer_4_a, 5217)
{
    spawn_limit = 2;
    start_slot = 0;
    spawn_obj = 8;
}

INSTANCE_CREATE(rm_Cer_4_a, 5218)
{
    spawn_limit = 2;
    start_slot = 6;
    spawn_obj = 7;
}

INSTANCE_CREATE(rm_Cer_4_a, 5219)
{
    spawn_limit = 2;
    start_slot = 8;
    spawn_obj = 0;
}

INSTANCE_CREATE(rm_Cer_4_a, 5220)
{
    // Limit 1, as in 5221, but the start still keeps the even spacing: 10 here, with 12 as the
    // next one in use.
    spawn_limit = 1;
    start_slot = 10;
    spawn_obj = 8;
}

INSTANCE_CREATE(rm_Cer_4_a, 5221)
{
    spawn_limit = 1;
    start_slot = 14;
    spawn_obj = 7;
}

INSTANCE_CREATE(rm_Cer_4_a, 5228)
{
    spawn_limit = 2;
    start_slot = 4;
    spawn_obj = 0;
}

INSTANCE_CREATE(rm_Cer_4_a, 5240)
{
    // With this one the limits add up to 14: six spawners with 2 and two with 1.
    spawn_limit = 2;
    start_slot = 12;
    spawn_obj = 0;
}

// Crates, path-finding marks, the defend area and the ship spotter.
INSTANCE_CREATE(rm_Cer_4_a, 5213) { crate_num = 10; }
INSTANCE_CREATE(rm_Cer_4_a, 5241) { crate_num = 310; }
// The flag is set mark by mark, on four of them, so a further mark that has to stay needs its own
// code.
INSTANCE_CREATE(rm_Cer_4_a, 5214) { CAN_DELETE = 0; }
INSTANCE_CREATE(rm_Cer_4_a, 5215) { CAN_DELETE = 0; }
INSTANCE_CREATE(rm_Cer_4_a, 5237) { CAN_DELETE = 0; }
INSTANCE_CREATE(rm_Cer_4_a, 5238) { CAN_DELETE = 0; }
INSTANCE_CREATE(rm_Cer_4_a, 5230) { WATCH_PRIORITY = 1; }
INSTANCE_CREATE(rm_Cer_4_a, 5242) { ship_num = 3; }

// Pistons, tall pistons and activation zones whose codes do nothing.
INSTANCE_CREATE(rm_Cer_4_a, 5155) {}
INSTANCE_CREATE(rm_Cer_4_a, 5157) {}
INSTANCE_CREATE(rm_Cer_4_a, 5158) {}
INSTANCE_CREATE(rm_Cer_4_a, 5162) {}
INSTANCE_CREATE(rm_Cer_4_a, 5163) {}
INSTANCE_CREATE(rm_Cer_4_a, 5172) {}
INSTANCE_CREATE(rm_Cer_4_a, 5175) {}
// Codes are grouped by kind, so their numbers jump about. Taken together they run from 5149 to
// 5242 with each number used once; search the whole file before deciding that one is free.
INSTANCE_CREATE(rm_Cer_4_a, 5168) {}
INSTANCE_CREATE(rm_Cer_4_a, 5169) {}
INSTANCE_CREATE(rm_Cer_4_a, 5176) {}
INSTANCE_CREATE(rm_Cer_4_a, 5178) {}
INSTANCE_CREATE(rm_Cer_4_a, 5179) {}
INSTANCE_CREATE(rm_Cer_4_a, 5180) {}
INSTANCE_CREATE(rm_Cer_4_a, 5182) {}
INSTANCE_CREATE(rm_Cer_4_a, 5183) {}
INSTANCE_CREATE(rm_Cer_4_a, 5184) {}
INSTANCE_CREATE(rm_Cer_4_a, 5194) {}
INSTANCE_CREATE(rm_Cer_4_a, 5195) {}
INSTANCE_CREATE(rm_Cer_4_a, 5196) {}
