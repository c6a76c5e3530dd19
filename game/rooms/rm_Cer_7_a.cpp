// rm_Cer_7_a, the space-port mission behind security doors: the room code that sets the mission up, and the
// placed instances' creation codes (hack bases and doors, the machine trap, activation zones, piston timers,
// pulses, drills and spawners, arms, crates and the radio lines).
#include "game/kit/Kit.h"

// Prepares the mission state and then wires doors, zones, timers and spawners together by instance
// id. The same id often sits in several queues, because an activation zone lists the very doors
// and pistons that a hack base, trip or timer operates. Drills sit between a zone and a pulse that
// starts off, so their burst spawners stay idle until the drill has run. Removing an instance
// therefore means searching all the queues for its id, not just the nearest one.
VARIABLES(AM_OBJ, AM_ON, AM_RED, FACE_LEFT, SPAWN_BURST, START_CLOSED, TRIGGER_ONCE, crate_num, last_room,
          local_head_data, local_text_data, nearest_objective_id, objective_controller, offset_x, offset_y,
          radar_div, radar_image, skin, spawn_Point, spawn_limit, spawn_obj, spin_speed, stage_num, start_slot,
          target, tip_file, tip_num, velocity_Limit, victory_Check);
SCRIPTS(set_Ceres_Particles, setup_Level);

ROOM_CREATE(rm_Cer_7_a)
{
    show_debug_message("Starting level Ceres 4a");
    setup_Level();
    set_Ceres_Particles();
    global.nearest_objective_id = -4;
    of(obj_ControlPanel)[stage_num] = 1;
    WITH(global.objective_controller)
    {
        victory_Check = 1;
        last_room = 1;
    }
    of(obj_Player_Info)[velocity_Limit] = 190;
    of(obj_ControlPanel)[radar_image] = spr_Radar_E2M5a;
    of(obj_ControlPanel)[radar_div] = 21.333333333;
    of(obj_ControlPanel)[offset_x] = 1;
    of(obj_ControlPanel)[offset_y] = -2;
    // Has to precede the user event below, which runs at once with whatever tip_file holds.
    of(obj_Objective_Controller)[tip_file] = "obj_tip_Cer_10";
    WITH(obj_Objective_Controller) { event_user(3); }
}

// Security doors: two hack bases and a power source each open one.
INSTANCE_CREATE(rm_Cer_7_a, 5368) { ds_queue_enqueue(target, 116507); }
// Door 116515 is also in the queue of activation zone 5378, as door 116507 of the first hack base
// is in zone 5374.
INSTANCE_CREATE(rm_Cer_7_a, 5369) { ds_queue_enqueue(target, 116515); }
INSTANCE_CREATE(rm_Cer_7_a, 5389) { ds_queue_enqueue(target, 116659); }

// The machine trap: the first trip of 116420 shuts door 116545, wakes the centurion, moves the respawn point
// and selects tip 1.
INSTANCE_CREATE(rm_Cer_7_a, 5366)
{
    // Door 116545 is also listed by activation zone 5375, together with 116420 itself.
    ds_queue_enqueue(target, 116545);
    ds_queue_enqueue(target, 116572);
    ds_queue_enqueue(target, 116738);
    // Stops a second trip from repeating the set. The other trips in this room leave TRIGGER_ONCE
    // at its default.
    TRIGGER_ONCE = 1;
}

INSTANCE_CREATE(rm_Cer_7_a, 5381)
{
    // 116543 is also in the queue of activation zone 5380.
    ds_queue_enqueue(target, 116543);
    ds_queue_enqueue(target, 116559);
}

// Starts open, so that there is a door for a trip to shut.
INSTANCE_CREATE(rm_Cer_7_a, 5371) { START_CLOSED = 0; }
// Selects an entry in the tip_file named by the room code, so the number has meaning only together
// with that file.
INSTANCE_CREATE(rm_Cer_7_a, 5412) { tip_num = 1; }
INSTANCE_CREATE(rm_Cer_7_a, 5370) { AM_OBJ = 1; }

// Piston door 116550 opens on one trip and shuts on the other; 116645 opens on its trip.
INSTANCE_CREATE(rm_Cer_7_a, 5372)
{
    ds_queue_enqueue(target, 116550);
    // The two trips that open a door, this one and 5385, both clear AM_RED. The trip that shuts
    // 116550 leaves it at its default.
    AM_RED = 0;
}

