// rm_Cer_4_b, the raid on three Command Centres behind shields: the room code that sets the mission up, and
// the placed instances' creation codes (shields and their power sources, piston timers, activation zones,
// pulses, drills and spawners, the radio lines and the crates).
#include "game/kit/Kit.h"

// Starts the mission in two layers: one room code sets the shared controllers, and a numbered
// creation code per placed instance adjusts that instance alone. Most of the wiring is done
// through target queues, each entry being the id of another placed instance, so control passes
// from one instance to the next by number. The codes add to these queues without creating them, so
// an instance must already own its queue when its code runs. In GameMaker's order that means its
// Create event comes first, and the room code follows after the instances' codes. Code numbers
// (52xx, 53xx) and instance ids (115xxx, 116xxx) are separate series.
VARIABLES(AM_OBJ, AM_ON, CAN_DELETE, FACE_LEFT, SPAWN_BURST, crate_num, face_dir, last_room, local_head_data,
          local_text_data, nearest_objective_id, objective_controller, offset_x, offset_y, radar_div,
          radar_image, ship_num, skin, spawn_limit, spawn_obj, spin_speed, stage_num, start_slot, target,
          tip_file, velocity_Limit, victory_Check);
SCRIPTS(set_Ceres_Particles, setup_Level);

ROOM_CREATE(rm_Cer_4_b)
{
    show_debug_message("Starting level Ceres 4a");
    setup_Level();
    set_Ceres_Particles();
    // In GameMaker -4 is the value of noone, so the level opens with no nearest objective chosen
    // rather than one carried over in the global.
    global.nearest_objective_id = -4;
    of(obj_ControlPanel)[stage_num] = 2;
    // The body runs with the controller instance as self, which is why the two names inside need
    // no owner in front. Outside the braces they would belong to the room code's own scope.
    WITH(global.objective_controller)
    {
        victory_Check = 1;
        last_room = 1;
    }
    of(obj_Player_Info)[velocity_Limit] = 190;
    of(obj_ControlPanel)[radar_image] = spr_Radar_E2M3b;
    of(obj_ControlPanel)[radar_div] = 25;
    of(obj_ControlPanel)[offset_x] = 5;
    of(obj_ControlPanel)[offset_y] = -1;
    of(obj_Objective_Controller)[tip_file] = "obj_tip_Cer_8";
    // Kept last because event_user runs the event at once: anything it reads from the controllers,
    // such as tip_file, has to be assigned by then.
    WITH(obj_Objective_Controller) { event_user(3); }
}

// Each power source switches its inverter on when destroyed; the inverter drops its shield.
INSTANCE_CREATE(rm_Cer_4_b, 5300) { ds_queue_enqueue(target, 116060); }
// The eight power sources name eight different ids, so no two share an inverter. Pointing two at
// one id would tie both to the same shield and leave another shield without its source.
INSTANCE_CREATE(rm_Cer_4_b, 5301) { ds_queue_enqueue(target, 116107); }
INSTANCE_CREATE(rm_Cer_4_b, 5318) { ds_queue_enqueue(target, 116062); }
INSTANCE_CREATE(rm_Cer_4_b, 5302) { ds_queue_enqueue(target, 116108); }
INSTANCE_CREATE(rm_Cer_4_b, 5293) { ds_queue_enqueue(target, 116097); }
INSTANCE_CREATE(rm_Cer_4_b, 5315) { ds_queue_enqueue(target, 116109); }
INSTANCE_CREATE(rm_Cer_4_b, 5316) { ds_queue_enqueue(target, 115980); }
INSTANCE_CREATE(rm_Cer_4_b, 5286) { ds_queue_enqueue(target, 116110); }

// In GameMaker's angles 90 points up the screen and 270 down, so the first two face the opposite
// way to the last two.
INSTANCE_CREATE(rm_Cer_4_b, 5319) { face_dir = 90; }
INSTANCE_CREATE(rm_Cer_4_b, 5320) { face_dir = 90; }
INSTANCE_CREATE(rm_Cer_4_b, 5321) { face_dir = 270; }
INSTANCE_CREATE(rm_Cer_4_b, 5322) { face_dir = 270; }

