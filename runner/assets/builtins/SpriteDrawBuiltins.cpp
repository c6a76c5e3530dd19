// Sprite and background drawing built-ins: they pick the frame, check the asset, fill in the defaults of the
// short forms (white, scale 1, the draw alpha) and hand over to the sprite and background drawing code.
#include "runner/assets/builtins/SpriteDrawBuiltins.h"
#include "runner/core/CoreState.h"

#include "runner/assets/Background.h"
#include "runner/assets/BackgroundTable.h"
#include "runner/assets/SkeletonDrawing.h"
#include "runner/assets/Sprite.h"
#include "runner/assets/SpriteDraw.h"
#include "runner/assets/SpriteTable.h"
#include "runner/assets/builtins/AssetBuiltin.h"
#include "runner/assets/builtins/TextBuiltins.h"
#include "runner/core/ErrorReport.h"
#include "runner/graphics/draw/Primitives.h"
#include "runner/graphics/transform/ViewTransform.h"
#include "runner/instance/Instance.h"
#include "runner/instance/builtinvars/BuiltinVariableState.h"

namespace {

// White leaves the image's own colours as they are, so the short forms draw without a tint.
constexpr uint32_t kWhite = 0xFFFFFF;

// These readers take no argc and don't check for a missing argument, unlike those of the skeleton
// built-ins. They depend on the argument counts in the table at the end being right.
int I(const ScriptValue* args, int i) { return Arg_GetInt32(args, i); }
float F(const ScriptValue* args, int i) { return Arg_GetFloat(args, i); }
// The colour is read as a signed integer and then reinterpreted, so a script value of -1 becomes
// 0xFFFFFFFF.
uint32_t C(const ScriptValue* args, int i) { return uint32_t(Arg_GetInt32(args, i)); }

// The room the tiled forms cover: 0, 0 to the running room's size (nothing without a room).
void RoomArea(float* width, float* height)
{
    // Both sizes are written on every path, so callers can leave their variables uninitialised. A
    // running room of 1024 by 768 gives exactly those numbers as floats.
    const RoomVariableFields* room = g_Instance.builtins.room;
    *width = room ? float(room->width) : 0.0f;
    *height = room ? float(room->height) : 0.0f;
}

// The sprite of argument 0 with the frame of argument 1, or null after the missing-sprite report.
CSprite* SpriteArg(CInstance* self, const ScriptValue* args, int32_t* frame)
{
    // The frame is written only when the sprite exists, so callers must not use it after a null
    // return. That is why they declare it uninitialised and draw only inside the test.
    CSprite* sprite = Sprite_Get(I(args, 0));
    if (!sprite) {
        Error_ReportRuntime("Trying to draw non-existing sprite.", false);
        return nullptr;
    }
    *frame = AssetBuiltin_Frame(self, I(args, 1));
    return sprite;
}

// The part, general and corner forms draw bitmap sprites only.
bool BitmapOnly(const CSprite* sprite, const char* vectorMessage, const char* skeletonMessage)
{
    // The sprite is dereferenced at once, so callers must rule out null first. The messages are
    // passed in so that the report names the built-in the script actually called.
    if (sprite->Shape().kind == SpriteKind_Vector) {
        Error_ReportRuntime(vectorMessage, false);
        return false;
    }
    if (sprite->Shape().kind == SpriteKind_Skeleton) {
        Error_ReportRuntime(skeletonMessage, false);
        return false;
    }
    return true;
}

ASSET_BUILTIN(F_DrawSelf) { Builtin_DrawSelf(self); }

ASSET_BUILTIN(F_DrawSprite)
{
    int32_t frame;
    // Argument 1 has already been turned into a frame by SpriteArg, so the position starts at
    // argument 2. The same holds for the other sprite forms that use SpriteArg.
    if (CSprite* s = SpriteArg(self, args, &frame)) SpriteDrawSimple(s, frame, F(args, 2), F(args, 3));
}

ASSET_BUILTIN(F_DrawSpriteExt)
{
    int32_t frame;
    if (CSprite* s = SpriteArg(self, args, &frame))
        SpriteDraw(s, frame, F(args, 2), F(args, 3), F(args, 4), F(args, 5), F(args, 6), C(args, 7), F(args, 8));
}

ASSET_BUILTIN(F_DrawSpriteStretched)
{
    int32_t frame;
    // Arguments 2 to 5 are the position and the size to fill. The short form takes its alpha from
    // the current draw state at the time of the call, while the extended form below replaces it
    // with its own argument.
    if (CSprite* s = SpriteArg(self, args, &frame))
        Sprite_DrawStretched(s, frame, F(args, 2), F(args, 3), F(args, 4), F(args, 5), kWhite, GR_GetAlpha());
}

ASSET_BUILTIN(F_DrawSpriteStretchedExt)
{
    int32_t frame;
    if (CSprite* s = SpriteArg(self, args, &frame))
        Sprite_DrawStretched(s, frame, F(args, 2), F(args, 3), F(args, 4), F(args, 5), C(args, 6), F(args, 7));
}

ASSET_BUILTIN(F_DrawSpritePart)
{
    int32_t frame;
    CSprite* s = SpriteArg(self, args, &frame);
    // The order of the two tests matters: a missing sprite stops the condition before BitmapOnly
    // can dereference it. Whichever test fails has already made its report, so returning quietly
    // is enough.
    if (!s || !BitmapOnly(s, "draw_sprite_part: not supported for vector sprites",
                          "draw_sprite_part: not supported for skeleton based sprites"))
        return;
    // Arguments 2 to 5 are left, top, width and height inside the frame, and 6 and 7 the position.
    // With 16, 0, 32, 32, 100, 50 a 32 by 32 piece starting 16 pixels in is drawn at 100, 50. The
    // two 1s are the scales.
    Sprite_DrawPart(s, frame, F(args, 2), F(args, 3), F(args, 4), F(args, 5), F(args, 6), F(args, 7), 1, 1, kWhite,
                    GR_GetAlpha());
}

ASSET_BUILTIN(F_DrawSpritePartExt)
{
    int32_t frame;
    CSprite* s = SpriteArg(self, args, &frame);
    if (!s || !BitmapOnly(s, "draw_sprite_part_ext: not supported for vector sprites",
                          "draw_sprite_part_ext: not supported for skeleton based sprites"))
        return;
    // The first eight arguments match the short form. Scales, colour and alpha follow as 8 to 11
    // in place of the fixed defaults.
    Sprite_DrawPart(s, frame, F(args, 2), F(args, 3), F(args, 4), F(args, 5), F(args, 6), F(args, 7), F(args, 8),
                    F(args, 9), C(args, 10), F(args, 11));
}

ASSET_BUILTIN(F_DrawSpriteGeneral)
{
    int32_t frame;
    CSprite* s = SpriteArg(self, args, &frame);
    if (!s || !BitmapOnly(s, "draw_sprite_general: not supported for vector sprites",
                          "draw_sprite_general: not supported for skeleton based sprites"))
        return;
    // This extends the part form with a rotation in argument 10 and four colours, one for each
    // corner, in 11 to 14. One alpha, argument 15, covers the whole piece.
    Sprite_DrawGeneral(s, frame, F(args, 2), F(args, 3), F(args, 4), F(args, 5), F(args, 6), F(args, 7), F(args, 8),
                       F(args, 9), F(args, 10), C(args, 11), C(args, 12), C(args, 13), C(args, 14), F(args, 15));
}

void DrawSpriteTiled(CSprite* s, int32_t frame, float x, float y, float xscale, float yscale, uint32_t colour, float alpha)
{
    // Both tiled sprite forms end here. The two true flags repeat the sprite in both directions,
    // and the area always starts at 0, 0; x and y only shift the pattern within it. Without a room
    // the area is 0 by 0.
    float w, h;
    RoomArea(&w, &h);
    Sprite_DrawTiled(s, frame, x, y, xscale, yscale, true, true, 0, 0, w, h, colour, alpha);
}

ASSET_BUILTIN(F_DrawSpriteTiled)
{
    int32_t frame;
    if (CSprite* s = SpriteArg(self, args, &frame)) DrawSpriteTiled(s, frame, F(args, 2), F(args, 3), 1, 1, kWhite, GR_GetAlpha());
}

ASSET_BUILTIN(F_DrawSpriteTiledExt)
{
    int32_t frame;
    if (CSprite* s = SpriteArg(self, args, &frame))
        DrawSpriteTiled(s, frame, F(args, 2), F(args, 3), F(args, 4), F(args, 5), C(args, 6), F(args, 7));
}

ASSET_BUILTIN(F_DrawSpritePos)
{
    // The lookup and its report are repeated here instead of using SpriteArg, which would also
    // convert the frame number.
    CSprite* s = Sprite_Get(I(args, 0));
    if (!s) {
        Error_ReportRuntime("Trying to draw non-existing sprite.", false);
        return;
    }
    // Arguments 2 to 9 of this form are four x, y pairs, one for each corner. There is no short
    // form: the colour is fixed to white and the alpha is always argument 10, so the draw alpha is
    // not read here.
    if (!BitmapOnly(s, "draw_sprite_pos: not supported for vector sprites",
                    "draw_sprite_pos: not supported for skeleton based sprites"))
        return;
    // The frame number goes to the sprite code as given: a negative one wraps, it is not the instance's frame.
    Sprite_DrawPos(s, I(args, 1), F(args, 2), F(args, 3), F(args, 4), F(args, 5), F(args, 6), F(args, 7), F(args, 8),
                   F(args, 9), kWhite, F(args, 10));
}

// Backgrounds. In the newer data format the index names a sprite, whose frame 0 the matching sprite routine
// draws; `Draw` gets whichever of the two exists.
struct BackgroundOrSprite {
    // After a successful BackgroundArg exactly one of the two pointers is set. The drawing code
    // tests only sprite and otherwise dereferences background unchecked, so a default-constructed
    // value must never reach it. Both pointers are borrowed from their tables.
    const CBackground* background = nullptr;
    CSprite* sprite = nullptr;
};

bool BackgroundArg(const ScriptValue* args, BackgroundOrSprite* out)
{
    int32_t index = I(args, 0);
    // The flag alone decides which table is searched, with no fallback to the other. Index 3 means
    // sprite 3 when it is on and background 3 when it is off, even if only the other table has an
    // entry there.
    if (g_Core.game.frameClockOn)
        out->sprite = Sprite_Get(index);
    else
        out->background = Background_Get(index);
    // The caller's struct starts with both pointers null and just one lookup has run, so this test
    // tells whether that lookup found anything.
    if (out->sprite || out->background) return true;
    Error_ReportRuntime("Trying to draw non-existing background.", false);
    return false;
}

ASSET_BUILTIN(F_DrawBackground)
{
    BackgroundOrSprite b;
    // The return is needed because the else branch below would otherwise call through a null
    // background.
    if (!BackgroundArg(args, &b)) return;
    // Background forms have no frame argument, so each position is one lower than in the matching
    // sprite form: x and y are arguments 1 and 2, not 2 and 3. The sprite branch passes frame 0
    // itself.
    if (b.sprite)
        SpriteDrawSimple(b.sprite, 0, F(args, 1), F(args, 2));
    else
        b.background->Draw(F(args, 1), F(args, 2));
}

ASSET_BUILTIN(F_DrawBackgroundExt)
{
    BackgroundOrSprite b;
    if (!BackgroundArg(args, &b)) return;
    // Both branches must read the same arguments in the same order, so that a script draws alike
    // whichever kind of asset the index names.
    if (b.sprite)
        SpriteDraw(b.sprite, 0, F(args, 1), F(args, 2), F(args, 3), F(args, 4), F(args, 5), C(args, 6), F(args, 7));
    else
        b.background->DrawExt(F(args, 1), F(args, 2), F(args, 3), F(args, 4), F(args, 5), C(args, 6), F(args, 7));
}

void DrawBackgroundStretched(const BackgroundOrSprite& b, const ScriptValue* args, uint32_t colour, float alpha)
{
    // Position and size sit in the same places in the short and extended forms, so they are read
    // here. Only colour and alpha differ, and the caller supplies them.
    if (b.sprite)
        Sprite_DrawStretched(b.sprite, 0, F(args, 1), F(args, 2), F(args, 3), F(args, 4), colour, alpha);
    else
        b.background->DrawStretched(F(args, 1), F(args, 2), F(args, 3), F(args, 4), colour, alpha);
}

ASSET_BUILTIN(F_DrawBackgroundStretched)
{
    BackgroundOrSprite b;
    if (BackgroundArg(args, &b)) DrawBackgroundStretched(b, args, kWhite, GR_GetAlpha());
}

ASSET_BUILTIN(F_DrawBackgroundStretchedExt)
{
    BackgroundOrSprite b;
    if (BackgroundArg(args, &b)) DrawBackgroundStretched(b, args, C(args, 5), F(args, 6));
}

void DrawBackgroundPart(const BackgroundOrSprite& b, const ScriptValue* args, float xscale, float yscale, uint32_t colour,
                        float alpha)
{
    // Arguments 1 to 6 are the source rectangle and the position, shared by both part forms. No
    // BitmapOnly test is made on this path, so a vector or skeleton sprite goes straight to
    // Sprite_DrawPart.
    if (b.sprite)
        Sprite_DrawPart(b.sprite, 0, F(args, 1), F(args, 2), F(args, 3), F(args, 4), F(args, 5), F(args, 6), xscale, yscale,
                        colour, alpha);
    else
        b.background->DrawPart(F(args, 1), F(args, 2), F(args, 3), F(args, 4), F(args, 5), F(args, 6), xscale, yscale,
                               colour, alpha);
}

ASSET_BUILTIN(F_DrawBackgroundPart)
{
    BackgroundOrSprite b;
    if (BackgroundArg(args, &b)) DrawBackgroundPart(b, args, 1, 1, kWhite, GR_GetAlpha());
}

ASSET_BUILTIN(F_DrawBackgroundPartExt)
{
    BackgroundOrSprite b;
    // The extended form adds its scales, colour and alpha as arguments 7 to 10, directly after the
    // six that the shared helper reads.
    if (BackgroundArg(args, &b)) DrawBackgroundPart(b, args, F(args, 7), F(args, 8), C(args, 9), F(args, 10));
}

ASSET_BUILTIN(F_DrawBackgroundGeneral)
{
    BackgroundOrSprite b;
    if (!BackgroundArg(args, &b)) return;
    // The corner colours are arguments 10 to 13 and the alpha is 14, each one lower than in
    // draw_sprite_general.
    if (b.sprite)
        Sprite_DrawGeneral(b.sprite, 0, F(args, 1), F(args, 2), F(args, 3), F(args, 4), F(args, 5), F(args, 6), F(args, 7),
                           F(args, 8), F(args, 9), C(args, 10), C(args, 11), C(args, 12), C(args, 13), F(args, 14));
    else
        b.background->DrawGeneral(F(args, 1), F(args, 2), F(args, 3), F(args, 4), F(args, 5), F(args, 6), F(args, 7),
                                  F(args, 8), F(args, 9), C(args, 10), C(args, 11), C(args, 12), C(args, 13), F(args, 14));
}

void DrawBackgroundTiled(const BackgroundOrSprite& b, float x, float y, float xscale, float yscale, uint32_t colour,
                         float alpha)
{
    // The area is worked out before the choice of asset, so a sprite and a background cover the
    // same part of the room.
    float w, h;
    RoomArea(&w, &h);
    if (b.sprite)
        Sprite_DrawTiled(b.sprite, 0, x, y, xscale, yscale, true, true, 0, 0, w, h, colour, alpha);
    else
        b.background->DrawTiled(x, y, xscale, yscale, true, true, 0, 0, w, h, colour, alpha);
}

ASSET_BUILTIN(F_DrawBackgroundTiled)
{
    BackgroundOrSprite b;
    // The caller reads the position here, unlike in the stretched and part helpers, so
    // DrawBackgroundTiled takes plain numbers and no script arguments.
    if (BackgroundArg(args, &b)) DrawBackgroundTiled(b, F(args, 1), F(args, 2), 1, 1, kWhite, GR_GetAlpha());
}

ASSET_BUILTIN(F_DrawBackgroundTiledExt)
{
    BackgroundOrSprite b;
    if (BackgroundArg(args, &b))
        DrawBackgroundTiled(b, F(args, 1), F(args, 2), F(args, 3), F(args, 4), C(args, 5), F(args, 6));
}

// Each count is one more than the highest argument index its function reads: draw_sprite_general
// reads up to 15 and is registered with 16. Since the readers don't check for missing arguments, a
// function that starts reading another one needs its count raised too.
const BuiltinRegistration kSpriteDrawBuiltins[] = {
    {"draw_self", F_DrawSelf, 0, 0},
    {"draw_sprite", F_DrawSprite, 4, 0},
    {"draw_sprite_ext", F_DrawSpriteExt, 9, 0},
    {"draw_sprite_stretched", F_DrawSpriteStretched, 6, 0},
    {"draw_sprite_stretched_ext", F_DrawSpriteStretchedExt, 8, 0},
    {"draw_sprite_part", F_DrawSpritePart, 8, 0},
    {"draw_sprite_part_ext", F_DrawSpritePartExt, 12, 0},
    {"draw_sprite_general", F_DrawSpriteGeneral, 16, 0},
    {"draw_sprite_tiled", F_DrawSpriteTiled, 4, 0},
    {"draw_sprite_tiled_ext", F_DrawSpriteTiledExt, 8, 0},
    {"draw_sprite_pos", F_DrawSpritePos, 11, 0},
    {"draw_background", F_DrawBackground, 3, 0},
    {"draw_background_ext", F_DrawBackgroundExt, 8, 0},
    {"draw_background_stretched", F_DrawBackgroundStretched, 5, 0},
    {"draw_background_stretched_ext", F_DrawBackgroundStretchedExt, 7, 0},
    {"draw_background_part", F_DrawBackgroundPart, 7, 0},
    {"draw_background_part_ext", F_DrawBackgroundPartExt, 11, 0},
    {"draw_background_general", F_DrawBackgroundGeneral, 15, 0},
    {"draw_background_tiled", F_DrawBackgroundTiled, 3, 0},
    {"draw_background_tiled_ext", F_DrawBackgroundTiledExt, 7, 0},
};

// The direct-call forms take a negative subimg as image_index truncated toward zero.
int32_t DirectFrame(CInstance* self, int32_t subimg)
{
    // A frame of 0 or more passes through unchanged, even past the sprite's last frame. For -1, an
    // instance with image_index 2.75 gives frame 2, and a call without an instance gives frame 0.
    if (subimg >= 0) return subimg;
    return self ? int32_t(self->image_index) : 0;
}

} // namespace

