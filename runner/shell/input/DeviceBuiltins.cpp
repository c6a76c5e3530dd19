// Pointer devices 0..9 as the touch and mouse built-ins see them, and adding virtual keys: thin layers
// over the input state, the views' mouse mapping and the virtual key table.
#include "runner/shell/input/DeviceBuiltins.h"

#include "runner/core/ArgFetch.h"
#include "runner/core/BuiltinRegistry.h"
#include "runner/graphics/view/ViewMouse.h"
#include "runner/instance/input/IOState.h"
#include "runner/shell/input/InputBuiltins.h"
#include "runner/shell/input/VirtualButtons.h"

namespace {

bool IsDevice(int32_t device) { return device >= 0 && device < IO_DEVICE_COUNT; }

void DeviceMouseCheckButton(ScriptValue& result, CInstance*, CInstance*, int, ScriptValue* args)
{
    Value_SetReal(&result, Mouse_CheckButton(Arg_GetInt32(args, 1), Arg_GetInt32(args, 0)) ? 1.0 : 0.0);
}

void DeviceMouseX(ScriptValue& result, CInstance*, CInstance*, int, ScriptValue* args)
{
    Value_SetReal(&result, Window_GetViewsMouseX(Arg_GetInt32(args, 0)));
}

void DeviceMouseY(ScriptValue& result, CInstance*, CInstance*, int, ScriptValue* args)
{
    Value_SetReal(&result, Window_GetViewsMouseY(Arg_GetInt32(args, 0)));
}

void DeviceMouseRawX(ScriptValue& result, CInstance*, CInstance*, int, ScriptValue* args)
{
    int32_t device = Arg_GetInt32(args, 0);
    Value_SetReal(&result, IsDevice(device) ? g_IO.deviceX[device] : 0);
}

void DeviceMouseRawY(ScriptValue& result, CInstance*, CInstance*, int, ScriptValue* args)
{
    int32_t device = Arg_GetInt32(args, 0);
    Value_SetReal(&result, IsDevice(device) ? g_IO.deviceY[device] : 0);
}

// The first free entry takes the rectangle and the key; its handle is the entry's id + 1. A full table
// leaves the result undefined.
void VirtualKeyAdd(ScriptValue& result, CInstance*, CInstance*, int, ScriptValue* args)
{
    int32_t slot = VirtualButton_FindFree();
    if (slot < 0) return;
    VirtualButton& key = g_VirtualButtons.slots[size_t(slot)];
    key.left = Arg_GetInt32(args, 0);
    key.top = Arg_GetInt32(args, 1);
    key.width = Arg_GetInt32(args, 2);
    key.height = Arg_GetInt32(args, 3);
    key.key = Arg_GetInt32(args, 4);
    key.right = int32_t(int64_t(key.left) + key.width);
    key.bottom = int32_t(int64_t(key.top) + key.height);
    key.u = key.v = key.mouseButton = 0;
    key.flags = VIRTUAL_BUTTON_IN_USE;
    Value_SetReal(&result, double(key.index) + 1);
}

const BuiltinRegistration kDeviceBuiltins[] = {
    {"virtual_key_add", VirtualKeyAdd, 5, 0},
    {"device_mouse_check_button", DeviceMouseCheckButton, 2, 0},
    {"device_mouse_x", DeviceMouseX, 1, 0},
    {"device_mouse_y", DeviceMouseY, 1, 0},
    {"device_mouse_raw_x", DeviceMouseRawX, 1, 0},
    {"device_mouse_raw_y", DeviceMouseRawY, 1, 0},
};

} // namespace

void InitDeviceFunctions() { Code_Function_AddTable(kDeviceBuiltins); }
