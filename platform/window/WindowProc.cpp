// The window procedure: SDL events become key, character, mouse, focus, sizing and close messages.
#include "platform/window/Window.h"

#include "platform/window/DisplayLoss.h"
#include "platform/window/KeyTable.h"

#include "platform/device/Device.h"

#include <SDL.h>

namespace {

// Modifier keys: the generic key, then the side.
struct ModifierKey {
    SDL_Scancode scancode;
    int          generic, side;
};
const ModifierKey kModifiers[] = {
    {SDL_SCANCODE_LSHIFT, VK_SHIFT, VK_LSHIFT},   {SDL_SCANCODE_RSHIFT, VK_SHIFT, VK_RSHIFT},
    {SDL_SCANCODE_LCTRL, VK_CONTROL, VK_LCONTROL}, {SDL_SCANCODE_RCTRL, VK_CONTROL, VK_RCONTROL},
    {SDL_SCANCODE_LALT, VK_MENU, VK_LMENU},        {SDL_SCANCODE_RALT, VK_MENU, VK_RMENU},
};

const ModifierKey* FindModifier(SDL_Scancode scancode)
{
    for (const ModifierKey& key : kModifiers)
        if (key.scancode == scancode) return &key;
    return nullptr;
}

void KeyDown(int vk, bool repeat)
{
    if (g_Window.hooks.keyDown && vk) g_Window.hooks.keyDown(vk, repeat);
}

void KeyUp(int vk)
{
    if (g_Window.hooks.keyUp && vk) g_Window.hooks.keyUp(vk);
}

int Translate(SDL_Scancode scancode) { return Window_TranslateScancode(int(scancode)); }

void OnKey(const SDL_KeyboardEvent& key)
{
    bool down = key.type == SDL_KEYDOWN;
    SDL_Scancode code = key.keysym.scancode;
    if (const ModifierKey* modifier = FindModifier(code)) {
        if (down) {
            KeyDown(modifier->generic, key.repeat != 0);
            KeyDown(modifier->side, key.repeat != 0);
        } else {
            KeyUp(modifier->generic);
            KeyUp(modifier->side);
        }
        return;
    }
    bool alt = (key.keysym.mod & KMOD_ALT) != 0;
    if (down && alt && code == SDL_SCANCODE_F4) {
        // Alt+F4 closes the window.
        g_Window.quitRequested = true;
        return;
    }
    // Alt+Enter switches between full screen and the window; the key is reported as well.
    if (down && alt && !key.repeat && (code == SDL_SCANCODE_RETURN || code == SDL_SCANCODE_KP_ENTER) &&
        g_Window.allowFullscreenSwitch && g_Window.hooks.toggleFullscreen)
        g_Window.hooks.toggleFullscreen();
    int vk = Translate(code);
    if (down)
        KeyDown(vk, key.repeat != 0);
    else
        KeyUp(vk);
}

void OnButton(const SDL_MouseButtonEvent& button)
{
    int which = button.button == SDL_BUTTON_RIGHT ? 2 : button.button == SDL_BUTTON_MIDDLE ? 3 : 1;
    if (button.button != SDL_BUTTON_LEFT && button.button != SDL_BUTTON_RIGHT && button.button != SDL_BUTTON_MIDDLE)
        return;
    bool down = button.type == SDL_MOUSEBUTTONDOWN;
    if (down) {
        if (++g_Window.captureCount == 1) SDL_CaptureMouse(SDL_TRUE);
    } else if (--g_Window.captureCount < 1) {
        g_Window.captureCount = 0;
        SDL_CaptureMouse(SDL_FALSE);
    }
    if (g_Window.hooks.mouseButton) g_Window.hooks.mouseButton(which, down, button.x, button.y);
}

// Events without a window (0) or of the main window; dialogs and other windows of ours have ids of their own.
bool IsMainWindow(uint32_t windowID)
{
    return windowID == 0 || !g_Window.handle || windowID == SDL_GetWindowID(g_Window.handle);
}

void OnWindowEvent(const SDL_WindowEvent& window)
{
    switch (window.event) {
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESIZED:
        // The window's picture may be gone: the device swaps the next frame even when it is unchanged.
        if (IsMainWindow(window.windowID)) Device_WindowExposed();
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        if (IsMainWindow(window.windowID)) Device_WindowExposed();
        // Restored and maximised sizes request a reset; a minimised window reports no size here.
        if (g_Window.fullscreen) break;
        g_Window.clientWidth = window.data1;
        g_Window.clientHeight = window.data2;
        if (g_Window.hooks.resized) {
            bool empty = window.data1 <= 0 || window.data2 <= 0;
            g_Window.hooks.resized(empty ? -1 : window.data1, empty ? -1 : window.data2);
        }
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        // Any window of this process taking the focus: activation stayed with us.
        if (IsMainWindow(window.windowID)) g_Window.focus = true;
        g_Window.focusLossPending = false;
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        if (!IsMainWindow(window.windowID)) break;
        g_Window.focus = false;
        g_Window.focusLossPending = true;
        break;
    case SDL_WINDOWEVENT_CLOSE:
        g_Window.quitRequested = true;
        break;
    default: break;
    }
}

} // namespace

bool Window_Proc(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: OnKey(event.key); return true;
    case SDL_TEXTINPUT: {
        // One character message per UTF-8 sequence.
        const unsigned char* p = reinterpret_cast<const unsigned char*>(event.text.text);
        while (*p) {
            uint32_t cp = *p++;
            int extra = cp >= 0xF0 ? 3 : cp >= 0xE0 ? 2 : cp >= 0xC0 ? 1 : 0;
            if (extra) cp &= 0x3Fu >> extra;
            for (; extra > 0 && (*p & 0xC0) == 0x80; --extra) cp = (cp << 6) | (*p++ & 0x3F);
            if (g_Window.hooks.character) g_Window.hooks.character(cp);
        }
        return true;
    }
    case SDL_MOUSEMOTION:
        if (g_Window.hooks.mouseMove) g_Window.hooks.mouseMove(event.motion.x, event.motion.y);
        return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: OnButton(event.button); return true;
    case SDL_MOUSEWHEEL:
        if (event.wheel.y != 0 && g_Window.hooks.mouseWheel) g_Window.hooks.mouseWheel(event.wheel.y > 0);
        return true;
    case SDL_WINDOWEVENT: OnWindowEvent(event.window); return true;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_JOYDEVICEADDED:
    case SDL_JOYDEVICEREMOVED:
        if (g_Window.hooks.deviceChange) g_Window.hooks.deviceChange();
        return true;
    case SDL_QUIT:
        g_Window.quitRequested = true;
        return true;
    default: return false;
    }
}

void Window_PumpEvents()
{
    if (Window_DisplayLost()) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) Window_Proc(event);
    // A focus loss that no window of this process took over is the pause event: the focus went to
    // another application's window, or to none.
    if (g_Window.focusLossPending) {
        g_Window.focusLossPending = false;
        g_Window.pauseRequested = true;
    }
}