// Piston timers; an inverter in a queue drives a second group in the other phase.
INSTANCE_CREATE(rm_Cer_4_b, 5323)
{
    // 116035 is also queued by activation zone 5313, together with 115997 from timer 5324. The
    // second entry here, 116221, is in no zone's queue.
    ds_queue_enqueue(target, 116035);
    ds_queue_enqueue(target, 116221);
}

INSTANCE_CREATE(rm_Cer_4_b, 5324) { ds_queue_enqueue(target, 115997); }

INSTANCE_CREATE(rm_Cer_4_b, 5325)
{
    ds_queue_enqueue(target, 116034);
    ds_queue_enqueue(target, 116032);
    ds_queue_enqueue(target, 116223);
}

INSTANCE_CREATE(rm_Cer_4_b, 5326)
{
    ds_queue_enqueue(target, 116083);
    ds_queue_enqueue(target, 116089);
}

// Zone 5308 lists the same pistons as timers 5327 and 5328 taken together: 116038, 116045, 116039
// and 116047 from this one, 116069 and 116048 from the next. 116225 is the one entry it leaves
// out. A piston added to or removed from either timer needs the same change in that zone.
INSTANCE_CREATE(rm_Cer_4_b, 5327)
{
    ds_queue_enqueue(target, 116038);
    ds_queue_enqueue(target, 116045);
    ds_queue_enqueue(target, 116225);
    ds_queue_enqueue(target, 116039);
    ds_queue_enqueue(target, 116047);
}

INSTANCE_CREATE(rm_Cer_4_b, 5328)
{
    ds_queue_enqueue(target, 116069);
    ds_queue_enqueue(target, 116048);
}

INSTANCE_CREATE(rm_Cer_4_b, 5329)
{
    ds_queue_enqueue(target, 115984);
    ds_queue_enqueue(target, 116067);
}

// Activation zones.
INSTANCE_CREATE(rm_Cer_4_b, 5289)
{
    ds_queue_enqueue(target, 116095);
    ds_queue_enqueue(target, 116091);
}

// The last two ids are the whole queue of timer 5329; the first three appear in no timer. Of the
// zones, this one, 5308 and 5313 share targets with timers.
INSTANCE_CREATE(rm_Cer_4_b, 5305)
{
    ds_queue_enqueue(target, 115981);
    ds_queue_enqueue(target, 115982);
    ds_queue_enqueue(target, 116072);
    ds_queue_enqueue(target, 115984);
    ds_queue_enqueue(target, 116067);
}

INSTANCE_CREATE(rm_Cer_4_b, 5306)
{
    ds_queue_enqueue(target, 116080);
    ds_queue_enqueue(target, 115983);
}

INSTANCE_CREATE(rm_Cer_4_b, 5308)
{
    ds_queue_enqueue(target, 116038);
    ds_queue_enqueue(target, 116069);
    ds_queue_enqueue(target, 116039);
    ds_queue_enqueue(target, 116045);
    ds_queue_enqueue(target, 116048);
    ds_queue_enqueue(target, 116047);
}

INSTANCE_CREATE(rm_Cer_4_b, 5310)
{
    ds_queue_enqueue(target, 116059);
    ds_queue_enqueue(target, 116066);
}

INSTANCE_CREATE(rm_Cer_4_b, 5312)
{
    ds_queue_enqueue(target, 116070);
    ds_queue_enqueue(target, 116090);
    ds_queue_enqueue(target, 116099);
}

INSTANCE_CREATE(rm_Cer_4_b, 5313)
{
    ds_queue_enqueue(target, 116035);
    ds_queue_enqueue(target, 115997);
    ds_queue_enqueue(target, 116093);
    ds_queue_enqueue(target, 116079);
}

INSTANCE_CREATE(rm_Cer_4_b, 5314)
{
    ds_queue_enqueue(target, 116071);
    ds_queue_enqueue(target, 116065);
}

