// rm_Ast_1_b, the second stage of the first asteroid trial: the room code that sets the race up, and the
// placed instances' creation codes (a gate chain found by position, three moving gates, the race lamps, a
// secret, the spawn's heading, the rival, a robot arm and its trigger, and the radio exchange at the start).
#include "game/kit/Kit.h"

VARIABLES(AUTO_OBJ_ARROW, AUTO_TARGET_ON, FACE_LEFT, IS_RACE, P_GUN_ON, P_ROCKET_ON, first_Gate, gate_On,
          last_Gate, local_head_data, local_text_data, move_dist, move_speed, my_path, nearest_objective_id,
          next_Gate, objective_controller, race_pos, secret_num, stage_num, start_rotation, target, time_Limit,
          velocity_Limit, victory_Check);
SCRIPTS(set_Asteroid_Particles, setup_Level);

ROOM_CREATE(rm_Ast_1_b)
{
    show_debug_message("Starting level Asteroids 1b");
    setup_Level();
    set_Asteroid_Particles();
    global.AUTO_TARGET_ON = 0;
    global.nearest_objective_id = 103535;
    of(obj_ControlPanel)[stage_num] = 2;
    global.P_GUN_ON = 0;
    global.P_ROCKET_ON = 0;
    WITH(global.objective_controller)
    {
        victory_Check = 1;
        AUTO_OBJ_ARROW = 0;
    }
    of(obj_Player_Info)[velocity_Limit] = 210;
    of(obj_Objective_Controller)[time_Limit] = 6000;
}

INSTANCE_CREATE(rm_Ast_1_b, 3460) { secret_num = 2; } // 103533

// The gate chain, each gate finding the next as the gate nearest a point:
// 103535 (lit at start) > 103536 > 103537 > 103538 > 103534 > 103539 > ... > 103545.
INSTANCE_CREATE(rm_Ast_1_b, 3461) { next_Gate = instance_nearest(1472, 2336, obj_Gate); } // 103534

INSTANCE_CREATE(rm_Ast_1_b, 3462) // 103535
{
    next_Gate = instance_nearest(1024, 1472, obj_Gate);
    gate_On = 1;
    first_Gate = 1;
}

INSTANCE_CREATE(rm_Ast_1_b, 3463) { next_Gate = instance_nearest(928, 2208, obj_Gate); } // 103536
INSTANCE_CREATE(rm_Ast_1_b, 3464) { next_Gate = instance_nearest(832, 2688, obj_Gate); } // 103537
INSTANCE_CREATE(rm_Ast_1_b, 3465) { next_Gate = instance_nearest(1152, 2880, obj_Gate); } // 103538

INSTANCE_CREATE(rm_Ast_1_b, 3466) // 103539
{
    next_Gate = instance_nearest(1664, 1792, obj_Gate);
    move_speed = 2;
    move_dist = 3;
}

INSTANCE_CREATE(rm_Ast_1_b, 3467) { next_Gate = instance_nearest(1696, 1152, obj_Gate); } // 103540

INSTANCE_CREATE(rm_Ast_1_b, 3468) // 103541
{
    next_Gate = instance_nearest(1760, 512, obj_Gate);
    move_speed = 1;
    move_dist = 10;
}

INSTANCE_CREATE(rm_Ast_1_b, 3469) { next_Gate = instance_nearest(2176, 1088, obj_Gate); } // 103542

INSTANCE_CREATE(rm_Ast_1_b, 3470) // 103543
{
    next_Gate = instance_nearest(2272, 1888, obj_Gate);
    move_speed = 2;
    move_dist = 6;
}

INSTANCE_CREATE(rm_Ast_1_b, 3471) { next_Gate = instance_nearest(2432, 2592, obj_Gate); } // 103544
INSTANCE_CREATE(rm_Ast_1_b, 3472) { last_Gate = 1; } // 103545

INSTANCE_CREATE(rm_Ast_1_b, 3473) { start_rotation = 180; } // 103546

INSTANCE_CREATE(rm_Ast_1_b, 3474) // 103679
{
    my_path = pt_Ast_1_b;
    IS_RACE = 1;
}

