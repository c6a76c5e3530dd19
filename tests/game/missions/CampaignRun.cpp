// The campaign's runs: sittings from kept save areas, the checks of a win, and the playback.
#include "tests/game/missions/CampaignRun.h"

#include "tests/game/missions/DoorsCut.h"

#include "runner/core/Console.h"
#include "runner/shell/loop/LoopTestSeam.h"
#include "runner/rooms/RoomTable.h"

#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace pilot {

namespace {

CampaignSession* g_sitting = nullptr; // the sitting the frame-end seam drives (a process switch of the test)
std::string* g_console = nullptr;

double CpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Room names by the catalogue, which stays when the runner's tables are gone.
std::string NameOfRoom(int32_t room)
{
    for (const assets::AssetName& entry : assets::room_names)
        if (entry.index == room) return entry.name;
    return std::to_string(room);
}

std::string RoomNames(const std::vector<int32_t>& rooms)
{
    std::string out;
    for (int32_t room : rooms) out += (out.empty() ? "" : " > ") + NameOfRoom(room);
    return out;
}

std::string EntryNames(const std::vector<RoomEntry>& rooms)
{
    std::string out;
    for (const RoomEntry& e : rooms) out += NameOfRoom(e.room) + "@" + std::to_string(e.frame) + " ";
    return out;
}

// The campaign's own run of a mission (no seed, nothing cut, not kept apart): the one kept as the next
// mission's start.
bool CampaignsOwn(const SessionSetup& setup)
{
    return !setup.cut.thrust && !setup.cut.guns && !setup.cut.doors && !setup.develop && setup.seed < 0 && setup.apart.empty();
}

// How many of the ordinary defences the campaign has won once the row is: one more at each such row.
int32_t DefencesWonBy(const CampaignMission& mission)
{
    int32_t won = 0;
    for (const CampaignMission& row : CampaignInOrder()) {
        won += row.defence && row.firstRoom < 0;
        if (row.name == mission.name) break;
    }
    return won;
}

} // namespace

SessionSetup SessionOptions()
{
    SessionSetup setup;
    if (const char* seed = std::getenv("VEXA_MISSION_SEED"); seed && *seed) setup.seed = std::atoi(seed);
    // VEXA_MISSION_TRACE=1 logs the ship's state a second; a larger number, every so many frames.
    if (const char* trace = std::getenv("VEXA_MISSION_TRACE")) {
        int32_t every = std::atoi(trace);
        setup.trace = every > 1 ? every : 60;
    }
    return setup;
}

std::vector<std::string> WinProblems(const FlownMission& run)
{
    const SessionResult& r = run.result;
    std::vector<std::string> problems;
    if (!r.stuck.empty()) problems.push_back("stopped: " + r.stuck);
    if (!r.guardBroken.empty()) problems.push_back("the pilot changed the game's state at " + r.guardBroken);
    if (!r.won) problems.push_back("the success screen was not reached");
    if (r.shortcut) problems.push_back("the map's shortcuts were used");
    if (run.mission.primary >= 0 && r.primary != run.mission.primary)
        problems.push_back("the hangar's loadout did not fit weapon " + std::to_string(run.mission.primary) + " (the ship flew with " +
                           std::to_string(int32_t(r.primary)) + ")");
    std::vector<int32_t> planned;
    for (const auto& [room, counts] : run.expected) planned.push_back(room);
    if (planned.empty()) {
        // What the rooms listed, for the plan to state.
        std::string listed;
        for (int32_t room : r.missionRooms) {
            listed += " plan.Expect(" + NameOfRoom(room) + ", {";
            auto found = r.listedAtStart.find(room);
            if (found != r.listedAtStart.end())
                for (const auto& [name, n] : found->second) listed += "{\"" + name + "\", " + std::to_string(n) + "}, ";
            listed += "});";
        }
        problems.push_back("the plan names no room and no objectives; the rooms listed:" + listed);
    }
    if (r.missionRooms != planned)
        problems.push_back("the mission went through " + RoomNames(r.missionRooms) + ", the plan through " + RoomNames(planned));
    // A room that lists no objective is won by nothing the player does.
    for (int32_t room : r.missionRooms)
        if (!r.listedAtStart.count(room)) problems.push_back(NameOfRoom(room) + " listed no objective");
    for (const auto& [room, counts] : run.expected) {
        auto listed = r.listedAtStart.find(room);
        if (listed == r.listedAtStart.end()) continue;
        const MissionPlan::ObjectiveCounts& found = listed->second;
        if (found != counts) {
            std::string text;
            for (const auto& [name, n] : found) text += name + " x" + std::to_string(n) + " ";
            problems.push_back(NameOfRoom(room) + " listed " + text + "where its codes name others");
        }
    }
    if (r.won) {
        if (r.regionOwned != 1) problems.push_back("the campaign does not hold the region as the player's");
        if (r.medal < 1) problems.push_back("no medal in the campaign's medal map");
        if (!r.saved) problems.push_back("the game did not save after the win");
        if (!r.exited) problems.push_back("the map was not left by its exit");
        // Each ordinary defence row wins a defence the campaign has not won before, unless the picks ran past
        // the health the Zuvaz can give up (a run at another seed: the row wins a defence all the same).
        if (run.mission.defence && run.mission.firstRoom < 0 && !run.setup.develop && !r.flewWonPick &&
            r.defencesWon != DefencesWonBy(run.mission))
            problems.push_back("the campaign holds " + std::to_string(r.defencesWon) + " defences won, not " +
                               std::to_string(DefencesWonBy(run.mission)));
    }
    for (const std::string& line : run.errors) problems.push_back("console: " + line);
    return problems;
}

