// Sprites and backgrounds made from a rectangle of the screen or of a surface. Each built-in tells its older
// and newer argument lists apart by the count it receives; the bitmap of the rectangle is freed in every case.
#include "runner/assets/builtins/ResourceBuiltins.h"

#include "runner/assets/Background.h"
#include "runner/assets/BackgroundTable.h"
#include "runner/assets/Sprite.h"
#include "runner/assets/SpriteSurface.h"
#include "runner/assets/SpriteTable.h"
#include "runner/assets/builtins/AssetBuiltin.h"
#include "runner/core/ErrorReport.h"
#include "runner/graphics/bitmap/Bitmap.h"
#include "runner/graphics/display/ScreenBitmap.h"

#include <memory>
#include <string>

namespace {

using Grab = std::unique_ptr<TBitmap>;

bool Positive(ScriptValue* args, int i) { return Arg_GetReal(args, i) > 0; }
int32_t I(ScriptValue* args, int i) { return Arg_GetInt32(args, i); }

Grab FromScreen(ScriptValue* args, int first) { return Grab(GR_ScreenToBitmap(I(args, first), I(args, first + 1), I(args, first + 2), I(args, first + 3))); }
Grab FromSurface(ScriptValue* args, int first)
{
    return Grab(Sprite_BitmapFromSurface(I(args, first), I(args, first + 1), I(args, first + 2), I(args, first + 3),
                                         I(args, first + 4)));
}

// The flags a new sprite is made with, from the newer list (remove back, smooth, x, y at `at`) or the older
// one (precise, transparent, smooth, preload, x, y at `at`).
struct SpriteFlags {
    bool precise, transparent, smooth, preload;
    int32_t x, y;
    bool keepAlpha;
};

SpriteFlags NewerFlags(ScriptValue* args, int at, bool preload)
{
    bool removeBack = Positive(args, at);
    return {true, removeBack, Positive(args, at + 1), preload, I(args, at + 2), I(args, at + 3), !removeBack};
}

SpriteFlags OlderFlags(ScriptValue* args, int at, bool keepAlpha)
{
    return {Positive(args, at), Positive(args, at + 1), Positive(args, at + 2), Positive(args, at + 3), I(args, at + 4),
            I(args, at + 5), keepAlpha};
}

void MakeSprite(ScriptValue& result, const Grab& bitmap, const SpriteFlags& f)
{
    int32_t index = Sprite_AddEmpty();
    CSprite* s = Sprite_Get(index);
    if (s && bitmap) s->SetFromBitmap(*bitmap, f.precise, f.transparent, f.smooth, f.preload, f.x, f.y, f.keepAlpha);
    result = Value_MakeReal(index);
}

// sprite_create_from_screen: (x, y, w, h, remove back, smooth, x origin, y origin) or the older
// (x, y, w, h, precise, transparent, smooth, preload, x origin, y origin).
ASSET_BUILTIN(F_SpriteCreateFromScreen)
{
    Grab bitmap = FromScreen(args, 0);
    MakeSprite(result, bitmap, argc >= 10 ? OlderFlags(args, 4, false) : NewerFlags(args, 4, true));
}

// sprite_create_from_surface: the surface first, then as from the screen.
ASSET_BUILTIN(F_SpriteCreateFromSurface)
{
    Grab bitmap = FromSurface(args, 0);
    MakeSprite(result, bitmap, argc >= 11 ? OlderFlags(args, 5, true) : NewerFlags(args, 5, false));
}

// An existing bitmap sprite gets the rectangle as one more frame; the older lists have no remove-back and
// smooth arguments (both 0).
void AddFrame(const char* name, ScriptValue* args, int argc, int newerCount, bool fromSurface)
{
    CSprite* s = Sprite_Get(I(args, 0));
    if (!s) return;
    if (s->Shape().kind != SpriteKind_Bitmap) {
        std::string text = std::string(name) + ": not supported with vector sprites";
        Error_ReportRuntime(text.c_str(), false);
        return;
    }
    Grab bitmap = fromSurface ? FromSurface(args, 1) : FromScreen(args, 1);
    if (!bitmap) return;
    int at = fromSurface ? 6 : 5;
    bool newer = argc >= newerCount;
    bool removeBack = newer && Positive(args, at), smooth = newer && Positive(args, at + 1);
    s->AddFrameFromBitmap(*bitmap, removeBack, smooth, !removeBack);
}

ASSET_BUILTIN(F_SpriteAddFromScreen) { AddFrame("sprite_add_from_screen", args, argc, 7, false); }
ASSET_BUILTIN(F_SpriteAddFromSurface) { AddFrame("sprite_add_from_surface", args, argc, 8, true); }

void MakeBackground(ScriptValue& result, const Grab& bitmap, bool transparent, bool smooth, bool preload, bool keepAlpha)
{
    int32_t index = Background_AddEmpty();
    CBackground* b = Background_Get(index);
    if (b && bitmap) b->SetFromBitmap(*bitmap, transparent, smooth, preload, keepAlpha);
    result = Value_MakeReal(index);
}

// background_create_from_screen: (x, y, w, h, remove back, smooth) or the older
// (x, y, w, h, transparent, smooth, preload).
ASSET_BUILTIN(F_BackgroundCreateFromScreen)
{
    Grab bitmap = FromScreen(args, 0);
    if (argc >= 7)
        MakeBackground(result, bitmap, Positive(args, 4), Positive(args, 5), Positive(args, 6), false);
    else
        MakeBackground(result, bitmap, Positive(args, 4), Positive(args, 5), false, !Positive(args, 4));
}

// background_create_from_surface: (surface, x, y, w, h, remove back, smooth) or the older one with preload.
ASSET_BUILTIN(F_BackgroundCreateFromSurface)
{
    Grab bitmap = FromSurface(args, 0);
    bool removeBack = Arg_GetBool(args, 5);
    MakeBackground(result, bitmap, removeBack, Arg_GetBool(args, 6), argc >= 8 ? Arg_GetBool(args, 7) : true, !removeBack);
}

} // namespace

void InitCapturedAssetFunctions(bool olderFormat)
{
    const BuiltinRegistration functions[] = {
        {"sprite_create_from_screen", F_SpriteCreateFromScreen, olderFormat ? 10 : 8, 1},
        {"sprite_add_from_screen", F_SpriteAddFromScreen, olderFormat ? 5 : 7, 1},
        {"sprite_create_from_surface", F_SpriteCreateFromSurface, olderFormat ? 11 : 9, 1},
        {"sprite_add_from_surface", F_SpriteAddFromSurface, olderFormat ? 6 : 8, 1},
        {"background_create_from_screen", F_BackgroundCreateFromScreen, olderFormat ? 7 : 6, 1},
        {"background_create_from_surface", F_BackgroundCreateFromSurface, olderFormat ? 8 : 7, 1},
    };
    Code_Function_AddTable(functions);
}
