// The keyboard and mouse state: the window's reports into the live tables, the snapshot into the frame
// tables, clearing, and the readers and writers of game code.
#include "runner/shell/input/IOState.h"

#include "runner/core/Utf8.h"
#include "runner/instance/EventInput.h"
#include "runner/instance/builtinvars/BuiltinVariableState.h"

#include <SDL.h>

#include <cstring>

// Input is held twice. The window's reports write the live tables at any moment; IO_Snapshot
// copies them into the frame tables, and the readers for game code mostly look at those, so a
// value does not change in the middle of a step. Pressed, released and wheel flags last one step:
// IO_ClearFrameOneStepFlags wipes them in the frame before a snapshot brings in new ones. A setter
// that writes only the frame copy is therefore overwritten by the next snapshot, while one that
// writes both copies lasts.
IOState g_IO;

namespace {

// Set when the process starts: the first update of the run copies the frame state over the live state.
bool g_FirstUpdate = true;

InputVariableState& Frame() { return g_BuiltinState.input; }
InputVariableState& Live() { return g_BuiltinState.liveInput; }

bool KeyInRange(int32_t key) { return key >= 0 && key < IO_KEY_COUNT; }
// Buttons count from 1, so the tables are indexed with button - 1.
bool ButtonInRange(int32_t button) { return button >= 1 && button <= IO_BUTTON_COUNT; }
bool DeviceInRange(int32_t device) { return device >= 0 && device < IO_DEVICE_COUNT; }

// The key after the key map; -1 for keys the tables do not hold.
int32_t MapKey(int32_t vk)
{
    // A key past the map skips it and then fails the range check, as does a mapped value outside
    // the tables, so callers need only test for a negative result.
    if (vk < 0) return -1;
    int32_t key = vk < IO_KEY_COUNT ? g_IO.keyMap[vk] : vk;
    return KeyInRange(key) ? key : -1;
}

// Without this, the first snapshot would replace whatever was put into the frame state before the
// run's first update with the live state. Live key, button, wheel and text reports from before
// that update are dropped in exchange.
void CopyFrameOverLive()
{
    EventInputState& in = g_EventInput;
    Live().typed = Frame().typed;
    Live().lastChar = Frame().lastChar;
    Live().lastKey = Frame().lastKey;
    Live().heldKey = Frame().heldKey;
    std::memcpy(g_IO.liveDown, in.keyHeld, sizeof g_IO.liveDown);
    std::memcpy(g_IO.livePressed, in.keyPressed, sizeof g_IO.livePressed);
    std::memcpy(g_IO.liveReleased, in.keyReleased, sizeof g_IO.liveReleased);
    Live().mouseButton[0] = Frame().mouseButton[0];
    Live().mouseLastButton[0] = Frame().mouseLastButton[0];
    for (int32_t b = 0; b < IO_BUTTON_COUNT; ++b) {
        g_IO.liveButtonDown[b] = in.buttonHeld[b];
        g_IO.liveButtonPressed[b] = in.buttonPressed[b];
        g_IO.liveButtonReleased[b] = in.buttonReleased[b];
    }
    g_IO.liveWheelUp = in.wheelUp;
    g_IO.liveWheelDown = in.wheelDown;
}

} // namespace

// Device 0 lives in the event state and the other devices in g_IO; the returned reference hides
// the difference for reading and writing alike. Nothing is checked here, so callers must pass a
// valid device and a button from 1 up.
bool& IO_FrameButtonDown(int32_t device, int32_t button)
{
    return device == 0 ? g_EventInput.buttonHeld[button - 1] : g_IO.buttonDown[device][button - 1];
}
bool& IO_FrameButtonPressed(int32_t device, int32_t button)
{
    return device == 0 ? g_EventInput.buttonPressed[button - 1] : g_IO.buttonPressed[device][button - 1];
}
bool& IO_FrameButtonReleased(int32_t device, int32_t button)
{
    return device == 0 ? g_EventInput.buttonReleased[button - 1] : g_IO.buttonReleased[device][button - 1];
}
bool& IO_FrameWheelUp(int32_t device) { return device == 0 ? g_EventInput.wheelUp : g_IO.wheelUp[device]; }
bool& IO_FrameWheelDown(int32_t device) { return device == 0 ? g_EventInput.wheelDown : g_IO.wheelDown[device]; }

