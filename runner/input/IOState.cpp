// The keyboard and mouse state: the window's reports into the live tables, the snapshot into the frame
// tables, clearing and the reset of a pass.
#include "runner/input/InputState.h"

#include <cstring>

namespace {

// Set when the process starts: the first update of the run copies the frame state over the live state.
bool g_FirstUpdate = true; // kept: only the process's first update copies the frame state over the live state

IOKeys& Frame() { return g_Input.io.frame; }
IOKeys& Live() { return g_Input.io.live; }

bool KeyInRange(int32_t key) { return key >= 0 && key < IO_KEY_COUNT; }
bool ButtonInRange(int32_t button) { return button >= 1 && button <= IO_BUTTON_COUNT; }

// The key after the key map; -1 for keys the tables do not hold.
int32_t MapKey(int32_t vk)
{
    if (vk < 0) return -1;
    int32_t key = vk < IO_KEY_COUNT ? g_Input.io.keyMap[vk] : vk;
    return KeyInRange(key) ? key : -1;
}

void CopyFrameOverLive()
{
    IOState& in = g_Input.io;
    Live().typed = Frame().typed;
    Live().lastChar = Frame().lastChar;
    Live().lastKey = Frame().lastKey;
    Live().heldKey = Frame().heldKey;
    std::memcpy(g_Input.io.liveDown, in.keyHeld, sizeof g_Input.io.liveDown);
    std::memcpy(g_Input.io.livePressed, in.keyPressed, sizeof g_Input.io.livePressed);
    std::memcpy(g_Input.io.liveReleased, in.keyReleased, sizeof g_Input.io.liveReleased);
    Live().mouseButton[0] = Frame().mouseButton[0];
    Live().mouseLastButton[0] = Frame().mouseLastButton[0];
    for (int32_t b = 0; b < IO_BUTTON_COUNT; ++b) {
        g_Input.io.liveButtonDown[b] = in.buttonDown[0][b];
        g_Input.io.liveButtonPressed[b] = in.buttonPressed[0][b];
        g_Input.io.liveButtonReleased[b] = in.buttonReleased[0][b];
    }
    g_Input.io.liveWheelUp = in.wheelUp[0];
    g_Input.io.liveWheelDown = in.wheelDown[0];
}

} // namespace

bool& IO_FrameButtonDown(int32_t device, int32_t button) { return g_Input.io.buttonDown[device][button - 1]; }
bool& IO_FrameButtonPressed(int32_t device, int32_t button) { return g_Input.io.buttonPressed[device][button - 1]; }
bool& IO_FrameButtonReleased(int32_t device, int32_t button) { return g_Input.io.buttonReleased[device][button - 1]; }
bool& IO_FrameWheelUp(int32_t device) { return g_Input.io.wheelUp[device]; }
bool& IO_FrameWheelDown(int32_t device) { return g_Input.io.wheelDown[device]; }

void IO_OnKeyDown(int32_t vk, bool repeat)
{
    int32_t key = MapKey(vk);
    if (key < 0) return;
    if (Live().heldKey != g_Input.io.previousKey) g_Input.io.previousKey = Live().heldKey;
    Live().lastKey = key;
    Live().heldKey = key;
    if (!g_Input.io.liveDown[key] && !repeat) g_Input.io.livePressed[key] = 1;
    g_Input.io.liveDown[key] = 1;
}

void IO_OnKeyUp(int32_t vk)
{
    int32_t key = MapKey(vk);
    if (key < 0) return;
    if (key == Live().heldKey) {
        // The key held before this one becomes current again while it is still down.
        int32_t previous = g_Input.io.previousKey;
        Live().heldKey = KeyInRange(previous) && g_Input.io.liveDown[previous] && previous != key ? previous : 0;
    }
    g_Input.io.liveDown[key] = 0;
    g_Input.io.liveReleased[key] = 1;
}

void IO_OnChar(uint16_t unit)
{
    IOKeys& live = Live();
    live.lastChar = unit;
    std::u16string& text = live.typed;
    if (text.size() >= size_t(IO_TEXT_LIMIT - 1)) text.assign(1, text.back());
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
    if (!g_Input.io.liveButtonDown[button - 1]) g_Input.io.liveButtonPressed[button - 1] = true;
    g_Input.io.liveButtonDown[button - 1] = true;
    if (button == 1) {
        g_Input.io.livePointers[0] = PointerRecord{IO_POINTER_DOWN, x, y, g_Input.io.livePointers[0].spare, 0};
        g_Input.io.pointerDownUnseen = true;
        g_Input.io.pointerUpLater = false;
    }
}

void IO_OnMouseUp(int32_t button, int32_t x, int32_t y)
{
    if (!ButtonInRange(button)) return;
    Live().mouseButton[0] = 0;
    // A press the frame has not seen yet stays: the snapshot shows it and keeps the release for the next frame.
    g_Input.io.liveButtonDown[button - 1] = false;
    g_Input.io.liveButtonReleased[button - 1] = true;
    if (button != 1) return;
    const PointerRecord up{0, x, y, g_Input.io.livePointers[0].spare, 0};
    // A touch the frame records have not seen yet stays down for their next copy, as a click does.
    if (g_Input.io.pointerDownUnseen) {
        g_Input.io.pointerUp = up;
        g_Input.io.pointerUpLater = true;
    } else {
        g_Input.io.livePointers[0] = up;
    }
}

void IO_OnMouseMove(int32_t x, int32_t y)
{
    g_Input.io.liveMouseX = x;
    g_Input.io.liveMouseY = y;
}

