// rm_Cer_12_g, the Ceres defence mission of the capital ship: four artillery pieces shell its hit points,
// four nodes keep shield emitters, lever zones work barriers and a door, and five spawners
// follow the campaign's defence level.
#include "game/kit/Kit.h"

// Primes the shared controllers for the room, then links its instances by id in three ways.
// Artillery pieces hold lists of the hit points they may shell, and each hit point names one of
// two control points, 111881 or 111882. Nodes, zones and pulses hold queues of the instances they
// switch, each of the four nodes having a single target of its own. Spawners take their slots and
// unit type first and then call a setup script, and each has one pulse that drives it.
VARIABLES(AM_OBJ, PLAYER_TRIGGER, START_ON, UNIQUE, control_point, crate_num, face_dir, last_room,
          nearest_objective_id, objective_controller, offset_x, radar_div, radar_image, spawn_limit, spawn_obj,
          stage_num, start_slot, target, target_list, velocity_Limit, victory_Check);
SCRIPTS(set_Ceres_Particles, setup_Level, setup_def_basic, setup_def_melee, setup_def_watcher);

// The shared scripts come first so that the room's own values, such as velocity_Limit and the
// radar settings, are the ones left standing.
ROOM_CREATE(rm_Cer_12_g)
{
    show_debug_message("Starting level: " + room_get_name(room));
    setup_Level();
    set_Ceres_Particles();
    global.nearest_objective_id = -4;
    of(obj_ControlPanel)[stage_num] = 1;
    WITH(global.objective_controller)
    {
        victory_Check = 1;
        // Marks the end of the mission. A room with a successor names it in continue_to instead,
        // as rm_Cer_1_a does.
        last_room = 1;
    }
    of(obj_Player_Info)[velocity_Limit] = 190;
    of(obj_ControlPanel)[radar_image] = spr_Radar_E2M4a;
    of(obj_ControlPanel)[radar_div] = 25;
    of(obj_ControlPanel)[offset_x] = 9;
}

// 111838 obj_Centaur_Artillery
INSTANCE_CREATE(rm_Cer_12_g, 4560)
{
    // This piece's list crosses control points: 111883 belongs to 111881, the other two to 111882.
    // 111894 and 111895 are also on the list of 111841, so two pieces can fire on the same hit
    // points, and removing either id means editing both lists.
    ds_list_add(target_list, 111883);
    ds_list_add(target_list, 111895);
    ds_list_add(target_list, 111894);
    // Set on all four artillery pieces, so a fifth that should count as an objective needs it too.
    AM_OBJ = 1;
}

// 111839 obj_Centaur_Artillery
INSTANCE_CREATE(rm_Cer_12_g, 4561)
{
    // These four hit points all belong to control point 111881 and are on no other piece's list.
    ds_list_add(target_list, 111885);
    ds_list_add(target_list, 111886);
    ds_list_add(target_list, 111887);
    ds_list_add(target_list, 111888);
    AM_OBJ = 1;
}

// 111840 obj_Centaur_Artillery
INSTANCE_CREATE(rm_Cer_12_g, 4562)
{
    // The same arrangement for control point 111882: four hit points that only this piece lists.
    ds_list_add(target_list, 111889);
    ds_list_add(target_list, 111890);
    ds_list_add(target_list, 111891);
    ds_list_add(target_list, 111892);
    AM_OBJ = 1;
}

// 111841 obj_Centaur_Artillery
INSTANCE_CREATE(rm_Cer_12_g, 4563)
{
    // ds_list_add appends, so this list begins with 111896 and ends with 111893, falling where the
    // two lists above rise.
    ds_list_add(target_list, 111896);
    ds_list_add(target_list, 111895);
    ds_list_add(target_list, 111894);
    ds_list_add(target_list, 111893);
    AM_OBJ = 1;
}

// 111845 obj_Resource_Crate_Gold
INSTANCE_CREATE(rm_Cer_12_g, 4564)
{
    // Gold and silver crates are numbered in separate runs that continue from rm_Cer_12_f: gold 97
    // there and 98 here, silver 397 there and 398 here.
    crate_num = 98;
    UNIQUE = 0;
}

