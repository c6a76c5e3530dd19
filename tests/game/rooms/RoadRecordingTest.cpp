// The whole road a new player takes, from the splash to the first mission's success screen and back to the
// campaign map, walked by played-in key and mouse input only (the menus, the cutscene, the map, the hangar,
// and the pilot's flight through both rooms of the Mars weapon-test mission) and kept by the runner's
// "-record"; then the recording played back by "-playback" with no other input, which must enter the same
// rooms on the same frames. When VEXA_ROAD_RECORDING names a folder, the recording stays there as
// "road.rec", beside "road.shots": one line a screen, its name and the number of recorded frames after which
// it stands (tools/road/screenshots.sh plays the recording in a real window and takes the pictures then).
#include "tests/game/harness/GameHarness.h"

#include "runner/input/InputState.h"
#include "runner/input/InputRecord.h"
#include "runner/rooms/RoomTable.h"
#include "tests/game/harness/TestVariables.h"
#include "tests/game/rooms/PlayedInput.h"
#include "tests/game/missions/MissionPilot.h"
#include "tests/game/missions/MissionPlan.h"
#include "runner/shell/ShellState.h"
#include "runner/core/ProcessState.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A room entered on a frame (the steps counted by the frame-end seam).
struct RecordedEntry {
    int32_t room;
    long frame;
    bool operator==(const RecordedEntry&) const = default;
};

struct RecordedRoad {
    fs::path file;                                   // the recording, read or written
    std::vector<RecordedEntry> entries;                      // every room entered, in order
    std::vector<std::pair<std::string, long>> shots; // a screen's name, the frames recorded when it stands
    int frame = 0, inRoom = 0;
    PlayedInput input;
    bool succeeded = false, playback = false, vaultShot = false;
    int firedInSecond = -1; // the room frame the pilot first fired in the second mission room
    pilot::Pilot flyer;     // the missions' pilot, flying the mission's plan
    pilot::MissionPlan plan = pilot::PlanFor(assets::rm_Mar_2_a);
};
RecordedRoad* g_recordedRoad = nullptr;

long RecordedFrames(const RecordedRoad& r)
{
    std::error_code error;
    auto size = fs::file_size(r.file, error);
    return error ? -1 : long(size / IO_RECORD_FRAME_BYTES);
}

void RecordedShot(RecordedRoad& r, const char* name) { r.shots.emplace_back(name, RecordedFrames(r)); }

void RecordedRoadStep(RecordedRoad& r, int32_t room)
{
    using namespace kit;
    if (room == FrontEnd) PlayedNewCampaign(r.input, r.inRoom);
    else if (room == rm_Cutscene) {
        if (r.inRoom % 10 == 0) PlayedClick(r.input, 640, 360);
    } else if (room == rm_Camp_Ceres) {
        if (r.succeeded) {
            // Back on the map: it is left standing a while, then the road ends.
            if (r.inRoom == 75) RecordedShot(r, "rm_Camp_Ceres_after_mission");
            if (r.inRoom == 120) g_Process.run.run = false;
        } else if (r.inRoom >= 10 && r.inRoom % 6 == 0 && !PlayedMissionPopUp(r.input)) {
            PlayedFirstRegion(r.input);
        }
    } else if (room == rm_Main_Screen) {
        if (r.inRoom % 10 == 0) PlayedClick(r.input, 1136, 672); // the launch button
    } else if (room == rm_Mar_2_a || room == rm_Mar_2_b) {
        bool second = room == rm_Mar_2_b;
        // The second room's first messages are left up for its first picture, then dismissed as in the first;
        // its second picture is of the pilot's first shots after that.
        if (second && r.inRoom == 45) RecordedShot(r, "rm_Mar_2_b");
        if (r.inRoom > 2 && (!second || r.inRoom > 60) && r.flyer.Begin(room)) {
            r.plan.Run(r.flyer, room);
            r.flyer.Defend();
        }
        // The first room's picture by its second power vault (empty, its lamp red), near the power node and
        // the shield barrier, once the ship is near enough for both to be in the view.
        if (!second && !r.vaultShot && instance_exists(obj_Player) && instance_exists(112880) &&
            std::fabs(Value(of(instance_find(obj_Player, 0))[x]).Real() - Value(of(112880)[x]).Real()) < 400 &&
            std::fabs(Value(of(instance_find(obj_Player, 0))[y]).Real() - Value(of(112880)[y]).Real()) < 150) {
            RecordedShot(r, "rm_Mar_2_a_vault");
            r.vaultShot = true;
        }
        if (second && r.inRoom > 60 && r.flyer.hands.Firing() && r.firedInSecond < 0) r.firedInSecond = r.inRoom;
        if (second && r.firedInSecond > 0 && r.inRoom == r.firedInSecond + 20) RecordedShot(r, "rm_Mar_2_b_firing");
    } else if (room == rm_Success) {
        r.succeeded = true;
        // The success screen is left standing for its picture, then clicked through.
        if (r.inRoom == 90) RecordedShot(r, "rm_Success");
        if (r.inRoom >= 120 && r.inRoom % 10 == 0) PlayedClick(r.input, 640, 360);
    }
}

