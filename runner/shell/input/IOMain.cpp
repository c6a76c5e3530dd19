// Start and end of input, the per-step update, and the connections from the window's messages and to the
// readers of the event passes, the built-in variables and the graphics side.
#include "runner/shell/input/Input.h"

#include "platform/window/KeyTable.h"
#include "platform/window/PadDevices.h"
#include "platform/window/Window.h"
#include "runner/core/ErrorReport.h"
#include "runner/instance/EventInput.h"
#include "runner/instance/Instance.h"
#include "runner/instance/builtinvars/BuiltinVariableState.h"
#include "runner/shell/Options.h"
#include "runner/shell/OptionsIni.h"
#include "runner/shell/input/Gamepad.h"
#include "runner/shell/input/IOState.h"
#include "runner/shell/input/InputHooks.h"
#include "runner/shell/input/InputRecord.h"
#include "runner/shell/input/VirtualButtons.h"

#include <algorithm>

namespace {

InputDisplayHooks g_DisplayHooks;

void OnCharacter(uint32_t codepoint)
{
    if (codepoint > 0xFFFF && codepoint <= 0x10FFFF) {
        // Outside the basic plane: the two halves of its surrogate pair, as the system's messages bring it.
        codepoint -= 0x10000;
        IO_OnChar(uint16_t(0xD800 + (codepoint >> 10)));
        IO_OnChar(uint16_t(0xDC00 + (codepoint & 0x3FF)));
    } else if (codepoint <= 0xFFFF) {
        IO_OnChar(uint16_t(codepoint));
    }
}

void OnMouseButton(int button, bool down, int x, int y)
{
    if (down) IO_OnMouseDown(button, x, y);
    else IO_OnMouseUp(button, x, y);
}

void OnWheel(bool up)
{
    bool handled = false;
    if (up) IO_OnWheelUp(&handled);
    else IO_OnWheelDown(&handled);
}

void ConnectWindow()
{
    WindowHooks hooks = g_Window.hooks;
    hooks.translateKey = Window_TranslateScancode;
    hooks.keyDown = [](int vk, bool repeat) { IO_OnKeyDown(vk, repeat); };
    hooks.keyUp = [](int vk) { IO_OnKeyUp(vk); };
    hooks.character = OnCharacter;
    hooks.mouseMove = [](int x, int y) { IO_OnMouseMove(x, y); };
    hooks.mouseButton = OnMouseButton;
    hooks.mouseWheel = OnWheel;
    hooks.deviceChange = Gamepad_OnDeviceChange;
    Window_SetHooks(hooks);
}

bool JoystickQuery(int32_t device, JoystickReading* out)
{
    ClassicJoystickReading r;
    if (!PadDevices_ClassicRead(device, &r)) return false;
    out->x = int32_t(r.x);
    out->y = int32_t(r.y);
    out->buttons = r.buttons;
    return true;
}

void ConnectReaders()
{
    EventInputHooks events = Event_GetInputHooks();
    events.mousePosition = [](int32_t* x, int32_t* y) { IO_MouseRoomPosition(0, x, y); };
    events.joystickQuery = JoystickQuery;
    // The mouse pass finds the instances under the mouse by their own collision shapes.
    events.collisionPoint = [](CInstance* instance, float x, float y, bool precise) {
        return instance->CollisionPoint(x, y, precise);
    };
    Event_SetInputHooks(events);
    g_EventInput.noDirectInput = g_Options.noDirectInput;
    g_BuiltinHooks.mouseRoomX = [] {
        int32_t x = 0, y = 0;
        IO_MouseRoomPosition(0, &x, &y);
        return double(x);
    };
    g_BuiltinHooks.mouseRoomY = [] {
        int32_t x = 0, y = 0;
        IO_MouseRoomPosition(0, &x, &y);
        return double(y);
    };
}

} // namespace

void IO_SetDisplayHooks(const InputDisplayHooks& hooks) { g_DisplayHooks = hooks; }
const InputDisplayHooks& IO_DisplayHooks() { return g_DisplayHooks; }

bool IO_GetDeviceMouse(int device, int* x, int* y)
{
    bool inRange = device >= 0 && device < IO_DEVICE_COUNT;
    if (x) *x = IO_DeviceMouseX(device);
    if (y) *y = IO_DeviceMouseY(device);
    return inRange;
}

void IO_MouseRoomPosition(int32_t device, int32_t* x, int32_t* y)
{
    int rx = IO_DeviceMouseX(device), ry = IO_DeviceMouseY(device);
    if (device >= 0 && device < IO_DEVICE_COUNT && g_DisplayHooks.viewsMouse) g_DisplayHooks.viewsMouse(&rx, &ry, device);
    *x = rx;
    *y = ry;
}

void IO_ClearLivePointers()
{
    for (PointerRecord& pointer : g_IO.livePointers) pointer = PointerRecord{};
}

void IO_CopyPointerRecords() { std::copy(std::begin(g_IO.livePointers), std::end(g_IO.livePointers), g_IO.framePointers); }

void IO_Init()
{
    g_IO = IOState{}; // every pass starts from the same state (positions and pointer records included)
    IO_Clear();
    IO_ResetKeyMap();
    IO_OpenRecording();
    VirtualButtons_Create();
    // "options.ini" was opened before input started: its buttons are read into the new table here.
    if (IniFile* ini = Runner_OptionsIni()) VirtualButtons_LoadOptions(*ini);
    Gamepad_Init();
    ConnectWindow();
    ConnectReaders();
    IO_ConnectGraphics();
}

void IO_End()
{
    Gamepad_Shutdown();
    PadDevices_Shutdown();
    g_Gamepads.controllersSupported = false;
    IO_CloseRecording();
    VirtualButtons_Free();
}

void IO_Update()
{
    IO_ClearFrameOneStepFlags();
    if (IO_PlayingBack()) {
        IO_PlaybackFrame();
    } else {
        IO_Snapshot();
        Gamepad_PollAll();
        VirtualButtons_Update();
    }
    IO_RecordFrame();
}
