// rm_Cer_1_b, the second and last stage of the first Ceres trial: a race through fourteen gates, four of
// them sliding, against an ally, weapons off, ending on a landing base.
#include "game/kit/Kit.h"

// Chains the gates by position lookups done once at creation, so a gate keeps the id of its
// successor even after that one starts to slide. The room block disarms the player, marks this as
// the final room and publishes the starting gate as the objective; the last gate then leads to
// landing base 112173. The ally runs on its own path beside the chain. Moving scenery is driven
// separately by one clock, whose state reaches some targets directly and others inverted.
VARIABLES(AM_OBJ, AM_ON, AUTO_OBJ_ARROW, AUTO_TARGET_ON, FACE_LEFT, IS_RACE, P_GUN_ON, P_ROCKET_ON, continue_to,
          control_panel, first_Gate, gate_On, hud_Fire_ON, is_ally, last_Gate, last_room, local_head_data,
          local_text_data, move_dist, move_speed, my_path, nearest_objective_id, next_Gate, objective_controller,
          offset_x, offset_y, radar_div, radar_image, skin, spin_speed, stage_num, target, victory_Check);
SCRIPTS(set_Ceres_Particles, setup_Level);

// The shared scripts run first, so the stage number, weapon flags and radar values below are not
// undone by them.
ROOM_CREATE(rm_Cer_1_b)
{
    show_debug_message("Starting level: " + room_get_name(room));
    setup_Level();
    set_Ceres_Particles();
    of(obj_ControlPanel)[stage_num] = 2;
    // The weapon flags are globals and are set again here, so this stage does not depend on having
    // been entered from the first one.
    global.AUTO_TARGET_ON = 0;
    WITH(global.control_panel) { hud_Fire_ON = 0; }
    global.P_GUN_ON = 0;
    global.P_ROCKET_ON = 0;
    WITH(global.objective_controller)
    {
        victory_Check = 1;
        last_room = 1;
        // noone with last_room set means there is no room to go on to.
        continue_to = noone;
        AUTO_OBJ_ARROW = 0;
    }
    // The result is kept in next_Gate so that the objective global and this lookup agree on one
    // gate.
    next_Gate = instance_nearest(1992, 2288, obj_Gate);
    global.nearest_objective_id = next_Gate;
    of(obj_ControlPanel)[radar_image] = spr_Radar_E1M1b;
    of(obj_ControlPanel)[radar_div] = 21.333333333;
    of(obj_ControlPanel)[offset_x] = 3;
    of(obj_ControlPanel)[offset_y] = 0;
}

// 112172 obj_Base
INSTANCE_CREATE(rm_Cer_1_b, 4641) { sprite_index = spr_Base_Blue; }

// 112173 obj_Check_Base
INSTANCE_CREATE(rm_Cer_1_b, 4642) { AM_OBJ = 1; }

// 112174 obj_Gate
INSTANCE_CREATE(rm_Cer_1_b, 4643)
{
    next_Gate = instance_nearest(1392, 2208, obj_Gate);
    // The objective global is written here with the second gate, and also by the room block with
    // the gate nearest (1992, 2288). GameMaker runs instance creation code before room creation
    // code, so the room's value is the one that stands at the start.
    global.nearest_objective_id = next_Gate;
    gate_On = 1;
    first_Gate = 1;
}

// 112175 obj_Gate
INSTANCE_CREATE(rm_Cer_1_b, 4644)
{
    // The lookup takes whichever gate is closest, including one from another leg of the course.
    // The points (1240, 824) and (1448, 832) are only about 208 pixels apart, so a point that
    // drifts more than halfway towards the wrong one links the chain across and skips the gates
    // between.
    next_Gate = instance_nearest(952, 1888, obj_Gate);
    // A sliding gate needs both a speed and a distance. Four gates set the pair; the remaining ten
    // set neither and keep the object's defaults.
    move_speed = 3;
    move_dist = 18;
}

// 112176 obj_Gate
INSTANCE_CREATE(rm_Cer_1_b, 4645)
{
    next_Gate = instance_nearest(784, 1376, obj_Gate);
    move_speed = 2;
    move_dist = 12;
}

// 112177 obj_Gate
INSTANCE_CREATE(rm_Cer_1_b, 4646)
{
    next_Gate = instance_nearest(1184, 1080, obj_Gate);
    move_speed = 3;
    move_dist = 18;
}

// 112178 obj_Gate
INSTANCE_CREATE(rm_Cer_1_b, 4647) { next_Gate = instance_nearest(1240, 824, obj_Gate); }

// 112179 obj_Gate
INSTANCE_CREATE(rm_Cer_1_b, 4648) { next_Gate = instance_nearest(1184, 576, obj_Gate); }

// 112180 obj_Gate
INSTANCE_CREATE(rm_Cer_1_b, 4649) { next_Gate = instance_nearest(1496, 320, obj_Gate); }

// 112181 obj_Gate
INSTANCE_CREATE(rm_Cer_1_b, 4650) { next_Gate = instance_nearest(1184, 336, obj_Gate); }

// 112182 obj_Gate
INSTANCE_CREATE(rm_Cer_1_b, 4651) { next_Gate = instance_nearest(1448, 832, obj_Gate); }

// 112183 obj_Gate
INSTANCE_CREATE(rm_Cer_1_b, 4652) { next_Gate = instance_nearest(1464, 1080, obj_Gate); }

