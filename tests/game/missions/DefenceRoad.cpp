// The map's exploit pop-up and defend screen played by clicks on what they show; the pause screen's abandon.
#include "tests/game/missions/DefenceRoad.h"

#include "game/assets/AssetIndex.h"
#include "runner/instance/Instance.h"

namespace pilot {

CInstance* RegionToExploit()
{
    CInstance* best = nullptr;
    for (CInstance* region : All(assets::obj_Region_Parent)) {
        if (Real(region, "OWNED") < 0.5 || Real(region, "AM_ON") < 0.5 || Real(region, "REPAIR_REGION") > 0.5) continue;
        double level = Real(region, "exploit_level"), yield = Real(region, "exploitable_resource");
        if (level >= 3 || yield <= 0) continue;
        if (!best || level < Real(best, "exploit_level") ||
            (level == Real(best, "exploit_level") && yield > Real(best, "exploitable_resource")))
            best = region;
    }
    return best;
}

MapStep PlayDefence(Hands& hands, int32_t inRoom)
{
    using namespace assets;
    if (inRoom < 10 || inRoom % 4 != 0) return MapStep::Busy;
    if (ReadLesson(hands)) return MapStep::Busy;
    if (CInstance* defend = First(obj_Camp_Defend)) {
        hands.Click(BoxCentre(defend, "miss_x1", "miss_y1", "miss_x2", "miss_y2"));
        return MapStep::Busy;
    }
    for (int32_t other : {obj_Campaign_Message_Mission, obj_Campaign_Message_Repair, obj_Campaign_Message_Win})
        if (CInstance* popUp = First(other)) {
            if (other == obj_Campaign_Message_Win) hands.Click(BoxCentre(popUp, "miss_x1", "miss_y1", "miss_x2", "miss_y2"));
            else hands.Click(BoxCentre(popUp, "close_x1", "close_y1", "close_x2", "close_y2"));
            return MapStep::Busy;
        }
    CInstance* region = RegionToExploit();
    if (CInstance* popUp = First(obj_Campaign_Message_Exploit)) {
        // The pop-up of the region chosen is exploited while it may be; any other is closed.
        if (region && Real(popUp, "parent") == region->id && Real(popUp, "EXPLOITABLE") > 0.5)
            hands.Click(BoxCentre(popUp, "exp_x1", "exp_y1", "exp_x2", "exp_y2"));
        else hands.Click(BoxCentre(popUp, "close_x1", "close_y1", "close_x2", "close_y2"));
        return MapStep::Busy;
    }
    if (!region) return MapStep::Unreachable;
    if (GlobalReal("CAMP_MAP_ACTIVE") < 1) return MapStep::Busy;
    PressRegion(hands, inRoom, region);
    return MapStep::Busy;
}

void AbandonMission(Hands& hands, int32_t inRoom)
{
    // Once the room has stood a second: the menu's second entry, else the pause screen opened.
    if (inRoom < 30 || inRoom % 4 != 0) return;
    if (CInstance* menu = MenuOn(assets::obj_InGame_Menu)) Choose(hands, menu, 1);
    else hands.Tap(key::kEscape);
}

} // namespace pilot
