// virtual_key_add, _delete, _show and _hide: game code's handles (slot + 1) on the virtual-button table.
#include "runner/core/ArgFetch.h"
#include "runner/core/ErrorReport.h"
#include "runner/core/BuiltinRegistry.h"
#include "runner/input/InputState.h"

#include <algorithm>

namespace {
// The shared signature of the functions in the table below; result is marked as possibly unused
// because only the add function writes it.
#define KEY_BUILTIN(name) void name([[maybe_unused]] ScriptValue& result, CInstance*, CInstance*, int, ScriptValue* args)

// The slot of a handle, or null after "Illegal virtual key handle".
VirtualButton* Slot(ScriptValue* args)
{
    int32_t slot = Arg_GetInt32(args, 0) - 1;
    // While the table does not exist its slots are empty, so the count is 0 and every handle is
    // refused before the vector is indexed.
    int32_t count = std::min<int32_t>(g_Input.devices.virtualButtons.capacity, int32_t(g_Input.devices.virtualButtons.slots.size()));
    if (slot < 0 || slot >= count) {
        Error_ReportRuntime("Illegal virtual key handle", false);
        return nullptr;
    }
    return &g_Input.devices.virtualButtons.slots[slot];
}

// A new key, in use and hidden; a full table leaves the result undefined.
KEY_BUILTIN(F_AddVirtualKey)
{
    int32_t slot = VirtualButton_FindFree();
    // The result is left untouched here, and slot -1 must not reach the index below.
    if (slot < 0) return;
    VirtualButton& b = g_Input.devices.virtualButtons.slots[slot];
    b.left = Arg_GetInt32(args, 0);
    b.top = Arg_GetInt32(args, 1);
    b.width = Arg_GetInt32(args, 2);
    b.height = Arg_GetInt32(args, 3);
    b.key = Arg_GetInt32(args, 4);
    // The edge lies one past the last column: left 10 and width 32 give right 42, so column 41 is
    // the last inside.
    b.right = b.left + b.width;
    b.bottom = b.top + b.height;
    b.u = b.v = 0;
    b.mouseButton = 0;
    b.flags = VIRTUAL_BUTTON_IN_USE;
    Value_SetReal(&result, b.index + 1);
}
KEY_BUILTIN(F_DeleteVirtualKey)
{
    // Zero flags are what VirtualButton_FindFree looks for, so the slot, and with it the same
    // handle, can be given out again.
    if (VirtualButton* b = Slot(args)) b->flags = 0;
}
KEY_BUILTIN(F_ShowVirtualKey)
{
    if (VirtualButton* b = Slot(args)) b->flags |= VIRTUAL_BUTTON_VISIBLE;
}
KEY_BUILTIN(F_HideVirtualKey)
{
    // Only the visible bit is cleared: flags 3 become 1, so the slot stays taken and can be shown
    // again.
    if (VirtualButton* b = Slot(args)) b->flags &= uint16_t(~VIRTUAL_BUTTON_VISIBLE);
}

const BuiltinRegistration kVirtualKeys[] = {
    {"virtual_key_add", F_AddVirtualKey, 5, 0},
    {"Quenzel_AddVirtualKey", F_AddVirtualKey, 5, 0},
    {"virtual_key_delete", F_DeleteVirtualKey, 1, 0},
    {"Quenzel_DeleteVirtualKey", F_DeleteVirtualKey, 1, 0},
    {"virtual_key_show", F_ShowVirtualKey, 1, 0},
    {"Quenzel_ShowVirtualKey", F_ShowVirtualKey, 1, 0},
    {"virtual_key_hide", F_HideVirtualKey, 1, 0},
    {"Quenzel_HideVirtualKey", F_HideVirtualKey, 1, 0},
};
}

void InitVirtualKeyFunctions() { Code_Function_AddTable(kVirtualKeys); }
