// The game-pad built-ins (gamepad_*), registered by the "Gamepad.." step.
#include "platform/window/PadDevices.h"
#include "runner/core/ArgFetch.h"
#include "runner/core/BuiltinRegistry.h"
#include "runner/core/Console.h"
#include "runner/core/ErrorReport.h"
#include "runner/input/InputState.h"

namespace {

// Exposes the pad table to scripts: each built-in takes a slot number, looks up its pad and reads
// or changes it. A slot without a pad gives 0, false or an empty string, and setters do nothing to
// it. Button and axis queries first translate the script's code into the pad's own code for that
// slot. The registration step also starts the controller library, whose outcome decides the
// support flag and the one-time warning.
void SetReal(ScriptValue& result, double v) { Value_SetReal(&result, v); }

// Null for a slot out of range, so callers must test the pointer before using it.
CGamepad* PadArg(ScriptValue* args) { return Gamepad_Get(Arg_GetInt32(args, 0)); }

// The value built-ins say once per run when the controller library is missing, then carry on.
void WarnWithoutControllers()
{
    // Stays silent when the library started or the line was already printed. Joystick slots can
    // still work without it, so callers go on after the warning.
    if (g_Input.devices.gamepads.controllersSupported || g_Input.devices.gamepads.warned) return;
    g_Input.devices.gamepads.warned = true;
    Console_Output("!!!!! xinput1_3.dll not found. Gamepad support disabled\n");
}

void IsSupported(ScriptValue& r, CInstance*, CInstance*, int, ScriptValue*)
{
    // Reports whether the controller library started, not whether a pad is attached.
    SetReal(r, g_Input.devices.gamepads.controllersSupported);
}
void DeviceCount(ScriptValue& r, CInstance*, CInstance*, int, ScriptValue*)
{
    // Counts slots, not attached pads: 12 once the table is built with joysticks, 4 without them,
    // and 0 before it is built.
    SetReal(r, double(g_Input.devices.gamepads.pads.size()));
}

void IsConnected(ScriptValue& r, CInstance*, CInstance*, int, ScriptValue* args)
{
    CGamepad* pad = PadArg(args);
    // A slot in range still has a pad object when nothing is attached, so the flag must be read as
    // well as the pointer.
    SetReal(r, pad && pad->Connected());
}

void Description(ScriptValue& r, CInstance*, CInstance*, int, ScriptValue* args)
{
    CGamepad* pad = PadArg(args);
    Value_SetString(&r, pad ? pad->Description().c_str() : "");
}

void GetThreshold(ScriptValue& r, CInstance*, CInstance*, int, ScriptValue* args)
{
    CGamepad* pad = PadArg(args);
    SetReal(r, pad ? pad->threshold : 0.0);
}

void SetThreshold(ScriptValue&, CInstance*, CInstance*, int, ScriptValue* args)
{
    CGamepad* pad = PadArg(args);
    // The value is read before the pad is tested, but a bad slot returns without a range error.
    double value = Arg_GetReal(args, 1);
    if (!pad) return;
    // Written as a negated range test so that NaN, for which both comparisons are false, is
    // rejected too.
    if (!(value >= 0.0 && value <= 1.0)) {
        Error_Show("Button threshold is outside the accepted range", false);
        return;
    }
    pad->threshold = float(value);
}

void GetDeadZone(ScriptValue& r, CInstance*, CInstance*, int, ScriptValue* args)
{
    CGamepad* pad = PadArg(args);
    SetReal(r, pad ? pad->deadZone : 0.0);
}

void SetDeadZone(ScriptValue&, CInstance*, CInstance*, int, ScriptValue* args)
{
    CGamepad* pad = PadArg(args);
    double value = Arg_GetReal(args, 1);
    if (!pad) return;
    // NaN is refused here as well. Both ends are accepted; a dead zone of 1 makes the pad's axes
    // read 0.
    if (!(value >= 0.0 && value <= 1.0)) {
        Error_Show("Axis dead zone is outside the accepted range", false);
        return;
    }
    pad->deadZone = float(value);
}

void ButtonCount(ScriptValue& r, CInstance*, CInstance*, int, ScriptValue* args)
{
    CGamepad* pad = PadArg(args);
    // The pad object keeps its full size when nothing is attached, so the connection is checked to
    // report 0 for an empty slot.
    SetReal(r, pad && pad->Connected() ? pad->ButtonCount() : 0);
}

void AxisCount(ScriptValue& r, CInstance*, CInstance*, int, ScriptValue* args)
{
    CGamepad* pad = PadArg(args);
    SetReal(r, pad && pad->Connected() ? pad->AxisCount() : 0);
}

// A pad and its mapped button code, or false for a pad out of range.
bool PadButton(ScriptValue* args, CGamepad** pad, int32_t* code)
{
    // Warns before the slot is looked at, so the message also appears for a slot out of range.
    WarnWithoutControllers();
    int32_t slot = Arg_GetInt32(args, 0);
    int32_t raw = Arg_GetInt32(args, 1);
    *pad = Gamepad_Get(slot);
    // The code is left unset on this path, so callers may use it only after a true result.
    if (!*pad) return false;
    *code = Gamepad_MapButton(slot, raw);
    return true;
}

void ButtonCheck(ScriptValue& r, CInstance*, CInstance*, int, ScriptValue* args)
{
    CGamepad* pad;
    int32_t code;
    // The && matters: pad may be null and code unset when PadButton fails, and then ButtonDown is
    // not evaluated.
    SetReal(r, PadButton(args, &pad, &code) && pad->ButtonDown(code));
}

void ButtonCheckPressed(ScriptValue& r, CInstance*, CInstance*, int, ScriptValue* args)
{
    CGamepad* pad;
    int32_t code;
    SetReal(r, PadButton(args, &pad, &code) && pad->ButtonPressed(code));
}

void ButtonCheckReleased(ScriptValue& r, CInstance*, CInstance*, int, ScriptValue* args)
{
    CGamepad* pad;
    int32_t code;
    SetReal(r, PadButton(args, &pad, &code) && pad->ButtonReleased(code));
}

void ButtonValue(ScriptValue& r, CInstance*, CInstance*, int, ScriptValue* args)
{
    CGamepad* pad;
    int32_t code;
    // Gives the analogue value, which for a trigger or an axis direction may lie between 0 and 1,
    // without applying the threshold.
    SetReal(r, PadButton(args, &pad, &code) ? pad->ButtonValue(code) : 0.0);
}

void AxisValue(ScriptValue& r, CInstance*, CInstance*, int, ScriptValue* args)
{
    WarnWithoutControllers();
    int32_t slot = Arg_GetInt32(args, 0);
    int32_t raw = Arg_GetInt32(args, 1);
    CGamepad* pad = Gamepad_Get(slot);
    // The map needs the slot as well as the code, because controllers and joysticks number their
    // axes differently.
    SetReal(r, pad ? pad->AxisValue(Gamepad_MapAxis(slot, raw)) : 0.0);
}

void SetVibration(ScriptValue&, CInstance*, CInstance*, int, ScriptValue* args)
{
    WarnWithoutControllers();
    CGamepad* pad = PadArg(args);
    float left = float(Arg_GetReal(args, 1)), right = float(Arg_GetReal(args, 2));
    // The pad clamps both strengths to 0..1. A controller gets them at its next successful poll;
    // the joystick poll sends no rumble.
    if (pad) pad->SetVibration(left, right);
}

void SetColour(ScriptValue&, CInstance*, CInstance*, int, ScriptValue* args)
{
    WarnWithoutControllers();
    CGamepad* pad = PadArg(args);
    uint32_t colour = Arg_GetUInt32(args, 1);
    if (!pad) return;
    // Swaps the lowest and third bytes for the log and keeps the middle one: 0x0000FF becomes
    // 0xFF0000, which is printed as 0x1ff0000. The pad is given the colour unswapped.
    uint32_t rgb = ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF);
    Console_Output("setting pad color to 0x%x\n", rgb + 0x01000000u);
    pad->SetColour(colour);
}

