// rm_Cer_2_b, the second and last room of the Ceres gun trial: the room code, and the placed instances' codes
// (moving targets, laser trips on the doors, clocks and inverters on the pistons, machine looks, radio lines).
#include "game/kit/Kit.h"

// Sets up the next shooting stage in the same way as rm_Cer_2_a, additionally marking it as a last
// room, and then tunes single placed instances. Doors are wired in pairs: two triggers with
// opposite AM_RED values look up the same positions, so both act on the same doors. Other triggers
// queue literal instance ids. The rest of the blocks override a speed, skin, facing or gun flag
// and leave the other fields at their defaults.
VARIABLES(AM_RED, FACE_LEFT, GUN_ON, P_ROCKET_ON, control_panel, hud_TARGET_SCORE, last_room, local_head_data,
          local_text_data, nearest_objective_id, objective_controller, secret_num, skin, speed_x, speed_y, spin_speed,
          stage_num, target, time_Limit, velocity_Limit, victory_Check);
SCRIPTS(set_Ceres_Particles, setup_Level);

ROOM_CREATE(rm_Cer_2_b)
{
    show_debug_message("Starting level Ceres 2b");
    setup_Level();
    set_Ceres_Particles();
    global.nearest_objective_id = noone;
    of(obj_ControlPanel)[stage_num] = 2;
    of(global.control_panel)[hud_TARGET_SCORE] = 1;
    global.P_ROCKET_ON = 0;
    WITH(global.objective_controller)
    {
        // Both flags belong to the objective controller, so they are set inside WITH. rm_Cer_2_a
        // sets victory_Check alone.
        victory_Check = 1;
        last_room = 1;
    }
    of(obj_Player_Info)[velocity_Limit] = 190;
    of(obj_Objective_Controller)[time_Limit] = 7000;
}

INSTANCE_CREATE(rm_Cer_2_b, 3360) { GUN_ON = 0; }
// This block and the next use the same speed with opposite signs: -2 points up and 2 points down.
INSTANCE_CREATE(rm_Cer_2_b, 3361) { speed_y = -2; }
INSTANCE_CREATE(rm_Cer_2_b, 3362) { speed_y = 2; }
INSTANCE_CREATE(rm_Cer_2_b, 3363) { GUN_ON = 0; }

INSTANCE_CREATE(rm_Cer_2_b, 3364)
{
    // The combined speed is about 2.24, the square root of 4 plus 1, so this diagonal is a little
    // faster than a target with 2 on one axis.
    speed_x = 2;
    speed_y = 1;
}

INSTANCE_CREATE(rm_Cer_2_b, 3365) { speed_y = 2.5; }
INSTANCE_CREATE(rm_Cer_2_b, 3366) { speed_x = 3; }

INSTANCE_CREATE(rm_Cer_2_b, 3367)
{
    // One trigger can drive several doors, since each call adds another entry to its queue. Block
    // 3406 holds the red counterpart with the same two positions.
    AM_RED = 0;
    ds_queue_enqueue(target, instance_nearest(3136, 1152, obj_Piston_Door));
    ds_queue_enqueue(target, instance_nearest(3120, 1520, obj_Piston_Door));
}

INSTANCE_CREATE(rm_Cer_2_b, 3368) { speed_y = 2.2; }
INSTANCE_CREATE(rm_Cer_2_b, 3369) { speed_y = 1.5; }
INSTANCE_CREATE(rm_Cer_2_b, 3370) { speed_x = 2; }
INSTANCE_CREATE(rm_Cer_2_b, 3371) { speed_y = 1; }
INSTANCE_CREATE(rm_Cer_2_b, 3372) { speed_x = 2; }
INSTANCE_CREATE(rm_Cer_2_b, 3373) { speed_x = 2.5; }
INSTANCE_CREATE(rm_Cer_2_b, 3374) { speed_y = 3; }
INSTANCE_CREATE(rm_Cer_2_b, 3375) { speed_x = 0.5; }
INSTANCE_CREATE(rm_Cer_2_b, 3376) { speed_x = 1.6; }
INSTANCE_CREATE(rm_Cer_2_b, 3377) { speed_y = 3; }
INSTANCE_CREATE(rm_Cer_2_b, 3378) { speed_y = 1.6; }
INSTANCE_CREATE(rm_Cer_2_b, 3379) { speed_x = 1; }
INSTANCE_CREATE(rm_Cer_2_b, 3380) { speed_y = 3; }
INSTANCE_CREATE(rm_Cer_2_b, 3381) { speed_y = 1; }
INSTANCE_CREATE(rm_Cer_2_b, 3382) { speed_x = 2; }
INSTANCE_CREATE(rm_Cer_2_b, 3383) { speed_y = 1; }
INSTANCE_CREATE(rm_Cer_2_b, 3384) { speed_y = 2; }
INSTANCE_CREATE(rm_Cer_2_b, 3385) { speed_x = 1.7; }
INSTANCE_CREATE(rm_Cer_2_b, 3386) { speed_y = -1; }
INSTANCE_CREATE(rm_Cer_2_b, 3387) { secret_num = 17; }
INSTANCE_CREATE(rm_Cer_2_b, 3389) { sprite_index = spr_Base_Blue; }
INSTANCE_CREATE(rm_Cer_2_b, 3390) { speed_y = 2; }

