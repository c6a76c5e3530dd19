// rm_Mar_1_b, the second stage of the first Mars trial: the room code that sets the race up, and the placed
// instances' creation codes (the chain of small gates ending at a check base, two saw triggers, the radio
// lines, the rival, the bases, a secret, the machines, a walker and turrets switched off, and the vents' skins).
#include "game/kit/Kit.h"

// Configures one stage of a race by writing settings onto placed objects, with no per-frame logic
// of its own. The instance codes link the gates into a one-way list through next_Gate, and the
// room code publishes the head of that list in global.nearest_objective_id. Most links are found
// by position with instance_nearest and two by fixed id, so moving a gate in the room can reroute
// the course. Saw triggers are wired by pushing an instance id into their target queue.
VARIABLES(AM_OBJ, AM_ON, AUTO_OBJ_ARROW, AUTO_TARGET_ON, FACE_LEFT, GUN_ON, IS_RACE, P_GUN_ON, P_ROCKET_ON,
          first_Gate, gate_On, is_ally, last_Gate, local_head_data, local_text_data, move_dir_plus, move_dist,
          move_speed, my_path, nearest_objective_id, next_Gate, objective_controller, secret_num, skin, spin_speed,
          stage_num, target, time_Limit, victory_Check);
SCRIPTS(set_Mars_Particles, setup_Level);

ROOM_CREATE(rm_Mar_1_b)
{
    show_debug_message("Starting level Mars 1");
    setup_Level();
    set_Mars_Particles();
    of(obj_ControlPanel)[stage_num] = 2;
    // These three are globals, so they keep their values after the room ends until something
    // writes them again. The weapon-test rooms set the last two for themselves.
    global.AUTO_TARGET_ON = 0;
    global.P_GUN_ON = 0;
    global.P_ROCKET_ON = 0;
    WITH(global.objective_controller)
    {
        // These two writes land on the controller instance held in the global. next_Gate below
        // lies outside the block and belongs to the room code's own scope.
        victory_Check = 1;
        AUTO_OBJ_ARROW = 0;
    }
    // Finds 107116, the gate that sets gate_On and first_Gate. The point and those flags have to
    // name the same gate, or the published objective and the gate that starts on would differ.
    next_Gate = instance_nearest(1904, 784, obj_Gate_Small);
    global.nearest_objective_id = next_Gate;
    of(obj_Objective_Controller)[time_Limit] = 7000;
}

// The gate chain: 107116 > 107117 > 107119 > 107118 > 107120 > 107121 > 107122 > 107123 > 107125 > 107126 >
// 107127 > 107129 > 107130 > 107131 > 107132 > 107133 > 107134 > 107135 > 107136 > 107091, whose target is the
// landing base.
INSTANCE_CREATE(rm_Mar_1_b, 3990) // 107116
{
    // The distance is measured from the given point, not from this gate, and the search includes
    // the calling gate. The point must stay closer to the next gate than to any other, but need
    // not match its origin exactly.
    next_Gate = instance_nearest(2512, 768, obj_Gate_Small);
    move_speed = 3;
    move_dist = 12;
    // No other gate in this room sets gate_On or first_Gate, so the start of the chain is marked
    // once.
    gate_On = 1;
    first_Gate = 1;
}

INSTANCE_CREATE(rm_Mar_1_b, 3991) // 107117
{
    next_Gate = instance_nearest(2784, 976, obj_Gate_Small);
    move_speed = 4;
    move_dist = 11;
}

// Like the other one-line gates, this one leaves move_speed, move_dist and move_dir_plus as its
// object set them.
INSTANCE_CREATE(rm_Mar_1_b, 3992) { next_Gate = instance_nearest(2176, 1520, obj_Gate_Small); } // 107118
INSTANCE_CREATE(rm_Mar_1_b, 3993) // 107119
{
    // The course leaves id order here: 107117 leads to 107119, which leads back to 107118 and then
    // on to 107120. Relinking by id would change the route.
    next_Gate = instance_nearest(2640, 1200, obj_Gate_Small);
    move_speed = 4;
    move_dist = 8;
    move_dir_plus = 0;
}

INSTANCE_CREATE(rm_Mar_1_b, 3994) // 107120
{
    next_Gate = instance_nearest(2480, 1904, obj_Gate_Small);
    move_speed = 4;
    move_dist = 10;
}

INSTANCE_CREATE(rm_Mar_1_b, 3995) { next_Gate = instance_nearest(2112, 2096, obj_Gate_Small); } // 107121
INSTANCE_CREATE(rm_Mar_1_b, 3996) { next_Gate = instance_nearest(1584, 1920, obj_Gate_Small); } // 107122
INSTANCE_CREATE(rm_Mar_1_b, 3997) // 107123
{
    // Linked by id, so the link holds wherever 107125 stands, but it is lost if that gate is
    // deleted and placed anew under another id. The skipped 107124 is not in the chain; its code
    // only clears AM_ON.
    next_Gate = 107125;
    move_speed = 3;
    move_dist = 16;
}

