// rm_Pho_1_a, the first room of the Phobos mission: the room code, and the placed instances' codes (security
// eyes with their sweeps and receivers, inverters, tick-tocks, power units, start states of doors and turrets).
#include "game/kit/Kit.h"

// Starts the mission's first stage and then adjusts placed instances, each block working on the
// one instance its number stands for. The room code writes to shared objects (control panel,
// player info, objective controller), while the instance blocks write bare names that belong to
// the instance itself. Instances are wired together through target, a queue of instance ids that
// the blocks fill but do not create, so it has to exist before they run. The ids are literals and
// must match the instances placed in the room. A variable that a block leaves out keeps the value
// the instance already has.
VARIABLES(AM_ON, FACE_LEFT, START_CLOSED, TRIGGERS_OFF, my_speed, nearest_objective_id, objective_controller,
          secret_num, spin_speed, stage_num, sweep_anim, target, time_Limit, velocity_Limit, victory_Check);
SCRIPTS(setup_Level);

// setup_Level runs before the room's own values are written; moved below them, it would have the
// last word on anything that both set.
ROOM_CREATE(rm_Pho_1_a)
{
    show_debug_message("Starting level Phobos 1a");
    setup_Level();
    global.nearest_objective_id = 101023;
    // Stage 1 of the mission. rm_Pho_1_b writes 2 here and also sets last_room, which this room
    // leaves alone.
    of(obj_ControlPanel)[stage_num] = 1;
    WITH(global.objective_controller) { victory_Check = 1; }
    // The same two limits, 190 and 7000, are written again in rm_Pho_1_b, so a change meant for
    // the whole mission has to be made in both rooms.
    of(obj_Player_Info)[velocity_Limit] = 190;
    of(obj_Objective_Controller)[time_Limit] = 7000;
}

INSTANCE_CREATE(rm_Pho_1_a, 3056) { START_CLOSED = 0; }

INSTANCE_CREATE(rm_Pho_1_a, 3057)
{
    // The sweep is picked by a string, so a misspelt name still compiles.
    sweep_anim = "sweep_delay_very_wide";
    // The queue keeps the order of these calls: 100993 is at its head, then 100995, then 101052.
    ds_queue_enqueue(target, 100993);
    ds_queue_enqueue(target, 100995);
    ds_queue_enqueue(target, 101052);
}

INSTANCE_CREATE(rm_Pho_1_a, 3058)
{
    // 100968 is queued by block 3093 as well, so two instances share that target.
    ds_queue_enqueue(target, 100968);
    ds_queue_enqueue(target, 101017);
}

INSTANCE_CREATE(rm_Pho_1_a, 3059)
{
    sweep_anim = "sweep_wide";
    ds_queue_enqueue(target, 101046);
    ds_queue_enqueue(target, 100992);
    ds_queue_enqueue(target, 100991);
}

INSTANCE_CREATE(rm_Pho_1_a, 3060)
{
    sweep_anim = "sweep_delay_wide";
    ds_queue_enqueue(target, 100996);
    ds_queue_enqueue(target, 101125);
    // 101057 is shared with block 3061: it is last in this queue and first in that one.
    ds_queue_enqueue(target, 101057);
}

INSTANCE_CREATE(rm_Pho_1_a, 3061)
{
    ds_queue_enqueue(target, 101057);
    ds_queue_enqueue(target, 100997);
    ds_queue_enqueue(target, 101124);
}

INSTANCE_CREATE(rm_Pho_1_a, 3062)
{
    sweep_anim = "sweep_delay_very_wide";
    ds_queue_enqueue(target, 101013);
    ds_queue_enqueue(target, 101014);
    ds_queue_enqueue(target, 100994);
    ds_queue_enqueue(target, 101117);
}

INSTANCE_CREATE(rm_Pho_1_a, 3063)
{
    ds_queue_enqueue(target, 100989);
    ds_queue_enqueue(target, 100990);
    ds_queue_enqueue(target, 101117);
}

INSTANCE_CREATE(rm_Pho_1_a, 3064) { START_CLOSED = 0; }
INSTANCE_CREATE(rm_Pho_1_a, 3065) { spin_speed = -2; }
INSTANCE_CREATE(rm_Pho_1_a, 3066) { FACE_LEFT = 0; }
// The start state is given per instance. Another instance placed beside these does not pick up the
// 0 from its neighbours; it needs a block of its own.
INSTANCE_CREATE(rm_Pho_1_a, 3067) { AM_ON = 0; }
INSTANCE_CREATE(rm_Pho_1_a, 3068) { AM_ON = 0; }
INSTANCE_CREATE(rm_Pho_1_a, 3069) { AM_ON = 0; }
INSTANCE_CREATE(rm_Pho_1_a, 3070) { AM_ON = 0; }
INSTANCE_CREATE(rm_Pho_1_a, 3071) { AM_ON = 0; }
INSTANCE_CREATE(rm_Pho_1_a, 3072) { AM_ON = 0; }
INSTANCE_CREATE(rm_Pho_1_a, 3073) { AM_ON = 0; }
INSTANCE_CREATE(rm_Pho_1_a, 3074) { AM_ON = 0; }
INSTANCE_CREATE(rm_Pho_1_a, 3075) { AM_ON = 0; }
INSTANCE_CREATE(rm_Pho_1_a, 3076) { START_CLOSED = 0; }
INSTANCE_CREATE(rm_Pho_1_a, 3077) { ds_queue_enqueue(target, 100982); }
// Secret numbers run on across the mission's rooms: 34 here, 35 in rm_Pho_1_b.
INSTANCE_CREATE(rm_Pho_1_a, 3078) { secret_num = 34; }
INSTANCE_CREATE(rm_Pho_1_a, 3079) { START_CLOSED = 0; }
INSTANCE_CREATE(rm_Pho_1_a, 3080) { START_CLOSED = 0; }

