// The drawing instance, and attachments made of textures.
#include "runner/assets/SkeletonDrawing.h"

#include "runner/assets/Sprite.h"
#include "runner/core/Console.h"
#include "runner/graphics/TextureTable.h"
#include "runner/shapes/SkeletonInstance.h"

namespace {
CInstance* g_DrawingInstance = nullptr; // kept: set only while an instance's skeleton draws
}

// Returns the instance that was set before, which SkeletonDrawingScope puts back when it ends.
// Nested draws thus restore the outer instance instead of clearing it.
CInstance* Skeleton_SetDrawingInstance(CInstance* instance)
{
    CInstance* previous = g_DrawingInstance;
    g_DrawingInstance = instance;
    return previous;
}

CInstance* Skeleton_DrawingInstance() { return g_DrawingInstance; }

void Skeleton_AttachRegion(CSkeletonInstance& state, const char* name, const char* pageName, int32_t texture,
                           int32_t width, int32_t height, float u, float v, float u2, float v2, float x, float y,
                           float xscale, float yscale, float rotation)
{
    const Texture* t = Texture_Get(texture);
    // The texture's own size is passed as the page size, ahead of the region's size. When the id
    // has no texture, the region's size serves for both.
    state.AttachRegion(name, pageName, texture, t ? t->width : width, t ? t->height : height, width, height, u, v, u2,
                       v2, x, y, xscale, yscale, rotation);
}

void Skeleton_AttachSprite(CSkeletonInstance& state, const char* name, CSprite* sprite, int32_t frame, float x,
                           float y, float xscale, float yscale, float rotation)
{
    // The frame count is tested before wrapping, since WrapFrame gives -1 for a sprite without
    // frames. Other frame numbers wrap round, negative ones too.
    TexturePageEntry* entry =
        sprite && sprite->Shape().frameCount > 0 ? sprite->GetFrameEntry(sprite->WrapFrame(frame)) : nullptr;
    Texture* texture = entry ? Texture_Get(entry->texture) : nullptr;
    if (!texture) {
        Console_Output("ERROR: Sprite '%s' is not valid for use as an attachment\n",
                       sprite && sprite->name ? sprite->name : "");
        return;
    }
    // Turns the entry's texel rectangle into 0 to 1 uvs: on a texture 256 wide, a source at x 64
    // with width 32 spans u from 0.25 to 0.375.
    float tu = texture->oneOverWidth, tv = texture->oneOverHeight;
    float left = entry->sourceX, top = entry->sourceY;
    const SpriteShape& shape = sprite->Shape();
    Skeleton_AttachRegion(state, name, sprite->name ? sprite->name : "", entry->texture, shape.width, shape.height,
                          left * tu, top * tv, (left + entry->sourceWidth) * tu, (top + entry->sourceHeight) * tv, x, y,
                          xscale, yscale, rotation);
}
