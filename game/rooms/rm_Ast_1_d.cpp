// rm_Ast_1_d, the fourth and last stage of the first asteroid trial: the room code that sets the race up,
// and the placed instances' creation codes (the spawn's heading, the gate chain with its moving gates, the
// rival, the race lamps and two robot-arm triggers).
#include "game/kit/Kit.h"

// Sets up a race over a chain of seventeen gates, eight of which are given movement values. The
// room code applies the shared setup, then this stage's limits and switches. The gates link
// forward through next_Gate, mixing position searches with literal ids, so the course can be read
// only by following the links and not by the order of the codes. The rival gets its path and race
// flag, and the lamps get numbers, without any direct reference to the gates.
VARIABLES(AUTO_OBJ_ARROW, AUTO_TARGET_ON, IS_RACE, P_GUN_ON, P_ROCKET_ON, first_Gate, gate_On, last_Gate,
          last_room, move_dist, move_speed, my_path, nearest_objective_id, next_Gate, objective_controller,
          race_pos, stage_num, start_rotation, target, time_Limit, velocity_Limit, victory_Check);
SCRIPTS(set_Asteroid_Particles, setup_Level);

ROOM_CREATE(rm_Ast_1_d)
{
    show_debug_message("Starting level Asteroids 1c");
    setup_Level();
    set_Asteroid_Particles();
    of(obj_ControlPanel)[stage_num] = 4;
    // Literal id of the starting gate; its creation code sets gate_On and first_Gate to match.
    global.nearest_objective_id = 103987;
    global.AUTO_TARGET_ON = 0;
    global.P_GUN_ON = 0;
    global.P_ROCKET_ON = 0;
    // The block runs on the instance held in global.objective_controller, so that global must be
    // valid by this point.
    WITH(global.objective_controller)
    {
        victory_Check = 1;
        AUTO_OBJ_ARROW = 0;
    }
    of(obj_Player_Info)[velocity_Limit] = 190;
    // These two go through the object name rather than the stored controller id used by the block
    // above.
    of(obj_Objective_Controller)[last_room] = 1;
    // The shortest limit of this trial: the earlier stages use 16000, 6000 and 6000.
    of(obj_Objective_Controller)[time_Limit] = 4000;
}

INSTANCE_CREATE(rm_Ast_1_d, 3565) { start_rotation = 270; } // 103986

// The gate chain: 103987 (lit at start) > 103988 > ... > 104006 > 104008 > 104007 > 104011; the last gate's
// next_Gate of 0 lights nothing.
INSTANCE_CREATE(rm_Ast_1_d, 3566) // 103987
{
    // The starting gate moves as well as being lit. Its search is made at creation and yields
    // 103988, which stays the follower wherever either gate travels.
    next_Gate = instance_nearest(960, 1760, obj_Gate);
    gate_On = 1;
    first_Gate = 1;
    move_speed = 2;
    move_dist = 10;
}

INSTANCE_CREATE(rm_Ast_1_d, 3567) // 103988
{
    next_Gate = instance_nearest(672, 1472, obj_Gate);
    move_speed = 2;
    move_dist = 10;
}

INSTANCE_CREATE(rm_Ast_1_d, 3568) // 103989
{
    next_Gate = instance_nearest(832, 1248, obj_Gate);
    move_speed = 2;
    move_dist = 10;
}

INSTANCE_CREATE(rm_Ast_1_d, 3569) // 103990
{
    // A shorter move_dist than the three gates before it, 7 against 10, at the same move_speed of
    // 2.
    next_Gate = instance_nearest(928, 672, obj_Gate);
    move_speed = 2;
    move_dist = 7;
}

// With no movement fields written here, this gate keeps whatever its own setup gave it.
INSTANCE_CREATE(rm_Ast_1_d, 3570) { next_Gate = instance_nearest(1248, 576, obj_Gate); } // 103991

INSTANCE_CREATE(rm_Ast_1_d, 3571) // 103992
{
    next_Gate = instance_nearest(1568, 672, obj_Gate);
    move_speed = 2;
    move_dist = 10;
}

INSTANCE_CREATE(rm_Ast_1_d, 3572) { next_Gate = instance_nearest(1792, 832, obj_Gate); } // 103993
INSTANCE_CREATE(rm_Ast_1_d, 3573) { next_Gate = instance_nearest(1984, 576, obj_Gate); } // 103994

INSTANCE_CREATE(rm_Ast_1_d, 3574) // 103995
{
    // Ids in the chain are not consecutive: 103995 is followed by 103997, so a follower cannot be
    // found by adding one.
    next_Gate = 103997;
    move_speed = 2;
    move_dist = 10;
}

INSTANCE_CREATE(rm_Ast_1_d, 3575) // 103997
{
    // The point selects 103999, which then starts a run of literal links: 103999 to 104002 to
    // 104005 to 104006.
    next_Gate = instance_nearest(2172, 1152, obj_Gate);
    move_speed = 2;
    move_dist = 8;
}

INSTANCE_CREATE(rm_Ast_1_d, 3576) { next_Gate = 104002; } // 103999
INSTANCE_CREATE(rm_Ast_1_d, 3577) { next_Gate = 104005; } // 104002
INSTANCE_CREATE(rm_Ast_1_d, 3578) { next_Gate = 104006; } // 104005
// From here the chain leaves id order: the search finds 104008, that gate's own search finds
// 104007, and 104007 names 104011.
INSTANCE_CREATE(rm_Ast_1_d, 3579) { next_Gate = instance_nearest(2560, 2336, obj_Gate); } // 104006
INSTANCE_CREATE(rm_Ast_1_d, 3580) { next_Gate = 104011; } // 104007

