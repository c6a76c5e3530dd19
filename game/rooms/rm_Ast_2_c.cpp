// rm_Ast_2_c, the third and last stage of the second asteroid trial: the room code that sets the race up,
// and the placed instances' creation codes (a chain of small gates, seven asteroid emitters, three machine
// triggers, saws and robot arms turned right, a secret, two empty blockout codes and the rival).
#include "game/kit/Kit.h"

// Sets up a gate race and configures the placed instances that take part in it. The room code runs
// the shared setup scripts and then writes this stage's own limits and switches, while each
// instance code sets variables on, or queues targets for, the instance it belongs to. The gates
// form a linked list through next_Gate, from the gate marked first_Gate to the one marked
// last_Gate. Some links are literal instance ids and others are looked up by position, so the
// route depends both on the ids and on where the gates stand.
VARIABLES(AUTO_OBJ_ARROW, AUTO_TARGET_ON, FACE_LEFT, IS_RACE, P_GUN_ON, P_ROCKET_ON, big_Rock, emitter_Arc,
          emitter_Direction, first_Gate, gate_On, last_Gate, last_room, move_dir_plus, move_dist, move_speed,
          my_path, nearest_objective_id, next_Gate, objective_controller, secret_num, spawn_Limit, stage_num,
          target, time_Limit, velocity_Limit, victory_Check);
SCRIPTS(set_Asteroid_Particles, setup_Level);

ROOM_CREATE(rm_Ast_2_c)
{
    show_debug_message("Starting level Asteroids 1b");
    setup_Level();
    set_Asteroid_Particles();
    // instance_nearest returns the closest obj_Gate_Small however far off it is, or noone if there
    // is none. Moving gates in the room can therefore change the starting objective without any
    // edit here.
    next_Gate = instance_nearest(752, 2384, obj_Gate_Small);
    of(obj_ControlPanel)[stage_num] = 3;
    // Has to follow the lookup, because it copies the id that next_Gate has just received.
    global.nearest_objective_id = next_Gate;
    global.AUTO_TARGET_ON = 0;
    global.P_GUN_ON = 0;
    global.P_ROCKET_ON = 0;
    // Inside WITH the bare names belong to the objective controller, not to the room code's own
    // scope.
    WITH(global.objective_controller)
    {
        victory_Check = 1;
        last_room = 1;
        AUTO_OBJ_ARROW = 0;
    }
    of(obj_Player_Info)[velocity_Limit] = 190;
    // last_room is written here by object and above through the global id, so a change to one
    // needs the same change to the other.
    of(obj_Objective_Controller)[last_room] = 1;
    of(obj_Objective_Controller)[time_Limit] = 7000;
}

// The gate chain: 104698 > 104699 > 104700 > 104701 > 104702 > 104704 > 104703 > 104706 > 104711 > 104712 >
// 104713 > 104720 > 104721 > 104723 > 104725 > 104729 (last).
INSTANCE_CREATE(rm_Ast_2_c, 3689) // 104698
{
    // The lookup runs once and stores an id, so a gate that moves later does not alter the link.
    next_Gate = instance_nearest(1088, 2160, obj_Gate_Small);
    gate_On = 1;
    first_Gate = 1;
}

INSTANCE_CREATE(rm_Ast_2_c, 3690) // 104699
{
    // A literal link uses the instance id noted after each macro, not the creation code's index:
    // 104700 is the gate set up by code 3691.
    next_Gate = 104700;
    move_speed = 3;
    move_dist = 4;
    move_dir_plus = 0;
}

INSTANCE_CREATE(rm_Ast_2_c, 3691) { next_Gate = 104701; } // 104700

INSTANCE_CREATE(rm_Ast_2_c, 3692) // 104701
{
    next_Gate = instance_nearest(1136, 1392, obj_Gate_Small);
    // move_dir_plus is not written here, unlike in 104699, so this gate keeps the value it already
    // had.
    move_speed = 4;
    move_dist = 7;
}

INSTANCE_CREATE(rm_Ast_2_c, 3693) // 104702
{
    next_Gate = instance_nearest(1136, 880, obj_Gate_Small);
    move_speed = 3;
    move_dist = 9;
    move_dir_plus = 0;
}

INSTANCE_CREATE(rm_Ast_2_c, 3694) // 104703
{
    next_Gate = 104706;
    move_speed = 3;
    move_dist = 14;
}

INSTANCE_CREATE(rm_Ast_2_c, 3695) // 104704
{
    // The route leaves id order here: 104702 leads to 104704, which leads back to 104703, which
    // goes on to 104706. Relinking the gates by ascending id would change the course.
    next_Gate = instance_nearest(1392, 624, obj_Gate_Small);
    move_speed = 3;
    move_dist = 10;
}