// Same door as 5372 with the default AM_RED, which is what makes this the shutting trip.
INSTANCE_CREATE(rm_Cer_7_a, 5373) { ds_queue_enqueue(target, 116550); }

INSTANCE_CREATE(rm_Cer_7_a, 5385)
{
    AM_RED = 0;
    ds_queue_enqueue(target, 116645);
}

// Activation zones.
INSTANCE_CREATE(rm_Cer_7_a, 5367)
{
    ds_queue_enqueue(target, 116511);
    ds_queue_enqueue(target, 116512);
}

INSTANCE_CREATE(rm_Cer_7_a, 5374)
{
    // Four ids act as one group, including hack door 116507.
    ds_queue_enqueue(target, 116552);
    ds_queue_enqueue(target, 116551);
    ds_queue_enqueue(target, 116507);
    ds_queue_enqueue(target, 116510);
}

INSTANCE_CREATE(rm_Cer_7_a, 5375)
{
    // Covers the whole trap area: trip 116420, its door 116545 and piston door 116550. An id left
    // out here would not be switched along with the rest.
    ds_queue_enqueue(target, 116420);
    ds_queue_enqueue(target, 116549);
    ds_queue_enqueue(target, 116548);
    ds_queue_enqueue(target, 116545);
    ds_queue_enqueue(target, 116550);
}

INSTANCE_CREATE(rm_Cer_7_a, 5378)
{
    ds_queue_enqueue(target, 116566);
    ds_queue_enqueue(target, 116567);
    ds_queue_enqueue(target, 116513);
    ds_queue_enqueue(target, 116515);
}

INSTANCE_CREATE(rm_Cer_7_a, 5379)
{
    // The same two ids as piston timer 5382, so the pistons are reached both by this zone and by
    // their timer.
    ds_queue_enqueue(target, 116517);
    ds_queue_enqueue(target, 116518);
}

INSTANCE_CREATE(rm_Cer_7_a, 5380)
{
    ds_queue_enqueue(target, 116557);
    ds_queue_enqueue(target, 116555);
    ds_queue_enqueue(target, 116556);
    ds_queue_enqueue(target, 116543);
}

// Piston timers.
INSTANCE_CREATE(rm_Cer_7_a, 5382)
{
    ds_queue_enqueue(target, 116517);
    ds_queue_enqueue(target, 116518);
}

INSTANCE_CREATE(rm_Cer_7_a, 5383) { ds_queue_enqueue(target, 116487); }

// Pulses, the zones that wake the drills, and the drills.
INSTANCE_CREATE(rm_Cer_7_a, 5396) { ds_queue_enqueue(target, 116690); }
INSTANCE_CREATE(rm_Cer_7_a, 5397) { ds_queue_enqueue(target, 116692); }
INSTANCE_CREATE(rm_Cer_7_a, 5398) { ds_queue_enqueue(target, 116691); }
INSTANCE_CREATE(rm_Cer_7_a, 5399) { ds_queue_enqueue(target, 116689); }
// Start of the first drill group. Each of the three groups has the same shape: a one-target zone,
// a drill with a skin, then a pulse with AM_ON = 0.
INSTANCE_CREATE(rm_Cer_7_a, 5403) { ds_queue_enqueue(target, 116722); }

INSTANCE_CREATE(rm_Cer_7_a, 5400)
{
    skin = "Crystal4";
    // Of the three drills, this is the one that sets its facing.
    FACE_LEFT = 1;
    ds_queue_enqueue(target, 116725);
}

INSTANCE_CREATE(rm_Cer_7_a, 5402)
{
    // Off at the start, so the pulse waits for its drill. The four pulses 5396 to 5399 do not
    // clear AM_ON and belong to no drill.
    AM_ON = 0;
    ds_queue_enqueue(target, 116724);
}

INSTANCE_CREATE(rm_Cer_7_a, 5405) { ds_queue_enqueue(target, 116727); }

INSTANCE_CREATE(rm_Cer_7_a, 5404)
{
    skin = "Deep4";
    ds_queue_enqueue(target, 116729);
}

INSTANCE_CREATE(rm_Cer_7_a, 5406)
{
    AM_ON = 0;
    ds_queue_enqueue(target, 116731);
}

INSTANCE_CREATE(rm_Cer_7_a, 5410) { ds_queue_enqueue(target, 116732); }