void IO_OnWheelUp(bool* handled)
{
    g_Input.io.liveWheelUp = true;
    if (handled) *handled = true;
}

void IO_OnWheelDown(bool* handled)
{
    g_Input.io.liveWheelDown = true;
    if (handled) *handled = true;
}

void IO_OnCharacter(uint32_t codepoint)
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

void IO_OnMouseButton(int button, bool down, int x, int y)
{
    if (down) IO_OnMouseDown(button, x, y);
    else IO_OnMouseUp(button, x, y);
}

void IO_OnWheel(bool up)
{
    bool handled = false;
    if (up) IO_OnWheelUp(&handled);
    else IO_OnWheelDown(&handled);
}

void IO_ClearFrameOneStepFlags()
{
    std::memset(g_Input.io.keyPressed, 0, sizeof g_Input.io.keyPressed);
    std::memset(g_Input.io.keyReleased, 0, sizeof g_Input.io.keyReleased);
    for (int32_t d = 0; d < IO_DEVICE_COUNT; ++d) {
        IO_FrameWheelUp(d) = IO_FrameWheelDown(d) = false;
        for (int32_t b = 1; b <= IO_BUTTON_COUNT; ++b) IO_FrameButtonPressed(d, b) = IO_FrameButtonReleased(d, b) = false;
    }
}

void IO_Snapshot(int32_t cursorScreenX, int32_t cursorScreenY)
{
    IOState& in = g_Input.io;
    if (g_FirstUpdate) {
        g_FirstUpdate = false;
        CopyFrameOverLive();
    }
    g_Input.io.cursorScreenX = cursorScreenX;
    g_Input.io.cursorScreenY = cursorScreenY;
    g_Input.io.mouseX = g_Input.io.deviceX[0] = g_Input.io.framePointers[0].x = g_Input.io.liveMouseX;
    g_Input.io.mouseY = g_Input.io.deviceY[0] = g_Input.io.framePointers[0].y = g_Input.io.liveMouseY;

    Frame().lastChar = Live().lastChar;
    Frame().typed = Live().typed;
    Frame().heldKey = Live().heldKey;
    Frame().lastKey = Live().lastKey;
    std::memcpy(in.keyHeld, g_Input.io.liveDown, sizeof in.keyHeld);
    for (int32_t k = 0; k < IO_KEY_COUNT; ++k) {
        if (g_Input.io.livePressed[k]) in.keyPressed[k] = 1;
        if (g_Input.io.liveReleased[k]) in.keyReleased[k] = 1;
    }
    Frame().mouseButton[0] = Live().mouseButton[0];
    Frame().mouseLastButton[0] = Live().mouseLastButton[0];
    bool releaseLater[IO_BUTTON_COUNT] = {};
    for (int32_t b = 0; b < IO_BUTTON_COUNT; ++b) {
        // A click whose press and release both came since the last frame: pressed and held in this frame,
        // released in the next, so that a check of the press never misses it.
        releaseLater[b] = g_Input.io.liveButtonPressed[b] && g_Input.io.liveButtonReleased[b] && !g_Input.io.liveButtonDown[b];
        in.buttonDown[0][b] = g_Input.io.liveButtonDown[b] || releaseLater[b];
        if (releaseLater[b]) Frame().mouseButton[0] = b + 1;
        if (g_Input.io.liveButtonPressed[b]) in.buttonPressed[0][b] = true;
        if (g_Input.io.liveButtonReleased[b] && !releaseLater[b]) in.buttonReleased[0][b] = true;
    }
    in.wheelUp[0] = g_Input.io.liveWheelUp;
    in.wheelDown[0] = g_Input.io.liveWheelDown;

    std::memset(g_Input.io.livePressed, 0, sizeof g_Input.io.livePressed);
    std::memset(g_Input.io.liveReleased, 0, sizeof g_Input.io.liveReleased);
    g_Input.io.liveWheelUp = g_Input.io.liveWheelDown = false;
    for (int32_t b = 0; b < IO_BUTTON_COUNT; ++b) {
        g_Input.io.liveButtonPressed[b] = false;
        g_Input.io.liveButtonReleased[b] = releaseLater[b];
    }
}

void IO_Clear()
{
    IOState& in = g_Input.io;
    for (IOKeys* copy : {&Frame(), &Live()}) {
        copy->typed.clear();
        copy->heldKey = copy->lastKey = 0;
        copy->lastChar = 0;
        copy->mouseButton[0] = copy->mouseLastButton[0] = 0;
    }
    std::memset(g_Input.io.liveDown, 0, sizeof g_Input.io.liveDown);
    std::memset(g_Input.io.livePressed, 0, sizeof g_Input.io.livePressed);
    std::memset(g_Input.io.liveReleased, 0, sizeof g_Input.io.liveReleased);
    std::memset(in.keyHeld, 0, sizeof in.keyHeld);
    std::memset(in.keyPressed, 0, sizeof in.keyPressed);
    std::memset(in.keyReleased, 0, sizeof in.keyReleased);
    in.wheelUp[0] = in.wheelDown[0] = false;
    g_Input.io.liveWheelUp = g_Input.io.liveWheelDown = false;
    for (int32_t b = 0; b < IO_BUTTON_COUNT; ++b) {
        in.buttonDown[0][b] = in.buttonPressed[0][b] = in.buttonReleased[0][b] = false;
        g_Input.io.liveButtonDown[b] = g_Input.io.liveButtonPressed[b] = g_Input.io.liveButtonReleased[b] = false;
    }
}

