// The keyboard, joystick and mouse passes; they read the input state (input/IOState.h), which the window's
// messages fill and tests set directly.
#pragma once
#include <cstdint>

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