INSTANCE_CREATE(rm_Cer_7_a, 5408)
{
    skin = "Crystal0";
    ds_queue_enqueue(target, 116736);
}

INSTANCE_CREATE(rm_Cer_7_a, 5411)
{
    AM_ON = 0;
    ds_queue_enqueue(target, 116734);
}

// The mover spawners: 0 pods, 1 pods mk2, 5 scouts, 8 melee units.
INSTANCE_CREATE(rm_Cer_7_a, 5392)
{
    // Slots 0, 4, 6, 8 and 10 with a limit of 2 give the runs 0-1, 4-5, 6-7, 8-9 and 10-11,
    // leaving 2-3 free.
    spawn_limit = 2;
    start_slot = 10;
    // A plain number here, where rm_Cer_6_a and rm_Cer_6_c assign an obj_Ai_New_ name to the same
    // variable.
    spawn_obj = 5;
}

INSTANCE_CREATE(rm_Cer_7_a, 5393)
{
    spawn_limit = 2;
    start_slot = 4;
    spawn_obj = 1;
}

INSTANCE_CREATE(rm_Cer_7_a, 5394)
{
    spawn_limit = 2;
    start_slot = 6;
    spawn_obj = 1;
}

INSTANCE_CREATE(rm_Cer_7_a, 5395)
{
    spawn_limit = 2;
    start_slot = 0;
    spawn_obj = 8;
}

INSTANCE_CREATE(rm_Cer_7_a, 5401)
{
    spawn_limit = 2;
    start_slot = 8;
    spawn_obj = 1;
    // Set on the three spawners that go with the drills; the other four leave it out.
    SPAWN_BURST = 1;
}

INSTANCE_CREATE(rm_Cer_7_a, 5407)
{
    spawn_limit = 2;
    start_slot = 14;
    spawn_obj = 0;
    SPAWN_BURST = 1;
}

INSTANCE_CREATE(rm_Cer_7_a, 5409)
{
    spawn_limit = 2;
    start_slot = 14;
    spawn_obj = 1;
    SPAWN_BURST = 1;
}

// The start point, the right-facing arms, a wheel and the crates.
INSTANCE_CREATE(rm_Cer_7_a, 5377) { of(obj_Objective_Controller)[spawn_Point] = id; }
// Overrides the facing these arms would otherwise take from their own object; 5384 needs the same
// line.
INSTANCE_CREATE(rm_Cer_7_a, 5376) { FACE_LEFT = 0; }
INSTANCE_CREATE(rm_Cer_7_a, 5384) { FACE_LEFT = 0; }
INSTANCE_CREATE(rm_Cer_7_a, 5391) { spin_speed = -2; }
// crate_num values differ between all crates in these Ceres rooms (12, 13, 20, 27, 28, 312, 313,
// 320, 328); pick an unused one for a new crate.
INSTANCE_CREATE(rm_Cer_7_a, 5390) { crate_num = 13; }
INSTANCE_CREATE(rm_Cer_7_a, 5413) { crate_num = 313; }

// Radio lines.
INSTANCE_CREATE(rm_Cer_7_a, 5386)
{
    // Text and speaker are matched by position across two queues: entry one pairs with Copilot,
    // entry two with Vexa. Add or remove both halves of a line together.
    ds_queue_enqueue(local_text_data, "There's a security door ahead");
    ds_queue_enqueue(local_head_data, "Copilot");
    ds_queue_enqueue(local_text_data, "Time to put your hacking skills to use.");
    ds_queue_enqueue(local_head_data, "Vexa");
}

INSTANCE_CREATE(rm_Cer_7_a, 5387)
{
    // No flags are set on the three radio triggers, so they keep their object's default way of
    // starting.
    ds_queue_enqueue(local_text_data, "Another security door!");
    ds_queue_enqueue(local_head_data, "Vexa");
    ds_queue_enqueue(local_text_data, "There must be an access point around here somewhere.");
    ds_queue_enqueue(local_head_data, "Copilot");
}

INSTANCE_CREATE(rm_Cer_7_a, 5388)
{
    ds_queue_enqueue(local_text_data, "Damn, there's another one of those machines.");
    ds_queue_enqueue(local_head_data, "Copilot");
    ds_queue_enqueue(local_text_data, "We'll take it out, just liek the last one.");
    ds_queue_enqueue(local_head_data, "Vexa");
}
