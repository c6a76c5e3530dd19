// rm_Ast_4_a, the first room of the fourth asteroid trial: the room code, and the placed instances' codes
// (the solar plants to destroy, pod spawners and defend points, the secret and the radio lines).
#include "game/kit/Kit.h"

// Starts a destroy-the-objectives room and wires its instances together by id. The room code runs
// the shared scripts and sets the stage values, and the instance codes then mark objectives, point
// at defend points, fill lists of move points or queue radio lines. The lists and queues are only
// filled here, so the instances must already own them when their codes run.
VARIABLES(AM_OBJ, defend_point, local_head_data, local_text_data, move_points, nearest_objective_id,
          objective_controller, secret_num, stage_num, time_Limit, velocity_Limit, victory_Check);
SCRIPTS(set_Asteroid_Particles, setup_Level);

ROOM_CREATE(rm_Ast_4_a)
{
    show_debug_message("Starting level Asteroids 1c");
    // Unlike the third trial's rooms, this one does not write P_ROCKET_ON, so whatever value it
    // has after setup stays.
    setup_Level();
    set_Asteroid_Particles();
    global.nearest_objective_id = noone;
    of(obj_ControlPanel)[stage_num] = 1;
    WITH(global.objective_controller) { victory_Check = 1; }
    of(obj_Player_Info)[velocity_Limit] = 190;
    of(obj_Objective_Controller)[time_Limit] = 6000;
}

// Four instances carry this objective mark: codes 3040 to 3042 and 3047 further down.
INSTANCE_CREATE(rm_Ast_4_a, 3040) { AM_OBJ = 1; }
INSTANCE_CREATE(rm_Ast_4_a, 3041) { AM_OBJ = 1; }
INSTANCE_CREATE(rm_Ast_4_a, 3042) { AM_OBJ = 1; }
INSTANCE_CREATE(rm_Ast_4_a, 3043) { defend_point = 100823; }

INSTANCE_CREATE(rm_Ast_4_a, 3044)
{
    ds_list_add(move_points, 100852);
    ds_list_add(move_points, 100853);
    ds_list_add(move_points, 100854);
}

INSTANCE_CREATE(rm_Ast_4_a, 3045) { secret_num = 21; }

INSTANCE_CREATE(rm_Ast_4_a, 3046)
{
    // Text and speaker go into two separate queues, matched only by order: the first line belongs
    // to Copilot, the second to Vexa. A line queued without its speaker would shift every later
    // pairing.
    ds_queue_enqueue(local_text_data, "Look, there's the Repair and re-arm bot. Fly into it to fix the ship and reload.");
    ds_queue_enqueue(local_head_data, "Copilot");
    ds_queue_enqueue(local_text_data, "Let's hope we won't be needing it.");
    ds_queue_enqueue(local_head_data, "Vexa");
}

INSTANCE_CREATE(rm_Ast_4_a, 3047) { AM_OBJ = 1; }
INSTANCE_CREATE(rm_Ast_4_a, 3048) { defend_point = 100613; }

INSTANCE_CREATE(rm_Ast_4_a, 3049)
{
    // ds_list_add appends, so the ids keep this order from index 0 to 7. They are not in ascending
    // order, and sorting them would change the sequence.
    ds_list_add(move_points, 100860);
    ds_list_add(move_points, 100820);
    ds_list_add(move_points, 100816);
    ds_list_add(move_points, 100855);
    ds_list_add(move_points, 100838);
    ds_list_add(move_points, 100861);
    ds_list_add(move_points, 100863);
    ds_list_add(move_points, 100862);
}

INSTANCE_CREATE(rm_Ast_4_a, 3050) { defend_point = 100819; }

INSTANCE_CREATE(rm_Ast_4_a, 3051)
{
    ds_list_add(move_points, 100599);
    // Point 100838 also appears in the list of code 3049, so moving it affects both.
    ds_list_add(move_points, 100838);
}

INSTANCE_CREATE(rm_Ast_4_a, 3052)
{
    ds_queue_enqueue(local_text_data, "There's the first solar plant. Take it out.");
    ds_queue_enqueue(local_head_data, "Copilot");
}

INSTANCE_CREATE(rm_Ast_4_a, 3053)
{
    ds_queue_enqueue(local_text_data, "Two solar plants close together here.");
    ds_queue_enqueue(local_head_data, "Copilot");
}

INSTANCE_CREATE(rm_Ast_4_a, 3054)
{
    ds_queue_enqueue(local_text_data, "You defy the will of Zozov? You will pay for that, pilot.");
    ds_queue_enqueue(local_head_data, "Zozov");
}
