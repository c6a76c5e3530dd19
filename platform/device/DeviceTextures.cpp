// Device textures and render targets as GL textures (render targets with a framebuffer and depth-stencil).
#include "platform/device/DeviceInternal.h"

#include <algorithm>
#include <memory>

namespace {

// Makes, fills, reads back and frees the GL objects behind device textures, and binds them to
// stages or as the render target. Creation and the return after a loss share MakeObjects, and a GL
// name of 0 marks a record whose objects are gone. The list in g_Device.textures owns the records,
// while the stage slots and the target are plain pointers into it. Knowledge of a texture's
// contents is dropped before its pixels or objects change. Pixels outlive a loss only if
// DeviceTextures_KeepThroughLoss runs while the objects still exist; Device_RestoreTexture then
// uploads them.
struct FormatInfo {
    GLint  internal;
    GLenum format, type;
    int    bytes;
};

// Indexed by DevFormat.
const FormatInfo kFormats[] = {
    {GL_RGBA8, GL_BGRA, GL_UNSIGNED_BYTE, 4},                   // ARGB8: bytes B, G, R, A
    {GL_RGBA4, GL_BGRA, GL_UNSIGNED_SHORT_4_4_4_4_REV, 2},      // ARGB4: A in the top nibble
    {GL_R16F, GL_RED, GL_HALF_FLOAT, 2},
    {GL_R32F, GL_RED, GL_FLOAT, 4},
    {GL_DEPTH_COMPONENT32F, GL_DEPTH_COMPONENT, GL_FLOAT, 4},
    {GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL, GL_UNSIGNED_INT_24_8, 4},
};

// No range check: the order of kFormats has to follow DevFormat exactly, and a new format needs
// its row here.
const FormatInfo& Info(DevFormat format) { return kFormats[static_cast<int>(format)]; }

// False leaves the record half made, so both callers pass it to DropObjects on failure.
bool MakeObjects(DevTexture* t)
{
    DeviceContents_Forget(t);
    FormatInfo info = Info(t->format);
    // Only the storage is compressed; uploads still hand over plain BGRA bytes. Render targets
    // keep GL_RGBA8, since a framebuffer cannot draw into a compressed format.
    if (g_Device.compressTextures && t->format == DevFormat::ARGB8 && !t->renderTarget) info.internal = GL_COMPRESSED_RGBA;
    glGenTextures(1, &t->name);
    glBindTexture(GL_TEXTURE_2D, t->name);
    // GL's default maximum level is 1000; without this limit a texture with a short mip chain
    // would be incomplete under a mipmapping filter.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, t->levels - 1);
    // Each level halves and stops at 1: for 256 x 64, level 7 is 2 x 1, as 64 >> 7 gives 0.
    for (int level = 0; level < t->levels; ++level)
        glTexImage2D(GL_TEXTURE_2D, level, info.internal, std::max(1, t->width >> level),
                     std::max(1, t->height >> level), 0, info.format, info.type, nullptr);
    glBindTexture(GL_TEXTURE_2D, 0);
    if (t->renderTarget) {
        // The depth and stencil buffer comes with the first draw that tests them (DeviceTargetDepth.cpp).
        glGenFramebuffers(1, &t->framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, t->framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t->name, 0);
        bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        // The device's framebuffer is bound again before the result is looked at, so a failure
        // leaves the binding right too.
        glBindFramebuffer(GL_FRAMEBUFFER, DeviceGL_TargetFramebuffer());
        if (!complete) return false;
    }
    return glGetError() == GL_NO_ERROR;
}

// Names still 0 are ignored by the GL delete calls, so a half-made record can come here. The
// zeroed names make Device_TextureLost true and let Device_RestoreTexture build again.
void DropObjects(DevTexture* t)
{
    DeviceContents_Forget(t);
    DeviceHeld_Forget(t);
    glDeleteTextures(1, &t->name);
    glDeleteFramebuffers(1, &t->framebuffer);
    glDeleteRenderbuffers(1, &t->depthStencil);
    t->name = t->framebuffer = t->depthStencil = 0;
}

} // namespace

DevTexture* Device_CreateTexture(int width, int height, int levels, DevFormat format, DevPool pool,
                                 bool renderTarget)
{
    const DevCaps& caps = g_Device.caps;
    if (!g_Device.gl || width <= 0 || height <= 0 || width > caps.maxTextureWidth ||
        height > caps.maxTextureHeight)
        return nullptr;
    // Empties the error flags left by earlier calls, as MakeObjects judges its success by
    // glGetError.
    while (glGetError() != GL_NO_ERROR) {}
    auto owned = std::make_unique<DevTexture>();
    DevTexture* t = owned.get();
    t->width = width;
    t->height = height;
    t->levels = std::max(1, levels);
    t->format = format;
    t->pool = renderTarget ? DevPool::Default : pool;
    t->renderTarget = renderTarget;
    if (!MakeObjects(t)) {
        DropObjects(t);
        return nullptr;
    }
    // The record joins the owning list only once its objects exist; on the failure path above, the
    // unique_ptr frees it.
    g_Device.textures.push_back(std::move(owned));
    return t;
}

void Device_ReleaseTexture(DevTexture* texture)
{
    if (!texture) return;
    for (DevTexture*& bound : g_Device.stageTexture)
        if (bound == texture) bound = nullptr;
    // Leaves the target while its record and objects are still there, because the switch books its
    // counted draws to it.
    if (g_Device.target == texture) Device_SetRenderTarget(nullptr);
    if (g_Device.gl) DropObjects(texture);
    DeviceHeld_Forget(texture);
    // The record goes with its entry; one the device's end has freed already is in no list.
    auto& list = g_Device.textures;
    list.erase(std::remove_if(list.begin(), list.end(), [texture](const auto& t) { return t.get() == texture; }),
               list.end());
}

