// rm_Cer_1_d, a stage of the first Ceres trial: a race round a wide cave through twenty-four gates, seven
// of them swinging, against an ally, weapons off, the last room of its mission.
#include "game/kit/Kit.h"

// Wires the race course as a chain: each gate's next_Gate holds the instance to fly to next, found
// either as the nearest gate to a room position or by a literal instance id, until the last gate
// hands over to a check base. The room code runs the shared setup, switches the weapon flags off
// and stores a gate as the first objective. The other blocks adjust single placed instances after
// their Create events, so they override defaults and can fill queues made there. The number above
// each block is the instance id that links use; the macro's second argument is a separate
// numbering.
VARIABLES(AM_OBJ, AM_ON, AUTO_OBJ_ARROW, AUTO_TARGET_ON, FACE_LEFT, GUN_ON, IS_RACE, P_GUN_ON, P_ROCKET_ON,
          control_panel, first_Gate, gate_On, hud_Fire_ON, is_ally, last_Gate, last_room, local_head_data,
          local_text_data, move_dir_plus, move_dist, move_speed, my_path, nearest_objective_id, next_Gate,
          objective_controller, secret_num, skin, stage_num, target, victory_Check);
// Each custom variable or script used below is named in one of these two lists; built-ins such as
// sprite_index are in neither.
SCRIPTS(set_Ceres_Particles, setup_Level);

ROOM_CREATE(rm_Cer_1_d)
{
    show_debug_message("Starting level Ceres 1 d");
    // The shared setup comes before the assignments below, so the stage's own values stand even
    // where the script writes the same fields.
    setup_Level();
    set_Ceres_Particles();
    // Inside WITH a bare name belongs to the instance being visited, so hud_Fire_ON lands on the
    // control panel, while the three flags after it are globals.
    WITH(global.control_panel) { hud_Fire_ON = 0; }
    global.P_GUN_ON = 0;
    global.P_ROCKET_ON = 0;
    global.AUTO_TARGET_ON = 0;
    WITH(global.objective_controller)
    {
        victory_Check = 1;
        last_room = 1;
        // This is the controller's own field, unlike the global AUTO_TARGET_ON. Moved out of the
        // block, the assignment would no longer reach the controller.
        AUTO_OBJ_ARROW = 0;
    }
    // Here next_Gate only holds the result in the room code's own scope and is no gate's link. It
    // has to be filled before it is copied to nearest_objective_id below.
    next_Gate = instance_nearest(2416, 1104, obj_Gate);
    of(obj_ControlPanel)[stage_num] = 3;
    global.nearest_objective_id = next_Gate;
}

// 112466 obj_Base
INSTANCE_CREATE(rm_Cer_1_d, 4731) { sprite_index = spr_Base_Blue; }

// 112467 obj_Spawn
INSTANCE_CREATE(rm_Cer_1_d, 4732) { sprite_index = spr_Base_Blue; }

// 112468 obj_Check_Base
INSTANCE_CREATE(rm_Cer_1_d, 4733) { AM_OBJ = 1; }

// 112469 obj_Gate
INSTANCE_CREATE(rm_Cer_1_d, 4734)
{
    // The calling gate takes part in the search too, so the position must lie nearer to the wanted
    // gate than to this one or any other; otherwise the chain skips a gate or links back to
    // itself. After moving a gate, check the coordinates that lead to it.
    next_Gate = instance_nearest(2016, 816, obj_Gate);
    // No other gate's block sets gate_On or first_Gate, so moving the start of the race means
    // moving both lines.
    gate_On = 1;
    first_Gate = 1;
}

// 112470 obj_Gate
INSTANCE_CREATE(rm_Cer_1_d, 4735) { next_Gate = instance_nearest(1776, 816, obj_Gate); }

// 112471 obj_Gate
INSTANCE_CREATE(rm_Cer_1_d, 4736)
{
    next_Gate = instance_nearest(1344, 704, obj_Gate);
    // Speed and distance are set together on the swinging gates, with speeds of 3 or 4 and
    // distances from 11 to 25. Gates without these lines keep their object's defaults.
    move_speed = 4;
    move_dist = 22;
}

// 112472 obj_Gate
INSTANCE_CREATE(rm_Cer_1_d, 4737) { next_Gate = instance_nearest(784, 688, obj_Gate); }

// 112473 obj_Gate
INSTANCE_CREATE(rm_Cer_1_d, 4738) { next_Gate = instance_nearest(944, 1280, obj_Gate); }

// 112474 obj_Gate
INSTANCE_CREATE(rm_Cer_1_d, 4739) { next_Gate = instance_nearest(672, 944, obj_Gate); }

// 112475 obj_Gate
INSTANCE_CREATE(rm_Cer_1_d, 4740)
{
    next_Gate = instance_nearest(688, 1280, obj_Gate);
    move_speed = 4;
    move_dist = 22;
}

// 112476 obj_Gate
INSTANCE_CREATE(rm_Cer_1_d, 4741) { next_Gate = 112479; }

