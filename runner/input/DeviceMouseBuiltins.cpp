// The per-device mouse built-ins (device_mouse_*): this frame's buttons, the positions in the room through
// the views, in window pixels, and in GUI coordinates.
#include "runner/input/DeviceGui.h"

#include <cmath>

#include "runner/core/ArgFetch.h"
#include "runner/core/BuiltinRegistry.h"
#include "runner/graphics/GraphicsDevice.h"
#include "runner/graphics/view/AppSurface.h"
#include "runner/graphics/view/ViewMouse.h"
#include "runner/input/InputState.h"

namespace {
// Answers script queries about a mouse device by reading the input state and writing one number
// into the result. The macro gives the built-ins one shared signature, and a table at the end ties
// script names to them. Button and raw position queries go to the IO_ readers, which do their own
// range checks. The GUI pair check the device first, then pass the raw pixel through
// Device_MapToGui.
#define DEVICE_BUILTIN(name) void name([[maybe_unused]] ScriptValue& result, CInstance*, CInstance*, int, ScriptValue* args)

bool DeviceInRange(int32_t device) { return device >= 0 && device < IO_DEVICE_COUNT; }

DEVICE_BUILTIN(F_MouseCheckButton)
{
    // Scripts pass the device first and the button second, while the IO_ readers take the button
    // first, hence the crossed indices.
    Value_SetReal(&result, IO_ButtonDown(Arg_GetInt32(args, 1), Arg_GetInt32(args, 0)) ? 1 : 0);
}
DEVICE_BUILTIN(F_MouseCheckButtonPressed)
{
    Value_SetReal(&result, IO_ButtonPressed(Arg_GetInt32(args, 1), Arg_GetInt32(args, 0)) ? 1 : 0);
}
DEVICE_BUILTIN(F_MouseCheckButtonReleased)
{
    Value_SetReal(&result, IO_ButtonReleased(Arg_GetInt32(args, 1), Arg_GetInt32(args, 0)) ? 1 : 0);
}
DEVICE_BUILTIN(F_MouseX) { Value_SetReal(&result, Window_GetViewsMouseX(Arg_GetInt32(args, 0))); }
DEVICE_BUILTIN(F_MouseY) { Value_SetReal(&result, Window_GetViewsMouseY(Arg_GetInt32(args, 0))); }
DEVICE_BUILTIN(F_MouseXRaw) { Value_SetReal(&result, IO_DeviceMouseX(Arg_GetInt32(args, 0))); }
DEVICE_BUILTIN(F_MouseYRaw) { Value_SetReal(&result, IO_DeviceMouseY(Arg_GetInt32(args, 0))); }
DEVICE_BUILTIN(F_MouseXToGui)
{
    int32_t device = Arg_GetInt32(args, 0);
    // An out-of-range device leaves the result untouched; without the check, the reader's fallback
    // of 0 would be mapped as if it were a real position.
    if (DeviceInRange(device)) Value_SetReal(&result, Device_MapToGui(IO_DeviceMouseX(device), true));
}
DEVICE_BUILTIN(F_MouseYToGui)
{
    int32_t device = Arg_GetInt32(args, 0);
    if (DeviceInRange(device)) Value_SetReal(&result, Device_MapToGui(IO_DeviceMouseY(device), false));
}
// Where two names share a function they are plain aliases. The third column equals the number of
// arguments the function reads, so it must change with the function.
const BuiltinRegistration kDeviceMouse[] = {
    {"device_mouse_check_button", F_MouseCheckButton, 2, 0},
    {"Quenzel_MouseCheckButton", F_MouseCheckButton, 2, 0},
    {"device_mouse_check_button_pressed", F_MouseCheckButtonPressed, 2, 0},
    {"Quenzel_MouseCheckButtonPressed", F_MouseCheckButtonPressed, 2, 0},
    {"device_mouse_check_button_released", F_MouseCheckButtonReleased, 2, 0},
    {"Quenzel_MouseCheckButtonReleased", F_MouseCheckButtonReleased, 2, 0},
    {"device_mouse_x", F_MouseX, 1, 0},
    {"Quenzel_MouseX", F_MouseX, 1, 0},
    {"device_mouse_y", F_MouseY, 1, 0},
    {"Quenzel_MouseY", F_MouseY, 1, 0},
    {"device_mouse_raw_x", F_MouseXRaw, 1, 0},
    {"Quenzel_MouseXRaw", F_MouseXRaw, 1, 0},
    {"device_mouse_raw_y", F_MouseYRaw, 1, 0},
    {"Quenzel_MouseYRaw", F_MouseYRaw, 1, 0},
    {"device_mouse_x_to_gui", F_MouseXToGui, 1, 0},
    {"device_mouse_y_to_gui", F_MouseYToGui, 1, 0},
};
} // namespace

double Device_MapToGui(int32_t raw, bool horizontal)
{
    int left = 0, top = 0, right = 0, bottom = 0;
    GR_GetAppSurfaceRect(&left, &top, &right, &bottom);
    // Only the left or top margin is used; the opposite margin is taken to be equal, which is why
    // twice the edge comes off the back buffer size.
    int edge = horizontal ? left : top;
    int gui = horizontal ? g_AppView.gui.width : g_AppView.gui.height;
    int back = horizontal ? g_GraphicsDevice.backWidth : g_GraphicsDevice.backHeight;
    float scale = 1.0f;
    // A letterbox that takes the whole back buffer leaves nothing to divide by: the scale stays 1.
    if (gui >= 0 && back - 2 * edge != 0) scale = float(gui) / float(back - 2 * edge);
    // With edge 100, back buffer 1000 and GUI size 400 the scale is 400 / 800 = 0.5, so raw 500
    // gives 250 - 50 = 200.
    float mapped = float(raw) * scale - float(edge) * scale;
    // Floor, not truncation, keeps positions before the edge negative: in the same example raw 99
    // gives -0.5 and so -1, not 0.
    return std::floor(mapped);
}

void InitDeviceMouseFunctions() { Code_Function_AddTable(kDeviceMouse); }
