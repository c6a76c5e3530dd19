// Virtual buttons: the "options.ini" sections, the touch test, drawing and the saved-game block.
#include "InputTestSupport.h"

#include "runner/ds/buffer/IBuffer.h"
#include "runner/graphics/GraphicsDevice.h"
#include "runner/graphics/surface/Surface.h"
#include "runner/graphics/view/AppSurface.h"
#include "runner/formats/IniFile.h"
#include "runner/gamefile/OptionsIni.h"
#include "runner/input/InputState.h"
#include "tests/gamefile/LogCapture.h"

#include <unistd.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

const char* const kOptions =
    "[IO_VIRTUAL_BUTTONS]\nNUM_BUTTONS=4\nTEXTURE=buttons.png\n"
    "[IO_BUTTON_0]\nX=10\nY=20\nW=64\nH=32\nKEY=VK_LEFT\n"
    "[IO_BUTTON_1]\nX=100\nY=20\nW=10\nH=10\nKEY=A\nU=3\nV=4\n"
    "[IO_BUTTON_2]\nX=200\nY=20\nW=10\nH=10\nKEY=MB_LEFT\nBUTTON=MB_RIGHT\n"
    "[IO_BUTTON_3]\nX=300\nY=20\nW=10\nH=10\nKEY=VK_NO_SUCH_KEY\nBUTTON=left\n";

class VirtualButtons : public InputTest {
protected:
    void SetUp() override
    {
        auto ini = std::make_unique<IniFile>();
        ini->OpenFromString(kOptions);
        Runner_SetOptionsIni(std::move(ini)); // opened before input starts, as the game file does
        InputTest::SetUp();
    }
    void TearDown() override
    {
        InputTest::TearDown();
        Runner_SetOptionsIni(nullptr);
    }
    // The pointer moves there first, as the window reports it.
    static void Touch(int x, int y, bool down)
    {
        Move(x, y);
        Button(SDL_BUTTON_LEFT, down, x, y);
    }
};

TEST_F(VirtualButtons, OptionsSectionsBecomeInvisibleButtons)
{
    const auto& slots = g_Input.devices.virtualButtons.slots;
    ASSERT_EQ(slots.size(), 128u);
    EXPECT_EQ(g_Input.devices.virtualButtons.texture, "buttons.png");
    const struct {
        int left, top, right, bottom, key, mouseButton;
    } expected[] = {{10, 20, 74, 52, 37, 0}, {100, 20, 110, 30, 65, 0}, {200, 20, 210, 30, 0, 2}, {300, 20, 310, 30, 0, 0}};
    for (int i = 0; i < 4; ++i) {
        const VirtualButton& b = slots[size_t(i)];
        EXPECT_EQ(b.flags, VIRTUAL_BUTTON_IN_USE) << i;
        EXPECT_EQ(b.index, i);
        EXPECT_EQ(b.left, expected[i].left) << i;
        EXPECT_EQ(b.top, expected[i].top) << i;
        EXPECT_EQ(b.right, expected[i].right) << i;
        EXPECT_EQ(b.bottom, expected[i].bottom) << i;
        EXPECT_EQ(b.key, expected[i].key) << i;
        EXPECT_EQ(b.mouseButton, expected[i].mouseButton) << i;
    }
    EXPECT_EQ(slots[1].u, 3);
    EXPECT_EQ(slots[4].flags, 0);
    EXPECT_EQ(VirtualButton_FindFree(), 4);
}

TEST_F(VirtualButtons, TouchPressesOnTheFirstFrameAndHoldsOnTheNext)
{
    Touch(10, 51, true); // the bottom-left corner is inside
    Step();
    EXPECT_EQ(Call("keyboard_check_pressed", {37}), 1);
    EXPECT_EQ(Call("keyboard_check", {37}), 0);
    Step();
    EXPECT_EQ(Call("keyboard_check_pressed", {37}), 0);
    EXPECT_EQ(Call("keyboard_check", {37}), 1);
    Touch(10, 51, false);
    Step();
    EXPECT_EQ(Call("keyboard_check_released", {37}), 1);
    EXPECT_EQ(Call("keyboard_check", {37}), 0);
}

