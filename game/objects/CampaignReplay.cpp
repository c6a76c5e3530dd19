// The replay of an owned region's mission: the pending figures cleared and the hangar.
#include "game/kit/Kit.h"
#include "game/objects/CampaignReplay.h"

// Prepares a mission replay from a pop-up whose parent is the region, then changes room. The
// region supplies the mission and node, while the control panel's cost and rewards are cleared.
VARIABLES(CAMP_MAP_ACTIVE, MISSION_REPLAY, OBJECTIVE_LIST_ON, current_node, mission, node_num, parent,
          resource_cost, resource_reward, reward_num, reward_num_primary, reward_num_secondary, reward_num_ship,
          selected_mission);

namespace panel {

void Replay()
{
    using namespace kit::vars;
    Value region = parent;
    of(obj_Objective_Controller)[selected_mission] = of(region)[mission];
    // Figures left from an earlier selection would otherwise still be pending when the replay
    // starts.
    of(obj_ControlPanel)[resource_cost] = 0;
    of(obj_ControlPanel)[resource_reward] = 0;
    of(obj_ControlPanel)[current_node] = of(region)[node_num];
    of(obj_ControlPanel)[reward_num] = 0;
    of(obj_ControlPanel)[reward_num_ship] = 0;
    of(obj_ControlPanel)[reward_num_primary] = 0;
    of(obj_ControlPanel)[reward_num_secondary] = 0;
    global.CAMP_MAP_ACTIVE = 1;
    // Set before the room change, so the next room finds the flag.
    global.MISSION_REPLAY = 1;
    global.OBJECTIVE_LIST_ON = 0;
    room_goto(rm_Main_Screen);
}

} // namespace panel