INSTANCE_CREATE(rm_Mar_1_b, 3999) // 107125
{
    next_Gate = instance_nearest(1328, 1408, obj_Gate_Small);
    move_speed = 4;
    move_dist = 16;
}

INSTANCE_CREATE(rm_Mar_1_b, 4000) // 107126
{
    next_Gate = instance_nearest(1136, 1584, obj_Gate_Small);
    move_speed = 3;
    move_dist = 8;
}

INSTANCE_CREATE(rm_Mar_1_b, 4001) // 107127
{
    // The second link by id. It passes over 107128, which is also outside the chain and has AM_ON
    // cleared.
    next_Gate = 107129;
    move_speed = 3;
    move_dist = 10;
    move_dir_plus = 0;
}

INSTANCE_CREATE(rm_Mar_1_b, 4003) { next_Gate = instance_nearest(1008, 2048, obj_Gate_Small); } // 107129
INSTANCE_CREATE(rm_Mar_1_b, 4004) { next_Gate = instance_nearest(800, 2032, obj_Gate_Small); } // 107130
INSTANCE_CREATE(rm_Mar_1_b, 4005) // 107131
{
    next_Gate = instance_nearest(576, 1840, obj_Gate_Small);
    move_speed = 4;
    move_dist = 10;
    move_dir_plus = 0;
}

INSTANCE_CREATE(rm_Mar_1_b, 4006) { next_Gate = instance_nearest(560, 1568, obj_Gate_Small); } // 107132
INSTANCE_CREATE(rm_Mar_1_b, 4007) // 107133
{
    next_Gate = instance_nearest(496, 1328, obj_Gate_Small);
    move_speed = 5;
    move_dist = 8;
}

INSTANCE_CREATE(rm_Mar_1_b, 4008) // 107134
{
    next_Gate = instance_nearest(688, 976, obj_Gate_Small);
    move_speed = 4;
    move_dist = 10;
}

INSTANCE_CREATE(rm_Mar_1_b, 4009) // 107135
{
    // This point lies 224 straight above the one that finds 107135 itself, (688, 976). Shifting
    // either gate by more than half of that towards the other could make a lookup pick the wrong
    // one.
    next_Gate = instance_nearest(688, 752, obj_Gate_Small);
    move_speed = 2;
    move_dist = 18;
    move_dir_plus = 0;
}

INSTANCE_CREATE(rm_Mar_1_b, 4010) // 107136
{
    next_Gate = instance_nearest(880, 576, obj_Gate_Small);
    move_speed = 4;
    move_dist = 15;
}


INSTANCE_CREATE(rm_Mar_1_b, 3987) // 107091
{
    // Zero ends the list in place of an instance id, and last_Gate marks the end explicitly.
    next_Gate = 0;
    last_Gate = 1;
    move_speed = 4;
    move_dist = 8;
    // Here target holds a single instance id, while in the triggers below the same name holds a
    // queue. The two forms are not interchangeable.
    target = 107115;
}

// The triggers switch their saws off.
INSTANCE_CREATE(rm_Mar_1_b, 4014) { ds_queue_enqueue(target, instance_nearest(2308, 732, obj_BuzzSaw)); } // 107167
// The saw is looked up once, when this code runs, and its id is stored, so the link stays with
// that saw even if it moves later. The queue must already exist, since enqueueing adds to a queue
// and does not create one.
INSTANCE_CREATE(rm_Mar_1_b, 4025) { ds_queue_enqueue(target, instance_nearest(888, 860, obj_BuzzSaw)); } // 107207

INSTANCE_CREATE(rm_Mar_1_b, 4013) // 107143
{
    // Each text is followed by its speaker, and queues are first in, first out: the first text
    // pairs with "Hammer", the second with "Vexa". A text queued without a head would put the
    // later pairs out of step.
    ds_queue_enqueue(local_text_data, "I was going easy on you. This time it's on.");
    ds_queue_enqueue(local_head_data, "Hammer");
    ds_queue_enqueue(local_text_data, "Like donkey kong?.");
    ds_queue_enqueue(local_head_data, "Vexa");
}

INSTANCE_CREATE(rm_Mar_1_b, 4016) // 107187
{
    my_path = pt_Mar_1_b;
    IS_RACE = 1;
}

