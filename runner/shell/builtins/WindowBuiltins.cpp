// The miscellaneous family's window, clipboard and process built-ins: handles of the main window and the
// graphics device, the clipboard as UTF-8 text, the window title and the process priority.
#include "runner/shell/builtins/MiscBuiltins.h"

#include "platform/window/Window.h"
#include "runner/builtins/BuiltinDefine.h"
#include "runner/core/ArgFetch.h"
#include "runner/graphics/GraphicsDevice.h"

#include <SDL.h>
#include <sys/resource.h>

namespace {

// Handles, never addresses: the window's id (0 without a window) and 1 for the one device.
void SetHandle(ScriptValue& result, intptr_t handle)
{
    Value_Free(&result);
    result.ptr = reinterpret_cast<void*>(handle);
    result.flags = 0;
    result.kind = VALUE_PTR;
}

VEXA_BUILTIN(F_WindowHandle) { SetHandle(result, g_Window.handle ? intptr_t(SDL_GetWindowID(g_Window.handle)) : 0); }
VEXA_BUILTIN(F_WindowDevice) { SetHandle(result, g_GraphicsDevice.exists ? 1 : 0); }

bool ClipboardReady() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

VEXA_BUILTIN(F_ClipboardHasText) { Value_SetReal(&result, ClipboardReady() && SDL_HasClipboardText() ? 1 : 0); }

VEXA_BUILTIN(F_ClipboardGetText)
{
    char* text = ClipboardReady() ? SDL_GetClipboardText() : nullptr;
    Value_SetString(&result, text ? text : "");
    SDL_free(text);
}

// An argument without text answers 0 and leaves the clipboard alone; the empty text empties it.
VEXA_BUILTIN(F_ClipboardSetText)
{
    const char* text = args[0].Kind() == VALUE_UNDEFINED ? nullptr : Arg_GetString(args, 0);
    if (!text) {
        Value_SetReal(&result, 0);
        return;
    }
    if (ClipboardReady()) SDL_SetClipboardText(text);
}

VEXA_BUILTIN(F_SetApplicationTitle) { Window_SetCaption(Builtin_TextArg(args, 0)); }

int SetNice(int nice) { return setpriority(PRIO_PROCESS, 0, nice); }
int (*g_setNice)(int) = SetNice; // kept: test seam

// Refusals (raising the priority needs a privilege) are ignored.
VEXA_BUILTIN(F_SetProgramPriority) { g_setNice(Process_NiceForPriority(Arg_GetInt32(args, 0))); }

const BuiltinRegistration kWindowBuiltins[] = {
    {"window_handle", F_WindowHandle, 0, 0},
    {"window_device", F_WindowDevice, 0, 0},
};
const BuiltinRegistration kProcessBuiltins[] = {
    {"set_program_priority", F_SetProgramPriority, 1, 0},
    {"set_application_title", F_SetApplicationTitle, 1, 0},
};
const BuiltinRegistration kClipboardBuiltins[] = {
    {"clipboard_has_text", F_ClipboardHasText, 0, 0},
    {"clipboard_set_text", F_ClipboardSetText, 1, 0},
    {"clipboard_get_text", F_ClipboardGetText, 0, 0},
};

} // namespace

// The priority levels -3 (idle) .. 3 as nice values; 3 gets the highest level short of real-time
// scheduling, which a game may not take. Every other value is normal.
int Process_NiceForPriority(int32_t priority)
{
    switch (priority) {
    case -3: return 19;
    case -2: return 10;
    case -1: return 5;
    case 1: return -5;
    case 2:
    case 3: return -10;
    default: return 0;
    }
}

void Process_SetNiceTestSeam(int (*setNice)(int nice)) { g_setNice = setNice ? setNice : SetNice; }

void Misc_RegisterWindowBuiltins() { Code_Function_AddTable(kWindowBuiltins); }
void Misc_RegisterProcessBuiltins() { Code_Function_AddTable(kProcessBuiltins); }
void Misc_RegisterClipboardBuiltins() { Code_Function_AddTable(kClipboardBuiltins); }
