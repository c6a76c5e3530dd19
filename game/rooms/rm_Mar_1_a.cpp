// rm_Mar_1_a, the first stage of the first Mars trial: the room code that sets the race up, and the placed
// instances' creation codes (the gate chain of large and small gates ending at a check base, two machine
// triggers, the radio lines, the rival, the bases, a secret, robot arms, turrets switched off and the vents'
// skins).
#include "game/kit/Kit.h"

// Sets up a gate race: the room code shuts off three global player aids, finds the head gate and
// publishes it as the nearest objective, and the instance codes then link the gates into one
// chain. Each link is found by position and object type, so the layout in the room and the
// coordinates here must change together. The final gate hands over to a check base instead of
// another gate. Instance codes run after the object's own Create event, so whatever a code doesn't
// assign keeps the object's value.
VARIABLES(AM_OBJ, AM_ON, AUTO_TARGET_ON, FACE_LEFT, IS_RACE, P_GUN_ON, P_ROCKET_ON, first_Gate, gate_On, is_ally,
          last_Gate, local_head_data, local_text_data, move_dir_plus, move_dist, move_speed, my_path,
          nearest_objective_id, next_Gate, objective_controller, secret_num, skin, speed_limit, stage_num, target,
          time_Limit, victory_Check);
SCRIPTS(set_Mars_Particles, setup_Level);

ROOM_CREATE(rm_Mar_1_a)
{
    show_debug_message("Starting level Mars 1");
    setup_Level();
    set_Mars_Particles();
    // Written after setup_Level, so these three zeros stand whatever that call left in the
    // globals.
    global.AUTO_TARGET_ON = 0;
    global.P_GUN_ON = 0;
    global.P_ROCKET_ON = 0;
    WITH(global.objective_controller) { victory_Check = 1; }
    of(obj_ControlPanel)[stage_num] = 1;
    // This point must pick out 106918, the gate whose own code sets gate_On and first_Gate. To
    // start the race elsewhere, change this lookup and move both flags to the new gate. With no
    // small gate in the room the result is noone (-4), and the next line passes that on as the
    // objective.
    next_Gate = instance_nearest(1408, 1712, obj_Gate_Small);
    global.nearest_objective_id = next_Gate;
    of(obj_Objective_Controller)[time_Limit] = 7000;
}

// The gate chain, each gate finding the next by position: 106918 > 106910 > 106911 > 106919 > 106912 >
// 106913 > 106920 > 106921 > 106927 > 106922 > 106923 > 106915 > 106916 > 106924 > 106925 > 106926 > 106917,
// whose target is the landing base.
INSTANCE_CREATE(rm_Mar_1_a, 3930) // 106910
{
    // instance_nearest takes the closest gate, not an exact match, and can return the caller
    // itself. Gate 106910 is looked up at (1200, 1968), 208 pixels from this point, so if 106911
    // were moved further away than that, 106910 could link to itself.
    next_Gate = instance_nearest(992, 1968, obj_Gate);
    move_speed = 3;
    move_dist = 20;
}

INSTANCE_CREATE(rm_Mar_1_a, 3931) // 106911
{
    next_Gate = instance_nearest(816, 1680, obj_Gate_Small);
    move_speed = 3;
    move_dist = 20;
    move_dir_plus = 0;
}

INSTANCE_CREATE(rm_Mar_1_a, 3932) // 106912
{
    next_Gate = instance_nearest(816, 1120, obj_Gate);
    move_speed = 2;
    move_dist = 32;
    move_dir_plus = 0;
}

INSTANCE_CREATE(rm_Mar_1_a, 3933) // 106913
{
    next_Gate = instance_nearest(816, 784, obj_Gate_Small);
    move_speed = 2;
    move_dist = 32;
}

INSTANCE_CREATE(rm_Mar_1_a, 3935) // 106915
{
    next_Gate = instance_nearest(2432, 736, obj_Gate);
    move_speed = 4;
    move_dist = 10;
    move_dir_plus = 0;
}

INSTANCE_CREATE(rm_Mar_1_a, 3936) // 106916
{
    next_Gate = instance_nearest(2768, 1072, obj_Gate_Small);
    move_speed = 4;
    move_dist = 10;
}

