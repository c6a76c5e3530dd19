// rm_Mar_2_a, the first room of the Mars weapon-test mission and in-mission tutorial 1: the room code that
// sets the stage up, and the placed instances' creation codes, each the settings of one instance in the
// order it makes them (the targets, counters, messages and machinery wired into one trigger network).
#include "game/kit/Kit.h"

VARIABLES(AM_ON, AM_RED, CAN_TRIGGER, P_GUN_ON, P_ROCKET_ON, TRIGGER_ONCE, TUT_LEVEL, continue_to, crate_num,
          delay_time, face_dir, objective_controller, offset_x, offset_y, radar_div, radar_image, secondary_num,
          special, stage_num, target, target_obj, tip_file, trigger_limit, tut_file, tut_level_num,
          victory_Check);
SCRIPTS(set_Mars_Particles, setup_Level);

ROOM_CREATE(rm_Mar_2_a)
{
    show_debug_message("Starting level Mars 1");
    setup_Level();
    set_Mars_Particles();
    global.P_GUN_ON = 1;
    global.P_ROCKET_ON = 0;
    WITH(global.objective_controller)
    {
        victory_Check = 1;
        continue_to = rm_Mar_2_b;
    }
    of(obj_ControlPanel)[stage_num] = 1;
    of(obj_Player_Info)[secondary_num] = 0;
    global.TUT_LEVEL = 1;
    global.tut_level_num = 1;
    of(obj_ControlPanel)[radar_image] = spr_Radar_E1M2a;
    of(obj_ControlPanel)[radar_div] = 21.333333333;
    of(obj_ControlPanel)[offset_x] = 0;
    of(obj_ControlPanel)[offset_y] = 3;
    of(obj_Objective_Controller)[tip_file] = "obj_tip_Cer_2a";
    WITH(obj_Objective_Controller) { event_user(3); }
}

// The first three targets count into counter 112839, the next two into 112842, the last four into 112844.
INSTANCE_CREATE(rm_Mar_2_a, 4800) { ds_queue_enqueue(target, 112839); }
INSTANCE_CREATE(rm_Mar_2_a, 4801) { ds_queue_enqueue(target, 112839); }
INSTANCE_CREATE(rm_Mar_2_a, 4802) { ds_queue_enqueue(target, 112839); }
INSTANCE_CREATE(rm_Mar_2_a, 4803) { ds_queue_enqueue(target, 112842); }
INSTANCE_CREATE(rm_Mar_2_a, 4804) { ds_queue_enqueue(target, 112842); }
INSTANCE_CREATE(rm_Mar_2_a, 4805) { ds_queue_enqueue(target, 112844); }
INSTANCE_CREATE(rm_Mar_2_a, 4806) { ds_queue_enqueue(target, 112844); }
INSTANCE_CREATE(rm_Mar_2_a, 4807) { ds_queue_enqueue(target, 112844); }
INSTANCE_CREATE(rm_Mar_2_a, 4808) { ds_queue_enqueue(target, 112844); }

// The counters: each fires at its limit and switches its activated message on.
INSTANCE_CREATE(rm_Mar_2_a, 4817)
{
    trigger_limit = 3;
    ds_queue_enqueue(target, 112840);
}

INSTANCE_CREATE(rm_Mar_2_a, 4820)
{
    trigger_limit = 2;
    ds_queue_enqueue(target, 112841);
}

INSTANCE_CREATE(rm_Mar_2_a, 4822)
{
    trigger_limit = 4;
    ds_queue_enqueue(target, 112845);
}

// The activated message 112840 marks the barricade 112850.
INSTANCE_CREATE(rm_Mar_2_a, 4818)
{
    target_obj = 112850;
    tut_file = "im_tut_1_2_2";
}

// The activated message 112841 marks the piston door 112812 and readies message 112835 through its inverter.
INSTANCE_CREATE(rm_Mar_2_a, 4819)
{
    target_obj = 112812;
    tut_file = "im_tut_1_2_3";
    ds_queue_enqueue(target, 112843);
}

