// The device side of surface targets: the texture bound to each colour slot and a stack of 8 saved levels.
// The device draws into one colour target: slot 0 is bound, slots 1..3 are recorded.
#include "runner/graphics/surface/Surface.h"

#include "platform/device/Device.h"
#include "runner/graphics/DeviceTexture.h"
#include "runner/graphics/GraphicsDevice.h"
#include "runner/graphics/VertexBatch.h"

namespace {

int SlotCount() { return g_GraphicsDevice.renderTargetSlots < GR_RenderTargetSlots ? g_GraphicsDevice.renderTargetSlots : GR_RenderTargetSlots; }

// Binds slot 0 on the device (null: the back buffer).
bool BindSlot0(DeviceTexture* texture)
{
    if (texture && !texture->texture && g_TextureSettings.onDemand) SetupD3DTexture(texture);
    return Device_SetRenderTarget(texture ? texture->texture : nullptr);
}

} // namespace

// Drops a texture that is going from every level and slot (the device-texture forget hook).
void GR_RenderTargets_Forget(DeviceTexture* record)
{
    for (TargetLevel& level : g_Graphics.targets.levels)
        for (DeviceTexture*& t : level.textures)
            if (t == record) t = nullptr;
    for (int slot = 0; slot < GR_RenderTargetSlots; ++slot)
        if (g_Graphics.targets.current[slot] == record) {
            g_Graphics.targets.current[slot] = nullptr;
            if (slot == 0 && g_GraphicsDevice.exists) Device_SetRenderTarget(nullptr);
        }
}

bool GR_D3D_PushRenderTargets()
{
    if (g_Graphics.targets.depth >= GR_RenderTargetLevels) return false;
    TargetLevel& level = g_Graphics.targets.levels[g_Graphics.targets.depth];
    for (int slot = 0; slot < GR_RenderTargetSlots; ++slot) level.textures[slot] = g_Graphics.targets.current[slot];
    ++g_Graphics.targets.depth;
    return true;
}

bool GR_D3D_PopRenderTargets()
{
    if (!g_GraphicsDevice.exists || g_Graphics.targets.depth == 0) return false;
    GraphicsFlush();
    --g_Graphics.targets.depth;
    const TargetLevel& level = g_Graphics.targets.levels[g_Graphics.targets.depth];
    for (int slot = 0; slot < SlotCount(); ++slot) {
        DeviceTexture* texture = level.textures[slot];
        if (slot == 0 && !BindSlot0(texture)) return false;
        g_Graphics.targets.current[slot] = texture;
        if (texture) texture->flags |= DeviceTexture_Drawn;
    }
    return true;
}

void GR_D3D_PopAllRenderTargets()
{
    while (g_Graphics.targets.depth > 0)
        if (!GR_D3D_PopRenderTargets()) {
            // Without a device nothing can be bound again: forget the levels.
            g_Graphics.targets.depth = 0;
            for (DeviceTexture*& t : g_Graphics.targets.current) t = nullptr;
        }
}

bool GR_D3D_SetRenderTarget(int slot, DeviceTexture* texture)
{
    if (!g_GraphicsDevice.exists) return false;
    GraphicsFlush();
    if (texture && !texture->texture && g_TextureSettings.onDemand) SetupD3DTexture(texture);
    if (slot < 0 || slot >= SlotCount()) return false;
    if (slot == 0 && !BindSlot0(texture)) return false;
    g_Graphics.targets.current[slot] = texture;
    if (texture) texture->flags |= DeviceTexture_Drawn;
    return true;
}

void GR_RenderTargets_ReduceToBase()
{
    if (g_Graphics.targets.depth != 1) g_Graphics.targets.depth = 0;
    GR_D3D_PopRenderTargets();
}
