// The back buffer's multisampling: a multisampled framebuffer drawn into in place of the window's, resolved
// onto the window at each present and through a small resolve for reads; and compressed colour textures.
#include "platform/device/DeviceInternal.h"

#include <algorithm>

namespace {

// Holds at most one multisampled framebuffer, with its colour and depth-stencil renderbuffers, in
// g_Device. Device_SetBackBufferSamples chooses the sample count and DeviceBack_Resize follows a
// new window size; both build through MakeBuffers, which drops the old buffers first. A refusal
// leaves backSamples and the three names at zero, and DeviceBack_Resolve then does nothing.
// DeviceBack_ReadPixels has no such test, so its caller checks backFramebuffer first.
void DropBuffers()
{
    glDeleteFramebuffers(1, &g_Device.backFramebuffer);
    glDeleteRenderbuffers(1, &g_Device.backColour);
    glDeleteRenderbuffers(1, &g_Device.backDepth);
    g_Device.backFramebuffer = g_Device.backColour = g_Device.backDepth = 0;
}

// The multisampled buffers at the back-buffer size; false (none made) when the driver refuses them.
bool MakeBuffers(int samples)
{
    DropBuffers();
    // A window of no size still gets storage: 0 by 0 becomes 1 by 1, since an attachment without
    // area would leave the framebuffer incomplete.
    int width = std::max(g_Device.backWidth, 1), height = std::max(g_Device.backHeight, 1);
    glGenRenderbuffers(1, &g_Device.backColour);
    glBindRenderbuffer(GL_RENDERBUFFER, g_Device.backColour);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
    glGenRenderbuffers(1, &g_Device.backDepth);
    glBindRenderbuffer(GL_RENDERBUFFER, g_Device.backDepth);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glGenFramebuffers(1, &g_Device.backFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, g_Device.backFramebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, g_Device.backColour);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, g_Device.backDepth);
    // Refused storage can show as a GL error as well as an incomplete framebuffer, so both are
    // asked.
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE && glGetError() == GL_NO_ERROR;
    if (!complete) DropBuffers();
    glBindFramebuffer(GL_FRAMEBUFFER, DeviceGL_TargetFramebuffer());
    return complete;
}

} // namespace

int Device_MaxSamples()
{
    if (!g_Device.gl) return 0;
    GLint samples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &samples);
    return samples;
}

bool Device_SetBackBufferSamples(int samples)
{
    if (!g_Device.gl) return false;
    if (samples == g_Device.backSamples) return true;
    DeviceWindow_Run(); // what is recorded for the old buffer runs there
    DeviceWindow_RunDepthClear();
    DeviceHeld_NeedAll();
    Device_WindowExposed();
    // Zero or one turns multisampling off and succeeds. A count above the limit turns it off too
    // but reports failure: with a limit of 8, asking for 16 leaves backSamples at 0 and returns
    // false.
    if (samples <= 1 || samples > Device_MaxSamples()) {
        DropBuffers();
        g_Device.backSamples = 0;
        glBindFramebuffer(GL_FRAMEBUFFER, DeviceGL_TargetFramebuffer());
        return samples <= 1;
    }
    g_Device.backSamples = MakeBuffers(samples) ? samples : 0;
    return g_Device.backSamples == samples;
}

int Device_BackBufferSamples() { return g_Device.backSamples; }

bool Device_SetCompressedTextures(bool on)
{
    if (!on) {
        g_Device.compressTextures = false;
        return true;
    }
    // Stays zero without a context, so switching on then fails.
    GLint formats = 0;
    if (g_Device.gl) glGetIntegerv(GL_NUM_COMPRESSED_TEXTURE_FORMATS, &formats);
    g_Device.compressTextures = formats > 0;
    return g_Device.compressTextures;
}

// The new backWidth and backHeight must be stored before this call, as MakeBuffers reads them. A
// refusal falls back to no multisampling without telling the caller.
void DeviceBack_Resize()
{
    if (g_Device.backSamples > 1 && !MakeBuffers(g_Device.backSamples)) g_Device.backSamples = 0;
}

void DeviceBack_Destroy()
{
    DropBuffers();
    g_Device.backSamples = 0;
}

void DeviceBack_Resolve()
{
    if (!g_Device.backFramebuffer) return;
    int width = g_Device.backWidth, height = g_Device.backHeight;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, g_Device.backFramebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, DeviceGL_TargetFramebuffer());
}

void DeviceBack_ReadPixels(int x, int glY, int width, int height, uint32_t* out)
{
    GLuint colour = 0, framebuffer = 0;
    glGenRenderbuffers(1, &colour);
    glBindRenderbuffer(GL_RENDERBUFFER, colour);
    // A multisampled buffer resolves only onto the same rectangle: the resolve buffer reaches out to it.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, x + width, glY + height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, g_Device.backFramebuffer);
    // Reading 10 by 10 pixels at (100, 50) makes a buffer of 110 by 60 and fills only its last ten
    // columns and rows.
    glBlitFramebuffer(x, glY, x + width, glY + height, x, glY, x + width, glY + height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // glReadPixels refuses a multisampled framebuffer, so the read comes from the resolved copy.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glReadPixels(x, glY, width, height, GL_BGRA, GL_UNSIGNED_BYTE, out);
    // Device_ReadPixels comes here only with no render target set, so the back framebuffer is the
    // one to bind again.
    glBindFramebuffer(GL_FRAMEBUFFER, g_Device.backFramebuffer);
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &colour);
}