// Pulses, the zones that start them and the drills; 116372 is switched on by two zones, which silences it.
INSTANCE_CREATE(rm_Cer_4_b, 5344) { ds_queue_enqueue(target, 116335); }
INSTANCE_CREATE(rm_Cer_4_b, 5345) { ds_queue_enqueue(target, 116331); }
INSTANCE_CREATE(rm_Cer_4_b, 5346) { ds_queue_enqueue(target, 116367); }
INSTANCE_CREATE(rm_Cer_4_b, 5348) { ds_queue_enqueue(target, 116330); }
INSTANCE_CREATE(rm_Cer_4_b, 5349) { ds_queue_enqueue(target, 116361); }
INSTANCE_CREATE(rm_Cer_4_b, 5350) { ds_queue_enqueue(target, 116368); }

INSTANCE_CREATE(rm_Cer_4_b, 5347)
{
    ds_queue_enqueue(target, 116362);
    // The one pulse in this run of seven that sets AM_ON to 0; the six above keep whatever value
    // their object gave them. Codes 5353 and 5357 do the same further down.
    AM_ON = 0;
}

INSTANCE_CREATE(rm_Cer_4_b, 5363) { ds_queue_enqueue(target, 116372); }
INSTANCE_CREATE(rm_Cer_4_b, 5364) { ds_queue_enqueue(target, 116372); }
INSTANCE_CREATE(rm_Cer_4_b, 5355) { ds_queue_enqueue(target, 116390); }

INSTANCE_CREATE(rm_Cer_4_b, 5351)
{
    skin = "Ice3";
    ds_queue_enqueue(target, 116396);
}

INSTANCE_CREATE(rm_Cer_4_b, 5353)
{
    AM_ON = 0;
    ds_queue_enqueue(target, 116398);
}

INSTANCE_CREATE(rm_Cer_4_b, 5356) { ds_queue_enqueue(target, 116394); }

INSTANCE_CREATE(rm_Cer_4_b, 5352)
{
    skin = "Deep6";
    FACE_LEFT = 1;
    ds_queue_enqueue(target, 116401);
}

INSTANCE_CREATE(rm_Cer_4_b, 5357)
{
    AM_ON = 0;
    ds_queue_enqueue(target, 116402);
}

// The mover spawners: 0 pods, 1 pods mk2, 7 watchers, 8 melee units.
INSTANCE_CREATE(rm_Cer_4_b, 5336)
{
    // Slot numbers are spaced to fit the limits. Outside the two burst spawners, start_slot plus
    // spawn_limit never passes the next start: 0 + 2 = 2, 2 + 2 = 4, 4 + 1 = 5 (next is 6), 6 + 2
    // = 8, 8 + 2 = 10, 10 + 2 = 12. Raising a limit can therefore run into the next spawner's
    // number.
    spawn_limit = 2;
    start_slot = 6;
    spawn_obj = 1;
}

INSTANCE_CREATE(rm_Cer_4_b, 5337)
{
    spawn_limit = 2;
    start_slot = 2;
    spawn_obj = 8;
}

INSTANCE_CREATE(rm_Cer_4_b, 5338)
{
    spawn_limit = 2;
    start_slot = 0;
    spawn_obj = 0;
}

INSTANCE_CREATE(rm_Cer_4_b, 5340)
{
    spawn_limit = 2;
    start_slot = 8;
    spawn_obj = 7;
}

INSTANCE_CREATE(rm_Cer_4_b, 5341)
{
    spawn_limit = 2;
    start_slot = 12;
    spawn_obj = 8;
}

INSTANCE_CREATE(rm_Cer_4_b, 5342)
{
    spawn_limit = 1;
    start_slot = 4;
    spawn_obj = 8;
}

INSTANCE_CREATE(rm_Cer_4_b, 5343)
{
    spawn_limit = 2;
    start_slot = 10;
    spawn_obj = 0;
}

// The two burst spawners reuse start slots: 6 is also the start of 5336, and 4 in 5358 is also the
// start of 5342.
INSTANCE_CREATE(rm_Cer_4_b, 5354)
{
    spawn_limit = 2;
    start_slot = 6;
    spawn_obj = 0;
    SPAWN_BURST = 1;
}

INSTANCE_CREATE(rm_Cer_4_b, 5358)
{
    spawn_limit = 2;
    start_slot = 4;
    spawn_obj = 1;
    SPAWN_BURST = 1;
}

