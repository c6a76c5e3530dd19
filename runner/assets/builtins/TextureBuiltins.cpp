// Texture built-ins over the texture table and the texture-page entries.
#include "runner/assets/builtins/TextureBuiltins.h"

#include "runner/assets/Background.h"
#include "runner/assets/BackgroundTable.h"
#include "runner/assets/Font.h"
#include "runner/assets/FontTable.h"
#include "runner/assets/Sprite.h"
#include "runner/assets/SpriteTable.h"
#include "runner/assets/builtins/AssetBuiltin.h"
#include "runner/core/ErrorReport.h"
#include "runner/core/RuntimeError.h"
#include "runner/graphics/DeviceTexture.h"
#include "runner/graphics/GraphicsStates.h"
#include "runner/graphics/TextureTable.h"
#include "runner/graphics/VertexBatch.h"
#include "runner/graphics/texture/TexturePage.h"

namespace {

// Handlers here turn a script argument into an asset or a texture value, then query or change the
// texture table or graphics state. A texture value is either a plain texture id or a page-entry
// handle, and the two are told apart by comparing with TexturePage_HandleBase. Texture_UVs accepts
// both kinds; the handlers that need a table id go through TextureId, which turns a handle into
// -1.
int I(const ScriptValue* args, int i) { return Arg_GetInt32(args, i); }
void Real(ScriptValue& result, double v) { Value_SetReal(&result, v); }
// Kept at 64 bits so that a handle is not cut short before it is compared with the handle base.
int64_t TextureArg(const ScriptValue* args, int i) { return int64_t(Arg_GetPtrOrInt(args, i)); }
// A texture value that is a plain texture id (page-entry handles lie above every id).
int TextureId(int64_t value) { return value >= 0 && value < TexturePage_HandleBase ? int(value) : -1; }

const char* const kNoSprite = "Trying to get texture from non-existing sprite.";
const char* const kNoBackground = "Trying to get texture from non-existing background.";
const char* const kNoFont = "trying to get texture from non-existing font";

ASSET_BUILTIN(F_SpriteGetTexture)
{
    // An index that names no sprite is reported and leaves the result untouched, unlike the vector
    // and skeleton cases below, which set it to texture -1.
    CSprite* sprite = Sprite_Get(I(args, 0));
    if (!sprite) {
        Error_ReportRuntime(kNoSprite, false);
        return;
    }
    if (sprite->Shape().kind == SpriteKind_Vector) {
        Error_ReportRuntime("sprite_get_texture: not supported for vector sprites", false);
        AssetBuiltin_SetTexture(result, -1);
        return;
    }
    if (sprite->Shape().kind == SpriteKind_Skeleton) {
        Error_ReportRuntime("sprite_get_texture: not supported for skeleton based sprites", false);
        AssetBuiltin_SetTexture(result, -1);
        return;
    }
    // The subimage goes through AssetBuiltin_Frame with the calling instance, so the frame can
    // depend on self.
    AssetBuiltin_SetTexture(result, sprite->GetTexture(AssetBuiltin_Frame(self, I(args, 1))));
}

ASSET_BUILTIN(F_SpriteGetUVs)
{
    CSprite* sprite = Sprite_Get(I(args, 0));
    if (!sprite) {
        Error_ReportRuntime(kNoSprite, false);
        return;
    }
    // Every kind other than bitmap stops here, skeletons included, and the result is not written.
    if (sprite->Shape().kind != SpriteKind_Bitmap) {
        Error_ReportRuntime("sprite_get_uvs: not supported for vector sprites", false);
        return;
    }
    double uvs[8];
    Texture_UVs(sprite->GetTexture(AssetBuiltin_Frame(self, I(args, 1))), uvs);
    AssetBuiltin_SetRow(result, uvs, 8);
}

ASSET_BUILTIN(F_BackgroundGetTexture)
{
    CBackground* background = Background_Get(I(args, 0));
    if (!background) {
        Error_ReportRuntime(kNoBackground, false);
        return;
    }
    AssetBuiltin_SetTexture(result, background->GetTexture());
}

ASSET_BUILTIN(F_BackgroundGetUVs)
{
    CBackground* background = Background_Get(I(args, 0));
    if (!background) {
        Error_ReportRuntime(kNoBackground, false);
        return;
    }
    // Texture_UVs writes all eight values, so the buffer needs eight places even though only the
    // first four, the page rectangle, are returned.
    double uvs[8];
    Texture_UVs(background->GetTexture(), uvs);
    AssetBuiltin_SetRow(result, uvs, 4);
}

ASSET_BUILTIN(F_FontGetTexture)
{
    CFontKV* font = Font_Get(I(args, 0));
    if (!font) {
        Error_ReportRuntime(kNoFont, false);
        return;
    }
    AssetBuiltin_SetTexture(result, font->GetTexture());
}

ASSET_BUILTIN(F_FontGetUVs)
{
    CFontKV* font = Font_Get(I(args, 0));
    if (!font) {
        Error_ReportRuntime(kNoFont, false);
        return;
    }
    // Eight places again for the same reason, with four handed back.
    double uvs[8];
    Texture_UVs(font->GetTexture(), uvs);
    AssetBuiltin_SetRow(result, uvs, 4);
}

ASSET_BUILTIN(F_TextureGetUVs)
{
    double uvs[8];
    // The raw value is passed on, not a TextureId, because a handle is what leads to a real page
    // rectangle.
    Texture_UVs(TextureArg(args, 0), uvs);
    AssetBuiltin_SetRow(result, uvs, 8);
}

ASSET_BUILTIN(F_TextureExists)
{
    // A page-entry handle becomes -1 here, so the answer for it is 0 even when its page exists.
    int id = TextureId(TextureArg(args, 0));
    Real(result, id >= 0 && Texture_Exists(id) ? 1 : 0);
}

ASSET_BUILTIN(F_TextureGetWidth)
{
    int id = TextureId(TextureArg(args, 0));
    // Negative values and page-entry handles report a width of 1; only plain ids reach the table.
    Real(result, id >= 0 ? Texture_GetWidth(id) : 1.0f);
}

ASSET_BUILTIN(F_TextureGetHeight)
{
    int id = TextureId(TextureArg(args, 0));
    Real(result, id >= 0 ? Texture_GetHeight(id) : 1.0f);
}

ASSET_BUILTIN(F_TexturePreload)
{
    int id = TextureId(TextureArg(args, 0));
    // Values that name no texture are ignored without an error.
    if (id >= 0 && Texture_Exists(id)) Texture_Preload(id);
}

ASSET_BUILTIN(F_TextureSetPriority)
{
    int id = TextureId(TextureArg(args, 0));
    if (id >= 0 && Texture_Exists(id)) Texture_SetPriority(id, I(args, 1));
}

ASSET_BUILTIN(F_TextureSetInterpolation) { GR_SetInterpolation(Arg_GetBool(args, 0)); }

ASSET_BUILTIN(F_TextureSetInterpolationExt)
{
    int stage = I(args, 0);
    // Stages 0 to 7 are accepted; a call for another stage does nothing.
    if (stage >= 0 && stage < 8) GR_SetInterpolationExt(stage, Arg_GetBool(args, 1));
}

ASSET_BUILTIN(F_TextureSetRepeat) { GR_SetTextureRepeat(Arg_GetBool(args, 0)); }

ASSET_BUILTIN(F_TextureSetRepeatExt)
{
    int stage = I(args, 0);
    if (stage >= 0 && stage < 8) GR_SetTextureRepeatExt(stage, Arg_GetBool(args, 1));
}

ASSET_BUILTIN(F_TextureSetBlending)
{
    // Flush first, so that vertices already batched are drawn with the old blending setting and
    // not the new one.
    GraphicsFlush();
    GR_SetTextureBlending(Arg_GetBool(args, 0));
}

ASSET_BUILTIN(F_TextureGlobalScale)
{
    int scale = I(args, 0);
    // A power of two has a single bit set, so ANDing with one less gives 0: 8 & 7 is 0, but 6 & 5
    // is 4 and is refused. The test for zero and below must come first, since 0 & -1 is also 0.
    if (scale <= 0 || (scale & (scale - 1)) != 0) {
        Code_RuntimeError("texture global scale needs to be a positive power of 2 integer (i.e. 1, 2, 4, 8....)");
        return;
    }
    g_Graphics.textureGlobalScale = scale;
}

// Each handler is listed with its script name and a count that covers every argument index it
// reads; raise the count when a handler reads a further argument.
const BuiltinRegistration kTextureBuiltins[] = {
    {"sprite_get_texture", F_SpriteGetTexture, 2, 0},
    {"sprite_get_uvs", F_SpriteGetUVs, 2, 0},
    {"background_get_texture", F_BackgroundGetTexture, 1, 0},
    {"background_get_uvs", F_BackgroundGetUVs, 2, 0},
    {"font_get_texture", F_FontGetTexture, 1, 0},
    {"font_get_uvs", F_FontGetUVs, 2, 0},
    {"texture_get_uvs", F_TextureGetUVs, 1, 0},
    {"texture_exists", F_TextureExists, 1, 0},
    {"texture_get_width", F_TextureGetWidth, 1, 0},
    {"texture_get_height", F_TextureGetHeight, 1, 0},
    {"texture_preload", F_TexturePreload, 1, 0},
    {"texture_set_priority", F_TextureSetPriority, 2, 0},
    {"texture_set_interpolation", F_TextureSetInterpolation, 1, 0},
    {"texture_set_interpolation_ext", F_TextureSetInterpolationExt, 2, 0},
    {"texture_set_repeat", F_TextureSetRepeat, 1, 0},
    {"texture_set_repeat_ext", F_TextureSetRepeatExt, 2, 0},
    {"texture_set_blending", F_TextureSetBlending, 1, 0},
    {"texture_global_scale", F_TextureGlobalScale, 1, 0},
};

} // namespace

