// The kept picture of a frame's first draws: the key, the copy aside and the copy put back.
#include "runner/graphics/surface/KeptPicture.h"

#include "platform/device/Device.h"
#include "runner/graphics/DeviceTexture.h"
#include "runner/graphics/GPUStateManager.h"
#include "runner/graphics/VertexBatch.h"

#include <cstring>

// Saves redrawing by comparing byte keys: the caller builds a KeptKey, tries KeptPicture_Put, and
// when that returns false draws for itself and calls KeptPicture_Drawn. The first frame with a key
// only remembers it, the second copies the target aside, and from the third on Put can copy it
// back. The copy, its key and the last key drawn live in g_Graphics.keptPicture.
KeptPictureTestSeam g_KeptPictureTestSeam; // kept: test seam

namespace {

KeptPictureState& Kept() { return g_Graphics.keptPicture; }

} // namespace

// Bytes are appended without lengths or separators, so two keys match only when the same values
// were added in the same order.
void KeptKey::Add(const void* bytes, size_t size)
{
    const auto* p = static_cast<const uint8_t*>(bytes);
    bytes_.insert(bytes_.end(), p, p + size);
}

void KeptKey::AddTexture(const DeviceTexture* texture)
{
    // Adds the pointer itself, not what it points to; the serial tells apart different contents at
    // the same address.
    Add(texture);
    Add(texture ? texture->serial : uint64_t(0));
}

// State that affects the pixels but is left out of the key would let an outdated copy be put back.
void KeptKey::AddDrawingState()
{
    DevTexture* target = Device_GetRenderTarget();
    Add(target);
    const ViewState& v = g_Graphics.view;
    Add(v.viewportX), Add(v.viewportY), Add(v.viewportWidth), Add(v.viewportHeight);
    Add(g_GraphicsDevice.view), Add(g_GraphicsDevice.projection), Add(g_GraphicsDevice.world);
    Add(g_GraphicsDevice.halfPixel);
    for (int id = 0; id < GPU_RenderStateCount; ++id) Add(g_States.GetRenderState(id));
    for (int stage = 0; stage < 8; ++stage)
        for (int kind = 0; kind < 4; ++kind) Add(g_States.GetSamplerState(stage, kind));
    Add(g_ShaderState.requested);
    Add(g_Graphics.cornerIdEnabled), Add(g_Graphics.textureGlobalScale);
    const GraphicsStateFlags& f = g_Graphics.stateFlags;
    Add(f.mode3D), Add(f.perspective), Add(f.linear), Add(f.repeat), Add(f.fogOn), Add(f.fogColour), Add(f.fogStart),
        Add(f.fogEnd);
}

DevTexture* KeptPicture_BoundTarget()
{
    DevTexture* target = Device_GetRenderTarget();
    if (g_KeptPictureTestSeam.off || !target || g_States.GetRenderState(GPURS_Lighting)) return nullptr;
    int width = 0, height = 0;
    Device_GetTextureSize(target, &width, &height);
    const ViewState& v = g_Graphics.view;
    // The copy replaces the whole target, so a smaller viewport would lose pixels that the draws
    // leave alone.
    if (v.viewportX != 0 || v.viewportY != 0 || v.viewportWidth != width || v.viewportHeight != height) return nullptr;
    return target;
}

bool KeptPicture_Put(const KeptKey& key)
{
    KeptPictureState& kept = Kept();
    DevTexture* target = KeptPicture_BoundTarget();
    if (!target || !kept.texture || kept.key != key.Bytes()) return false;
    // Draws still in the batch came earlier and must land before the copy, not on top of it.
    GraphicsFlush();
    if (!Device_CopyTarget(kept.texture, target)) return false;
    // Counts as drawing the key. Otherwise, in frames B, A (put back), B, the second B would look
    // like a direct repeat.
    kept.lastDrawn = key.Bytes();
    ++kept.putBack;
    return true;
}

void KeptPicture_Drawn(const KeptKey& key)
{
    KeptPictureState& kept = Kept();
    // Has to be compared before the next line overwrites lastDrawn.
    const bool again = kept.lastDrawn == key.Bytes();
    kept.lastDrawn = key.Bytes();
    DevTexture* target = KeptPicture_BoundTarget();
    if (!again || !target) return;
    int width = 0, height = 0, keptWidth = 0, keptHeight = 0;
    Device_GetTextureSize(target, &width, &height);
    if (kept.texture) Device_GetTextureSize(kept.texture, &keptWidth, &keptHeight);
    // Forget also clears lastDrawn, but `again` is already settled, so a copy of the new size is
    // still made below.
    if (kept.texture && (keptWidth != width || keptHeight != height)) KeptPicture_Forget();
    if (!kept.texture) kept.texture = Device_CreateTexture(width, height, 1, DevFormat::ARGB8, DevPool::Default, true);
    GraphicsFlush();
    // Cleared before copying, so that a failed copy leaves no key claiming to describe the
    // texture.
    kept.key.clear();
    if (kept.texture && Device_CopyTarget(target, kept.texture)) kept.key = key.Bytes();
}

// Can be called repeatedly, as the pointer is cleared after the release. The putBack count is
// kept.
void KeptPicture_Forget()
{
    KeptPictureState& kept = Kept();
    if (kept.texture) Device_ReleaseTexture(kept.texture);
    kept.texture = nullptr;
    kept.key.clear();
    kept.lastDrawn.clear();
}

int KeptPicture_PutBack() { return Kept().putBack; }
