// The campaign played in order by a pilot that acts only as a player can. Its rule: it reads the game (the
// instances, their variables, the room, the bodies' shapes) to decide, and acts only by keys and the mouse
// reported to the runner's input layer and by clicks where the screens draw their buttons; it writes no game
// state (no variable, position, speed, damage, event or room). The rule is checked three ways: the game's
// fingerprint before and after every turn of the pilot must be the same (WorldGuard.h), the recording of
// the sitting played back with no pilot at all must enter the same rooms on the same frames, and a run
// with the ship's thrust or its guns cut must not win (CampaignRuleTest.cpp).
//
// Each mission is a sitting of its own (CampaignSession.h): the first from a new campaign in the first slot,
// each later one continuing the slot as the sitting before left it. A win counts when the mission's rooms
// are the plan's, each room's objective list once set up is what the plan says its creation codes name,
// the success screen is reached, and back on the map the region is the player's, a medal is in the
// campaign's medal map and the game has saved. Everything is kept under build/missions (CampaignKeep.h).
//
// For development, VEXA_MISSION=<first room> runs `CampaignDevelopment.FliesOneMission` on that mission
// alone: from the save the mission before it left when that is kept and was written by this build, else
// from a new campaign with the map's shortcuts (the region made reachable and paid for), which is never
// counted as a win. VEXA_MISSION_SEED=<n> seeds the random generator at the start (tools/missions/seeds.sh
// flies each mission at several seeds), VEXA_MISSION_TRACE=1 prints the pilot's tasks and the ship's state
// a second (VEXA_MISSION_TRACE=<n>, n > 1: every n frames).
#include "tests/game/harness/GameHarness.h"

#include "runner/shell/RunnerGlobals.h"
#include "tests/game/missions/CampaignKeep.h"
#include "tests/game/missions/CampaignRun.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

std::vector<pilot::CampaignMission> FlownInOrder()
{
    std::vector<pilot::CampaignMission> flown = pilot::WonInOrder();
#ifdef VEXA_MISSIONS_FIRST_ONLY
    flown.resize(1);
#endif
    return flown;
}

std::string CampaignTestName(const ::testing::TestParamInfo<pilot::CampaignMission>& info)
{
    char number[8];
    std::snprintf(number, sizeof number, "%02zu", info.index + 1);
    return std::string(number) + "_" + info.param.name;
}

} // namespace

class CampaignPlay : public pilot::CampaignHarness, public ::testing::WithParamInterface<pilot::CampaignMission> {};

TEST_P(CampaignPlay, MissionIsWonInOrder)
{
#ifdef VEXA_MISSIONS_FIRST_ONLY
    // Under the sanitizers the road's recording test (test_game_rooms) flies the first mission by the same pilot,
    // records it and plays it back: a second sitting of it here found nothing more and took 40 s.
    GTEST_SKIP() << "the first mission is flown under the sanitizers by RoadRecording (test_game_rooms)";
#endif
    pilot::CampaignRunner runner(Harness());
    size_t index = runner.IndexOf(GetParam());
    ASSERT_TRUE(runner.EnsureBefore(index)) << runner.why;
    pilot::FlownMission run = runner.Fly(index, pilot::SessionOptions());
    runner.ExpectWin(run);
    // The first mission of a campaign is played back from its recording with no pilot (in the optimised
    // build: the road's recording test plays the runner's playback under the sanitizers).
#ifndef VEXA_MISSIONS_FIRST_ONLY
    const std::vector<pilot::CampaignMission> order = pilot::CampaignInOrder();
    if (index == 0 || order[index].campaign != order[index - 1].campaign) runner.ExpectPlayback(run);
#endif
    // A win at a random seed leaves nothing to look into: its folder (a recording of tens of megabytes) goes, so
    // that flying the missions at many seeds does not fill the disk. A loss keeps its own.
    if (run.setup.seed >= 0 && !HasFailure()) {
        std::error_code error;
        std::filesystem::remove_all(run.keep.folder, error);
    }
}

INSTANTIATE_TEST_SUITE_P(Ceres, CampaignPlay, ::testing::ValuesIn(FlownInOrder()), CampaignTestName);

class CampaignDevelopment : public pilot::CampaignHarness {};

TEST_F(CampaignDevelopment, FliesOneMission)
{
    const char* wanted = std::getenv("VEXA_MISSION");
    if (!wanted || !*wanted) GTEST_SKIP() << "VEXA_MISSION names no mission";
    pilot::CampaignRunner runner(Harness());
    size_t index = runner.IndexOfName(wanted);
    ASSERT_LT(index, pilot::CampaignInOrder().size()) << wanted << " is no mission of the campaigns";
    pilot::SessionSetup options = pilot::SessionOptions();
    bool kept = runner.KeptBefore(index);
    options.develop = !kept;
    std::printf("development run of %s: %s\n", wanted,
                kept ? "from the save the mission before it left" : "from a new campaign, with the map's shortcuts");
    pilot::FlownMission run = runner.Fly(index, options);
    if (options.develop) std::printf("  (shortcuts used: not counted as a win of the campaign)\n");
    runner.ExpectWin(run);
}