// Defaults go in first and are replaced only once both the page entry and its page texture are
// found, so every early exit leaves all eight values set.
void Texture_UVs(int64_t texture, double out[8])
{
    const double defaults[8] = {0, 0, 1, 1, 0, 0, 1, 1};
    for (int i = 0; i < 8; ++i) out[i] = defaults[i];
    // The base test comes before the lookup, so plain ids and -1 never reach
    // TexturePage_FromHandle.
    const TexturePageEntry* e = texture >= TexturePage_HandleBase ? TexturePage_FromHandle(texture) : nullptr;
    const Texture* page = e ? Texture_Get(e->texture) : nullptr;
    if (!page) return;
    // The page stores reciprocals of its size, so pixels become 0..1 coordinates by multiplying: a
    // sourceX of 256 on a page 1024 wide gives 0.25.
    float rw = page->oneOverWidth, rh = page->oneOverHeight;
    out[0] = float(e->sourceX) * rw;
    out[1] = float(e->sourceY) * rh;
    out[2] = float(e->sourceX + e->targetWidth) * rw;
    out[3] = float(e->sourceY + e->targetHeight) * rh;
    // These two stay in pixels and are not scaled by the page size.
    out[4] = e->targetX;
    out[5] = e->targetY;
    // The share of the full bounding size that the stored rectangle covers: 48 of 64 gives 0.75.
    // The cast avoids integer division, and a bounding size of 0 gives 1 instead of dividing by
    // zero.
    out[6] = e->boundingWidth ? double(e->sourceWidth) / e->boundingWidth : 1.0;
    out[7] = e->boundingHeight ? double(e->sourceHeight) / e->boundingHeight : 1.0;
}

void Texture_RegisterBuiltins() { Code_Function_AddTable(kTextureBuiltins); }
