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

enum : int { kMaxOps = 8 };

struct WindowOp {
    bool        copy = false;
    // clear
    uint32_t    flags = 0, argb = 0, stencil = 0;
    float       z = 0;
    // both
    int         viewport[4] = {};
    float       viewportZ[2] = {};
    // copy
    DevTexture* source = nullptr;
    uint64_t    generation = 0;
    float       corners[4][3] = {};
    float       uv[4][2] = {};
    float       transforms[3][16] = {};
    uint32_t    states[DevRS_Count] = {};
    int         sampler[4] = {};
};

struct WindowFrame {
    WindowOp ops[kMaxOps];
    int      count = 0;
    int      executed = 0;     // ops[0..executed) have run
    bool     mixed = false;    // something else drew on the back buffer
    WindowOp shown[kMaxOps];   // the last frame swapped, when it was made of recorded operations alone
    int      shownCount = 0;
    bool     shownValid = false;
    bool     exposed = false;  // the window's picture may be lost or its size changed
    int      leftOut = 0;
    WindowOp depthClear;       // a clear of depth or stencil (flags 2 and 4) not yet run; flags 0 for none
    int      depthClearsLeftOut = 0;
} s_Frame; // state: forgotten with the window (DeviceWindow_Forget)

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
    if (s_Frame.count == kMaxOps) {
        // Too many to hold: what is recorded runs and the frame is drawn as it comes, clears too.
        DeviceWindow_Drawing();
        RunDepthClear();
        return nullptr;
    }
    WindowOp* op = &s_Frame.ops[s_Frame.count++];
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
    const WindowOp& op = s_Frame.depthClear;
    if (!op.flags) return;
    const GLuint bound = DeviceGL_TargetFramebuffer();
    if (bound != g_Device.backFramebuffer) glBindFramebuffer(GL_FRAMEBUFFER, g_Device.backFramebuffer);
    DeviceClear_Run(op.flags, op.argb, op.z, op.stencil, op.viewport);
    if (bound != g_Device.backFramebuffer) glBindFramebuffer(GL_FRAMEBUFFER, bound);
    s_Frame.depthClear.flags = 0;
}

// A clear of depth or stencil waits; one that waits already runs first unless the new one replaces all of it.
void HoldDepthClear(const WindowOp& clear, uint32_t flags)
{
    WindowOp& held = s_Frame.depthClear;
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
    s_Frame.count = s_Frame.executed = 0;
    s_Frame.mixed = false;
    if (s_Frame.depthClear.flags) ++s_Frame.depthClearsLeftOut;
    s_Frame.depthClear.flags = 0;  // the present leaves depth and stencil undefined
}

// A copy onto the same viewport that writes each of its pixels whatever it held (a block transfer, or a drawn
// copy stretched over it without blending) replaces every colour the clear would write.
bool ColourOverwritten(const WindowOp& clear, int next)
{
    if (next >= s_Frame.count) return false;
    const WindowOp& op = s_Frame.ops[next];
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
    if (s_Frame.executed < s_Frame.count) DeviceHeld_WindowChanging();
    while (s_Frame.executed < s_Frame.count) {
        int at = s_Frame.executed++;
        const WindowOp& op = s_Frame.ops[at];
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
    s_Frame.mixed = true;
}

void DeviceWindow_RunDepthClear() { RunDepthClear(); }

bool DeviceWindow_Untouched() { return s_Frame.count == 0 && !s_Frame.mixed; }

void DeviceWindow_SourceChanging(DevTexture* texture)
{
    for (int i = s_Frame.executed; i < s_Frame.count; ++i)
        if (s_Frame.ops[i].copy && s_Frame.ops[i].source == texture) {
            DeviceWindow_Run();
            return;
        }
}

bool DeviceWindow_Present()
{
    bool same = !s_Frame.mixed && !s_Frame.exposed && !g_Device.vsync && s_Frame.shownValid &&
                s_Frame.count == s_Frame.shownCount;
    for (int i = 0; same && i < s_Frame.count; ++i) same = SameOp(s_Frame.ops[i], s_Frame.shown[i]);
    if (same) {
        // The window shows this picture already; the back buffer is cleared again by the next frame.
        ++s_Frame.leftOut;
        EndFrame();
        return false;
    }
    DeviceWindow_Run();
    s_Frame.shownValid = !s_Frame.mixed;
    s_Frame.shownCount = s_Frame.count;
    std::memcpy(static_cast<void*>(s_Frame.shown), s_Frame.ops, sizeof(WindowOp) * size_t(s_Frame.count));
    s_Frame.exposed = false;
    EndFrame();
    return true;
}

void DeviceWindow_Forget() { s_Frame = WindowFrame{}; }

void Device_WindowExposed() { s_Frame.exposed = true; }
int  Device_PresentsLeftOut() { return s_Frame.leftOut; }
int  Device_DepthClearsLeftOut() { return s_Frame.depthClearsLeftOut; }
int  Device_CopiesBlitted() { return g_Device.copiesBlitted; }
