// A render target drawn in the window: the window's own size, copied whole onto the window in the last frame,
// and bound while nothing has touched the window since the last present. A software rasteriser turns a
// target's picture over for the copy onto the window by running its own fragment stage over every pixel (the
// window counts rows from the bottom, targets are drawn flipped), which costs a large part of a frame; drawn in
// the window, the copy has nothing left to do.
//
// The hold begins with the target's first clear of its colour over the whole target: the colour is cleared in
// the window and the depth and stencil in the target's own buffer. Draws that test neither depth nor stencil
// and run the device's own programs go to the window, placed exactly as on the target's storage with the
// window's origin put at its top, so that every pixel comes out the same. When the copy onto the whole window
// comes, one texel a pixel, the window already shows the picture. Where the swap keeps the back buffer as it
// was drawn (a copy onto the window, or off the screen no swap at all; GL leaves it undefined, so the first
// frames held find it out), the picture stays there and is moved into the texture only when something needs
// it, before anything else changes the window; elsewhere it is read back into memory before the swap, and put
// into the texture only when something needs it there. Anything else
// that needs the picture where it belongs (the texture sampled or written, the target read, a depth or
// stencil test, a user program, the window drawn on or presented before the copy) first moves it into the
// texture, and the target is then drawn as any other; after such a move no target is held for a while. What
// a game can read or see is the same either way: the hold begins only where the window's colour is undefined
// (nothing drawn on it since the present) and ends before anything could see the difference.
#include "platform/device/DeviceInternal.h"
#include "platform/device/DeviceProgram.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

using Held = DevHeld;

// Frames with no hold after a picture had to be moved into its texture.
constexpr int kQuietFrames = 120;

// The origin of the window's rows follows whether a target is drawn there.
void SetOrigin()
{
    if (g_Device.held.upperLeft == g_Device.targetInWindow) return;
    g_Device.held.upperLeft = g_Device.targetInWindow;
    glClipControl(g_Device.held.upperLeft ? GL_UPPER_LEFT : GL_LOWER_LEFT, GL_NEGATIVE_ONE_TO_ONE);
}

bool WholeWindow(const int viewport[4])
{
    return viewport[0] == 0 && viewport[1] == 0 && viewport[2] == g_Device.backWidth &&
           viewport[3] == g_Device.backHeight;
}

// Binds the bound target's storage or the window for it, with the viewport in the rows of the one it draws in.
void DrawIn(bool window)
{
    DevTexture* t = g_Device.target;
    int v[4];
    std::memcpy(v, g_Device.viewport, sizeof v);
    const int y = g_Device.targetInWindow ? t->height - (v[1] + v[3]) : v[1];
    g_Device.targetInWindow = window;
    glBindFramebuffer(GL_FRAMEBUFFER, DeviceGL_TargetFramebuffer());
    // The same corners as on the target's own storage give the same pixels, its rows in the window's order.
    SetOrigin();
    Device_SetViewport(v[0], y, v[2], v[3], g_Device.viewportZ[0], g_Device.viewportZ[1]);
}

void Drop()
{
    g_Device.held.texture = nullptr;
    g_Device.held.state = Held::None;
    g_Device.held.saved = 0;
    g_Device.held.kept = false;
}

// A hash of every seventh pixel (a prime stride, so that every column is sampled down the rows): it only
// has to tell pictures apart, and two it takes for one only leave a proof uncounted, never a wrong one.
uint64_t PictureHash(const uint32_t* pixels, size_t count)
{
    uint64_t hash = 1469598103934665603ull;
    for (size_t i = 0; i < count; i += 7) hash = (hash ^ pixels[i]) * 1099511628211ull;
    return hash;
}

// The window's whole picture as GL reads it (rows from the bottom).
std::vector<uint32_t> ReadWindow()
{
    std::vector<uint32_t> pixels(size_t(g_Device.backWidth) * size_t(g_Device.backHeight));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadPixels(0, 0, g_Device.backWidth, g_Device.backHeight, GL_BGRA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, DeviceGL_TargetFramebuffer());
    return pixels;
}

// After a swap: the back buffer read again and compared with what it showed just before the swap. The
// probe's reads go with each check.
void CheckSwap()
{
    DevSwapProbe& probe = g_Device.held.probe;
    probe.due = false;
    std::vector<uint32_t> before = std::move(probe.before);
    probe.before = {};
    if (before.empty()) return;
    const bool differs = ReadWindow() != before;
    if (differs) probe.lost = true;
    else ++probe.proofs;
    if (probe.lost || probe.Keeps()) probe.checked = {};
    // Once the swap is known to keep the back buffer the pictures are never read back again.
    if (probe.Keeps()) g_Device.held.pixels = {}, g_Device.held.saved = 0;
}

} // namespace

