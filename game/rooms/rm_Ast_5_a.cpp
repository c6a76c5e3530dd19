// rm_Ast_5_a, the first room of the fifth asteroid mission: the room code, and the placed instances' codes
// (pod spawners tied to defend points and their move points, the dry docks to destroy, the secret).
#include "game/kit/Kit.h"

VARIABLES(AM_OBJ, defend_point, move_points, nearest_objective_id, objective_controller, secret_num, stage_num,
          time_Limit, velocity_Limit, victory_Check);
SCRIPTS(set_Asteroid_Particles, setup_Level);

ROOM_CREATE(rm_Ast_5_a)
{
    show_debug_message("Starting level Asteroids 5a");
    setup_Level();
    set_Asteroid_Particles();
    global.nearest_objective_id = noone;
    of(obj_ControlPanel)[stage_num] = 1;
    WITH(global.objective_controller) { victory_Check = 1; }
    of(obj_Player_Info)[velocity_Limit] = 190;
    of(obj_Objective_Controller)[time_Limit] = 6000;
}

INSTANCE_CREATE(rm_Ast_5_a, 3226) { defend_point = 102480; }
INSTANCE_CREATE(rm_Ast_5_a, 3227) { defend_point = 102481; }
INSTANCE_CREATE(rm_Ast_5_a, 3228) { defend_point = 102482; }
INSTANCE_CREATE(rm_Ast_5_a, 3229) { defend_point = 102479; }
INSTANCE_CREATE(rm_Ast_5_a, 3230) { AM_OBJ = 1; }
INSTANCE_CREATE(rm_Ast_5_a, 3231) { AM_OBJ = 1; }
INSTANCE_CREATE(rm_Ast_5_a, 3232) { AM_OBJ = 1; }
INSTANCE_CREATE(rm_Ast_5_a, 3233) { secret_num = 30; }

INSTANCE_CREATE(rm_Ast_5_a, 3234)
{
    ds_list_add(move_points, 102486);
    ds_list_add(move_points, 102487);
    ds_list_add(move_points, 102488);
}

INSTANCE_CREATE(rm_Ast_5_a, 3235)
{
    ds_list_add(move_points, 102483);
    ds_list_add(move_points, 102484);
    ds_list_add(move_points, 102485);
}

INSTANCE_CREATE(rm_Ast_5_a, 3236)
{
    ds_list_add(move_points, 102489);
    ds_list_add(move_points, 102490);
    ds_list_add(move_points, 102491);
    ds_list_add(move_points, 102492);
}

INSTANCE_CREATE(rm_Ast_5_a, 3237)
{
    ds_list_add(move_points, 102493);
    ds_list_add(move_points, 102494);
    ds_list_add(move_points, 102495);
}
