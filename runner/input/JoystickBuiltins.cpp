// The classic joystick built-ins (joystick_*): the first two attached devices, read directly.
#include "platform/window/PadDevices.h"
#include "runner/core/ArgFetch.h"
#include "runner/core/BuiltinRegistry.h"
#include "runner/input/InputBuiltins.h"

namespace {

void SetReal(ScriptValue& result, double v) { Value_SetReal(&result, v); }

// Id 2 is the second joystick, every other id the first.
int32_t Device(ScriptValue* args) { return Arg_GetInt32(args, 0) == 2 ? 1 : 0; }

// The callers look at the reading only after this returned true, and each has its own answer for a
// device that does not respond.
bool Read(ScriptValue* args, ClassicJoystickReading* out) { return PadDevices_ClassicRead(Device(args), out); }

bool Caps(ScriptValue* args, ClassicJoystickCaps* out) { return PadDevices_ClassicCaps(Device(args), out); }

void Exists(ScriptValue& r, CInstance*, CInstance*, int, ScriptValue* args)
{
    ClassicJoystickReading reading;
    SetReal(r, Read(args, &reading));
}

// A device that does not answer has the empty string as its name, so joystick_exists is the way to
// tell it from a nameless one.
void Name(ScriptValue& r, CInstance*, CInstance*, int, ScriptValue* args)
{
    ClassicJoystickCaps caps;
    Value_SetString(&r, Caps(args, &caps) ? caps.name.c_str() : "");
}

void Axes(ScriptValue& r, CInstance*, CInstance*, int, ScriptValue* args)
{
    ClassicJoystickCaps caps;
    SetReal(r, Caps(args, &caps) ? caps.axes : 0);
}

void Buttons(ScriptValue& r, CInstance*, CInstance*, int, ScriptValue* args)
{
    ClassicJoystickCaps caps;
    SetReal(r, Caps(args, &caps) ? caps.buttons : 0);
}

void HasPov(ScriptValue& r, CInstance*, CInstance*, int, ScriptValue* args)
{
    ClassicJoystickCaps caps;
    SetReal(r, Caps(args, &caps) && caps.flags != 0);
}

void CheckButton(ScriptValue& r, CInstance*, CInstance*, int, ScriptValue* args)
{
    int32_t button = Arg_GetInt32(args, 1);
    ClassicJoystickReading reading;
    // The range test must come first: button 0 would shift by -1 and button 33 by 32, both
    // undefined. Button 3 tests bit 2. The read comes before the bit test so that an unanswered
    // reading is not used.
    bool down = button >= 1 && button <= 32 && Read(args, &reading) && ((reading.buttons >> (button - 1)) & 1);
    SetReal(r, down);
}

// position / 32767 - 1: 0..65535 becomes -1..1.00003.
template <uint32_t ClassicJoystickReading::*Axis>
void Position(ScriptValue& r, CInstance*, CInstance*, int, ScriptValue* args)
{
    ClassicJoystickReading reading;
    // A raw 32767 gives 0, which is also the answer for a device that does not respond.
    SetReal(r, Read(args, &reading) ? double(reading.*Axis) / 32767.0 - 1.0 : 0.0);
}

void Pov(ScriptValue& r, CInstance*, CInstance*, int, ScriptValue* args)
{
    ClassicJoystickReading reading;
    // The raw value is in hundredths of a degree, so 9000 becomes 90. Anything above 360 degrees
    // is turned into -1, the same answer as for no device: a raw 65535 would be 655.35. Exactly
    // 36000 stays 360.
    double degrees = Read(args, &reading) ? double(reading.pov) / 100.0 : -1.0;
    SetReal(r, degrees > 360.0 ? -1.0 : degrees);
}

// The answer is the key code of the numeric keypad digit lying in that direction, 97 for 1 up to
// 105 for 9. The limits are those of Event_HandleJoystick, so both agree on what is centred.
void Direction(ScriptValue& r, CInstance*, CInstance*, int, ScriptValue* args)
{
    ClassicJoystickReading reading;
    if (!Read(args, &reading)) {
        SetReal(r, 101); // keypad 5: centred
        return;
    }
    // With x 10000 and y 50000 the column is 97 and the row 0, giving 97, keypad 1, down and left.
    // Both axes in the middle give 98 + 3 = 101.
    int32_t row = reading.y <= 19999 ? 6 : reading.y <= 44000 ? 3 : 0;
    int32_t column = reading.x < 20000 ? 97 : reading.x <= 44000 ? 98 : 99;
    SetReal(r, column + row);
}

// The number after the function is its argument count; only joystick_check_button reads a second
// argument, the button.
const BuiltinRegistration kJoystickBuiltins[] = {
    {"joystick_exists", Exists, 1, 0},
    {"joystick_direction", Direction, 1, 0},
    {"joystick_name", Name, 1, 0},
    {"joystick_axes", Axes, 1, 0},
    {"joystick_buttons", Buttons, 1, 0},
    {"joystick_has_pov", HasPov, 1, 0},
    {"joystick_check_button", CheckButton, 2, 0},
    {"joystick_xpos", Position<&ClassicJoystickReading::x>, 1, 0},
    {"joystick_ypos", Position<&ClassicJoystickReading::y>, 1, 0},
    {"joystick_zpos", Position<&ClassicJoystickReading::z>, 1, 0},
    {"joystick_rpos", Position<&ClassicJoystickReading::r>, 1, 0},
    {"joystick_upos", Position<&ClassicJoystickReading::u>, 1, 0},
    {"joystick_vpos", Position<&ClassicJoystickReading::v>, 1, 0},
    {"joystick_pov", Pov, 1, 0},
};

} // namespace

void InitJoystickFunctions() { Code_Function_AddTable(kJoystickBuiltins); }
