// Sprite drawing operations over the textured quads of the texture-page layer.
#include "runner/assets/SpriteDraw.h"
#include "runner/core/CoreState.h"

#include "runner/assets/SkeletonDrawing.h"
#include "runner/assets/SkeletonSprite.h"
#include "runner/assets/Sprite.h"
#include "runner/core/Console.h"
#include "runner/graphics/GraphicsStates.h"
#include "runner/graphics/texture/TexturePage.h"
#include "runner/graphics/transform/ViewTransform.h"
#include "runner/graphics/view/Camera.h"

#include <algorithm>
#include <cmath>

namespace {

// Draws one frame of a sprite by checking its shape, testing it against the view's cull rectangle
// in some of the calls, and handing it on by kind. A bitmap frame goes to a texture-page function
// when it has an entry, else, except in Sprite_DrawPos, to the matching function for its own
// texture id. Vector and skeleton sprites are passed to their own drawing code by the operations
// that accept them, and silently skipped by the rest. The cull rectangle is shared view state that
// must be refreshed before it is read.
constexpr float kPi = 3.1415927f;

// A camera that is not plain 2D draws what the cull test would reject (newer data format only).
bool DrawingThroughCamera()
{
    // Without the frame clock the camera is not consulted, so the cull test alone decides.
    if (!g_Core.game.frameClockOn) return false;
    const CCamera* camera = g_CameraManager.GetActiveCamera();
    // No active camera counts as plain 2D, so a sprite outside the rectangle stays undrawn.
    return camera && !camera->Is2D();
}

// A sprite without a name prints as an empty string, because a null pointer must not reach %s.
void ReportFailure(const CSprite* sprite) { Console_Output("Error attempting to draw sprite %s\n", sprite->name ? sprite->name : ""); }

// Draws one bitmap frame with origin, scale, angle (radians), colour and alpha.
void DrawFrameExt(CSprite* sprite, int32_t f, float xo, float yo, float x, float y, float xs, float ys, float radians,
                  uint32_t colour, float alpha)
{
    // A null entry is not an error here: the frame is then drawn from its own texture with the
    // same arguments.
    TexturePageEntry* entry = sprite->GetFrameEntry(f);
    bool ok = entry ? TexturePageEntry_DrawExt(entry, xo, yo, x, y, xs, ys, radians, colour, alpha)
                    : Texture_DrawExt(sprite->GetFrameTextureId(f), xo, yo, x, y, xs, ys, radians, colour, alpha);
    if (!ok) ReportFailure(sprite);
}

} // namespace

// Grows the rectangle by extent on each side, edges included. With cullMinX 0 and extent 16, x =
// -16 gives 16 <= 16 and passes, while x = -17 gives 17 and fails.
bool Sprite_InCullRect(float x, float y, float extent)
{
    // Refresh first: the four limits read below would otherwise belong to an earlier view.
    GR_UpdateViewCullRect();
    const ViewState& v = g_Graphics.view;
    return float(v.cullMinY) - y <= extent && y - float(v.cullMaxY) <= extent && float(v.cullMinX) - x <= extent &&
           x - float(v.cullMaxX) <= extent;
}

void SpriteDraw(CSprite* sprite, int32_t frame, float x, float y, float xscale, float yscale, float angle, uint32_t colour,
                float alpha)
{
    if (!sprite) return;
    const SpriteShape& shape = sprite->Shape();
    // Checked before WrapFrame, which has no valid index to give for a sprite without frames.
    if (shape.frameCount < 1) return;
    int32_t f = sprite->WrapFrame(frame);
    // Skeletons skip this test, and so does drawing in 3D mode or an ortho view, where x and y are
    // not compared with the 2D rectangle.
    if (shape.kind != SpriteKind_Skeleton && !g_Graphics.stateFlags.mode3D && !g_Graphics.view.orthoView) {
        float r = float(sprite->cullRadius);
        // The larger scaled radius serves both axes, and fabs keeps mirrored sprites positive:
        // radius 20 with scales -2 and 0.5 gives max(40, 10) = 40.
        float e = std::max(std::fabs(r * xscale), std::fabs(r * yscale));
        if (!Sprite_InCullRect(x, y, e) && !DrawingThroughCamera()) return;
    }
    if (shape.kind == SpriteKind_Skeleton) {
        // The skeleton receives the frame number as the caller gave it, not the wrapped f.
        if (sprite->skeleton)
            sprite->skeleton->DrawForInstance(Skeleton_DrawingInstance(), frame, x, y, xscale, yscale, angle, colour, alpha);
        return;
    }
    if (shape.kind == SpriteKind_Vector) {
        sprite->DrawVector(f, float(shape.xOrigin), float(shape.yOrigin), x, y, xscale, yscale, angle, colour, alpha);
        return;
    }
    if (shape.kind != SpriteKind_Bitmap) return;
    // Callers give degrees and the quad functions take radians, so 90 becomes about 1.5708.
    DrawFrameExt(sprite, f, float(shape.xOrigin), float(shape.yOrigin), x, y, xscale, yscale, angle * kPi / 180.0f,
                 colour, alpha);
}

