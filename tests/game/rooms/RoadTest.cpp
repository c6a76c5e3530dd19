// The road a new player takes, on the game's own file in a window, with key and mouse events played in as the
// window would report them: the splash rooms, the title and its menus (a new Ceres campaign), the opening
// cutscene, the campaign map's first region and its mission pop-up, the hangar's launch button, the two
// rooms of the Mars weapon-test mission and the success screen, and back to the map. The one thing the
// road does not fly is the flight itself: in a mission room the test shoots the practice targets down and
// takes the ship to the touch objective.
#include "tests/game/harness/GameHarness.h"

#include "runner/input/InputState.h"
#include "runner/rooms/RoomTable.h"
#include "tests/game/harness/TestVariables.h"
#include "tests/game/rooms/PlayedInput.h"
#include "runner/shell/ShellState.h"
#include "runner/core/ProcessState.h"

#include <algorithm>

namespace {

struct Road {
    std::vector<int32_t> rooms; // every room entered, in order
    int frame = 0, inRoom = 0;
    PlayedInput input; // what is held until the frame's end
    bool succeeded = false; // the success screen was reached
};
Road* g_road = nullptr;

void RoadMap(Road& r)
{
    if (r.inRoom < 10 || r.inRoom % 6 != 0) return;
    if (!PlayedMissionPopUp(r.input)) PlayedFirstRegion(r.input);
}

void RoadFrame()
{
    using namespace kit;
    Road& r = *g_road;
    if (++r.frame > 4000) g_Process.run.run = false;
    PlayedRelease(r.input);
    int32_t room = Room_CurrentIndex();
    if (r.rooms.empty() || r.rooms.back() != room) {
        r.rooms.push_back(room);
        r.inRoom = 0;
    }
    ++r.inRoom;
    if (room == FrontEnd) PlayedNewCampaign(r.input, r.inRoom);
    else if (room == rm_Cutscene) {
        if (r.inRoom % 10 == 0) PlayedClick(r.input, 640, 360);
    } else if (room == rm_Camp_Ceres) {
        if (r.succeeded) g_Process.run.run = false;
        else RoadMap(r);
    } else if (room == rm_Main_Screen) {
        if (r.inRoom % 10 == 0) PlayedClick(r.input, 1136, 672); // the launch button
    } else if (room == rm_Mar_2_a || room == rm_Mar_2_b) {
        if (r.inRoom % 10 == 5) PlayedKey(r.input, vk_space); // a tutorial message's dismissal
        if (r.inRoom == 10) WITH(obj_Target) { my_damage = 1000; }
        // The ship taken to the touch objective at the range's far end, where there is one.
        if (r.inRoom >= 10) PlayedShipToTouch();
    } else if (room == rm_Success) {
        r.succeeded = true;
        if (r.inRoom % 10 == 0) PlayedClick(r.input, 640, 360);
    }
}

} // namespace

class RoadToTheFirstMission : public GameHarness {};

TEST_F(RoadToTheFirstMission, FromTheSplashToTheSuccessScreenAndBackToTheMap)
{
    using namespace kit;
    Drawing();
    Road road;
    g_road = &road;
    g_MainLoopTestSeam.frameEnd = RoadFrame;
    RunFile(VEXA_BINARY_DIR "/game/data.win");
    g_road = nullptr;
    std::vector<int32_t> milestones;
    for (int32_t room : road.rooms)
        if (std::find(milestones.begin(), milestones.end(), room) == milestones.end()) milestones.push_back(room);
    std::string names;
    for (int32_t room : road.rooms) names += std::string(Room_GetName(room)) + " ";
    EXPECT_EQ(milestones, std::vector<int32_t>({rm_Splash_Back, rm_Splash, FrontEnd, rm_Cutscene, rm_Camp_Ceres,
                                                rm_Main_Screen, rm_Mar_2_a, rm_Mar_2_b, rm_Success}))
        << names << "\n" << console.substr(console.size() > 4000 ? console.size() - 4000 : 0);
    ASSERT_FALSE(road.rooms.empty());
    EXPECT_EQ(road.rooms.back(), rm_Camp_Ceres) << names;
    for (const char* error : {"ERROR", "FATAL", "unset", "does not exist"})
        EXPECT_EQ(console.find(error), std::string::npos) << error << "\n" << console.substr(0, 4000);
}
