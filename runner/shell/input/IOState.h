// The keyboard and mouse state: live tables written by the window's messages, frame tables read during a step.
//
// The frame key tables and device 0's frame mouse flags are the event passes' own tables (g_EventInput); the
// current, last and typed keys and the mouse buttons are the built-in variables' fields (g_BuiltinState),
// so the passes, the variables and the built-ins all read one state.
#pragma once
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
};

struct IOState {
    // Keyboard, live copy (the frame copy is g_EventInput's).
    uint8_t liveDown[IO_KEY_COUNT] = {}, livePressed[IO_KEY_COUNT] = {}, liveReleased[IO_KEY_COUNT] = {};
    int32_t previousKey = 0; // the current key before the latest key-down
    int32_t keyMap[IO_KEY_COUNT] = {};
    // Mouse: device 0's live flags; frame flags of devices 1..9 (device 0's frame flags are g_EventInput's).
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
    PointerRecord livePointers[IO_POINTER_COUNT], framePointers[IO_POINTER_COUNT];
    std::string stringBuffer; // keyboard_string's UTF-8 form, valid until the next read
};
extern IOState g_IO;

// The frame mouse flags of a device 0..9 (device 0's live in the event passes' state).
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
const char* IO_GetString();
void IO_SetString(const char* text);
// The live last key and device 0's live last button (the blocking waits look at them).
int32_t IO_LiveLastKey();
int32_t IO_LiveLastButton();
void IO_SetLastButtonBoth(int32_t value);
// Device 0..9's position in window client pixels (0 for other devices).
int32_t IO_DeviceMouseX(int32_t device);
int32_t IO_DeviceMouseY(int32_t device);

// The snapshot step of the update (live into frame); the update clears the one-step flags first.
void IO_Snapshot();
void IO_ClearFrameOneStepFlags();