INSTANCE_CREATE(rm_Mar_1_a, 3937) // 106917
{
    // The chain ends with 0, not noone (-4), so a test against noone would not catch the end.
    next_Gate = 0;
    last_Gate = 1;
    move_speed = 3;
    move_dist = 12;
    // Here target holds a single instance id, while the triggers below use target as a queue;
    // ds_queue_enqueue on this one would take the id for a queue handle.
    target = instance_nearest(2904, 1768, obj_Check_Base);
}

INSTANCE_CREATE(rm_Mar_1_a, 3938) // 106918
{
    next_Gate = instance_nearest(1200, 1968, obj_Gate);
    move_speed = 2;
    move_dist = 11;
    move_dir_plus = 0;
    gate_On = 1;
    first_Gate = 1;
}

INSTANCE_CREATE(rm_Mar_1_a, 3939) { next_Gate = instance_nearest(816, 1296, obj_Gate); } // 106919
INSTANCE_CREATE(rm_Mar_1_a, 3940) { next_Gate = instance_nearest(1216, 768, obj_Gate_Small); } // 106920
INSTANCE_CREATE(rm_Mar_1_a, 3941) { next_Gate = instance_nearest(1408, 1008, obj_Gate); } // 106921
INSTANCE_CREATE(rm_Mar_1_a, 3942) { next_Gate = instance_nearest(2000, 608, obj_Gate_Small); } // 106922
INSTANCE_CREATE(rm_Mar_1_a, 3943) { next_Gate = instance_nearest(2256, 688, obj_Gate); } // 106923

INSTANCE_CREATE(rm_Mar_1_a, 3944) // 106924
{
    next_Gate = instance_nearest(2544, 1408, obj_Gate_Small);
    move_speed = 4;
    move_dist = 8;
}

INSTANCE_CREATE(rm_Mar_1_a, 3945) // 106925
{
    next_Gate = instance_nearest(2448, 1808, obj_Gate_Small);
    move_speed = 4;
    move_dist = 9;
    move_dir_plus = 0;
}

INSTANCE_CREATE(rm_Mar_1_a, 3946) { next_Gate = instance_nearest(2608, 1952, obj_Gate); } // 106926

// Out of file order: the race reaches this gate from 106921 and goes on to 106922, so following
// the instance numbers would skip it.
INSTANCE_CREATE(rm_Mar_1_a, 3947) // 106927
{
    next_Gate = instance_nearest(1584, 784, obj_Gate_Small);
    move_speed = 3;
    move_dist = 10;
}

// The triggers: one switches the saw off, one the robot arm on.
INSTANCE_CREATE(rm_Mar_1_a, 3955) { ds_queue_enqueue(target, instance_nearest(1268, 2160, obj_BuzzSaw)); } // 106982
// The search runs once, at creation, and the queue keeps the id found, so the trigger still has
// the same arm if it moves later.
INSTANCE_CREATE(rm_Mar_1_a, 3957) { ds_queue_enqueue(target, instance_nearest(692, 760, obj_Robot_Arm)); } // 106984

INSTANCE_CREATE(rm_Mar_1_a, 3950) // 106932
{
    // Text and speaker go into separate queues that pair up by position: the second text belongs
    // to the second speaker, Vexa. Add or remove both halves together, or the later lines get the
    // wrong speaker.
    ds_queue_enqueue(local_text_data, "Welcome to the Red Planet. I'm going to make you my bitch.");
    ds_queue_enqueue(local_head_data, "Hammer");
    ds_queue_enqueue(local_text_data, "Really? So far you've just sucked and whined.");
    ds_queue_enqueue(local_head_data, "Vexa");
    ds_queue_enqueue(local_text_data, "....Like a bitch.");
    ds_queue_enqueue(local_head_data, "Copilot");
}

INSTANCE_CREATE(rm_Mar_1_a, 3958) // 107007
{
    my_path = pt_Mar_1_a;
    IS_RACE = 1;
    speed_limit = 3;
}

