// The window's frame: a frame that only clears the back buffer and copies a finished picture onto it is not
// drawn or swapped when it is the same as the last frame shown. A software rasteriser fills every pixel of the
// window for each clear and each copy, so an idle room would cost a pass over the window per frame for a
// picture that cannot have changed.
//
// Clears of the back buffer and copies onto it are recorded with what they depend on (the viewport, the
// render states, stage 0's sampler, the transforms, the source texture and its generation) and run, with those
// values put back for the while, when anything else needs the back buffer; at the present they run unless the
// frame is left out. A frame is left out when nothing else drew on the back buffer, the recorded operations
// equal the last frame shown (a source written since has a new generation), vsync is off (a swap would pace
// the loop) and the window reported no expose or resize since.
//
// A clear of the back buffer's depth or stencil waits until a draw on the back buffer tests depth or stencil:
// nothing else reads them, and the present leaves them undefined, so a frame that never tests them does
// without the clear (a pass over the whole buffer for a software rasteriser).
#include "platform/device/DeviceInternal.h"

#include <cstring>

namespace {

constexpr int kMaxOps = DevWindowOps;
using WindowOp = DevWindowOp;

template <class T> bool SameBytes(const T& a, const T& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool SameOp(const WindowOp& a, const WindowOp& b)
{
    if (a.copy != b.copy || !SameBytes(a.viewport, b.viewport) || !SameBytes(a.viewportZ, b.viewportZ)) return false;
    if (!a.copy)
        return a.flags == b.flags && a.argb == b.argb && a.stencil == b.stencil && SameBytes(a.z, b.z);
    return a.source == b.source && a.generation == b.generation && SameBytes(a.corners, b.corners) &&
           SameBytes(a.uv, b.uv) && SameBytes(a.transforms, b.transforms) && SameBytes(a.states, b.states) &&
           SameBytes(a.sampler, b.sampler);
}

void RunDepthClear();

WindowOp* Next()
{
    if (g_Device.frame.count == kMaxOps) {
        // Too many to hold: what is recorded runs and the frame is drawn as it comes, clears too.
        DeviceWindow_Drawing();
        RunDepthClear();
        return nullptr;
    }
    WindowOp* op = &g_Device.frame.ops[g_Device.frame.count++];
    *op = WindowOp{};
    std::memcpy(op->viewport, g_Device.viewport, sizeof op->viewport);
    std::memcpy(op->viewportZ, g_Device.viewportZ, sizeof op->viewportZ);
    return op;
}

void SetViewport(const int* viewport, const float* z)
{
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    glDepthRange(z[0], z[1]);
}

bool TestsDepthOrStencil(const uint32_t* states) { return states[DevRS_ZEnable] || states[DevRS_StencilEnable]; }

// Runs the clear of depth and stencil that waits, on the back buffer whatever is bound.
void RunDepthClear()
{
    const WindowOp& op = g_Device.frame.depthClear;
    if (!op.flags) return;
    const GLuint bound = DeviceGL_TargetFramebuffer();
    if (bound != g_Device.backFramebuffer) glBindFramebuffer(GL_FRAMEBUFFER, g_Device.backFramebuffer);
    DeviceClear_Run(op.flags, op.argb, op.z, op.stencil, op.viewport);
    if (bound != g_Device.backFramebuffer) glBindFramebuffer(GL_FRAMEBUFFER, bound);
    g_Device.frame.depthClear.flags = 0;
}

// A clear of depth or stencil waits; one that waits already runs first unless the new one replaces all of it.
void HoldDepthClear(const WindowOp& clear, uint32_t flags)
{
    WindowOp& held = g_Device.frame.depthClear;
    const int* a = held.viewport;
    const int* b = clear.viewport;
    const bool covers = b[0] <= a[0] && b[1] <= a[1] && b[0] + b[2] >= a[0] + a[2] && b[1] + b[3] >= a[1] + a[3];
    if (held.flags && !(covers && (flags & held.flags) == held.flags)) RunDepthClear();
    held = clear;
    held.flags = flags;
}

// Runs a copy with its own states, then puts the current ones back.
void RunCopy(const WindowOp& op)
{
    const bool blittable =
        DeviceCopy_Blittable(op.source, op.transforms, op.viewport, op.corners, op.uv, op.states, op.sampler);
    if (DeviceHeld_Copy(op.source, op.viewport, blittable)) return;
    if (blittable &&
        DeviceCopy_Blit(op.source, op.transforms, op.viewport, op.corners, op.uv, op.states, op.sampler)) {
        DeviceHeld_Copied(op.source, op.viewport);
        return;
    }
    bool states = !SameBytes(op.states, g_Device.renderStates);
    uint32_t current[DevRS_Count];
    if (states) {
        std::memcpy(current, g_Device.renderStates, sizeof current);
        std::memcpy(g_Device.renderStates, op.states, sizeof current);
        DeviceStates_ApplyAll();
    }
    const int* sampler = g_Device.samplerStates[0];
    for (int kind = 0; kind < 4; ++kind)
        if (op.sampler[kind] != sampler[kind]) DeviceStates_SendSampler(0, kind, op.sampler[kind]);
    if (TestsDepthOrStencil(op.states)) RunDepthClear();
    SetViewport(op.viewport, op.viewportZ);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, op.source->name);
    DeviceCopy_Draw(op.transforms, op.viewport, op.corners, op.uv);
    glBindTexture(GL_TEXTURE_2D, g_Device.stageTexture[0] ? g_Device.stageTexture[0]->name : 0);
    SetViewport(g_Device.viewport, g_Device.viewportZ);
    for (int kind = 0; kind < 4; ++kind)
        if (op.sampler[kind] != sampler[kind]) DeviceStates_SendSampler(0, kind, sampler[kind]);
    if (states) {
        std::memcpy(g_Device.renderStates, current, sizeof current);
        DeviceStates_ApplyAll();
    }
}

void EndFrame()
{
    g_Device.frame.count = g_Device.frame.executed = 0;
    g_Device.frame.mixed = false;
    if (g_Device.frame.depthClear.flags) ++g_Device.frame.depthClearsLeftOut;
    g_Device.frame.depthClear.flags = 0;  // the present leaves depth and stencil undefined
}

// A copy onto the same viewport that writes each of its pixels whatever it held (a block transfer, or a drawn
// copy stretched over it without blending) replaces every colour the clear would write.
bool ColourOverwritten(const WindowOp& clear, int next)
{
    if (next >= g_Device.frame.count) return false;
    const WindowOp& op = g_Device.frame.ops[next];
    return op.copy && SameBytes(op.viewport, clear.viewport) &&
           (DeviceCopy_Covers(op.transforms, op.viewport, op.corners, op.states) ||
            DeviceCopy_Blittable(op.source, op.transforms, op.viewport, op.corners, op.uv, op.states, op.sampler));
}

} // namespace

