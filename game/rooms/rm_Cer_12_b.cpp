// rm_Cer_12_b, the Ceres mission of the miners' databank: two hacking bases, switch-only door zones, a piston
// clock, a trap-door lever, pulsed spawners and four drills that start burst spawners.
#include "game/kit/Kit.h"

// Prepares the databank mission by setting shared controllers first in the room code and then
// single placed objects in the instance blocks. Signals travel along target queues of instance
// ids, and one sender may feed several receivers, so a door zone or hacking base can also fire a
// tip. Two kinds of spawner exist: six fed straight by a pulse, and burst spawners whose pulse
// starts switched off and is named in a drill's queue. The clock drives one group directly and a
// second through an inverter. An id changed in one block has to be changed in each queue or field
// that repeats it.
VARIABLES(AM_OBJ, AM_ON, FACE_LEFT, HAS_CHIP, OBJ_IS_PRIMARY, PLAYER_TRIGGER, POD_SHIELD, SPAWN_BURST,
          am_objective, crate_num, last_room, nearest_objective_id, obj_target, objective_controller, offset_x,
          radar_div, radar_image, skin, spawn_limit, spawn_obj, stage_num, start_slot, target, tip_file, tip_num,
          velocity_Limit, victory_Check);
SCRIPTS(set_Ceres_Particles, setup_Level);

ROOM_CREATE(rm_Cer_12_b)
{
    show_debug_message("Starting level: " + room_get_name(room));
    setup_Level();
    set_Ceres_Particles();
    // Resets the nearest objective to noone (-4), so an instance id from another room is not
    // carried over.
    global.nearest_objective_id = -4;
    of(obj_ControlPanel)[stage_num] = 1;
    WITH(global.objective_controller)
    {
        victory_Check = 1;
        last_room = 1;
    }
    of(obj_Player_Info)[velocity_Limit] = 190;
    of(obj_ControlPanel)[radar_image] = spr_Radar_E2M12b;
    of(obj_ControlPanel)[radar_div] = 25;
    of(obj_ControlPanel)[offset_x] = 9;
    // The tip name carries its own number, not the room letter, so it must be picked by hand for
    // each room.
    of(obj_Objective_Controller)[tip_file] = "obj_tip_Cer_18";
    // The user event belongs to the objective controller, hence the WITH; it comes last so that
    // tip_file is already filled in.
    WITH(obj_Objective_Controller) { event_user(3); }
}

// 109935 obj_Hack_Base
INSTANCE_CREATE(rm_Cer_12_b, 4350)
{
    // Besides the computer 109938, this base signals tip trigger 110179, which holds tip_num 2.
    ds_queue_enqueue(target, 109938);
    ds_queue_enqueue(target, 110179);
}

// 109936 obj_Objective_Miners_Databank
INSTANCE_CREATE(rm_Cer_12_b, 4351)
{
    // These flags mark the databank as the primary objective; hacking base 109937 refers to this
    // instance by id in two places.
    am_objective = 1;
    HAS_CHIP = 1;
    OBJ_IS_PRIMARY = 1;
}

// 109937 obj_Hack_Base
INSTANCE_CREATE(rm_Cer_12_b, 4352)
{
    // The databank id is both queued here and stored in obj_target below. They are separate
    // settings, so a new databank id has to go into both.
    ds_queue_enqueue(target, 109936);
    ds_queue_enqueue(target, 110180);
    am_objective = 1;
    obj_target = 109936;
}

// 109938 ocj_Objective_Computer
INSTANCE_CREATE(rm_Cer_12_b, 4353) { AM_OBJ = 1; }

// 109967 obj_Trigger_On
INSTANCE_CREATE(rm_Cer_12_b, 4354)
{
    // The first target is the door side, the second is tip trigger 110177 with tip_num 1. With
    // PLAYER_TRIGGER cleared, the zone depends on a switch and not on the player entering it.
    ds_queue_enqueue(target, 109949);
    ds_queue_enqueue(target, 110177);
    PLAYER_TRIGGER = 0;
}

// 109968 obj_Trigger_On
INSTANCE_CREATE(rm_Cer_12_b, 4355)
{
    // Tip trigger 110178 holds tip_num 2, the same number as 110179 behind hacking base 109935, so
    // that tip can be reached by two routes.
    ds_queue_enqueue(target, 109950);
    ds_queue_enqueue(target, 110178);
    PLAYER_TRIGGER = 0;
}

