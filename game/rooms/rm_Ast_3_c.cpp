// rm_Ast_3_c, the third and last stage of the third asteroid trial (target shooting): the room code that
// sets the stage up, and the placed instances' creation codes (the moving targets' steps, the spawn's
// heading, a secret, saws and robot arms turned right, and the empty codes of blockouts, the ally, a saw and
// an arm).
#include "game/kit/Kit.h"

VARIABLES(FACE_LEFT, P_ROCKET_ON, control_panel, hud_TARGET_SCORE, last_room, nearest_objective_id,
          objective_controller, secret_num, speed_x, speed_y, stage_num, start_rotation, time_Limit,
          velocity_Limit, victory_Check);
SCRIPTS(set_Asteroid_Particles, setup_Level);

ROOM_CREATE(rm_Ast_3_c)
{
    show_debug_message("Starting level Asteroids 1c");
    setup_Level();
    set_Asteroid_Particles();
    global.nearest_objective_id = -4;
    of(obj_ControlPanel)[stage_num] = 3;
    WITH(global.control_panel) { hud_TARGET_SCORE = 1; }
    global.P_ROCKET_ON = 0;
    WITH(global.objective_controller)
    {
        victory_Check = 1;
        last_room = 1;
    }
    of(obj_Player_Info)[velocity_Limit] = 190;
    of(obj_Objective_Controller)[time_Limit] = 7000;
}

// The targets' steps along x and y.
INSTANCE_CREATE(rm_Ast_3_c, 3773) { speed_y = 1.5; } // 105691
INSTANCE_CREATE(rm_Ast_3_c, 3774) { speed_x = 2; } // 105692
INSTANCE_CREATE(rm_Ast_3_c, 3775) { speed_x = 1; speed_y = 1; } // 105694
INSTANCE_CREATE(rm_Ast_3_c, 3776) { speed_y = 1; } // 105695
INSTANCE_CREATE(rm_Ast_3_c, 3777) { speed_y = 2; } // 105696
INSTANCE_CREATE(rm_Ast_3_c, 3778) { speed_x = 1; speed_y = 1; } // 105697
INSTANCE_CREATE(rm_Ast_3_c, 3779) { speed_x = 1; } // 105699
INSTANCE_CREATE(rm_Ast_3_c, 3780) { speed_y = 1; } // 105703
INSTANCE_CREATE(rm_Ast_3_c, 3781) { speed_y = 0; } // 105704
INSTANCE_CREATE(rm_Ast_3_c, 3785) { speed_y = 1.5; } // 105817
INSTANCE_CREATE(rm_Ast_3_c, 3786) { speed_x = 3; } // 105818
INSTANCE_CREATE(rm_Ast_3_c, 3787) { speed_x = 3; } // 105819
INSTANCE_CREATE(rm_Ast_3_c, 3788) { speed_x = 1; speed_y = 1; } // 105820
INSTANCE_CREATE(rm_Ast_3_c, 3789) { speed_x = 1; speed_y = 1; } // 105821
INSTANCE_CREATE(rm_Ast_3_c, 3790) { speed_x = 3; } // 105822
INSTANCE_CREATE(rm_Ast_3_c, 3791) { speed_x = 1.5; speed_y = 1.5; } // 105823
INSTANCE_CREATE(rm_Ast_3_c, 3792) { speed_y = 1.5; } // 105833
INSTANCE_CREATE(rm_Ast_3_c, 3793) { speed_x = 1; } // 105839
INSTANCE_CREATE(rm_Ast_3_c, 3794) { speed_x = 1.5; speed_y = 1.5; } // 105840

INSTANCE_CREATE(rm_Ast_3_c, 3771) { start_rotation = 45; } // 105587
INSTANCE_CREATE(rm_Ast_3_c, 3772) {} // 105623
INSTANCE_CREATE(rm_Ast_3_c, 3782) { secret_num = 15; } // 105705
INSTANCE_CREATE(rm_Ast_3_c, 3783) {} // 105790
INSTANCE_CREATE(rm_Ast_3_c, 3784) {} // 105795
INSTANCE_CREATE(rm_Ast_3_c, 3795) {} // 105842
INSTANCE_CREATE(rm_Ast_3_c, 3796) { FACE_LEFT = 0; } // 105843
INSTANCE_CREATE(rm_Ast_3_c, 3797) { FACE_LEFT = 0; } // 105845
INSTANCE_CREATE(rm_Ast_3_c, 3798) { FACE_LEFT = 0; } // 105846
INSTANCE_CREATE(rm_Ast_3_c, 3799) { FACE_LEFT = 0; } // 105847
INSTANCE_CREATE(rm_Ast_3_c, 3800) {} // 105853
INSTANCE_CREATE(rm_Ast_3_c, 3801) { FACE_LEFT = 0; } // 105854
INSTANCE_CREATE(rm_Ast_3_c, 3802) { FACE_LEFT = 0; } // 105857
INSTANCE_CREATE(rm_Ast_3_c, 3803) { FACE_LEFT = 0; } // 105862
INSTANCE_CREATE(rm_Ast_3_c, 3804) {} // 105867
INSTANCE_CREATE(rm_Ast_3_c, 3805) { FACE_LEFT = 0; } // 105869
INSTANCE_CREATE(rm_Ast_3_c, 3806) { FACE_LEFT = 0; } // 105878