CampaignRunner::CampaignRunner(HarnessRun harness) : harness_(std::move(harness)), order_(CampaignInOrder()) {}

size_t CampaignRunner::IndexOf(const CampaignMission& mission) const { return IndexOfName(mission.name); }

size_t CampaignRunner::IndexOfName(const std::string& name) const
{
    for (size_t index = 0; index < order_.size(); ++index)
        if (order_[index].name == name) return index;
    return order_.size();
}

bool CampaignRunner::KeptBefore(size_t index) const
{
    return index == 0 || (index < order_.size() && SaveAreaFresh(KeepOf(order_[index - 1], index - 1).After(), BuildStamp::ThisBuild()));
}

bool CampaignRunner::EnsureBefore(size_t index)
{
    if (KeptBefore(index)) return true;
    const CampaignMission& previous = order_[index - 1];
    if (previous.pending) {
        why = previous.name + " is not won by the pilot yet, so " + order_[index].name + " cannot be reached in order";
        return false;
    }
    // One run makes a missing kept save at a time; one that waited for it to be made takes it as made.
    KeepLock made(KeepOf(previous, index - 1), true);
    if (KeptBefore(index)) return true;
    if (!EnsureBefore(index - 1)) return false;
    std::printf("flying %s first (its save is not kept from this build)\n", previous.name.c_str());
    SessionSetup own; // the campaign's own run: no seed, no cut
    own.trace = SessionOptions().trace;
    FlownMission run = FlyHeld(index - 1, own);
    std::vector<std::string> problems = WinProblems(run);
    if (!problems.empty()) {
        why = previous.name + " was not won: " + problems.front();
        return false;
    }
    return true;
}

SessionResult CampaignRunner::Sit(CampaignSession& session, const std::vector<std::string>& arguments)
{
    g_sitting = &session;
    g_console = &harness_.console;
    harness_.arguments = arguments;
    Console_SetListenerTestSeam(
        [](const char* text, void*) {
            *g_console += text;
            g_sitting->Console(text);
        },
        nullptr);
    g_MainLoopTestSeam.frameEnd = [] { g_sitting->Frame(); };
    if (session.setup().cut.doors) DoorsCut_Install();
    harness_.run();
    DoorsCut_Remove();
    g_MainLoopTestSeam.frameEnd = nullptr;
    Console_SetListenerTestSeam([](const char* text, void* self) { *static_cast<std::string*>(self) += text; },
                                &harness_.console);
    g_sitting = nullptr;
    return session.result();
}

FlownMission CampaignRunner::Fly(size_t index, SessionSetup setup)
{
    // The campaign's own run writes the folder the next mission starts from.
    if (!CampaignsOwn(setup)) return FlyHeld(index, setup);
    KeepLock writing(KeepOf(order_[index], index), true);
    return FlyHeld(index, setup);
}

FlownMission CampaignRunner::FlyHeld(size_t index, SessionSetup setup)
{
    const CampaignMission& mission = order_[index];
    MissionKeep keep = KeepOf(mission, index);
    // Runs that cannot be wins are kept apart, so that they never stand for the campaign's own.
    if (setup.cut.thrust) keep.folder += "-thrust-cut";
    if (setup.cut.guns) keep.folder += "-guns-cut";
    if (setup.cut.doors) keep.folder += "-doors-cut";
    if (setup.develop) keep.folder += "-development";
    if (setup.seed >= 0) keep.folder += "-seed-" + std::to_string(setup.seed);
    if (!setup.apart.empty()) keep.folder += "-" + setup.apart;
    const bool chain = CampaignsOwn(setup);
    std::error_code error;
    std::filesystem::create_directories(keep.folder, error);
    // The save area as the mission before left it (a first mission: none), kept with the recording.
    if (index > 0 && !setup.develop) {
        MissionKeep before = KeepOf(order_[index - 1], index - 1);
        KeepLock reading(before, false);
        RestoreSaveArea(before.After(), harness_.dir);
    } else {
        RestoreSaveArea(keep.folder / "none", harness_.dir);
    }
    KeepSaveArea(harness_.dir, keep.Before(), BuildStamp::ThisBuild());
    // The campaign before continued; a campaign's first mission begins it, from the save the one before left.
    setup.resume = index > 0 && !setup.develop && order_[index - 1].campaign == mission.campaign;
    FlownMission run = Sitting(mission, keep, setup);
    if (WinProblems(run).empty() && chain) KeepSaveArea(harness_.dir, keep.After(), BuildStamp::ThisBuild());
    return run;
}