// The race lamps, numbered along the track (103695 and 103706 run no code).
INSTANCE_CREATE(rm_Ast_1_b, 3475) { race_pos = 1; } // 103680
INSTANCE_CREATE(rm_Ast_1_b, 3476) { race_pos = 2; } // 103681
INSTANCE_CREATE(rm_Ast_1_b, 3478) { race_pos = 4; } // 103683
INSTANCE_CREATE(rm_Ast_1_b, 3479) { race_pos = 5; } // 103684
INSTANCE_CREATE(rm_Ast_1_b, 3480) { race_pos = 50; } // 103685
INSTANCE_CREATE(rm_Ast_1_b, 3481) { race_pos = 7; } // 103686
INSTANCE_CREATE(rm_Ast_1_b, 3482) { race_pos = 34; } // 103687
INSTANCE_CREATE(rm_Ast_1_b, 3483) { race_pos = 9; } // 103688
INSTANCE_CREATE(rm_Ast_1_b, 3484) { race_pos = 48; } // 103689
INSTANCE_CREATE(rm_Ast_1_b, 3485) { race_pos = 11; } // 103690
INSTANCE_CREATE(rm_Ast_1_b, 3486) { race_pos = 47; } // 103691
INSTANCE_CREATE(rm_Ast_1_b, 3487) { race_pos = 13; } // 103692
INSTANCE_CREATE(rm_Ast_1_b, 3488) { race_pos = 46; } // 103693
INSTANCE_CREATE(rm_Ast_1_b, 3489) { race_pos = 15; } // 103694
INSTANCE_CREATE(rm_Ast_1_b, 3490) { race_pos = 17; } // 103696
INSTANCE_CREATE(rm_Ast_1_b, 3491) { race_pos = 44; } // 103697
INSTANCE_CREATE(rm_Ast_1_b, 3492) { race_pos = 19; } // 103698
INSTANCE_CREATE(rm_Ast_1_b, 3493) { race_pos = 43; } // 103699
INSTANCE_CREATE(rm_Ast_1_b, 3494) { race_pos = 21; } // 103700
INSTANCE_CREATE(rm_Ast_1_b, 3495) { race_pos = 42; } // 103701
INSTANCE_CREATE(rm_Ast_1_b, 3496) { race_pos = 23; } // 103702
INSTANCE_CREATE(rm_Ast_1_b, 3497) { race_pos = 24; } // 103703
INSTANCE_CREATE(rm_Ast_1_b, 3498) { race_pos = 40; } // 103704
INSTANCE_CREATE(rm_Ast_1_b, 3499) { race_pos = 26; } // 103705
INSTANCE_CREATE(rm_Ast_1_b, 3500) { race_pos = 28; } // 103707
INSTANCE_CREATE(rm_Ast_1_b, 3501) { race_pos = 38; } // 103708
INSTANCE_CREATE(rm_Ast_1_b, 3502) { race_pos = 30; } // 103709
INSTANCE_CREATE(rm_Ast_1_b, 3503) { race_pos = 37; } // 103710
INSTANCE_CREATE(rm_Ast_1_b, 3504) { race_pos = 36; } // 103711
INSTANCE_CREATE(rm_Ast_1_b, 3505) { race_pos = 35; } // 103712

INSTANCE_CREATE(rm_Ast_1_b, 3506) { FACE_LEFT = 0; } // 103713

// The trigger signals the robot arm nearest its point, 103713.
INSTANCE_CREATE(rm_Ast_1_b, 3507) { ds_queue_enqueue(target, instance_nearest(804, 1396, obj_Robot_Arm)); } // 103729

// Two lines of the rival and the pilot's answer.
INSTANCE_CREATE(rm_Ast_1_b, 3477) // 103682
{
    ds_queue_enqueue(local_text_data, "Ok, not bad last time.");
    ds_queue_enqueue(local_head_data, "Hammer");
    ds_queue_enqueue(local_text_data, "It won't be so easy this time.");
    ds_queue_enqueue(local_head_data, "Hammer");
    ds_queue_enqueue(local_text_data, "Meh, you're getting slow, old man.");
    ds_queue_enqueue(local_head_data, "Vexa");
}