// The three Command Centres, the wheels, crates, path-finding marks and the ship spotter.
INSTANCE_CREATE(rm_Cer_4_b, 5288) { AM_OBJ = 1; }
INSTANCE_CREATE(rm_Cer_4_b, 5291) { AM_OBJ = 1; }
INSTANCE_CREATE(rm_Cer_4_b, 5307) { AM_OBJ = 1; }
INSTANCE_CREATE(rm_Cer_4_b, 5299) { spin_speed = -1; }
INSTANCE_CREATE(rm_Cer_4_b, 5317) { spin_speed = 1; }
// The crate numbers 11 and 311 differ from the 19 and 319 used in rm_Cer_5_a; check both rooms
// before picking a new one.
INSTANCE_CREATE(rm_Cer_4_b, 5335) { crate_num = 11; }
INSTANCE_CREATE(rm_Cer_4_b, 5361) { crate_num = 311; }
INSTANCE_CREATE(rm_Cer_4_b, 5339) { CAN_DELETE = 0; }
INSTANCE_CREATE(rm_Cer_4_b, 5359) { CAN_DELETE = 0; }
INSTANCE_CREATE(rm_Cer_4_b, 5360) { CAN_DELETE = 0; }
INSTANCE_CREATE(rm_Cer_4_b, 5362) { ship_num = 1; }

// Radio lines.
INSTANCE_CREATE(rm_Cer_4_b, 5330)
{
    ds_queue_enqueue(local_text_data, "We're meeting heavy resistance");
    ds_queue_enqueue(local_head_data, "Vexa");
}

INSTANCE_CREATE(rm_Cer_4_b, 5331)
{
    // Text and speaker sit in two separate queues and are matched by position alone: the first
    // text goes with "Vexa", the second with "Copilot". Add both halves together, since a missing
    // head would give every later line the wrong speaker.
    ds_queue_enqueue(local_text_data, "Damn, it's like a labyrinth down here.");
    ds_queue_enqueue(local_head_data, "Vexa");
    ds_queue_enqueue(local_text_data, "Keep going, there's a Command Centre ahead.");
    ds_queue_enqueue(local_head_data, "Copilot");
}

INSTANCE_CREATE(rm_Cer_4_b, 5332)
{
    ds_queue_enqueue(local_text_data, "Command Centre sighted.");
    ds_queue_enqueue(local_head_data, "Vexa");
    ds_queue_enqueue(local_text_data, "Let's pound it into rubble.");
    ds_queue_enqueue(local_head_data, "Copilot");
}

INSTANCE_CREATE(rm_Cer_4_b, 5333)
{
    ds_queue_enqueue(local_text_data, "They're hiding their command centre behind a shield.");
    ds_queue_enqueue(local_head_data, "Vexa");
    ds_queue_enqueue(local_text_data, "There's a power source ahead. Take it out.");
    ds_queue_enqueue(local_head_data, "Copilot");
}

INSTANCE_CREATE(rm_Cer_4_b, 5334)
{
    ds_queue_enqueue(local_text_data, "There's another shield blocking our path.");
    ds_queue_enqueue(local_head_data, "Copilot");
    ds_queue_enqueue(local_text_data, "There must be a power source around here somewhere.");
    ds_queue_enqueue(local_head_data, "Vexa");
}

// Pistons and tall pistons whose codes do nothing.
INSTANCE_CREATE(rm_Cer_4_b, 5287) {}
// Empty bodies leave the instance as its object made it. With these twelve, the code numbers 5286
// to 5364 are each used exactly once.
INSTANCE_CREATE(rm_Cer_4_b, 5290) {}
INSTANCE_CREATE(rm_Cer_4_b, 5292) {}
INSTANCE_CREATE(rm_Cer_4_b, 5294) {}
INSTANCE_CREATE(rm_Cer_4_b, 5295) {}
INSTANCE_CREATE(rm_Cer_4_b, 5296) {}
INSTANCE_CREATE(rm_Cer_4_b, 5297) {}
INSTANCE_CREATE(rm_Cer_4_b, 5298) {}
INSTANCE_CREATE(rm_Cer_4_b, 5303) {}
INSTANCE_CREATE(rm_Cer_4_b, 5304) {}
INSTANCE_CREATE(rm_Cer_4_b, 5309) {}
INSTANCE_CREATE(rm_Cer_4_b, 5311) {}