INSTANCE_CREATE(rm_Mar_1_b, 3988) { sprite_index = spr_Base_Blue; } // 107113
// The last gate, 107091, names this base by id as its target, so the two settings must go on
// meaning the same instance.
INSTANCE_CREATE(rm_Mar_1_b, 3989) { AM_OBJ = 1; } // 107115
INSTANCE_CREATE(rm_Mar_1_b, 4012) { is_ally = 1; } // 107140
INSTANCE_CREATE(rm_Mar_1_b, 4011) { secret_num = 11; } // 107138

INSTANCE_CREATE(rm_Mar_1_b, 3986) { FACE_LEFT = 0; } // 107084
INSTANCE_CREATE(rm_Mar_1_b, 4018) { FACE_LEFT = 1; } // 107196
INSTANCE_CREATE(rm_Mar_1_b, 4020) { spin_speed = -2; } // 107201
INSTANCE_CREATE(rm_Mar_1_b, 4026) { spin_speed = -2; } // 107246
INSTANCE_CREATE(rm_Mar_1_b, 4022) { skin = "mars_soil"; } // 107203
INSTANCE_CREATE(rm_Mar_1_b, 4023) { skin = "mars_soil"; } // 107204
INSTANCE_CREATE(rm_Mar_1_b, 4024) { skin = "mars_soil"; } // 107205
// GUN_ON and AM_ON are separate flags: this code clears the first, the next three the second.
INSTANCE_CREATE(rm_Mar_1_b, 4049) { GUN_ON = 0; } // 107282
INSTANCE_CREATE(rm_Mar_1_b, 3998) { AM_ON = 0; } // 107124
INSTANCE_CREATE(rm_Mar_1_b, 4002) { AM_ON = 0; } // 107128
INSTANCE_CREATE(rm_Mar_1_b, 4050) { AM_ON = 0; } // 107284

// An empty code changes nothing, so these five instances run on their objects' own settings.
INSTANCE_CREATE(rm_Mar_1_b, 4015) {} // 107171
INSTANCE_CREATE(rm_Mar_1_b, 4017) {} // 107188
INSTANCE_CREATE(rm_Mar_1_b, 4021) {} // 107202
INSTANCE_CREATE(rm_Mar_1_b, 4019) {} // 107198
INSTANCE_CREATE(rm_Mar_1_b, 4027) {} // 107248

// The vents' rock and soil skins.
INSTANCE_CREATE(rm_Mar_1_b, 4028) { skin = "mars_soil"; } // 107257
// Skins are plain strings, so a misspelt name still compiles.
INSTANCE_CREATE(rm_Mar_1_b, 4029) { skin = "mars_rock"; } // 107258
INSTANCE_CREATE(rm_Mar_1_b, 4030) { skin = "mars_soil"; } // 107259
INSTANCE_CREATE(rm_Mar_1_b, 4031) { skin = "mars_rock"; } // 107260
INSTANCE_CREATE(rm_Mar_1_b, 4032) { skin = "mars_rock"; } // 107261
INSTANCE_CREATE(rm_Mar_1_b, 4033) { skin = "mars_soil"; } // 107262
INSTANCE_CREATE(rm_Mar_1_b, 4034) { skin = "mars_rock"; } // 107263
INSTANCE_CREATE(rm_Mar_1_b, 4035) { skin = "mars_rock"; } // 107264
INSTANCE_CREATE(rm_Mar_1_b, 4036) { skin = "mars_rock"; } // 107265
INSTANCE_CREATE(rm_Mar_1_b, 4037) { skin = "mars_soil"; } // 107266
INSTANCE_CREATE(rm_Mar_1_b, 4038) { skin = "mars_soil"; } // 107267
INSTANCE_CREATE(rm_Mar_1_b, 4039) { skin = "mars_rock"; } // 107268
INSTANCE_CREATE(rm_Mar_1_b, 4040) { skin = "mars_rock"; } // 107269
INSTANCE_CREATE(rm_Mar_1_b, 4041) { skin = "mars_soil"; } // 107270
INSTANCE_CREATE(rm_Mar_1_b, 4042) { skin = "mars_rock"; } // 107271
INSTANCE_CREATE(rm_Mar_1_b, 4043) { skin = "mars_soil"; } // 107272
INSTANCE_CREATE(rm_Mar_1_b, 4044) { skin = "mars_soil"; } // 107273
INSTANCE_CREATE(rm_Mar_1_b, 4045) { skin = "mars_soil"; } // 107274
INSTANCE_CREATE(rm_Mar_1_b, 4046) { skin = "mars_soil"; } // 107275
INSTANCE_CREATE(rm_Mar_1_b, 4047) { skin = "mars_soil"; } // 107276
INSTANCE_CREATE(rm_Mar_1_b, 4048) { skin = "mars_soil"; } // 107277
