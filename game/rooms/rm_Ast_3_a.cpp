// rm_Ast_3_a, the first stage of the third asteroid trial (target shooting): the room code that sets the
// stage up, and the placed instances' creation codes (the spawn's heading, an asteroid emitter, a secret, a
// saw turned right, two saw triggers and an empty robot-arm code).
#include "game/kit/Kit.h"

VARIABLES(FACE_LEFT, P_ROCKET_ON, big_Rock, control_panel, emitter_Arc, emitter_Direction, hud_TARGET_SCORE,
          nearest_objective_id, objective_controller, secret_num, spawn_Limit, stage_num, start_rotation, target,
          time_Limit, velocity_Limit, victory_Check);
SCRIPTS(set_Asteroid_Particles, setup_Level);

ROOM_CREATE(rm_Ast_3_a)
{
    show_debug_message("Starting level Asteroids 1c");
    setup_Level();
    set_Asteroid_Particles();
    global.nearest_objective_id = -4;
    of(obj_ControlPanel)[stage_num] = 1;
    WITH(global.control_panel) { hud_TARGET_SCORE = 1; }
    global.P_ROCKET_ON = 0;
    WITH(global.objective_controller) { victory_Check = 1; }
    of(obj_Player_Info)[velocity_Limit] = 190;
    of(obj_Objective_Controller)[time_Limit] = 6000;
}

INSTANCE_CREATE(rm_Ast_3_a, 3727) { start_rotation = 270; } // 104942

INSTANCE_CREATE(rm_Ast_3_a, 3728) // 104958
{
    emitter_Direction = 0;
    emitter_Arc = 120;
    spawn_Limit = 40;
    big_Rock = 0;
}

INSTANCE_CREATE(rm_Ast_3_a, 3729) { secret_num = 13; } // 105047
INSTANCE_CREATE(rm_Ast_3_a, 3730) { FACE_LEFT = 0; } // 105130

// Both triggers switch off the same saw, 105131.
INSTANCE_CREATE(rm_Ast_3_a, 3731) { ds_queue_enqueue(target, instance_nearest(3184, 1104, obj_BuzzSaw)); } // 105133
INSTANCE_CREATE(rm_Ast_3_a, 3732) { ds_queue_enqueue(target, instance_nearest(2800, 1888, obj_BuzzSaw)); } // 105135

INSTANCE_CREATE(rm_Ast_3_a, 3733) {} // 105146
