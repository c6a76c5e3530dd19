// Recording the frame input to a file and playing it back.
#include "InputTestSupport.h"

#include "runner/core/ProcessState.h"
#include "runner/input/InputRecord.h"
#include "runner/input/InputState.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

class Recording : public InputTest {
protected:
    void TearDown() override
    {
        InputTest::TearDown();
        g_Process.options.record = g_Process.options.playback = false;
        g_Process.options.recordFile.clear();
        g_Process.options.playbackFile.clear();
        std::filesystem::remove(path_);
    }
    // Starts input again with the options as they are now.
    static void Restart()
    {
        IO_End();
        Runner_ResetStartUpTables();
        InitGamepadFunctions();
        IO_Init();
    }
    // One file per process: the tests of this suite run in parallel processes.
    std::string path_ =
        (std::filesystem::temp_directory_path() / ("vexa_input_record_" + std::to_string(getpid()) + ".bin")).string();
};

TEST_F(Recording, PlaybackReplaysTheRecordedFramesThenNothing)
{
    g_Process.options.record = true;
    g_Process.options.recordFile = path_;
    Restart();
    Key(SDL_SCANCODE_A, true);
    Text("hi");
    Move(7, 9);
    Step();
    Step();
    IO_End();
    EXPECT_EQ(std::filesystem::file_size(path_), uintmax_t(2 * IO_RECORD_FRAME_BYTES));

    g_Process.options.record = false;
    g_Process.options.playback = true;
    g_Process.options.playbackFile = path_;
    Restart();
    Key(SDL_SCANCODE_B, true); // live input is not read while playing back
    Step();
    EXPECT_EQ(Call("keyboard_check_pressed", {65}), 1);
    EXPECT_EQ(Call("keyboard_check", {66}), 0);
    EXPECT_STREQ(IO_GetString(), "hi");
    EXPECT_EQ(IO_DeviceMouseX(0), 7);
    Step();
    EXPECT_EQ(Call("keyboard_check_pressed", {65}), 0);
    EXPECT_EQ(Call("keyboard_check", {65}), 1);
    Step(); // past the end: an empty frame
    EXPECT_EQ(Call("keyboard_check_pressed", {65}), 0);
    EXPECT_EQ(Call("keyboard_check", {65}), 0);
    EXPECT_EQ(Call("keyboard_check", {0}), 1);
}

TEST_F(Recording, AFileThatCannotBeOpenedLeavesInputLive)
{
    g_Process.options.playback = true;
    g_Process.options.playbackFile = path_ + ".missing/none";
    Restart();
    EXPECT_FALSE(IO_PlayingBack());
    Key(SDL_SCANCODE_A, true);
    Step();
    EXPECT_EQ(Call("keyboard_check", {65}), 1);
}

// The pass's finish assigns the devices fresh: the pads, the recording file (closed, so a next pass may
// play it back whole) and the virtual buttons all go, and the keyboard state is left to the start-up.
TEST_F(Recording, TheEndOfAPassLetsGoOfEveryDevice)
{
    g_Process.options.record = true;
    g_Process.options.recordFile = path_;
    Restart();
    ASSERT_TRUE(IO_Recording());
    ASSERT_FALSE(g_Input.devices.virtualButtons.slots.empty());
    Key(SDL_SCANCODE_A, true);
    Step();
    IO_End();
    const InputDevices fresh;
    EXPECT_FALSE(IO_Recording() || IO_PlayingBack());
    EXPECT_EQ(g_Input.devices.recording.file, nullptr);
    EXPECT_TRUE(g_Input.devices.gamepads.pads.empty() && g_Input.devices.gamepads.joysticks.empty());
    EXPECT_TRUE(g_Input.devices.gamepads.freeJoystickPads.empty());
    EXPECT_FALSE(g_Input.devices.gamepads.controllersSupported);
    EXPECT_TRUE(g_Input.devices.virtualButtons.slots.empty());
    EXPECT_EQ(g_Input.devices.virtualButtons.capacity, fresh.virtualButtons.capacity);
    EXPECT_EQ(std::filesystem::file_size(path_), uintmax_t(IO_RECORD_FRAME_BYTES));
    EXPECT_EQ(Call("keyboard_check", {65}), 1);
    IO_Init(); // the fixture's tear-down ends input once more
}

} // namespace
