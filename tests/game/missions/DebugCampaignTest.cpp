// The debug campaign's one mission the front end offers, reached as a tester reaches it: the switch of a
// tester's campaign menu (a player's menu has no such row), a new campaign, the region chosen on the map and
// launched from the hangar, by the pilot (its rule: CampaignTest.cpp), and won by flying to the room's one
// touch objective.
#include "tests/game/missions/CampaignRun.h"

#include <map>
#include <cstdio>

class DebugCampaign : public pilot::CampaignHarness {};

TEST_F(DebugCampaign, ItsTestRoomIsWonAtItsTouchObjective)
{
#ifdef VEXA_MISSIONS_FIRST_ONLY
    GTEST_SKIP() << "flown in the optimised build only";
#endif
    pilot::CampaignRunner runner(TesterHarness());
    const pilot::CampaignMission mission{"rm_Test_Short", pilot::Campaign::CeresDebug, assets::obj_Reg_Cer_18,
                                         assets::rm_Test_Short};
    pilot::FlownMission run = runner.FlyAlone(mission, pilot::SessionSetup());
    const pilot::SessionResult& r = run.result;
    std::printf("debug campaign's %s: %d steps, %.1f s of processor time\n", mission.name.c_str(), r.missionSteps, run.cpuSeconds);
    ASSERT_EQ(r.missionRooms, std::vector<int32_t>{assets::rm_Test_Short}) << r.stuck;
    EXPECT_EQ(r.listedAtStart.at(assets::rm_Test_Short), (std::map<std::string, int32_t>{{"obj_Objective_Touch", 1}}));
    EXPECT_TRUE(r.won) << r.stuck;
    std::vector<std::string> problems = pilot::WinProblems(run);
    EXPECT_TRUE(problems.empty()) << problems.front();
}