// 112479 obj_Gate
INSTANCE_CREATE(rm_Cer_1_d, 4742)
{
    // Gate 112476 links here by id, so this gate can be moved without breaking that link, but
    // replacing it with a new instance would change the id and break it.
    next_Gate = instance_nearest(1696, 1728, obj_Gate);
    move_speed = 4;
    move_dist = 25;
}

// 112480 obj_Gate
INSTANCE_CREATE(rm_Cer_1_d, 4743) { next_Gate = instance_nearest(1392, 2016, obj_Gate); }

// 112481 obj_Gate
INSTANCE_CREATE(rm_Cer_1_d, 4744) { next_Gate = instance_nearest(1136, 1792, obj_Gate); }

// 112482 obj_Gate
INSTANCE_CREATE(rm_Cer_1_d, 4745) { next_Gate = 112486; }

// 112483 obj_Ground_Turret_Wide
INSTANCE_CREATE(rm_Cer_1_d, 4746) { AM_ON = 0; }

// 112484 obj_Ground_Turret_Wide
INSTANCE_CREATE(rm_Cer_1_d, 4747) { AM_ON = 0; }

// 112485 obj_Gate
INSTANCE_CREATE(rm_Cer_1_d, 4748) { next_Gate = instance_nearest(1152, 2432, obj_Gate); }

// 112486 obj_Gate
INSTANCE_CREATE(rm_Cer_1_d, 4749) { next_Gate = instance_nearest(992, 2480, obj_Gate); }

// 112487 obj_Gate
INSTANCE_CREATE(rm_Cer_1_d, 4750) { next_Gate = instance_nearest(1840, 2480, obj_Gate); }

// 112488 obj_Gate
INSTANCE_CREATE(rm_Cer_1_d, 4751)
{
    next_Gate = instance_nearest(2096, 2480, obj_Gate);
    move_speed = 3;
    move_dist = 18;
    // Gate 112489 has the same speed and distance but leaves this flag at its default, so the flag
    // is the only movement setting that differs between the two blocks.
    move_dir_plus = 0;
}

// 112489 obj_Gate
INSTANCE_CREATE(rm_Cer_1_d, 4752)
{
    next_Gate = instance_nearest(1600, 2480, obj_Gate);
    move_speed = 3;
    move_dist = 18;
}

// 112490 obj_Gate
INSTANCE_CREATE(rm_Cer_1_d, 4753) { next_Gate = instance_nearest(2304, 2432, obj_Gate); }

// 112491 obj_Gate
INSTANCE_CREATE(rm_Cer_1_d, 4754)
{
    // An id link gives the same gate wherever the two stand, whereas a position lookup depends on
    // where the gates are when this code runs.
    next_Gate = 112492;
    move_speed = 4;
    move_dist = 17;
}

// 112492 obj_Gate
INSTANCE_CREATE(rm_Cer_1_d, 4755)
{
    next_Gate = instance_nearest(3248, 2112, obj_Gate);
    move_speed = 3;
    move_dist = 11;
    move_dir_plus = 0;
}

// 112493 obj_Ground_Turret_Wide
INSTANCE_CREATE(rm_Cer_1_d, 4756) { AM_ON = 0; }

// 112494 obj_Gate
INSTANCE_CREATE(rm_Cer_1_d, 4757)
{
    next_Gate = instance_nearest(3312, 1840, obj_Gate);
    // The zeros override the object's defaults, so this gate stays out of the swinging although it
    // sets the same three fields as 112488 and 112492.
    move_speed = 0;
    move_dist = 0;
    move_dir_plus = 0;
}

// 112495 obj_Gate
INSTANCE_CREATE(rm_Cer_1_d, 4758) { next_Gate = instance_nearest(3200, 1600, obj_Gate); }

// 112496 obj_Gate
INSTANCE_CREATE(rm_Cer_1_d, 4759) { next_Gate = instance_nearest(2880, 1712, obj_Gate); }

// 112497 obj_Gate
INSTANCE_CREATE(rm_Cer_1_d, 4760)
{
    last_Gate = 1;
    // 112468 is the check base marked AM_OBJ, not a gate, so code that follows next_Gate past the
    // last gate must not expect gate fields there.
    next_Gate = 112468;
    // The room has two check bases, one of them marked is_ally, so the position decides which is
    // taken. Here target holds a single instance id, while the tick-tocks use the same name for a
    // queue.
    target = instance_nearest(2564, 1896, obj_Check_Base);
}

// 112507 obj_Secret
INSTANCE_CREATE(rm_Cer_1_d, 4761) { secret_num = 6; }

// 112520 obj_Piston
INSTANCE_CREATE(rm_Cer_1_d, 4762) {}

// 112549 obj_Vent
INSTANCE_CREATE(rm_Cer_1_d, 4763) { skin = "ceres_rock"; }

