// The screens between missions played by keys and clicks on what they show.
#include "tests/game/missions/FrontEndRoad.h"

#include "game/assets/AssetIndex.h"
#include "runner/core/ScriptValue.h"
#include "runner/instance/Instance.h"

#include <cmath>

namespace pilot {

Point BoxCentre(const CInstance* panel, const char* x1, const char* y1, const char* x2, const char* y2)
{
    return {(Real(panel, x1) + Real(panel, x2)) / 2, (Real(panel, y1) + Real(panel, y2)) / 2};
}

namespace {
int32_t Entry(const CInstance* menu) { return int32_t(std::lround(Real(menu, "selected") + Real(menu, "menu_offset"))); }

Point CloseBox(const CInstance* panel) { return BoxCentre(panel, "close_x1", "close_y1", "close_x2", "close_y2"); }
} // namespace

CInstance* MenuOn(int32_t object)
{
    CInstance* on = nullptr;
    for (CInstance* menu : All(object))
        if (Real(menu, "AM_ON") == 1) on = menu;
    return on;
}

void Choose(Hands& hands, const CInstance* menu, int32_t want)
{
    int32_t at = Entry(menu);
    hands.Tap(at < want ? key::kDown : at > want ? key::kUp : key::kEnter);
}

void PlayTitle(Hands& hands, int32_t inRoom, bool resume, Campaign campaign)
{
    using namespace assets;
    if (inRoom == 10) hands.Click({640, 360});
    if (inRoom < 16 || inRoom % 4 != 0) return;
    if (CInstance* slots = MenuOn(obj_Menu_Save_Slot_Select)) return Choose(hands, slots, 0);
    if (CInstance* difficulty = MenuOn(obj_Menu_Difficulty)) return Choose(hands, difficulty, 0);
    if (CInstance* campaigns = MenuOn(obj_Menu_Campaign_Select)) {
        // A tester's menu's fourth entry switches the debug campaign on; the Ceres entry then starts it.
        bool debugOff = campaign == Campaign::CeresDebug && GlobalReal("CAMP_DEBUG") <= 0.5;
        return Choose(hands, campaigns, campaign == Campaign::Mars ? 1 : debugOff ? 3 : 0);
    }
    if (CInstance* main = MenuOn(obj_Main_Menu)) Choose(hands, main, resume ? 0 : 1);
}

void PlayCutscene(Hands& hands, int32_t inRoom)
{
    if (inRoom % 10 == 0) hands.Click({640, 360});
}

MapStep PlayMap(Hands& hands, int32_t inRoom, int32_t region)
{
    using namespace assets;
    if (inRoom < 10 || inRoom % 4 != 0) return MapStep::Busy;
    if (ReadLesson(hands)) return MapStep::Busy;
    if (CInstance* won = First(obj_Campaign_Message_Win)) {
        hands.Click(BoxCentre(won, "miss_x1", "miss_y1", "miss_x2", "miss_y2"));
        return MapStep::Busy;
    }
    CInstance* node = First(region);
    if (CInstance* popUp = First(obj_Campaign_Message_Mission)) {
        if (!node || Real(popUp, "parent") != node->id) {
            hands.Click(CloseBox(popUp));
            return MapStep::Busy;
        }
        if (Real(popUp, "MISSION_LOCKED") > 0.5) return MapStep::Locked;
        if (Real(popUp, "BUTTON_CLICK") > 0.5) return MapStep::Launched;
        hands.Click(BoxCentre(popUp, "miss_x1", "miss_y1", "miss_x2", "miss_y2"));
        return MapStep::Busy;
    }
    for (int32_t other : {obj_Campaign_Message_Exploit, obj_Campaign_Message_Repair})
        if (CInstance* popUp = First(other)) {
            hands.Click(CloseBox(popUp));
            return MapStep::Busy;
        }
    if (!node) return MapStep::Unreachable;
    if (Real(node, "AM_ON") < 1) return MapStep::Unreachable;
    if (GlobalReal("CAMP_MAP_ACTIVE") < 1) return MapStep::Busy;
    PressRegion(hands, inRoom, node);
    return MapStep::Busy;
}

bool ReadLesson(Hands& hands)
{
    // A lesson of the map's tutorial goes on with the space bar once it takes input.
    if (CInstance* lesson = First(assets::obj_Camp_Tutorial))
        if (Real(lesson, "MSG_ON") > 0.5 && Real(lesson, "AM_ON") > 0.5 && Real(lesson, "ACCEPT_INPUT") > 0.5) {
            hands.Tap(key::kSpace);
            return true;
        }
    return false;
}

void PressRegion(Hands& hands, int32_t inRoom, const CInstance* node)
{
    // The region's painted shape: its middle first, then points round it, a press at a time.
    Box box = BoxOf(node);
    Point middle = box.Centre();
    int32_t k = (inRoom / 4) % 9;
    double w = (box.right - box.left) / 4, h = (box.bottom - box.top) / 4;
    const double dx[9] = {0, -1, 1, 0, 0, -1, 1, -1, 1}, dy[9] = {0, 0, 0, -1, 1, -1, -1, 1, 1};
    hands.Click({middle.x + dx[k] * w, middle.y + dy[k] * h});
}

void LeaveMap(Hands& hands) { hands.Click({66, 49}); }

namespace {
// The loadout computer opened by its button on the hangar's left wall, its primary row stepped on to the
// weapon and closed again, which fits it; false once the ship has it, or where the computer does not
// offer it.
bool FitPrimary(Hands& hands, int32_t weapon)
{
    using namespace assets;
    CInstance* profile = First(obj_Player_Info);
    CInstance* loadout = First(obj_Loadout);
    CInstance* wall = First(obj_Main_Screen_Control_Left);
    if (!profile || !loadout || !wall || Real(profile, "turret_gun_num") == weapon) return false;
    if (Real(loadout, "AM_ON") < 0.5) {
        // The button answers while the hangar's screen is on (not while the computer opens or closes).
        if (GlobalReal("MAIN_SCREEN_ON") > 0.5) hands.Click(BoxCentre(wall, "lg_x1", "lg_y1", "lg_x2", "lg_y2"));
        return true;
    }
    kit::Value offered = Variable(loadout, "primary");
    bool listed = false;
    for (int32_t i = 0;; ++i) {
        kit::Value item = ArrayItem(offered, i);
        if (item.Raw()->kind != VALUE_REAL) break;
        listed = listed || item.Real() == weapon;
    }
    if (listed && ArrayItem(offered, int32_t(Real(loadout, "primary_num"))).Real() != weapon)
        hands.Click(BoxCentre(loadout, "but_r_x1", "pw_y1", "but_r_x2", "pw_y2"));
    else
        hands.Click(BoxCentre(loadout, "cl_x1", "cl_y1", "cl_x2", "cl_y2"));
    return listed;
}
} // namespace

void PlayHangar(Hands& hands, int32_t inRoom, int32_t primary)
{
    using namespace assets;
    if (inRoom < 10 || inRoom % 5 != 0) return;
    if (CInstance* lesson = First(obj_Hangar_Tutorial))
        if (Real(lesson, "MSG_ON") > 0.5 && Real(lesson, "AM_ON") > 0.5 && Real(lesson, "ACCEPT_INPUT") > 0.5)
            return hands.Tap(key::kSpace);
    if (primary >= 0 && FitPrimary(hands, primary)) return;
    if (CInstance* right = First(obj_Main_Screen_Control_Right)) hands.Click(BoxCentre(right, "ex_x1", "ex_y1", "ex_x2", "ex_y2"));
}

void PlayResult(Hands& hands, int32_t inRoom)
{
    if (inRoom >= 30 && inRoom % 10 == 0) hands.Click({640, 360});
}

} // namespace pilot
