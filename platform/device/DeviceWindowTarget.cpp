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

enum class Held { None, Pending, InWindow, Saved };

// Frames with no hold after a picture had to be moved into its texture.
constexpr int kQuietFrames = 120;
// Swaps found to keep the back buffer, each on a picture unlike every one checked before, before the
// read-back is left out; and the swaps checked at most (a picture that never changes proves nothing, and
// each check reads the window twice).
constexpr int kKeptProofs = 3;
constexpr size_t kMostChecks = 60;

// Whether the swap keeps the back buffer: each picture read back before a swap is read again after it, until
// kKeptProofs of them came back the same (or one did not, or no proof came in kMostChecks, and then the
// read-back stays). A swap that exchanges buffers shows an earlier picture, which proves nothing only when
// it is the same as this one: so only a picture unlike all those checked before counts.
struct SwapProbe {
    int      proofs = 0;
    bool     lost = false;
    bool     due = false;           // the picture read back for this frame's swap is to be checked after it
    std::vector<uint64_t> checked;  // the hashes of the pictures checked
    std::vector<uint32_t> after;

    bool Keeps() const { return proofs >= kKeptProofs && !lost; }
};

struct HeldTarget {
    DevTexture* texture = nullptr;
    Held        state = Held::None;
    // Saved (or Pending after Saved): the picture as the window gave it, rows from the bottom, in the first
    // `saved` pixels (none when 0). The storage is kept from one read to the next: filled anew on every
    // present, it cost a fill of the whole window each time.
    std::vector<uint32_t> pixels;
    size_t      saved = 0;
    // Saved (or Pending after Saved): the picture is in the window's back buffer instead, which nothing has
    // changed since it was drawn there.
    bool        kept = false;
    SwapProbe   probe;
    DevTexture* candidate = nullptr;  // copied whole onto the window in the last frame
    DevTexture* copied = nullptr;     // the same in this frame
    int         quiet = 0;
    bool        upperLeft = false;  // the window's origin is at its top (drawing a held target there)
} s_Held; // state: forgotten with its texture; its buffer is a cache kept between presents

// The origin of the window's rows follows whether a target is drawn there.
void SetOrigin()
{
    if (s_Held.upperLeft == g_Device.targetInWindow) return;
    s_Held.upperLeft = g_Device.targetInWindow;
    glClipControl(s_Held.upperLeft ? GL_UPPER_LEFT : GL_LOWER_LEFT, GL_NEGATIVE_ONE_TO_ONE);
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
    s_Held.texture = nullptr;
    s_Held.state = Held::None;
    s_Held.saved = 0;
    s_Held.kept = false;
}

// A hash of every seventh pixel (a prime stride, so that every column is sampled down the rows): it only
// has to tell pictures apart, and two it takes for one only leave a proof uncounted, never a wrong one.
uint64_t PictureHash(const uint32_t* pixels, size_t count)
{
    uint64_t hash = 1469598103934665603ull;
    for (size_t i = 0; i < count; i += 7) hash = (hash ^ pixels[i]) * 1099511628211ull;
    return hash;
}

// After a swap: the back buffer read again and compared with the picture read before it. A picture like
// one checked before proves nothing either way worth a read of the window: it only counts as a check.
void CheckSwap()
{
    SwapProbe& probe = s_Held.probe;
    probe.due = false;
    if (s_Held.state != Held::Saved || s_Held.saved == 0 || !s_Held.texture) return;
    const uint64_t hash = PictureHash(s_Held.pixels.data(), s_Held.saved);
    const bool unlike = std::find(probe.checked.begin(), probe.checked.end(), hash) == probe.checked.end();
    probe.checked.push_back(hash);
    bool differs = false;
    if (unlike) {
        probe.after.resize(s_Held.saved);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        glReadPixels(0, 0, s_Held.texture->width, s_Held.texture->height, GL_BGRA, GL_UNSIGNED_BYTE, probe.after.data());
        glBindFramebuffer(GL_READ_FRAMEBUFFER, DeviceGL_TargetFramebuffer());
        differs = std::memcmp(probe.after.data(), s_Held.pixels.data(), s_Held.saved * 4) != 0;
    }
    if (differs || (probe.checked.size() >= kMostChecks && probe.proofs + unlike < kKeptProofs))
        probe.lost = true;
    else if (unlike) ++probe.proofs;
    if (probe.lost || probe.Keeps()) probe.after = {}, probe.checked = {};
}

} // namespace

