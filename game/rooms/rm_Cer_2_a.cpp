// rm_Cer_2_a, the first room of the Ceres gun trial: the room code, and the placed instances' codes (moving
// targets, the trigger network, machine looks, the secret and the rival's radio lines).
#include "game/kit/Kit.h"

// Sets up a shooting stage with a time limit and no objective to point at, then tunes single
// placed instances. The room code writes the stage number, score display and limits to the
// controllers after the shared setup. Each instance block overrides just the fields it names and
// leaves the rest as the Create event set them. Triggers are wired by adding instances to their
// target queue, either by literal id or as the nearest one of a kind to a position.
VARIABLES(AM_RED, FACE_LEFT, GUN_ON, P_ROCKET_ON, control_panel, face_dir, hud_TARGET_SCORE, local_head_data,
          local_text_data, nearest_objective_id, objective_controller, secret_num, skin, speed_x, speed_y, stage_num,
          target, time_Limit, velocity_Limit, victory_Check);
SCRIPTS(set_Ceres_Particles, setup_Level);

ROOM_CREATE(rm_Cer_2_a)
{
    show_debug_message("Starting level Asteroids 1c");
    setup_Level();
    set_Ceres_Particles();
    // noone is the constant -4, the same value that rm_Cer_2_c writes as a number.
    global.nearest_objective_id = noone;
    of(obj_ControlPanel)[stage_num] = 1;
    of(global.control_panel)[hud_TARGET_SCORE] = 1;
    // Only the rocket flag is cleared; P_GUN_ON, which the race in rm_Cer_1_d also clears, is left
    // alone here.
    global.P_ROCKET_ON = 0;
    WITH(global.objective_controller) { victory_Check = 1; }
    of(obj_Player_Info)[velocity_Limit] = 190;
    of(obj_Objective_Controller)[time_Limit] = 7000;
}

INSTANCE_CREATE(rm_Cer_2_a, 3310) { speed_y = 1.6; }

INSTANCE_CREATE(rm_Cer_2_a, 3311)
{
    // Room y grows downwards, so a negative speed_y points up: 1 and -1 together give a diagonal
    // to the upper right.
    speed_x = 1;
    speed_y = -1;
}

// GameMaker angles run counterclockwise from the right, so 180 points left.
INSTANCE_CREATE(rm_Cer_2_a, 3313) { face_dir = 180; }
INSTANCE_CREATE(rm_Cer_2_a, 3314) { speed_x = 3; }
INSTANCE_CREATE(rm_Cer_2_a, 3315) { speed_y = 1; }
INSTANCE_CREATE(rm_Cer_2_a, 3316) { speed_x = 2; }
INSTANCE_CREATE(rm_Cer_2_a, 3317) { speed_y = 1.4; }
INSTANCE_CREATE(rm_Cer_2_a, 3318) { speed_y = 1.5; }

INSTANCE_CREATE(rm_Cer_2_a, 3319)
{
    speed_x = 0.5;
    speed_y = 1;
}

INSTANCE_CREATE(rm_Cer_2_a, 3320) { GUN_ON = 0; }
INSTANCE_CREATE(rm_Cer_2_a, 3321) { speed_x = 1.5; }
INSTANCE_CREATE(rm_Cer_2_a, 3322) { speed_x = -1.5; }
INSTANCE_CREATE(rm_Cer_2_a, 3323) { speed_x = 2; }
INSTANCE_CREATE(rm_Cer_2_a, 3324) { speed_y = 2; }
INSTANCE_CREATE(rm_Cer_2_a, 3325) { speed_y = 2; }
INSTANCE_CREATE(rm_Cer_2_a, 3326) { speed_y = 1; }

INSTANCE_CREATE(rm_Cer_2_a, 3327)
{
    speed_x = 2;
    speed_y = -1;
}

INSTANCE_CREATE(rm_Cer_2_a, 3328)
{
    speed_x = 1;
    speed_y = 1;
}

INSTANCE_CREATE(rm_Cer_2_a, 3329) { speed_y = 2; }

INSTANCE_CREATE(rm_Cer_2_a, 3330)
{
    speed_x = -2;
    speed_y = -1;
}

