// The keyboard and mouse built-ins of the interaction family: frame-table checks, the key map, clearing, the
// devices this platform lacks, the direct keyboard, key simulation and the two blocking waits.
#include "runner/input/InputBuiltins.h"

#include "platform/window/KeyTable.h"
#include "platform/window/Window.h"
#include "runner/core/CoreState.h"
#include "runner/core/ArgFetch.h"
#include "runner/core/BuiltinRegistry.h"
#include "runner/input/Input.h"
#include "runner/input/InputState.h"
#include "runner/core/ProcessState.h"
#include "runner/core/MessagePump.h"

#include <SDL.h>

namespace {

// Answers script checks of keys and mouse buttons from the frame tables, so a report that arrives
// during a step shows up only after the next snapshot. Simulated keys go the other way, as queued
// events or straight into the live tables. The clearing calls pump messages before they erase, and
// the two waits poll live values because their own loop takes no snapshot. Scripts reach the
// handlers through one table, which InitInputFunctions registers.
void SetReal(ScriptValue& result, double v) { Value_SetReal(&result, v); }

void PumpMessages()
{
    Runner_PumpMessages();
}

// The special codes 0 (none) and 1 (any) over one frame table.
uint8_t CheckTable(const uint8_t* table, int32_t key)
{
    // The range test comes first because the key is a script's number used as an index. With only
    // entry 65 set, key 65 and key 1 give 1, while key 0 and key 300 give 0.
    if (key < 0 || key > 255) return 0;
    if (key > 1) return table[key];
    bool any = false;
    for (int32_t k = 0; k < IO_KEY_COUNT; ++k) any |= table[k] != 0;
    return key == 1 ? any : !any;
}

bool CheckButton(bool (*flag)(int32_t, int32_t), int32_t button, int32_t device)
{
    // Device and button are both checked before the flag reader is called. It takes the button
    // first and the device second, the reverse of the IO_FrameButton accessors. With only the
    // right button down, 2 and -1 give true; 1, 0 and 4 give false.
    if (device < 0 || device >= IO_DEVICE_COUNT) return false;
    if (button >= 1 && button <= IO_BUTTON_COUNT) return flag(button, device);
    if (button != -1 && button != 0) return false;
    bool any = flag(1, device) || flag(2, device) || flag(3, device);
    return button == -1 ? any : !any;
}

// A key event as the system would send it; keys without a scancode reach the input state directly.
void SendKey(int32_t vk, bool down)
{
    int codes[4];
    int n = Window_ScancodesOfKey(vk, codes, 4);
    // This path changes the live tables at once, while a pushed event waits in SDL's queue until
    // events are pumped.
    if (n == 0 || !SDL_WasInit(SDL_INIT_EVENTS)) {
        if (down) IO_OnKeyDown(vk, false);
        else IO_OnKeyUp(vk);
        return;
    }
    // Zeroed, so the event counts as a first press and not a repeat; only the first scancode found
    // for the key is sent.
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = SDL_Scancode(codes[0]);
    event.key.keysym.sym = SDL_GetKeyFromScancode(SDL_Scancode(codes[0]));
    SDL_PushEvent(&event);
}

// Pumps the window until `done` holds; a head-less run or a closed window returns at once.
void WaitFor(bool (*done)())
{
    if (g_Process.options.headless) return;
    for (;;) {
        Window_PumpEvents();
        // Tested before the condition and the delay, so that closing the window ends the wait even
        // if no key or button ever comes.
        if (g_Process.run.quitPosted || Window_QuitRequested()) return;
        PumpMessages();
        if (done()) return;
        SDL_Delay(50);
    }
}

void KeyboardCheck(ScriptValue& r, CInstance*, CInstance*, int, ScriptValue* args)
{
    SetReal(r, Builtin_KeyboardCheck(Arg_GetInt32(args, 0)));
}
void KeyboardCheckPressed(ScriptValue& r, CInstance*, CInstance*, int, ScriptValue* args)
{
    SetReal(r, CheckTable(g_Input.io.keyPressed, Arg_GetInt32(args, 0)));
}
// The released flags are wiped at the start of each update, so a release is reported for one step.
void KeyboardCheckReleased(ScriptValue& r, CInstance*, CInstance*, int, ScriptValue* args)
{
    SetReal(r, CheckTable(g_Input.io.keyReleased, Arg_GetInt32(args, 0)));
}

// The map is applied when a key report arrives, so a change affects later reports and leaves keys
// already in the tables as they are.
void KeyboardSetMap(ScriptValue&, CInstance*, CInstance*, int, ScriptValue* args)
{
    IO_SetKeyMap(Arg_GetInt32(args, 0), Arg_GetInt32(args, 1));
}
void KeyboardGetMap(ScriptValue& r, CInstance*, CInstance*, int, ScriptValue* args)
{
    SetReal(r, IO_GetKeyMap(Arg_GetInt32(args, 0)));
}
void KeyboardUnsetMap(ScriptValue&, CInstance*, CInstance*, int, ScriptValue*) { IO_ResetKeyMap(); }

void KeyboardClear(ScriptValue&, CInstance*, CInstance*, int, ScriptValue* args)
{
    int32_t key = Arg_GetInt32(args, 0);
    // Pumped first so that reports still waiting land before the clear; in the other order they
    // could set the key again right after it.
    PumpMessages();
    IO_ClearKey(key);
}

void MouseClear(ScriptValue&, CInstance*, CInstance*, int, ScriptValue* args)
{
    int32_t button = Arg_GetInt32(args, 0);
    PumpMessages();
    // Here -1 stands for the three buttons of device 0, but 0 has no meaning of its own as it has
    // in the checks.
    if (button == -1) {
        for (int32_t b = 1; b <= IO_BUTTON_COUNT; ++b) IO_ClearButton(b, 0);
    } else {
        IO_ClearButton(button, 0);
    }
}

void IoClear(ScriptValue&, CInstance*, CInstance*, int, ScriptValue*)
{
    PumpMessages();
    // Empties the live and the frame copies alike. A key still held reads as up until its next
    // report, and a repeat report then marks it down without a new press.
    IO_Clear();
}
void IoHandle(ScriptValue&, CInstance*, CInstance*, int, ScriptValue*) { PumpMessages(); }
void MouseWheelUp(ScriptValue& r, CInstance*, CInstance*, int, ScriptValue*) { SetReal(r, IO_WheelUp(0)); }
void MouseWheelDown(ScriptValue& r, CInstance*, CInstance*, int, ScriptValue*) { SetReal(r, IO_WheelDown(0)); }

// Registered with no arguments: the setting changes only when one is passed.
void DeviceMouseDbclickEnable(ScriptValue&, CInstance*, CInstance*, int argc, ScriptValue* args)
{
    if (argc > 0) g_Input.io.doubleClick = Arg_GetBool(args, 0);
}

// Browser capture and GPIO pins do not exist here; gpio_get leaves its result undefined.
void NoDevice(ScriptValue&, CInstance*, CInstance*, int, ScriptValue*) {}

bool NumLockOn() { return (SDL_GetModState() & KMOD_NUM) != 0; }

void KeyboardGetNumlock(ScriptValue& r, CInstance*, CInstance*, int, ScriptValue*) { SetReal(r, NumLockOn()); }

void KeyboardSetNumlock(ScriptValue&, CInstance*, CInstance*, int, ScriptValue* args)
{
    bool wanted = Arg_GetBool(args, 0);
    if (wanted == NumLockOn()) return;
    // The two states are known to differ here, so flipping the one bit gives the wanted state and
    // leaves the other modifiers alone.
    SDL_SetModState(SDL_Keymod(SDL_GetModState() ^ KMOD_NUM));
    SendKey(0x90, true);
    SendKey(0x90, false);
}

void KeyboardKeyPress(ScriptValue&, CInstance*, CInstance*, int, ScriptValue* args) { SendKey(Arg_GetInt32(args, 0), true); }
void KeyboardKeyRelease(ScriptValue&, CInstance*, CInstance*, int, ScriptValue* args) { SendKey(Arg_GetInt32(args, 0), false); }

// Asks SDL's own keyboard state, past the key map and the frame tables, so keyboard_clear does not
// affect the answer. A key with several scancodes is down if one of them is; without SDL video the
// result is 0.
void KeyboardCheckDirect(ScriptValue& r, CInstance*, CInstance*, int, ScriptValue* args)
{
    int codes[4];
    int n = Window_ScancodesOfKey(Arg_GetInt32(args, 0), codes, 4);
    int count = 0;
    const Uint8* state = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetKeyboardState(&count) : nullptr;
    bool down = false;
    for (int i = 0; i < n && state; ++i) down |= codes[i] < count && state[codes[i]];
    SetReal(r, down);
}

void MouseCheckButton(ScriptValue& r, CInstance*, CInstance*, int, ScriptValue* args)
{
    SetReal(r, Mouse_CheckButton(Arg_GetInt32(args, 0), 0));
}
void MouseCheckButtonPressed(ScriptValue& r, CInstance*, CInstance*, int, ScriptValue* args)
{
    SetReal(r, Mouse_CheckButtonPressed(Arg_GetInt32(args, 0), 0));
}
void MouseCheckButtonReleased(ScriptValue& r, CInstance*, CInstance*, int, ScriptValue* args)
{
    SetReal(r, Mouse_CheckButtonReleased(Arg_GetInt32(args, 0), 0));
}

void KeyboardWait(ScriptValue&, CInstance*, CInstance*, int, ScriptValue*)
{
    // Reset before the wait, so that an earlier key does not count as the awaited one.
    IO_SetLastKey(0);
    WaitFor([] { return IO_LiveLastKey() != 0; });
}

void MouseWait(ScriptValue&, CInstance*, CInstance*, int, ScriptValue*)
{
    IO_SetLastButtonBoth(0);
    WaitFor([] { return IO_LiveLastButton() != 0; });
}

// The third field is the argument count. Handlers that read an argument without testing argc
// depend on it, so keep it in step with the Arg_ calls.
const BuiltinRegistration kInputBuiltins[] = {
    {"keyboard_set_map", KeyboardSetMap, 2, 0},
    {"keyboard_get_map", KeyboardGetMap, 1, 0},
    {"keyboard_unset_map", KeyboardUnsetMap, 0, 0},
    {"keyboard_check", KeyboardCheck, 1, 0},
    {"keyboard_check_pressed", KeyboardCheckPressed, 1, 0},
    {"keyboard_check_released", KeyboardCheckReleased, 1, 0},
    {"keyboard_clear", KeyboardClear, 1, 0},
    {"mouse_clear", MouseClear, 1, 0},
    {"io_clear", IoClear, 0, 0},
    {"io_handle", IoHandle, 0, 0},
    {"mouse_wheel_up", MouseWheelUp, 0, 0},
    {"mouse_wheel_down", MouseWheelDown, 0, 0},
    {"device_mouse_dbclick_enable", DeviceMouseDbclickEnable, 0, 0},
    {"browser_input_capture", NoDevice, 1, 0},
    {"gpio_set", NoDevice, 2, 0},
    {"gpio_clear", NoDevice, 1, 0},
    {"gpio_get", NoDevice, 1, 0},
    {"gpio_set_mode", NoDevice, 2, 0},
    {"F_GPIO_Set_Function", NoDevice, 2, 0},
    {"keyboard_get_numlock", KeyboardGetNumlock, 0, 0},
    {"keyboard_set_numlock", KeyboardSetNumlock, 1, 0},
    {"keyboard_key_press", KeyboardKeyPress, 1, 0},
    {"keyboard_key_release", KeyboardKeyRelease, 1, 0},
    {"keyboard_check_direct", KeyboardCheckDirect, 1, 0},
    {"mouse_check_button", MouseCheckButton, 1, 0},
    {"mouse_check_button_pressed", MouseCheckButtonPressed, 1, 0},
    {"mouse_check_button_released", MouseCheckButtonReleased, 1, 0},
    {"keyboard_wait", KeyboardWait, 0, 0},
    {"mouse_wait", MouseWait, 0, 0},
};

} // namespace

uint8_t Builtin_KeyboardCheck(int32_t key) { return CheckTable(g_Input.io.keyHeld, key); }

bool Mouse_CheckButton(int32_t button, int32_t device) { return CheckButton(IO_ButtonDown, button, device); }
bool Mouse_CheckButtonPressed(int32_t button, int32_t device) { return CheckButton(IO_ButtonPressed, button, device); }
bool Mouse_CheckButtonReleased(int32_t button, int32_t device) { return CheckButton(IO_ButtonReleased, button, device); }

void InitInputFunctions()
{
    Code_Function_AddTable(kInputBuiltins);
    if (!g_Core.game.frameClockOn) InitJoystickFunctions();
}