// Changing the sprite also changes the collision shape, unless the instance has a mask of its own.
INSTANCE_CREATE(rm_Mar_1_a, 3928) { sprite_index = spr_Base_Blue; } // 106906
INSTANCE_CREATE(rm_Mar_1_a, 3929) { is_ally = 1; } // 106909
INSTANCE_CREATE(rm_Mar_1_a, 3949) { AM_OBJ = 1; } // 106929
INSTANCE_CREATE(rm_Mar_1_a, 3934) { secret_num = 10; } // 106914

INSTANCE_CREATE(rm_Mar_1_a, 3952) { FACE_LEFT = 1; } // 106977
INSTANCE_CREATE(rm_Mar_1_a, 3956) { FACE_LEFT = 1; } // 106983
// Neither trigger queue in this room names these two instances; they hold only the saw and the
// robot arm.
INSTANCE_CREATE(rm_Mar_1_a, 3983) { AM_ON = 0; } // 107037
INSTANCE_CREATE(rm_Mar_1_a, 3984) { AM_ON = 0; } // 107038

INSTANCE_CREATE(rm_Mar_1_a, 3948) {} // 106928
INSTANCE_CREATE(rm_Mar_1_a, 3953) {} // 106978
INSTANCE_CREATE(rm_Mar_1_a, 3954) {} // 106981

// The vents' rock and soil skins.
INSTANCE_CREATE(rm_Mar_1_a, 3951) { skin = "mars_soil"; } // 106976
INSTANCE_CREATE(rm_Mar_1_a, 3959) { skin = "mars_rock"; } // 107011
INSTANCE_CREATE(rm_Mar_1_a, 3960) { skin = "mars_rock"; } // 107012
INSTANCE_CREATE(rm_Mar_1_a, 3961) { skin = "mars_soil"; } // 107013
INSTANCE_CREATE(rm_Mar_1_a, 3962) { skin = "mars_rock"; } // 107014
INSTANCE_CREATE(rm_Mar_1_a, 3963) { skin = "mars_rock"; } // 107015
INSTANCE_CREATE(rm_Mar_1_a, 3964) { skin = "mars_soil"; } // 107016
INSTANCE_CREATE(rm_Mar_1_a, 3965) { skin = "mars_soil"; } // 107017
INSTANCE_CREATE(rm_Mar_1_a, 3966) { skin = "mars_rock"; } // 107018
INSTANCE_CREATE(rm_Mar_1_a, 3967) { skin = "mars_rock"; } // 107019
INSTANCE_CREATE(rm_Mar_1_a, 3968) { skin = "mars_soil"; } // 107020
INSTANCE_CREATE(rm_Mar_1_a, 3969) { skin = "mars_soil"; } // 107021
INSTANCE_CREATE(rm_Mar_1_a, 3970) { skin = "mars_soil"; } // 107022
INSTANCE_CREATE(rm_Mar_1_a, 3971) { skin = "mars_soil"; } // 107023
INSTANCE_CREATE(rm_Mar_1_a, 3972) { skin = "mars_rock"; } // 107024
INSTANCE_CREATE(rm_Mar_1_a, 3973) { skin = "mars_rock"; } // 107025
INSTANCE_CREATE(rm_Mar_1_a, 3974) { skin = "mars_rock"; } // 107026
INSTANCE_CREATE(rm_Mar_1_a, 3975) { skin = "mars_rock"; } // 107027
INSTANCE_CREATE(rm_Mar_1_a, 3976) { skin = "mars_rock"; } // 107028
INSTANCE_CREATE(rm_Mar_1_a, 3977) { skin = "mars_soil"; } // 107029
INSTANCE_CREATE(rm_Mar_1_a, 3978) { skin = "mars_soil"; } // 107030
INSTANCE_CREATE(rm_Mar_1_a, 3979) { skin = "mars_soil"; } // 107031
INSTANCE_CREATE(rm_Mar_1_a, 3980) { skin = "mars_soil"; } // 107032
INSTANCE_CREATE(rm_Mar_1_a, 3981) { skin = "mars_soil"; } // 107033
INSTANCE_CREATE(rm_Mar_1_a, 3982) { skin = "mars_soil"; } // 107034
