// Readers and writers of the keyboard and mouse state for game code (the built-in variables and functions),
// and the mouse's room position.
#include "runner/core/Utf8.h"
#include "runner/graphics/view/ViewMouse.h"
#include "runner/input/InputState.h"

namespace {

// Gives game code checked access to two copies of the input state: the frame copy, which the
// getters mostly read, and the live copy. Setters differ in which copy they write, so the choice
// matters when one is changed. Out-of-range keys, buttons and devices read as false or 0 and are
// ignored on writing, except that the key map returns such a key unchanged. The mouse's room
// position starts from the device's window pixels and is converted by the view code.
IOKeys& Frame() { return g_Input.io.frame; }
IOKeys& Live() { return g_Input.io.live; }

bool KeyInRange(int32_t key) { return key >= 0 && key < IO_KEY_COUNT; }
// Buttons count from 1, so 0 is refused and can stand for no button.
bool ButtonInRange(int32_t button) { return button >= 1 && button <= IO_BUTTON_COUNT; }
bool DeviceInRange(int32_t device) { return device >= 0 && device < IO_DEVICE_COUNT; }

} // namespace

bool IO_KeyDown(int32_t key) { return KeyInRange(key) && g_Input.io.keyHeld[key]; }
bool IO_KeyPressed(int32_t key) { return KeyInRange(key) && g_Input.io.keyPressed[key]; }
bool IO_KeyReleased(int32_t key) { return KeyInRange(key) && g_Input.io.keyReleased[key]; }

// Clears the key in both the live and the frame arrays, so neither still shows it as held, pressed
// or released.
void IO_ClearKey(int32_t key)
{
    if (!KeyInRange(key)) return;
    g_Input.io.liveDown[key] = g_Input.io.livePressed[key] = g_Input.io.liveReleased[key] = 0;
    g_Input.io.keyHeld[key] = g_Input.io.keyPressed[key] = g_Input.io.keyReleased[key] = 0;
}

int32_t IO_GetKeyMap(int32_t key) { return KeyInRange(key) ? g_Input.io.keyMap[key] : key; }

void IO_SetKeyMap(int32_t key, int32_t value)
{
    // Only the key is checked; the value is stored as given.
    if (KeyInRange(key)) g_Input.io.keyMap[key] = value;
}

void IO_ResetKeyMap()
{
    g_Input.io.keyMap = IO_IdentityKeyMap();
}

bool IO_ButtonDown(int32_t button, int32_t device)
{
    // The frame accessors take the device first, the reverse of this function's own order; swapped
    // integers would still compile.
    return ButtonInRange(button) && DeviceInRange(device) && IO_FrameButtonDown(device, button);
}
bool IO_ButtonPressed(int32_t button, int32_t device)
{
    return ButtonInRange(button) && DeviceInRange(device) && IO_FrameButtonPressed(device, button);
}
bool IO_ButtonReleased(int32_t button, int32_t device)
{
    return ButtonInRange(button) && DeviceInRange(device) && IO_FrameButtonReleased(device, button);
}

void IO_ClearButton(int32_t button, int32_t device)
{
    if (!ButtonInRange(button) || !DeviceInRange(device)) return;
    IO_FrameButtonDown(device, button) = IO_FrameButtonPressed(device, button) = IO_FrameButtonReleased(device, button) =
        false;
    IOState& io = g_Input.io;
    // The live button arrays have no device index and belong to device 0. They count from 0, so
    // button 1 is entry 0.
    if (device == 0)
        io.liveButtonDown[button - 1] = io.liveButtonPressed[button - 1] = io.liveButtonReleased[button - 1] = false;
}

bool IO_WheelUp(int32_t device) { return DeviceInRange(device) && IO_FrameWheelUp(device); }
bool IO_WheelDown(int32_t device) { return DeviceInRange(device) && IO_FrameWheelDown(device); }
int32_t IO_MouseButton(int32_t device) { return DeviceInRange(device) ? Frame().mouseButton[device] : 0; }
int32_t IO_MouseLastButton(int32_t device) { return DeviceInRange(device) ? Frame().mouseLastButton[device] : 0; }

