// rm_Ast_4_b, the second and last room of the fourth asteroid trial: the room code, and the placed instances'
// codes (pod spawners and their moving defend points, the secret, the hit points wired to the capital ship's
// controller, and three missile factories switched on from the start).
#include "game/kit/Kit.h"

// Sets up the trial's closing room, in which missile factories, capital ship hit points and pod
// spawners are linked by literal instance ids. The hit points refer to one shared controller, and
// each factory holds a list of target ids that partly overlaps another's. Nothing is looked up by
// position, so an instance that is replaced under a new id must be updated in every list that
// names it.
VARIABLES(AM_OBJ, IS_ON, control_point, defend_point, last_room, move_points, nearest_objective_id,
          objective_controller, secret_num, stage_num, target_id, time_Limit, velocity_Limit, victory_Check, way_x,
          way_y);
SCRIPTS(set_Asteroid_Particles, setup_Level);

ROOM_CREATE(rm_Ast_4_b)
{
    show_debug_message("Starting level Asteroids 1c");
    setup_Level();
    set_Asteroid_Particles();
    global.nearest_objective_id = noone;
    of(obj_ControlPanel)[stage_num] = 2;
    WITH(global.objective_controller)
    {
        // Ends the trial together with last_room, which rm_Ast_4_a leaves unset.
        victory_Check = 1;
        last_room = 1;
    }
    of(obj_Player_Info)[velocity_Limit] = 190;
    of(obj_Objective_Controller)[time_Limit] = 6000;
}

// Codes 3018 to 3021 take four consecutive ids, 100468 to 100471, one defend point each.
INSTANCE_CREATE(rm_Ast_4_b, 3018) { defend_point = 100468; }
INSTANCE_CREATE(rm_Ast_4_b, 3019) { defend_point = 100469; }
INSTANCE_CREATE(rm_Ast_4_b, 3020) { defend_point = 100470; }
INSTANCE_CREATE(rm_Ast_4_b, 3021) { defend_point = 100471; }

INSTANCE_CREATE(rm_Ast_4_b, 3022)
{
    // The ids are appended in order, and each of the four lists has three points that no other
    // list shares.
    ds_list_add(move_points, 100494);
    ds_list_add(move_points, 100495);
    ds_list_add(move_points, 100496);
}

INSTANCE_CREATE(rm_Ast_4_b, 3023)
{
    ds_list_add(move_points, 100490);
    ds_list_add(move_points, 100491);
    ds_list_add(move_points, 100492);
}

INSTANCE_CREATE(rm_Ast_4_b, 3024)
{
    ds_list_add(move_points, 100485);
    ds_list_add(move_points, 100486);
    ds_list_add(move_points, 100493);
}

INSTANCE_CREATE(rm_Ast_4_b, 3025)
{
    ds_list_add(move_points, 100487);
    ds_list_add(move_points, 100488);
    ds_list_add(move_points, 100489);
}

INSTANCE_CREATE(rm_Ast_4_b, 3026) { secret_num = 22; }
// Nine hit points, codes 3027 to 3035, name the same controller. If its id changes, all nine must
// change with it.
INSTANCE_CREATE(rm_Ast_4_b, 3027) { control_point = 100447; }
INSTANCE_CREATE(rm_Ast_4_b, 3028) { control_point = 100447; }
INSTANCE_CREATE(rm_Ast_4_b, 3029) { control_point = 100447; }
INSTANCE_CREATE(rm_Ast_4_b, 3030) { control_point = 100447; }
INSTANCE_CREATE(rm_Ast_4_b, 3031) { control_point = 100447; }
INSTANCE_CREATE(rm_Ast_4_b, 3032) { control_point = 100447; }
INSTANCE_CREATE(rm_Ast_4_b, 3033) { control_point = 100447; }
INSTANCE_CREATE(rm_Ast_4_b, 3034) { control_point = 100447; }
INSTANCE_CREATE(rm_Ast_4_b, 3035) { control_point = 100447; }

INSTANCE_CREATE(rm_Ast_4_b, 3036)
{
    AM_OBJ = 1;
    // Switches the factory on without a trigger; the factories in rm_Ast_4_b_old leave IS_ON alone
    // and are named by trigger instances instead.
    IS_ON = 1;
    // target_id is a list despite its singular name, so it takes several ids, here seven.
    ds_list_add(target_id, 100473);
    ds_list_add(target_id, 100475);
    ds_list_add(target_id, 100474);
    ds_list_add(target_id, 100476);
    ds_list_add(target_id, 100481);
    ds_list_add(target_id, 100480);
    ds_list_add(target_id, 100479);
    way_x = 1380;
    way_y = 1260;
}

INSTANCE_CREATE(rm_Ast_4_b, 3037)
{
    AM_OBJ = 1;
    IS_ON = 1;
    // These four are the last four targets of code 3036, in the same order.
    ds_list_add(target_id, 100476);
    ds_list_add(target_id, 100481);
    ds_list_add(target_id, 100480);
    ds_list_add(target_id, 100479);
    way_x = 1176;
    way_y = 1856;
}

INSTANCE_CREATE(rm_Ast_4_b, 3038)
{
    AM_OBJ = 1;
    IS_ON = 1;
    // Shares 100473 to 100475 with code 3036 and nothing with 3037. Only this list holds 100477
    // and 100478, so without it the three factories would no longer cover all nine ids from 100473
    // to 100481.
    ds_list_add(target_id, 100474);
    ds_list_add(target_id, 100473);
    ds_list_add(target_id, 100475);
    ds_list_add(target_id, 100478);
    ds_list_add(target_id, 100477);
    way_x = 832;
    way_y = 1392;
}
