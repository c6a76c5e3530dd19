// rm_Ast_1_c, the third and final stage of the first asteroid trial: the room code that sets the race up,
// and the placed instances' creation codes (the gate chain, four moving gates, three asteroid emitters, the
// race lamps, the spawn's heading, a secret, the rival, two robot-arm triggers and the radio exchange).
#include "game/kit/Kit.h"

// Builds a race whose gate chain is partly worked out at load time. The room code runs the shared
// setup and then writes the stage's own values over it. Each gate but the last stores the id of
// its follower, either as a literal or as the result of a position search, and from then on both
// kinds are plain ids. Emitters, lamps, triggers and the rival are configured separately through
// their own fields. Moving a gate in the room can therefore change the chain even though no line
// here changes.
VARIABLES(AUTO_OBJ_ARROW, AUTO_TARGET_ON, FACE_LEFT, IS_RACE, P_GUN_ON, P_ROCKET_ON, big_Rock, emitter_Arc,
          emitter_Direction, first_Gate, gate_On, last_Gate, last_room, local_head_data, local_text_data,
          move_dist, move_speed, my_path, nearest_objective_id, next_Gate, objective_controller, race_pos,
          secret_num, spawn_Limit, stage_num, start_rotation, target, time_Limit, velocity_Limit,
          victory_Check);
SCRIPTS(set_Asteroid_Particles, setup_Level);

ROOM_CREATE(rm_Ast_1_c)
{
    show_debug_message("Starting level Asteroids 1c");
    setup_Level();
    set_Asteroid_Particles();
    // stage_num counts within a trial: this room is 3, rm_Ast_1_d is 4, and rm_Ast_2_a starts
    // again at 1.
    of(obj_ControlPanel)[stage_num] = 3;
    // Has to stay equal to the id of the gate that sets gate_On, here 103778.
    global.nearest_objective_id = 103778;
    global.AUTO_TARGET_ON = 0;
    global.P_GUN_ON = 0;
    global.P_ROCKET_ON = 0;
    WITH(global.objective_controller)
    {
        victory_Check = 1;
        last_room = 1;
        AUTO_OBJ_ARROW = 0;
    }
    // The limit goes back to 190 after the 210 of rm_Ast_1_b, while time_Limit stays at that
    // room's 6000.
    of(obj_Player_Info)[velocity_Limit] = 190;
    of(obj_Objective_Controller)[time_Limit] = 6000;
}

INSTANCE_CREATE(rm_Ast_1_c, 3509) { start_rotation = 90; } // 103777

// The gate chain: 103778 (lit at start) > 103779 > 103783 > 103784 > 103785 > 103786 > 103787 > 103788 >
// 103789 > 103791 > 103796 > 103797; eight gates find the next by position, the others name it.
INSTANCE_CREATE(rm_Ast_1_c, 3510) // 103778
{
    // The search runs once and next_Gate keeps the id it returns, so later gate movement does not
    // alter the chain. The point need not hit the gate exactly; 103779 only has to be the closest
    // obj_Gate to it.
    next_Gate = instance_nearest(1584, 1008, obj_Gate);
    gate_On = 1;
    first_Gate = 1;
}

// A literal id does not depend on positions, but it must be updated if 103783 is ever replaced by
// a new instance.
INSTANCE_CREATE(rm_Ast_1_c, 3511) { next_Gate = 103783; } // 103779
INSTANCE_CREATE(rm_Ast_1_c, 3512) { next_Gate = instance_nearest(2224, 656, obj_Gate); } // 103783

INSTANCE_CREATE(rm_Ast_1_c, 3513) // 103784
{
    next_Gate = instance_nearest(2656, 704, obj_Gate);
    move_speed = 1;
    move_dist = 22;
}