INSTANCE_CREATE(rm_Cer_2_a, 3331)
{
    speed_x = 1;
    speed_y = -1;
}

INSTANCE_CREATE(rm_Cer_2_a, 3332)
{
    speed_x = 2;
    speed_y = 1;
}

INSTANCE_CREATE(rm_Cer_2_a, 3333)
{
    // The two parts combine to a speed of 3, since 2.4 squared plus 1.8 squared is 9. That matches
    // the 3 of the next block, which sets speed_y alone.
    speed_x = 2.4;
    speed_y = -1.8;
}

INSTANCE_CREATE(rm_Cer_2_a, 3334) { speed_y = 3; }
INSTANCE_CREATE(rm_Cer_2_a, 3335) { speed_x = 0.75; }
INSTANCE_CREATE(rm_Cer_2_a, 3336) { speed_x = -0.75; }
// Besides the picture, sprite_index also sets the collision shape of an instance that has no mask
// of its own.
INSTANCE_CREATE(rm_Cer_2_a, 3337) { sprite_index = spr_Base_Blue; }
INSTANCE_CREATE(rm_Cer_2_a, 3338) { secret_num = 16; }

INSTANCE_CREATE(rm_Cer_2_a, 3339)
{
    ds_queue_enqueue(local_text_data, "Samll targets this time, rookie. You'll have to shoot better than that.");
    ds_queue_enqueue(local_head_data, "Hammer");
    ds_queue_enqueue(local_text_data, "Well, better than you, anyway.");
    ds_queue_enqueue(local_head_data, "Vexa");
}

INSTANCE_CREATE(rm_Cer_2_a, 3340) { ds_queue_enqueue(target, 102878); }

INSTANCE_CREATE(rm_Cer_2_a, 3342)
{
    AM_RED = 0;
    ds_queue_enqueue(target, instance_nearest(736, 1184, obj_Piston_Door));
}

INSTANCE_CREATE(rm_Cer_2_a, 3343) { ds_queue_enqueue(target, instance_nearest(988, 2680, obj_BuzzSaw)); }
INSTANCE_CREATE(rm_Cer_2_a, 3344) { ds_queue_enqueue(target, instance_nearest(2848, 1144, obj_Robot_Arm)); }

INSTANCE_CREATE(rm_Cer_2_a, 3345)
{
    AM_RED = 0;
    ds_queue_enqueue(target, instance_nearest(3584, 1848, obj_Piston_Door));
}

INSTANCE_CREATE(rm_Cer_2_a, 3346)
{
    // This is the door 3345 is wired to, with the opposite AM_RED. Both lookups use the same
    // position, so change them together or the pair will work different doors.
    AM_RED = 1;
    ds_queue_enqueue(target, instance_nearest(3584, 1848, obj_Piston_Door));
}

INSTANCE_CREATE(rm_Cer_2_a, 3347) { skin = "ceres_soil"; }
INSTANCE_CREATE(rm_Cer_2_a, 3348) { skin = "ice"; }
INSTANCE_CREATE(rm_Cer_2_a, 3349) { GUN_ON = 0; }
INSTANCE_CREATE(rm_Cer_2_a, 3350) { skin = "ice"; }
INSTANCE_CREATE(rm_Cer_2_a, 3351) { skin = "ceres_soil"; }
INSTANCE_CREATE(rm_Cer_2_a, 3352) { skin = "ceres_soil"; }
INSTANCE_CREATE(rm_Cer_2_a, 3353) { FACE_LEFT = 0; }
INSTANCE_CREATE(rm_Cer_2_a, 3354) { FACE_LEFT = 0; }
// A literal id is queued as a plain number and nothing checks it here, so it must be updated by
// hand if the target instance is replaced.
INSTANCE_CREATE(rm_Cer_2_a, 3355) { ds_queue_enqueue(target, 103087); }
INSTANCE_CREATE(rm_Cer_2_a, 3356) { ds_queue_enqueue(target, 103088); }

INSTANCE_CREATE(rm_Cer_2_a, 3357)
{
    ds_queue_enqueue(target, 103089);
    ds_queue_enqueue(target, 103086);
}

INSTANCE_CREATE(rm_Cer_2_a, 3358) { ds_queue_enqueue(target, 103090); }
