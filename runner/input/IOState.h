// The one keyboard and mouse state: live tables written by the window's messages, frame tables read during a
// step by the event passes, the built-in variables and the input built-ins alike.
#pragma once
#include <array>
#include <cstdint>
#include <string>

constexpr int32_t IO_KEY_COUNT = 256;
constexpr int32_t IO_DEVICE_COUNT = 10;
constexpr int32_t IO_BUTTON_COUNT = 3;   // 1 left, 2 right, 3 middle
constexpr int32_t IO_POINTER_COUNT = 128;
constexpr int32_t IO_TEXT_LIMIT = 1024;
constexpr uint32_t IO_POINTER_DOWN = 0x80000003u;

// One touch point; only pointer 0 is written (it follows the left button).
struct PointerRecord {
    uint32_t state = 0; // top bit set while down
    int32_t x = 0, y = 0;
    int32_t spare = 0, spare2 = 0;
    bool operator==(const PointerRecord&) const = default;
};

// The key map's start: every key maps to itself.
constexpr std::array<int32_t, IO_KEY_COUNT> IO_IdentityKeyMap()
{
    std::array<int32_t, IO_KEY_COUNT> map{};
    for (int32_t k = 0; k < IO_KEY_COUNT; ++k) map[size_t(k)] = k;
    return map;
}

// The keys, text and buttons as the built-in variables show them (one copy per frame, one live).
struct IOKeys {
    int32_t mouseButton[IO_DEVICE_COUNT] = {};     // mouse_button, device_mouse_check...
    int32_t mouseLastButton[IO_DEVICE_COUNT] = {}; // mouse_lastbutton
    int32_t heldKey = 0;                           // keyboard_key
    int32_t lastKey = 0;                           // keyboard_lastkey
    uint16_t lastChar = 0;                         // keyboard_lastchar
    std::u16string typed;                          // keyboard_string, at most IO_TEXT_LIMIT units
    bool operator==(const IOKeys&) const = default;
};

struct IOState {
    // Keyboard: live tables, and this frame's tables (what the keyboard pass reads).
    uint8_t liveDown[IO_KEY_COUNT] = {}, livePressed[IO_KEY_COUNT] = {}, liveReleased[IO_KEY_COUNT] = {};
    uint8_t keyHeld[IO_KEY_COUNT] = {}, keyPressed[IO_KEY_COUNT] = {}, keyReleased[IO_KEY_COUNT] = {};
    int32_t previousKey = 0; // the current key before the latest key-down
    std::array<int32_t, IO_KEY_COUNT> keyMap = IO_IdentityKeyMap(); // keyboard_set_map
    IOKeys frame, live;
    // Mouse: device 0's live flags; frame flags of devices 0..9 (button b at [b - 1]).
    bool liveButtonDown[IO_BUTTON_COUNT] = {}, liveButtonPressed[IO_BUTTON_COUNT] = {},
         liveButtonReleased[IO_BUTTON_COUNT] = {};
    bool liveWheelUp = false, liveWheelDown = false;
    bool buttonDown[IO_DEVICE_COUNT][IO_BUTTON_COUNT] = {}, buttonPressed[IO_DEVICE_COUNT][IO_BUTTON_COUNT] = {},
         buttonReleased[IO_DEVICE_COUNT][IO_BUTTON_COUNT] = {};
    bool wheelUp[IO_DEVICE_COUNT] = {}, wheelDown[IO_DEVICE_COUNT] = {};
    int32_t liveMouseX = 0, liveMouseY = 0;
    int32_t mouseX = 0, mouseY = 0;                              // frame, window client pixels
    int32_t deviceX[IO_DEVICE_COUNT] = {}, deviceY[IO_DEVICE_COUNT] = {};
    int32_t cursorScreenX = 0, cursorScreenY = 0;
    // The mouse pass: device 0 in room coordinates, taken at the start of the pass, and the one before.
    int32_t roomMouseX = 0, roomMouseY = 0;
    int32_t roomMousePreviousX = 0, roomMousePreviousY = 0;
    bool windowVisible = true;
    // The joystick pass.
    bool noDirectInput = false;             // "-nodirectinput": no joystick pass
    uint32_t joystickDetection = 0x10000;   // bits 0, 1: joysticks 1 and 2 answered; bit 16: detect next pass
    int8_t joystickUsed = -1;               // decided at the first joystick pass: -1 undecided, 0 no, 1 yes
    PointerRecord livePointers[IO_POINTER_COUNT], framePointers[IO_POINTER_COUNT];
    // Pointer 0 went down since the last copy into the frame records; and, when it also went up since, the
    // record it takes after the next copy (so that a tap within one frame still reaches the frame records).
    bool pointerDownUnseen = false, pointerUpLater = false;
    PointerRecord pointerUp;
    std::string stringBuffer; // keyboard_string's UTF-8 form, valid until the next read
    bool doubleClick = false; // device_mouse_dbclick_enable's setting; nothing reads it
    bool operator==(const IOState&) const = default;
};

