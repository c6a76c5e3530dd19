// rm_Ast_2_a, the first stage of the second asteroid trial: the room code that sets the race up, and the
// placed instances' creation codes (a chain of large and small gates, six asteroid emitters, three machine
// triggers, the spawn's heading, the rival, a robot arm, a secret and the first race lamp).
#include "game/kit/Kit.h"

// Starts a race through a twenty-gate chain that switches between two gate objects. The room code
// finds the opening gate by position and publishes its id as the objective, and that gate's own
// code lights it. From there next_Gate leads from gate to gate, by literal id or by a search that
// must name the object kind of the follower. Emitters and triggers work beside the chain: emitters
// get a heading, an arc, a limit and a rock setting, and triggers queue the machine they act on.
VARIABLES(AUTO_OBJ_ARROW, AUTO_TARGET_ON, FACE_LEFT, IS_RACE, P_GUN_ON, P_ROCKET_ON, big_Rock, emitter_Arc,
          emitter_Direction, first_Gate, gate_On, last_Gate, move_dir_plus, move_dist, move_speed, my_path,
          nearest_objective_id, next_Gate, objective_controller, race_pos, secret_num, spawn_Limit, stage_num,
          start_rotation, target, time_Limit, velocity_Limit, victory_Check);
SCRIPTS(set_Asteroid_Particles, setup_Level);

ROOM_CREATE(rm_Ast_2_a)
{
    show_debug_message("Starting level Asteroids 1c");
    setup_Level();
    set_Asteroid_Particles();
    // Here next_Gate is a working variable of the room code, not a gate's link. It resolves to
    // 104220, the small gate lit by its own creation code, and the next line copies that id to the
    // global.
    next_Gate = instance_nearest(1024, 752, obj_Gate_Small);
    global.nearest_objective_id = next_Gate;
    // Back to 1, because stage_num restarts with the second trial.
    of(obj_ControlPanel)[stage_num] = 1;
    global.AUTO_TARGET_ON = 0;
    global.P_GUN_ON = 0;
    global.P_ROCKET_ON = 0;
    WITH(global.objective_controller)
    {
        victory_Check = 1;
        AUTO_OBJ_ARROW = 0;
    }
    of(obj_Player_Info)[velocity_Limit] = 190;
    of(obj_Objective_Controller)[time_Limit] = 7000;
}

// The gate chain, small (S) and large gates mixed: 104220 S > 104238 > 104239 > 104222 S > 104240 > 104223 S >
// 104226 S > 104243 > 104244 > 104245 > 104227 S > 104228 S > 104246 > 104231 S > 104247 > 104237 S > 104248 >
// 104235 S > 104249 > 104251.
INSTANCE_CREATE(rm_Ast_2_a, 3622) // 104220
{
    // A small gate looking for a large one, 104238, so the search names obj_Gate. The object
    // argument has to fit the follower's kind, not the caller's.
    next_Gate = instance_nearest(1296, 752, obj_Gate);
    gate_On = 1;
    first_Gate = 1;
}

INSTANCE_CREATE(rm_Ast_2_a, 3624) { next_Gate = instance_nearest(2352, 800, obj_Gate); } // 104222
INSTANCE_CREATE(rm_Ast_2_a, 3625) { next_Gate = 104226; } // 104223
// Ids jump between the two groups: 104226 is small and leads to the large 104243.
INSTANCE_CREATE(rm_Ast_2_a, 3626) { next_Gate = 104243; } // 104226
INSTANCE_CREATE(rm_Ast_2_a, 3627) { next_Gate = 104228; } // 104227
INSTANCE_CREATE(rm_Ast_2_a, 3628) { next_Gate = 104246; } // 104228
INSTANCE_CREATE(rm_Ast_2_a, 3630) { next_Gate = 104247; } // 104231
INSTANCE_CREATE(rm_Ast_2_a, 3631) { next_Gate = 104249; } // 104235
INSTANCE_CREATE(rm_Ast_2_a, 3632) { next_Gate = instance_nearest(752, 1488, obj_Gate); } // 104237

INSTANCE_CREATE(rm_Ast_2_a, 3633) // 104238
{
    next_Gate = instance_nearest(1568, 768, obj_Gate);
    move_speed = 2;
    move_dist = 12;
}

INSTANCE_CREATE(rm_Ast_2_a, 3634) // 104239
{
    // The reverse case: this large gate searches obj_Gate_Small and gets 104222.
    next_Gate = instance_nearest(2032, 720, obj_Gate_Small);
    move_speed = 3;
    move_dist = 14;
    // Four gates in this room write move_dir_plus, each time as 0; the others keep the value they
    // already have.
    move_dir_plus = 0;
}

