// The missions a player reaches from the front end, on the game's own file: a new campaign started from the
// title (the Mars campaign once its lock is open, the debug campaign by the switch of a tester's campaign menu)
// and its map read as placed: which regions can ever become reachable, and so which missions the map
// offers. The missions themselves are flown by the campaign's played run (CampaignTest.cpp).
#include "tests/game/harness/GameHarness.h"
#include "runner/graphics/GraphicsState.h"

#include "runner/shell/RunnerGlobals.h"
#include "runner/rooms/RoomTable.h"
#include "tests/game/harness/TestVariables.h"
#include "tests/game/missions/MissionTable.h"
#include "tests/game/missions/OffTheFrontEnd.h"
#include "tests/game/missions/TesterMenu.h"
#include "tests/game/rooms/PlayedInput.h"
#include "tests/game/rooms/RoomReaders.h"
#include "runner/shell/ShellState.h"
#include "runner/core/ProcessState.h"

#include <set>

namespace {

// The campaign menu's entry wanted now: the debug switch first for the debug campaign, then the campaign.
int CampaignEntry(MissionCampaign campaign)
{
    using namespace kit;
    if (campaign == MissionCampaign::CeresDebug && Value(variable_global_get("CAMP_DEBUG")).Real() <= 0.5) return 3;
    return campaign == MissionCampaign::Mars ? 1 : 0;
}

// Down the title's menus: the new-campaign entry, the campaign wanted, then the first save slot and the
// easy difficulty.
void TitleFrame(MissionCampaign campaign, int inRoom, PlayedInput& input)
{
    using namespace kit;
    // The Mars campaign opens once the Ceres campaign is won (its victory message sets the flag): the map is
    // only read here, so the flag is set rather than earned.
    if (inRoom == 2 && campaign == MissionCampaign::Mars) variable_global_set("CAN_MARS", 1);
    if (inRoom == 10) PlayedClick(input, 640, 360);
    if (inRoom < 16 || inRoom % 4 != 0) return;
    for (int32_t object : {obj_Menu_Save_Slot_Select, obj_Menu_Difficulty})
        if (PlayedMenuOn(object) != noone) return PlayedKey(input, vk_enter);
    Value menu = PlayedMenuOn(obj_Menu_Campaign_Select);
    if (menu != noone) {
        int at = int(Value(of(menu)[selected]).Real() + Value(of(menu)[menu_offset]).Real());
        int want = CampaignEntry(campaign);
        return PlayedKey(input, at < want ? vk_down : at > want ? vk_up : vk_enter);
    }
    Value main = PlayedMenuOn(obj_Main_Menu);
    if (main == noone) return;
    PlayedKey(input, Value(of(main)[selected]).Real() + Value(of(main)[menu_offset]).Real() == 1 ? vk_enter : vk_down);
}

} // namespace