void DeviceHeld_Need(DevTexture* texture)
{
    if (!texture || texture != s_Held.texture || s_Held.state == Held::None) return;
    const Held state = s_Held.state;
    const int w = texture->width, h = texture->height;
    if (state == Held::InWindow || s_Held.kept) {
        const bool bound = g_Device.targetInWindow;
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, texture->framebuffer);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glBlitFramebuffer(0, 0, w, h, 0, h, w, 0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        DeviceStates_ApplyWriteMasks();
        if (bound) DrawIn(false);
        else glBindFramebuffer(GL_FRAMEBUFFER, DeviceGL_TargetFramebuffer());
        s_Held.quiet = kQuietFrames;
        ++g_Device.heldMoves;
    } else if (s_Held.saved != 0) {
        std::vector<uint32_t> rows(s_Held.saved);
        for (int y = 0; y < h; ++y)
            std::memcpy(&rows[size_t(y) * size_t(w)], &s_Held.pixels[size_t(h - 1 - y) * size_t(w)], size_t(w) * 4);
        glBindTexture(GL_TEXTURE_2D, texture->name);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, w, h, GL_BGRA, GL_UNSIGNED_BYTE, rows.data());
        glBindTexture(GL_TEXTURE_2D, g_Device.stageTexture[0] ? g_Device.stageTexture[0]->name : 0);
        g_Device.lastBound = g_Device.stageTexture[0];
        s_Held.quiet = kQuietFrames;
        ++g_Device.heldMoves;
    }
    Drop();
}

void DeviceHeld_NeedAll() { DeviceHeld_Need(s_Held.texture); }

void DeviceHeld_Bound()
{
    DevTexture* t = g_Device.target;
    g_Device.targetInWindow = false;
    SetOrigin();
    if (s_Held.texture && s_Held.texture != t && s_Held.state == Held::Pending) {
        if (s_Held.saved == 0 && !s_Held.kept) Drop();
        else s_Held.state = Held::Saved;
    }
    if (!t) return;
    if (t == s_Held.texture) {
        if (s_Held.state == Held::InWindow) g_Device.targetInWindow = true, SetOrigin();
        else if (s_Held.state == Held::Saved) s_Held.state = Held::Pending;
        return;
    }
    if (s_Held.state == Held::InWindow) return;  // the window holds another picture
    if (!g_Device.canHoldTargets || t != s_Held.candidate || s_Held.quiet > 0 || g_Device.backFramebuffer)
        return;
    if (t->format != DevFormat::ARGB8 || t->levels != 1 || t->width != g_Device.backWidth ||
        t->height != g_Device.backHeight || !DeviceWindow_Untouched())
        return;
    DeviceHeld_Need(s_Held.texture);
    s_Held.texture = t;
    s_Held.state = Held::Pending;
}

bool DeviceHeld_Clear(uint32_t flags, uint32_t argb, float z, uint32_t stencil)
{
    DevTexture* t = g_Device.target;
    if (!t || t != s_Held.texture) return false;
    if (s_Held.state == Held::InWindow) {
        if (flags & 6) DeviceHeld_Need(t);  // the window's depth and stencil are not the target's
        return false;
    }
    if (s_Held.state != Held::Pending) return false;
    const int* v = g_Device.viewport;
    const bool whole = v[0] <= 0 && v[1] <= 0 && v[0] + v[2] >= t->width && v[1] + v[3] >= t->height;
    // A clear to the colour the target holds already is left out, and so is the frame's present when nothing
    // else changed: drawn in the window it would be neither.
    if (!(flags & 1) || !whole || !DeviceWindow_Untouched() || DeviceContents_Holds(argb)) {
        DeviceHeld_Need(t);
        return false;
    }
    s_Held.saved = 0;
    s_Held.kept = false;
    t->contents.known &= ~1u;  // the window does not hold the colour yet
    const uint32_t needed = DeviceContents_Clear(flags, argb, z, stencil);
    if (needed & 6) DeviceClear_Run(needed & 6, argb, z, stencil, g_Device.viewport);
    s_Held.state = Held::InWindow;
    DrawIn(true);
    DeviceClear_Run(1, argb, z, stencil, g_Device.viewport);
    return true;
}

