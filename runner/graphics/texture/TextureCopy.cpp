// A whole texture drawn as a plain copy (the application surface onto the window): the quad Texture_DrawExt
// would draw for an opaque white colour, handed to the device's copy program instead of the batch.
#include "runner/graphics/texture/TexturePage.h"

#include "platform/device/Device.h"
#include "runner/graphics/DeviceTexture.h"
#include "runner/graphics/GraphicsState.h"
#include "runner/graphics/TextureTable.h"
#include "runner/graphics/VertexBatch.h"
#include "runner/graphics/overlay/DebugOverlay.h"
#include "runner/graphics/transform/ViewTransform.h"

#include <algorithm>

bool Texture_DrawCopy(int id, float x, float y, float xScale, float yScale)
{
    Texture* t = Texture_Get(id);
    // Corner tags change the vertex colours, which the fixed-function program multiplies in.
    if (!t || !t->texture || t->width == 0 || t->height == 0 || g_Graphics.cornerIdEnabled) return false;
    GraphicsFlush();
    GR_D3D_SetTexture(0, t->texture);
    if (!t->texture->texture) return false;
    float r = x + t->width * xScale, b = y + t->height * yScale, z = g_Graphics.view.depth;
    const float corners[4][3] = {{x, y, z}, {r, y, z}, {r, b, z}, {x, b, z}};
    float u = t->width * t->oneOverWidth, v = t->height * t->oneOverHeight;
    const float uv[4][2] = {{0, 0}, {u, 0}, {u, v}, {0, v}};
    if (!Device_DrawTextureQuad(t->texture->texture, corners, uv)) return false;
    BatchState& batch = g_Batch;
    batch.stats.trianglesThisFrame += 2;
    batch.stats.largestBatch = std::max(batch.stats.largestBatch, 6);
    ++batch.stats.drawCalls;
    ++g_DebugOverlay.batches;
    return true;
}
