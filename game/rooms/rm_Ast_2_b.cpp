// rm_Ast_2_b, the second stage of the second asteroid trial: the room code that sets the race up, and the
// placed instances' creation codes (a chain of small gates, most of them moving, five asteroid emitters, the
// spawn's heading, a secret, a trigger on two machines, an empty blockout code and the slowed rival).
#include "game/kit/Kit.h"

// Runs a race through twenty-one small gates, thirteen of which are given movement values. The
// room code looks up the opening gate and makes it the objective after the shared setup has run.
// The gates then hand over through next_Gate, and the chain leaves id order towards the end, so
// links must be followed rather than read down the page. The rival differs from those of the other
// stages here in getting its own speed_limit along with its path.
VARIABLES(AUTO_OBJ_ARROW, AUTO_TARGET_ON, IS_RACE, P_GUN_ON, P_ROCKET_ON, big_Rock, emitter_Arc,
          emitter_Direction, first_Gate, gate_On, last_Gate, move_dir_plus, move_dist, move_speed, my_path,
          nearest_objective_id, next_Gate, objective_controller, secret_num, spawn_Limit, speed_limit, stage_num,
          start_rotation, target, time_Limit, velocity_Limit, victory_Check);
SCRIPTS(set_Asteroid_Particles, setup_Level);

ROOM_CREATE(rm_Ast_2_b)
{
    show_debug_message("Starting level Asteroids 1b");
    setup_Level();
    set_Asteroid_Particles();
    of(obj_ControlPanel)[stage_num] = 2;
    // Finds 104465 by position; the gate's own code lights it. If another small gate were placed
    // closer to this point, the objective and the lit gate would no longer agree.
    next_Gate = instance_nearest(1376, 1488, obj_Gate_Small);
    global.nearest_objective_id = next_Gate;
    global.AUTO_TARGET_ON = 0;
    global.P_GUN_ON = 0;
    global.P_ROCKET_ON = 0;
    WITH(global.objective_controller)
    {
        victory_Check = 1;
        AUTO_OBJ_ARROW = 0;
    }
    of(obj_Player_Info)[velocity_Limit] = 190;
    // Both limits equal those of rm_Ast_2_a, 190 and 7000.
    of(obj_Objective_Controller)[time_Limit] = 7000;
}

// The gate chain: 104465 > 104467 > 104468 > 104470 > 104473 > 104474 > 104476 > 104478 > 104480 > 104482 >
// 104485 > 104487 > 104488 > 104489 > 104491 > 104494 > 104475 > 104483 > 104493 > 104469 > 104479 (last).
INSTANCE_CREATE(rm_Ast_2_b, 3657) // 104465
{
    next_Gate = 104467;
    gate_On = 1;
    first_Gate = 1;
}

// Resolves to 104468. All links in this room lead to small gates, so every gate search here names
// obj_Gate_Small.
INSTANCE_CREATE(rm_Ast_2_b, 3659) { next_Gate = instance_nearest(1856, 1616, obj_Gate_Small); } // 104467

INSTANCE_CREATE(rm_Ast_2_b, 3660) // 104468
{
    next_Gate = 104470;
    move_speed = 4;
    move_dist = 10;
}

INSTANCE_CREATE(rm_Ast_2_b, 3661) // 104469
{
    // Although listed early, this is the last gate but one; its search finds the finish, 104479.
    next_Gate = instance_nearest(1200, 1200, obj_Gate_Small);
    move_speed = 7;
    move_dist = 12;
    move_dir_plus = 0;
}

INSTANCE_CREATE(rm_Ast_2_b, 3662) // 104470
{
    // The match is 104473. The ids 104471 and 104472 do not belong to the chain.
    next_Gate = instance_nearest(1856, 1024, obj_Gate_Small);
    move_speed = 3;
    move_dist = 15;
}

INSTANCE_CREATE(rm_Ast_2_b, 3663) { next_Gate = 104474; } // 104473
INSTANCE_CREATE(rm_Ast_2_b, 3664) { next_Gate = instance_nearest(2608, 608, obj_Gate_Small); } // 104474

INSTANCE_CREATE(rm_Ast_2_b, 3665) // 104475
{
    // One of two gates here with move_dir_plus = 0; the other is 104469. Its follower is 104483,
    // eight ids further on.
    next_Gate = instance_nearest(736, 1104, obj_Gate_Small);
    move_speed = 4;
    move_dist = 10;
    move_dir_plus = 0;
}

INSTANCE_CREATE(rm_Ast_2_b, 3666) // 104476
{
    next_Gate = instance_nearest(2800, 944, obj_Gate_Small);
    move_speed = 3;
    move_dist = 16;
}

INSTANCE_CREATE(rm_Ast_2_b, 3668) // 104478
{
    next_Gate = instance_nearest(2912, 1296, obj_Gate_Small);
    move_speed = 3;
    move_dist = 9;
}