FlownMission CampaignRunner::FlyAlone(const CampaignMission& mission, SessionSetup setup)
{
    MissionKeep keep{std::filesystem::path(VEXA_BINARY_DIR) / "missions" / CampaignName(mission.campaign) / mission.name};
    std::error_code error;
    std::filesystem::create_directories(keep.folder, error);
    RestoreSaveArea(keep.folder / "none", harness_.dir);
    KeepSaveArea(harness_.dir, keep.Before(), BuildStamp::ThisBuild());
    setup.resume = false;
    return Sitting(mission, keep, setup);
}

FlownMission CampaignRunner::Sitting(const CampaignMission& mission, const MissionKeep& keep, SessionSetup setup)
{
    std::error_code error;
    std::filesystem::remove(keep.After() / "stamp", error);
    setup.mission = mission;
    if (std::getenv("VEXA_MISSION_SKETCH")) {
        std::filesystem::create_directories(keep.Sketches(), error);
        setup.sketches = keep.Sketches().string();
    }
    harness_.console.clear();
    CampaignSession session(setup);
    FlownMission run;
    run.mission = mission;
    run.keep = keep;
    run.setup = setup;
    double start = CpuSeconds();
    run.result = Sit(session, {"-record", keep.Recording().string()});
    run.cpuSeconds = CpuSeconds() - start;
    // A defence is planned by the mission its defend screen picked (the final one by its own).
    int32_t firstRoom = mission.defence && mission.firstRoom < 0 && !run.result.missionRooms.empty()
                            ? run.result.missionRooms.front()
                            : mission.firstRoom;
    run.expected = PlanFor(firstRoom).Expected();
    const std::string& console = harness_.console;
    run.consoleTail = console.substr(console.size() > 3000 ? console.size() - 3000 : 0);
    std::istringstream lines(console);
    for (std::string line; std::getline(lines, line);)
        if (line.find("ERROR") != std::string::npos || line.find("FATAL") != std::string::npos) run.errors.push_back(line);
    WriteRooms(keep.Rooms(), run.result.rooms, run.result.roomNames);
    if (std::getenv("VEXA_MISSION_TRACE"))
        for (const std::string& task : run.result.taskLog) std::printf("  %s\n", task.c_str());
    return run;
}

void CampaignRunner::ExpectWin(const FlownMission& run) const
{
    const SessionResult& r = run.result;
    std::string objectives;
    std::map<std::string, int> kinds;
    for (const auto& [id, what] : r.objectives) ++kinds[what];
    for (const auto& [what, n] : kinds) objectives += (objectives.empty() ? "" : ", ") + what + (n > 1 ? " x" + std::to_string(n) : "");
    std::printf("mission %s: rooms %s; objectives %s; %d steps; mission time %g ms (bronze under %g); medal %g; "
                "resource points %g -> %g; %.1f s of processor time%s\n",
                run.mission.name.c_str(), RoomNames(r.missionRooms).c_str(), objectives.empty() ? "(none)" : objectives.c_str(),
                r.missionSteps, r.missionMs, r.bronzeMs, r.medal, r.resourcesBefore, r.resourcesAfter, run.cpuSeconds,
                run.setup.seed >= 0 ? (", seed " + std::to_string(run.setup.seed)).c_str() : "");
    if (!r.firstError.empty()) std::printf("  first error: %s\n", r.firstError.c_str());
    if (!r.givenUp.empty()) std::printf("  defences given up first: %s\n", RoomNames(r.givenUp).c_str());
    std::vector<std::string> problems = WinProblems(run);
    std::string all;
    for (const std::string& p : problems) all += "\n  " + p;
    EXPECT_TRUE(problems.empty()) << run.mission.name << " is not won:" << all << "\nrooms: " << EntryNames(r.rooms)
                                  << "\nlast task: " << (r.taskLog.empty() ? "" : r.taskLog.back()) << "\n"
                                  << run.consoleTail;
}

void CampaignRunner::ExpectPlayback(const FlownMission& run)
{
    const MissionKeep& keep = run.keep;
    RestoreSaveArea(keep.Before(), harness_.dir);
    harness_.console.clear();
    SessionSetup setup = run.setup;
    setup.watchOnly = true;
    // The recording ends with the sitting's last frame: a few more show nothing else happens.
    setup.frameLimit = int32_t(run.result.rooms.empty() ? 100 : run.result.rooms.back().frame + 40);
    CampaignSession session(setup);
    SessionResult played = Sit(session, {"-playback", keep.Recording().string()});
    std::vector<RoomEntry> recorded = run.result.rooms;
    EXPECT_EQ(EntryNames(played.rooms), EntryNames(recorded)) << "the recording of " << run.mission.name
                                                              << " does not play back to the same rooms";
    EXPECT_TRUE(played.won) << "the playback of " << run.mission.name << " did not reach the success screen";
}

} // namespace pilot
