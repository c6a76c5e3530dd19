// rm_Cer_12_d, the Ceres mission of the power vaults and pistons: three vaults start piston clocks, the
// fourth switches four lasers on, a Centurion, a lever door and four pulsed spawners.
#include "game/kit/Kit.h"

// Sets up a mission in which power vaults start machinery. The room code prepares the shared
// controllers, and the instance blocks give the placed objects their start states and target
// queues. Three vaults are objectives, and each signals its own clock; every clock starts off and
// drives one group directly and another through an inverter. The fourth vault is not flagged as an
// objective and leads through an inverter to four lasers that also start off. Each vault has a
// second, direct target besides, so its queue holds two ids.
VARIABLES(AM_OBJ, AM_ON, CAN_DELETE, POD_SHIELD, crate_num, last_room, nearest_objective_id, objective_controller,
          offset_x, radar_div, radar_image, skin, spawn_limit, spawn_obj, spin_speed, stage_num, start_slot,
          target, tip_file, velocity_Limit, victory_Check);
SCRIPTS(set_Ceres_Particles, setup_Level);

ROOM_CREATE(rm_Cer_12_d)
{
    show_debug_message("Starting level: " + room_get_name(room));
    setup_Level();
    set_Ceres_Particles();
    // Clears the nearest objective with noone (-4) before this room's own objectives come into
    // play.
    global.nearest_objective_id = -4;
    of(obj_ControlPanel)[stage_num] = 1;
    WITH(global.objective_controller)
    {
        victory_Check = 1;
        last_room = 1;
    }
    of(obj_Player_Info)[velocity_Limit] = 190;
    of(obj_ControlPanel)[radar_image] = spr_Radar_E2M12d;
    of(obj_ControlPanel)[radar_div] = 25;
    of(obj_ControlPanel)[offset_x] = 9;
    // Tip numbers do not simply count up with the room letters: rm_Cer_12_c uses 19 and this room
    // 21.
    of(obj_Objective_Controller)[tip_file] = "obj_tip_Cer_21";
    // Raised on the controller after its tip name is in place.
    WITH(obj_Objective_Controller) { event_user(3); }
}

// 110883 obj_Asteroid_Laser_Large
INSTANCE_CREATE(rm_Cer_12_d, 4463)
{
    // One of four lasers with the same start state. They are switched as a group by inverter
    // 110959, so a laser added to the group also needs an entry in that queue.
    AM_ON = 0;
    skin = "ice";
}

// 110891 obj_Trigger_On
INSTANCE_CREATE(rm_Cer_12_d, 4464) { ds_queue_enqueue(target, 110884); }

// 110892 obj_Asteroid_Laser_Large
INSTANCE_CREATE(rm_Cer_12_d, 4465)
{
    AM_ON = 0;
    skin = "ice";
}

// 110893 obj_Asteroid_Laser_Large
INSTANCE_CREATE(rm_Cer_12_d, 4466)
{
    AM_ON = 0;
    skin = "ice";
}

// 110894 obj_Asteroid_Laser_Large
INSTANCE_CREATE(rm_Cer_12_d, 4467)
{
    AM_ON = 0;
    skin = "ice";
}

// 110897 obj_Power_dispenser
INSTANCE_CREATE(rm_Cer_12_d, 4468) { AM_ON = 1; }

// 110959 obj_Trigger_Inverter
INSTANCE_CREATE(rm_Cer_12_d, 4469)
{
    // Fans one signal from vault 110988 out to all four lasers. An id left out of this queue would
    // keep its laser at AM_ON = 0 when the vault acts.
    ds_queue_enqueue(target, 110892);
    ds_queue_enqueue(target, 110893);
    ds_queue_enqueue(target, 110894);
    ds_queue_enqueue(target, 110883);
}

// 110965 obj_Trigger_Tick_Tock
INSTANCE_CREATE(rm_Cer_12_d, 4470)
{
    // The smallest clock: 110899 gets the signal directly and 110898 gets it inverted through
    // 110972. Vault 111002 starts it.
    ds_queue_enqueue(target, 110899);
    ds_queue_enqueue(target, 110972);
    AM_ON = 0;
}

// 110966 obj_Trigger_Tick_Tock
INSTANCE_CREATE(rm_Cer_12_d, 4471)
{
    // Four direct targets and inverter 110973, which adds 110901 and 110900, make six end objects
    // in opposite groups of four and two. Vault 111003 starts it.
    ds_queue_enqueue(target, 110907);
    ds_queue_enqueue(target, 110906);
    ds_queue_enqueue(target, 110909);
    ds_queue_enqueue(target, 110908);
    ds_queue_enqueue(target, 110973);
    AM_ON = 0;
}

// 110967 obj_Trigger_Tick_Tock
INSTANCE_CREATE(rm_Cer_12_d, 4472)
{
    // Two direct targets, 110902 and 110904, alternate with 110903 and 110905 behind inverter
    // 110974. Vault 111004 starts it.
    ds_queue_enqueue(target, 110902);
    ds_queue_enqueue(target, 110904);
    ds_queue_enqueue(target, 110974);
    // Without this the clock would already run before its vault is powered.
    AM_ON = 0;
}

