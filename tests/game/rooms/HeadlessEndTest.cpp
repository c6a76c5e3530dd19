// The game's own file run head-less, as `make run` runs it under CI: the splash backdrop's ten steps, then the
// splash room, whose creation code is the first room code of the game; the run ends there with code 0.
#include "tests/game/harness/GameHarness.h"

#include "runner/rooms/RoomTable.h"
#include "runner/shell/ShellState.h"
#include "runner/core/ProcessState.h"

namespace {

std::vector<int32_t>* g_headlessRooms = nullptr; // the room at each frame's end

} // namespace

class HeadlessGame : public GameHarness {};

TEST_F(HeadlessGame, EndsWithCodeZeroOnceTheSplashRoomsCodeHasRun)
{
    std::vector<int32_t> rooms;
    g_headlessRooms = &rooms;
    g_MainLoopTestSeam.frameEnd = [] {
        g_headlessRooms->push_back(Room_CurrentIndex());
        if (g_headlessRooms->size() > 200) g_Process.run.run = false; // a run that would not end
    };
    g_Process.run.arguments = {"vexa", "-headless", "-game", VEXA_BINARY_DIR "/game/data.win"};
    int code = -1;
    try {
        code = Runner_RunPasses(compiledGame);
    } catch (const harness::ProcessEnded& ended) {
        code = ended.code;
    }
    g_headlessRooms = nullptr;
    EXPECT_EQ(code, 0);
    // Every frame was the backdrop's: the splash room's code ended the run before its first frame.
    ASSERT_FALSE(rooms.empty());
    EXPECT_LT(rooms.size(), 200u);
    for (int32_t room : rooms) EXPECT_EQ(room, ::assets::rm_Splash_Back);
    for (const char* error : {"ERROR", "FATAL", "unset"}) EXPECT_EQ(console.find(error), std::string::npos) << error;
}