// 109969 obj_Trigger_On
INSTANCE_CREATE(rm_Cer_12_b, 4356)
{
    // Both targets here are door ids; unlike the two zones before it, this one has no tip trigger
    // in its queue.
    ds_queue_enqueue(target, 109952);
    ds_queue_enqueue(target, 109951);
    PLAYER_TRIGGER = 0;
}

// 109971 obj_Resource_Crate_Gold
INSTANCE_CREATE(rm_Cer_12_b, 4357) { crate_num = 23; }

// 109973 obj_Trigger_Tick_Tock
INSTANCE_CREATE(rm_Cer_12_b, 4358)
{
    // One clock signal goes to five end objects: 109965, 109966 and 109964 get it directly, while
    // 109974 is an inverter that relays it to 109963 and 109954. Moving an id between the two
    // queues changes its phase.
    ds_queue_enqueue(target, 109965);
    ds_queue_enqueue(target, 109966);
    ds_queue_enqueue(target, 109964);
    ds_queue_enqueue(target, 109974);
}

// 109974 obj_Trigger_Inverter
INSTANCE_CREATE(rm_Cer_12_b, 4359)
{
    // This group works opposite to the three direct targets of clock 109973.
    ds_queue_enqueue(target, 109963);
    ds_queue_enqueue(target, 109954);
}

// 109997 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_Cer_12_b, 4360)
{
    // Slots 0, 2, 4, 6, 8 and 10 are shared out among the six directly pulsed spawners. Pulse ids
    // do not run in step with them: 110067 feeds this one, but 110068 feeds 110066.
    spawn_limit = 2;
    start_slot = 6;
    spawn_obj = obj_Ai_New_Pod_Mk2;
    POD_SHIELD = 1;
}

// 109998 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_Cer_12_b, 4361)
{
    spawn_limit = 2;
    start_slot = 2;
    spawn_obj = obj_Ai_New_Pod_Mk2;
    POD_SHIELD = 1;
}

// 109999 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_Cer_12_b, 4362)
{
    spawn_limit = 2;
    start_slot = 10;
    spawn_obj = obj_Ai_New_Melee;
    POD_SHIELD = 1;
}

// 110050 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_Cer_12_b, 4363)
{
    // Slot 0 is used again by burst spawner 110170, so a slot number alone does not identify a
    // spawner in this room.
    spawn_limit = 2;
    start_slot = 0;
    spawn_obj = obj_Ai_New_Scout;
    POD_SHIELD = 1;
}

// 110056 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_Cer_12_b, 4364)
{
    spawn_limit = 2;
    start_slot = 8;
    spawn_obj = obj_Ai_New_Pod_Mk2;
    POD_SHIELD = 1;
}

// 110066 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_Cer_12_b, 4365)
{
    spawn_limit = 2;
    start_slot = 4;
    spawn_obj = obj_Ai_New_Shield;
    POD_SHIELD = 1;
}

// 110067 obj_Trigger_Pulse
INSTANCE_CREATE(rm_Cer_12_b, 4366) { ds_queue_enqueue(target, 109997); }

// 110068 obj_Trigger_Pulse
INSTANCE_CREATE(rm_Cer_12_b, 4367) { ds_queue_enqueue(target, 110066); }

// 110069 obj_Trigger_Pulse
INSTANCE_CREATE(rm_Cer_12_b, 4368) { ds_queue_enqueue(target, 110050); }

// 110070 obj_Trigger_Pulse
INSTANCE_CREATE(rm_Cer_12_b, 4369) { ds_queue_enqueue(target, 109999); }

// 110071 obj_Trigger_Pulse
INSTANCE_CREATE(rm_Cer_12_b, 4370) { ds_queue_enqueue(target, 109998); }

// 110072 obj_Trigger_Pulse
INSTANCE_CREATE(rm_Cer_12_b, 4371) { ds_queue_enqueue(target, 110056); }

// 110107 obj_Trigger_On
INSTANCE_CREATE(rm_Cer_12_b, 4372)
{
    // On half of a pair with 110108; both name 109934 and both clear PLAYER_TRIGGER, so the two
    // blocks should be edited together.
    ds_queue_enqueue(target, 109934);
    PLAYER_TRIGGER = 0;
}

// 110108 obj_Trigger_Off
INSTANCE_CREATE(rm_Cer_12_b, 4373)
{
    ds_queue_enqueue(target, 109934);
    PLAYER_TRIGGER = 0;
}

// 110149 obj_Drill_Spawn_Left
INSTANCE_CREATE(rm_Cer_12_b, 4374)
{
    skin = "Deep3";
    ds_queue_enqueue(target, 110156);
}

