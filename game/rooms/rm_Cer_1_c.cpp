// rm_Cer_1_c, a Ceres race trial of one room: eighteen gates, ten of them sliding, down the cave and back
// up past two unarmed mine walkers, against an ally, weapons off, ending on a landing base.
#include "game/kit/Kit.h"

// Lays out the longest chain of the three race rooms, each gate finding its successor by position
// when it is created and the last one finding the landing base. The room block takes the weapons
// away and publishes the starting gate as the objective. Sliding gates carry their own speed and
// distance, so the difficulty of each is tuned in its block without touching the links. The ally
// follows a separate path, and a clock with an inverter moves three further instances in two
// opposite phases.
VARIABLES(AM_OBJ, AUTO_OBJ_ARROW, AUTO_TARGET_ON, GUN_ON, IS_RACE, P_GUN_ON, P_ROCKET_ON, control_panel,
          first_Gate, gate_On, hud_Fire_ON, is_ally, last_Gate, local_head_data, local_text_data, move_dist,
          move_speed, my_path, nearest_objective_id, next_Gate, objective_controller, skin, stage_num, target,
          victory_Check);
SCRIPTS(set_Ceres_Particles, setup_Level);

// Everything room-specific follows the two shared scripts, so these values win over any the
// scripts assign.
ROOM_CREATE(rm_Cer_1_c)
{
    show_debug_message("Starting level Asteroids 1");
    setup_Level();
    set_Ceres_Particles();
    // The panel's fire button is turned off along with the three weapon globals, so the display
    // matches what the player can do. Globals outlive the room, which is why they are set here and
    // not inherited.
    WITH(global.control_panel) { hud_Fire_ON = 0; }
    global.AUTO_TARGET_ON = 0;
    global.P_GUN_ON = 0;
    global.P_ROCKET_ON = 0;
    WITH(global.objective_controller)
    {
        victory_Check = 1;
        AUTO_OBJ_ARROW = 0;
    }
    // The start point has y 944. The chain then goes down to y 2608 and climbs back to 640, since
    // y grows downwards.
    next_Gate = instance_nearest(912, 944, obj_Gate);
    // Continues the count from the other two race rooms, which use 1 and 2.
    of(obj_ControlPanel)[stage_num] = 3;
    // Has to follow the lookup above, whose result it publishes.
    global.nearest_objective_id = next_Gate;
}

// 112286 obj_Mine_Walker
INSTANCE_CREATE(rm_Cer_1_c, 4680) { GUN_ON = 0; }

// 112311 obj_Vent
INSTANCE_CREATE(rm_Cer_1_c, 4681) { skin = "ceres_rock"; }

// 112312 obj_Vent
INSTANCE_CREATE(rm_Cer_1_c, 4682) { skin = "ceres_soil"; }

// 112313 obj_Vent
INSTANCE_CREATE(rm_Cer_1_c, 4683) { skin = "ceres_rock"; }

// 112315 obj_Vent
INSTANCE_CREATE(rm_Cer_1_c, 4684) { skin = "ceres_soil"; }

// 112316 obj_Vent
INSTANCE_CREATE(rm_Cer_1_c, 4685) { skin = "ceres_rock"; }

// 112317 obj_Vent
INSTANCE_CREATE(rm_Cer_1_c, 4686) { skin = "ceres_soil"; }

// 112323 obj_Base
INSTANCE_CREATE(rm_Cer_1_c, 4687) { sprite_index = spr_Base_Blue; }

// 112325 obj_Check_Base
INSTANCE_CREATE(rm_Cer_1_c, 4688) { AM_OBJ = 1; }

// 112326 obj_Gate
INSTANCE_CREATE(rm_Cer_1_c, 4689)
{
    next_Gate = instance_nearest(1136, 1136, obj_Gate);
    // Writes the second gate to the same global as the room block. Under GameMaker's order the
    // room's creation code runs later, so at the start the objective is the gate nearest (912,
    // 944).
    global.nearest_objective_id = next_Gate;
    // This gate alone is switched on at the start; the chain has to be entered here.
    gate_On = 1;
    first_Gate = 1;
}