bool Device_UpdateTexture(DevTexture* texture, int level, int x, int y, int width, int height,
                          const void* pixels, int pitch)
{
    if (!g_Device.gl || !texture || !texture->name || !pixels || level < 0 || level >= texture->levels) return false;
    // The rectangle is checked against the level's own size, not the texture's: level 2 of a 100 x
    // 50 texture takes at most 25 x 12.
    int levelWidth = std::max(1, texture->width >> level), levelHeight = std::max(1, texture->height >> level);
    if (x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > levelWidth || y + height > levelHeight)
        return false;
    const FormatInfo& info = Info(texture->format);
    // GL takes the row length in pixels, so the pitch must be whole pixels: 1024 bytes of ARGB8
    // become 256, of ARGB4 512.
    if (pitch <= 0 || pitch % info.bytes != 0) return false;
    DeviceContents_Forget(texture);  // before the write: a copy of it recorded for the window runs first
    DeviceHeld_Need(texture);
    glBindTexture(GL_TEXTURE_2D, texture->name);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, pitch / info.bytes);
    glTexSubImage2D(GL_TEXTURE_2D, level, x, y, width, height, info.format, info.type, pixels);
    // The row length is context-wide state; left set, it would skew the next upload that expects
    // tightly packed rows.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glBindTexture(GL_TEXTURE_2D, g_Device.stageTexture[0] ? g_Device.stageTexture[0]->name : 0);
    return true;
}

void Device_SetTexture(int stage, DevTexture* texture)
{
    if (!g_Device.gl || stage < 0 || stage >= DevMaxStages) return;
    g_Device.stageTexture[stage] = texture;
    glActiveTexture(GL_TEXTURE0 + stage);
    glBindTexture(GL_TEXTURE_2D, texture ? texture->name : 0);
    // Unit 0 stays the active one between calls; Device_UpdateTexture counts on it when it rebinds
    // stage 0's texture.
    glActiveTexture(GL_TEXTURE0);
}

bool Device_TextureLost(const DevTexture* texture) { return texture && texture->name == 0; }

// Fills `out` with width * height tightly packed pixels, bytes B, G, R, A. Render targets are
// refused, and the bounds are those of level 0.
bool Device_ReadTexture(DevTexture* texture, int x, int y, int width, int height, uint32_t* out)
{
    if (!g_Device.gl || !texture || !texture->name || texture->renderTarget || !out || x < 0 || y < 0 || width <= 0 ||
        height <= 0 || x + width > texture->width || y + height > texture->height)
        return false;
    // The texture's level 0 through a framebuffer of its own for the while of the read; its rows are the
    // texture's, top row first.
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture->name, 0);
    const bool complete = glCheckFramebufferStatus(GL_READ_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete) glReadPixels(x, y, width, height, GL_BGRA, GL_UNSIGNED_BYTE, out);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, DeviceGL_TargetFramebuffer());
    glDeleteFramebuffers(1, &framebuffer);
    return complete;
}

void DeviceTextures_KeepThroughLoss(DevTexture* texture)
{
    // A plain texture's contents are kept through a loss (render targets' are not): read back before its
    // objects go, and given to the objects made again.
    texture->keptThroughLoss.clear();
    // Other formats and mipmapped textures keep nothing, and come back with undefined contents.
    if (texture->renderTarget || texture->format != DevFormat::ARGB8 || texture->levels != 1 || !texture->name) return;
    texture->keptThroughLoss.resize(size_t(texture->width) * size_t(texture->height));
    if (!Device_ReadTexture(texture, 0, 0, texture->width, texture->height, texture->keptThroughLoss.data()))
        texture->keptThroughLoss.clear();
}

bool Device_RestoreTexture(DevTexture* texture)
{
    // A texture that still has its objects counts as restored; a null one does not.
    if (!g_Device.gl || !texture || texture->name) return texture && texture->name;
    if (!MakeObjects(texture)) {
        DropObjects(texture);
        return false;
    }
    // Moved into a local, so the pixels' memory is freed on return whether or not the upload
    // succeeds.
    std::vector<uint32_t> kept = std::move(texture->keptThroughLoss);
    texture->keptThroughLoss = {};
    if (!kept.empty()) Device_UpdateTexture(texture, 0, 0, 0, texture->width, texture->height, kept.data(), texture->width * 4);
    return true;
}

void Device_GetTextureSize(const DevTexture* texture, int* width, int* height)
{
    if (width) *width = texture ? texture->width : 0;
    if (height) *height = texture ? texture->height : 0;
}

bool Device_SetRenderTarget(DevTexture* target)
{
    if (!g_Device.gl) return false;
    if (target && (!target->renderTarget || !target->framebuffer)) return false;
    if (target) DeviceWindow_Run();  // what is recorded for the window runs while the window is bound
    // Has to come before the new target is stored: the draws counted so far belong to the old one.
    DeviceContents_TargetChanging();
    g_Device.target = target;
    DeviceHeld_Bound();
    glBindFramebuffer(GL_FRAMEBUFFER, DeviceGL_TargetFramebuffer());
    int w = target ? target->width : g_Device.backWidth, h = target ? target->height : g_Device.backHeight;
    // Each switch resets the viewport to the whole target, so a caller's own viewport must be set
    // afterwards.
    Device_SetViewport(0, 0, w, h, 0.0f, 1.0f);
    // The front-face winding depends on whether a target is bound, so it is sent again after the
    // change.
    DeviceStates_ApplyCull();
    g_Device.shaderDirty = true;
    return true;
}

DevTexture* Device_GetRenderTarget() { return g_Device.target; }