// 111846 obj_Shield_Barrier
INSTANCE_CREATE(rm_Cer_12_g, 4565) { face_dir = 270; }

// 111847 obj_Shield_Barrier
INSTANCE_CREATE(rm_Cer_12_g, 4566) { face_dir = 90; }

// 111855 obj_Power
INSTANCE_CREATE(rm_Cer_12_g, 4567) { ds_queue_enqueue(target, 111854); }

// 111856 obj_Power
INSTANCE_CREATE(rm_Cer_12_g, 4568) { ds_queue_enqueue(target, 111851); }

// 111857 obj_Shield_Barrier
INSTANCE_CREATE(rm_Cer_12_g, 4569) { face_dir = 270; }

// 111858 obj_Power
INSTANCE_CREATE(rm_Cer_12_g, 4570) { ds_queue_enqueue(target, 111853); }

// 111866 obj_Lever_Base
INSTANCE_CREATE(rm_Cer_12_g, 4571) { START_ON = 1; }

// 111867 obj_Lever_Base
INSTANCE_CREATE(rm_Cer_12_g, 4572) { START_ON = 1; }

// 111869 obj_Power
INSTANCE_CREATE(rm_Cer_12_g, 4573) { ds_queue_enqueue(target, 111852); }

// 111875 obj_Trigger_On
INSTANCE_CREATE(rm_Cer_12_g, 4574)
{
    // The two barriers face opposite ways, 90 and 270, and are switched as one.
    ds_queue_enqueue(target, 111847);
    ds_queue_enqueue(target, 111846);
    // Cleared on all six On and Off zones of this room, so a zone added to work like them needs
    // this line as well.
    PLAYER_TRIGGER = 0;
}

// 111876 obj_Trigger_Off
INSTANCE_CREATE(rm_Cer_12_g, 4575)
{
    // Must name the same barriers as the On zone 111875. A barrier listed in only one of the two
    // queues would be switched one way and never back by this pair.
    ds_queue_enqueue(target, 111847);
    ds_queue_enqueue(target, 111846);
    PLAYER_TRIGGER = 0;
}

// 111877 obj_Trigger_On
INSTANCE_CREATE(rm_Cer_12_g, 4576)
{
    // The second pair of zones, 111877 for on and 111878 for off, works the single target 111842.
    ds_queue_enqueue(target, 111842);
    PLAYER_TRIGGER = 0;
}

// 111878 obj_Trigger_Off
INSTANCE_CREATE(rm_Cer_12_g, 4577)
{
    ds_queue_enqueue(target, 111842);
    PLAYER_TRIGGER = 0;
}

// 111879 obj_Trigger_On
INSTANCE_CREATE(rm_Cer_12_g, 4578)
{
    // The third pair works barrier 111857 alone; 111880 is its off side.
    ds_queue_enqueue(target, 111857);
    PLAYER_TRIGGER = 0;
}

// 111880 obj_Trigger_Off
INSTANCE_CREATE(rm_Cer_12_g, 4579)
{
    ds_queue_enqueue(target, 111857);
    PLAYER_TRIGGER = 0;
}

// 111883 obj_Cap_Ship_Hit_Point
INSTANCE_CREATE(rm_Cer_12_g, 4580) { control_point = 111881; }

// 111884 obj_Cap_Ship_Hit_Point
INSTANCE_CREATE(rm_Cer_12_g, 4581) { control_point = 111881; }

// 111885 obj_Cap_Ship_Hit_Point
INSTANCE_CREATE(rm_Cer_12_g, 4582) { control_point = 111881; }

// 111886 obj_Cap_Ship_Hit_Point
INSTANCE_CREATE(rm_Cer_12_g, 4583) { control_point = 111881; }

// 111887 obj_Cap_Ship_Hit_Point
INSTANCE_CREATE(rm_Cer_12_g, 4584) { control_point = 111881; }