INSTANCE_CREATE(rm_Ast_1_c, 3514) // 103785
{
    // The follower, 103786, is itself a moving gate. Its position when this line runs decides the
    // match, not where it travels afterwards.
    next_Gate = instance_nearest(2560, 1328, obj_Gate);
    move_speed = 1;
    move_dist = 32;
}

INSTANCE_CREATE(rm_Ast_1_c, 3515) // 103786
{
    next_Gate = instance_nearest(2336, 1712, obj_Gate);
    move_speed = 2;
    move_dist = 16;
}

INSTANCE_CREATE(rm_Ast_1_c, 3516) { next_Gate = instance_nearest(2320, 2096, obj_Gate); } // 103787
INSTANCE_CREATE(rm_Ast_1_c, 3517) { next_Gate = instance_nearest(2016, 2416, obj_Gate); } // 103788
// This resolves to 103791. The id in between, 103790, is the secret, which a search limited to
// obj_Gate does not consider.
INSTANCE_CREATE(rm_Ast_1_c, 3518) { next_Gate = instance_nearest(1648, 2352, obj_Gate); } // 103789
INSTANCE_CREATE(rm_Ast_1_c, 3520) { next_Gate = 103796; } // 103791

INSTANCE_CREATE(rm_Ast_1_c, 3521) // 103796
{
    next_Gate = 103797;
    move_speed = 2;
    move_dist = 16;
}

INSTANCE_CREATE(rm_Ast_1_c, 3522) // 103797
{
    // -4 is GameMaker's noone, so the chain ends without naming an instance; last_Gate marks the
    // finish separately.
    next_Gate = -4;
    last_Gate = 1;
}

INSTANCE_CREATE(rm_Ast_1_c, 3519) { secret_num = 3; } // 103790

// The asteroid emitters.
INSTANCE_CREATE(rm_Ast_1_c, 3523) // 103898
{
    // Read as a GameMaker angle, 0 is right and 90 is up, so 290 is 20 degrees to the right of
    // straight down.
    emitter_Direction = 290;
    emitter_Arc = 90;
    spawn_Limit = 40;
    big_Rock = 0;
}

INSTANCE_CREATE(rm_Ast_1_c, 3524) // 103899
{
    emitter_Direction = 270;
    emitter_Arc = 120;
    spawn_Limit = 40;
    big_Rock = 0;
}

INSTANCE_CREATE(rm_Ast_1_c, 3525) // 103900
{
    // Same arc and limit as 103899, but heading right instead of down.
    emitter_Direction = 0;
    emitter_Arc = 120;
    spawn_Limit = 40;
    big_Rock = 0;
}

INSTANCE_CREATE(rm_Ast_1_c, 3526) // 103905
{
    // The path belongs to this room's layout, so a change to the course means checking the path as
    // well as the gates.
    my_path = pt_Ast_1_c;
    IS_RACE = 1;
}

