// rm_Ast_3_b, the second stage of the third asteroid trial (target shooting): the room code that sets the
// stage up, and the placed instances' creation codes (the moving targets' steps, the spawn's heading, a
// secret, the ally's empty code, and two robot arms and a saw turned right).
#include "game/kit/Kit.h"

VARIABLES(FACE_LEFT, P_ROCKET_ON, control_panel, hud_TARGET_SCORE, nearest_objective_id, objective_controller,
          secret_num, speed_x, speed_y, stage_num, start_rotation, time_Limit, velocity_Limit, victory_Check);
SCRIPTS(set_Asteroid_Particles, setup_Level);

ROOM_CREATE(rm_Ast_3_b)
{
    show_debug_message("Starting level Asteroids 1c");
    setup_Level();
    set_Asteroid_Particles();
    global.nearest_objective_id = -4;
    of(obj_ControlPanel)[stage_num] = 2;
    WITH(global.control_panel) { hud_TARGET_SCORE = 1; }
    global.P_ROCKET_ON = 0;
    WITH(global.objective_controller) { victory_Check = 1; }
    of(obj_Player_Info)[velocity_Limit] = 190;
    of(obj_Objective_Controller)[time_Limit] = 7000;
}

// The targets' steps along x and y (an empty code leaves the target standing).
INSTANCE_CREATE(rm_Ast_3_b, 3735) { speed_x = 1; } // 105233
INSTANCE_CREATE(rm_Ast_3_b, 3736) { speed_x = 2; } // 105236
INSTANCE_CREATE(rm_Ast_3_b, 3738) { speed_y = 1.5; } // 105251
INSTANCE_CREATE(rm_Ast_3_b, 3739) { speed_x = 2; } // 105260
INSTANCE_CREATE(rm_Ast_3_b, 3740) { speed_x = 2; } // 105268
INSTANCE_CREATE(rm_Ast_3_b, 3741) {} // 105289
INSTANCE_CREATE(rm_Ast_3_b, 3742) { speed_x = 1; speed_y = 1; } // 105296
INSTANCE_CREATE(rm_Ast_3_b, 3743) { speed_x = 1; } // 105341
INSTANCE_CREATE(rm_Ast_3_b, 3744) { speed_y = 0.5; } // 105342
INSTANCE_CREATE(rm_Ast_3_b, 3746) { speed_x = 1; } // 105344
INSTANCE_CREATE(rm_Ast_3_b, 3747) { speed_x = 1; } // 105434
INSTANCE_CREATE(rm_Ast_3_b, 3748) {} // 105435
INSTANCE_CREATE(rm_Ast_3_b, 3749) { speed_x = 1; } // 105436
INSTANCE_CREATE(rm_Ast_3_b, 3750) {} // 105437
INSTANCE_CREATE(rm_Ast_3_b, 3751) {} // 105440
INSTANCE_CREATE(rm_Ast_3_b, 3752) {} // 105441
INSTANCE_CREATE(rm_Ast_3_b, 3753) { speed_y = 0.5; } // 105442
INSTANCE_CREATE(rm_Ast_3_b, 3754) { speed_x = 0.5; speed_y = 0.5; } // 105443
INSTANCE_CREATE(rm_Ast_3_b, 3755) { speed_y = 1; } // 105444
INSTANCE_CREATE(rm_Ast_3_b, 3756) {} // 105445
INSTANCE_CREATE(rm_Ast_3_b, 3757) { speed_x = 0.5; speed_y = 1; } // 105447
INSTANCE_CREATE(rm_Ast_3_b, 3758) { speed_y = 0.5; } // 105448
INSTANCE_CREATE(rm_Ast_3_b, 3759) { speed_x = 0.5; } // 105449
INSTANCE_CREATE(rm_Ast_3_b, 3760) { speed_y = 1; } // 105450
INSTANCE_CREATE(rm_Ast_3_b, 3761) { speed_x = 1; speed_y = 1; } // 105451
INSTANCE_CREATE(rm_Ast_3_b, 3762) { speed_y = 1; } // 105452
INSTANCE_CREATE(rm_Ast_3_b, 3763) { speed_y = 2; } // 105455
INSTANCE_CREATE(rm_Ast_3_b, 3764) { speed_x = 1; speed_y = 1; } // 105456
INSTANCE_CREATE(rm_Ast_3_b, 3765) { speed_x = 1; speed_y = 1; } // 105457

INSTANCE_CREATE(rm_Ast_3_b, 3737) { start_rotation = 270; } // 105243
INSTANCE_CREATE(rm_Ast_3_b, 3745) { secret_num = 14; } // 105343
INSTANCE_CREATE(rm_Ast_3_b, 3766) {} // 105458
INSTANCE_CREATE(rm_Ast_3_b, 3767) { FACE_LEFT = 0; } // 105465
INSTANCE_CREATE(rm_Ast_3_b, 3768) { FACE_LEFT = 0; } // 105468
INSTANCE_CREATE(rm_Ast_3_b, 3769) { FACE_LEFT = 0; } // 105487