// 112184 obj_Gate
INSTANCE_CREATE(rm_Cer_1_b, 4653) { next_Gate = instance_nearest(2168, 1176, obj_Gate); }

// 112185 obj_Gate
INSTANCE_CREATE(rm_Cer_1_b, 4654)
{
    next_Gate = 0;
    last_Gate = 1;
    // Restricted to obj_Check_Base, so the search cannot return a gate. The room has two such
    // bases, the player's and the ally's, so the point has to stay nearer the intended one.
    target = instance_nearest(2304, 1280, obj_Check_Base);
    // The value that stands is the id of the objective base, so after the last gate next_Gate no
    // longer refers to a gate.
    next_Gate = 112173;
    move_speed = 3;
    move_dist = 22;
}

// 112186 obj_Gate
INSTANCE_CREATE(rm_Cer_1_b, 4655) { next_Gate = instance_nearest(1728, 1312, obj_Gate); }

// 112187 obj_Gate
INSTANCE_CREATE(rm_Cer_1_b, 4656) { next_Gate = instance_nearest(1496, 592, obj_Gate); }

// 112194 obj_Base
INSTANCE_CREATE(rm_Cer_1_b, 4657) {}

// 112195 obj_Ally_Race_Land
INSTANCE_CREATE(rm_Cer_1_b, 4658)
{
    // The path asset belongs to this stage; the first stage uses its own.
    my_path = pt_Cer_1_b;
    IS_RACE = 1;
}

// 112196 obj_Check_Base
INSTANCE_CREATE(rm_Cer_1_b, 4659) { is_ally = 1; }

// 112198 obj_Talking_Trigger
INSTANCE_CREATE(rm_Cer_1_b, 4660)
{
    ds_queue_enqueue(local_text_data, "Whoa, ice geysers, watch out.");
    // The speaker is given as a number here and as a name in the other dialogue, so the head queue
    // carries both kinds of value. It still pairs with the text by position.
    ds_queue_enqueue(local_head_data, 794);
}

// 112199 obj_Talking_Trigger
INSTANCE_CREATE(rm_Cer_1_b, 4661)
{
    ds_queue_enqueue(local_text_data, "Let's see how fast you are this time.");
    ds_queue_enqueue(local_head_data, "Hammer");
    ds_queue_enqueue(local_text_data, "Faster than you, old man..");
    ds_queue_enqueue(local_head_data, "Vexa");
}

// 112205 obj_Wheel
INSTANCE_CREATE(rm_Cer_1_b, 4662) { spin_speed = -2; }

// 112218 obj_Asteroid_Laser
INSTANCE_CREATE(rm_Cer_1_b, 4663) { skin = "ceres_soil"; }

// 112219 obj_Asteroid_Laser
INSTANCE_CREATE(rm_Cer_1_b, 4664) { skin = "ceres_soil"; }

// 112220 obj_Asteroid_Laser
INSTANCE_CREATE(rm_Cer_1_b, 4665) { skin = "ice"; }

// 112221 obj_Asteroid_Laser_Large
INSTANCE_CREATE(rm_Cer_1_b, 4666) { skin = "ceres_soil"; }

// 112252 obj_Robot_Arm
INSTANCE_CREATE(rm_Cer_1_b, 4667) { FACE_LEFT = 0; }

// 112253 obj_Robot_Arm
INSTANCE_CREATE(rm_Cer_1_b, 4668) { FACE_LEFT = 0; }

// 112255 obj_Vent
INSTANCE_CREATE(rm_Cer_1_b, 4669) { skin = "ceres_soil"; }

// 112256 obj_Vent
INSTANCE_CREATE(rm_Cer_1_b, 4670) { skin = "ceres_soil"; }

// 112257 obj_Vent
INSTANCE_CREATE(rm_Cer_1_b, 4671) { skin = "ceres_rock"; }

// 112258 obj_Vent
INSTANCE_CREATE(rm_Cer_1_b, 4672) { skin = "ceres_rock"; }

// 112259 obj_Vent
INSTANCE_CREATE(rm_Cer_1_b, 4673) { skin = "ceres_rock"; }

// 112260 obj_Ground_Turret_Wide
INSTANCE_CREATE(rm_Cer_1_b, 4674) { AM_ON = 0; }

// 112261 obj_Ground_Turret_Wide
INSTANCE_CREATE(rm_Cer_1_b, 4675) { AM_ON = 0; }

// 112262 obj_Ground_Turret_Wide
INSTANCE_CREATE(rm_Cer_1_b, 4676) {}

// 112264 obj_Trigger_Tick_Tock
INSTANCE_CREATE(rm_Cer_1_b, 4677)
{
    // The clock feeds 112202 and 112217 directly, and through inverter 112265 also 112200 and
    // 112203. When it sends on, the first two get on and the last two get off, then the roles
    // swap.
    ds_queue_enqueue(target, 112202);
    ds_queue_enqueue(target, 112217);
    ds_queue_enqueue(target, 112265);
}

// 112265 obj_Trigger_Inverter
INSTANCE_CREATE(rm_Cer_1_b, 4678)
{
    // Targets added here move against those in the clock's own queue; to move something in step
    // with 112202, put it in the clock's queue instead.
    ds_queue_enqueue(target, 112200);
    ds_queue_enqueue(target, 112203);
}