void IO_SetMouseButton(int32_t button, int32_t device)
{
    // Writes the frame copy only. Button 0 fails the range check, so this cannot reset the value.
    if (ButtonInRange(button) && DeviceInRange(device)) Frame().mouseButton[device] = button;
}

void IO_SetMouseLastButton(int32_t button, int32_t device)
{
    if (ButtonInRange(button) && DeviceInRange(device)) Frame().mouseLastButton[device] = button;
}

int32_t IO_GetLastKey() { return Frame().lastKey; }

void IO_SetLastKey(int32_t value)
{
    Frame().lastKey = Live().lastKey = value;
    // The live held key is dropped as well, while the frame's held key keeps its value.
    Live().heldKey = 0;
}

int32_t IO_GetKey() { return Frame().heldKey; }

void IO_SetKey(int32_t value)
{
    if (KeyInRange(value)) Frame().heldKey = value;
}

int32_t IO_GetLastChar() { return Frame().lastChar; }

void IO_SetLastChar(int32_t value)
{
    // Keeps the low byte and extends its sign to 16 bits: 0x141 gives 0x41, and 0xE9 gives 0xFFE9.
    uint16_t unit = uint16_t(int16_t(int8_t(uint8_t(value))));
    Frame().lastChar = Live().lastChar = unit;
}

const std::u16string& IO_GetTyped() { return Frame().typed; }

void IO_SetTyped(const std::u16string& text)
{
    Frame().typed = text.substr(0, size_t(IO_TEXT_LIMIT));
    // Copied from the shortened frame text, so both copies respect the limit.
    Live().typed = Frame().typed;
}

// The pointer refers to one shared buffer, so the next call overwrites the text; keep a copy if it
// must last.
const char* IO_GetString()
{
    std::string& out = g_Input.io.stringBuffer;
    // A 16-bit unit takes at most three UTF-8 bytes, so this is room enough; the buffer is then
    // cut to what was written. One é reserves three bytes and keeps two.
    out.assign(Frame().typed.size() * 3, '\0');
    char* cursor = out.data();
    for (char16_t unit : Frame().typed) UTF8_EncodeChar(&cursor, uint16_t(unit));
    out.resize(size_t(cursor - out.data()));
    return out.c_str();
}

void IO_SetString(const char* text)
{
    std::u16string decoded;
    // Null or empty text skips the loop, so the typed text becomes empty.
    for (const char* p = text; p && *p && decoded.size() < size_t(IO_TEXT_LIMIT);)
        decoded.push_back(char16_t(UTF8_DecodeChar(&p)));
    IO_SetTyped(decoded);
}

int32_t IO_LiveLastKey() { return Live().lastKey; }
int32_t IO_LiveLastButton() { return Live().mouseLastButton[0]; }

// Unlike IO_SetMouseLastButton this has no range check, so 0 can be stored; it writes both copies,
// for device 0 only.
void IO_SetLastButtonBoth(int32_t value) { Frame().mouseLastButton[0] = Live().mouseLastButton[0] = value; }

int32_t IO_DeviceMouseX(int32_t device) { return DeviceInRange(device) ? g_Input.io.deviceX[device] : 0; }
int32_t IO_DeviceMouseY(int32_t device) { return DeviceInRange(device) ? g_Input.io.deviceY[device] : 0; }

// Either pointer may be null. A bad device still writes 0 to the outputs, so the returned flag is
// what tells it from a mouse at the origin.
bool IO_GetDeviceMouse(int device, int* x, int* y)
{
    if (x) *x = IO_DeviceMouseX(device);
    if (y) *y = IO_DeviceMouseY(device);
    return DeviceInRange(device);
}

void IO_MouseRoomPosition(int32_t device, int32_t* x, int32_t* y)
{
    int rx = IO_DeviceMouseX(device), ry = IO_DeviceMouseY(device);
    // The window position is passed in and converted in place. A bad device skips this and gives
    // 0, 0.
    if (DeviceInRange(device)) Window_GetViewsMouse(&rx, &ry, device);
    *x = rx;
    *y = ry;
}
