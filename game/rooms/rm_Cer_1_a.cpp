// rm_Cer_1_a, the first stage of the first Ceres trial and in-mission tutorial 0: a race up a tall cave
// through seven gates against an ally, weapons off, ending on a landing base.
#include "game/kit/Kit.h"

// Builds the race as a linked chain: each gate stores the next one, found by its position in the
// room, and the last gate hands over to the landing base by id. The room block switches the
// weapons off, names the following stage and makes the first gate the current objective. The
// blocks are not in running order, since the last gate comes first and the first gate comes fourth
// among the instances with a body. Rivalry and guidance are separate from the chain: the ally gets
// a path of its own, and the tutorial messages point at instances by id.
VARIABLES(AM_OBJ, AM_ON, AUTO_OBJ_ARROW, AUTO_TARGET_ON, FACE_LEFT, IS_RACE, P_GUN_ON, P_ROCKET_ON, TUT_LEVEL,
          continue_to, control_panel, first_Gate, gate_On, hud_Fire_ON, is_ally, last_Gate, local_head_data,
          local_text_data, my_path, nearest_objective_id, next_Gate, objective_controller, offset_x, offset_y,
          radar_div, radar_image, skin, spin_speed, stage_num, start_Rotation, target, target_obj, tut_file,
          tut_level_num, victory_Check);
SCRIPTS(set_Ceres_Particles, setup_Level);

ROOM_CREATE(rm_Cer_1_a)
{
    show_debug_message("Starting level: " + room_get_name(room));
    setup_Level();
    set_Ceres_Particles();
    // The fire button on the panel goes off together with the gun, rocket and auto-target globals
    // below. Globals outlive a room, so each race room sets the whole group itself.
    WITH(global.control_panel) { hud_Fire_ON = 0; }
    global.P_GUN_ON = 0;
    global.P_ROCKET_ON = 0;
    global.AUTO_TARGET_ON = 0;
    WITH(global.objective_controller)
    {
        victory_Check = 1;
        // Hands over to the second stage, which sets last_room and so ends the trial.
        continue_to = rm_Cer_1_b;
        AUTO_OBJ_ARROW = 0;
    }
    of(obj_ControlPanel)[stage_num] = 1;
    // Finds the starting gate by position and keeps it for the next line. instance_nearest gives
    // noone if no gate exists, and otherwise the closest one, however far off.
    next_Gate = instance_nearest(1568, 2400, obj_Gate);
    global.nearest_objective_id = next_Gate;
    global.TUT_LEVEL = 1;
    global.tut_level_num = 0;
    of(obj_ControlPanel)[radar_image] = spr_Radar_E1M1a;
    of(obj_ControlPanel)[radar_div] = 21.333333333;
    of(obj_ControlPanel)[offset_x] = 5;
    of(obj_ControlPanel)[offset_y] = -1;
}

// 112013 obj_Blockout_LargeSquare
INSTANCE_CREATE(rm_Cer_1_a, 4606) {}

// 112016 obj_Blockout_LargeSquare
INSTANCE_CREATE(rm_Cer_1_a, 4607) {}

// 112018 obj_Base
INSTANCE_CREATE(rm_Cer_1_a, 4608) { sprite_index = spr_Base_Blue; }

// 112019 obj_Gate
INSTANCE_CREATE(rm_Cer_1_a, 4609)
{
    // The last gate points at the landing base instead of another gate: next_Gate holds id 112028,
    // the base flagged as an objective, and target is looked up by position.
    start_Rotation = 0;
    last_Gate = 1;
    next_Gate = 112028;
    target = instance_nearest(1448, 880, obj_Check_Base);
}

// 112028 obj_Check_Base
INSTANCE_CREATE(rm_Cer_1_a, 4610) { AM_OBJ = 1; }

// 112031 obj_Blockout_LargeSquare
INSTANCE_CREATE(rm_Cer_1_a, 4611) {}

// 112033 obj_Ground_Turret_Wide
INSTANCE_CREATE(rm_Cer_1_a, 4612) { AM_ON = 0; }

// 112037 obj_Gate
INSTANCE_CREATE(rm_Cer_1_a, 4613)
{
    // The chain depends on these coordinates. This point lies about 375 pixels from the start
    // point (1568, 2400), and a gate can find itself, so the point must stay closer to the next
    // gate than to any other. Move a gate and its predecessor's lookup has to move too.
    next_Gate = instance_nearest(1440, 2048, obj_Gate);
    // Only the first gate is switched on here; the others keep the object's default.
    gate_On = 1;
    first_Gate = 1;
}

// 112038 obj_Gate
INSTANCE_CREATE(rm_Cer_1_a, 4614)
{
    // y shrinks going up in GameMaker, so the fall from 2400 at the start through 2048 and 1792 is
    // the climb.
    start_Rotation = 45;
    next_Gate = instance_nearest(1088, 1792, obj_Gate);
}