namespace {

// The regions of a map that can ever become reachable: from those on at the start, through each region's
// list of the regions its ownership opens.
struct MapReach {
    MissionCampaign campaign;
    int32_t map;
    std::set<int32_t> reachable; // object indices
    std::set<std::string> launched; // the missions (first rooms) of the regions that can become reachable
    std::set<std::string> rooms;    // every room of the game
    bool read = false;
    int frame = 0, inRoom = 0;
    int32_t lastRoom = -1;
    PlayedInput input;
};
MapReach* g_reach = nullptr;

void ReachFrame()
{
    using namespace kit;
    MapReach& m = *g_reach;
    if (++m.frame > 3000) g_Process.run.run = false;
    PlayedRelease(m.input);
    int32_t room = Room_CurrentIndex();
    if (room != m.lastRoom) m.lastRoom = room, m.inRoom = 0;
    ++m.inRoom;
    g_Graphics.drawEventsEnabled = room == rm_Cutscene;
    if (room == FrontEnd) TitleFrame(m.campaign, m.inRoom, m.input);
    else if (room == rm_Cutscene) {
        if (m.inRoom % 10 == 0) PlayedClick(m.input, 640, 360);
    } else if (room == m.map && m.inRoom == 10) {
        std::vector<double> open;
        WITH(obj_Region_Parent)
        {
            if (Value(AM_ON).Real() >= 1 || Value(OWNED).Real() > 0.5) open.push_back(Value(id).Real());
        }
        std::set<double> seen(open.begin(), open.end());
        while (!open.empty()) {
            double region = open.back();
            open.pop_back();
            // An owned region opens the way on but offers no mission.
            if (Value(of(region)[OWNED]).Real() <= 0.5) {
                m.reachable.insert(Value(of(region)[object_index]).Int());
                if (const char* name = Room_GetName(Value(of(region)[mission]).Int())) m.launched.insert(name);
            }
            for (double next : RoomQueue(of(region)[target_list]))
                if (seen.insert(next).second && instance_exists(next).Int()) open.push_back(next);
        }
        for (int32_t index = 0; index < Room_Number(); ++index)
            if (const char* name = Room_GetName(index)) m.rooms.insert(name);
        m.read = true;
        g_Process.run.run = false;
    }
}

} // namespace

class MissionsOffTheMap : public GameHarness, public ::testing::WithParamInterface<MissionCampaign> {};

// The missions whose pop-up the map never offers: no region of the map as placed opens their region, or the
// campaign starts with it owned. The map's own lists and owners say so; every other region of the campaign
// can be reached, and none of those launches a room of the list of rooms the front end never reaches.
TEST_P(MissionsOffTheMap, AreThoseTheMapNeverOffers)
{
#ifdef VEXA_MISSIONS_FIRST_ONLY
    GTEST_SKIP() << "read in the optimised build only";
#endif
    MapReach reach;
    reach.campaign = GetParam();
    reach.map = GetParam() == MissionCampaign::Mars ? assets::rm_Camp_Mars : assets::rm_Camp_Ceres;
    g_reach = &reach;
    Drawing();
    g_MainLoopTestSeam.frameEnd = ReachFrame;
    // The debug campaign is switched on from a tester's campaign menu; a player's has no such row.
    if (GetParam() == MissionCampaign::CeresDebug) RunFile(ProgramWith(VEXA_BINARY_DIR "/game/data.win", pilot::TesterMenu()));
    else RunFile(VEXA_BINARY_DIR "/game/data.win");
    g_Graphics.drawEventsEnabled = true;
    g_reach = nullptr;
    ASSERT_TRUE(reach.read) << "the map was not reached";
    for (const MissionRow& row : MissionRows()) {
        if (row.campaign != GetParam()) continue;
        bool listed = reach.reachable.count(row.region) > 0;
        std::printf("mission %s: %s\n", row.name.c_str(),
                    listed ? "reachable on the map" : ("not reachable: " + row.reason).c_str());
        EXPECT_EQ(listed, row.expect != MissionExpect::Unreachable) << row.name;
    }
    // No region the map can offer launches a room of the list of those the front end never reaches.
    for (const OffTheFrontEnd& off : MissionsOffTheFrontEnd()) {
        EXPECT_EQ(reach.rooms.count(off.room), 1u) << off.room << " is no room of the game";
        EXPECT_EQ(reach.launched.count(off.room), 0u) << off.room << " is launched from the map, yet listed: " << off.why;
    }
}

INSTANTIATE_TEST_SUITE_P(Maps, MissionsOffTheMap, ::testing::Values(MissionCampaign::Ceres, MissionCampaign::Mars, MissionCampaign::CeresDebug),
                         [](const ::testing::TestParamInfo<MissionCampaign>& info) {
                             return info.param == MissionCampaign::Mars    ? "Mars"
                                    : info.param == MissionCampaign::Ceres ? "Ceres"
                                                                           : "CeresDebug";
                         });
