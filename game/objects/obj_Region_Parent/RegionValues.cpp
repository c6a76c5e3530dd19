// The values every region's Create sets after its parent's: node, mission figures, exploitation, texts.
#include "game/kit/Kit.h"
#include "game/objects/obj_Region_Parent/RegionValues.h"

// Copies one record into the variables of the instance whose Create is running. It replaces
// defaults the parent's Create has set, so it has to run after that.
VARIABLES(CAN_ASSAULT, REPAIR_REGION, exploit_level, exploit_tweak, exploitable_resource, mission,
          mission_rp_cost, mission_rp_reward, mission_unlock_bomb, mission_unlock_ship, mission_unlock_weap,
          node_num, objective_text, txt_mission_description, txt_region_description, txt_region_name);

namespace region {

void SetValues(const Values& v)
{
    using namespace kit::vars;
    node_num = v.node;
    mission_rp_cost = v.cost;
    mission_rp_reward = v.reward;
    mission_unlock_ship = v.ship;
    mission_unlock_weap = v.primary;
    mission_unlock_bomb = v.secondary;
    exploit_level = v.level;
    exploitable_resource = v.yield;
    exploit_tweak = v.tweak;
    CAN_ASSAULT = v.assault;
    REPAIR_REGION = v.repair;
    mission = v.mission;
    txt_region_name = v.name;
    txt_region_description = "This place you are at.";
    // node_num must already be set, as it picks the text. The parent's room start later replaces
    // this text with the line from the situation report file.
    if (v.briefing) txt_mission_description = of(obj_ControlPanel)[objective_text][node_num];
}

} // namespace region