// The third column matches the number of arguments each function reads; the functions do not check
// it themselves. Both spellings of colour lead to one function.
const BuiltinRegistration kGamepadBuiltins[] = {
    {"gamepad_is_supported", IsSupported, 0, 0},
    {"gamepad_get_device_count", DeviceCount, 0, 0},
    {"gamepad_is_connected", IsConnected, 1, 0},
    {"gamepad_get_description", Description, 1, 0},
    {"gamepad_get_button_threshold", GetThreshold, 1, 0},
    {"gamepad_set_button_threshold", SetThreshold, 2, 0},
    {"gamepad_get_axis_deadzone", GetDeadZone, 1, 0},
    {"gamepad_set_axis_deadzone", SetDeadZone, 2, 0},
    {"gamepad_button_count", ButtonCount, 1, 0},
    {"gamepad_axis_count", AxisCount, 1, 0},
    {"gamepad_button_check", ButtonCheck, 2, 0},
    {"gamepad_button_check_pressed", ButtonCheckPressed, 2, 0},
    {"gamepad_button_check_released", ButtonCheckReleased, 2, 0},
    {"gamepad_button_value", ButtonValue, 2, 0},
    {"gamepad_axis_value", AxisValue, 2, 0},
    {"gamepad_set_vibration", SetVibration, 3, 0},
    {"gamepad_set_color", SetColour, 2, 0},
    {"gamepad_set_colour", SetColour, 2, 0},
};

} // namespace

void InitGamepadFunctions()
{
    // Until this step has set the support flag, the controller scan and poll in the pad table
    // return without doing anything.
    Code_Function_AddTable(kGamepadBuiltins);
    // The controller library is started here, as the built-ins are registered; nothing is said when it fails.
    g_Input.devices.gamepads.controllersSupported = PadDevices_Init();
    // Cleared along with the fresh library result, so a new registration can warn once again.
    g_Input.devices.gamepads.warned = false;
}