INSTANCE_CREATE(rm_Ast_2_c, 3697) { next_Gate = 104711; } // 104706
INSTANCE_CREATE(rm_Ast_2_c, 3700) { next_Gate = 104712; } // 104711
INSTANCE_CREATE(rm_Ast_2_c, 3701) { next_Gate = 104713; } // 104712
INSTANCE_CREATE(rm_Ast_2_c, 3702) { next_Gate = 104720; } // 104713

INSTANCE_CREATE(rm_Ast_2_c, 3703) // 104720
{
    next_Gate = 104721;
    move_speed = 4;
    move_dist = 11;
}

INSTANCE_CREATE(rm_Ast_2_c, 3704) { next_Gate = 104723; } // 104721

INSTANCE_CREATE(rm_Ast_2_c, 3706) // 104723
{
    next_Gate = 104725;
    move_speed = 4;
    move_dist = 12;
    move_dir_plus = 0;
}

INSTANCE_CREATE(rm_Ast_2_c, 3707) // 104725
{
    next_Gate = 104729;
    move_speed = 6;
    move_dist = 3;
}

INSTANCE_CREATE(rm_Ast_2_c, 3708) // 104729
{
    // Zero stands in place of a gate id at the end of the chain. To append a gate, link it here
    // and move both this zero and last_Gate to the new one.
    next_Gate = 0;
    last_Gate = 1;
}

// The coded asteroid emitters (104851 keeps its defaults).
INSTANCE_CREATE(rm_Ast_2_c, 3713) // 104846
{
    emitter_Direction = 90;
    emitter_Arc = 90;
    spawn_Limit = 40;
    big_Rock = 2;
}

INSTANCE_CREATE(rm_Ast_2_c, 3714) // 104847
{
    emitter_Direction = 90;
    emitter_Arc = 90;
    spawn_Limit = 40;
    big_Rock = 2;
}

INSTANCE_CREATE(rm_Ast_2_c, 3715) // 104848
{
    emitter_Direction = 0;
    emitter_Arc = 90;
    spawn_Limit = 40;
    big_Rock = 2;
}

INSTANCE_CREATE(rm_Ast_2_c, 3716) // 104849
{
    emitter_Direction = 0;
    emitter_Arc = 90;
    spawn_Limit = 40;
    big_Rock = 2;
}

INSTANCE_CREATE(rm_Ast_2_c, 3717) // 104850
{
    // GameMaker angles run counterclockwise with 0 to the right, 90 up and 270 down, so 300 points
    // down and to the right.
    emitter_Direction = 300;
    emitter_Arc = 90;
    spawn_Limit = 40;
    big_Rock = 2;
}

INSTANCE_CREATE(rm_Ast_2_c, 3718) // 104852
{
    emitter_Direction = 270;
    emitter_Arc = 110;
    spawn_Limit = 40;
    big_Rock = 2;
}

INSTANCE_CREATE(rm_Ast_2_c, 3719) // 104853
{
    emitter_Direction = 90;
    emitter_Arc = 110;
    // Ten below the limit of 40 that the other coded emitters in this room use.
    spawn_Limit = 30;
    big_Rock = 2;
}

INSTANCE_CREATE(rm_Ast_2_c, 3696) { FACE_LEFT = 0; } // 104705
// target is a queue, so the saw is added to it rather than assigned, and the queue must exist
// before this code runs.
INSTANCE_CREATE(rm_Ast_2_c, 3698) { ds_queue_enqueue(target, instance_nearest(904, 464, obj_BuzzSaw)); } // 104707
INSTANCE_CREATE(rm_Ast_2_c, 3699) { FACE_LEFT = 0; } // 104710
INSTANCE_CREATE(rm_Ast_2_c, 3705) {} // 104722
INSTANCE_CREATE(rm_Ast_2_c, 3709) { secret_num = 9; } // 104732
INSTANCE_CREATE(rm_Ast_2_c, 3710) { FACE_LEFT = 0; } // 104741
INSTANCE_CREATE(rm_Ast_2_c, 3711) {} // 104743
INSTANCE_CREATE(rm_Ast_2_c, 3712) {} // 104755

INSTANCE_CREATE(rm_Ast_2_c, 3720) // 104854
{
    my_path = pt_Ast_2_c;
    IS_RACE = 1;
}

INSTANCE_CREATE(rm_Ast_2_c, 3721) { FACE_LEFT = 0; } // 104899
INSTANCE_CREATE(rm_Ast_2_c, 3722) { FACE_LEFT = 0; } // 104907
INSTANCE_CREATE(rm_Ast_2_c, 3723) { FACE_LEFT = 0; } // 104923
INSTANCE_CREATE(rm_Ast_2_c, 3724) { ds_queue_enqueue(target, instance_nearest(1536, 1072, obj_BuzzSaw)); } // 104924
INSTANCE_CREATE(rm_Ast_2_c, 3725) { ds_queue_enqueue(target, instance_nearest(1780, 1188, obj_Robot_Arm)); } // 104925
