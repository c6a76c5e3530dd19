// The device context: creation on the SDL window, reset, loss, clear, present, viewport and read-back.
#include "platform/device/DeviceInternal.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

// Keeps the single device record and carries it through its life: Device_Create fills it,
// Device_Reset resizes it, Device_SimulateLost strips its default-pool textures and Device_Destroy
// wipes it. A non-null g_Device.gl is the sign that a device exists. Work recorded for the window
// is run before a reset, a loss or a read of the back buffer, while what it draws on still stands.
// Clears pass through several stages that may absorb them before DeviceClear_Run reaches GL. The
// viewport is stored in GL rows, so a clear can use it directly as its scissor rectangle.
DeviceState g_Device;

namespace {
// The context and what it has bound, fresh, for a device being made; the parts beside it are put back as it
// is made, and all of the record by the device's end.
void FreshContext() { static_cast<DeviceContext&>(g_Device) = DeviceContext{}; }
} // namespace

namespace {

const float kIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

void ReadCaps()
{
    GLint size = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    g_Device.caps.maxTextureWidth = size;
    g_Device.caps.maxTextureHeight = size;
    GLint buffers = 1;
    glGetIntegerv(GL_MAX_DRAW_BUFFERS, &buffers);
    g_Device.caps.renderTargetSlots = std::max(1, buffers);
}

// The interval belongs to the current context, so this has to follow the context's creation.
void SetSwapInterval(bool vsync) { SDL_GL_SetSwapInterval(vsync ? 1 : 0); }

} // namespace

bool Device_Create(SDL_Window* window, int backWidth, int backHeight, bool vsync, const char** reason)
{
    if (g_Device.gl) {
        if (reason) *reason = "device exists";
        return false;
    }
    SDL_GLContext gl = SDL_GL_CreateContext(window);
    if (!gl) {
        // The text lives in SDL's own buffer and a later SDL error can overwrite it; a caller that
        // keeps it must copy it.
        if (reason) *reason = SDL_GetError();
        return false;
    }
    // Comes before the assignments below, which it would otherwise wipe.
    FreshContext();
    g_Device.window = window;
    g_Device.gl = gl;
    g_Device.backWidth = backWidth;
    g_Device.backHeight = backHeight;
    DeviceBack_Resize();
    g_Device.vsync = vsync;
    for (auto& stage : g_Device.samplerStates)
        for (int& value : stage) value = -1;
    DeviceWindow_Forget();
    DeviceHeld_Reset();
    SetSwapInterval(vsync);
    ReadCaps();
    for (auto& m : g_Device.transforms) std::memcpy(m, kIdentity, sizeof kIdentity);
    glGenVertexArrays(1, &g_Device.vao);
    // A core-profile context draws nothing without a vertex array bound. This one stays bound;
    // DeviceCopy_Draw binds its own and then puts the previous one back.
    glBindVertexArray(g_Device.vao);
    glGenBuffers(1, &g_Device.streamBuffer);
    glGenSamplers(DevMaxStages, g_Device.samplers);
    // A bound sampler object overrides the texture's own filter and wrap parameters, so sampling
    // follows the stage and not the texture.
    for (int stage = 0; stage < DevMaxStages; ++stage) glBindSampler(stage, g_Device.samplers[stage]);
    // Rows are packed without padding. Under GL's default alignment of 4, a row of five one-byte
    // texels would be taken as eight bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    if (!DeviceShader_Create()) {
        if (reason) *reason = "fixed-function shader failed";
        // Works on a half-built device: gl is already set, and GL ignores names that are still
        // zero.
        Device_Destroy();
        return false;
    }
    DeviceStates_SetDefaults();
    DeviceStates_ApplyAll();
    Device_SetViewport(0, 0, backWidth, backHeight, 0.0f, 1.0f);
    return true;
}

void Device_Destroy()
{
    if (!g_Device.gl) return;
    // The context's objects go while it stands; the records holding them go with the fresh record below.
    for (const auto& texture : g_Device.textures) {
        glDeleteTextures(1, &texture->name);
        glDeleteFramebuffers(1, &texture->framebuffer);
        glDeleteRenderbuffers(1, &texture->depthStencil);
    }
    DeviceProgram_DestroyAll();
    DeviceShader_Destroy();
    DeviceCopy_Destroy();
    DeviceBack_Destroy();
    glDeleteSamplers(DevMaxStages, g_Device.samplers);
    glDeleteBuffers(1, &g_Device.streamBuffer);
    glDeleteBuffers(2, g_Device.sharedBuffers);
    glDeleteBuffers(1, &g_Device.quadIndices);
    glDeleteVertexArrays(1, &g_Device.vao);
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(g_Device.gl));
    // This makes gl null again, so a second Device_Destroy returns at once and Device_Create is
    // allowed once more.
    g_Device = DeviceState{};
}

