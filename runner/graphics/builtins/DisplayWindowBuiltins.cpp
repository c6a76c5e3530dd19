// Display and window built-ins. Each fetches its arguments and calls one display or window back-end.
#include "runner/graphics/builtins/DisplayWindowBuiltins.h"

#include "platform/window/Window.h"
#include "runner/core/ArgFetch.h"
#include "runner/graphics/GraphicsDevice.h"
#include "runner/graphics/VertexBatch.h"
#include "runner/graphics/builtins/GraphicsBuiltin.h"
#include "runner/graphics/display/DisplayModes.h"
#include "runner/graphics/display/WindowBackends.h"
#include "runner/graphics/view/ViewMouse.h"

#include <SDL.h>

#include <algorithm>

#include <vector>

namespace {

int I(const ScriptValue* args, int i) { return Arg_GetInt32(args, i); }
void Real(ScriptValue& result, double v) { Value_SetReal(&result, v); }
// Sets a countdown instead of calling GR_ResetDevice, so the built-in itself returns without
// resetting anything. Requests do not add up: a second one just sets the countdown to 1 again.
void RequestReset() { g_GraphicsDevice.resetCountdown = 1; }

GFX_BUILTIN(F_DisplayGetWidth) { Real(result, Display_GetWidth()); }
GFX_BUILTIN(F_DisplayGetHeight) { Real(result, Display_GetHeight()); }
GFX_BUILTIN(F_DisplayGetColourDepth) { Real(result, Display_GetColourDepth()); }
GFX_BUILTIN(F_DisplayGetFrequency) { Real(result, Display_GetFrequency()); }
GFX_BUILTIN(F_DisplayGetOrientation) { Real(result, Display_GetOrientation()); }

// A mode change, then the device reset whatever the answer.
void SetMode(ScriptValue& result, int w, int h, int hz, int bits)
{
    // Written before the reset, so the answer tells whether Display_SetAll accepted the mode and
    // says nothing about the reset.
    Real(result, Display_SetAll(w, h, hz, bits) ? 1 : 0);
    GR_ResetDevice();
}

// Parts the script does not name are passed as 0: display_set_size(800, 600) ends as
// Display_SetAll(800, 600, 0, 0).
GFX_BUILTIN(F_DisplaySetSize) { SetMode(result, I(args, 0), I(args, 1), 0, 0); }
// Frequency is the third number and depth the fourth, so a depth of 32 travels as (0, 0, 0, 32)
// and a frequency of 60 as (0, 0, 60, 0).
GFX_BUILTIN(F_DisplaySetColourDepth) { SetMode(result, 0, 0, 0, I(args, 0)); }
GFX_BUILTIN(F_DisplaySetFrequency) { SetMode(result, 0, 0, I(args, 0), 0); }
GFX_BUILTIN(F_DisplaySetAll) { SetMode(result, I(args, 0), I(args, 1), I(args, 2), I(args, 3)); }
// Takes its arguments in the order of display_set_all, but bypasses SetMode and so does not reset
// the device.
GFX_BUILTIN(F_DisplayTestAll) { Real(result, Display_TestAll(I(args, 0), I(args, 1), I(args, 2), I(args, 3)) ? 1 : 0); }

GFX_BUILTIN(F_DisplayReset)
{
    // Registered with one argument; the vertical-sync flag is read only when the call passes it.
    Display_SetAALevel(I(args, 0));
    if (argc >= 2) Display_SetVsync(Arg_GetBool(args, 1));
    // Comes last, so that both settings have been handed over before a reset is asked for.
    RequestReset();
}

GFX_BUILTIN(F_DisplayMouseGetX) { Real(result, Display_GetMouseX()); }
GFX_BUILTIN(F_DisplayMouseGetY) { Real(result, Display_GetMouseY()); }
GFX_BUILTIN(F_DisplayMouseSet) { Display_SetMouse(I(args, 0), I(args, 1)); }
// Fixed answers, whatever the arguments: names bound to F_Zero, such as window_get_showborder,
// report 0, and window_get_visible reports 1 through F_One.
GFX_BUILTIN(F_Zero) { Real(result, 0); }
GFX_BUILTIN(F_One) { Real(result, 1); }
// Accepts the call and changes nothing, not even result. Setters bound to it, such as
// window_set_showborder, therefore never alter what the matching getter answers.
GFX_BUILTIN(F_Nothing) {}

GFX_BUILTIN(F_GetVertexBufferMethod) { Real(result, g_Graphics.vertexBufferMethod.value); }

GFX_BUILTIN(F_SetVertexBufferMethod)
{
    // Vertices batched so far go out under the old method. The flush comes before the range check,
    // so it happens for a refused number too.
    GraphicsFlush();
    int method = I(args, 0);
    // Only 0, 1 and 2 get through; -1 or 3 leaves the method alone, and the script receives 0
    // either way.
    if (method >= 0 && method <= 2) GR_SetVertexBufferMethod(method);
    Real(result, 0);
}

GFX_BUILTIN(F_GetAlternateSync) { Real(result, g_GraphicsDevice.alternateSync ? 1 : 0); }

GFX_BUILTIN(F_SetAlternateSync)
{
    // There is no comparison with the old value, so setting the same flag again still asks for a
    // reset.
    g_GraphicsDevice.alternateSync = Arg_GetBool(args, 0);
    RequestReset();
    Real(result, 0);
}

GFX_BUILTIN(F_WindowSetFullscreen) { Window_SetFullscreen(Arg_GetBool(args, 0)); }
GFX_BUILTIN(F_WindowGetFullscreen) { Real(result, Window_GetFullscreen() ? 1 : 0); }
GFX_BUILTIN(F_WindowSetCaption) { Window_SetCaptionText(Arg_GetString(args, 0)); }

GFX_BUILTIN(F_WindowGetCaption)
{
    const char* caption = Window_GetCaption();
    // A null caption becomes an empty string, so the script receives a string in both cases.
    Value_SetString(&result, caption ? caption : "");
}

GFX_BUILTIN(F_WindowSetMinWidth) { Window_SetMinWidth(I(args, 0)); }
GFX_BUILTIN(F_WindowSetMaxWidth) { Window_SetMaxWidth(I(args, 0)); }
GFX_BUILTIN(F_WindowSetMinHeight) { Window_SetMinHeight(I(args, 0)); }
GFX_BUILTIN(F_WindowSetMaxHeight) { Window_SetMaxHeight(I(args, 0)); }
GFX_BUILTIN(F_WindowSetCursor) { Window_SetCursor(I(args, 0)); }
GFX_BUILTIN(F_WindowGetCursor) { Real(result, Window_GetCursor()); }
// The cast keeps the bit pattern and nothing is masked here: -1 is passed on as 0xFFFFFFFF.
GFX_BUILTIN(F_WindowSetColour) { Window_SetColour(uint32_t(I(args, 0))); }
// Only the low 24 bits reach the script, so 0xFF112233 is answered as 0x112233.
GFX_BUILTIN(F_WindowGetColour) { Real(result, Window_GetColour() & 0xFFFFFFu); }
GFX_BUILTIN(F_WindowSetPosition) { Window_SetPosition(I(args, 0), I(args, 1)); }
GFX_BUILTIN(F_WindowSetSize) { Window_SetSize(I(args, 0), I(args, 1)); }
GFX_BUILTIN(F_WindowSetRectangle) { Window_SetRectangle(I(args, 0), I(args, 1), I(args, 2), I(args, 3)); }

// The whole window, frame included, centred on the first display; the size stays.
GFX_BUILTIN(F_WindowCenter)
{
    SDL_Window* window = Window_GetHandle();
    SDL_DisplayMode mode;
    // Without a window, or when SDL cannot tell the mode of display 0, there is nothing to centre
    // against and the window stays where it is.
    if (!window || SDL_GetCurrentDisplayMode(0, &mode) != 0) return;
    int w = 0, h = 0, top = 0, left = 0, bottom = 0, right = 0;
    SDL_GetWindowSize(window, &w, &h);
    // SDL can fail to report the borders; with zeros the frame equals the client area, which is
    // then centred by itself.
    if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0) top = left = bottom = right = 0;
    int frameW = w + left + right, frameH = h + top + bottom;
    // SDL positions the client area, so left and top are added back to the corner of the centred
    // frame. On a 1920 x 1080 display, an 800 x 600 window with borders of 8 at the left, right
    // and bottom and 31 at the top has a frame of 816 x 639, giving x = 552 + 8 = 560 and y = 220
    // + 31 = 251.
    SDL_SetWindowPosition(window, (mode.w - frameW) / 2 + left, (mode.h - frameH) / 2 + top);
}

