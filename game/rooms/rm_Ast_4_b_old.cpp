// rm_Ast_4_b_old, the earlier layout of the fourth asteroid trial's second room: the room code, and the placed
// instances' codes (factories switched on by the comms stations, their targets looked up among the hit points,
// the capital ship's guns, mirrored machines and the spawn rotation).
#include "game/kit/Kit.h"

// Builds a variant of the capital ship room in which most links are found by position. Factories
// collect hit points near given coordinates, and three trigger instances each look up one factory
// the same way, so moving a factory or a hit point can rewire the room. Defend points are still
// literal ids. The room code runs setup_Level alone, without the particle script the other rooms
// call.
VARIABLES(AM_OBJ, FACE_LEFT, defend_point, fire_arc_max, fire_arc_min, last_room, nearest_objective_id,
          objective_controller, stage_num, start_rotation, target_id, time_Limit, trigger_target, velocity_Limit,
          victory_Check, way_x, way_y);
SCRIPTS(setup_Level);

ROOM_CREATE(rm_Ast_4_b_old)
{
    show_debug_message("Starting level Asteroids 1c");
    setup_Level();
    global.nearest_objective_id = noone;
    // This room counts as stage 1 and also sets last_room, so it stands as a trial of a single
    // stage.
    of(obj_ControlPanel)[stage_num] = 1;
    WITH(global.objective_controller)
    {
        victory_Check = 1;
        last_room = 1;
    }
    of(obj_Player_Info)[velocity_Limit] = 190;
    of(obj_Objective_Controller)[time_Limit] = 6000;
}

INSTANCE_CREATE(rm_Ast_4_b_old, 2999) { FACE_LEFT = 0; }
INSTANCE_CREATE(rm_Ast_4_b_old, 3000) { defend_point = 100221; }
INSTANCE_CREATE(rm_Ast_4_b_old, 3001) { FACE_LEFT = 0; }
INSTANCE_CREATE(rm_Ast_4_b_old, 3002) { defend_point = 100227; }
INSTANCE_CREATE(rm_Ast_4_b_old, 3003) { defend_point = 100263; }

INSTANCE_CREATE(rm_Ast_4_b_old, 3004)
{
    // Degrees, counterclockwise from the right: 220 to 260 is a 40 degree arc facing down and to
    // the left.
    fire_arc_min = 220;
    fire_arc_max = 260;
}

INSTANCE_CREATE(rm_Ast_4_b_old, 3005) { defend_point = 100266; }
INSTANCE_CREATE(rm_Ast_4_b_old, 3006) { defend_point = 100223; }

INSTANCE_CREATE(rm_Ast_4_b_old, 3007)
{
    AM_OBJ = 1;
    // Each lookup takes the closest hit point with no distance limit. The list does not drop
    // duplicates, so two coordinates that resolve to the same hit point would store it twice, and
    // with no hit points at all noone would be stored.
    ds_list_add(target_id, instance_nearest(3012, 1988, obj_Cap_Ship_Hit_Point));
    ds_list_add(target_id, instance_nearest(2968, 2016, obj_Cap_Ship_Hit_Point));
    ds_list_add(target_id, instance_nearest(2904, 2044, obj_Cap_Ship_Hit_Point));
    ds_list_add(target_id, instance_nearest(3184, 2368, obj_Cap_Ship_Hit_Point));
    ds_list_add(target_id, instance_nearest(3124, 2396, obj_Cap_Ship_Hit_Point));
    way_x = 2628;
    way_y = 1848;
}

INSTANCE_CREATE(rm_Ast_4_b_old, 3008)
{
    AM_OBJ = 1;
    // The coordinates (2904, 2044) and (3124, 2396) recur in all three factories' lists, so those
    // lookups give each of them the same hit points.
    ds_list_add(target_id, instance_nearest(2904, 2044, obj_Cap_Ship_Hit_Point));
    ds_list_add(target_id, instance_nearest(2952, 2076, obj_Cap_Ship_Hit_Point));
    ds_list_add(target_id, instance_nearest(3068, 2080, obj_Cap_Ship_Hit_Point));
    ds_list_add(target_id, instance_nearest(3124, 2396, obj_Cap_Ship_Hit_Point));
    ds_list_add(target_id, instance_nearest(3172, 2428, obj_Cap_Ship_Hit_Point));
    ds_list_add(target_id, instance_nearest(3280, 2436, obj_Cap_Ship_Hit_Point));
    way_x = 2792;
    way_y = 2828;
}

INSTANCE_CREATE(rm_Ast_4_b_old, 3009)
{
    AM_OBJ = 1;
    // A single id, not a queue like target in rm_Ast_2_c, so each trigger names exactly one
    // factory. The lookup needs the factory to exist by the time this runs.
    trigger_target = instance_nearest(1264, 1908, obj_Asteroid_Missile_Factory);
}

INSTANCE_CREATE(rm_Ast_4_b_old, 3010)
{
    AM_OBJ = 1;
    trigger_target = instance_nearest(948, 1380, obj_Asteroid_Missile_Factory);
}

INSTANCE_CREATE(rm_Ast_4_b_old, 3011)
{
    AM_OBJ = 1;
    trigger_target = instance_nearest(1120, 964, obj_Asteroid_Missile_Factory);
}

// 220 degrees faces the spawn down and to the left.
INSTANCE_CREATE(rm_Ast_4_b_old, 3012) { start_rotation = 220; }

INSTANCE_CREATE(rm_Ast_4_b_old, 3013)
{
    AM_OBJ = 1;
    // The order differs from code 3007, where (3184, 2368) comes fourth as here but (2904, 2044)
    // comes third instead of first.
    ds_list_add(target_id, instance_nearest(2904, 2044, obj_Cap_Ship_Hit_Point));
    ds_list_add(target_id, instance_nearest(2952, 2076, obj_Cap_Ship_Hit_Point));
    ds_list_add(target_id, instance_nearest(3236, 2340, obj_Cap_Ship_Hit_Point));
    ds_list_add(target_id, instance_nearest(3184, 2368, obj_Cap_Ship_Hit_Point));
    ds_list_add(target_id, instance_nearest(3124, 2396, obj_Cap_Ship_Hit_Point));
    way_x = 2524;
    way_y = 2116;
}

INSTANCE_CREATE(rm_Ast_4_b_old, 3014)
{
    fire_arc_min = 250;
    // Written as 360 rather than 0 so that the maximum stays above the minimum; the arc spans 110
    // degrees, from just short of straight down round to the right.
    fire_arc_max = 360;
}

INSTANCE_CREATE(rm_Ast_4_b_old, 3015)
{
    fire_arc_min = 200;
    fire_arc_max = 250;
}

INSTANCE_CREATE(rm_Ast_4_b_old, 3016)
{
    // Overlaps the arc of code 3014 from 250 to 310, and meets that of 3015 at 250.
    fire_arc_min = 250;
    fire_arc_max = 310;
}