void IO_OnKeyDown(int32_t vk, bool repeat)
{
    int32_t key = MapKey(vk);
    if (key < 0) return;
    // Has to run before heldKey is overwritten: it remembers the key to fall back to. Press left,
    // then right, and left is remembered for IO_OnKeyUp.
    if (Live().heldKey != g_IO.previousKey) g_IO.previousKey = Live().heldKey;
    Live().lastKey = key;
    Live().heldKey = key;
    // Only a change from up to down counts as a press; automatic repeats and a second report for a
    // key already down do not.
    if (!g_IO.liveDown[key] && !repeat) g_IO.livePressed[key] = 1;
    g_IO.liveDown[key] = 1;
}

void IO_OnKeyUp(int32_t vk)
{
    int32_t key = MapKey(vk);
    if (key < 0) return;
    if (key == Live().heldKey) {
        // The key held before this one becomes current again while it is still down.
        int32_t previous = g_IO.previousKey;
        // With left held and right released, left becomes the held key again; if left has gone up
        // meanwhile, the result is 0.
        Live().heldKey = KeyInRange(previous) && g_IO.liveDown[previous] && previous != key ? previous : 0;
    }
    g_IO.liveDown[key] = 0;
    // livePressed is left as it is, so a key tapped between two snapshots shows up as both pressed
    // and released in the same step.
    g_IO.liveReleased[key] = 1;
}

void IO_OnChar(uint16_t unit)
{
    InputVariableState& live = Live();
    live.lastChar = unit;
    std::u16string& text = live.typed;
    // At the limit the text starts again from its last character, so typing one more leaves two
    // characters.
    if (text.size() >= size_t(IO_TEXT_LIMIT - 1)) text.assign(1, text.back());
    // Unit 8 is backspace and removes one unit. Other units below 32, such as Enter at 13, change
    // only lastChar.
    if (unit == 8) {
        if (!text.empty()) text.pop_back();
    } else if (unit >= 32) {
        text.push_back(char16_t(unit));
    }
}

void IO_OnMouseDown(int32_t button, int32_t x, int32_t y)
{
    if (!ButtonInRange(button)) return;
    Live().mouseButton[0] = button;
    Live().mouseLastButton[0] = button;
    if (!g_IO.liveButtonDown[button - 1]) g_IO.liveButtonPressed[button - 1] = true;
    g_IO.liveButtonDown[button - 1] = true;
    // Only the first button drives pointer 0; spare is carried over because the whole record is
    // replaced.
    if (button == 1) g_IO.livePointers[0] = PointerRecord{IO_POINTER_DOWN, x, y, g_IO.livePointers[0].spare, 0};
}

void IO_OnMouseUp(int32_t button, int32_t x, int32_t y)
{
    if (!ButtonInRange(button)) return;
    // Any release sets the current button to 0, even with another button still down;
    // mouseLastButton keeps its value.
    Live().mouseButton[0] = 0;
    g_IO.liveButtonDown[button - 1] = false;
    g_IO.liveButtonPressed[button - 1] = false;
    g_IO.liveButtonReleased[button - 1] = true;
    if (button == 1) g_IO.livePointers[0] = PointerRecord{0, x, y, g_IO.livePointers[0].spare, 0};
}

void IO_OnMouseMove(int32_t x, int32_t y)
{
    g_IO.liveMouseX = x;
    g_IO.liveMouseY = y;
}

void IO_OnWheelUp(bool* handled)
{
    g_IO.liveWheelUp = true;
    // The flag is optional, so null is accepted.
    if (handled) *handled = true;
}

void IO_OnWheelDown(bool* handled)
{
    g_IO.liveWheelDown = true;
    if (handled) *handled = true;
}

// Held keys and buttons are left alone. Must run before the snapshot, which only ever sets the
// pressed and released flags.
void IO_ClearFrameOneStepFlags()
{
    std::memset(g_EventInput.keyPressed, 0, sizeof g_EventInput.keyPressed);
    std::memset(g_EventInput.keyReleased, 0, sizeof g_EventInput.keyReleased);
    for (int32_t d = 0; d < IO_DEVICE_COUNT; ++d) {
        IO_FrameWheelUp(d) = IO_FrameWheelDown(d) = false;
        for (int32_t b = 1; b <= IO_BUTTON_COUNT; ++b) IO_FrameButtonPressed(d, b) = IO_FrameButtonReleased(d, b) = false;
    }
}

