// rm_Mar_2_old, the older variant of the Mars weapon-test room: the same range and trigger network under its
// own ids, an older start area, and a room code without the tips file.
#include "game/kit/Kit.h"

// Builds a guided shooting range out of queues of instance ids. Targets feed counters, a full
// counter shows a message, and that message may ready the next one through an inverter. Links are
// written as fixed ids rather than positions, so instances can be moved freely, but one placed
// anew under another id drops out of the chain. The room code sets the starting weapons and names
// the room that follows.
VARIABLES(AM_ON, AM_RED, CAN_TRIGGER, P_GUN_ON, P_ROCKET_ON, TRIGGER_ONCE, TUT_LEVEL, continue_to, crate_num,
          delay_time, face_dir, message, objective_controller, offset_x, offset_y, radar_div, radar_image,
          secondary_num, special, stage_num, target, target_obj, trigger_limit, tut_file, tut_level_num,
          victory_Check);
SCRIPTS(set_Mars_Particles, setup_Level);

ROOM_CREATE(rm_Mar_2_old)
{
    show_debug_message("Starting level Mars 1");
    setup_Level();
    set_Mars_Particles();
    global.P_GUN_ON = 1;
    // Rockets start off; the message below with special set to 1 switches the secondary weapon on,
    // and rm_Mar_2_b turns this flag on itself.
    global.P_ROCKET_ON = 0;
    WITH(global.objective_controller)
    {
        victory_Check = 1;
        // The same next room as rm_Mar_2_a names, so both variants lead into rm_Mar_2_b.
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
}

// The targets count into the counters 112958, 112961 and 112963.
INSTANCE_CREATE(rm_Mar_2_old, 4839) { ds_queue_enqueue(target, 112958); }
INSTANCE_CREATE(rm_Mar_2_old, 4840) { ds_queue_enqueue(target, 112958); }
INSTANCE_CREATE(rm_Mar_2_old, 4841) { ds_queue_enqueue(target, 112958); }
INSTANCE_CREATE(rm_Mar_2_old, 4842) { ds_queue_enqueue(target, 112961); }
INSTANCE_CREATE(rm_Mar_2_old, 4843) { ds_queue_enqueue(target, 112961); }
INSTANCE_CREATE(rm_Mar_2_old, 4844) { ds_queue_enqueue(target, 112963); }
INSTANCE_CREATE(rm_Mar_2_old, 4845) { ds_queue_enqueue(target, 112963); }
INSTANCE_CREATE(rm_Mar_2_old, 4846) { ds_queue_enqueue(target, 112963); }
INSTANCE_CREATE(rm_Mar_2_old, 4847) { ds_queue_enqueue(target, 112963); }

INSTANCE_CREATE(rm_Mar_2_old, 4856)
{
    // The limits 3, 2 and 4 of the counters equal the numbers of targets queued to them above.
    // Adding or removing a target means changing its limit too: with two targets left, a limit of
    // 3 might not be reached.
    trigger_limit = 3;
    ds_queue_enqueue(target, 112959);
}

INSTANCE_CREATE(rm_Mar_2_old, 4859)
{
    trigger_limit = 2;
    ds_queue_enqueue(target, 112960);
}

INSTANCE_CREATE(rm_Mar_2_old, 4861)
{
    trigger_limit = 4;
    ds_queue_enqueue(target, 112964);
}

INSTANCE_CREATE(rm_Mar_2_old, 4857)
{
    target_obj = 112969;
    tut_file = "im_tut_1_2_2";
}

INSTANCE_CREATE(rm_Mar_2_old, 4858)
{
    target_obj = 112931;
    tut_file = "im_tut_1_2_3";
    // 112962 is an inverter whose own target is message 112954, which starts with CAN_TRIGGER at
    // 0. Without this entry that message would stay locked.
    ds_queue_enqueue(target, 112962);
}

INSTANCE_CREATE(rm_Mar_2_old, 4862)
{
    target_obj = 112999;
    tut_file = "im_tut_1_2_5";
    ds_queue_enqueue(target, 112966);
}

// The activated message 112992 carries its text itself, and waits three seconds.
INSTANCE_CREATE(rm_Mar_2_old, 4868)
{
    message = "This power unit has a magnetic grapple point. Land on it and your grapple will auto-deploy.";
    // room_speed is in steps per second, so this is three seconds in steps: 90 at a room speed of
    // 30. It is worked out once, so a later change of room_speed does not adjust it.
    delay_time = room_speed * 3;
}

INSTANCE_CREATE(rm_Mar_2_old, 4851) { tut_file = "im_tut_1_2_1"; }

INSTANCE_CREATE(rm_Mar_2_old, 4852)
{
    target_obj = 112935;
    CAN_TRIGGER = 0;
    tut_file = "im_tut_1_2_4";
}

INSTANCE_CREATE(rm_Mar_2_old, 4853)
{
    target_obj = 112991;
    CAN_TRIGGER = 0;
    tut_file = "im_tut_1_2_6";
    // Continues the chain: this message is itself unlocked through inverter 112966, and 112967 in
    // turn unlocks message 112965.
    ds_queue_enqueue(target, 112967);
}

INSTANCE_CREATE(rm_Mar_2_old, 4863)
{
    target_obj = 112999;
    CAN_TRIGGER = 0;
    tut_file = "im_tut_1_2_7";
}

INSTANCE_CREATE(rm_Mar_2_old, 4854)
{
    target_obj = 112936;
    tut_file = "im_tut_1_2_8";
}

INSTANCE_CREATE(rm_Mar_2_old, 4855)
{
    target_obj = 112934;
    tut_file = "im_tut_1_2_9";
    special = 1;
}

INSTANCE_CREATE(rm_Mar_2_old, 4860) { ds_queue_enqueue(target, 112954); }
INSTANCE_CREATE(rm_Mar_2_old, 4864) { ds_queue_enqueue(target, 112955); }
INSTANCE_CREATE(rm_Mar_2_old, 4865) { ds_queue_enqueue(target, 112965); }
// These last three inverters lead to doors and the barrier, not to messages; 112950, 112951 and
// 112952 are queued further down by the instances that drive them.
INSTANCE_CREATE(rm_Mar_2_old, 4848) { ds_queue_enqueue(target, 112932); }
INSTANCE_CREATE(rm_Mar_2_old, 4849) { ds_queue_enqueue(target, 112933); }
INSTANCE_CREATE(rm_Mar_2_old, 4850) { ds_queue_enqueue(target, 112936); }

INSTANCE_CREATE(rm_Mar_2_old, 4837)
{
    AM_RED = 0;
    ds_queue_enqueue(target, 112931);
}

INSTANCE_CREATE(rm_Mar_2_old, 4867)
{
    ds_queue_enqueue(target, 112992);
    AM_ON = 1;
    TRIGGER_ONCE = 1;
}

INSTANCE_CREATE(rm_Mar_2_old, 4869) { ds_queue_enqueue(target, 112950); }
INSTANCE_CREATE(rm_Mar_2_old, 4870) { ds_queue_enqueue(target, 112951); }
INSTANCE_CREATE(rm_Mar_2_old, 4836) { ds_queue_enqueue(target, 112952); }
INSTANCE_CREATE(rm_Mar_2_old, 4838) { face_dir = 270; }
INSTANCE_CREATE(rm_Mar_2_old, 4866) { crate_num = 1; }