// 112565 obj_Talking_Trigger
INSTANCE_CREATE(rm_Cer_1_d, 4764)
{
    // Text and speaker sit in two separate queues and match only by order: the first line goes
    // with "Vexa", the second with "Hammer". Add or remove entries in both together, or later
    // lines get the wrong speaker.
    ds_queue_enqueue(local_text_data, "Shall I give you a headstart this time?");
    ds_queue_enqueue(local_head_data, "Vexa");
    ds_queue_enqueue(local_text_data, "Let's get on with it.");
    ds_queue_enqueue(local_head_data, "Hammer");
}

// 112583 obj_Vent
INSTANCE_CREATE(rm_Cer_1_d, 4765) { skin = "ceres_rock"; }

// 112596 obj_Vent
INSTANCE_CREATE(rm_Cer_1_d, 4766) { skin = "ceres_rock"; }

// 112599 obj_Vent
INSTANCE_CREATE(rm_Cer_1_d, 4767) { skin = "ceres_soil"; }

// 112601 obj_Vent
INSTANCE_CREATE(rm_Cer_1_d, 4768) { skin = "ceres_rock"; }

// 112611 obj_Vent
INSTANCE_CREATE(rm_Cer_1_d, 4769) { skin = "ceres_soil"; }

// 112613 obj_Vent
INSTANCE_CREATE(rm_Cer_1_d, 4770) { skin = "ceres_rock"; }

// 112619 obj_Base
INSTANCE_CREATE(rm_Cer_1_d, 4771) {}

// 112620 obj_Check_Base
INSTANCE_CREATE(rm_Cer_1_d, 4772) { is_ally = 1; }

// 112621 obj_Ally_Race_Land
INSTANCE_CREATE(rm_Cer_1_d, 4773)
{
    // Nothing here ties this path to the gate links, so after rerouting the gates the ally's path
    // has to be checked separately.
    my_path = pt_Cer_1_d;
    IS_RACE = 1;
}

// 112623 obj_Vent
INSTANCE_CREATE(rm_Cer_1_d, 4774) { skin = "ceres_rock"; }

// 112625 obj_Piston
INSTANCE_CREATE(rm_Cer_1_d, 4775) {}

// 112640 obj_Vent
INSTANCE_CREATE(rm_Cer_1_d, 4776) { skin = "ceres_rock"; }

// 112646 obj_Asteroid_Laser
INSTANCE_CREATE(rm_Cer_1_d, 4777) { skin = "ice"; }

// 112647 obj_Asteroid_Laser
INSTANCE_CREATE(rm_Cer_1_d, 4778) { skin = "ice"; }

// 112648 obj_Asteroid_Laser
INSTANCE_CREATE(rm_Cer_1_d, 4779) { skin = "ceres_soil"; }

// 112649 obj_Asteroid_Laser_Large
INSTANCE_CREATE(rm_Cer_1_d, 4780) { skin = "ceres_soil"; }

// 112650 obj_Asteroid_Laser_Large
INSTANCE_CREATE(rm_Cer_1_d, 4781) { skin = "ceres_soil"; }

// 112674 obj_Vent
INSTANCE_CREATE(rm_Cer_1_d, 4782) { skin = "ceres_rock"; }

// 112688 obj_Mine_Walker
INSTANCE_CREATE(rm_Cer_1_d, 4783) { GUN_ON = 0; }

// 112689 obj_Mine_Walker
INSTANCE_CREATE(rm_Cer_1_d, 4784) { GUN_ON = 0; }

// 112730 obj_Vent
INSTANCE_CREATE(rm_Cer_1_d, 4785) { skin = "ceres_soil"; }

// 112753 obj_Robot_Arm
INSTANCE_CREATE(rm_Cer_1_d, 4786) { FACE_LEFT = 0; }

// 112754 obj_Vent
INSTANCE_CREATE(rm_Cer_1_d, 4787) { skin = "ceres_soil"; }

// 112755 obj_Vent
INSTANCE_CREATE(rm_Cer_1_d, 4788) { skin = "ceres_soil"; }

// 112757 obj_Vent
INSTANCE_CREATE(rm_Cer_1_d, 4789) { skin = "ceres_soil"; }

// 112760 obj_Vent
INSTANCE_CREATE(rm_Cer_1_d, 4790) { skin = "ceres_soil"; }

// 112761 obj_Vent
INSTANCE_CREATE(rm_Cer_1_d, 4791) { skin = "ceres_soil"; }

// 112762 obj_Vent
INSTANCE_CREATE(rm_Cer_1_d, 4792) { skin = "ceres_soil"; }

// 112773 obj_Trigger_Tick_Tock
INSTANCE_CREATE(rm_Cer_1_d, 4793)
{
    // These ids are the two pistons whose own blocks are empty. The call adds to a queue that
    // target must already hold, so assigning to target instead would lose the queue.
    ds_queue_enqueue(target, 112625);
    ds_queue_enqueue(target, 112520);
}

// 112774 obj_Trigger_Tick_Tock
INSTANCE_CREATE(rm_Cer_1_d, 4794)
{
    ds_queue_enqueue(target, 112632);
    ds_queue_enqueue(target, 112633);
}

// 112775 obj_Trigger_Tick_Tock
INSTANCE_CREATE(rm_Cer_1_d, 4795) { ds_queue_enqueue(target, 112629); }