// 112327 obj_Gate
INSTANCE_CREATE(rm_Cer_1_c, 4690)
{
    // The id found is stored, so the link holds while the next gate slides away from this point.
    // The coordinates only have to be right at the moment of creation.
    next_Gate = instance_nearest(1136, 1440, obj_Gate);
    // Across the ten sliding gates move_speed runs from 2 to 4 and move_dist from 8 to 22. The two
    // are set independently: this gate and the next share a distance of 22 at speeds 2 and 3.
    move_speed = 2;
    move_dist = 22;
}

// 112328 obj_Gate
INSTANCE_CREATE(rm_Cer_1_c, 4691)
{
    next_Gate = instance_nearest(880, 1712, obj_Gate);
    move_speed = 3;
    move_dist = 22;
}

// 112329 obj_Gate
INSTANCE_CREATE(rm_Cer_1_c, 4692)
{
    // The blocks follow ids, not the course, so read the route from the coordinates: a successor
    // need not be the next block in the file.
    next_Gate = instance_nearest(1712, 2112, obj_Gate);
    move_speed = 2;
    move_dist = 11;
}

// 112330 obj_Gate
INSTANCE_CREATE(rm_Cer_1_c, 4693) { next_Gate = instance_nearest(880, 1968, obj_Gate); }

// 112331 obj_Gate
INSTANCE_CREATE(rm_Cer_1_c, 4694) { next_Gate = instance_nearest(1408, 1904, obj_Gate); }

// 112332 obj_Gate
INSTANCE_CREATE(rm_Cer_1_c, 4695)
{
    next_Gate = instance_nearest(1584, 2304, obj_Gate);
    move_speed = 3;
    move_dist = 12;
}

// 112333 obj_Gate
INSTANCE_CREATE(rm_Cer_1_c, 4696) { next_Gate = instance_nearest(1776, 2608, obj_Gate); }

// 112334 obj_Gate
INSTANCE_CREATE(rm_Cer_1_c, 4697) { next_Gate = instance_nearest(2160, 2576, obj_Gate); }

// 112335 obj_Gate
INSTANCE_CREATE(rm_Cer_1_c, 4698)
{
    next_Gate = instance_nearest(2416, 2320, obj_Gate);
    // The highest speed in the room; no other gate uses 4.
    move_speed = 4;
    move_dist = 18;
}

// 112336 obj_Gate
INSTANCE_CREATE(rm_Cer_1_c, 4699)
{
    next_Gate = instance_nearest(2416, 1984, obj_Gate);
    move_speed = 3;
    move_dist = 18;
}

// 112337 obj_Gate
INSTANCE_CREATE(rm_Cer_1_c, 4700)
{
    // The tightest spot in the chain: this point and (2416, 1984), which the block above looks
    // for, are only about 179 pixels apart. A shift of some 90 pixels from one towards the other
    // is enough for the lookup to return the wrong gate.
    next_Gate = instance_nearest(2496, 1824, obj_Gate);
    move_speed = 2;
    // The shortest slide in the room, at one of its most closely spaced gates.
    move_dist = 8;
}

// 112338 obj_Gate
INSTANCE_CREATE(rm_Cer_1_c, 4701)
{
    next_Gate = instance_nearest(2352, 1680, obj_Gate);
    move_speed = 2;
    move_dist = 16;
}

// 112339 obj_Gate
INSTANCE_CREATE(rm_Cer_1_c, 4702)
{
    next_Gate = instance_nearest(2032, 1328, obj_Gate);
    move_speed = 2;
    move_dist = 18;
}

// 112340 obj_Gate
INSTANCE_CREATE(rm_Cer_1_c, 4703) { next_Gate = instance_nearest(1840, 1152, obj_Gate); }

// 112341 obj_Gate
INSTANCE_CREATE(rm_Cer_1_c, 4704) { next_Gate = instance_nearest(1984, 752, obj_Gate); }

// 112342 obj_Gate
INSTANCE_CREATE(rm_Cer_1_c, 4705)
{
    // No gate follows, so the link is 0 and the landing base is carried by target alone. The last
    // gates of the other two race rooms put the base's id in next_Gate as well.
    next_Gate = 0;
    last_Gate = 1;
    // There are two check bases, the objective 112325 and the ally's 112356, and the nearer one to
    // this point is taken. If either base is moved, check that the point still picks the intended
    // one.
    target = instance_nearest(2368, 992, obj_Check_Base);
    move_speed = 2;
    move_dist = 12;
}