INSTANCE_CREATE(rm_Ast_1_d, 3581) // 104008
{
    next_Gate = instance_nearest(2336, 2464, obj_Gate);
    move_speed = 2;
    move_dist = 4;
}

INSTANCE_CREATE(rm_Ast_1_d, 3582) // 104011
{
    // This chain closes with 0 where rm_Ast_1_c uses -4, so code that walks a chain has to cope
    // with both endings.
    next_Gate = 0;
    last_Gate = 1;
}

INSTANCE_CREATE(rm_Ast_1_d, 3583) // 104136
{
    // my_path ties the rival to this stage's own path asset, and IS_RACE is set together with it,
    // as for the rivals of the other stages.
    my_path = pt_Ast_1_d;
    IS_RACE = 1;
}

// The race lamps along the course (12, 28 to 33 and 36 to 39 unused, 19 twice).
INSTANCE_CREATE(rm_Ast_1_d, 3584) { race_pos = 1; } // 104137
// Give race_pos explicitly when adding a lamp. It does not follow from the id by one fixed offset:
// 104147 carries 11, but 104148 carries 13.
INSTANCE_CREATE(rm_Ast_1_d, 3585) { race_pos = 2; } // 104138
INSTANCE_CREATE(rm_Ast_1_d, 3586) { race_pos = 3; } // 104139
INSTANCE_CREATE(rm_Ast_1_d, 3587) { race_pos = 4; } // 104140
INSTANCE_CREATE(rm_Ast_1_d, 3588) { race_pos = 5; } // 104141
INSTANCE_CREATE(rm_Ast_1_d, 3589) { race_pos = 6; } // 104142
INSTANCE_CREATE(rm_Ast_1_d, 3590) { race_pos = 7; } // 104143
INSTANCE_CREATE(rm_Ast_1_d, 3591) { race_pos = 8; } // 104144
INSTANCE_CREATE(rm_Ast_1_d, 3592) { race_pos = 9; } // 104145
INSTANCE_CREATE(rm_Ast_1_d, 3593) { race_pos = 10; } // 104146
INSTANCE_CREATE(rm_Ast_1_d, 3594) { race_pos = 11; } // 104147
INSTANCE_CREATE(rm_Ast_1_d, 3595) { race_pos = 13; } // 104148
INSTANCE_CREATE(rm_Ast_1_d, 3596) { race_pos = 14; } // 104149
INSTANCE_CREATE(rm_Ast_1_d, 3597) { race_pos = 15; } // 104150
INSTANCE_CREATE(rm_Ast_1_d, 3598) { race_pos = 16; } // 104151
INSTANCE_CREATE(rm_Ast_1_d, 3599) { race_pos = 17; } // 104152
INSTANCE_CREATE(rm_Ast_1_d, 3600) { race_pos = 18; } // 104153
INSTANCE_CREATE(rm_Ast_1_d, 3601) { race_pos = 19; } // 104154
INSTANCE_CREATE(rm_Ast_1_d, 3602) { race_pos = 19; } // 104155
INSTANCE_CREATE(rm_Ast_1_d, 3603) { race_pos = 20; } // 104156
INSTANCE_CREATE(rm_Ast_1_d, 3604) { race_pos = 21; } // 104157
INSTANCE_CREATE(rm_Ast_1_d, 3605) { race_pos = 22; } // 104158
INSTANCE_CREATE(rm_Ast_1_d, 3606) { race_pos = 23; } // 104159
INSTANCE_CREATE(rm_Ast_1_d, 3607) { race_pos = 24; } // 104160
INSTANCE_CREATE(rm_Ast_1_d, 3608) { race_pos = 25; } // 104161
INSTANCE_CREATE(rm_Ast_1_d, 3609) { race_pos = 26; } // 104162
INSTANCE_CREATE(rm_Ast_1_d, 3610) { race_pos = 27; } // 104163
// The numbering jumps from 27 to 34 here, and later from 35 to 40, so the values order the lamps
// but do not count them.
INSTANCE_CREATE(rm_Ast_1_d, 3611) { race_pos = 34; } // 104170
INSTANCE_CREATE(rm_Ast_1_d, 3612) { race_pos = 35; } // 104171
INSTANCE_CREATE(rm_Ast_1_d, 3613) { race_pos = 40; } // 104176
INSTANCE_CREATE(rm_Ast_1_d, 3614) { race_pos = 41; } // 104177
INSTANCE_CREATE(rm_Ast_1_d, 3615) { race_pos = 42; } // 104178
INSTANCE_CREATE(rm_Ast_1_d, 3616) { race_pos = 43; } // 104179
INSTANCE_CREATE(rm_Ast_1_d, 3617) { race_pos = 44; } // 104180
INSTANCE_CREATE(rm_Ast_1_d, 3618) { race_pos = 45; } // 104181

// Each trigger signals the robot arm nearest its point.
INSTANCE_CREATE(rm_Ast_1_d, 3619) { ds_queue_enqueue(target, instance_nearest(800, 880, obj_Robot_Arm)); } // 104187
// Each trigger queues one arm id. Moving an arm in the room can make another arm the closest and
// so redirect the trigger without any change here.
INSTANCE_CREATE(rm_Ast_1_d, 3620) { ds_queue_enqueue(target, instance_nearest(960, 1664, obj_Robot_Arm)); } // 104188