void Builtin_DrawSelf(CInstance* self)
{
    // A call without an instance is ignored silently, while an instance whose sprite doesn't exist
    // gets the error report.
    if (!self) return;
    CSprite* sprite = Sprite_Get(self->sprite_index);
    if (!sprite) {
        Error_ReportRuntime("Trying to draw non-existing sprite.", false);
        return;
    }
    // The drawing instance is shared state that the skeleton code can consult during the draw. It
    // is set only after the last early return, so every path that sets it also restores it.
    CInstance* previous = Skeleton_SetDrawingInstance(self);
    // The -1 asks for the instance's own current frame. Position, scale, angle, blend and alpha
    // also come from the instance, so the draw alpha plays no part.
    SpriteDraw(sprite, AssetBuiltin_Frame(self, -1), self->x, self->y, self->image_xscale, self->image_yscale,
               self->image_angle, self->image_blend, self->image_alpha);
    // The earlier value is put back instead of null, so that a draw made while another instance is
    // being drawn leaves the outer one in place.
    Skeleton_SetDrawingInstance(previous);
}

void Builtin_DrawSprite(CInstance* self, int32_t sprite, int32_t subimg, float x, float y)
{
    // The direct-call forms skip a missing sprite without a report, where the script built-ins
    // raise one.
    if (CSprite* s = Sprite_Get(sprite)) SpriteDrawSimple(s, DirectFrame(self, subimg), x, y);
}