// The race lamps: 1 to 7 from the start, 17 to 40 along the middle, 51 and 52 before the last gate.
INSTANCE_CREATE(rm_Ast_1_c, 3527) { race_pos = 1; } // 103906
// Here the id is 103905 plus race_pos: 17 sits on 103922 and 52 on 103957. The numbers 8 to 16 and
// 41 to 50 are not assigned by these codes.
INSTANCE_CREATE(rm_Ast_1_c, 3528) { race_pos = 2; } // 103907
INSTANCE_CREATE(rm_Ast_1_c, 3529) { race_pos = 3; } // 103908
INSTANCE_CREATE(rm_Ast_1_c, 3530) { race_pos = 4; } // 103909
INSTANCE_CREATE(rm_Ast_1_c, 3531) { race_pos = 5; } // 103910
INSTANCE_CREATE(rm_Ast_1_c, 3532) { race_pos = 6; } // 103911
INSTANCE_CREATE(rm_Ast_1_c, 3533) { race_pos = 7; } // 103912
INSTANCE_CREATE(rm_Ast_1_c, 3535) { race_pos = 17; } // 103922
INSTANCE_CREATE(rm_Ast_1_c, 3536) { race_pos = 18; } // 103923
INSTANCE_CREATE(rm_Ast_1_c, 3537) { race_pos = 19; } // 103924
INSTANCE_CREATE(rm_Ast_1_c, 3538) { race_pos = 20; } // 103925
INSTANCE_CREATE(rm_Ast_1_c, 3539) { race_pos = 21; } // 103926
INSTANCE_CREATE(rm_Ast_1_c, 3540) { race_pos = 22; } // 103927
INSTANCE_CREATE(rm_Ast_1_c, 3541) { race_pos = 23; } // 103928
INSTANCE_CREATE(rm_Ast_1_c, 3542) { race_pos = 24; } // 103929
INSTANCE_CREATE(rm_Ast_1_c, 3543) { race_pos = 25; } // 103930
INSTANCE_CREATE(rm_Ast_1_c, 3544) { race_pos = 26; } // 103931
INSTANCE_CREATE(rm_Ast_1_c, 3545) { race_pos = 27; } // 103932
INSTANCE_CREATE(rm_Ast_1_c, 3546) { race_pos = 28; } // 103933
INSTANCE_CREATE(rm_Ast_1_c, 3547) { race_pos = 29; } // 103934
INSTANCE_CREATE(rm_Ast_1_c, 3548) { race_pos = 30; } // 103935
INSTANCE_CREATE(rm_Ast_1_c, 3549) { race_pos = 31; } // 103936
INSTANCE_CREATE(rm_Ast_1_c, 3550) { race_pos = 32; } // 103937
INSTANCE_CREATE(rm_Ast_1_c, 3551) { race_pos = 33; } // 103938
INSTANCE_CREATE(rm_Ast_1_c, 3552) { race_pos = 34; } // 103939
INSTANCE_CREATE(rm_Ast_1_c, 3553) { race_pos = 35; } // 103940
INSTANCE_CREATE(rm_Ast_1_c, 3554) { race_pos = 36; } // 103941
INSTANCE_CREATE(rm_Ast_1_c, 3555) { race_pos = 37; } // 103942
INSTANCE_CREATE(rm_Ast_1_c, 3556) { race_pos = 38; } // 103943
INSTANCE_CREATE(rm_Ast_1_c, 3557) { race_pos = 39; } // 103944
INSTANCE_CREATE(rm_Ast_1_c, 3558) { race_pos = 40; } // 103945
INSTANCE_CREATE(rm_Ast_1_c, 3559) { race_pos = 51; } // 103956
INSTANCE_CREATE(rm_Ast_1_c, 3560) { race_pos = 52; } // 103957

INSTANCE_CREATE(rm_Ast_1_c, 3562) { FACE_LEFT = 0; } // 103963

// Each trigger signals the robot arm nearest its point.
INSTANCE_CREATE(rm_Ast_1_c, 3534) { ds_queue_enqueue(target, instance_nearest(2723, 864, obj_Robot_Arm)); } // 103914
// The id is looked up at creation and queued, so the arm must already exist and be the closest one
// to this point.
INSTANCE_CREATE(rm_Ast_1_c, 3563) { ds_queue_enqueue(target, instance_nearest(2192, 1008, obj_Robot_Arm)); } // 103972

// Two lines of the rival and the pilot's answer.
INSTANCE_CREATE(rm_Ast_1_c, 3561) // 103958
{
    // Three texts need three heads, which is why the speaker is queued again for the second line
    // even though it has not changed.
    ds_queue_enqueue(local_text_data, "No going easy.");
    ds_queue_enqueue(local_head_data, "Hammer");
    ds_queue_enqueue(local_text_data, "This time you're mine.");
    ds_queue_enqueue(local_head_data, "Hammer");
    ds_queue_enqueue(local_text_data, "I don't need help.");
    ds_queue_enqueue(local_head_data, "Vexa");
}