// 112039 obj_Gate
INSTANCE_CREATE(rm_Cer_1_a, 4615)
{
    start_Rotation = 135;
    next_Gate = instance_nearest(1056, 704, obj_Gate);
}

// 112042 obj_Piston_Tall_Thin
INSTANCE_CREATE(rm_Cer_1_a, 4616) {}

// 112043 obj_Gate
INSTANCE_CREATE(rm_Cer_1_a, 4617)
{
    start_Rotation = 90;
    next_Gate = instance_nearest(1280, 512, obj_Gate);
}

// 112053 obj_Gate
INSTANCE_CREATE(rm_Cer_1_a, 4618)
{
    start_Rotation = 70;
    next_Gate = instance_nearest(960, 1408, obj_Gate);
}

// 112054 obj_Gate
INSTANCE_CREATE(rm_Cer_1_a, 4619)
{
    start_Rotation = 45;
    next_Gate = instance_nearest(960, 1056, obj_Gate);
}

// 112058 obj_Check_Base
INSTANCE_CREATE(rm_Cer_1_a, 4620) { is_ally = 1; }

// 112060 obj_Talking_Trigger
INSTANCE_CREATE(rm_Cer_1_a, 4621)
{
    // Text and speaker sit in two parallel queues, matched by order: the first text goes with the
    // first head, Hammer, and the second with Vexa. Adding a line to one queue only would shift
    // every later speaker.
    ds_queue_enqueue(local_text_data, "Last one to the surface is a hairy ball sack.");
    ds_queue_enqueue(local_head_data, "Hammer");
    ds_queue_enqueue(local_text_data, "You're a sad, sad, man.");
    ds_queue_enqueue(local_head_data, "Vexa");
}

// 112061 obj_Talking_Trigger
INSTANCE_CREATE(rm_Cer_1_a, 4622)
{
    ds_queue_enqueue(local_text_data, "Let's have a nice, soft, landing.");
    ds_queue_enqueue(local_head_data, "Copilot");
}

// 112063 obj_Wheel
INSTANCE_CREATE(rm_Cer_1_a, 4623) { spin_speed = -2; }

// 112070 obj_Robot_Arm
INSTANCE_CREATE(rm_Cer_1_a, 4624) { FACE_LEFT = 0; }

// 112074 obj_Trigger_Off
INSTANCE_CREATE(rm_Cer_1_a, 4625)
{
    // The arm is found by position, so moving it in the room can make this zone switch off a
    // different one.
    ds_queue_enqueue(target, instance_nearest(1096, 1144, obj_Robot_Arm));
}

// 112075 obj_Ground_Turret_Wide
INSTANCE_CREATE(rm_Cer_1_a, 4626) { AM_ON = 0; }

// 112078 obj_Asteroid_Laser
INSTANCE_CREATE(rm_Cer_1_a, 4627) { skin = "ice"; }

// 112079 obj_Asteroid_Laser
INSTANCE_CREATE(rm_Cer_1_a, 4628) { skin = "ceres_soil"; }

// 112090 obj_Race_Light
INSTANCE_CREATE(rm_Cer_1_a, 4629) {}

// 112091 obj_Race_Light
INSTANCE_CREATE(rm_Cer_1_a, 4630) {}

// 112092 obj_Race_Light
INSTANCE_CREATE(rm_Cer_1_a, 4631) {}

// 112093 obj_Race_Light
INSTANCE_CREATE(rm_Cer_1_a, 4632) {}

// 112098 obj_Blockout_LargeSquare
INSTANCE_CREATE(rm_Cer_1_a, 4633) {}

// 112099 obj_Ally_Race_Land
INSTANCE_CREATE(rm_Cer_1_a, 4634)
{
    // The ally is given a path, not the gate links, so a change to the gates does not change its
    // route.
    my_path = pt_Cer_1_a;
    IS_RACE = 1;
}

// 112110 obj_Trigger_Tick_Tock
INSTANCE_CREATE(rm_Cer_1_a, 4635) { ds_queue_enqueue(target, 112042); }

// 112111 obj_IM_Tutorial_Msg
INSTANCE_CREATE(rm_Cer_1_a, 4636) { tut_file = "im_tut_1_1_1"; }

// 112112 obj_IM_Tutorial_Msg
INSTANCE_CREATE(rm_Cer_1_a, 4637)
{
    // Three of the four messages have a target; this one points at the first gate and the last one
    // at the landing base 112028. The opening message has none.
    target_obj = 112037;
    tut_file = "im_tut_1_1_2";
}

// 112113 obj_IM_Tutorial_Msg
INSTANCE_CREATE(rm_Cer_1_a, 4638)
{
    target_obj = 112071;
    tut_file = "im_tut_1_1_3";
}

// 112114 obj_IM_Tutorial_Msg
INSTANCE_CREATE(rm_Cer_1_a, 4639)
{
    target_obj = 112028;
    tut_file = "im_tut_1_1_4";
}