INSTANCE_CREATE(rm_Cer_2_b, 3391)
{
    // The two queues pair up by position, so each text needs exactly one speaker entry, added in
    // the same order.
    ds_queue_enqueue(local_text_data, "I'll beat you this time, Vexa. Count on it.");
    ds_queue_enqueue(local_head_data, "Hammer");
    ds_queue_enqueue(local_text_data, "I doubt that very much.");
    ds_queue_enqueue(local_head_data, "Copilot");
}

INSTANCE_CREATE(rm_Cer_2_b, 3392)
{
    // The red half of a pair; 3395 is the blue half on the same retractable door. The search also
    // accepts objects derived from the one named, so a derived door placed nearer to this point
    // would be picked instead.
    AM_RED = 1;
    ds_queue_enqueue(target, instance_nearest(1512, 1784, obj_Retractable_Door));
}

INSTANCE_CREATE(rm_Cer_2_b, 3393) { skin = "ceres_soil"; }
INSTANCE_CREATE(rm_Cer_2_b, 3394) { skin = "ice"; }

INSTANCE_CREATE(rm_Cer_2_b, 3395)
{
    AM_RED = 0;
    ds_queue_enqueue(target, instance_nearest(1512, 1784, obj_Retractable_Door));
}

INSTANCE_CREATE(rm_Cer_2_b, 3396)
{
    // This trigger and 3397 share one piston door, and 3398 and 3399 share another. If a door is
    // moved, update the position in both blocks of its pair.
    AM_RED = 0;
    ds_queue_enqueue(target, instance_nearest(2864, 2688, obj_Piston_Door));
}

INSTANCE_CREATE(rm_Cer_2_b, 3397)
{
    AM_RED = 1;
    ds_queue_enqueue(target, instance_nearest(2864, 2688, obj_Piston_Door));
}

INSTANCE_CREATE(rm_Cer_2_b, 3398)
{
    AM_RED = 1;
    ds_queue_enqueue(target, instance_nearest(3848, 2104, obj_Piston_Door));
}

INSTANCE_CREATE(rm_Cer_2_b, 3399)
{
    AM_RED = 0;
    ds_queue_enqueue(target, instance_nearest(3848, 2104, obj_Piston_Door));
}

// The sign sets the direction of turning; rm_Cer_3_a gives its two wheels -1 and 1 to turn them
// against each other.
INSTANCE_CREATE(rm_Cer_2_b, 3400) { spin_speed = -2; }
INSTANCE_CREATE(rm_Cer_2_b, 3401) { FACE_LEFT = 0; }
INSTANCE_CREATE(rm_Cer_2_b, 3403) { skin = "ice"; }
INSTANCE_CREATE(rm_Cer_2_b, 3404) { skin = "ice"; }
INSTANCE_CREATE(rm_Cer_2_b, 3405) { FACE_LEFT = 0; }

INSTANCE_CREATE(rm_Cer_2_b, 3406)
{
    // Both doors of 3367 are repeated here. Leaving one out would let the blue trigger act on a
    // door that the red one never reaches.
    AM_RED = 1;
    ds_queue_enqueue(target, instance_nearest(3136, 1152, obj_Piston_Door));
    ds_queue_enqueue(target, instance_nearest(3120, 1520, obj_Piston_Door));
}

INSTANCE_CREATE(rm_Cer_2_b, 3408) { FACE_LEFT = 0; }
INSTANCE_CREATE(rm_Cer_2_b, 3409) { skin = "ceres_soil"; }
// GUN_ON is this instance's own flag and is separate from the global P_GUN_ON, so the player's gun
// is not affected.
INSTANCE_CREATE(rm_Cer_2_b, 3410) { GUN_ON = 0; }
INSTANCE_CREATE(rm_Cer_2_b, 3411) { GUN_ON = 0; }
INSTANCE_CREATE(rm_Cer_2_b, 3412) { skin = "ceres_soil"; }
INSTANCE_CREATE(rm_Cer_2_b, 3413) { skin = "ceres_soil"; }
INSTANCE_CREATE(rm_Cer_2_b, 3414) { skin = "ceres_soil"; }
INSTANCE_CREATE(rm_Cer_2_b, 3415) { skin = "ceres_soil"; }
INSTANCE_CREATE(rm_Cer_2_b, 3416) { skin = "ceres_soil"; }
INSTANCE_CREATE(rm_Cer_2_b, 3417) { skin = "ceres_soil"; }

INSTANCE_CREATE(rm_Cer_2_b, 3418)
{
    // The ids are used as they stand, with no position lookup, so moving the targets does no harm,
    // but replacing one leaves a stale number in the queue.
    ds_queue_enqueue(target, 103357);
    ds_queue_enqueue(target, 103362);
}

INSTANCE_CREATE(rm_Cer_2_b, 3419) { ds_queue_enqueue(target, 103358); }

INSTANCE_CREATE(rm_Cer_2_b, 3420)
{
    ds_queue_enqueue(target, 103359);
    ds_queue_enqueue(target, 103364);
}

INSTANCE_CREATE(rm_Cer_2_b, 3421) { ds_queue_enqueue(target, 103360); }
