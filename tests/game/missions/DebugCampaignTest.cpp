// The debug campaign's one mission the front end offers, reached as a tester reaches it: the switch of a
// tester's campaign menu (a player's menu has no such row), a new campaign, the region chosen on the map and launched from the hangar, by the pilot
// (its rule: CampaignTest.cpp). The room's codes name no objective, so the game's own success screen comes
// with nothing done; the campaign's checks of a win must not take that for one.
#include "tests/game/missions/CampaignRun.h"

#include <algorithm>
#include <cstdio>

class DebugCampaign : public pilot::CampaignHarness {};

TEST_F(DebugCampaign, ItsTestRoomHasNoObjectiveSoFlyingItIsNoWin)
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
    // The front end reaches it, and the game counts the empty list as done.
    ASSERT_EQ(r.missionRooms, std::vector<int32_t>{assets::rm_Test_Short}) << r.stuck;
    EXPECT_TRUE(r.won) << r.stuck;
    EXPECT_TRUE(r.objectives.empty());
    std::vector<std::string> problems = pilot::WinProblems(run);
    EXPECT_NE(std::find(problems.begin(), problems.end(), "rm_Test_Short listed no objective"), problems.end());
}