INSTANCE_CREATE(rm_Ast_2_a, 3635) { next_Gate = 104223; } // 104240
INSTANCE_CREATE(rm_Ast_2_a, 3637) { next_Gate = 104244; } // 104243

INSTANCE_CREATE(rm_Ast_2_a, 3638) // 104244
{
    next_Gate = instance_nearest(2928, 2304, obj_Gate);
    move_speed = 3;
    move_dist = 17;
}

INSTANCE_CREATE(rm_Ast_2_a, 3639) // 104245
{
    next_Gate = instance_nearest(2432, 2528, obj_Gate_Small);
    move_speed = 3;
    move_dist = 6;
    move_dir_plus = 0;
}

INSTANCE_CREATE(rm_Ast_2_a, 3640) // 104246
{
    next_Gate = 104231;
    move_speed = 3;
    move_dist = 11;
}

INSTANCE_CREATE(rm_Ast_2_a, 3641) // 104247
{
    next_Gate = instance_nearest(864, 1680, obj_Gate_Small);
    move_speed = 3;
    move_dist = 11;
    move_dir_plus = 0;
}

INSTANCE_CREATE(rm_Ast_2_a, 3642) // 104248
{
    // 104248 hands over to 104235, although 104237 came just before it, so the small gates are not
    // visited in id order.
    next_Gate = 104235;
    move_speed = 4;
    move_dist = 6;
}

INSTANCE_CREATE(rm_Ast_2_a, 3643) // 104249
{
    next_Gate = 104251;
    move_speed = 3;
    // The longest move_dist in this room; the others range from 6 to 17.
    move_dist = 30;
    move_dir_plus = 0;
}

INSTANCE_CREATE(rm_Ast_2_a, 3644) // 104251
{
    // The finish also moves, so last_Gate does not imply a fixed gate.
    next_Gate = 0;
    last_Gate = 1;
    move_speed = 2;
    move_dist = 12;
}

// The asteroid emitters.
INSTANCE_CREATE(rm_Ast_2_a, 3623) // 104221
{
    emitter_Direction = 0;
    emitter_Arc = 90;
    spawn_Limit = 80;
    big_Rock = 0;
}

INSTANCE_CREATE(rm_Ast_2_a, 3648) // 104380
{
    emitter_Direction = 279;
    emitter_Arc = 90;
    spawn_Limit = 80;
    big_Rock = 0;
}

INSTANCE_CREATE(rm_Ast_2_a, 3649) // 104381
{
    // As a GameMaker angle this is 15 degrees left of straight down, with the narrowest arc of the
    // six emitters.
    emitter_Direction = 255;
    emitter_Arc = 35;
    spawn_Limit = 66;
    big_Rock = 0;
}

INSTANCE_CREATE(rm_Ast_2_a, 3650) // 104382
{
    emitter_Direction = 90;
    emitter_Arc = 80;
    spawn_Limit = 40;
    // big_Rock is not a plain on/off flag: this room uses 0, 1 and 2, so test for the exact value.
    big_Rock = 1;
}

INSTANCE_CREATE(rm_Ast_2_a, 3651) // 104383
{
    emitter_Direction = 90;
    emitter_Arc = 120;
    spawn_Limit = 40;
    big_Rock = 2;
}

INSTANCE_CREATE(rm_Ast_2_a, 3652) // 104384
{
    emitter_Direction = 0;
    emitter_Arc = 90;
    spawn_Limit = 40;
    big_Rock = 2;
}

INSTANCE_CREATE(rm_Ast_2_a, 3629) { secret_num = 7; } // 104230

// The triggers: two switch a machine off, one switches a robot arm on.
INSTANCE_CREATE(rm_Ast_2_a, 3636) { ds_queue_enqueue(target, instance_nearest(1660, 1012, obj_BuzzSaw)); } // 104241
// The call has the same form for each trigger; nothing in it says whether the machine is turned on
// or off, only which one is meant.
INSTANCE_CREATE(rm_Ast_2_a, 3645) { ds_queue_enqueue(target, instance_nearest(2548, 716, obj_Robot_Arm)); } // 104283
INSTANCE_CREATE(rm_Ast_2_a, 3646) { ds_queue_enqueue(target, instance_nearest(2684, 2180, obj_Robot_Arm)); } // 104356

INSTANCE_CREATE(rm_Ast_2_a, 3647) { start_rotation = 90; } // 104379

INSTANCE_CREATE(rm_Ast_2_a, 3653) // 104386
{
    my_path = pt_Ast_2_a;
    IS_RACE = 1;
}

INSTANCE_CREATE(rm_Ast_2_a, 3654) { FACE_LEFT = 0; } // 104400
// The one lamp numbered by a creation code in this room.
INSTANCE_CREATE(rm_Ast_2_a, 3655) { race_pos = 1; } // 104403