GFX_BUILTIN(F_WindowGetX) { Real(result, Window_GetX()); }
GFX_BUILTIN(F_WindowGetY) { Real(result, Window_GetY()); }
GFX_BUILTIN(F_WindowGetWidth) { Real(result, Window_GetWidth()); }
GFX_BUILTIN(F_WindowGetHeight) { Real(result, Window_GetHeight()); }

GFX_BUILTIN(F_WindowGetVisibleRects)
{
    std::vector<double> rects;
    int count = Window_GetVisibleRects(Arg_GetReal(args, 0), Arg_GetReal(args, 1), Arg_GetReal(args, 2),
                                       Arg_GetReal(args, 3), &rects);
    // Releases what result held before elements are written into it.
    Value_Free(&result);
    // Eight numbers belong to each rectangle. The smaller bound wins, so a count of 2 with only 12
    // numbers present copies 12, and a negative count copies none. With n = 0 the loop does not
    // run and no element is set.
    size_t n = std::min(rects.size(), size_t(count > 0 ? count : 0) * 8);
    // The test looks at i before the decrement, which lets an unsigned index reach 0 and stop: n =
    // 8 writes elements 7 down to 0.
    for (size_t i = n; i-- > 0;) {  // the last element first: the row is sized once
        ScriptValue v = Value_MakeReal(rects[i]);
        Value_SetIndexed(&result, &v, int32_t(i));
    }
}