// Same dispatch as SpriteDraw with scale 1, no rotation and full alpha, so the cull radius needs
// no scaling.
void SpriteDrawSimple(CSprite* sprite, int32_t frame, float x, float y)
{
    if (!sprite) return;
    const SpriteShape& shape = sprite->Shape();
    if (shape.frameCount < 1) return;
    int32_t f = sprite->WrapFrame(frame);
    if (shape.kind != SpriteKind_Skeleton && !g_Graphics.view.orthoView) {
        if (!Sprite_InCullRect(x, y, float(sprite->cullRadius)) && !DrawingThroughCamera()) return;
    }
    if (shape.kind == SpriteKind_Skeleton) {
        if (sprite->skeleton)
            sprite->skeleton->DrawForInstance(Skeleton_DrawingInstance(), frame, x, y, 1, 1, 0, 0xFFFFFFFFu, 1);
        return;
    }
    if (shape.kind == SpriteKind_Vector) {
        sprite->DrawVector(f, float(shape.xOrigin), float(shape.yOrigin), x, y, 1, 1, 0, 0xFFFFFF, 1);
        return;
    }
    if (shape.kind != SpriteKind_Bitmap) return;
    // Without scale or rotation the origin is a plain offset: x 100 with xOrigin 16 puts the left
    // edge at 84.
    float left = x - float(shape.xOrigin), top = y - float(shape.yOrigin);
    TexturePageEntry* entry = sprite->GetFrameEntry(f);
    bool ok = entry ? TexturePageEntry_DrawSimple(entry, left, top) : Texture_DrawSimple(sprite->GetFrameTextureId(f), left, top);
    if (!ok) ReportFailure(sprite);
}

// Turns the wanted size into scales and draws with origin 0, so x and y are the top-left corner
// whatever the sprite's origin. No cull test is made.
void Sprite_DrawStretched(CSprite* sprite, int32_t frame, float x, float y, float width, float height, uint32_t colour,
                          float alpha)
{
    if (!sprite) return;
    const SpriteShape& shape = sprite->Shape();
    // Sizes of zero or less are refused on both sides: the shape's are divisors below, and a
    // negative target does not mirror the sprite.
    if (shape.frameCount < 1 || width <= 0 || height <= 0 || shape.width <= 0 || shape.height <= 0) return;
    if (shape.kind == SpriteKind_Vector) {
        // A shape 64 wide stretched to 160 gets an x scale of 160 / 64 = 2.5.
        sprite->DrawVector(sprite->WrapFrame(frame), 0, 0, x, y, width / float(shape.width),
                           height / float(shape.height), 0, colour, alpha);
        return;
    }
    if (shape.kind != SpriteKind_Bitmap) return;
    DrawFrameExt(sprite, sprite->WrapFrame(frame), 0, 0, x, y, width / float(shape.width), height / float(shape.height),
                 0, colour, alpha);
}

// Draws a rectangle of a bitmap frame unrotated. The sprite's origin is not applied and no cull
// test is made.
void Sprite_DrawPart(CSprite* sprite, int32_t frame, float left, float top, float width, float height, float x, float y,
                     float xscale, float yscale, uint32_t colour, float alpha)
{
    if (!sprite) return;
    const SpriteShape& shape = sprite->Shape();
    if (shape.frameCount < 1 || shape.kind != SpriteKind_Bitmap) return;
    int32_t f = sprite->WrapFrame(frame);
    TexturePageEntry* entry = sprite->GetFrameEntry(f);
    bool ok = entry ? TexturePageEntry_DrawPart(entry, left, top, width, height, x, y, xscale, yscale, 0, colour, alpha)
                    : Texture_DrawPart(sprite->GetFrameTextureId(f), left, top, width, height, x, y, xscale, yscale, 0,
                                       colour, alpha);
    if (!ok) ReportFailure(sprite);
}

