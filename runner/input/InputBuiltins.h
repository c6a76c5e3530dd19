// The keyboard, mouse and joystick built-ins of the interaction family.
#pragma once
#include <cstdint>

// keyboard_check's rule over the held table: 0 no key held, 1 any key held, 2..255 that key.
uint8_t Builtin_KeyboardCheck(int32_t key);
// The mouse checks' rule for a device 0..9: 1..3 that button, -1 any, 0 none.
bool Mouse_CheckButton(int32_t button, int32_t device);
bool Mouse_CheckButtonPressed(int32_t button, int32_t device);
bool Mouse_CheckButtonReleased(int32_t button, int32_t device);
// Registers the input built-ins of the interaction family (InitInteractionFunctions calls it last); the
// joystick built-ins only for data files of the older format.
void InitInputFunctions();
// The joystick built-ins (registered by InitInputFunctions).
void InitJoystickFunctions();