// A tap whose touch and lift both come between two frames: pressed in the first frame, released in the
// next, as a quick click is; a second tap in one frame likewise.
TEST_F(VirtualButtons, ATapWithinOneFrameIsPressedThenReleased)
{
    for (int taps : {1, 2}) {
        for (int i = 0; i < taps; ++i) {
            Touch(20, 30, true);
            Touch(20, 30, false);
        }
        Step();
        EXPECT_EQ(Call("keyboard_check_pressed", {37}), 1) << taps;
        EXPECT_EQ(Call("keyboard_check_released", {37}), 0) << taps;
        Step();
        EXPECT_EQ(Call("keyboard_check_released", {37}), 1) << taps;
        EXPECT_EQ(Call("keyboard_check", {37}), 0) << taps;
        Step();
        EXPECT_EQ(Call("keyboard_check_pressed", {37}), 0) << taps;
        EXPECT_EQ(Call("keyboard_check_released", {37}), 0) << taps;
    }
}

TEST_F(VirtualButtons, EdgesAndMouseButtons)
{
    Touch(74, 30, true); // the right edge is outside
    Step();
    EXPECT_EQ(Call("keyboard_check_pressed", {37}), 0);
    Touch(74, 30, false);
    Touch(205, 25, true);
    Step();
    EXPECT_EQ(Call("mouse_check_button_pressed", {2}), 1);
}

TEST_F(VirtualButtons, SlotsBeyondThirtyTwoAreNeverHit)
{
    VirtualButton& b = g_Input.devices.virtualButtons.slots[40];
    b.flags = VIRTUAL_BUTTON_IN_USE | VIRTUAL_BUTTON_VISIBLE;
    b.left = 500, b.top = 500, b.right = 510, b.bottom = 510, b.key = 'K';
    Touch(505, 505, true);
    Step();
    Step();
    EXPECT_EQ(Call("keyboard_check", {'K'}), 0);
    EXPECT_EQ(Call("keyboard_check_pressed", {'K'}), 0);
}

TEST_F(VirtualButtons, GuiTransformMapsTheTouch)
{
    const GUIState saved = g_AppView.gui;
    float* m = g_AppView.gui.inverse;
    for (int i = 0; i < 16; ++i) m[i] = 0;
    m[0] = 0.5f, m[5] = 0.5f, m[10] = m[15] = 1, m[12] = 5; // gui = window / 2, shifted 5 right
    Touch(190, 40, true); // gui (100, 20): button 1
    Step();
    g_AppView.gui = saved;
    EXPECT_EQ(Call("keyboard_check_pressed", {65}), 1);
}

TEST_F(VirtualButtons, RoomEndReleasesThemAll)
{
    VirtualButtons_ReleaseAll();
    EXPECT_EQ(VirtualButton_FindFree(), 0);
    Touch(20, 30, true);
    Step();
    EXPECT_EQ(Call("keyboard_check_pressed", {37}), 0);
}

std::vector<OverlayVertex> g_Drawn;

TEST_F(VirtualButtons, DrawingPlacesGuiRectanglesOnTheSurface)
{
    // A 400-wide GUI without a height, an 840 x 600 back buffer with a 4:3 picture kept 20 in from the left.
    const GUIState savedGui = g_AppView.gui;
    GraphicsDevice& device = g_GraphicsDevice;
    const int savedBack[2] = {device.backWidth, device.backHeight};
    const bool savedKeep = device.keepAspect;
    const int savedSurface[2] = {g_AppSurface.width, g_AppSurface.height};
    const bool savedEnabled = g_AppView.switches.enabledThisFrame;
    g_AppView.gui.width = 400, g_AppView.gui.height = -1;
    g_GraphicsDevice.backWidth = 840, g_GraphicsDevice.backHeight = 600;
    g_GraphicsDevice.keepAspect = true;
    g_AppSurface.width = 800, g_AppSurface.height = 600;
    g_AppView.switches.enabledThisFrame = true;
    VirtualButtons_SetDrawTestSeam([](const OverlayVertex* v, int32_t n) { g_Drawn.assign(v, v + n); });
    g_Drawn.clear();
    VirtualButtons_Draw();
    EXPECT_TRUE(g_Drawn.empty()); // nothing visible
    g_Input.devices.virtualButtons.slots[0].flags |= VIRTUAL_BUTTON_VISIBLE;
    VirtualButtons_Draw();
    ASSERT_EQ(g_Drawn.size(), 6u);
    // x: gui 10 of 400 over a display 800 wide, 20 in; y: the gui height falls back to the back buffer.
    const float expected[6][2] = {{40, 20}, {168, 20}, {168, 52}, {168, 52}, {40, 52}, {40, 20}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_FLOAT_EQ(g_Drawn[size_t(i)].x, expected[i][0]) << i;
        EXPECT_FLOAT_EQ(g_Drawn[size_t(i)].y, expected[i][1]) << i;
        EXPECT_FLOAT_EQ(g_Drawn[size_t(i)].z, 0.5f);
        EXPECT_EQ(g_Drawn[size_t(i)].colour, 0xFFFFFFFFu);
    }
    VirtualButtons_SetDrawTestSeam(nullptr);
    g_AppView.gui = savedGui;
    device.backWidth = savedBack[0], device.backHeight = savedBack[1];
    device.keepAspect = savedKeep;
    g_AppSurface.width = savedSurface[0], g_AppSurface.height = savedSurface[1];
    g_AppView.switches.enabledThisFrame = savedEnabled;
}

