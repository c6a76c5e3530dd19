// rm_Cer_2_c, the last stage of the second Ceres trial: the room code that sets the stage up, and the placed
// instances' creation codes (laser trips wired to their doors, mine walkers with their guns off, saws and an
// arm turned right, the lasers' soil skin, the player's blue base, a wheel turning back, the rival's taunts
// and the stationary targets' codes, which set nothing).
#include "game/kit/Kit.h"

VARIABLES(AM_RED, FACE_LEFT, GUN_ON, control_panel, hud_TARGET_SCORE, last_room, local_head_data, local_text_data,
          nearest_objective_id, objective_controller, skin, spin_speed, stage_num, target, time_Limit,
          velocity_Limit, victory_Check);
SCRIPTS(setup_Level);

ROOM_CREATE(rm_Cer_2_c)
{
    show_debug_message("Starting level Ceres 2c");
    setup_Level();
    global.nearest_objective_id = -4;
    of(obj_ControlPanel)[stage_num] = 3;
    WITH(global.control_panel) { hud_TARGET_SCORE = 1; }
    WITH(global.objective_controller)
    {
        victory_Check = 1;
        last_room = 1;
    }
    of(obj_Player_Info)[velocity_Limit] = 190;
    of(obj_Objective_Controller)[time_Limit] = 7000;
}

// The laser trips: a red trip (AM_RED 1) closes its doors, a blue one opens them. A door found by position
// is of the object named or one derived from it, so the left door 106648 is passed over for 106631.
INSTANCE_CREATE(rm_Cer_2_c, 3877) // 106575
{
    AM_RED = 1;
    ds_queue_enqueue(target, instance_nearest(748, 1360, obj_Retractable_Door));
}

INSTANCE_CREATE(rm_Cer_2_c, 3905) // 106632
{
    AM_RED = 0;
    ds_queue_enqueue(target, instance_nearest(1520, 1088, obj_Piston_Door));
}

INSTANCE_CREATE(rm_Cer_2_c, 3906) // 106633
{
    AM_RED = 1;
    ds_queue_enqueue(target, instance_nearest(1520, 1088, obj_Piston_Door));
}

INSTANCE_CREATE(rm_Cer_2_c, 3907) // 106649
{
    ds_queue_enqueue(target, 106669);
    ds_queue_enqueue(target, 106668);
}

INSTANCE_CREATE(rm_Cer_2_c, 3908) // 106650
{
    ds_queue_enqueue(target, 106669);
    ds_queue_enqueue(target, 106668);
}

INSTANCE_CREATE(rm_Cer_2_c, 3913) // 106670
{
    AM_RED = 0;
    ds_queue_enqueue(target, instance_nearest(660, 1396, obj_Retractable_Door));
}

INSTANCE_CREATE(rm_Cer_2_c, 3914) // 106671
{
    AM_RED = 0;
    ds_queue_enqueue(target, instance_nearest(748, 1360, obj_Retractable_Door));
}

INSTANCE_CREATE(rm_Cer_2_c, 3916) // 106679
{
    AM_RED = 1;
    ds_queue_enqueue(target, instance_nearest(660, 1396, obj_Retractable_Door));
}

// The mine walkers do not fire.
INSTANCE_CREATE(rm_Cer_2_c, 3876) { GUN_ON = 0; } // 106527
INSTANCE_CREATE(rm_Cer_2_c, 3882) { GUN_ON = 0; } // 106588
INSTANCE_CREATE(rm_Cer_2_c, 3899) { GUN_ON = 0; } // 106606
INSTANCE_CREATE(rm_Cer_2_c, 3924) { GUN_ON = 0; } // 106811
INSTANCE_CREATE(rm_Cer_2_c, 3925) { GUN_ON = 0; } // 106812
INSTANCE_CREATE(rm_Cer_2_c, 3926) { GUN_ON = 0; } // 106813