INSTANCE_CREATE(rm_Ast_2_b, 3669) // 104479
{
    // 0 stands for no follower. The finish moves too, with the lowest speed and distance among
    // this room's moving gates.
    next_Gate = 0;
    last_Gate = 1;
    move_speed = 2;
    move_dist = 4;
}

INSTANCE_CREATE(rm_Ast_2_b, 3670) // 104480
{
    next_Gate = 104482;
    move_speed = 4;
    move_dist = 6;
}

INSTANCE_CREATE(rm_Ast_2_b, 3671) // 104482
{
    next_Gate = 104485;
    move_speed = 3;
    move_dist = 7;
}

INSTANCE_CREATE(rm_Ast_2_b, 3672) { next_Gate = instance_nearest(880, 736, obj_Gate_Small); } // 104483
INSTANCE_CREATE(rm_Ast_2_b, 3674) { next_Gate = 104487; } // 104485

INSTANCE_CREATE(rm_Ast_2_b, 3675) // 104487
{
    next_Gate = 104488;
    move_speed = 3;
    move_dist = 22;
}

INSTANCE_CREATE(rm_Ast_2_b, 3676) // 104488
{
    next_Gate = 104489;
    move_speed = 4;
    move_dist = 16;
}

INSTANCE_CREATE(rm_Ast_2_b, 3677) { next_Gate = 104491; } // 104489

INSTANCE_CREATE(rm_Ast_2_b, 3678) // 104491
{
    // The highest move_speed of the room, 8, where the other moving gates use 2 to 7.
    next_Gate = 104494;
    move_speed = 8;
    move_dist = 10;
}

// This point and the one 104469 searches from share x = 1200 and lie 224 apart in y, so height
// alone separates the two lookups. Take care when shifting 104469 or 104479 vertically.
INSTANCE_CREATE(rm_Ast_2_b, 3679) { next_Gate = instance_nearest(1200, 976, obj_Gate_Small); } // 104493

INSTANCE_CREATE(rm_Ast_2_b, 3680) // 104494
{
    // The chain turns back to lower ids here: 104494 leads to 104475, then 104483, 104493, 104469
    // and 104479.
    next_Gate = instance_nearest(720, 1264, obj_Gate_Small);
    move_speed = 4;
    move_dist = 12;
}

// The asteroid emitters.
INSTANCE_CREATE(rm_Ast_2_b, 3682) // 104605
{
    emitter_Direction = 270;
    emitter_Arc = 110;
    spawn_Limit = 40;
    big_Rock = 1;
}

INSTANCE_CREATE(rm_Ast_2_b, 3683) // 104606
{
    // Holds the same four values as 104605, so the two emitters differ only in what the room
    // placement gives them.
    emitter_Direction = 270;
    emitter_Arc = 110;
    spawn_Limit = 40;
    big_Rock = 1;
}

INSTANCE_CREATE(rm_Ast_2_b, 3684) // 104607
{
    emitter_Direction = 0;
    emitter_Arc = 90;
    spawn_Limit = 40;
    // The one emitter here with big_Rock at 2; the other four use 1.
    big_Rock = 2;
}

INSTANCE_CREATE(rm_Ast_2_b, 3685) // 104608
{
    emitter_Direction = 180;
    emitter_Arc = 90;
    spawn_Limit = 50;
    big_Rock = 1;
}

INSTANCE_CREATE(rm_Ast_2_b, 3686) // 104609
{
    emitter_Direction = 135;
    emitter_Arc = 90;
    spawn_Limit = 40;
    big_Rock = 1;
}

INSTANCE_CREATE(rm_Ast_2_b, 3658) { start_rotation = 45; } // 104466
INSTANCE_CREATE(rm_Ast_2_b, 3667) { secret_num = 8; } // 104477

// The trigger switches off the robot arm and the saw nearest its two points.
INSTANCE_CREATE(rm_Ast_2_b, 3673) // 104484
{
    // target is a queue, so one trigger can hold several machines: the arm's id goes in first and
    // the saw's second.
    ds_queue_enqueue(target, instance_nearest(2168, 1632, obj_Robot_Arm));
    ds_queue_enqueue(target, instance_nearest(2272, 1832, obj_BuzzSaw));
}

// Sets nothing, so 104503 keeps the state it was created with.
INSTANCE_CREATE(rm_Ast_2_b, 3681) {} // 104503

// The rival is slowed after its Create has chosen its own top speed.
INSTANCE_CREATE(rm_Ast_2_b, 3687) // 104610
{
    my_path = pt_Ast_2_b;
    IS_RACE = 1;
    // A field of the rival itself, separate from the player's velocity_Limit and on a different
    // scale, 2.83 against 190. It has to be written here, since a value set before Create would be
    // overwritten.
    speed_limit = 2.83;
}
