// Backgrounds and tiles of opaque texels drawn without blending, for the while of a scope.
#include "runner/graphics/texture/OpaqueDraw.h"

#include "runner/graphics/DeviceTexture.h"
#include "runner/graphics/GPUStateManager.h"
#include "runner/graphics/GraphicsState.h"
#include "runner/graphics/TextureTable.h"
#include "runner/graphics/shader/Shader.h"
#include "runner/graphics/texture/TexturePage.h"

#include <algorithm>
#include <cmath>

OpaqueDrawTestSeam g_OpaqueDrawTestSeam; // kept: test seam

namespace {

constexpr int kSrcAlpha = 5, kInvSrcAlpha = 6;

// Where the sampler reaches around a rectangle: one texel each way (a filter's neighbour), held to the texture
// where its addressing clamps, and refused where it wraps past the edge.
bool SamplerReach(const DeviceTexture& texture, TexelRect* r)
{
    const int w = texture.Width(), h = texture.Height();
    const bool clampU = g_States.GetSamplerState(0, GPUSamp_AddressU) != GPUSamp_Wrap;
    const bool clampV = g_States.GetSamplerState(0, GPUSamp_AddressV) != GPUSamp_Wrap;
    int x0 = r->x0 - 1, y0 = r->y0 - 1, x1 = r->x1 + 1, y1 = r->y1 + 1;
    if (clampU) x0 = std::max(x0, 0), x1 = std::min(x1, w);
    if (clampV) y0 = std::max(y0, 0), y1 = std::min(y1, h);
    if (x0 < 0 || y0 < 0 || x1 > w || y1 > h || x1 <= x0 || y1 <= y0) return false;
    *r = {r->texture, x0, y0, x1, y1};
    return true;
}

} // namespace

bool OpaqueDraw_Qualifies(const TexelRect& rect, uint32_t argb)
{
    const DeviceTexture* t = rect.texture;
    if (g_OpaqueDrawTestSeam.off || !t || t->opaque.Empty() || (argb >> 24) != 0xFF || g_ShaderState.requested) return false;
    if (!g_States.GetRenderState(GPURS_AlphaBlendEnable) || g_States.GetRenderState(GPURS_SrcBlend) != kSrcAlpha ||
        g_States.GetRenderState(GPURS_DestBlend) != kInvSrcAlpha)
        return false;
    TexelRect reach = rect;
    return SamplerReach(*t, &reach) && OpaqueTexels_Covers(t->opaque, reach.x0, reach.y0, reach.x1, reach.y1);
}

namespace {

const DeviceTexture* PageTexture(const TexturePageEntry* entry)
{
    return entry ? Texture_GetDeviceTexture(entry->texture) : nullptr;
}

} // namespace

OpaqueDrawScope::OpaqueDrawScope(const TexelRect& rect, uint32_t argb)
{
    if (!OpaqueDraw_Qualifies(rect, argb)) return;
    g_States.SetRenderState(GPURS_AlphaBlendEnable, 0);
    unblended_ = true;
}

OpaqueDrawScope::~OpaqueDrawScope()
{
    // Put back before anything else can read the state: a run of such quads stays one batch, since the
    // device's state does not change between them.
    if (unblended_) g_States.SetRenderState(GPURS_AlphaBlendEnable, 1);
}

TexelRect OpaqueDraw_Entry(const TexturePageEntry* entry)
{
    if (!entry) return {};
    return {PageTexture(entry), entry->sourceX, entry->sourceY, entry->sourceX + entry->sourceWidth,
            entry->sourceY + entry->sourceHeight};
}

TexelRect OpaqueDraw_EntryPart(const TexturePageEntry* entry, float left, float top, float width, float height)
{
    TexelRect whole = OpaqueDraw_Entry(entry);
    if (!entry || entry->sourceWidth != entry->targetWidth || entry->sourceHeight != entry->targetHeight) return whole;
    // The frame's part cut to the trimmed image, in its texels.
    const float x0 = std::max(left, float(entry->targetX)), x1 = std::min(left + width, float(entry->targetX + entry->targetWidth));
    const float y0 = std::max(top, float(entry->targetY)), y1 = std::min(top + height, float(entry->targetY + entry->targetHeight));
    TexelRect part{whole.texture, whole.x0 + int(std::floor(x0 - entry->targetX)), whole.y0 + int(std::floor(y0 - entry->targetY)),
                   whole.x0 + int(std::ceil(x1 - entry->targetX)), whole.y0 + int(std::ceil(y1 - entry->targetY))};
    part.x0 = std::max(part.x0, whole.x0), part.y0 = std::max(part.y0, whole.y0);
    part.x1 = std::min(part.x1, whole.x1), part.y1 = std::min(part.y1, whole.y1);
    return part;
}

TexelRect OpaqueDraw_Texture(int id)
{
    const Texture* t = Texture_Get(id);
    return t ? TexelRect{t->texture, 0, 0, t->width, t->height} : TexelRect{};
}

TexelRect OpaqueDraw_TexturePart(int id, float left, float top, float width, float height)
{
    TexelRect whole = OpaqueDraw_Texture(id);
    if (!whole.texture) return whole;
    return {whole.texture, std::max(whole.x0, int(std::floor(left))), std::max(whole.y0, int(std::floor(top))),
            std::min(whole.x1, int(std::ceil(left + width))), std::min(whole.y1, int(std::ceil(top + height)))};
}