// The activated message 112845 marks the power vault 112879 and readies message 112836 through its inverter.
INSTANCE_CREATE(rm_Mar_2_a, 4823)
{
    target_obj = 112879;
    tut_file = "im_tut_1_2_5";
    ds_queue_enqueue(target, 112847);
}

// The activated message 112872 waits three seconds, against the one second of its Create event.
INSTANCE_CREATE(rm_Mar_2_a, 4829)
{
    delay_time = room_speed * 3;
    tut_file = "im_tut_1_2_6b";
}

// The four messages of the start area.
INSTANCE_CREATE(rm_Mar_2_a, 4832) { tut_file = "im_tut_1_1_1"; }
INSTANCE_CREATE(rm_Mar_2_a, 4833) { tut_file = "im_tut_1_1_1b"; }
INSTANCE_CREATE(rm_Mar_2_a, 4834) { tut_file = "im_tut_1_1_1c"; }
INSTANCE_CREATE(rm_Mar_2_a, 4812) { tut_file = "im_tut_1_2_1"; }

// Message 112835 points at the laser trip 112816 and may not trigger until its inverter lets it.
INSTANCE_CREATE(rm_Mar_2_a, 4813)
{
    target_obj = 112816;
    CAN_TRIGGER = 0;
    tut_file = "im_tut_1_2_4";
}

// Message 112836 points at the dispenser 112871; touched, it readies message 112846 through inverter 112848.
INSTANCE_CREATE(rm_Mar_2_a, 4814)
{
    target_obj = 112871;
    CAN_TRIGGER = 0;
    tut_file = "im_tut_1_2_6";
    ds_queue_enqueue(target, 112848);
}

INSTANCE_CREATE(rm_Mar_2_a, 4824)
{
    target_obj = 112879;
    CAN_TRIGGER = 0;
    tut_file = "im_tut_1_2_7";
}

INSTANCE_CREATE(rm_Mar_2_a, 4815)
{
    target_obj = 112817;
    tut_file = "im_tut_1_2_8";
}

// Message 112838 points at the power node 112815 and switches the secondary weapon on.
INSTANCE_CREATE(rm_Mar_2_a, 4816)
{
    target_obj = 112815;
    tut_file = "im_tut_1_2_9";
    special = 1;
}

// The inverters: three ready the messages, two open the doors the vaults power, one drops the barrier.
INSTANCE_CREATE(rm_Mar_2_a, 4821) { ds_queue_enqueue(target, 112835); }
INSTANCE_CREATE(rm_Mar_2_a, 4825) { ds_queue_enqueue(target, 112836); }
INSTANCE_CREATE(rm_Mar_2_a, 4826) { ds_queue_enqueue(target, 112846); }
INSTANCE_CREATE(rm_Mar_2_a, 4809) { ds_queue_enqueue(target, 112813); }
INSTANCE_CREATE(rm_Mar_2_a, 4810) { ds_queue_enqueue(target, 112814); }
INSTANCE_CREATE(rm_Mar_2_a, 4811) { ds_queue_enqueue(target, 112817); }

// The blue laser trip 112816 opens the piston door 112812.
INSTANCE_CREATE(rm_Mar_2_a, 4798)
{
    AM_RED = 0;
    ds_queue_enqueue(target, 112812);
}

// The dispenser's first unit shows message 112872.
INSTANCE_CREATE(rm_Mar_2_a, 4828)
{
    ds_queue_enqueue(target, 112872);
    AM_ON = 1;
    TRIGGER_ONCE = 1;
}

INSTANCE_CREATE(rm_Mar_2_a, 4830) { ds_queue_enqueue(target, 112831); }
INSTANCE_CREATE(rm_Mar_2_a, 4831) { ds_queue_enqueue(target, 112832); }

// The power node 112815, destroyed, drops the shield barrier through inverter 112833.
INSTANCE_CREATE(rm_Mar_2_a, 4797) { ds_queue_enqueue(target, 112833); }

// The shield barrier 112817 faces down.
INSTANCE_CREATE(rm_Mar_2_a, 4799) { face_dir = 270; }

INSTANCE_CREATE(rm_Mar_2_a, 4827) { crate_num = 1; }
