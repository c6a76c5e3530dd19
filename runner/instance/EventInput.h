// The input state the keyboard, mouse and joystick passes read; the input layer fills it each frame
// (tests set it directly), and the passes built over it.
#pragma once
#include <cstdint>

class CInstance;

struct JoystickReading {
    int32_t x = 32768, y = 32768;
    uint32_t buttons = 0;
};

struct EventInputState {
    uint8_t keyHeld[256] = {}, keyPressed[256] = {}, keyReleased[256] = {};
    // Mouse buttons 1 left, 2 right, 3 middle at [b - 1].
    bool buttonHeld[3] = {}, buttonPressed[3] = {}, buttonReleased[3] = {};
    bool wheelUp = false, wheelDown = false;
    int32_t mouseX = 0, mouseY = 0;         // in room coordinates, read at the start of the mouse pass
    int32_t mousePreviousX = 0, mousePreviousY = 0;
    bool windowVisible = true;
    bool noDirectInput = false;             // "-nodirectinput": no joystick pass
    uint32_t joystickDetection = 0x10000;   // bits 0, 1: joysticks 1 and 2 answered; bit 16: detect next pass
    int8_t joystickUsed = -1;               // decided at the first joystick pass: -1 undecided, 0 no, 1 yes
};
extern EventInputState g_EventInput;

struct EventInputHooks {
    // The mouse position in room coordinates through the views (device 0).
    void (*mousePosition)(int32_t* x, int32_t* y) = nullptr;
    // The instance's precise point test.
    bool (*collisionPoint)(CInstance* instance, float x, float y, bool precise) = nullptr;
    // The joystick position query of device 0 or 1; false when it fails.
    bool (*joystickQuery)(int32_t device, JoystickReading* out) = nullptr;
};
void Event_SetInputHooks(const EventInputHooks& hooks);
const EventInputHooks& Event_GetInputHooks();

void Event_HandleKeyboard();
void Event_HandleKeyboardKey(int32_t subtype);
void Event_HandleKeyPress(int32_t subtype);
void Event_HandleKeyRelease(int32_t subtype);
void Event_HandleJoystick();
void Joystick_Detect();
void HandleMouse();
void Event_HandleMouseLocal(int32_t subtype);
void Event_HandleMouseGlobal(int32_t subtype);
void Event_HandleMouseEnterLeave();
