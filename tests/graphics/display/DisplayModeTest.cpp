// Display-mode requests: a mode the display lists is the one full screen takes; the desktop's goes back.
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/window/Window.h"
#include "runner/graphics/display/DisplayModes.h"
#include "tests/graphics/display/DisplayDevice.h"

namespace {

// A mode the display lists becomes the one full screen takes, and the screen reads its size meanwhile;
// asking for the desktop's mode goes back to full screen over the desktop.
TEST(DisplayModeSwitch, AListedModeIsTakenAndTheDesktopModeGoesBack)
{
    ASSERT_TRUE(EnsureDisplayDevice());
    SDL_DisplayMode listed{};
    if (SDL_GetNumDisplayModes(0) < 1 || SDL_GetDisplayMode(0, 0, &listed) != 0) GTEST_SKIP() << "no modes listed";
    ASSERT_TRUE(Window_ChooseDisplayMode(listed.w, listed.h, listed.refresh_rate, 0));
    EXPECT_TRUE(g_Window.modeChosen);
    EXPECT_FALSE(Window_ChooseDisplayMode(listed.w + 1, 7, listed.refresh_rate, 0));
    EXPECT_EQ(g_Window.modeWidth, listed.w); // a refused request keeps the mode chosen before
    g_Window.fullscreen = true;
    int w = 0, h = 0;
    Window_GetScreenSize(&w, &h);
    EXPECT_EQ(w, listed.w);
    EXPECT_EQ(h, listed.h);
    g_Window.fullscreen = false;

    SDL_DisplayMode desktop{};
    ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &desktop), 0);
    EXPECT_TRUE(Display_SetAll(desktop.w, desktop.h, desktop.refresh_rate, 0));
    EXPECT_FALSE(g_Window.modeChosen);
    EXPECT_FALSE(Display_SetAll(12345, 7, 0, 0));
    EXPECT_FALSE(g_Window.modeChosen);
}

} // namespace