void DeviceHeld_Need(DevTexture* texture)
{
    if (!texture || texture != g_Device.held.texture || g_Device.held.state == Held::None) return;
    const Held state = g_Device.held.state;
    const int w = texture->width, h = texture->height;
    if (state == Held::InWindow || g_Device.held.kept) {
        const bool bound = g_Device.targetInWindow;
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, texture->framebuffer);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glBlitFramebuffer(0, 0, w, h, 0, h, w, 0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        DeviceStates_ApplyWriteMasks();
        if (bound) DrawIn(false);
        else glBindFramebuffer(GL_FRAMEBUFFER, DeviceGL_TargetFramebuffer());
        g_Device.held.quiet = kQuietFrames;
        ++g_Device.heldMoves;
    } else if (g_Device.held.saved != 0) {
        std::vector<uint32_t> rows(g_Device.held.saved);
        for (int y = 0; y < h; ++y)
            std::memcpy(&rows[size_t(y) * size_t(w)], &g_Device.held.pixels[size_t(h - 1 - y) * size_t(w)], size_t(w) * 4);
        glBindTexture(GL_TEXTURE_2D, texture->name);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, w, h, GL_BGRA, GL_UNSIGNED_BYTE, rows.data());
        glBindTexture(GL_TEXTURE_2D, g_Device.stageTexture[0] ? g_Device.stageTexture[0]->name : 0);
        g_Device.held.quiet = kQuietFrames;
        ++g_Device.heldMoves;
    }
    Drop();
}

void DeviceHeld_NeedAll() { DeviceHeld_Need(g_Device.held.texture); }

void DeviceHeld_Bound()
{
    DevTexture* t = g_Device.target;
    g_Device.targetInWindow = false;
    SetOrigin();
    if (g_Device.held.texture && g_Device.held.texture != t && g_Device.held.state == Held::Pending) {
        if (g_Device.held.saved == 0 && !g_Device.held.kept) Drop();
        else g_Device.held.state = Held::Saved;
    }
    if (!t) return;
    if (t == g_Device.held.texture) {
        if (g_Device.held.state == Held::InWindow) g_Device.targetInWindow = true, SetOrigin();
        else if (g_Device.held.state == Held::Saved) g_Device.held.state = Held::Pending;
        return;
    }
    if (g_Device.held.state == Held::InWindow) return;  // the window holds another picture
    if (!g_Device.canHoldTargets || t != g_Device.held.candidate || g_Device.held.quiet > 0 || g_Device.backFramebuffer)
        return;
    if (t->format != DevFormat::ARGB8 || t->levels != 1 || t->width != g_Device.backWidth ||
        t->height != g_Device.backHeight || !DeviceWindow_Untouched())
        return;
    DeviceHeld_Need(g_Device.held.texture);
    g_Device.held.texture = t;
    g_Device.held.state = Held::Pending;
}

bool DeviceHeld_Clear(uint32_t flags, uint32_t argb, float z, uint32_t stencil)
{
    DevTexture* t = g_Device.target;
    if (!t || t != g_Device.held.texture) return false;
    if (g_Device.held.state == Held::InWindow) {
        if (flags & 6) DeviceHeld_Need(t);  // the window's depth and stencil are not the target's
        return false;
    }
    if (g_Device.held.state != Held::Pending) return false;
    const int* v = g_Device.viewport;
    const bool whole = v[0] <= 0 && v[1] <= 0 && v[0] + v[2] >= t->width && v[1] + v[3] >= t->height;
    // A clear to the colour the target holds already is left out, and so is the frame's present when nothing
    // else changed: drawn in the window it would be neither.
    if (!(flags & 1) || !whole || !DeviceWindow_Untouched() || DeviceContents_Holds(argb)) {
        DeviceHeld_Need(t);
        return false;
    }
    g_Device.held.saved = 0;
    g_Device.held.kept = false;
    t->contents.known &= ~1u;  // the window does not hold the colour yet
    const uint32_t needed = DeviceContents_Clear(flags, argb, z, stencil);
    const uint32_t depthStencil = DeviceTargetDepth_Clear(needed & 6, g_Device.viewport);
    if (depthStencil) DeviceClear_Run(depthStencil, argb, z, stencil, g_Device.viewport);
    g_Device.held.state = Held::InWindow;
    DrawIn(true);
    DeviceClear_Run(1, argb, z, stencil, g_Device.viewport);
    return true;
}