INSTANCE_CREATE(rm_Cer_2_c, 3915) { FACE_LEFT = 0; } // 106675
INSTANCE_CREATE(rm_Cer_2_c, 3920) { FACE_LEFT = 0; } // 106698
INSTANCE_CREATE(rm_Cer_2_c, 3921) { FACE_LEFT = 0; } // 106701
INSTANCE_CREATE(rm_Cer_2_c, 3922) { FACE_LEFT = 0; } // 106702
INSTANCE_CREATE(rm_Cer_2_c, 3923) { FACE_LEFT = 0; } // 106711

INSTANCE_CREATE(rm_Cer_2_c, 3910) { skin = "ceres_soil"; } // 106661
INSTANCE_CREATE(rm_Cer_2_c, 3911) { skin = "ceres_soil"; } // 106662
INSTANCE_CREATE(rm_Cer_2_c, 3912) { skin = "ceres_soil"; } // 106663
INSTANCE_CREATE(rm_Cer_2_c, 3917) { skin = "ceres_soil"; } // 106686
INSTANCE_CREATE(rm_Cer_2_c, 3918) { skin = "ceres_soil"; } // 106696
INSTANCE_CREATE(rm_Cer_2_c, 3919) { skin = "ceres_soil"; } // 106697

INSTANCE_CREATE(rm_Cer_2_c, 3878) { sprite_index = spr_Base_Blue; } // 106582
INSTANCE_CREATE(rm_Cer_2_c, 3909) { spin_speed = -2; } // 106652

// Hammer's two taunts; the speaker entries are his head sprite's index, a number.
INSTANCE_CREATE(rm_Cer_2_c, 3904) // 106624
{
    ds_queue_enqueue(local_text_data, "Last stage, this time you're mine.");
    ds_queue_enqueue(local_head_data, spr_Head_Hammer);
    ds_queue_enqueue(local_text_data, "Meh, you're not very good at this.");
    ds_queue_enqueue(local_head_data, spr_Head_Hammer);
}

// The stationary targets' codes set nothing their object uses.
INSTANCE_CREATE(rm_Cer_2_c, 3879) {} // 106585
INSTANCE_CREATE(rm_Cer_2_c, 3880) {} // 106586
INSTANCE_CREATE(rm_Cer_2_c, 3881) {} // 106587
INSTANCE_CREATE(rm_Cer_2_c, 3883) {} // 106589
INSTANCE_CREATE(rm_Cer_2_c, 3884) {} // 106590
INSTANCE_CREATE(rm_Cer_2_c, 3885) {} // 106591
INSTANCE_CREATE(rm_Cer_2_c, 3886) {} // 106592
INSTANCE_CREATE(rm_Cer_2_c, 3887) {} // 106593
INSTANCE_CREATE(rm_Cer_2_c, 3888) {} // 106594
INSTANCE_CREATE(rm_Cer_2_c, 3889) {} // 106595
INSTANCE_CREATE(rm_Cer_2_c, 3890) {} // 106596
INSTANCE_CREATE(rm_Cer_2_c, 3891) {} // 106597
INSTANCE_CREATE(rm_Cer_2_c, 3892) {} // 106599
INSTANCE_CREATE(rm_Cer_2_c, 3893) {} // 106600
INSTANCE_CREATE(rm_Cer_2_c, 3894) {} // 106601
INSTANCE_CREATE(rm_Cer_2_c, 3895) {} // 106602
INSTANCE_CREATE(rm_Cer_2_c, 3896) {} // 106603
INSTANCE_CREATE(rm_Cer_2_c, 3897) {} // 106604
INSTANCE_CREATE(rm_Cer_2_c, 3898) {} // 106605
INSTANCE_CREATE(rm_Cer_2_c, 3900) {} // 106607
INSTANCE_CREATE(rm_Cer_2_c, 3901) {} // 106608
INSTANCE_CREATE(rm_Cer_2_c, 3902) {} // 106609
INSTANCE_CREATE(rm_Cer_2_c, 3903) {} // 106622
