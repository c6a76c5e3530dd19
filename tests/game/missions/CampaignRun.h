// The campaign's runs on the game harness: a mission's sitting started from the save area the one before it
// left (played first where it is not kept), recorded and kept; what makes a sitting a win; and the
// recording played back from the same save area with no pilot.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tests/game/harness/GameHarness.h"
#include "tests/game/missions/CampaignKeep.h"
#include "tests/game/missions/CampaignSession.h"
#include "tests/game/missions/TesterMenu.h"

namespace pilot {

// A sitting's outcome, with the plan it was flown by and the processor time it took.
struct FlownMission {
    CampaignMission mission;
    MissionKeep keep; // where its save areas and recording are kept
    SessionSetup setup;
    SessionResult result;
    std::vector<std::pair<int32_t, MissionPlan::ObjectiveCounts>> expected;
    std::string consoleTail;
    std::vector<std::string> errors; // console lines with ERROR or FATAL
    double cpuSeconds = 0;
};

// The options the environment asks for (VEXA_MISSION_SEED, VEXA_MISSION_SKETCH).
SessionSetup SessionOptions();

// Why a sitting is not a win of its mission (empty: it is).
std::vector<std::string> WinProblems(const FlownMission& run);

// What a run needs of the game harness: its folder, console and arguments, and the game run drawn.
struct HarnessRun {
    std::filesystem::path& dir;
    std::string& console;
    std::vector<std::string>& arguments;
    std::function<int()> run;
};

// The fixture of the campaign's tests: the harness handed to the runner.
class CampaignHarness : public GameHarness {
protected:
    HarnessRun Harness()
    {
        return {dir, console, arguments, [this] {
                    Drawing();
                    return RunFile(VEXA_BINARY_DIR "/game/data.win");
                }};
    }
    // The same on a tester's program folder, whose campaign menu offers the debug campaign.
    HarnessRun TesterHarness()
    {
        return {dir, console, arguments, [this] {
                    Drawing();
                    return RunFile(ProgramWith(VEXA_BINARY_DIR "/game/data.win", TesterMenu()));
                }};
    }
};

class CampaignRunner {
public:
    explicit CampaignRunner(HarnessRun harness);

    size_t IndexOf(const CampaignMission& mission) const;
    size_t IndexOfName(const std::string& name) const;
    // Whether the save area the mission starts from is kept from this build (a first mission needs none).
    bool KeptBefore(size_t index) const;
    // Makes sure it is, flying the missions before it where they are not kept; false with `why` when one
    // of them is pending or is not won.
    bool EnsureBefore(size_t index);
    // The mission's sitting from its save area, recorded; kept as the next one's start when it is a win.
    FlownMission Fly(size_t index, SessionSetup setup);
    // A mission outside the campaigns' order, from a new campaign in an empty save area; never kept as a start.
    FlownMission FlyAlone(const CampaignMission& mission, SessionSetup setup);
    // The test's checks of a win, with the report line.
    void ExpectWin(const FlownMission& run) const;
    // The recording played back from the same save area, with no pilot: the same rooms on the same frames.
    void ExpectPlayback(const FlownMission& run);

    std::string why;

private:
    SessionResult Sit(CampaignSession& session, const std::vector<std::string>& arguments);
    // Fly with its folder already held (the campaign's own run).
    FlownMission FlyHeld(size_t index, SessionSetup setup);
    FlownMission Sitting(const CampaignMission& mission, const MissionKeep& keep, SessionSetup setup);
    HarnessRun harness_;
    std::vector<CampaignMission> order_;
};

} // namespace pilot
