// Saving sprite frames, sprite strips and backgrounds as PNG files in the save area (the PNG writer resolves
// every name there), and the older forms that load a file's alpha channel into a sprite or background.
#include "runner/assets/builtins/ResourceBuiltins.h"

#include "runner/assets/Background.h"
#include "runner/assets/BackgroundTable.h"
#include "runner/assets/Sprite.h"
#include "runner/assets/SpriteTable.h"
#include "runner/assets/builtins/AssetBuiltin.h"
#include "runner/core/Console.h"
#include "runner/core/ErrorReport.h"
#include "runner/graphics/bitmap/Bitmap32.h"
#include "runner/graphics/builtins/SurfaceBuiltins.h"
#include "runner/graphics/draw/PngWriter.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

void Real(ScriptValue& result, double v) { result = Value_MakeReal(v); }

// The frame's own bitmap; null for a frame drawn from a texture page only.
const CBitmap32* OwnFrame(const CSprite& s, int32_t frame)
{
    if (frame < 0 || frame >= s.Shape().frameCount || size_t(frame) >= s.bitmaps.size()) return nullptr;
    const CBitmap32* b = s.bitmaps[size_t(frame)].get();
    return b && b->IsValid() ? b : nullptr;
}

// Bitmaps hold 0xAARRGGBB words; the writer takes the bytes red, green, blue, alpha.
void WritePng(const char* name, std::vector<uint32_t>& pixels, int width, int height)
{
    Pixels_SwapRedBlue(pixels.data(), pixels.size());
    write_png_file(name, reinterpret_cast<const uint8_t*>(pixels.data()), width, height);
}

// Copies the part of a bitmap that fits into a block `stride` pixels wide at column `left`.
void Place(const CBitmap32& b, std::vector<uint32_t>& block, int stride, int left, int width, int height)
{
    int w = std::min(b.GetWidth(), width), h = std::min(b.GetHeight(), height);
    for (int y = 0; y < h; ++y)
        std::memcpy(&block[size_t(y) * stride + left], b.GetBits() + size_t(y) * b.GetWidth(), size_t(w) * 4);
}

bool Refused(const CSprite& s, const char* message)
{
    if (s.Shape().kind == SpriteKind_Bitmap) return false;
    Error_ReportRuntime(message, false);
    return true;
}

ASSET_BUILTIN(F_SpriteSave)
{
    const CSprite* s = Sprite_Get(Arg_GetInt32(args, 0));
    if (!s || Refused(*s, "sprite_save: not supported for vector sprites")) return;
    const CBitmap32* frame = OwnFrame(*s, Arg_GetInt32(args, 1));
    const SpriteShape& shape = s->Shape();
    if (!frame || shape.width <= 0 || shape.height <= 0) {
        Console_Output("sprite_save() failed - no bitmap data available\n");
        return;
    }
    std::vector<uint32_t> pixels(size_t(shape.width) * shape.height, 0);
    Place(*frame, pixels, shape.width, 0, shape.width, shape.height);
    WritePng(Arg_GetString(args, 2), pixels, shape.width, shape.height);
}

ASSET_BUILTIN(F_SpriteSaveStrip)
{
    const CSprite* s = Sprite_Get(Arg_GetInt32(args, 0));
    const char* name = Arg_GetString(args, 1);
    if (!s || !name || !*name || s->Shape().frameCount <= 0) return;
    if (Refused(*s, "sprite_save_strip: not supported for vector sprites")) return;
    const SpriteShape& shape = s->Shape();
    int stride = shape.width * shape.frameCount;
    std::vector<uint32_t> strip(size_t(stride) * std::max(shape.height, 0), 0xFF000000u);
    for (int32_t i = 0; i < shape.frameCount; ++i) {
        const CBitmap32* frame = OwnFrame(*s, i);
        if (!frame) {
            Console_Output("sprite_save_strip() failed - Missing bitmap data\n");
            return;
        }
        Place(*frame, strip, stride, i * shape.width, shape.width, shape.height);
    }
    WritePng(name, strip, stride, shape.height);
}