// 111888 obj_Cap_Ship_Hit_Point
INSTANCE_CREATE(rm_Cer_12_g, 4585) { control_point = 111881; }

// 111889 obj_Cap_Ship_Hit_Point
INSTANCE_CREATE(rm_Cer_12_g, 4586) { control_point = 111882; }

// 111890 obj_Cap_Ship_Hit_Point
INSTANCE_CREATE(rm_Cer_12_g, 4587) { control_point = 111882; }

// 111891 obj_Cap_Ship_Hit_Point
INSTANCE_CREATE(rm_Cer_12_g, 4588) { control_point = 111882; }

// 111892 obj_Cap_Ship_Hit_Point
INSTANCE_CREATE(rm_Cer_12_g, 4589) { control_point = 111882; }

// 111893 obj_Cap_Ship_Hit_Point
INSTANCE_CREATE(rm_Cer_12_g, 4590) { control_point = 111882; }

// 111894 obj_Cap_Ship_Hit_Point
INSTANCE_CREATE(rm_Cer_12_g, 4591) { control_point = 111882; }

// 111895 obj_Cap_Ship_Hit_Point
INSTANCE_CREATE(rm_Cer_12_g, 4592) { control_point = 111882; }

// 111896 obj_Cap_Ship_Hit_Point
INSTANCE_CREATE(rm_Cer_12_g, 4593) { control_point = 111882; }

// 111968 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_Cer_12_g, 4594)
{
    spawn_limit = 2;
    // Starts run 0, 2, 4, 6, 8 over the five spawners with a limit of 2 each, so this one has room
    // for slots 0 and 1 before the next begins.
    start_slot = 0;
    spawn_obj = obj_Ai_New_Pod;
    // Called last, so anything the script assigns replaces the values above; moved to the top, its
    // choices could be overwritten by them.
    setup_def_watcher();
}

// 111969 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_Cer_12_g, 4595)
{
    spawn_limit = 2;
    start_slot = 2;
    spawn_obj = obj_Ai_New_Pod;
    // The script is what sets the spawners apart, since all five name the same unit: slots 2, 6
    // and 8 use the basic one, slot 0 the watcher one and slot 4 the melee one.
    setup_def_basic();
}

// 111970 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_Cer_12_g, 4596)
{
    spawn_limit = 2;
    start_slot = 4;
    spawn_obj = obj_Ai_New_Pod;
    setup_def_melee();
}

// 111971 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_Cer_12_g, 4597)
{
    spawn_limit = 2;
    start_slot = 6;
    spawn_obj = obj_Ai_New_Pod;
    setup_def_basic();
}

// 111972 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_Cer_12_g, 4598)
{
    // Pulse 111978 drives this spawner. The pulses do not follow the spawners' id order: 111974
    // drives 111970, while 111977 drives 111968.
    spawn_limit = 2;
    start_slot = 8;
    spawn_obj = obj_Ai_New_Pod;
    setup_def_basic();
}

// 111974 obj_Trigger_Pulse
INSTANCE_CREATE(rm_Cer_12_g, 4599) { ds_queue_enqueue(target, 111970); }

// 111975 obj_Trigger_Pulse
INSTANCE_CREATE(rm_Cer_12_g, 4600) { ds_queue_enqueue(target, 111971); }

// 111976 obj_Trigger_Pulse
INSTANCE_CREATE(rm_Cer_12_g, 4601) { ds_queue_enqueue(target, 111969); }

// 111977 obj_Trigger_Pulse
INSTANCE_CREATE(rm_Cer_12_g, 4602) { ds_queue_enqueue(target, 111968); }

// 111978 obj_Trigger_Pulse
INSTANCE_CREATE(rm_Cer_12_g, 4603) { ds_queue_enqueue(target, 111972); }

// 112009 obj_Resource_Crate_Silver
INSTANCE_CREATE(rm_Cer_12_g, 4604)
{
    crate_num = 398;
    UNIQUE = 0;
}