bool Device_Exists() { return g_Device.gl != nullptr; }
const DevCaps& Device_GetCaps() { return g_Device.caps; }

bool Device_Reset(int backWidth, int backHeight, bool vsync)
{
    if (!g_Device.gl) return false;
    // Recorded work runs before the size changes and DeviceBack_Resize drops the old buffers.
    DeviceWindow_Run();
    DeviceHeld_NeedAll();
    Device_WindowExposed();  // the window's size or swap may have changed
    g_Device.backWidth = backWidth;
    g_Device.backHeight = backHeight;
    DeviceBack_Resize();
    g_Device.vsync = vsync;
    SetSwapInterval(vsync);
    g_Device.lost = false;
    ++g_Device.resets;
    // The target goes before the viewport is set, because Device_SetViewport takes its height and
    // row direction from the current target.
    Device_SetRenderTarget(nullptr);
    for (int stage = 0; stage < DevMaxStages; ++stage) Device_SetTexture(stage, nullptr);
    Device_SetViewport(0, 0, backWidth, backHeight, 0.0f, 1.0f);
    return true;
}

void Device_GetBackBufferSize(int* width, int* height)
{
    if (width) *width = g_Device.backWidth;
    if (height) *height = g_Device.backHeight;
}

int Device_TestCooperativeLevel() { return g_Device.lost ? 2 : 0; }

// Only default-pool textures lose their GL objects. Their records stay in the list, so pointers to
// them remain valid but carry zero names, which Device_DrawTextureQuad refuses.
void Device_SimulateLost()
{
    if (!g_Device.gl) return;
    // Recorded copies may read the textures deleted below, so they run first.
    DeviceWindow_Run();
    for (const auto& owned : g_Device.textures) {
        DevTexture* texture = owned.get();
        if (texture->pool != DevPool::Default) continue;
        for (DevTexture*& bound : g_Device.stageTexture)
            if (bound == texture) bound = nullptr;
        if (g_Device.target == texture) Device_SetRenderTarget(nullptr);
        // Called while the GL objects still exist, since their pixels are gone after the deletes.
        DeviceTextures_KeepThroughLoss(texture);
        glDeleteTextures(1, &texture->name);
        glDeleteFramebuffers(1, &texture->framebuffer);
        glDeleteRenderbuffers(1, &texture->depthStencil);
        texture->name = texture->framebuffer = texture->depthStencil = 0;
        DeviceContents_Forget(texture);
        DeviceHeld_Forget(texture);
    }
    g_Device.lost = true;
}

int Device_ResetCount() { return g_Device.resets; }

// Bit 1 of flags clears colour, bit 2 depth and bit 4 stencil. The colour is split by bytes:
// 0x80FF4000 gives red 1.0, green 0.25, blue 0 and alpha 0.5, roughly.
void DeviceClear_Run(uint32_t flags, uint32_t argb, float z, uint32_t stencil, const int viewport[4])
{
    GLbitfield mask = 0;
    if (flags & 1) {
        // glClear obeys the write masks, so each one is opened before its buffer is cleared.
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glClearColor(((argb >> 16) & 0xFF) / 255.0f, ((argb >> 8) & 0xFF) / 255.0f, (argb & 0xFF) / 255.0f,
                     (argb >> 24) / 255.0f);
        mask |= GL_COLOR_BUFFER_BIT;
    }
    if (flags & 2) {
        glDepthMask(GL_TRUE);
        glClearDepth(z);
        mask |= GL_DEPTH_BUFFER_BIT;
    }
    if (flags & 4) {
        glStencilMask(0xFF);
        glClearStencil(static_cast<GLint>(stencil));
        mask |= GL_STENCIL_BUFFER_BIT;
    }
    // A clear covers the viewport, as the device's clear does, and ignores the write masks.
    glEnable(GL_SCISSOR_TEST);
    glScissor(viewport[0], viewport[1], viewport[2], viewport[3]);
    glClear(mask);
    glDisable(GL_SCISSOR_TEST);
    DeviceStates_ApplyWriteMasks();  // the only states the clear changed
}

