// rm_Cer_3_c_old, an older layout of the refuelling mission room that no room change leads to: the room
// code and the placed instances' creation codes. Most codes do what their counterparts in rm_Cer_3_c do,
// naming this room's instances at the same places; the mine spawners, their defend points and the extra
// piston timers are this layout's own.
//
// Three codes were written for the newer room's inverter 117272, inverter 117273 and tick-tock 117289, which
// this room does not hold; each names the instance of this room that drives the same machines instead:
// inverter 117861 (the shields at (3248, 2048) and (2016, 2944)), inverter 117863 (the shield at (4108, 1922))
// and tick-tock 117893 (the piston at (2304, 2496)).
#include "game/kit/Kit.h"

VARIABLES(AM_ON, AM_RED, FACE_LEFT, POD_SHIELD, START_ON, crate_num, defend_point, face_dir, last_room,
          move_points, nearest_objective_id, objective_controller, skin, spin_speed, stage_num, target,
          velocity_Limit, victory_Check);
SCRIPTS(set_Ceres_Particles, setup_Level);

ROOM_CREATE(rm_Cer_3_c_old)
{
    show_debug_message("Starting level Ceres 3a");
    setup_Level();
    set_Ceres_Particles();
    global.nearest_objective_id = 117888;
    of(obj_ControlPanel)[stage_num] = 1;
    WITH(global.objective_controller)
    {
        victory_Check = 1;
        last_room = 1;
    }
    of(obj_Player_Info)[velocity_Limit] = 190;
}

// Codes as in the newer room.
INSTANCE_CREATE(rm_Cer_3_c_old, 5550) { ds_queue_enqueue(target, 117770); }
INSTANCE_CREATE(rm_Cer_3_c_old, 5552) { skin = "ceres_rock"; }
INSTANCE_CREATE(rm_Cer_3_c_old, 5553) { face_dir = 270; }
INSTANCE_CREATE(rm_Cer_3_c_old, 5554) { face_dir = 295; }
INSTANCE_CREATE(rm_Cer_3_c_old, 5555) { face_dir = 270; }
INSTANCE_CREATE(rm_Cer_3_c_old, 5556) { face_dir = 90; }
INSTANCE_CREATE(rm_Cer_3_c_old, 5557) { face_dir = 90; }
INSTANCE_CREATE(rm_Cer_3_c_old, 5558) { ds_queue_enqueue(target, 117866); }
INSTANCE_CREATE(rm_Cer_3_c_old, 5559) { ds_queue_enqueue(target, 117864); }
INSTANCE_CREATE(rm_Cer_3_c_old, 5560) { ds_queue_enqueue(target, 117889); }
INSTANCE_CREATE(rm_Cer_3_c_old, 5563) { ds_queue_enqueue(target, 117890); }
INSTANCE_CREATE(rm_Cer_3_c_old, 5564) {}
INSTANCE_CREATE(rm_Cer_3_c_old, 5565) { ds_queue_enqueue(target, 117900); }
INSTANCE_CREATE(rm_Cer_3_c_old, 5566) {}
INSTANCE_CREATE(rm_Cer_3_c_old, 5575) { spin_speed = -2; }
INSTANCE_CREATE(rm_Cer_3_c_old, 5576) { ds_queue_enqueue(target, 118084); }
INSTANCE_CREATE(rm_Cer_3_c_old, 5578) { FACE_LEFT = 0; }
INSTANCE_CREATE(rm_Cer_3_c_old, 5579) { ds_queue_enqueue(target, 117797); }
INSTANCE_CREATE(rm_Cer_3_c_old, 5580) { ds_queue_enqueue(target, 117796); }
INSTANCE_CREATE(rm_Cer_3_c_old, 5581) { AM_ON = 0; }
INSTANCE_CREATE(rm_Cer_3_c_old, 5582) { AM_ON = 0; }
INSTANCE_CREATE(rm_Cer_3_c_old, 5590) { skin = "ceres_soil"; }
INSTANCE_CREATE(rm_Cer_3_c_old, 5592) { skin = "ceres_rock"; }
INSTANCE_CREATE(rm_Cer_3_c_old, 5593) { skin = "ceres_rock"; }
INSTANCE_CREATE(rm_Cer_3_c_old, 5594) { face_dir = 270; }
INSTANCE_CREATE(rm_Cer_3_c_old, 5595) { ds_queue_enqueue(target, 117726); }
INSTANCE_CREATE(rm_Cer_3_c_old, 5600) { ds_queue_enqueue(target, 117697); }
INSTANCE_CREATE(rm_Cer_3_c_old, 5601) { ds_queue_enqueue(target, 117858); }

