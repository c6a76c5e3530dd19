// The room code every Phobos and Mars campaign mission room runs: the start logged, the level set up, the
// mission's controllers configured.
#include "game/rooms/CampaignMissionRoom.h"

#include "game/kit/Kit.h"

VARIABLES(last_room, nearest_objective_id, objective_controller, offset_x, radar_div, radar_image, stage_num,
          velocity_Limit, victory_Check);
SCRIPTS(set_Ceres_Particles, setup_Level);

namespace campaign {

void CampaignMissionRoom()
{
    FILE_NAMES(global);
    Value name = room_get_name(room);
    show_debug_message(Value("Starting level: ") + (name.IsString() ? name : Value("")));
    setup_Level();
    set_Ceres_Particles();
    global.nearest_objective_id = -4;
    of(obj_ControlPanel)[stage_num] = 1;
    WITH(global.objective_controller)
    {
        victory_Check = 1;
        last_room = 1;
    }
    // Ships made from here on take the campaign's speed cap; the one setup_Level made keeps the old one.
    of(obj_Player_Info)[velocity_Limit] = 190;
    of(obj_ControlPanel)[radar_image] = spr_Radar_E2M4a;
    of(obj_ControlPanel)[radar_div] = 25;
    of(obj_ControlPanel)[offset_x] = 9;
}

} // namespace campaign