// 110150 obj_Drill_Spawn_Left
INSTANCE_CREATE(rm_Cer_12_b, 4375)
{
    // Start of the chain in order: trigger 110165 signals this drill, the drill signals pulse
    // 110164, and the pulse signals spawner 110163.
    skin = "Ice5";
    FACE_LEFT = 1;
    ds_queue_enqueue(target, 110164);
}

// 110154 obj_Drill_Spawn_Left
INSTANCE_CREATE(rm_Cer_12_b, 4376)
{
    skin = "Stone5";
    FACE_LEFT = 1;
    ds_queue_enqueue(target, 110156);
}

// 110155 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_Cer_12_b, 4377)
{
    spawn_limit = 2;
    start_slot = 16;
    spawn_obj = obj_Ai_New_Melee;
    POD_SHIELD = 1;
    SPAWN_BURST = 1;
}

// 110156 obj_Trigger_Pulse
INSTANCE_CREATE(rm_Cer_12_b, 4378)
{
    AM_ON = 0;
    ds_queue_enqueue(target, 110155);
}

// 110157 obj_Trigger_On
INSTANCE_CREATE(rm_Cer_12_b, 4379) { ds_queue_enqueue(target, 110154); }

// 110159 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_Cer_12_b, 4380)
{
    spawn_limit = 2;
    start_slot = 12;
    spawn_obj = obj_Ai_New_Melee;
    POD_SHIELD = 1;
    SPAWN_BURST = 1;
}

// 110160 obj_Trigger_Pulse
INSTANCE_CREATE(rm_Cer_12_b, 4381)
{
    AM_ON = 0;
    ds_queue_enqueue(target, 110159);
}

// 110161 obj_Trigger_On
INSTANCE_CREATE(rm_Cer_12_b, 4382) { ds_queue_enqueue(target, 110149); }

// 110163 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_Cer_12_b, 4383)
{
    // Burst spawner at the end of the chain from drill 110150, with a slot above the 0 to 10 range
    // of the directly pulsed ones.
    spawn_limit = 2;
    start_slot = 14;
    spawn_obj = obj_Ai_New_Melee;
    POD_SHIELD = 1;
    SPAWN_BURST = 1;
}

// 110164 obj_Trigger_Pulse
INSTANCE_CREATE(rm_Cer_12_b, 4384)
{
    // Starts off so that the pulse waits for drill 110150 instead of feeding the spawner from the
    // start of the room.
    AM_ON = 0;
    ds_queue_enqueue(target, 110163);
}

// 110165 obj_Trigger_On
INSTANCE_CREATE(rm_Cer_12_b, 4385) { ds_queue_enqueue(target, 110150); }

// 110170 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_Cer_12_b, 4386)
{
    // Fed by pulse 110173, which the vertical drill 110171 signals. SPAWN_BURST separates it from
    // the plain spawner 110050 on the same slot.
    spawn_limit = 2;
    start_slot = 0;
    spawn_obj = obj_Ai_New_Pod_Mk2;
    POD_SHIELD = 1;
    SPAWN_BURST = 1;
}

// 110171 obj_Drill_Spawner_Vert
INSTANCE_CREATE(rm_Cer_12_b, 4387)
{
    // The vertical drill sits in the same kind of chain as the sideways ones: trigger 110172, this
    // drill, pulse 110173, spawner 110170.
    skin = "Stone4";
    ds_queue_enqueue(target, 110173);
}

// 110172 obj_Trigger_On
INSTANCE_CREATE(rm_Cer_12_b, 4388) { ds_queue_enqueue(target, 110171); }

// 110173 obj_Trigger_Pulse
INSTANCE_CREATE(rm_Cer_12_b, 4389)
{
    // Off at the start; the signal from drill 110171 is what sets this pulse going.
    AM_ON = 0;
    ds_queue_enqueue(target, 110170);
}

// 110177 obj_Tip_Trigger
INSTANCE_CREATE(rm_Cer_12_b, 4390) { tip_num = 1; }

// 110178 obj_Tip_Trigger
INSTANCE_CREATE(rm_Cer_12_b, 4391) { tip_num = 2; }

// 110179 obj_Tip_Trigger
INSTANCE_CREATE(rm_Cer_12_b, 4392) { tip_num = 2; }

// 110180 obj_Tip_Trigger
INSTANCE_CREATE(rm_Cer_12_b, 4393) { tip_num = 3; }

// 110210 obj_Resource_Crate_Silver
INSTANCE_CREATE(rm_Cer_12_b, 4394) { crate_num = 323; }