GFX_BUILTIN(F_WindowMouseGetX) { Real(result, Window_GetMouseX()); }
GFX_BUILTIN(F_WindowMouseGetY) { Real(result, Window_GetMouseY()); }
GFX_BUILTIN(F_WindowMouseSet) { Window_SetMouse(I(args, 0), I(args, 1)); }
GFX_BUILTIN(F_WindowViewMouseGetX) { Real(result, Window_GetViewMouseX(I(args, 0))); }
GFX_BUILTIN(F_WindowViewMouseGetY) { Real(result, Window_GetViewMouseY(I(args, 0))); }
// The script passes no argument to the two views getters, so the number handed on is fixed at 0.
GFX_BUILTIN(F_WindowViewsMouseGetX) { Real(result, Window_GetViewsMouseX(0)); }
GFX_BUILTIN(F_WindowViewsMouseGetY) { Real(result, Window_GetViewsMouseY(0)); }

// The third column is the argument count and has to cover the indexes the handler reads:
// F_WindowSetRectangle reads 0 to 3 and is registered with 4. Handlers that read further, as
// F_DisplayReset does, must check argc first. The color and colour spellings are separate rows
// sharing one handler.
const BuiltinRegistration kDisplayWindowBuiltins[] = {
    {"display_get_width", F_DisplayGetWidth, 0, 0},
    {"display_get_height", F_DisplayGetHeight, 0, 0},
    {"display_get_colordepth", F_DisplayGetColourDepth, 0, 0},
    {"display_get_frequency", F_DisplayGetFrequency, 0, 0},
    {"display_get_orientation", F_DisplayGetOrientation, 0, 0},
    {"display_set_size", F_DisplaySetSize, 2, 0},
    {"display_set_colordepth", F_DisplaySetColourDepth, 1, 0},
    {"display_set_frequency", F_DisplaySetFrequency, 1, 0},
    {"display_set_all", F_DisplaySetAll, 4, 0},
    {"display_test_all", F_DisplayTestAll, 4, 0},
    {"display_reset", F_DisplayReset, 1, 0},
    {"display_mouse_get_x", F_DisplayMouseGetX, 0, 0},
    {"display_mouse_get_y", F_DisplayMouseGetY, 0, 0},
    {"display_mouse_set", F_DisplayMouseSet, 2, 0},
    {"display_set_ui_visibility", F_Zero, 1, 0},
    {"display_get_windows_vertex_buffer_method", F_GetVertexBufferMethod, 0, 0},
    {"display_set_windows_vertex_buffer_method", F_SetVertexBufferMethod, 1, 0},
    {"display_get_windows_alternate_sync", F_GetAlternateSync, 0, 0},
    {"display_set_windows_alternate_sync", F_SetAlternateSync, 1, 0},
    {"window_set_visible", F_Nothing, 1, 0},
    {"window_get_visible", F_One, 0, 0},
    {"window_set_fullscreen", F_WindowSetFullscreen, 1, 0},
    {"window_get_fullscreen", F_WindowGetFullscreen, 0, 0},
    {"window_set_showborder", F_Nothing, 1, 0},
    {"window_get_showborder", F_Zero, 0, 0},
    {"window_set_showicons", F_Nothing, 1, 0},
    {"window_get_showicons", F_Zero, 0, 0},
    {"window_set_stayontop", F_Nothing, 1, 0},
    {"window_get_stayontop", F_Zero, 0, 0},
    {"window_set_sizeable", F_Nothing, 1, 0},
    {"window_get_sizeable", F_Zero, 0, 0},
    {"window_set_caption", F_WindowSetCaption, 1, 0},
    {"window_get_caption", F_WindowGetCaption, 0, 0},
    {"window_set_min_width", F_WindowSetMinWidth, 1, 0},
    {"window_set_max_width", F_WindowSetMaxWidth, 1, 0},
    {"window_set_min_height", F_WindowSetMinHeight, 1, 0},
    {"window_set_max_height", F_WindowSetMaxHeight, 1, 0},
    {"window_set_cursor", F_WindowSetCursor, 1, 0},
    {"window_get_cursor", F_WindowGetCursor, 0, 0},
    {"window_set_color", F_WindowSetColour, 1, 0},
    {"window_set_colour", F_WindowSetColour, 1, 0},
    {"window_get_color", F_WindowGetColour, 0, 0},
    {"window_get_colour", F_WindowGetColour, 0, 0},
    {"window_set_position", F_WindowSetPosition, 2, 0},
    {"window_set_size", F_WindowSetSize, 2, 0},
    {"window_set_rectangle", F_WindowSetRectangle, 4, 0},
    {"window_center", F_WindowCenter, 0, 0},
    {"window_default", F_Nothing, 0, 0},
    {"window_get_x", F_WindowGetX, 0, 0},
    {"window_get_y", F_WindowGetY, 0, 0},
    {"window_get_width", F_WindowGetWidth, 0, 0},
    {"window_get_height", F_WindowGetHeight, 0, 0},
    {"window_get_visible_rects", F_WindowGetVisibleRects, 4, 0},
    {"window_mouse_get_x", F_WindowMouseGetX, 0, 0},
    {"window_mouse_get_y", F_WindowMouseGetY, 0, 0},
    {"window_mouse_set", F_WindowMouseSet, 2, 0},
    {"window_view_mouse_get_x", F_WindowViewMouseGetX, 1, 0},
    {"window_view_mouse_get_y", F_WindowViewMouseGetY, 1, 0},
    {"window_views_mouse_get_x", F_WindowViewsMouseGetX, 0, 0},
    {"window_views_mouse_get_y", F_WindowViewsMouseGetY, 0, 0},
    {"window_view_mouse_set", F_Nothing, 3, 0},
    {"window_views_mouse_set", F_Nothing, 2, 0},
};

} // namespace

void DisplayWindow_RegisterBuiltins() { Code_Function_AddTable(kDisplayWindowBuiltins); }
