// rm_Cer_12_c, the Ceres mission of the three reactors: two uranium dispensers, doors worked by trigger pairs
// beside levers and a seesaw, pulsed spawners and three drills that start burst spawners.
#include "game/kit/Kit.h"

// Configures the reactor mission: shared controllers in the room code, then placed objects in the
// instance blocks. Doors are driven by pairs of on and off triggers that name the same ids, so the
// two halves of a pair have to stay in step. Enemies come by two paths, either from a pulse
// straight to a spawner, or from a trigger through a drill and a pulse to a burst spawner. The
// three reactors are flagged as objectives one by one, and two dispensers start switched on.
VARIABLES(AM_OBJ, AM_ON, FACE_LEFT, PLAYER_TRIGGER, POD_SHIELD, SPAWN_BURST, crate_num, last_room,
          nearest_objective_id, objective_controller, offset_x, radar_div, radar_image, skin, spawn_limit,
          spawn_obj, stage_num, start_slot, target, tip_file, velocity_Limit, victory_Check);
SCRIPTS(set_Ceres_Particles, setup_Level);

ROOM_CREATE(rm_Cer_12_c)
{
    show_debug_message("Starting level: " + room_get_name(room));
    setup_Level();
    set_Ceres_Particles();
    // Starts with noone (-4) as nearest objective, since an id from another room would mean
    // nothing here.
    global.nearest_objective_id = -4;
    of(obj_ControlPanel)[stage_num] = 1;
    // Goes through the global handle, while the user event below finds the controller by object
    // name; both set up objective handling.
    WITH(global.objective_controller)
    {
        victory_Check = 1;
        last_room = 1;
    }
    of(obj_Player_Info)[velocity_Limit] = 190;
    of(obj_ControlPanel)[radar_image] = spr_Radar_E2M12c;
    of(obj_ControlPanel)[radar_div] = 25;
    of(obj_ControlPanel)[offset_x] = 9;
    // Must stay above the user event, which could otherwise run with a tip name from before.
    of(obj_Objective_Controller)[tip_file] = "obj_tip_Cer_19";
    WITH(obj_Objective_Controller) { event_user(3); }
}

// 110612 obj_Objective_Uranium_Dispenser
INSTANCE_CREATE(rm_Cer_12_c, 4426) { AM_ON = 1; }

// 110619 obj_Trigger_On
INSTANCE_CREATE(rm_Cer_12_c, 4427)
{
    // One trigger works two targets, 110613 and 110614. Its partner 110620 lists the same two, so
    // adding a third here alone would leave it without an off signal from that partner.
    ds_queue_enqueue(target, 110613);
    ds_queue_enqueue(target, 110614);
    PLAYER_TRIGGER = 0;
}

// 110620 obj_Trigger_Off
INSTANCE_CREATE(rm_Cer_12_c, 4428)
{
    // Mirrors the queue of 110619. PLAYER_TRIGGER is cleared in both halves, unlike the pairs on
    // 110624 and 110616, which keep the object's default.
    ds_queue_enqueue(target, 110613);
    ds_queue_enqueue(target, 110614);
    PLAYER_TRIGGER = 0;
}

// 110621 obj_Objective_Reactor
INSTANCE_CREATE(rm_Cer_12_c, 4429) { AM_OBJ = 1; }

// 110622 obj_Objective_Reactor
INSTANCE_CREATE(rm_Cer_12_c, 4430) { AM_OBJ = 1; }

// 110623 obj_Objective_Reactor
INSTANCE_CREATE(rm_Cer_12_c, 4431) { AM_OBJ = 1; }

// 110625 obj_Resource_Crate_Gold
INSTANCE_CREATE(rm_Cer_12_c, 4432) { crate_num = 24; }

// 110628 obj_BuzzSaw
INSTANCE_CREATE(rm_Cer_12_c, 4433) { FACE_LEFT = 0; }

// 110638 obj_Trigger_On
INSTANCE_CREATE(rm_Cer_12_c, 4434) { ds_queue_enqueue(target, 110624); }

// 110639 obj_Trigger_Off
INSTANCE_CREATE(rm_Cer_12_c, 4435) { ds_queue_enqueue(target, 110624); }

// 110640 obj_Objective_Uranium_Dispenser
INSTANCE_CREATE(rm_Cer_12_c, 4436) { AM_ON = 1; }

// 110649 obj_Trigger_On
INSTANCE_CREATE(rm_Cer_12_c, 4437) { ds_queue_enqueue(target, 110616); }

// 110650 obj_Trigger_Off
INSTANCE_CREATE(rm_Cer_12_c, 4438) { ds_queue_enqueue(target, 110616); }

// 110718 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_Cer_12_c, 4439)
{
    // Fed by pulse 110728, not by the first pulse in the list: 110727 goes to 110719.
    spawn_limit = 2;
    start_slot = 6;
    spawn_obj = obj_Ai_New_Pod_Mk2;
    POD_SHIELD = 1;
}

// 110719 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_Cer_12_c, 4440)
{
    // The five plain spawners hold slots 0, 2, 4, 6 and 8; this one has 4 although it comes second
    // by id.
    spawn_limit = 2;
    start_slot = 4;
    spawn_obj = obj_Ai_New_Pod;
    POD_SHIELD = 1;
}

