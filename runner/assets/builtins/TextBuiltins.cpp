// draw_set_font, the alignments, string_width/height and every draw_text form. Measuring takes a string
// argument; drawing takes a value of any kind and draws its text form.
#include "runner/assets/builtins/TextBuiltins.h"

#include "runner/assets/Text.h"
#include "runner/assets/builtins/AssetBuiltin.h"
#include "runner/core/ValueText.h"
#include "runner/graphics/draw/Primitives.h"

namespace {

// Script calls arrive through the table near the end; each handler reads its arguments by position
// with these short readers and forwards them to a Text_ function, keeping no state here. Measuring
// handlers write a real into the result, while setters and drawing handlers leave the result
// alone. Forms without separation and width pass -1 in those places, so a plain form and its ext
// form share one Text_ call.
int32_t I(const ScriptValue* args, int i) { return Arg_GetInt32(args, i); }
float F(const ScriptValue* args, int i) { return Arg_GetFloat(args, i); }
// Colours are read as signed 32-bit integers and reinterpreted, so the bit pattern survives: -1
// becomes 0xFFFFFFFF.
uint32_t C(const ScriptValue* args, int i) { return uint32_t(Arg_GetInt32(args, i)); }
void Real(ScriptValue& result, double v) { result = Value_MakeReal(v); }

// The text form of a value, freed when it goes out of scope.
struct ValueText {
    // Zeroed before the conversion runs, because c_str tests start for null.
    TextBuffer buffer{};
    explicit ValueText(ScriptValue* value) { Value_ToText(&buffer, value); }
    ~ValueText() { TextBuffer_Free(&buffer); }
    // A copy would hold the same buffer and free it a second time, hence no copying.
    ValueText(const ValueText&) = delete;
    ValueText& operator=(const ValueText&) = delete;
    // Never returns null. The pointer belongs to this object and dies with it.
    const char* c_str() const { return buffer.start ? buffer.start : ""; }
};

ASSET_BUILTIN(F_DrawSetFont) { Builtin_DrawSetFont(I(args, 0)); }
ASSET_BUILTIN(F_DrawSetHAlign) { Text_SetHAlign(I(args, 0)); }
ASSET_BUILTIN(F_DrawSetVAlign) { Text_SetVAlign(I(args, 0)); }

ASSET_BUILTIN(F_StringWidth)
{
    // When no string comes back, nothing is measured and the result stays as it was on entry; the
    // other measuring handlers do the same.
    if (const char* text = Arg_GetString(args, 0)) Real(result, Text_Width(text, -1));
}
ASSET_BUILTIN(F_StringHeight)
{
    if (const char* text = Arg_GetString(args, 0)) Real(result, Text_Height(text, -1, -1));
}
// The separation does not change a width.
ASSET_BUILTIN(F_StringWidthExt)
{
    // Argument 2 is the wrapping width; argument 1, the separation, is skipped.
    if (const char* text = Arg_GetString(args, 0)) Real(result, Text_Width(text, I(args, 2)));
}
ASSET_BUILTIN(F_StringHeightExt)
{
    if (const char* text = Arg_GetString(args, 0)) Real(result, Text_Height(text, I(args, 1), I(args, 2)));
}

// The temporary ValueText lives until the end of the full statement, so its text is valid
// throughout the call and freed straight after. Splitting this up and keeping only the c_str
// pointer would leave it dangling.
ASSET_BUILTIN(F_DrawText) { Text_Draw(F(args, 0), F(args, 1), ValueText(&args[2]).c_str(), -1, -1); }
ASSET_BUILTIN(F_DrawTextExt) { Text_Draw(F(args, 0), F(args, 1), ValueText(&args[2]).c_str(), I(args, 3), I(args, 4)); }

ASSET_BUILTIN(F_DrawTextTransformed)
{
    Text_DrawTransformed(F(args, 0), F(args, 1), ValueText(&args[2]).c_str(), -1, -1, F(args, 3), F(args, 4), F(args, 5));
}
ASSET_BUILTIN(F_DrawTextExtTransformed)
{
    // Separation and width take arguments 3 and 4, which moves the scales and angle to 5, 6 and 7;
    // the form without them reads those from 3, 4 and 5.
    Text_DrawTransformed(F(args, 0), F(args, 1), ValueText(&args[2]).c_str(), I(args, 3), I(args, 4), F(args, 5),
                         F(args, 6), F(args, 7));
}

ASSET_BUILTIN(F_DrawTextColour)
{
    Text_DrawColour(F(args, 0), F(args, 1), ValueText(&args[2]).c_str(), -1, -1, C(args, 3), C(args, 4), C(args, 5),
                    C(args, 6), F(args, 7));
}
ASSET_BUILTIN(F_DrawTextExtColour)
{
    Text_DrawColour(F(args, 0), F(args, 1), ValueText(&args[2]).c_str(), I(args, 3), I(args, 4), C(args, 5), C(args, 6),
                    C(args, 7), C(args, 8), F(args, 9));
}
ASSET_BUILTIN(F_DrawTextTransformedColour)
{
    Text_DrawTransformedColour(F(args, 0), F(args, 1), ValueText(&args[2]).c_str(), -1, -1, F(args, 3), F(args, 4),
                               F(args, 5), C(args, 6), C(args, 7), C(args, 8), C(args, 9), F(args, 10));
}
ASSET_BUILTIN(F_DrawTextExtTransformedColour)
{
    // The longest form: text at 2, separation and width at 3 and 4, scales and angle at 5 to 7,
    // four colours at 8 to 11 and a final float at 12.
    Text_DrawTransformedColour(F(args, 0), F(args, 1), ValueText(&args[2]).c_str(), I(args, 3), I(args, 4), F(args, 5),
                               F(args, 6), F(args, 7), C(args, 8), C(args, 9), C(args, 10), C(args, 11), F(args, 12));
}

// The first number is one more than the highest argument index the handler reads (13 for a handler
// that reads index 12), so change both together. Color and colour spellings share a handler.
const BuiltinRegistration kFunctions[] = {
    {"draw_set_font", F_DrawSetFont, 1, 0},
    {"draw_set_halign", F_DrawSetHAlign, 1, 0},
    {"draw_set_valign", F_DrawSetVAlign, 1, 0},
    {"string_width", F_StringWidth, 1, 0},
    {"string_height", F_StringHeight, 1, 0},
    {"string_width_ext", F_StringWidthExt, 3, 0},
    {"string_height_ext", F_StringHeightExt, 3, 0},
    {"draw_text", F_DrawText, 3, 0},
    {"draw_text_ext", F_DrawTextExt, 5, 0},
    {"draw_text_transformed", F_DrawTextTransformed, 6, 0},
    {"draw_text_ext_transformed", F_DrawTextExtTransformed, 8, 0},
    {"draw_text_color", F_DrawTextColour, 8, 0},
    {"draw_text_colour", F_DrawTextColour, 8, 0},
    {"draw_text_transformed_color", F_DrawTextTransformedColour, 11, 0},
    {"draw_text_transformed_colour", F_DrawTextTransformedColour, 11, 0},
    {"draw_text_ext_color", F_DrawTextExtColour, 10, 0},
    {"draw_text_ext_colour", F_DrawTextExtColour, 10, 0},
    {"draw_text_ext_transformed_color", F_DrawTextExtTransformedColour, 13, 0},
    {"draw_text_ext_transformed_colour", F_DrawTextExtTransformedColour, 13, 0},
};

} // namespace

void Text_RegisterBuiltins() { Code_Function_AddTable(kFunctions); }

// The script handler calls this too, so both routes set the font the same way.
void Builtin_DrawSetFont(int32_t font) { Text_SetFont(font); }