void IO_Snapshot()
{
    EventInputState& in = g_EventInput;
    if (g_FirstUpdate) {
        g_FirstUpdate = false;
        CopyFrameOverLive();
    }
    int screenX = 0, screenY = 0;
    // Before SDL's video part is started there is no cursor to ask for, and the position stays 0,
    // 0.
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_GetGlobalMouseState(&screenX, &screenY);
    g_IO.cursorScreenX = screenX;
    g_IO.cursorScreenY = screenY;
    // The mouse is device 0 and pointer 0 as well, so all three positions are set together and
    // agree within a step.
    g_IO.mouseX = g_IO.deviceX[0] = g_IO.framePointers[0].x = g_IO.liveMouseX;
    g_IO.mouseY = g_IO.deviceY[0] = g_IO.framePointers[0].y = g_IO.liveMouseY;

    Frame().lastChar = Live().lastChar;
    Frame().typed = Live().typed;
    Frame().heldKey = Live().heldKey;
    Frame().lastKey = Live().lastKey;
    // Held state is replaced outright, while the pressed and released flags below are only added,
    // so flags already set in this step survive another snapshot.
    std::memcpy(in.keyHeld, g_IO.liveDown, sizeof in.keyHeld);
    for (int32_t k = 0; k < IO_KEY_COUNT; ++k) {
        if (g_IO.livePressed[k]) in.keyPressed[k] = 1;
        if (g_IO.liveReleased[k]) in.keyReleased[k] = 1;
    }
    Frame().mouseButton[0] = Live().mouseButton[0];
    Frame().mouseLastButton[0] = Live().mouseLastButton[0];
    for (int32_t b = 0; b < IO_BUTTON_COUNT; ++b) {
        in.buttonHeld[b] = g_IO.liveButtonDown[b];
        if (g_IO.liveButtonPressed[b]) in.buttonPressed[b] = true;
        if (g_IO.liveButtonReleased[b]) in.buttonReleased[b] = true;
    }
    in.wheelUp = g_IO.liveWheelUp;
    in.wheelDown = g_IO.liveWheelDown;

    // What has been delivered is cleared, or a single press would be reported again in each later
    // step. The down tables stay, since they describe a lasting state.
    std::memset(g_IO.livePressed, 0, sizeof g_IO.livePressed);
    std::memset(g_IO.liveReleased, 0, sizeof g_IO.liveReleased);
    g_IO.liveWheelUp = g_IO.liveWheelDown = false;
    for (int32_t b = 0; b < IO_BUTTON_COUNT; ++b) g_IO.liveButtonPressed[b] = g_IO.liveButtonReleased[b] = false;
}

// Both copies have to be emptied, otherwise the next snapshot would bring the old input back. The
// key map, the mouse position and the buttons of devices other than 0 are not touched.
void IO_Clear()
{
    EventInputState& in = g_EventInput;
    for (InputVariableState* copy : {&Frame(), &Live()}) {
        copy->typed.clear();
        copy->heldKey = copy->lastKey = 0;
        copy->lastChar = 0;
        copy->mouseButton[0] = copy->mouseLastButton[0] = 0;
    }
    std::memset(g_IO.liveDown, 0, sizeof g_IO.liveDown);
    std::memset(g_IO.livePressed, 0, sizeof g_IO.livePressed);
    std::memset(g_IO.liveReleased, 0, sizeof g_IO.liveReleased);
    std::memset(in.keyHeld, 0, sizeof in.keyHeld);
    std::memset(in.keyPressed, 0, sizeof in.keyPressed);
    std::memset(in.keyReleased, 0, sizeof in.keyReleased);
    in.wheelUp = in.wheelDown = false;
    g_IO.liveWheelUp = g_IO.liveWheelDown = false;
    for (int32_t b = 0; b < IO_BUTTON_COUNT; ++b) {
        in.buttonHeld[b] = in.buttonPressed[b] = in.buttonReleased[b] = false;
        g_IO.liveButtonDown[b] = g_IO.liveButtonPressed[b] = g_IO.liveButtonReleased[b] = false;
    }
}

bool IO_KeyDown(int32_t key) { return KeyInRange(key) && g_EventInput.keyHeld[key]; }
bool IO_KeyPressed(int32_t key) { return KeyInRange(key) && g_EventInput.keyPressed[key]; }
bool IO_KeyReleased(int32_t key) { return KeyInRange(key) && g_EventInput.keyReleased[key]; }

