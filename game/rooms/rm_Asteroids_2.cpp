// rm_Asteroids_2, the looped gate race: the room code, and the codes of its eight gates (a loop, five held
// turned) and of its five asteroid emitters.
#include "game/kit/Kit.h"

// Sets up a gate race laid out as a ring, with asteroid emitters around it. The gates link through
// next_Gate as in rm_Asteroid_0, but the one marked last_Gate links onward too, so the links alone
// never show where the race ends; the flag does. The emitters' codes only store their settings and
// refer to no gate.
VARIABLES(big_Rock, emitter_Arc, emitter_Direction, first_Gate, gate_On, last_Gate, message_Queue, message_text,
          msg_Handler, msg_ptr, nearest_objective_id, next_Gate, objective_controller, spawn_Limit, start_Rotation,
          victory_Check);
SCRIPTS(hud_buttons_set_state, setup_Level, setup_Particle_Systems);

ROOM_CREATE(rm_Asteroids_2)
{
    setup_Level();
    setup_Particle_Systems();
    global.nearest_objective_id = instance_nearest(864, 1696, obj_Gate);
    hud_buttons_set_state(0);
    // WITH makes the controller the current instance, so victory_Check is set on it and not on the
    // room code's own scope.
    WITH(global.objective_controller) { victory_Check = 1; }
    message_text[0] = "CLICKCLOSE";
    message_text[1] = "Fly through the gates in the fastest time.";
    message_text[2] = "Follow the green arrow to each gate.";
    message_text[3] = "Don't get hit in the face by an asteroid, otherwise you might asphyxiate in the depths of space.";
    // global.msg_Handler must already refer to a live handler here, as its queue and counter are
    // read.
    Value queue = of(global.msg_Handler)[message_Queue];
    Value ptr = of(global.msg_Handler)[msg_ptr];
    ds_priority_add(queue, message_text, ptr);
    of(global.msg_Handler)[msg_ptr] = ptr + 1;
}

INSTANCE_CREATE(rm_Asteroids_2, 3182)
{
    // A quarter turn; gates 3185, 3188 and 3189 leave start_Rotation untouched.
    start_Rotation = 90;
    next_Gate = instance_nearest(944, 1288, obj_Gate);
    gate_On = 1;
    first_Gate = 1;
}

INSTANCE_CREATE(rm_Asteroids_2, 3183)
{
    start_Rotation = 90;
    next_Gate = instance_nearest(1120, 976, obj_Gate);
}

INSTANCE_CREATE(rm_Asteroids_2, 3184)
{
    start_Rotation = 90;
    next_Gate = instance_nearest(1464, 568, obj_Gate);
}

INSTANCE_CREATE(rm_Asteroids_2, 3185) { next_Gate = instance_nearest(1616, 848, obj_Gate); }

INSTANCE_CREATE(rm_Asteroids_2, 3186)
{
    start_Rotation = 90;
    next_Gate = instance_nearest(1488, 1388, obj_Gate);
}

INSTANCE_CREATE(rm_Asteroids_2, 3187)
{
    start_Rotation = 90;
    next_Gate = instance_nearest(1224, 1568, obj_Gate);
}

INSTANCE_CREATE(rm_Asteroids_2, 3188) { next_Gate = instance_nearest(456, 1400, obj_Gate); }

INSTANCE_CREATE(rm_Asteroids_2, 3189)
{
    last_Gate = 1;
    // This point lies 32 units right of the room code's (864, 1696), closing the ring near the
    // first objective; keep both in step if that gate moves.
    next_Gate = instance_nearest(896, 1696, obj_Gate);
}

INSTANCE_CREATE(rm_Asteroids_2, 3190)
{
    // GameMaker angles run counter-clockwise from right, so 90 is up and 180 left.
    emitter_Direction = 90;
    emitter_Arc = 40;
    spawn_Limit = 50;
    big_Rock = 4;
}

INSTANCE_CREATE(rm_Asteroids_2, 3191)
{
    emitter_Direction = 180;
    emitter_Arc = 30;
    spawn_Limit = 50;
    big_Rock = 4;
}

INSTANCE_CREATE(rm_Asteroids_2, 3192)
{
    emitter_Direction = 340;
    emitter_Arc = 70;
    spawn_Limit = 70;
    big_Rock = 4;
}

INSTANCE_CREATE(rm_Asteroids_2, 3193)
{
    // 10 degrees left of straight down (270). The widest arc goes with the lowest spawn_Limit and
    // big_Rock.
    emitter_Direction = 260;
    emitter_Arc = 90;
    spawn_Limit = 40;
    big_Rock = 2;
}

INSTANCE_CREATE(rm_Asteroids_2, 3194)
{
    emitter_Direction = 180;
    emitter_Arc = 80;
    spawn_Limit = 50;
    big_Rock = 3;
}
