// What a render target is known to hold: after a clear over the whole target, and until anything draws into it
// or writes its texture, every pixel holds the cleared colour, depth and stencil. A clear to the values it
// already holds changes nothing and is left out; a room that draws nothing then costs no clear of its surface
// each frame (a software rasteriser fills every pixel of a clear).
//
// Draws are counted, not watched: every draw counts itself in g_Device.drawCalls, and the draws counted while
// a target is bound are put down to that target when it is cleared or left, or the counter is reset. Draws
// whose states let them write depth or stencil are counted apart: when there were none, the target's depth
// and stencil are still known, so a room drawn without a depth test costs no depth clear each frame.
#include "platform/device/DeviceInternal.h"

#include <cstring>

namespace {

enum : uint32_t { kColour = 1, kDepth = 2, kStencil = 4 };

uint64_t s_Generations = 0; // kept: the generation only grows, so an older target's contents never look current

void Changed(DevTexture* texture) { texture->generation = ++s_Generations; }

// Draws since the mark went to the bound target: what it held is no longer known.
void CountDraws()
{
    if (g_Device.target && g_Device.drawCalls != g_Device.drawsMark) {
        DevContents& c = g_Device.target->contents;
        if (g_Device.depthDraws != g_Device.depthDrawsMark)
            c = DevContents{};
        else
            c.known &= ~kColour;
        Changed(g_Device.target);
    }
    g_Device.drawsMark = g_Device.drawCalls;
    g_Device.depthDrawsMark = g_Device.depthDraws;
}

bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

} // namespace

void DeviceContents_Forget(DevTexture* texture)
{
    if (!texture) return;
    DeviceWindow_SourceChanging(texture);
    texture->contents = DevContents{};
    Changed(texture);
}

void DeviceContents_TargetChanging() { CountDraws(); }

bool DeviceContents_Holds(uint32_t argb)
{
    CountDraws();
    const DevTexture* t = g_Device.target;
    return t && (t->contents.known & kColour) && t->contents.argb == argb;
}

uint32_t DeviceContents_Clear(uint32_t flags, uint32_t argb, float z, uint32_t stencil)
{
    CountDraws();
    DevTexture* t = g_Device.target;
    if (!t) return flags;  // the back buffer's contents are undefined after each present
    DevContents& c = t->contents;
    const int* v = g_Device.viewport;
    bool whole = v[0] <= 0 && v[1] <= 0 && v[0] + v[2] >= t->width && v[1] + v[3] >= t->height;
    if (!whole) {
        c.known &= ~flags;
        Changed(t);
        return flags;
    }
    stencil &= 0xFF;
    uint32_t needed = flags;
    if ((flags & kColour) && (c.known & kColour) && c.argb == argb) needed &= ~kColour;
    if ((flags & kDepth) && (c.known & kDepth) && SameBits(c.depth, z)) needed &= ~kDepth;
    if ((flags & kStencil) && (c.known & kStencil) && c.stencil == stencil) needed &= ~kStencil;
    if (flags & kColour) c.argb = argb;
    if (flags & kDepth) c.depth = z;
    if (flags & kStencil) c.stencil = stencil;
    c.known |= flags;
    if (needed) Changed(t);
    return needed;
}
