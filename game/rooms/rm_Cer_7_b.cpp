// rm_Cer_7_b, the power-array mission round a reactor cluster: the room code that sets the mission up, and
// the placed instances' creation codes (the door laser, the reactor areas that the switch wheel opens,
// shields, pulses, the drill and spawners, piston timers and their power sources, machines, objectives,
// tips, crates and the radio lines).
#include "game/kit/Kit.h"

VARIABLES(AM_ON, FACE_LEFT, OBJ_IS_PRIMARY, PLAYER_TRIGGER, POD_SHIELD, SPAWN_BURST, START_CLOSED, am_objective,
          crate_num, face_dir, last_room, local_head_data, local_text_data, nearest_objective_id,
          objective_controller, offset_y, primary, primary_target, radar_div, radar_image, skin, spawn_limit,
          spawn_obj, spin_speed, stage_num, start_slot, target, tip_file, trigger_time_off, velocity_Limit,
          victory_Check);
SCRIPTS(set_Ceres_Particles, setup_Level);

ROOM_CREATE(rm_Cer_7_b)
{
    show_debug_message("Starting level Ceres 7b");
    setup_Level();
    set_Ceres_Particles();
    global.nearest_objective_id = 116855;
    of(obj_ControlPanel)[stage_num] = 2;
    WITH(global.objective_controller)
    {
        victory_Check = 1;
        last_room = 1;
    }
    of(obj_Player_Info)[velocity_Limit] = 190;
    of(obj_ControlPanel)[radar_image] = spr_Radar_E2M7b;
    of(obj_ControlPanel)[radar_div] = 21.333333333;
    of(obj_ControlPanel)[offset_y] = -2;
    of(obj_Objective_Controller)[tip_file] = "obj_tip_Cer_14";
    WITH(obj_Objective_Controller) { event_user(3); }
}

// The door laser: every trip shuts door 116820 and, through the inverter, makes 116822 the respawn point.
INSTANCE_CREATE(rm_Cer_7_b, 5416)
{
    ds_queue_enqueue(target, 116820);
    ds_queue_enqueue(target, 116854);
}

INSTANCE_CREATE(rm_Cer_7_b, 5415) { START_CLOSED = 0; }
INSTANCE_CREATE(rm_Cer_7_b, 5422) { ds_queue_enqueue(target, 116822); }

// The reactor areas round the switch wheel: only the wheel's trigger piece fires these.
INSTANCE_CREATE(rm_Cer_7_b, 5418)
{
    PLAYER_TRIGGER = 0;
    ds_queue_enqueue(target, 117043);
    ds_queue_enqueue(target, 116839);
    ds_queue_enqueue(target, 116967);
    primary_target = 116836;
}

INSTANCE_CREATE(rm_Cer_7_b, 5419)
{
    PLAYER_TRIGGER = 0;
    ds_queue_enqueue(target, 117045);
    ds_queue_enqueue(target, 116840);
    ds_queue_enqueue(target, 116969);
    primary_target = 116837;
}

INSTANCE_CREATE(rm_Cer_7_b, 5420)
{
    PLAYER_TRIGGER = 0;
    ds_queue_enqueue(target, 117044);
    ds_queue_enqueue(target, 116827);
    ds_queue_enqueue(target, 116968);
    primary_target = 116838;
}

// The inverters behind them and the shields they drop.
INSTANCE_CREATE(rm_Cer_7_b, 5433) { ds_queue_enqueue(target, 116964); }
INSTANCE_CREATE(rm_Cer_7_b, 5434) { ds_queue_enqueue(target, 116965); }
INSTANCE_CREATE(rm_Cer_7_b, 5435) { ds_queue_enqueue(target, 116966); }
INSTANCE_CREATE(rm_Cer_7_b, 5456) { ds_queue_enqueue(target, 117001); }
INSTANCE_CREATE(rm_Cer_7_b, 5457) { ds_queue_enqueue(target, 117002); }
INSTANCE_CREATE(rm_Cer_7_b, 5458) { ds_queue_enqueue(target, 117007); }
INSTANCE_CREATE(rm_Cer_7_b, 5430) { face_dir = 270; }
INSTANCE_CREATE(rm_Cer_7_b, 5431) { face_dir = 270; }
INSTANCE_CREATE(rm_Cer_7_b, 5432) { face_dir = 90; }

// Pulses; the three of the reactor areas and the drill's start silent.
INSTANCE_CREATE(rm_Cer_7_b, 5449)
{
    AM_ON = 0;
    ds_queue_enqueue(target, 116987);
}

INSTANCE_CREATE(rm_Cer_7_b, 5450)
{
    AM_ON = 0;
    ds_queue_enqueue(target, 116988);
}

INSTANCE_CREATE(rm_Cer_7_b, 5451) { ds_queue_enqueue(target, 116989); }
INSTANCE_CREATE(rm_Cer_7_b, 5452) { ds_queue_enqueue(target, 116990); }
INSTANCE_CREATE(rm_Cer_7_b, 5453) { ds_queue_enqueue(target, 116992); }
INSTANCE_CREATE(rm_Cer_7_b, 5454) { ds_queue_enqueue(target, 116986); }

INSTANCE_CREATE(rm_Cer_7_b, 5455)
{
    AM_ON = 0;
    ds_queue_enqueue(target, 116991);
}

INSTANCE_CREATE(rm_Cer_7_b, 5462) { ds_queue_enqueue(target, 117049); }