// Forgets all keyboard and mouse input (both copies).
void IO_Clear();

// The frame mouse flags of a device 0..9.
bool& IO_FrameButtonDown(int32_t device, int32_t button);     // button 1..3
bool& IO_FrameButtonPressed(int32_t device, int32_t button);
bool& IO_FrameButtonReleased(int32_t device, int32_t button);
bool& IO_FrameWheelUp(int32_t device);
bool& IO_FrameWheelDown(int32_t device);

// Reports of the window's messages (main thread).
void IO_OnKeyDown(int32_t vk, bool repeat);
void IO_OnKeyUp(int32_t vk);
void IO_OnChar(uint16_t unit);
void IO_OnMouseDown(int32_t button, int32_t x, int32_t y);
void IO_OnMouseUp(int32_t button, int32_t x, int32_t y);
void IO_OnMouseMove(int32_t x, int32_t y);
void IO_OnWheelUp(bool* handled);
void IO_OnWheelDown(bool* handled);
// The same in the window's own form (the window procedure's up-calls, wired in the wiring step): a code
// point (one outside the basic plane as its surrogate pair), a button going down or up, a wheel turn.
void IO_OnCharacter(uint32_t codepoint);
void IO_OnMouseButton(int button, bool down, int x, int y);
void IO_OnWheel(bool up);

// Readers and writers for game code (frame state; out-of-range arguments read 0 and write nothing).
bool IO_KeyDown(int32_t key);
bool IO_KeyPressed(int32_t key);
bool IO_KeyReleased(int32_t key);
void IO_ClearKey(int32_t key);
int32_t IO_GetKeyMap(int32_t key);
void IO_SetKeyMap(int32_t key, int32_t value);
void IO_ResetKeyMap();
bool IO_ButtonDown(int32_t button, int32_t device);
bool IO_ButtonPressed(int32_t button, int32_t device);
bool IO_ButtonReleased(int32_t button, int32_t device);
void IO_ClearButton(int32_t button, int32_t device);
bool IO_WheelUp(int32_t device);
bool IO_WheelDown(int32_t device);
int32_t IO_MouseButton(int32_t device);
int32_t IO_MouseLastButton(int32_t device);
void IO_SetMouseButton(int32_t button, int32_t device);
void IO_SetMouseLastButton(int32_t button, int32_t device);
int32_t IO_GetLastKey();
void IO_SetLastKey(int32_t value);
int32_t IO_GetKey();
void IO_SetKey(int32_t value);
int32_t IO_GetLastChar();
void IO_SetLastChar(int32_t value);
const std::u16string& IO_GetTyped();
void IO_SetTyped(const std::u16string& text); // cut to IO_TEXT_LIMIT units
const char* IO_GetString();
void IO_SetString(const char* text);
// The live last key and device 0's live last button (the blocking waits look at them).
int32_t IO_LiveLastKey();
int32_t IO_LiveLastButton();
void IO_SetLastButtonBoth(int32_t value);
// Device 0..9's position in window client pixels (0 for other devices).
int32_t IO_DeviceMouseX(int32_t device);
int32_t IO_DeviceMouseY(int32_t device);
bool IO_GetDeviceMouse(int device, int* x, int* y); // false (0, 0) for other devices
// Device 0..9's mouse position in room coordinates through the views, the window position while nothing
// maps it (mouse_x, mouse_y, the mouse pass); (0, 0) for other devices.
void IO_MouseRoomPosition(int32_t device, int32_t* x, int32_t* y);

// The snapshot step of the update (live into frame, with the cursor's screen position); the update clears the
// one-step flags first.
void IO_Snapshot(int32_t cursorScreenX, int32_t cursorScreenY);
void IO_ClearFrameOneStepFlags();
