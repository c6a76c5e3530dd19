// Font built-ins over the font table; missing fonts and sprites are reported with fixed texts.
#include "runner/assets/builtins/FontBuiltins.h"

#include "runner/assets/Font.h"
#include "runner/assets/FontTable.h"
#include "runner/assets/SpriteTable.h"
#include "runner/assets/builtins/AssetBuiltin.h"
#include "runner/core/ErrorReport.h"

namespace {

// Lets scripts query fonts and add, replace or delete them at run time by turning script arguments
// into calls on the font table. The built-ins read their arguments by position, test that the font
// or sprite they need exists, and write one number or text into the result. Fonts live behind the
// Font_ functions; no changing state is kept here. The names become callable once
// InitFontFunctions has handed the table at the end to the registry.
void Real(ScriptValue& result, double v) { result = Value_MakeReal(v); }
int32_t I(const ScriptValue* args, int i) { return Arg_GetInt32(args, i); }

ASSET_BUILTIN(F_FontExists) { Real(result, Font_Exists(I(args, 0)) ? 1 : 0); }
ASSET_BUILTIN(F_FontGetName) { Value_SetString(&result, Font_GetName(I(args, 0))); }

ASSET_BUILTIN(F_FontGetFontName)
{
    // A missing font leaves the result untouched. For an empty face name the literal is used, so
    // data() is only asked for when there is a character to point at.
    if (CFontKV* f = Font_Get(I(args, 0))) Value_SetString(&result, f->faceName.empty() ? "" : f->faceName.data());
}

// Field picks the property and Missing is the answer without a font. Being template arguments,
// they make each table entry a plain function of its own: font_get_size answers 0 for a missing
// font, font_get_first answers -1.
template <double (*Field)(const CFontKV&), int Missing>
ASSET_BUILTIN(F_FontGet)
{
    const CFontKV* f = Font_Get(I(args, 0));
    Real(result, f ? Field(*f) : Missing);
}
double Size(const CFontKV& f) { return f.size; }
double Bold(const CFontKV& f) { return f.bold ? 1 : 0; }
double Italic(const CFontKV& f) { return f.italic ? 1 : 0; }
double First(const CFontKV& f) { return f.first; }
double Last(const CFontKV& f) { return f.last; }

ASSET_BUILTIN(F_FontAdd)
{
    Real(result, Font_Add(Arg_GetString(args, 0), I(args, 1), Arg_GetBool(args, 2), Arg_GetBool(args, 3), I(args, 4),
                          I(args, 5)));
}

ASSET_BUILTIN(F_FontReplace)
{
    int32_t font = I(args, 0);
    // Tested before the load, so a wrong index costs no file access and gets its own message.
    if (!Font_Exists(font)) {
        Error_ReportRuntime("Trying to replace non-existing font.", false);
        return Real(result, 0);
    }
    Real(result, Font_Replace(font, Arg_GetString(args, 1), I(args, 2), Arg_GetBool(args, 3), Arg_GetBool(args, 4),
                              I(args, 5), I(args, 6)) ? 1 : 0);
}

// font_add_sprite and font_add_sprite_ext: the sprite must exist.
template <bool Ext>
ASSET_BUILTIN(F_FontAddSprite)
{
    int32_t sprite = I(args, 0);
    if (!Sprite_Exists(sprite)) {
        Error_ReportRuntime("Trying to create font from non-existing sprite.", false);
        return Real(result, -1);
    }
    bool proportional = Arg_GetBool(args, 2);
    int32_t separation = I(args, 3);
    // Argument 1 is a text for the _ext form and a number for the plain one, so it is read inside
    // the chosen branch; the other three arguments are shared.
    Real(result, Ext ? Font_AddSpriteExt(sprite, Arg_GetString(args, 1), proportional, separation)
                     : Font_AddSprite(sprite, I(args, 1), proportional, separation));
}

// font_replace_sprite and font_replace_sprite_ext: a missing font is reported and the call goes on.
template <bool Ext>
ASSET_BUILTIN(F_FontReplaceSprite)
{
    int32_t font = I(args, 0), sprite = I(args, 1);
    if (!Font_Exists(font)) Error_ReportRuntime("Trying to replace non-existing font.", false);
    if (!Sprite_Exists(sprite)) {
        Error_ReportRuntime("Trying to replace font from non-existing sprite.", false);
        return Real(result, 0);
    }
    bool proportional = Arg_GetBool(args, 3);
    int32_t separation = I(args, 4);
    // The font index comes first here, so each argument sits one place later than in
    // font_add_sprite: the text or number is argument 2.
    bool done = Ext ? Font_ReplaceSpriteExt(font, sprite, Arg_GetString(args, 2), proportional, separation)
                    : Font_ReplaceSprite(font, sprite, I(args, 2), proportional, separation);
    Real(result, done ? 1 : 0);
}

ASSET_BUILTIN(F_FontDelete)
{
    int32_t font = I(args, 0);
    if (!Font_Exists(font)) {
        Error_ReportRuntime("Trying to delete non-existing font.", false);
        return Real(result, 0);
    }
    Real(result, Font_Delete(font) ? 1 : 0);
}

// Its two arguments are accepted and not read, so scripts that set a cache size keep running.
ASSET_BUILTIN(F_Zero) { Real(result, 0); }

// The number after each function is its argument count and must cover the highest index the
// function reads: font_replace reads arguments 0 to 6, hence 7.
const BuiltinRegistration kFunctions[] = {
    {"font_exists", F_FontExists, 1, 0},
    {"font_name", F_FontGetName, 1, 0},
    {"font_get_name", F_FontGetName, 1, 0},
    {"font_get_fontname", F_FontGetFontName, 1, 0},
    {"font_get_size", F_FontGet<Size, 0>, 1, 0},
    {"font_get_bold", F_FontGet<Bold, 0>, 1, 0},
    {"font_get_italic", F_FontGet<Italic, 0>, 1, 0},
    {"font_get_first", F_FontGet<First, -1>, 1, 0},
    {"font_get_last", F_FontGet<Last, -1>, 1, 0},
    {"font_add", F_FontAdd, 6, 1},
    {"font_replace", F_FontReplace, 7, 1},
    {"font_add_sprite", F_FontAddSprite<false>, 4, 1},
    {"font_add_sprite_ext", F_FontAddSprite<true>, 4, 1},
    {"font_replace_sprite", F_FontReplaceSprite<false>, 5, 1},
    {"font_replace_sprite_ext", F_FontReplaceSprite<true>, 5, 1},
    {"font_delete", F_FontDelete, 1, 1},
    {"font_set_cache_size", F_Zero, 2, 0},
};

} // namespace

void InitFontFunctions() { Code_Function_AddTable(kFunctions); }