void DeviceHeld_Drawing(bool samples)
{
    DevTexture* t = s_Held.texture;
    if (!t || s_Held.state == Held::None) return;
    bool sampled = false;
    if (samples)
        for (DevTexture* bound : g_Device.stageTexture) sampled = sampled || bound == t;
    if (sampled || (s_Held.state == Held::Pending && g_Device.target == t)) {
        DeviceHeld_Need(t);
        return;
    }
    if (s_Held.state != Held::InWindow) return;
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
    if (source && source == s_Held.texture && s_Held.state == Held::InWindow && !g_Device.target && blittable &&
        WholeWindow(viewport)) {
        // The window shows the picture already; it is kept for whatever needs it in the texture later, in the
        // back buffer where the swap keeps that, else read back.
        if (s_Held.probe.Keeps()) {
            s_Held.kept = true;
            s_Held.saved = 0;
        } else {
            const int w = source->width, h = source->height;
            s_Held.saved = size_t(w) * size_t(h);
            if (s_Held.pixels.size() < s_Held.saved) s_Held.pixels.resize(s_Held.saved);
            glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
            glReadPixels(0, 0, w, h, GL_BGRA, GL_UNSIGNED_BYTE, s_Held.pixels.data());
            s_Held.probe.due = !s_Held.probe.lost;
            ++g_Device.heldReadBacks;
        }
        s_Held.state = Held::Saved;
        s_Held.copied = source;
        ++g_Device.copiesInPlace;
        return true;
    }
    DeviceHeld_Need(source);
    if (s_Held.state == Held::InWindow) DeviceHeld_Need(s_Held.texture);  // the copy lands on the picture
    return false;
}

void DeviceHeld_Copied(DevTexture* source, const int viewport[4])
{
    if (WholeWindow(viewport)) s_Held.copied = source;
}

void DeviceHeld_Presenting()
{
    if (s_Held.state != Held::InWindow) return;
    DeviceWindow_Run();  // the copy onto the window, if there is one
    if (s_Held.state == Held::InWindow) DeviceHeld_Need(s_Held.texture);
}

void DeviceHeld_WindowChanging()
{
    if (s_Held.kept) DeviceHeld_Need(s_Held.texture);
}

void DeviceHeld_Presented(bool swapped)
{
    if (s_Held.probe.due) {
        if (swapped) CheckSwap();
        s_Held.probe.due = false;
    }
    s_Held.candidate = s_Held.copied;
    s_Held.copied = nullptr;
    if (s_Held.quiet > 0) --s_Held.quiet;
}

void DeviceHeld_Forget(const DevTexture* texture)
{
    if (texture == s_Held.texture) Drop();
    if (texture == s_Held.candidate) s_Held.candidate = nullptr;
    if (texture == s_Held.copied) s_Held.copied = nullptr;
}

void DeviceHeld_Reset()
{
    s_Held = HeldTarget{};
    // The window's origin can be put at its top (GL 4.5, or the extension).
    g_Device.canHoldTargets =
        g_Device.gl && (epoxy_gl_version() >= 45 || epoxy_has_gl_extension("GL_ARB_clip_control"));
}

int Device_CopiesInPlace() { return g_Device.copiesInPlace; }
int Device_HeldMoves() { return g_Device.heldMoves; }
int Device_HeldReadBacks() { return g_Device.heldReadBacks; }