// 110972 obj_Trigger_Inverter
INSTANCE_CREATE(rm_Cer_12_d, 4473) { ds_queue_enqueue(target, 110898); }

// 110973 obj_Trigger_Inverter
INSTANCE_CREATE(rm_Cer_12_d, 4474)
{
    // Belongs to clock 110966; both ids here work against that clock's four direct targets.
    ds_queue_enqueue(target, 110901);
    ds_queue_enqueue(target, 110900);
}

// 110974 obj_Trigger_Inverter
INSTANCE_CREATE(rm_Cer_12_d, 4475)
{
    // Belongs to clock 110967 and holds the odd-numbered half of its four end objects.
    ds_queue_enqueue(target, 110903);
    ds_queue_enqueue(target, 110905);
}

// 110976 obj_Resource_Crate_Gold
INSTANCE_CREATE(rm_Cer_12_d, 4476) { crate_num = 25; }

// 110977 obj_Trigger_On
INSTANCE_CREATE(rm_Cer_12_d, 4477) { ds_queue_enqueue(target, 110911); }

// 110978 obj_Trigger_Off
INSTANCE_CREATE(rm_Cer_12_d, 4478) { ds_queue_enqueue(target, 110911); }

// 110988 obj_Power_Vault
INSTANCE_CREATE(rm_Cer_12_d, 4479)
{
    // Has no AM_OBJ line, unlike the other three vaults. It reaches the lasers through inverter
    // 110959 and signals 111050 directly.
    ds_queue_enqueue(target, 110959);
    ds_queue_enqueue(target, 111050);
}

// 110989 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_Cer_12_d, 4480)
{
    // The four spawners take slots 0, 2, 4 and 6; the two with lower ids have the higher slots, 4
    // and 6. Pulse 111009 feeds this one.
    spawn_limit = 2;
    start_slot = 4;
    spawn_obj = obj_Ai_New_Pod_Mk2;
    POD_SHIELD = 1;
}

// 110990 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_Cer_12_d, 4481)
{
    // Fed by 111012, the last of the four pulses, even though it is the second spawner by id.
    spawn_limit = 2;
    start_slot = 6;
    spawn_obj = obj_Ai_New_Melee;
    POD_SHIELD = 1;
}

// 111002 obj_Power_Vault
INSTANCE_CREATE(rm_Cer_12_d, 4482)
{
    // Flagged as an objective as well as being the starter of clock 110965; 111051 is its direct
    // second target.
    AM_OBJ = 1;
    ds_queue_enqueue(target, 110965);
    ds_queue_enqueue(target, 111051);
}

// 111003 obj_Power_Vault
INSTANCE_CREATE(rm_Cer_12_d, 4483)
{
    // Starts clock 110966, the one with the most targets, and signals 111052.
    AM_OBJ = 1;
    ds_queue_enqueue(target, 110966);
    ds_queue_enqueue(target, 111052);
}

// 111004 obj_Power_Vault
INSTANCE_CREATE(rm_Cer_12_d, 4484)
{
    // Starts clock 110967 and signals 111053.
    AM_OBJ = 1;
    ds_queue_enqueue(target, 110967);
    ds_queue_enqueue(target, 111053);
}

// 111007 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_Cer_12_d, 4485)
{
    // Holds slot 0 and is the only tank spawner in the room; pulse 111010 feeds it.
    spawn_limit = 2;
    start_slot = 0;
    spawn_obj = obj_Ai_New_Tank;
    POD_SHIELD = 1;
}

// 111008 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_Cer_12_d, 4486)
{
    spawn_limit = 2;
    start_slot = 2;
    spawn_obj = obj_Ai_New_Scout;
    POD_SHIELD = 1;
}

// 111009 obj_Trigger_Pulse
INSTANCE_CREATE(rm_Cer_12_d, 4487) { ds_queue_enqueue(target, 110989); }

// 111010 obj_Trigger_Pulse
INSTANCE_CREATE(rm_Cer_12_d, 4488) { ds_queue_enqueue(target, 111007); }

// 111011 obj_Trigger_Pulse
INSTANCE_CREATE(rm_Cer_12_d, 4489) { ds_queue_enqueue(target, 111008); }

// 111012 obj_Trigger_Pulse
INSTANCE_CREATE(rm_Cer_12_d, 4490) { ds_queue_enqueue(target, 110990); }

// 111032 obj_pf_tweaker
INSTANCE_CREATE(rm_Cer_12_d, 4491) { CAN_DELETE = 0; }

// 111033 obj_pf_tweaker
INSTANCE_CREATE(rm_Cer_12_d, 4492) { CAN_DELETE = 0; }

// 111126 obj_Wheel
INSTANCE_CREATE(rm_Cer_12_d, 4493) { spin_speed = -2; }

// 111129 obj_Resource_Crate_Silver
INSTANCE_CREATE(rm_Cer_12_d, 4494) { crate_num = 325; }