TEST_F(VirtualButtons, SavedBlockRoundTripsAndRefusesBadData)
{
    Buffer_Standard buffer(1, BUFFER_GROW, 1);
    VirtualButtons_Save(&buffer);
    VirtualButtons_ReleaseAll();
    buffer.Seek(0, 0);
    ASSERT_TRUE(VirtualButtons_Load(&buffer));
    EXPECT_EQ(g_Input.devices.virtualButtons.slots[1].key, 65);
    EXPECT_EQ(g_Input.devices.virtualButtons.slots[0].right, 74);
    EXPECT_EQ(g_Input.devices.virtualButtons.capacity, 128);

    Buffer_Standard wrong(4, BUFFER_FIXED, 1);
    ScriptValue marker = Value_MakeReal(850);
    wrong.Write(BUFFER_S32, &marker);
    wrong.Seek(0, 0);
    EXPECT_FALSE(VirtualButtons_Load(&wrong));

    // A count above the table's size, cut short: refused without writing past the table.
    Buffer_Standard big(8, BUFFER_FIXED, 1);
    for (double v : {851.0, 1000.0}) {
        ScriptValue value = Value_MakeReal(v);
        big.Write(BUFFER_S32, &value);
    }
    big.Seek(0, 0);
    EXPECT_FALSE(VirtualButtons_Load(&big));
    EXPECT_EQ(g_Input.devices.virtualButtons.slots.size(), 128u);
}

// The count in the options file is the number of sections to read, bounded by the 128 slots: past them the
// read stops with one line, so a count of billions starts as fast as a small one (the child gets one second).
TEST(VirtualButtonOptions, CountAboveTheSlotsStopsAtTheFirstRefusalWithOneLine)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const char* const kLine = "virtual buttons asked for, only 128 fit; the rest are left out\n";
    for (const char* count : {"2147483647", "1000000000"}) {
        SCOPED_TRACE(count);
        EXPECT_EXIT(
            {
                alarm(1);
                VirtualButtons_Create();
                IniFile ini;
                ini.OpenFromString((std::string("[IO_VIRTUAL_BUTTONS]\nNUM_BUTTONS=") + count +
                                    "\n[IO_BUTTON_200]\nX=1\n")
                                       .c_str());
                LogCapture log;
                VirtualButtons_LoadOptions(ini);
                bool full = VirtualButton_FindFree() < 0;
                size_t first = log.text().find(kLine);
                bool once = first != std::string::npos && log.text().find(kLine, first + 1) == std::string::npos;
                VirtualButtons_Free();
                _exit(full && once ? 0 : 2);
            },
            ::testing::ExitedWithCode(0), "");
    }
    // Counts that fit read their sections and say nothing.
    const std::pair<const char*, int32_t> fitting[] = {{"3", 3}, {"-5", 0}, {"128", -1}}; // count, first free slot
    for (const auto& [count, firstFree] : fitting) {
        VirtualButtons_Create();
        IniFile ini;
        ini.OpenFromString((std::string("[IO_VIRTUAL_BUTTONS]\nNUM_BUTTONS=") + count + "\n").c_str());
        LogCapture log;
        VirtualButtons_LoadOptions(ini);
        EXPECT_EQ(VirtualButton_FindFree(), firstFree) << count;
        EXPECT_EQ(log.text(), "") << count;
        VirtualButtons_Free();
    }
}

} // namespace