void Sprite_DrawGeneral(CSprite* sprite, int32_t frame, float left, float top, float width, float height, float x, float y,
                        float xscale, float yscale, float angle, uint32_t c1, uint32_t c2, uint32_t c3, uint32_t c4,
                        float alpha)
{
    if (!sprite) return;
    const SpriteShape& shape = sprite->Shape();
    if (shape.frameCount < 1 || shape.kind != SpriteKind_Bitmap) return;
    int32_t f = sprite->WrapFrame(frame);
    if (!g_Graphics.view.orthoView) {
        // The rectangle is compared inline here, so the refresh that Sprite_InCullRect would do
        // has to be made by hand before v is read.
        GR_UpdateViewCullRect();
        const ViewState& v = g_Graphics.view;
        float rx = std::fabs(float(sprite->cullRadius) * xscale), ry = std::fabs(float(sprite->cullRadius) * yscale);
        bool visible = float(v.cullMinX) - x <= rx && x - float(v.cullMaxX) <= rx && float(v.cullMinY) - y <= ry &&
                       y - float(v.cullMaxY) <= ry;
        if (!visible && !DrawingThroughCamera()) return;
    }
    // Converted once and used by both branches, since the entry and texture functions each take
    // radians.
    float radians = angle * kPi / 180.0f;
    TexturePageEntry* entry = sprite->GetFrameEntry(f);
    bool ok = entry ? TexturePageEntry_DrawGeneral(entry, left, top, width, height, x, y, xscale, yscale, radians, c1, c2, c3,
                                                   c4, alpha)
                    : Texture_DrawGeneral(sprite->GetFrameTextureId(f), left, top, width, height, x, y, xscale, yscale,
                                          radians, c1, c2, c3, c4, alpha);
    if (!ok) ReportFailure(sprite);
}

void Sprite_DrawPos(CSprite* sprite, int32_t frame, float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                    float y4, uint32_t colour, float alpha)
{
    if (!sprite) return;
    const SpriteShape& shape = sprite->Shape();
    // Needs a list of entries, because this operation has no variant that draws from a bare
    // texture id. The corners come from the caller, so origin and scale play no part.
    if (shape.frameCount < 1 || shape.kind != SpriteKind_Bitmap || !sprite->entries || sprite->entries->empty())
        return;
    if (!TexturePageEntry_DrawPos(sprite->GetFrameEntry(frame), x1, y1, x2, y2, x3, y3, x4, y4, colour, alpha))
        ReportFailure(sprite);
}

void Sprite_DrawTiled(CSprite* sprite, int32_t frame, float x, float y, float xscale, float yscale, bool tileX, bool tileY,
                      float areaLeft, float areaTop, float areaWidth, float areaHeight, uint32_t colour, float alpha)
{
    // Vector sprites are sent off first, with the frame unwrapped, since the path below handles
    // bitmap frames alone.
    if (sprite && sprite->Shape().frameCount >= 1 && sprite->Shape().kind == SpriteKind_Vector) {
        sprite->DrawVectorTiled(frame, x, y, xscale, yscale, tileX, tileY, areaLeft, areaTop, areaWidth, areaHeight, colour,
                                alpha);
        return;
    }
    if (!sprite) return;
    const SpriteShape& shape = sprite->Shape();
    if (shape.frameCount < 1 || shape.kind != SpriteKind_Bitmap) return;
    // No cull test on x and y: with tiling on, a position outside the view can still put copies
    // inside it.
    int32_t f = sprite->WrapFrame(frame);
    float xo = float(shape.xOrigin), yo = float(shape.yOrigin);
    TexturePageEntry* entry = sprite->GetFrameEntry(f);
    bool ok = entry ? TexturePageEntry_DrawTiled(entry, xo, yo, x, y, xscale, yscale, tileX, tileY, areaLeft, areaTop,
                                                 areaWidth, areaHeight, colour, alpha)
                    : Texture_DrawTiled(sprite->GetFrameTextureId(f), xo, yo, x, y, xscale, yscale, tileX, tileY, areaLeft,
                                        areaTop, areaWidth, areaHeight, colour, alpha);
    if (!ok) ReportFailure(sprite);
}