void DeviceHeld_Drawing(bool samples)
{
    DevTexture* t = g_Device.held.texture;
    if (!t || g_Device.held.state == Held::None) return;
    bool sampled = false;
    if (samples)
        for (DevTexture* bound : g_Device.stageTexture) sampled = sampled || bound == t;
    if (sampled || (g_Device.held.state == Held::Pending && g_Device.target == t)) {
        DeviceHeld_Need(t);
        return;
    }
    if (g_Device.held.state != Held::InWindow) return;
    if (!g_Device.target) {
        DeviceHeld_Need(t);  // a draw on the window over the picture
    } else if (g_Device.target == t) {
        // A user program may read the pixel's place or its neighbours' differences, which count rows from the
        // other end in the window.
        const uint32_t* states = g_Device.renderStates;
        if (states[DevRS_ZEnable] || states[DevRS_StencilEnable] || Device_GetProgram()) DeviceHeld_Need(t);
    }
}

bool DeviceHeld_Copy(DevTexture* source, const int viewport[4], bool blittable)
{
    if (source && source == g_Device.held.texture && g_Device.held.state == Held::InWindow && !g_Device.target && blittable &&
        WholeWindow(viewport)) {
        // The window shows the picture already; it is kept for whatever needs it in the texture later, in the
        // back buffer where the swap keeps that, else read back.
        if (g_Device.held.probe.Keeps()) {
            g_Device.held.kept = true;
            g_Device.held.saved = 0;
        } else {
            const int w = source->width, h = source->height;
            g_Device.held.saved = size_t(w) * size_t(h);
            if (g_Device.held.pixels.size() < g_Device.held.saved) g_Device.held.pixels.resize(g_Device.held.saved);
            glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
            glReadPixels(0, 0, w, h, GL_BGRA, GL_UNSIGNED_BYTE, g_Device.held.pixels.data());
            g_Device.held.probe.due = !g_Device.held.probe.lost;
            ++g_Device.heldReadBacks;
        }
        g_Device.held.state = Held::Saved;
        g_Device.held.copied = source;
        ++g_Device.copiesInPlace;
        return true;
    }
    DeviceHeld_Need(source);
    if (g_Device.held.state == Held::InWindow) DeviceHeld_Need(g_Device.held.texture);  // the copy lands on the picture
    return false;
}

void DeviceHeld_Copied(DevTexture* source, const int viewport[4])
{
    if (WholeWindow(viewport)) g_Device.held.copied = source;
}

void DeviceHeld_Presenting()
{
    if (g_Device.held.state != Held::InWindow) return;
    DeviceWindow_Run();  // the copy onto the window, if there is one
    if (g_Device.held.state == Held::InWindow) DeviceHeld_Need(g_Device.held.texture);
}

void DeviceHeld_WindowChanging()
{
    if (g_Device.held.kept) DeviceHeld_Need(g_Device.held.texture);
}

void DeviceHeld_Swapping()
{
    DevSwapProbe& probe = g_Device.held.probe;
    if (!probe.due) return;
    // The window as the swap finds it, unless a picture like it was checked already: that proves nothing
    // either way worth a read of the window after the swap, and does not count, so that a screen that shows
    // the same few pictures again and again neither proves nor uses up the checks.
    probe.before = ReadWindow();
    const uint64_t hash = PictureHash(probe.before.data(), probe.before.size());
    if (std::find(probe.checked.begin(), probe.checked.end(), hash) != probe.checked.end()) {
        probe.before = {};
        probe.due = false;
        return;
    }
    probe.checked.push_back(hash);
}

void DeviceHeld_Presented(bool swapped)
{
    if (g_Device.held.probe.due) {
        if (swapped) CheckSwap();
        g_Device.held.probe.due = false;
    }
    g_Device.held.candidate = g_Device.held.copied;
    g_Device.held.copied = nullptr;
    if (g_Device.held.quiet > 0) --g_Device.held.quiet;
}

void DeviceHeld_Forget(const DevTexture* texture)
{
    if (texture == g_Device.held.texture) Drop();
    if (texture == g_Device.held.candidate) g_Device.held.candidate = nullptr;
    if (texture == g_Device.held.copied) g_Device.held.copied = nullptr;
}

void DeviceHeld_Reset()
{
    g_Device.held = DevHeldTarget{};
    // The window's origin can be put at its top (GL 4.5, or the extension).
    g_Device.canHoldTargets =
        g_Device.gl && (epoxy_gl_version() >= 45 || epoxy_has_gl_extension("GL_ARB_clip_control"));
}

int Device_CopiesInPlace() { return g_Device.copiesInPlace; }
int Device_HeldMoves() { return g_Device.heldMoves; }
int Device_HeldReadBacks() { return g_Device.heldReadBacks; }
