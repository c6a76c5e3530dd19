// Draws that lie wholly beyond one edge of the view. A room's instances draw themselves wherever they are, and
// most of a large room lies outside the view; each such draw still costs the driver its vertex stage, its
// clipping and a hand-over to the rasteriser. Every primitive of a draw whose vertices all lie beyond the same
// edge of the clip volume (with a margin of some pixels for the pixel-centre shift and for points and lines)
// lies beyond it too, since clip space is linear, so it reaches no pixel and is left out. Only the device's
// own program is judged (a user program may place a vertex anywhere), on layouts whose position it knows.
#include "platform/device/DeviceInternal.h"
#include "platform/device/DeviceProgram.h"

#include <cstring>

namespace {

// Pixels beyond the edge a vertex must lie: the program's pixel-centre shift moves a vertex by at most one,
// and a point or line reaches half a pixel past its vertices.
constexpr float kMarginPixels = 4.0f;

} // namespace

bool DeviceOffView_Beyond(const uint8_t* vertices, int count, int stride)
{
    const uint32_t fvf = g_Device.fvf;
    if (!g_Device.cullOffView || !vertices || count <= 0 || (fvf & DevFVF_XYZRHW) ||
        !(fvf & (DevFVF_XYZ | DevFVF_XY)) || Device_GetProgram())
        return false;
    const int* v = g_Device.viewport;
    if (v[2] <= 0 || v[3] <= 0) return false;
    const bool xy = !(fvf & DevFVF_XYZ);
    float worldView[16], m[16];
    DeviceGL_MultiplyMatrices(g_Device.transforms[2], g_Device.transforms[0], worldView);
    DeviceGL_MultiplyMatrices(worldView, g_Device.transforms[1], m);
    // Clip units a pixel are 2 / the viewport's size in x and y.
    const float kx = 1.0f + 2.0f * kMarginPixels / float(v[2]), ky = 1.0f + 2.0f * kMarginPixels / float(v[3]);
    unsigned beyond = 15;  // the edges every vertex so far lies beyond: +x, -x, +y, -y
    for (int i = 0; i < count && beyond; ++i) {
        float p[3] = {0, 0, 0};
        std::memcpy(p, vertices + size_t(i) * size_t(stride), xy ? 8 : 12);
        const float x = p[0] * m[0] + p[1] * m[4] + p[2] * m[8] + m[12];
        const float y = p[0] * m[1] + p[1] * m[5] + p[2] * m[9] + m[13];
        const float w = p[0] * m[3] + p[1] * m[7] + p[2] * m[11] + m[15];
        if (!(w > 0)) return false;  // behind the eye or not a number: left to the driver's clipping
        beyond &= (x > w * kx ? 1u : 0u) | (x < -w * kx ? 2u : 0u) | (y > w * ky ? 4u : 0u) | (y < -w * ky ? 8u : 0u);
    }
    if (!beyond) return false;
    // Still a draw handed to the device, counted as the others are (what the bound target holds is then
    // no longer taken as known, as after any draw).
    Device_CountDraw();
    ++g_Device.offViewDraws;
    return true;
}

int  Device_OffViewDraws() { return g_Device.offViewDraws; }
void Device_SetOffViewCullingTestSeam(bool on) { g_Device.cullOffView = on; }