void Device_Clear(uint32_t flags, uint32_t argb, float z, uint32_t stencil)
{
    if (!g_Device.gl) return;
    // Each stage may take the whole clear or hand back fewer flags, and GL is reached only with
    // what is left. Bits above the low three are dropped here.
    if (DeviceHeld_Clear(flags & 7, argb, z, stencil)) return;
    flags = DeviceContents_Clear(flags & 7, argb, z, stencil);
    if (flags == 0) return;
    // Only a clear of the window can be recorded; with a render target set this stage is skipped.
    if (!g_Device.target && DeviceWindow_RecordClear(flags, argb, z, stencil)) return;
    flags = DeviceTargetDepth_Clear(flags, g_Device.viewport);
    if (flags) DeviceClear_Run(flags, argb, z, stencil, g_Device.viewport);
}

bool Device_Present()
{
    if (!g_Device.gl) return false;
    DeviceHeld_Presenting();
    const bool swapped = DeviceWindow_Present();
    if (swapped) {
        // The resolve has to precede the swap, or the window would show a frame without the
        // multisampled picture.
        DeviceBack_Resolve();
        DeviceHeld_Swapping();
        SDL_GL_SwapWindow(g_Device.window);
    }
    DeviceHeld_Presented(swapped);
    // Reports loss, not whether a swap took place: a present that swapped nothing still returns
    // true.
    return !g_Device.lost;
}

// On a back buffer 600 rows high, y 100 with height 200 is stored as 600 - 300 = 300; on a target
// drawn in its own storage it stays 100. A target drawn in the window is turned over too, using
// its own height.
void Device_SetViewport(int x, int y, int width, int height, float minZ, float maxZ)
{
    int targetHeight = g_Device.target ? g_Device.target->height : g_Device.backHeight;
    // The back buffer counts rows from the bottom; render targets are drawn flipped and count from the top.
    int glY = g_Device.target && !g_Device.targetInWindow ? y : targetHeight - (y + height);
    g_Device.viewport[0] = x;
    g_Device.viewport[1] = glY;
    g_Device.viewport[2] = width;
    g_Device.viewport[3] = height;
    g_Device.viewportZ[0] = minZ;
    g_Device.viewportZ[1] = maxZ;
    if (!g_Device.gl) return;
    glViewport(x, glY, width, height);
    glDepthRange(minZ, maxZ);
    // The half-pixel shift of the vertex position depends on the viewport's size, so the shader
    // values must be sent again.
    g_Device.shaderDirty = true;
}

// The caller provides width times height pixels in out, which receives the picture's top row
// first. A rectangle reaching outside the target is refused, not clipped.
bool Device_ReadPixels(int x, int y, int width, int height, uint32_t* out)
{
    if (!g_Device.gl || width <= 0 || height <= 0 || x < 0 || y < 0) return false;
    int targetWidth = g_Device.target ? g_Device.target->width : g_Device.backWidth;
    int targetHeight = g_Device.target ? g_Device.target->height : g_Device.backHeight;
    if (x + width > targetWidth || y + height > targetHeight) return false;
    if (!g_Device.target) DeviceWindow_Run();
    DeviceHeld_Need(g_Device.target);
    if (!g_Device.target) DeviceHeld_Drawing(false);  // a picture still in the window goes to its texture
    int glY = g_Device.target ? y : targetHeight - (y + height);
    if (!g_Device.target && g_Device.backFramebuffer) DeviceBack_ReadPixels(x, glY, width, height, out);
    else glReadPixels(x, glY, width, height, GL_BGRA, GL_UNSIGNED_BYTE, out);
    if (!g_Device.target) {
        // GL rows run bottom-up on the back buffer.
        std::vector<uint32_t> row(width);
        // Rows are swapped from both ends inwards: with five rows, 0 and 4 then 1 and 3 change
        // places, and row 2 stays.
        for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
            std::memcpy(row.data(), out + size_t(top) * width, width * 4u);
            std::memcpy(out + size_t(top) * width, out + size_t(bottom) * width, width * 4u);
            std::memcpy(out + size_t(bottom) * width, row.data(), width * 4u);
        }
    }
    return true;
}

int  Device_DrawCalls() { return g_Device.drawCalls; }
void Device_ResetDrawCalls()
{
    // Called first, while the counters and their marks still hold the old values.
    DeviceContents_TargetChanging();
    // Count and mark return to zero together, so the difference between them also starts again at
    // zero.
    g_Device.drawCalls = g_Device.drawsMark = 0;
    g_Device.depthDraws = g_Device.depthDrawsMark = 0;
}
