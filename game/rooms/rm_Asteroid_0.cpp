// rm_Asteroid_0, the first gate race: the room code, and the gates' codes that chain the fifteen gates
// (each looks up the gate that follows it from a fixed point).
#include "game/kit/Kit.h"

// Sets up a one-way gate race. Each gate's code stores the gate after it in next_Gate, found by
// position, so the route is a linked chain from the gate with first_Gate to the one with
// last_Gate. The room code names the first objective and queues two messages on the shared
// handler. The lookups need the gates to exist already, and moving a gate can change which one a
// point finds.
VARIABLES(control_panel, first_Gate, gate_On, hud_Fire_ON, last_Gate, message_Queue, message_text, message_text_b,
          msg_Handler, msg_ptr, nearest_objective_id, next_Gate, objective_controller, velocity_Limit, victory_Check);
SCRIPTS(setup_Level, setup_Particle_Systems);

ROOM_CREATE(rm_Asteroid_0)
{
    show_debug_message("Starting level Asteroids 1");
    setup_Level();
    setup_Particle_Systems();
    // instance_nearest takes the gate closest to the point, so the point need not match exactly;
    // with no gates it gives noone.
    global.nearest_objective_id = instance_nearest(864, 1696, obj_Gate);
    of(global.control_panel)[hud_Fire_ON] = 0;
    WITH(global.objective_controller) { victory_Check = 1; }
    of(obj_Player_Info)[velocity_Limit] = 190;
    message_text[0] = "CLICKCLOSE";
    message_text[1] = "Fly through the gates in the fastest time.";
    message_text[2] = "Follow the green arrow to each gate.";
    message_text[3] = "Watch out for space hedgehogs.";
    Value queue = of(global.msg_Handler)[message_Queue];
    Value ptr = of(global.msg_Handler)[msg_ptr];
    // The counter serves as priority: with msg_ptr at 5, this message goes in at 5 and the counter
    // becomes 6.
    ds_priority_add(queue, message_text, ptr);
    of(global.msg_Handler)[msg_ptr] = ptr + 1;
    // Reusing message_text would carry its entries 2 and 3 into this two-entry message.
    message_text_b[0] = "CLICKCLOSE";
    message_text_b[1] = "Huzzah, the message handler is working.";
    queue = of(global.msg_Handler)[message_Queue];
    // Read again since the local ptr still holds the old value, which would give both messages one
    // priority.
    ptr = of(global.msg_Handler)[msg_ptr];
    ds_priority_add(queue, message_text_b, ptr);
    of(global.msg_Handler)[msg_ptr] = ptr + 1;
}

INSTANCE_CREATE(rm_Asteroid_0, 3150)
{
    next_Gate = instance_nearest(1072, 2096, obj_Gate);
    // No other gate here sets gate_On or first_Gate.
    gate_On = 1;
    first_Gate = 1;
}

INSTANCE_CREATE(rm_Asteroid_0, 3151) { next_Gate = instance_nearest(608, 1488, obj_Gate); }
INSTANCE_CREATE(rm_Asteroid_0, 3152) { next_Gate = instance_nearest(816, 544, obj_Gate); }
INSTANCE_CREATE(rm_Asteroid_0, 3153) { next_Gate = instance_nearest(752, 1008, obj_Gate); }
INSTANCE_CREATE(rm_Asteroid_0, 3154) { next_Gate = instance_nearest(1040, 1216, obj_Gate); }
INSTANCE_CREATE(rm_Asteroid_0, 3155) { next_Gate = instance_nearest(544, 1872, obj_Gate); }
INSTANCE_CREATE(rm_Asteroid_0, 3156) { next_Gate = instance_nearest(1584, 608, obj_Gate); }
INSTANCE_CREATE(rm_Asteroid_0, 3157) { next_Gate = instance_nearest(1920, 928, obj_Gate); }
INSTANCE_CREATE(rm_Asteroid_0, 3158) { next_Gate = instance_nearest(2224, 1344, obj_Gate); }
INSTANCE_CREATE(rm_Asteroid_0, 3159) { next_Gate = instance_nearest(1856, 1648, obj_Gate); }
INSTANCE_CREATE(rm_Asteroid_0, 3160) { next_Gate = instance_nearest(1952, 2016, obj_Gate); }
INSTANCE_CREATE(rm_Asteroid_0, 3161) { next_Gate = instance_nearest(2608, 2352, obj_Gate); }
INSTANCE_CREATE(rm_Asteroid_0, 3162) { next_Gate = instance_nearest(1920, 2544, obj_Gate); }
INSTANCE_CREATE(rm_Asteroid_0, 3163) { next_Gate = instance_nearest(896, 2560, obj_Gate); }

INSTANCE_CREATE(rm_Asteroid_0, 3164)
{
    // The chain ends here, so next_Gate is a plain 0, not a looked-up gate.
    next_Gate = 0;
    last_Gate = 1;
}
