// rm_Ast_5_b, the second and last room of the fifth asteroid mission: the room code, and the placed instances'
// codes (pod spawners and defend points, the fuel dump to destroy, the secret, mirrored saws and arms).
#include "game/kit/Kit.h"

VARIABLES(AM_OBJ, FACE_LEFT, defend_point, last_room, move_points, nearest_objective_id, objective_controller,
          secret_num, stage_num, time_Limit, velocity_Limit, victory_Check);
SCRIPTS(set_Asteroid_Particles, setup_Level);

ROOM_CREATE(rm_Ast_5_b)
{
    show_debug_message("Starting level Asteroids 5b");
    setup_Level();
    set_Asteroid_Particles();
    global.nearest_objective_id = noone;
    of(obj_ControlPanel)[stage_num] = 2;
    WITH(global.objective_controller)
    {
        victory_Check = 1;
        last_room = 1;
    }
    of(obj_Player_Info)[velocity_Limit] = 190;
    of(obj_Objective_Controller)[time_Limit] = 6000;
}

INSTANCE_CREATE(rm_Ast_5_b, 3239) { defend_point = 102663; }
INSTANCE_CREATE(rm_Ast_5_b, 3240) { defend_point = 102673; }
INSTANCE_CREATE(rm_Ast_5_b, 3241) { defend_point = 102674; }
INSTANCE_CREATE(rm_Ast_5_b, 3242) { AM_OBJ = 1; }
INSTANCE_CREATE(rm_Ast_5_b, 3243) { secret_num = 31; }
INSTANCE_CREATE(rm_Ast_5_b, 3244) { FACE_LEFT = 0; }
INSTANCE_CREATE(rm_Ast_5_b, 3245) { FACE_LEFT = 0; }

INSTANCE_CREATE(rm_Ast_5_b, 3246)
{
    ds_list_add(move_points, 102666);
    ds_list_add(move_points, 102667);
    ds_list_add(move_points, 102665);
    ds_list_add(move_points, 102664);
}

INSTANCE_CREATE(rm_Ast_5_b, 3247)
{
    ds_list_add(move_points, 102672);
    ds_list_add(move_points, 102671);
    ds_list_add(move_points, 102686);
}

INSTANCE_CREATE(rm_Ast_5_b, 3248)
{
    ds_list_add(move_points, 102668);
    ds_list_add(move_points, 102669);
    ds_list_add(move_points, 102670);
}

INSTANCE_CREATE(rm_Ast_5_b, 3249) { FACE_LEFT = 0; }
INSTANCE_CREATE(rm_Ast_5_b, 3250) { FACE_LEFT = 0; }
