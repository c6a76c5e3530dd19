// art_Moon, an art room with objectives, doors, triggers and guarded enemies: the room code that sets it up as a
// mission stage, and the placed instances' creation codes (spawner and defend-point wiring, power, hacking,
// trigger and door links, dispensers and machines).
#include "game/kit/Kit.h"

VARIABLES(AM_ON, AM_RED, FACE_LEFT, HAS_CHIP, HAS_POWER, POD_SHIELD, START_CLOSED, am_objective, defend_point,
          face_dir, last_room, move_points, objective_controller, spawn_Limit, spin_speed, stage_num, target,
          time_Limit, velocity_Limit, victory_Check);
SCRIPTS(set_Ceres_Particles, setup_Level);

ROOM_CREATE(art_Moon)
{
    show_debug_message("Starting level Art Moon");
    setup_Level();
    set_Ceres_Particles();
    of(obj_ControlPanel)[stage_num] = 1;
    WITH(global.objective_controller)
    {
        victory_Check = 1;
        last_room = 1;
    }
    of(obj_Player_Info)[velocity_Limit] = 190;
    of(obj_Objective_Controller)[time_Limit] = 7000;
}

// Each drone spawner's drones guard a defend point of their own.
INSTANCE_CREATE(art_Moon, 4152) // 107875
{
    spawn_Limit = 4;
    POD_SHIELD = 0;
    defend_point = 107932;
}

INSTANCE_CREATE(art_Moon, 4153) // 107876
{
    spawn_Limit = 4;
    POD_SHIELD = 0;
    defend_point = 107934;
}

INSTANCE_CREATE(art_Moon, 4154) // 107877
{
    spawn_Limit = 4;
    POD_SHIELD = 0;
    defend_point = 107933;
}

INSTANCE_CREATE(art_Moon, 4155) { AM_ON = 1; } // 107888
INSTANCE_CREATE(art_Moon, 4156) { ds_queue_enqueue(target, 107865); } // 107889
INSTANCE_CREATE(art_Moon, 4157) { spin_speed = -2; } // 107891
INSTANCE_CREATE(art_Moon, 4158) { face_dir = 90; } // 107894

// The power node feeds the inverter, which drops the shield barrier.
INSTANCE_CREATE(art_Moon, 4159) { ds_queue_enqueue(target, 107928); } // 107895
INSTANCE_CREATE(art_Moon, 4160) { FACE_LEFT = 0; } // 107921
INSTANCE_CREATE(art_Moon, 4161) { ds_queue_enqueue(target, 107894); } // 107928

// The defend points' patrols.
INSTANCE_CREATE(art_Moon, 4162) // 107932
{
    ds_list_add(move_points, 107907);
    ds_list_add(move_points, 107908);
    ds_list_add(move_points, 107906);
}

INSTANCE_CREATE(art_Moon, 4163) // 107933
{
    ds_list_add(move_points, 107911);
    ds_list_add(move_points, 107910);
    ds_list_add(move_points, 107909);
}

INSTANCE_CREATE(art_Moon, 4164) // 107934
{
    ds_list_add(move_points, 107914);
    ds_list_add(move_points, 107913);
    ds_list_add(move_points, 107912);
}
