// The window's Alt+Enter switch between full screen and the window, and what a device change detects.
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/window/Window.h"
#include "runner/graphics/GraphicsDevice.h"
#include "runner/input/InputState.h"
#include "runner/shell/Wiring.h"
#include "runner/input/Gamepad.h"

namespace {

// Builds a key-down event by hand. The braces zero the fields it does not set, and mod carries the
// Alt state, as no real keyboard is held.
SDL_Event Key(SDL_Scancode code, uint16_t mod, bool repeat = false)
{
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.scancode = code;
    event.key.keysym.mod = mod;
    event.key.repeat = repeat ? 1 : 0;
    return event;
}

class WindowSwitch : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Copied before the wiring call, so TearDown puts back the hooks as they stood before the
        // test, whatever that call sets.
        saved_ = g_Window.hooks;
        Runner_WireUpCalls();
        g_GraphicsDevice.fullscreen = false;
        g_GraphicsDevice.resetCountdown = 0;
    }
    void TearDown() override
    {
        g_Window.hooks = saved_;
        g_Window.allowFullscreenSwitch = true;
        g_GraphicsDevice.fullscreen = false;
        g_GraphicsDevice.resetCountdown = 0;
        Input_Reset();
    }
    WindowHooks saved_;
};

TEST_F(WindowSwitch, AltEnterTogglesFullScreenWhileAllowed)
{
    struct Case {
        const char* what;
        SDL_Event event;
        bool allowed;
        bool fullscreen; // after the event, from the window
    };
    // The first two rows cover both Enter keys and both Alt keys. The other three each take away
    // one condition: the modifier, the fresh press, the permission.
    const Case cases[] = {
        {"Alt+Enter", Key(SDL_SCANCODE_RETURN, KMOD_LALT), true, true},
        {"Alt+keypad Enter", Key(SDL_SCANCODE_KP_ENTER, KMOD_RALT), true, true},
        {"Enter alone", Key(SDL_SCANCODE_RETURN, KMOD_NONE), true, false},
        {"a held Alt+Enter repeating", Key(SDL_SCANCODE_RETURN, KMOD_LALT, true), true, false},
        {"Alt+Enter, switch off", Key(SDL_SCANCODE_RETURN, KMOD_LALT), false, false},
    };
    for (const Case& c : cases) {
        // Each row starts in the window because the switch is a toggle: row one ends in full
        // screen, so the keypad row would otherwise go back to false.
        g_GraphicsDevice.fullscreen = false;
        g_GraphicsDevice.resetCountdown = 0;
        g_Window.allowFullscreenSwitch = c.allowed;
        Input_Reset();
        EXPECT_TRUE(Window_Proc(c.event)) << c.what;
        EXPECT_EQ(g_GraphicsDevice.fullscreen, c.fullscreen) << c.what;
        // A switch leaves the countdown at 1. A press that switches nothing must leave it at 0.
        EXPECT_EQ(g_GraphicsDevice.resetCountdown, c.fullscreen ? 1 : 0) << c.what;
        // Both scancodes are reported as VK_RETURN, also when the press made the switch.
        EXPECT_TRUE(g_Input.io.liveDown[VK_RETURN]) << c.what << ": the key is still reported";
    }
    // A second Alt+Enter goes back to the window.
    g_Window.allowFullscreenSwitch = true;
    // Set by hand, since the last row of the table ended in the window.
    g_GraphicsDevice.fullscreen = true;
    Window_Proc(Key(SDL_SCANCODE_RETURN, KMOD_LALT));
    EXPECT_FALSE(g_GraphicsDevice.fullscreen);
}

TEST_F(WindowSwitch, ADeviceChangeDetectsTheJoysticksAgain)
{
    Input_Reset();
    g_Input.io.joystickUsed = 1;
    g_Input.io.joystickDetection = 0x3; // both answered once; no device answers here
    SDL_Event event{};
    event.type = SDL_JOYDEVICEADDED;
    EXPECT_TRUE(Window_Proc(event));
    EXPECT_EQ(g_Input.io.joystickDetection & 0x3u, 0u);
}

} // namespace
