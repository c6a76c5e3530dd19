// art_Sprite_Capture, a capital-ship and building scene: its room code only (no placed instance has code).
#include "game/kit/Kit.h"

VARIABLES(last_room, nearest_objective_id, objective_controller, offset_x, radar_div, radar_image, stage_num,
          velocity_Limit, victory_Check);
SCRIPTS(set_Ceres_Particles, setup_Level);

ROOM_CREATE(art_Sprite_Capture)
{
    show_debug_message(Value("Starting level: ") + room_get_name(room));
    setup_Level();
    set_Ceres_Particles();
    global.nearest_objective_id = -4;
    of(obj_ControlPanel)[stage_num] = 1;
    WITH(global.objective_controller)
    {
        victory_Check = 1;
        last_room = 1;
    }
    of(obj_Player_Info)[velocity_Limit] = 190;
    of(obj_ControlPanel)[radar_image] = spr_Radar_E2M4a;
    of(obj_ControlPanel)[radar_div] = 25;
    of(obj_ControlPanel)[offset_x] = 9;
}