// 112343 obj_Gate
INSTANCE_CREATE(rm_Cer_1_c, 4706) { next_Gate = instance_nearest(2272, 640, obj_Gate); }

// 112354 obj_Base
INSTANCE_CREATE(rm_Cer_1_c, 4707) {}

// 112355 obj_Ally_Race_Land
INSTANCE_CREATE(rm_Cer_1_c, 4708)
{
    // The ally's course comes from this path and not from the gates, so a new gate layout needs
    // the path adjusted to match.
    my_path = pt_Cer_1_c;
    IS_RACE = 1;
}

// 112356 obj_Check_Base
INSTANCE_CREATE(rm_Cer_1_c, 4709) { is_ally = 1; }

// 112358 obj_Talking_Trigger
INSTANCE_CREATE(rm_Cer_1_c, 4710)
{
    // Each trigger here queues one text and one head. They are matched by order, so they must be
    // added in equal numbers.
    ds_queue_enqueue(local_text_data, "Down the rabbit hole Alice, try to keep up.");
    ds_queue_enqueue(local_head_data, 793);
}

// 112359 obj_Talking_Trigger
INSTANCE_CREATE(rm_Cer_1_c, 4711)
{
    ds_queue_enqueue(local_text_data, "This is getting hairy....");
    ds_queue_enqueue(local_head_data, 794);
}

// 112361 obj_Ground_Turret_Wide
INSTANCE_CREATE(rm_Cer_1_c, 4712) {}

// 112362 obj_Ground_Turret_Wide
INSTANCE_CREATE(rm_Cer_1_c, 4713) {}

// 112374 obj_Asteroid_Laser
INSTANCE_CREATE(rm_Cer_1_c, 4714) { skin = "ceres_soil"; }

// 112375 obj_Asteroid_Laser
INSTANCE_CREATE(rm_Cer_1_c, 4715) { skin = "ceres_soil"; }

// 112376 obj_Asteroid_Laser
INSTANCE_CREATE(rm_Cer_1_c, 4716) { skin = "ceres_soil"; }

// 112377 obj_Asteroid_Laser_Large
INSTANCE_CREATE(rm_Cer_1_c, 4717) { skin = "ceres_soil"; }

// 112378 obj_Asteroid_Laser
INSTANCE_CREATE(rm_Cer_1_c, 4718) { skin = "ceres_soil"; }

// 112416 obj_Vent
INSTANCE_CREATE(rm_Cer_1_c, 4719) { skin = "ceres_rock"; }

// 112417 obj_Vent
INSTANCE_CREATE(rm_Cer_1_c, 4720) { skin = "ceres_rock"; }

// 112419 obj_Mine_Walker
INSTANCE_CREATE(rm_Cer_1_c, 4721) { GUN_ON = 0; }

// 112421 obj_Vent
INSTANCE_CREATE(rm_Cer_1_c, 4722) { skin = "ceres_soil"; }

// 112426 obj_Vent
INSTANCE_CREATE(rm_Cer_1_c, 4723) { skin = "ceres_rock"; }

// 112427 obj_Vent
INSTANCE_CREATE(rm_Cer_1_c, 4724) { skin = "ceres_soil"; }

// 112428 obj_Vent
INSTANCE_CREATE(rm_Cer_1_c, 4725) { skin = "ceres_rock"; }

// 112433 obj_Trigger_Off
INSTANCE_CREATE(rm_Cer_1_c, 4726) { ds_queue_enqueue(target, instance_nearest(1120, 2144, obj_BuzzSaw)); }

// 112434 obj_Vent
INSTANCE_CREATE(rm_Cer_1_c, 4727) { skin = "ceres_soil"; }

// 112464 obj_Trigger_Inverter
INSTANCE_CREATE(rm_Cer_1_c, 4728) { ds_queue_enqueue(target, 112365); }

// 112465 obj_Trigger_Tick_Tock
INSTANCE_CREATE(rm_Cer_1_c, 4729)
{
    // 112366 and 112364 get the clock's state as it is, while 112464 is an inverter that passes
    // the opposite to 112365. When the clock sends on, the first two get on and 112365 gets off;
    // on the next change all three swap.
    ds_queue_enqueue(target, 112366);
    ds_queue_enqueue(target, 112364);
    ds_queue_enqueue(target, 112464);
}
