// Tilt, screen density, the GUI layer's size, and the application surface switches: the platform-service
// built-ins over the graphics tables.
#include <SDL.h>

#include <cmath>

#include "runner/core/ArgFetch.h"
#include "runner/graphics/GraphicsDevice.h"
#include "runner/graphics/view/AppSurface.h"
#include "runner/services/platform/PlatformBuiltins.h"

namespace {
// Answers script queries about the device and display, and passes GUI and application surface
// settings on to the graphics code. The GUI setters and getters meet in g_AppView.gui, with the
// back buffer size in g_GraphicsDevice as the fallback for an unset GUI size. Screen density is
// asked from SDL on each call, while tilt and keypad are read from a static record that starts at
// zero and false. Platform_RegisterDevice hands over the table that ties script names to these
// functions.
struct DeviceExtras {
    float tilt[3] = {};     // nothing on this platform moves them
    bool keypadOpen = false;
};
DeviceExtras g_DeviceExtras; // kept: nothing on this platform writes it

// The screen's dots per inch, 96 when the display cannot say.
int ScreenDpi(bool horizontal)
{
    float h = 0, v = 0;
    // The display is queried only once SDL's video subsystem is running; otherwise, or when SDL
    // reports an error, 96 stands in. Display 0 is the one asked, and the diagonal value is not
    // requested.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || SDL_GetDisplayDPI(0, nullptr, &h, &v) != 0) return 96;
    float dpi = horizontal ? h : v;
    // The fraction is cut off, not rounded: 95.8 gives 95. A zero or negative density counts as
    // unknown.
    return dpi > 0 ? static_cast<int>(dpi) : 96;
}

PLATFORM_BUILTIN(F_TiltX) { Value_SetReal(&result, g_DeviceExtras.tilt[0]); }
PLATFORM_BUILTIN(F_TiltY) { Value_SetReal(&result, g_DeviceExtras.tilt[1]); }
PLATFORM_BUILTIN(F_TiltZ) { Value_SetReal(&result, g_DeviceExtras.tilt[2]); }
PLATFORM_BUILTIN(F_IsKeypadOpen) { Value_SetReal(&result, g_DeviceExtras.keypadOpen ? 1 : 0); }
PLATFORM_BUILTIN(F_DpiX) { Value_SetReal(&result, ScreenDpi(true)); }
PLATFORM_BUILTIN(F_DpiY) { Value_SetReal(&result, ScreenDpi(false)); }
PLATFORM_BUILTIN(F_SetGuiSize)
{
    Display_SetGUISize(Arg_GetInt32(args, 0), Arg_GetInt32(args, 1));
    Value_SetReal(&result, 0);
}
// As many of x scale, y scale, x offset and y offset as the call passes.
PLATFORM_BUILTIN(F_SetGuiMaximise)
{
    // Must come before the field writes, so that the values the script passes are the ones that
    // stand. A call with one argument replaces xScale and leaves the other three as this call left
    // them.
    Display_SetGUIMaximise(false, 1.0f, 1.0f, false, 0, 0);
    if (argc > 0) g_AppView.gui.xScale = Arg_GetFloat(args, 0);
    if (argc > 1) g_AppView.gui.yScale = Arg_GetFloat(args, 1);
    if (argc > 2) g_AppView.gui.xOffset = Arg_GetFloat(args, 2);
    if (argc > 3) g_AppView.gui.yOffset = Arg_GetFloat(args, 3);
    // Needed when the call comes in the middle of GUI drawing, where matrices are already in use;
    // outside it, the fields are just stored.
    if (argc > 0 && g_AppView.gui.drawing) GR_ApplyGUIMatrices();
}
PLATFORM_BUILTIN(F_GetGuiWidth)
{
    // A negative width means none was set, and the back buffer's width is reported. Zero counts as
    // set and is returned as it is.
    Value_SetReal(&result, g_AppView.gui.width >= 0 ? g_AppView.gui.width : g_GraphicsDevice.backWidth);
}
PLATFORM_BUILTIN(F_GetGuiHeight)
{
    Value_SetReal(&result, g_AppView.gui.height >= 0 ? g_AppView.gui.height : g_GraphicsDevice.backHeight);
}
PLATFORM_BUILTIN(F_SurfaceEnable) { AppSurface_Enable(Arg_GetBool(args, 0)); }
PLATFORM_BUILTIN(F_SurfaceDrawEnable) { AppSurface_DrawEnable(Arg_GetBool(args, 0)); }
PLATFORM_BUILTIN(F_SurfaceIsEnabled) { Value_SetReal(&result, AppSurface_IsEnabled() ? 1 : 0); }
PLATFORM_BUILTIN(F_GetPosition)
{
    int edges[4];
    GR_GetAppSurfaceRect(&edges[0], &edges[1], &edges[2], &edges[3]);
    // Releases what the result held before the indexed writes below turn it into a row of four
    // numbers.
    Value_Free(&result);
    for (int i = 3; i >= 0; --i) { // the last element first: the row is sized once
        ScriptValue v = Value_MakeReal(edges[i]);
        Value_SetIndexed(&result, &v, i);
    }
}

// Where a built-in has two names, both rows point to the same function, so the two cannot drift
// apart.
const BuiltinRegistration kDevice[] = {
    {"device_get_tilt_x", F_TiltX, 0, 0},
    {"Quenzel_GetTiltX", F_TiltX, 0, 0},
    {"device_get_tilt_y", F_TiltY, 0, 0},
    {"Quenzel_GetTiltY", F_TiltY, 0, 0},
    {"device_get_tilt_z", F_TiltZ, 0, 0},
    {"Quenzel_GetTiltZ", F_TiltZ, 0, 0},
    {"device_is_keypad_open", F_IsKeypadOpen, 0, 0},
    {"Quenzel_IsKeypadOpen", F_IsKeypadOpen, 0, 0},
    {"display_get_dpi_x", F_DpiX, 0, 0},
    {"display_get_dpi_y", F_DpiY, 0, 0},
    {"display_set_gui_size", F_SetGuiSize, 2, 0},
    {"display_set_gui_maximise", F_SetGuiMaximise, 2, 0},
    {"display_get_gui_width", F_GetGuiWidth, 0, 0},
    {"display_get_gui_height", F_GetGuiHeight, 0, 0},
    {"application_surface_enable", F_SurfaceEnable, 1, 1},
    {"application_surface_draw_enable", F_SurfaceDrawEnable, 1, 1},
    {"application_surface_is_enabled", F_SurfaceIsEnabled, 0, 1},
    {"application_get_position", F_GetPosition, 0, 0},
};
}

void Platform_RegisterDevice() { Code_Function_AddTable(kDevice); }