bool DeviceWindow_RecordClear(uint32_t flags, uint32_t argb, float z, uint32_t stencil)
{
    WindowOp* op = Next();
    if (!op) return false;
    op->flags = flags;
    op->argb = argb;
    op->z = z;
    op->stencil = stencil;
    return true;
}

bool DeviceWindow_RecordCopy(DevTexture* texture, const float corners[4][3], const float uv[4][2])
{
    if (!g_Device.submitDraws) return false;
    WindowOp* op = Next();
    if (!op) return false;
    op->copy = true;
    op->source = texture;
    op->generation = texture->generation;
    std::memcpy(op->corners, corners, sizeof op->corners);
    std::memcpy(op->uv, uv, sizeof op->uv);
    std::memcpy(op->transforms, g_Device.transforms, sizeof op->transforms);
    std::memcpy(op->states, g_Device.renderStates, sizeof op->states);
    std::memcpy(op->sampler, g_Device.samplerStates[0], sizeof op->sampler);
    return true;
}

void DeviceWindow_Run()
{
    if (g_Device.frame.executed < g_Device.frame.count) DeviceHeld_WindowChanging();
    while (g_Device.frame.executed < g_Device.frame.count) {
        int at = g_Device.frame.executed++;
        const WindowOp& op = g_Device.frame.ops[at];
        if (op.copy) {
            RunCopy(op);
            continue;
        }
        uint32_t flags = op.flags;
        if ((flags & 1) && ColourOverwritten(op, at + 1)) flags &= ~1u;
        if (flags & 1) DeviceHeld_Drawing(false);  // the colour lands on a picture drawn in the window
        if (flags & 6) HoldDepthClear(op, flags & 6);
        if (flags & 1) DeviceClear_Run(1, op.argb, op.z, op.stencil, op.viewport);
    }
}

void DeviceWindow_Drawing()
{
    DeviceHeld_WindowChanging();
    DeviceWindow_Run();
    if (TestsDepthOrStencil(g_Device.renderStates)) RunDepthClear();
    DeviceHeld_Drawing();
    g_Device.frame.mixed = true;
}

void DeviceWindow_RunDepthClear() { RunDepthClear(); }

bool DeviceWindow_Untouched() { return g_Device.frame.count == 0 && !g_Device.frame.mixed; }

void DeviceWindow_SourceChanging(DevTexture* texture)
{
    for (int i = g_Device.frame.executed; i < g_Device.frame.count; ++i)
        if (g_Device.frame.ops[i].copy && g_Device.frame.ops[i].source == texture) {
            DeviceWindow_Run();
            return;
        }
}

bool DeviceWindow_Present()
{
    bool same = !g_Device.frame.mixed && !g_Device.frame.exposed && !g_Device.vsync && g_Device.frame.shownValid &&
                g_Device.frame.count == g_Device.frame.shownCount;
    for (int i = 0; same && i < g_Device.frame.count; ++i) same = SameOp(g_Device.frame.ops[i], g_Device.frame.shown[i]);
    if (same) {
        // The window shows this picture already; the back buffer is cleared again by the next frame.
        ++g_Device.frame.leftOut;
        EndFrame();
        return false;
    }
    DeviceWindow_Run();
    g_Device.frame.shownValid = !g_Device.frame.mixed;
    g_Device.frame.shownCount = g_Device.frame.count;
    std::memcpy(static_cast<void*>(g_Device.frame.shown), g_Device.frame.ops, sizeof(WindowOp) * size_t(g_Device.frame.count));
    g_Device.frame.exposed = false;
    EndFrame();
    return true;
}

void DeviceWindow_Forget() { g_Device.frame = DevWindowFrame{}; }

void Device_WindowExposed() { g_Device.frame.exposed = true; }
int  Device_PresentsLeftOut() { return g_Device.frame.leftOut; }
int  Device_DepthClearsLeftOut() { return g_Device.frame.depthClearsLeftOut; }
int  Device_CopiesBlitted() { return g_Device.copiesBlitted; }
