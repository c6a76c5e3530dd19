// A render target's depth and stencil buffer, made when a draw first tests depth or stencil. Most targets are
// never drawn with either (a 2D room's surfaces), yet each would hold a buffer of its size, which a clear
// touches every frame; until the buffer is made, a clear of the whole target only records its values (what
// the target holds, DeviceTargetContents.cpp), and the buffer starts with them.
#include "platform/device/DeviceInternal.h"

namespace {

// A clear's depth and stencil flags.
enum : uint32_t { kDepthFlag = 2, kStencilFlag = 4, kDepthStencilFlags = 6 };

// The target whose own storage is bound (not one drawn in the window).
DevTexture* BoundStorage() { return g_Device.target && !g_Device.targetInWindow ? g_Device.target : nullptr; }

} // namespace

void DeviceTargetDepth_Make(DevTexture* t)
{
    if (!t || !t->renderTarget || !t->framebuffer || t->depthStencil) return;
    glGenRenderbuffers(1, &t->depthStencil);
    glBindRenderbuffer(GL_RENDERBUFFER, t->depthStencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, t->width, t->height);
    glBindFramebuffer(GL_FRAMEBUFFER, t->framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, t->depthStencil);
    // The values the clears recorded (a buffer never cleared holds anything, and these do as well as any).
    const DevContents& c = t->contents;
    const int whole[4] = {0, 0, t->width, t->height};
    DeviceClear_Run(kDepthStencilFlags, 0, (c.known & kDepthFlag) ? c.depth : 1.0f, (c.known & kStencilFlag) ? c.stencil : 0, whole);
    glBindFramebuffer(GL_FRAMEBUFFER, DeviceGL_TargetFramebuffer());
}

uint32_t DeviceTargetDepth_Clear(uint32_t flags, const int viewport[4])
{
    DevTexture* t = BoundStorage();
    if (!t || t->depthStencil || !(flags & kDepthStencilFlags)) return flags;
    // A clear of the whole target is what it holds (recorded before this); a part of it needs the buffer.
    const bool whole = viewport[0] <= 0 && viewport[1] <= 0 && viewport[0] + viewport[2] >= t->width &&
                       viewport[1] + viewport[3] >= t->height;
    if (whole && (t->contents.known & flags & kDepthStencilFlags) == (flags & kDepthStencilFlags))
        return flags & ~uint32_t(kDepthStencilFlags);
    DeviceTargetDepth_Make(t);
    return flags;
}

void DeviceTargetDepth_Drawing()
{
    DevTexture* t = BoundStorage();
    const uint32_t* states = g_Device.renderStates;
    if (t && !t->depthStencil && (states[DevRS_ZEnable] || states[DevRS_StencilEnable])) DeviceTargetDepth_Make(t);
}

bool Device_TargetHasDepth(const DevTexture* texture) { return texture && texture->depthStencil != 0; }