void Builtin_DrawSpriteExt(CInstance* self, int32_t sprite, int32_t subimg, float x, float y, float xscale, float yscale,
                           float rot, uint32_t colour, float alpha)
{
    // Colour and alpha are used as given; unlike the part form below, nothing is filled in from
    // the draw state.
    if (CSprite* s = Sprite_Get(sprite)) SpriteDraw(s, DirectFrame(self, subimg), x, y, xscale, yscale, rot, colour, alpha);
}

void Builtin_DrawSpritePart(CInstance* self, int32_t sprite, int32_t subimg, float left, float top, float w, float h,
                            float x, float y)
{
    CSprite* s = Sprite_Get(sprite);
    // Vector and skeleton sprites are skipped silently here instead of going through BitmapOnly
    // and its messages. The null test must stay first because Shape is called on the sprite.
    if (s && s->Shape().kind == SpriteKind_Bitmap)
        Sprite_DrawPart(s, DirectFrame(self, subimg), left, top, w, h, x, y, 1, 1, kWhite, GR_GetAlpha());
}

void SpriteDraw_RegisterBuiltins()
{
    // The text built-ins are registered along with the sprite ones, so a single call to this
    // function adds both groups.
    Code_Function_AddTable(kSpriteDrawBuiltins);
    Text_RegisterBuiltins();
}