// 110720 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_Cer_12_c, 4441)
{
    spawn_limit = 2;
    start_slot = 2;
    spawn_obj = obj_Ai_New_Scout;
    POD_SHIELD = 1;
}

// 110721 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_Cer_12_c, 4442)
{
    // Slot 0 is also given to burst spawners 110772 and 110773, so the number is not unique in
    // this room.
    spawn_limit = 2;
    start_slot = 0;
    spawn_obj = obj_Ai_New_Hunter;
    POD_SHIELD = 1;
}

// 110722 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_Cer_12_c, 4443)
{
    // The highest slot among the plain spawners; pulse 110731 feeds it.
    spawn_limit = 2;
    start_slot = 8;
    spawn_obj = obj_Ai_New_Pod;
    POD_SHIELD = 1;
}

// 110727 obj_Trigger_Pulse
INSTANCE_CREATE(rm_Cer_12_c, 4444) { ds_queue_enqueue(target, 110719); }

// 110728 obj_Trigger_Pulse
INSTANCE_CREATE(rm_Cer_12_c, 4445) { ds_queue_enqueue(target, 110718); }

// 110729 obj_Trigger_Pulse
INSTANCE_CREATE(rm_Cer_12_c, 4446) { ds_queue_enqueue(target, 110720); }

// 110730 obj_Trigger_Pulse
INSTANCE_CREATE(rm_Cer_12_c, 4447) { ds_queue_enqueue(target, 110721); }

// 110731 obj_Trigger_Pulse
INSTANCE_CREATE(rm_Cer_12_c, 4448) { ds_queue_enqueue(target, 110722); }

// 110769 obj_Drill_Spawn_Left
INSTANCE_CREATE(rm_Cer_12_c, 4449)
{
    // Chain for this drill: trigger 110782 signals it, it signals pulse 110780, and that pulse
    // signals spawner 110774. FACE_LEFT is set here only among the three drills; the other two
    // keep the default.
    skin = "Deep6";
    FACE_LEFT = 1;
    ds_queue_enqueue(target, 110780);
}

// 110770 obj_Drill_Spawn_Left
INSTANCE_CREATE(rm_Cer_12_c, 4450)
{
    // Trigger 110781 signals this drill, and its pulse 110779 leads to spawner 110773.
    skin = "Rock1";
    ds_queue_enqueue(target, 110779);
}

// 110771 obj_Drill_Spawn_Left
INSTANCE_CREATE(rm_Cer_12_c, 4451)
{
    // Trigger 110783 signals this drill, and its pulse 110778 leads to spawner 110772. Trigger,
    // drill and pulse ids do not run in parallel, so trace each link by its queue.
    skin = "Ice3";
    ds_queue_enqueue(target, 110778);
}

// 110772 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_Cer_12_c, 4452)
{
    // End of the chain from drill 110771. It has the same settings as 110773, so only the id and
    // the pulse that feeds it tell the two apart.
    spawn_limit = 2;
    start_slot = 0;
    spawn_obj = obj_Ai_New_Pod;
    POD_SHIELD = 1;
    SPAWN_BURST = 1;
}

// 110773 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_Cer_12_c, 4453)
{
    spawn_limit = 2;
    start_slot = 0;
    spawn_obj = obj_Ai_New_Pod;
    POD_SHIELD = 1;
    SPAWN_BURST = 1;
}

// 110774 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_Cer_12_c, 4454)
{
    // End of the chain from drill 110769, and the only burst spawner here with slot 16 and the Mk2
    // pod.
    spawn_limit = 2;
    start_slot = 16;
    spawn_obj = obj_Ai_New_Pod_Mk2;
    POD_SHIELD = 1;
    SPAWN_BURST = 1;
}

// 110778 obj_Trigger_Pulse
INSTANCE_CREATE(rm_Cer_12_c, 4455)
{
    // Off until drill 110771 signals it; started on, it would not wait for the drill.
    AM_ON = 0;
    ds_queue_enqueue(target, 110772);
}

// 110779 obj_Trigger_Pulse
INSTANCE_CREATE(rm_Cer_12_c, 4456) { ds_queue_enqueue(target, 110773); }

// 110780 obj_Trigger_Pulse
INSTANCE_CREATE(rm_Cer_12_c, 4457)
{
    // Queue and switch are independent settings, so their order does not matter: the pulse starts
    // off and leads to 110774 once drill 110769 signals it.
    ds_queue_enqueue(target, 110774);
    AM_ON = 0;
}

// 110781 obj_Trigger_On
INSTANCE_CREATE(rm_Cer_12_c, 4458) { ds_queue_enqueue(target, 110770); }

// 110782 obj_Trigger_On
INSTANCE_CREATE(rm_Cer_12_c, 4459) { ds_queue_enqueue(target, 110769); }

// 110783 obj_Trigger_On
INSTANCE_CREATE(rm_Cer_12_c, 4460) { ds_queue_enqueue(target, 110771); }

// 110806 obj_Resource_Crate_Silver
INSTANCE_CREATE(rm_Cer_12_c, 4461) { crate_num = 324; }
