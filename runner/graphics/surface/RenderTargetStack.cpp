// The device side of surface targets: the texture bound to each colour slot and a stack of 8 saved levels.
// The device draws into one colour target: slot 0 is bound, slots 1..3 are recorded.
#include "runner/graphics/surface/Surface.h"

#include "platform/device/Device.h"
#include "runner/graphics/DeviceTexture.h"
#include "runner/graphics/GraphicsDevice.h"
#include "runner/graphics/VertexBatch.h"

namespace {

struct TargetLevel {
    DeviceTexture* textures[GR_RenderTargetSlots] = {};
};

struct TargetStack {
    TargetLevel    levels[GR_RenderTargetLevels];
    int            depth = 0;
    DeviceTexture* current[GR_RenderTargetSlots] = {};
};
TargetStack s_Targets; // state: emptied by the graphics shut-down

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
    for (TargetLevel& level : s_Targets.levels)
        for (DeviceTexture*& t : level.textures)
            if (t == record) t = nullptr;
    for (int slot = 0; slot < GR_RenderTargetSlots; ++slot)
        if (s_Targets.current[slot] == record) {
            s_Targets.current[slot] = nullptr;
            if (slot == 0 && g_GraphicsDevice.exists) Device_SetRenderTarget(nullptr);
        }
}

bool GR_D3D_PushRenderTargets()
{
    if (s_Targets.depth >= GR_RenderTargetLevels) return false;
    TargetLevel& level = s_Targets.levels[s_Targets.depth];
    for (int slot = 0; slot < GR_RenderTargetSlots; ++slot) level.textures[slot] = s_Targets.current[slot];
    ++s_Targets.depth;
    return true;
}

bool GR_D3D_PopRenderTargets()
{
    if (!g_GraphicsDevice.exists || s_Targets.depth == 0) return false;
    GraphicsFlush();
    --s_Targets.depth;
    const TargetLevel& level = s_Targets.levels[s_Targets.depth];
    for (int slot = 0; slot < SlotCount(); ++slot) {
        DeviceTexture* texture = level.textures[slot];
        if (slot == 0 && !BindSlot0(texture)) return false;
        s_Targets.current[slot] = texture;
        if (texture) texture->flags |= DeviceTexture_Drawn;
    }
    return true;
}

void GR_D3D_PopAllRenderTargets()
{
    while (s_Targets.depth > 0)
        if (!GR_D3D_PopRenderTargets()) {
            // Without a device nothing can be bound again: forget the levels.
            s_Targets.depth = 0;
            for (DeviceTexture*& t : s_Targets.current) t = nullptr;
        }
}

bool GR_D3D_SetRenderTarget(int slot, DeviceTexture* texture)
{
    if (!g_GraphicsDevice.exists) return false;
    GraphicsFlush();
    if (texture && !texture->texture && g_TextureSettings.onDemand) SetupD3DTexture(texture);
    if (slot < 0 || slot >= SlotCount()) return false;
    if (slot == 0 && !BindSlot0(texture)) return false;
    s_Targets.current[slot] = texture;
    if (texture) texture->flags |= DeviceTexture_Drawn;
    return true;
}

int GR_RenderTargets_Depth() { return s_Targets.depth; }

void GR_RenderTargets_ReduceToBase()
{
    if (s_Targets.depth != 1) s_Targets.depth = 0;
    GR_D3D_PopRenderTargets();
}