// Takes the key as stored, without the key map. If it is still physically held, an automatic
// repeat marks it down again but not as pressed.
void IO_ClearKey(int32_t key)
{
    if (!KeyInRange(key)) return;
    g_IO.liveDown[key] = g_IO.livePressed[key] = g_IO.liveReleased[key] = 0;
    g_EventInput.keyHeld[key] = g_EventInput.keyPressed[key] = g_EventInput.keyReleased[key] = 0;
}

int32_t IO_GetKeyMap(int32_t key) { return KeyInRange(key) ? g_IO.keyMap[key] : key; }

void IO_SetKeyMap(int32_t key, int32_t value)
{
    // The value is stored unchecked; MapKey tests it when a key arrives, so mapping a key to -1
    // makes its reports ignored.
    if (KeyInRange(key)) g_IO.keyMap[key] = value;
}

void IO_ResetKeyMap()
{
    // Maps each key to itself.
    for (int32_t k = 0; k < IO_KEY_COUNT; ++k) g_IO.keyMap[k] = k;
}

bool IO_ButtonDown(int32_t button, int32_t device)
{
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
    // Only device 0 has live button tables, and clearing just its frame flags would last no longer
    // than the next snapshot.
    if (device == 0)
        g_IO.liveButtonDown[button - 1] = g_IO.liveButtonPressed[button - 1] = g_IO.liveButtonReleased[button - 1] =
            false;
}

bool IO_WheelUp(int32_t device) { return DeviceInRange(device) && IO_FrameWheelUp(device); }
bool IO_WheelDown(int32_t device) { return DeviceInRange(device) && IO_FrameWheelDown(device); }
int32_t IO_MouseButton(int32_t device) { return DeviceInRange(device) ? Frame().mouseButton[device] : 0; }
int32_t IO_MouseLastButton(int32_t device) { return DeviceInRange(device) ? Frame().mouseLastButton[device] : 0; }

void IO_SetMouseButton(int32_t button, int32_t device)
{
    // Writes the frame copy only, so for device 0 the value lasts until the next snapshot. A
    // button of 0 is out of range and ignored, so this cannot clear the current button.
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
    // Dropping the live held key makes the next snapshot report none; the frame's held key stays
    // until then.
    Live().heldKey = 0;
}

int32_t IO_GetKey() { return Frame().heldKey; }

void IO_SetKey(int32_t value)
{
    // Frame copy only: the next snapshot puts the live held key back.
    if (KeyInRange(value)) Frame().heldKey = value;
}

int32_t IO_GetLastChar() { return Frame().lastChar; }

void IO_SetLastChar(int32_t value)
{
    // Keeps the low byte and extends its sign to 16 bits: 0x41 stays 0x0041, while 0xE9 becomes
    // 0xFFE9.
    uint16_t unit = uint16_t(int16_t(int8_t(uint8_t(value))));
    Frame().lastChar = Live().lastChar = unit;
}

const char* IO_GetString()
{
    std::string& out = g_IO.stringBuffer;
    // One 16-bit unit takes at most three bytes in UTF-8, so this room is enough for the encoder;
    // the resize below cuts the string to what was written.
    out.assign(Frame().typed.size() * 3, '\0');
    char* cursor = out.data();
    for (char16_t unit : Frame().typed) UTF8_EncodeChar(&cursor, uint16_t(unit));
    out.resize(size_t(cursor - out.data()));
    // The pointer leads into a shared buffer that the next call rewrites, so callers must copy the
    // text to keep it.
    return out.c_str();
}

void IO_SetString(const char* text)
{
    std::u16string decoded;
    // Null or empty text clears the string, and anything past IO_TEXT_LIMIT characters is dropped.
    for (const char* p = text; p && *p && decoded.size() < size_t(IO_TEXT_LIMIT);)
        decoded.push_back(char16_t(UTF8_DecodeChar(&p)));
    Frame().typed = decoded;
    // The live copy is set too, so the next snapshot keeps the text and further typing is added to
    // it.
    Live().typed = decoded;
}

// Reads the live copy, so a key reported since the last snapshot is already seen here.
int32_t IO_LiveLastKey() { return Live().lastKey; }
int32_t IO_LiveLastButton() { return Live().mouseLastButton[0]; }

void IO_SetLastButtonBoth(int32_t value) { Frame().mouseLastButton[0] = Live().mouseLastButton[0] = value; }

int32_t IO_DeviceMouseX(int32_t device) { return DeviceInRange(device) ? g_IO.deviceX[device] : 0; }
int32_t IO_DeviceMouseY(int32_t device) { return DeviceInRange(device) ? g_IO.deviceY[device] : 0; }
