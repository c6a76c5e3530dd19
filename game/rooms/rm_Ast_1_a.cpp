// rm_Ast_1_a, the first stage of the first asteroid trial: the room code that sets the race up, and the
// placed instances' creation codes (the gate chain, the race lamps, a secret, the rival, two slit lights, a
// robot arm and the radio exchange at the start).
#include "game/kit/Kit.h"

// Sets up a race flown through a fixed chain of gates. The room code runs the common setup, then
// switches off targeting and weapons and writes this stage's limits, while the instance codes fill
// in fields on placed objects. The gates form a linked list: next_Gate holds the literal id of the
// gate that follows. Those ids tie the code to the room's placement, so a gate placed anew needs
// its new id wherever the old one is written.
VARIABLES(AUTO_OBJ_ARROW, AUTO_TARGET_ON, FACE_LEFT, IS_RACE, P_GUN_ON, P_ROCKET_ON, first_Gate, gate_On,
          last_Gate, light_colour, local_head_data, local_text_data, my_path, nearest_objective_id, next_Gate,
          objective_controller, race_pos, secret_num, stage_num, time_Limit, velocity_Limit, victory_Check);
SCRIPTS(set_Asteroid_Particles, setup_Level);

ROOM_CREATE(rm_Ast_1_a)
{
    show_debug_message("Starting level Asteroids 1a");
    // The shared setup comes first, so the assignments after it are the values left standing for
    // this stage.
    setup_Level();
    set_Asteroid_Particles();
    global.AUTO_TARGET_ON = 0;
    // 103366 is also the gate that starts with gate_On = 1; the objective and the lit gate have to
    // name the same instance.
    global.nearest_objective_id = 103366;
    of(obj_ControlPanel)[stage_num] = 1;
    global.P_GUN_ON = 0;
    global.P_ROCKET_ON = 0;
    // Inside this block plain names belong to the controller instance, not to the room code.
    WITH(global.objective_controller)
    {
        victory_Check = 1;
        AUTO_OBJ_ARROW = 0;
    }
    of(obj_Player_Info)[velocity_Limit] = 190;
    of(obj_Objective_Controller)[time_Limit] = 16000;
}

// The gate chain: 103366 (lit at start) > 103399 > 103367 > 103368 > 103373 > 103372 > 103371 > 103370 > 103369.
INSTANCE_CREATE(rm_Ast_1_a, 3423) { first_Gate = 1; last_Gate = 0; gate_On = 1; next_Gate = 103399; } // 103366
// Codes are listed by id, not by flight order: 103367 stands second here but third in the chain,
// after 103399.
INSTANCE_CREATE(rm_Ast_1_a, 3424) { first_Gate = 0; last_Gate = 0; next_Gate = 103368; } // 103367
INSTANCE_CREATE(rm_Ast_1_a, 3425) { first_Gate = 0; last_Gate = 0; next_Gate = 103373; } // 103368
// The chain stops here: last_Gate is 1 and next_Gate is left unwritten.
INSTANCE_CREATE(rm_Ast_1_a, 3426) { first_Gate = 0; last_Gate = 1; } // 103369
INSTANCE_CREATE(rm_Ast_1_a, 3427) { first_Gate = 0; last_Gate = 0; next_Gate = 103369; } // 103370
INSTANCE_CREATE(rm_Ast_1_a, 3428) { first_Gate = 0; last_Gate = 0; next_Gate = 103370; } // 103371
INSTANCE_CREATE(rm_Ast_1_a, 3429) { first_Gate = 0; last_Gate = 0; next_Gate = 103371; } // 103372
INSTANCE_CREATE(rm_Ast_1_a, 3430) { first_Gate = 0; last_Gate = 0; next_Gate = 103372; } // 103373
INSTANCE_CREATE(rm_Ast_1_a, 3432) { first_Gate = 0; last_Gate = 0; next_Gate = 103367; } // 103399

INSTANCE_CREATE(rm_Ast_1_a, 3431) { secret_num = 11; } // 103374

INSTANCE_CREATE(rm_Ast_1_a, 3433) // 103404
{
    my_path = pt_Ast_1_a;
    IS_RACE = 1;
}

// The race lamps, numbered along the track; two of them carry 1.
INSTANCE_CREATE(rm_Ast_1_a, 3434) { race_pos = 1; } // 103469
// Numbers may skip (1, 3, 4, 5, 8) and cannot be worked out from the id: 103497 carries 30, but
// 103498 carries 32.
INSTANCE_CREATE(rm_Ast_1_a, 3435) { race_pos = 3; } // 103471
INSTANCE_CREATE(rm_Ast_1_a, 3436) { race_pos = 4; } // 103472
INSTANCE_CREATE(rm_Ast_1_a, 3437) { race_pos = 5; } // 103473
INSTANCE_CREATE(rm_Ast_1_a, 3438) { race_pos = 8; } // 103475
INSTANCE_CREATE(rm_Ast_1_a, 3439) { race_pos = 11; } // 103478
INSTANCE_CREATE(rm_Ast_1_a, 3440) { race_pos = 12; } // 103479
INSTANCE_CREATE(rm_Ast_1_a, 3442) { race_pos = 15; } // 103482
INSTANCE_CREATE(rm_Ast_1_a, 3444) { race_pos = 17; } // 103484
INSTANCE_CREATE(rm_Ast_1_a, 3445) { race_pos = 18; } // 103485
INSTANCE_CREATE(rm_Ast_1_a, 3446) { race_pos = 19; } // 103486
INSTANCE_CREATE(rm_Ast_1_a, 3447) { race_pos = 20; } // 103487
INSTANCE_CREATE(rm_Ast_1_a, 3448) { race_pos = 22; } // 103489
INSTANCE_CREATE(rm_Ast_1_a, 3449) { race_pos = 23; } // 103490
INSTANCE_CREATE(rm_Ast_1_a, 3450) { race_pos = 24; } // 103491
INSTANCE_CREATE(rm_Ast_1_a, 3451) { race_pos = 26; } // 103493
INSTANCE_CREATE(rm_Ast_1_a, 3452) { race_pos = 27; } // 103494
INSTANCE_CREATE(rm_Ast_1_a, 3453) { race_pos = 28; } // 103495
INSTANCE_CREATE(rm_Ast_1_a, 3454) { race_pos = 30; } // 103497
INSTANCE_CREATE(rm_Ast_1_a, 3455) { race_pos = 32; } // 103498
INSTANCE_CREATE(rm_Ast_1_a, 3458) { race_pos = 1; } // 103524

INSTANCE_CREATE(rm_Ast_1_a, 3441) { light_colour = "blue"; } // 103481
INSTANCE_CREATE(rm_Ast_1_a, 3443) { light_colour = "blue"; } // 103483

INSTANCE_CREATE(rm_Ast_1_a, 3457) { FACE_LEFT = 0; } // 103507

// The rival's line and the pilot's answer.
INSTANCE_CREATE(rm_Ast_1_a, 3456) // 103499
{
    // Text and speaker go into separate first-in, first-out queues, so they match by position
    // only. Add them in pairs, or later lines get the wrong speaker.
    ds_queue_enqueue(local_text_data, "I'll let you have a head start");
    ds_queue_enqueue(local_head_data, "Hammer");
    ds_queue_enqueue(local_text_data, "I don't need it.");
    ds_queue_enqueue(local_head_data, "Vexa");
}