INSTANCE_CREATE(rm_Cer_3_c_old, 5602)
{
    ds_queue_enqueue(target, 117720);
    ds_queue_enqueue(target, 117765);
    ds_queue_enqueue(target, 117836);
}

INSTANCE_CREATE(rm_Cer_3_c_old, 5603)
{
    ds_queue_enqueue(target, 117715);
    ds_queue_enqueue(target, 117837);
}

INSTANCE_CREATE(rm_Cer_3_c_old, 5604)
{
    ds_queue_enqueue(target, 117766);
    ds_queue_enqueue(target, 117828);
}

INSTANCE_CREATE(rm_Cer_3_c_old, 5605)
{
    ds_queue_enqueue(target, 117790);
    ds_queue_enqueue(target, 117791);
    ds_queue_enqueue(target, 117584);
}

INSTANCE_CREATE(rm_Cer_3_c_old, 5606)
{
    ds_queue_enqueue(target, 117848);
    ds_queue_enqueue(target, 117886);
}

INSTANCE_CREATE(rm_Cer_3_c_old, 5608) { ds_queue_enqueue(target, 117702); }
INSTANCE_CREATE(rm_Cer_3_c_old, 5609) { ds_queue_enqueue(target, 117699); }

INSTANCE_CREATE(rm_Cer_3_c_old, 5610)
{
    ds_queue_enqueue(target, 117765);
    ds_queue_enqueue(target, 117720);
}

INSTANCE_CREATE(rm_Cer_3_c_old, 5611) { ds_queue_enqueue(target, 117715); }

INSTANCE_CREATE(rm_Cer_3_c_old, 5618)
{
    ds_queue_enqueue(target, 117715);
    ds_queue_enqueue(target, 117892);
}

INSTANCE_CREATE(rm_Cer_3_c_old, 5619) { face_dir = 270; }
INSTANCE_CREATE(rm_Cer_3_c_old, 5620) { crate_num = 16; }

// The mine spawners and the defend points their pods patrol from.
INSTANCE_CREATE(rm_Cer_3_c_old, 5548)
{
    defend_point = 117740;
    POD_SHIELD = 1;
}

INSTANCE_CREATE(rm_Cer_3_c_old, 5549)
{
    ds_list_add(move_points, 117867);
    ds_list_add(move_points, 117868);
    ds_list_add(move_points, 117869);
}

INSTANCE_CREATE(rm_Cer_3_c_old, 5568)
{
    ds_list_add(move_points, 117873);
    ds_list_add(move_points, 117872);
    ds_list_add(move_points, 117871);
    ds_list_add(move_points, 117870);
}

INSTANCE_CREATE(rm_Cer_3_c_old, 5572)
{
    defend_point = 117740;
    POD_SHIELD = 1;
}

INSTANCE_CREATE(rm_Cer_3_c_old, 5573)
{
    ds_list_add(move_points, 117874);
    ds_list_add(move_points, 117875);
    ds_list_add(move_points, 117877);
    ds_list_add(move_points, 117876);
}

INSTANCE_CREATE(rm_Cer_3_c_old, 5574)
{
    defend_point = 117774;
    POD_SHIELD = 1;
}

// Mine spawner 117794 starts switched off; power unit 117707 switches it on.
INSTANCE_CREATE(rm_Cer_3_c_old, 5577)
{
    defend_point = 117802;
    ds_queue_enqueue(target, 117795);
    START_ON = 0;
    POD_SHIELD = 1;
}