INSTANCE_CREATE(rm_Cer_7_b, 5460)
{
    skin = "Crystal3";
    ds_queue_enqueue(target, 117050);
}

INSTANCE_CREATE(rm_Cer_7_b, 5461)
{
    AM_ON = 0;
    ds_queue_enqueue(target, 117048);
}

// The mover spawners: 1 pods mk2, 2 shield units, 5 scouts, 6 hunters, 8 melee units.
INSTANCE_CREATE(rm_Cer_7_b, 5442)
{
    spawn_limit = 2;
    start_slot = 0;
    spawn_obj = 1;
}

INSTANCE_CREATE(rm_Cer_7_b, 5443)
{
    spawn_limit = 2;
    start_slot = 12;
    spawn_obj = 8;
    POD_SHIELD = 1;
}

INSTANCE_CREATE(rm_Cer_7_b, 5444)
{
    spawn_limit = 2;
    start_slot = 10;
    spawn_obj = 8;
    POD_SHIELD = 1;
}

INSTANCE_CREATE(rm_Cer_7_b, 5445)
{
    spawn_limit = 2;
    start_slot = 8;
    spawn_obj = 2;
}

INSTANCE_CREATE(rm_Cer_7_b, 5446)
{
    spawn_limit = 2;
    start_slot = 6;
    spawn_obj = 1;
}

INSTANCE_CREATE(rm_Cer_7_b, 5447)
{
    spawn_limit = 2;
    start_slot = 4;
    spawn_obj = 5;
    POD_SHIELD = 1;
}

INSTANCE_CREATE(rm_Cer_7_b, 5448)
{
    spawn_limit = 2;
    start_slot = 2;
    spawn_obj = 6;
}

INSTANCE_CREATE(rm_Cer_7_b, 5459)
{
    spawn_limit = 2;
    start_slot = 16;
    spawn_obj = 1;
    SPAWN_BURST = 1;
}

// Piston timers and the power sources that jam two of them.
INSTANCE_CREATE(rm_Cer_7_b, 5428)
{
    ds_queue_enqueue(target, 116918);
    ds_queue_enqueue(target, 116917);
    ds_queue_enqueue(target, 116916);
    ds_queue_enqueue(target, 116915);
}

INSTANCE_CREATE(rm_Cer_7_b, 5429)
{
    ds_queue_enqueue(target, 116874);
    trigger_time_off = room_speed * 4;
}

INSTANCE_CREATE(rm_Cer_7_b, 5465)
{
    ds_queue_enqueue(target, 116875);
    trigger_time_off = room_speed * 4;
}

INSTANCE_CREATE(rm_Cer_7_b, 5463)
{
    ds_queue_enqueue(target, 117058);
    ds_queue_enqueue(target, 116875);
}

INSTANCE_CREATE(rm_Cer_7_b, 5464)
{
    ds_queue_enqueue(target, 116924);
    ds_queue_enqueue(target, 116874);
}

// The robot arm, the buzz saw and their triggers, and a wheel.
INSTANCE_CREATE(rm_Cer_7_b, 5425) { ds_queue_enqueue(target, 116880); }
INSTANCE_CREATE(rm_Cer_7_b, 5424) { FACE_LEFT = 0; }
INSTANCE_CREATE(rm_Cer_7_b, 5427) { ds_queue_enqueue(target, 116891); }
INSTANCE_CREATE(rm_Cer_7_b, 5426) { FACE_LEFT = 0; }
INSTANCE_CREATE(rm_Cer_7_b, 5421) { spin_speed = -2; }

// The objectives: two touch zones hand the arrow on to the fuel store.
INSTANCE_CREATE(rm_Cer_7_b, 5423) { primary = 116975; }
INSTANCE_CREATE(rm_Cer_7_b, 5436) { primary = 116826; }

INSTANCE_CREATE(rm_Cer_7_b, 5417)
{
    am_objective = 1;
    OBJ_IS_PRIMARY = 1;
    AM_ON = 1;
}

INSTANCE_CREATE(rm_Cer_7_b, 5466) { ds_queue_enqueue(target, 117062); }
INSTANCE_CREATE(rm_Cer_7_b, 5441) { crate_num = 14; }
INSTANCE_CREATE(rm_Cer_7_b, 5467) { crate_num = 314; }

// Radio lines.
INSTANCE_CREATE(rm_Cer_7_b, 5437)
{
    ds_queue_enqueue(local_text_data, "This device seems to operate the doors.");
    ds_queue_enqueue(local_head_data, "Vexa");
}

INSTANCE_CREATE(rm_Cer_7_b, 5438)
{
    ds_queue_enqueue(local_text_data, "We're nearing the reactor cluster.");
    ds_queue_enqueue(local_head_data, "Copilot");
    ds_queue_enqueue(local_text_data, "I'm seeing a re-arm point ahead.");
    ds_queue_enqueue(local_head_data, "Copilot");
}

INSTANCE_CREATE(rm_Cer_7_b, 5439)
{
    ds_queue_enqueue(local_text_data, "That was close.");
    ds_queue_enqueue(local_head_data, "Vexa");
}

INSTANCE_CREATE(rm_Cer_7_b, 5440)
{
    ds_queue_enqueue(local_text_data, "I've found the Uranium fuel store.");
    ds_queue_enqueue(local_head_data, "Vexa");
}