void RecordedRoadFrame()
{
    using namespace kit;
    RecordedRoad& r = *g_recordedRoad;
    if (++r.frame > 16000) g_Process.run.run = false;
    int32_t room = Room_CurrentIndex();
    if (r.entries.empty() || r.entries.back().room != room) {
        r.entries.push_back({room, r.frame});
        r.inRoom = 0;
    }
    ++r.inRoom;
    if (r.playback) {
        // Played back: the road is over once the recording's frames are, and a little more.
        if (room == rm_Camp_Ceres && r.succeeded && r.inRoom == 120) g_Process.run.run = false;
        if (room == rm_Success) r.succeeded = true;
        return;
    }
    PlayedRelease(r.input);
    r.flyer.hands.EndFrame();
    RecordedRoadStep(r, room);
}

std::string RecordedNames(const std::vector<RecordedEntry>& entries)
{
    std::string names;
    for (const RecordedEntry& e : entries) names += std::string(Room_GetName(e.room)) + "@" + std::to_string(e.frame) + " ";
    return names;
}

} // namespace

class RoadRecording : public GameHarness {};

TEST_F(RoadRecording, TheRoadRecordedFromPlayedInputPlaysBackToTheSameRoomsOnTheSameFrames)
{
    using namespace kit;
    Drawing(); // the pictures are taken from the recording, played in a window
    const char* keep = std::getenv("VEXA_ROAD_RECORDING");
    fs::path folder = keep && *keep ? fs::path(keep) : dir;
    fs::create_directories(folder);
    RecordedRoad recorded;
    recorded.file = folder / "road.rec";
    g_recordedRoad = &recorded;
    g_MainLoopTestSeam.frameEnd = RecordedRoadFrame;
    arguments = {"-record", recorded.file.string()};
    RunFile(VEXA_BINARY_DIR "/game/data.win");
    g_recordedRoad = nullptr;
    std::vector<int32_t> milestones;
    for (const RecordedEntry& e : recorded.entries)
        if (std::find(milestones.begin(), milestones.end(), e.room) == milestones.end()) milestones.push_back(e.room);
    ASSERT_EQ(milestones, std::vector<int32_t>({rm_Splash_Back, rm_Splash, FrontEnd, rm_Cutscene, rm_Camp_Ceres,
                                                rm_Main_Screen, rm_Mar_2_a, rm_Mar_2_b, rm_Success}))
        << RecordedNames(recorded.entries) << "\n" << console.substr(console.size() > 4000 ? console.size() - 4000 : 0);
    EXPECT_EQ(recorded.entries.back().room, rm_Camp_Ceres);
    std::vector<std::string> screens;
    for (auto& [name, frames] : recorded.shots) screens.push_back(name);
    EXPECT_EQ(screens, std::vector<std::string>({"rm_Mar_2_a_vault", "rm_Mar_2_b", "rm_Mar_2_b_firing", "rm_Success",
                                                 "rm_Camp_Ceres_after_mission"}));
    {
        std::ofstream shots(folder / "road.shots");
        for (auto& [name, frames] : recorded.shots) shots << name << " " << frames << "\n";
    }

    // Played back from a fresh start: its settings and saves gone, the same data file, no input but the file's.
    std::error_code ignored;
    fs::remove_all(dir / "data", ignored);
    fs::remove_all(dir / "config", ignored);
    console.clear();
    RecordedRoad played;
    played.file = recorded.file;
    played.playback = true;
    g_recordedRoad = &played;
    arguments = {"-playback", recorded.file.string()};
    RunFile(VEXA_BINARY_DIR "/game/data.win");
    g_recordedRoad = nullptr;
    EXPECT_EQ(played.entries, recorded.entries) << "recorded " << RecordedNames(recorded.entries) << "\nplayed " << RecordedNames(played.entries);
}