INSTANCE_CREATE(rm_Cer_3_c_old, 5583)
{
    ds_list_add(move_points, 117878);
    ds_list_add(move_points, 117879);
    ds_list_add(move_points, 117880);
}

// Power units and the laser trip of the far end.
INSTANCE_CREATE(rm_Cer_3_c_old, 5561) { ds_queue_enqueue(target, 117861); }

INSTANCE_CREATE(rm_Cer_3_c_old, 5562)
{
    ds_queue_enqueue(target, 117794);
    ds_queue_enqueue(target, 117863);
}

INSTANCE_CREATE(rm_Cer_3_c_old, 5584)
{
    AM_RED = 0;
    ds_queue_enqueue(target, 117813);
}

INSTANCE_CREATE(rm_Cer_3_c_old, 5585) { AM_ON = 0; }
INSTANCE_CREATE(rm_Cer_3_c_old, 5586) { ds_queue_enqueue(target, 117862); }

// Vents and the asteroid laser.
INSTANCE_CREATE(rm_Cer_3_c_old, 5587) { skin = "ceres_soil"; }
INSTANCE_CREATE(rm_Cer_3_c_old, 5588) { skin = "ceres_rock"; }
INSTANCE_CREATE(rm_Cer_3_c_old, 5589) { skin = "ice"; }
INSTANCE_CREATE(rm_Cer_3_c_old, 5591) { skin = "ceres_soil"; }

// Inverters.
INSTANCE_CREATE(rm_Cer_3_c_old, 5596) { ds_queue_enqueue(target, 117730); }

INSTANCE_CREATE(rm_Cer_3_c_old, 5597)
{
    ds_queue_enqueue(target, 117701);
    ds_queue_enqueue(target, 117914);
}

INSTANCE_CREATE(rm_Cer_3_c_old, 5598) { ds_queue_enqueue(target, 117745); }

INSTANCE_CREATE(rm_Cer_3_c_old, 5599)
{
    ds_queue_enqueue(target, 117741);
    ds_queue_enqueue(target, 117698);
}

INSTANCE_CREATE(rm_Cer_3_c_old, 5607)
{
    ds_queue_enqueue(target, 117800);
    ds_queue_enqueue(target, 117730);
}

// Piston timers; 117893 drives 117726 and, through its inverter, 117730 in the other phase.
INSTANCE_CREATE(rm_Cer_3_c_old, 5612)
{
    ds_queue_enqueue(target, 117726);
    ds_queue_enqueue(target, 117895);
}

INSTANCE_CREATE(rm_Cer_3_c_old, 5613)
{
    ds_queue_enqueue(target, 117734);
    ds_queue_enqueue(target, 117667);
}

INSTANCE_CREATE(rm_Cer_3_c_old, 5614) { ds_queue_enqueue(target, 117730); }
INSTANCE_CREATE(rm_Cer_3_c_old, 5615) { ds_queue_enqueue(target, 117745); }
INSTANCE_CREATE(rm_Cer_3_c_old, 5616) { ds_queue_enqueue(target, 117741); }

INSTANCE_CREATE(rm_Cer_3_c_old, 5617)
{
    ds_queue_enqueue(target, 117750);
    ds_queue_enqueue(target, 117751);
}

INSTANCE_CREATE(rm_Cer_3_c_old, 5621)
{
    ds_queue_enqueue(target, 117730);
    ds_queue_enqueue(target, 117726);
    ds_queue_enqueue(target, 117893);
}

// Pistons whose codes do nothing.
INSTANCE_CREATE(rm_Cer_3_c_old, 5551) {}
INSTANCE_CREATE(rm_Cer_3_c_old, 5567) {}
INSTANCE_CREATE(rm_Cer_3_c_old, 5569) {}
INSTANCE_CREATE(rm_Cer_3_c_old, 5570) {}
INSTANCE_CREATE(rm_Cer_3_c_old, 5571) {}