INSTANCE_CREATE(rm_Pho_1_a, 3081)
{
    sweep_anim = "sweep_long_delay_wide";
    // Blocks 3081 and 3082 both point at 101072 but use different sweeps.
    ds_queue_enqueue(target, 101072);
}

INSTANCE_CREATE(rm_Pho_1_a, 3082)
{
    sweep_anim = "sweep_very_wide";
    ds_queue_enqueue(target, 101072);
}

INSTANCE_CREATE(rm_Pho_1_a, 3083)
{
    sweep_anim = "sweep_delay_wide";
    // The run 101061 to 101066 is split between two instances: 101062 and 101063 belong to block
    // 3091, the other four to this one.
    ds_queue_enqueue(target, 101061);
    ds_queue_enqueue(target, 101064);
    ds_queue_enqueue(target, 101065);
    ds_queue_enqueue(target, 101066);
}

INSTANCE_CREATE(rm_Pho_1_a, 3084) { AM_ON = 0; }
INSTANCE_CREATE(rm_Pho_1_a, 3085) { AM_ON = 0; }
INSTANCE_CREATE(rm_Pho_1_a, 3086) { ds_queue_enqueue(target, 101032); }

INSTANCE_CREATE(rm_Pho_1_a, 3087)
{
    // No other block in this room writes TRIGGERS_OFF.
    TRIGGERS_OFF = 0;
    sweep_anim = "sweep_wide";
    ds_queue_enqueue(target, 101036);
}

INSTANCE_CREATE(rm_Pho_1_a, 3088) { START_CLOSED = 0; }
INSTANCE_CREATE(rm_Pho_1_a, 3089) { my_speed = 3; }
INSTANCE_CREATE(rm_Pho_1_a, 3090) { START_CLOSED = 0; }

INSTANCE_CREATE(rm_Pho_1_a, 3091)
{
    sweep_anim = "sweep_delay_wide";
    ds_queue_enqueue(target, 101062);
    ds_queue_enqueue(target, 101063);
}

INSTANCE_CREATE(rm_Pho_1_a, 3092) { START_CLOSED = 0; }
INSTANCE_CREATE(rm_Pho_1_a, 3093) { ds_queue_enqueue(target, 100968); }
INSTANCE_CREATE(rm_Pho_1_a, 3094) { AM_ON = 0; }
INSTANCE_CREATE(rm_Pho_1_a, 3095) { ds_queue_enqueue(target, 101033); }
INSTANCE_CREATE(rm_Pho_1_a, 3096) { ds_queue_enqueue(target, 101030); }
INSTANCE_CREATE(rm_Pho_1_a, 3097) { ds_queue_enqueue(target, 100998); }
INSTANCE_CREATE(rm_Pho_1_a, 3098) { ds_queue_enqueue(target, 101020); }
INSTANCE_CREATE(rm_Pho_1_a, 3099) { AM_ON = 0; }
INSTANCE_CREATE(rm_Pho_1_a, 3100) { AM_ON = 0; }
INSTANCE_CREATE(rm_Pho_1_a, 3101) { AM_ON = 0; }
INSTANCE_CREATE(rm_Pho_1_a, 3102) { AM_ON = 0; }
INSTANCE_CREATE(rm_Pho_1_a, 3103) { ds_queue_enqueue(target, 100981); }

INSTANCE_CREATE(rm_Pho_1_a, 3104)
{
    sweep_anim = "sweep_very_wide";
    ds_queue_enqueue(target, 101090);
    ds_queue_enqueue(target, 101091);
}

INSTANCE_CREATE(rm_Pho_1_a, 3105) { START_CLOSED = 0; }
INSTANCE_CREATE(rm_Pho_1_a, 3106) { START_CLOSED = 0; }

INSTANCE_CREATE(rm_Pho_1_a, 3107)
{
    // Block 3110 queues 101007 and 101008 too, in the opposite order: the head of the queue is
    // 101008 here and 101007 there.
    ds_queue_enqueue(target, 101008);
    ds_queue_enqueue(target, 101007);
    ds_queue_enqueue(target, 101089);
    ds_queue_enqueue(target, 101088);
}

INSTANCE_CREATE(rm_Pho_1_a, 3108) { AM_ON = 0; }
INSTANCE_CREATE(rm_Pho_1_a, 3109) { ds_queue_enqueue(target, 101043); }

INSTANCE_CREATE(rm_Pho_1_a, 3110)
{
    ds_queue_enqueue(target, 101007);
    ds_queue_enqueue(target, 101008);
}

INSTANCE_CREATE(rm_Pho_1_a, 3111) { ds_queue_enqueue(target, 101104); }

INSTANCE_CREATE(rm_Pho_1_a, 3112)
{
    ds_queue_enqueue(target, 101074);
    ds_queue_enqueue(target, 101073);
}

INSTANCE_CREATE(rm_Pho_1_a, 3113)
{
    ds_queue_enqueue(target, 101086);
    ds_queue_enqueue(target, 101085);
}

INSTANCE_CREATE(rm_Pho_1_a, 3114) { AM_ON = 0; }
INSTANCE_CREATE(rm_Pho_1_a, 3115) { AM_ON = 0; }
INSTANCE_CREATE(rm_Pho_1_a, 3116) { START_CLOSED = 0; }
INSTANCE_CREATE(rm_Pho_1_a, 3117) { ds_queue_enqueue(target, 101116); }
INSTANCE_CREATE(rm_Pho_1_a, 3118) { AM_ON = 0; }
INSTANCE_CREATE(rm_Pho_1_a, 3119) { AM_ON = 0; }
