// Colour, alpha, blend and draw-state built-ins.
#include "runner/graphics/builtins/DrawStateBuiltins.h"
#include "runner/graphics/GraphicsState.h"

#include "runner/core/ArgFetch.h"
#include "runner/graphics/GraphicsDevice.h"
#include "runner/graphics/GraphicsStates.h"
#include "runner/graphics/builtins/GraphicsBuiltin.h"
#include "runner/graphics/display/ColourHSV.h"
#include "runner/graphics/draw/Primitives.h"
#include "runner/graphics/texture/TexturePage.h"
#include "runner/graphics/view/ViewMouse.h"
#include "runner/instance/InstanceState.h"
#include "runner/instance/builtinvars/BuiltinVariableState.h"

#include <algorithm>

namespace {

// Gives scripts the draw colour and alpha, blending, alpha test, clearing, pixel reads and a few
// switches kept in g_Graphics. Handlers convert their arguments and pass them to the GR_
// functions, or work out colour arithmetic on the spot. Packed colours hold red in the low byte,
// then green, then blue, and both the maker and the component getters rely on that layout. The two
// Builtin_ functions do the work of make_colour_rgb and draw_set_blend_mode, so a direct call and
// a script call give the same result.
int I(const ScriptValue* args, int i) { return Arg_GetInt32(args, i); }
float F(const ScriptValue* args, int i) { return Arg_GetFloat(args, i); }
bool B(const ScriptValue* args, int i) { return Arg_GetBool(args, i); }
void Real(ScriptValue& result, double v) { Value_SetReal(&result, v); }

// The top byte is dropped, so a colour cannot carry an alpha: 0x800000FF is set as 0x0000FF. Alpha
// has its own setter.
GFX_BUILTIN(F_DrawSetColour) { GR_SetColour(uint32_t(I(args, 0)) & 0xFFFFFF); }
GFX_BUILTIN(F_DrawGetColour) { Real(result, GR_GetColour() & 0xFFFFFF); }
GFX_BUILTIN(F_DrawSetAlpha) { GR_SetAlpha(F(args, 0)); }
GFX_BUILTIN(F_DrawGetAlpha) { Real(result, GR_GetAlpha()); }

GFX_BUILTIN(F_MakeColourRgb) { Real(result, Builtin_MakeColourRgb(I(args, 0), I(args, 1), I(args, 2))); }

// Components keep their low 8 bits and are not clamped: 256 becomes 0 and -1 becomes 255. The RGB
// maker does no such masking.
GFX_BUILTIN(F_MakeColourHsv) { Real(result, Colour_HSVToRGB(I(args, 0) & 0xFF, I(args, 1) & 0xFF, I(args, 2) & 0xFF)); }
// The three getters undo the packing by division: 0x336699 gives red 153, green 102 and blue 51.
// The remainder is what removes the components above the wanted one.
GFX_BUILTIN(F_ColourGetRed) { Real(result, I(args, 0) % 256); }
GFX_BUILTIN(F_ColourGetGreen) { Real(result, (I(args, 0) / 256) % 256); }
GFX_BUILTIN(F_ColourGetBlue) { Real(result, (I(args, 0) / 65536) % 256); }
// Hue, saturation and value each run the full conversion and keep one field of it.
GFX_BUILTIN(F_ColourGetHue) { Real(result, Colour_RGBToHSV(uint32_t(I(args, 0))).hue); }
GFX_BUILTIN(F_ColourGetSaturation) { Real(result, Colour_RGBToHSV(uint32_t(I(args, 0))).saturation); }
GFX_BUILTIN(F_ColourGetValue) { Real(result, Colour_RGBToHSV(uint32_t(I(args, 0))).value); }
GFX_BUILTIN(F_MergeColour) { Real(result, GR_MergeColour(uint32_t(I(args, 0)), uint32_t(I(args, 1)), F(args, 2))); }
GFX_BUILTIN(F_DrawSetBlendMode) { Builtin_DrawSetBlendMode(I(args, 0)); }
GFX_BUILTIN(F_DrawSetBlendModeExt) { GR_SetBlendModeExt(I(args, 0), I(args, 1)); }
GFX_BUILTIN(F_DrawSetColourWriteEnable) { GR_SetColourWriteEnable(B(args, 0), B(args, 1), B(args, 2), B(args, 3)); }
GFX_BUILTIN(F_DrawSetAlphaTest) { GR_SetAlphaTest(B(args, 0)); }
GFX_BUILTIN(F_DrawGetAlphaTest) { Real(result, GR_GetAlphaTest() ? 1 : 0); }
GFX_BUILTIN(F_DrawSetAlphaTestRef) { GR_SetAlphaTestRef(I(args, 0)); }
GFX_BUILTIN(F_DrawGetAlphaTestRef) { Real(result, GR_GetAlphaTestRef()); }
// Unlike in draw_set_colour, the colour is passed on with its top byte.
GFX_BUILTIN(F_DrawClear) { GR_DrawClear(uint32_t(I(args, 0))); }
GFX_BUILTIN(F_DrawClearAlpha) { GR_DrawClearAlpha(uint32_t(I(args, 0)), F(args, 1)); }

// Scripts give room coordinates. They go through the current view to a screen pixel before the
// read, so the same room position can read another pixel once the view has moved.
uint32_t PixelThroughView(const ScriptValue* args)
{
    int x = 0, y = 0;
    GR_RoomToScreen(g_Instance.builtins.viewCurrent, F(args, 0), F(args, 1), &x, &y);
    return GR_GetPixel(x, y);
}

GFX_BUILTIN(F_DrawGetPixelExt) { Real(result, PixelThroughView(args)); }
// Removes the top byte that draw_getpixel_ext keeps: a pixel of 0xFF102030 is answered as
// 0x102030.
GFX_BUILTIN(F_DrawGetPixel) { Real(result, PixelThroughView(args) & 0xFFFFFF); }

GFX_BUILTIN(F_DrawEnableDrawEvent)
{
    // Stores the flag and nothing more; the call itself neither draws nor cancels anything.
    g_Graphics.drawEventsEnabled = B(args, 0);
}

GFX_BUILTIN(F_DrawEnableSwfAA) { g_Graphics.vectorSpriteAA.enabled = B(args, 0); }
// Limited on the way in, so the getter returns the limited level: after setting 2.5 it answers 1.
// The level is kept apart from the enabled switch, and setting one does not touch the other.
GFX_BUILTIN(F_DrawSetSwfAALevel) { g_Graphics.vectorSpriteAA.level = std::clamp(F(args, 0), 0.0f, 1.0f); }
GFX_BUILTIN(F_DrawGetSwfAALevel) { Real(result, g_Graphics.vectorSpriteAA.level); }
GFX_BUILTIN(F_ShaderEnableCornerId) { g_Graphics.cornerIdEnabled = B(args, 0); }

// A script name is reachable only through its own row, so a colour function needs one for each
// spelling. make_colour and make_colour_rgb are two names for the same handler.
const BuiltinRegistration kDrawStateBuiltins[] = {
    {"draw_set_color", F_DrawSetColour, 1, 0},
    {"draw_set_colour", F_DrawSetColour, 1, 0},
    {"draw_get_color", F_DrawGetColour, 0, 0},
    {"draw_get_colour", F_DrawGetColour, 0, 0},
    {"draw_set_alpha", F_DrawSetAlpha, 1, 0},
    {"draw_get_alpha", F_DrawGetAlpha, 0, 0},
    {"make_color", F_MakeColourRgb, 3, 0},
    {"make_colour", F_MakeColourRgb, 3, 0},
    {"make_color_rgb", F_MakeColourRgb, 3, 0},
    {"make_colour_rgb", F_MakeColourRgb, 3, 0},
    {"make_color_hsv", F_MakeColourHsv, 3, 0},
    {"make_colour_hsv", F_MakeColourHsv, 3, 0},
    {"color_get_red", F_ColourGetRed, 1, 0},
    {"colour_get_red", F_ColourGetRed, 1, 0},
    {"color_get_green", F_ColourGetGreen, 1, 0},
    {"colour_get_green", F_ColourGetGreen, 1, 0},
    {"color_get_blue", F_ColourGetBlue, 1, 0},
    {"colour_get_blue", F_ColourGetBlue, 1, 0},
    {"color_get_hue", F_ColourGetHue, 1, 0},
    {"colour_get_hue", F_ColourGetHue, 1, 0},
    {"color_get_saturation", F_ColourGetSaturation, 1, 0},
    {"colour_get_saturation", F_ColourGetSaturation, 1, 0},
    {"color_get_value", F_ColourGetValue, 1, 0},
    {"colour_get_value", F_ColourGetValue, 1, 0},
    {"merge_color", F_MergeColour, 3, 0},
    {"merge_colour", F_MergeColour, 3, 0},
    {"draw_set_blend_mode", F_DrawSetBlendMode, 1, 0},
    {"draw_set_blend_mode_ext", F_DrawSetBlendModeExt, 2, 0},
    {"draw_set_color_write_enable", F_DrawSetColourWriteEnable, 4, 0},
    {"draw_set_colour_write_enable", F_DrawSetColourWriteEnable, 4, 0},
    {"draw_set_alpha_test", F_DrawSetAlphaTest, 1, 0},
    {"draw_get_alpha_test", F_DrawGetAlphaTest, 0, 0},
    {"draw_set_alpha_test_ref_value", F_DrawSetAlphaTestRef, 1, 0},
    {"draw_get_alpha_test_ref_value", F_DrawGetAlphaTestRef, 0, 0},
    {"draw_clear", F_DrawClear, 1, 0},
    {"draw_clear_alpha", F_DrawClearAlpha, 2, 0},
    {"draw_getpixel_ext", F_DrawGetPixelExt, 2, 0},
    {"draw_getpixel", F_DrawGetPixel, 2, 0},
    {"draw_enable_drawevent", F_DrawEnableDrawEvent, 1, 0},
    {"draw_enable_swf_aa", F_DrawEnableSwfAA, 1, 0},
    {"draw_set_swf_aa_level", F_DrawSetSwfAALevel, 1, 0},
    {"draw_get_swf_aa_level", F_DrawGetSwfAALevel, 0, 0},
    {"shader_enable_corner_id", F_ShaderEnableCornerId, 1, 0},
};

} // namespace

// Unsigned arithmetic gives the wrap a defined result, which signed overflow would not have. (255,
// 128, 0) gives 255 + 32768 = 33023. A component above 255 carries into the next one: red 256 with
// the others 0 is the same colour as green 1.
int32_t Builtin_MakeColourRgb(int32_t r, int32_t g, int32_t b)
{
    // 32-bit integer arithmetic: nothing is clamped or masked, an overflow wraps.
    return int32_t(uint32_t(r) + uint32_t(g) * 256u + uint32_t(b) * 65536u);
}

// Unlike gpu_set_blendmode, it adds no write to GPURS_SepAlphaEnable of its own.
void Builtin_DrawSetBlendMode(int32_t mode) { GR_SetBlendMode(mode); }

void DrawState_RegisterBuiltins() { Code_Function_AddTable(kDrawStateBuiltins); }