ASSET_BUILTIN(F_BackgroundSave)
{
    const CBackground* b = Background_Get(Arg_GetInt32(args, 0));
    const char* name = Arg_GetString(args, 1);
    if (!b || !name || !*name) {
        Error_ReportRuntime("Trying to save non-existing background bitmap.", false);
        return;
    }
    const CBitmap32* bitmap = b->bitmap && b->bitmap->IsValid() ? b->bitmap.get() : nullptr;
    int w = b->GetWidth(), h = b->GetHeight();
    if (!bitmap || w <= 0 || h <= 0) {
        Console_Output("background_save() failed - no bitmap data available\n");
        return;
    }
    std::vector<uint32_t> pixels(size_t(w) * h, 0);
    Place(*bitmap, pixels, w, 0, w, h);
    WritePng(name, pixels, w, h);
}

// ---- The older alpha forms -----------------------------------------------------------------------------

// sprite_add_alpha (file, frames, remove back, smooth, x origin, y origin): the new index or -1.
ASSET_BUILTIN(F_SpriteAddAlpha)
{
    Real(result, Sprite_AddAlpha(Arg_GetString(args, 0), Arg_GetInt32(args, 1), Arg_GetBool(args, 2), Arg_GetBool(args, 3),
                                 Arg_GetInt32(args, 4), Arg_GetInt32(args, 5)));
}

// sprite_replace_alpha (sprite, file, frames, remove back, smooth, x origin, y origin): 1 or 0 as the load
// went, -1 for a missing sprite (as sprite_replace answers).
ASSET_BUILTIN(F_SpriteReplaceAlpha)
{
    int32_t index = Arg_GetInt32(args, 0);
    if (!Sprite_Get(index)) {
        Real(result, -1);
        return;
    }
    bool ok = Sprite_ReplaceAlpha(index, Arg_GetString(args, 1), Arg_GetInt32(args, 2), Arg_GetBool(args, 3),
                                  Arg_GetBool(args, 4), Arg_GetInt32(args, 5), Arg_GetInt32(args, 6));
    Real(result, ok ? 1 : 0);
}

ASSET_BUILTIN(F_BackgroundAddAlpha) { Real(result, Background_AddAlpha(Arg_GetString(args, 0), Arg_GetBool(args, 1))); }

ASSET_BUILTIN(F_BackgroundReplaceAlpha)
{
    int32_t index = Arg_GetInt32(args, 0);
    if (!Background_Get(index)) {
        Error_ReportRuntime("Trying to replace non-existing background.", false);
        Real(result, 0);
        return;
    }
    Real(result, Background_ReplaceAlpha(index, Arg_GetString(args, 1), Arg_GetBool(args, 2)) ? 1 : 0);
}

const BuiltinRegistration kSavers[] = {
    {"sprite_save", F_SpriteSave, 3, 1},
    {"background_save", F_BackgroundSave, 2, 1},
};
const BuiltinRegistration kNewerOnly[] = {
    {"sprite_save_strip", F_SpriteSaveStrip, 2, 1},
};
const BuiltinRegistration kOlderOnly[] = {
    {"sprite_add_alpha", F_SpriteAddAlpha, 6, 1},
    {"sprite_replace_alpha", F_SpriteReplaceAlpha, 7, 1},
    {"background_add_alpha", F_BackgroundAddAlpha, 2, 1},
    {"background_replace_alpha", F_BackgroundReplaceAlpha, 3, 1},
};

} // namespace

void InitAssetSaveFunctions(bool olderFormat)
{
    Code_Function_AddTable(kSavers);
    if (olderFormat) Code_Function_AddTable(kOlderOnly);
    else Code_Function_AddTable(kNewerOnly);
}
