// State back-ends of the drawing built-ins, fog, and the device-state restore; all go through the state cache.
#include "runner/graphics/GraphicsStates.h"

#include "runner/graphics/DeviceTexture.h"
#include "runner/graphics/GPUStateManager.h"
#include "runner/graphics/GraphicsDevice.h"
#include "runner/graphics/VertexBatch.h"
#include "runner/graphics/model/LightSet.h"
#include "runner/graphics/shader/Shader.h"

#include <cstring>

namespace {

// Turns the drawing built-ins' settings into engine render and sampler states handed to g_States,
// which can be read back from there. Settings the states cannot express alone, such as hidden,
// mode3D, the fog values and the filter and repeat flags per stage, are also kept in
// g_Graphics.stateFlags. GR_RestoreDeviceState relies on those flags to rebuild the setup, so a
// setter must update both places. Fog goes through two steps: GR_SetFog stores colour and range,
// then GR_UpdateFogRange derives the device range from them and the current projection.
struct BlendPair {
    int src, dest;
};
// draw_set_blend_mode: 0 normal, 1 add, 2 max, 3 subtract; anything else is normal.
const BlendPair kBlendModes[4] = {{5, 6}, {5, 2}, {5, 4}, {1, 4}};

// Float-valued states travel through the integer state interface as raw bits, not as rounded
// numbers: 1.0f becomes 0x3F800000. The memcpy avoids the undefined behaviour of reading a float
// through an int pointer.
int FloatBits(float f)
{
    int bits;
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
}

} // namespace

// Only mode3D survives the reset; fog, hidden, filter and repeat flags return to their defaults.
void GR_ResetStateFlags()
{
    bool mode3D = g_Graphics.stateFlags.mode3D;
    g_Graphics.stateFlags = GraphicsStateFlags{};
    g_Graphics.stateFlags.mode3D = mode3D;
}

// The alpha pair is set alongside the colour pair so that both read back alike, but its entries in
// RenderStateTable.cpp have no device state and are only stored.
void GR_SetBlendModeExt(int src, int dest)
{
    g_States.SetRenderState(GPURS_SrcBlend, src);
    g_States.SetRenderState(GPURS_SrcBlendAlpha, src);
    g_States.SetRenderState(GPURS_DestBlend, dest);
    g_States.SetRenderState(GPURS_DestBlendAlpha, dest);
}

void GR_SetBlendMode(int mode)
{
    // Out-of-range modes are folded to index 0 before the lookup, so -1 or 7 gives the normal pair
    // {5, 6} and never reads outside the table.
    const BlendPair& pair = kBlendModes[mode >= 1 && mode <= 3 ? mode : 0];
    GR_SetBlendModeExt(pair.src, pair.dest);
}

void GR_SetColourWriteEnable(bool r, bool g, bool b, bool a)
{
    // One bit for each channel: red and alpha alone give 1 + 8 = 9, all four give 15.
    g_States.SetRenderState(GPURS_ColorWriteEnable, int(r) + 2 * int(g) + 4 * int(b) + 8 * int(a));
}

void GR_SetAlphaTest(bool on)
{
    // Without a device the request is dropped, not remembered, so the stored state keeps its old
    // value.
    if (g_GraphicsDevice.exists) g_States.SetRenderState(GPURS_AlphaTestEnable, on ? 1 : 0);
}

bool GR_GetAlphaTest() { return g_States.GetRenderState(GPURS_AlphaTestEnable) != 0; }
void GR_SetAlphaTestRef(int ref) { g_States.SetRenderState(GPURS_AlphaRef, ref); }
int  GR_GetAlphaTestRef() { return g_States.GetRenderState(GPURS_AlphaRef); }
// These are engine values; Convert later maps 2 to device value 3 and 0 to device value 1.
void GR_SetCulling(bool on) { g_States.SetRenderState(GPURS_CullMode, on ? 2 : 0); }

void GR_SetHidden(bool on)
{
    // The wish is recorded even outside 3D mode, where the depth test stays off, so
    // GR_RestoreDeviceState can combine it with mode3D as it stands then.
    g_Graphics.stateFlags.hidden = on;
    g_States.SetRenderState(GPURS_ZEnable, g_Graphics.stateFlags.mode3D && on ? 1 : 0);
}

void GR_SetLighting(bool on) { g_States.SetRenderState(GPURS_Lighting, on ? 1 : 0); }
void GR_SetShading(bool smooth) { g_States.SetRenderState(GPURS_ShadeMode, smooth ? 2 : 1); }
void GR_SetZWriteEnable(bool on) { g_States.SetRenderState(GPURS_ZWriteEnable, on ? 1 : 0); }

void GR_SetFog(bool on, uint32_t colour, double start, double end)
{
    GraphicsStateFlags& f = g_Graphics.stateFlags;
    f.fogOn = on;
    // Swaps red and blue and forces full alpha: 0x00112233 becomes 0xFF332211.
    f.fogColour = 0xFF000000u | ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF);
    // Start and end wrap as 16-bit integers (70000 becomes 4464).
    f.fogStart = float(int16_t(uint16_t(int64_t(start))));
    f.fogEnd = float(int16_t(uint16_t(int64_t(end))));
    // Colour and range are already stored at this point, so switching fog off keeps them in the
    // flags for a later restore.
    if (!on) {
        g_States.SetRenderState(GPURS_FogEnable, 0);
        return;
    }
    g_States.SetRenderState(GPURS_FogEnable, 1);
    int kind = GR_D3D_GetFogKind();
    if (kind == 1) {
        g_States.SetRenderState(GPURS_FogTableMode, 3);
    } else if (kind == 2) {
        g_States.SetRenderState(GPURS_FogVertexMode, 3);
        g_States.SetRenderState(GPURS_RangeFogEnable, 1);
    } else {
        // Neither fog kind is available, so the flag set above is taken back as well; otherwise
        // the flags would report fog that is not drawn.
        f.fogOn = false;
        g_States.SetRenderState(GPURS_FogEnable, 0);
        return;
    }
    g_States.SetRenderState(GPURS_FogColor, int(f.fogColour));
    GR_UpdateFogRange();
}

// Reads the stored range and the projection's planes, so it has to run again when orthographic,
// nearPlane or farPlane change while fog is on.
void GR_UpdateFogRange()
{
    const GraphicsStateFlags& f = g_Graphics.stateFlags;
    float start = f.fogStart, end = f.fogEnd;
    // Under an orthographic projection the range is rescaled to a fraction of the depth span: with
    // near 1 and far 1001, a start of 251 becomes 0.25. Equal planes skip this, as they would
    // divide by zero.
    if (f.orthographic && f.farPlane != f.nearPlane) {
        start = (f.fogStart - f.nearPlane) / (f.farPlane - f.nearPlane);
        end = (f.fogEnd - f.nearPlane) / (f.farPlane - f.nearPlane);
    }
    g_States.SetRenderState(GPURS_FogStart, FloatBits(start));
    g_States.SetRenderState(GPURS_FogEnd, FloatBits(end));
}

void GR_SetInterpolationExt(int stage, bool linear)
{
    // Stages outside 0 to 7 are ignored; the flag arrays are indexed by stage, so this check must
    // stay ahead of the write.
    if (stage < 0 || stage > 7) return;
    g_Graphics.stateFlags.linear[stage] = linear;
    g_States.SetSamplerState(stage, GPUSamp_MagFilter, linear ? GPUSamp_Linear : GPUSamp_Point);
    g_States.SetSamplerState(stage, GPUSamp_MinFilter, linear ? GPUSamp_Linear : GPUSamp_Point);
}

void GR_SetInterpolation(bool linear)
{
    for (int stage = 0; stage < 8; ++stage) GR_SetInterpolationExt(stage, linear);
}

// Stage 0 answers for all stages, even if GR_SetInterpolationExt gave the others different
// filters.
bool GR_GetInterpolation() { return g_Graphics.stateFlags.linear[0]; }

void GR_SetTextureRepeatExt(int stage, bool repeat)
{
    if (stage < 0 || stage > 7) return;
    g_Graphics.stateFlags.repeat[stage] = repeat;
    g_States.SetSamplerState(stage, GPUSamp_AddressU, repeat ? GPUSamp_Wrap : GPUSamp_Clamp);
    g_States.SetSamplerState(stage, GPUSamp_AddressV, repeat ? GPUSamp_Wrap : GPUSamp_Clamp);
}

void GR_SetTextureRepeat(bool repeat)
{
    for (int stage = 0; stage < 8; ++stage) GR_SetTextureRepeatExt(stage, repeat);
}

bool GR_GetTextureRepeat() { return g_Graphics.stateFlags.repeat[0]; }

void GR_SetTextureBlending(bool on)
{
    // The blending switch goes straight to the device instead of through g_States, so the flush
    // has to come first.
    GraphicsFlush();
    GR_D3D_SetTextureBlending(on);
}

void GR_RestoreDeviceState()
{
    if (!g_GraphicsDevice.exists) return;
    GR_D3D_EnableNormalize();
    g_States.SetRenderState(GPURS_AlphaBlendEnable, 1);
    g_States.SetRenderState(GPURS_ZEnable, g_Graphics.stateFlags.mode3D && g_Graphics.stateFlags.hidden ? 1 : 0);
    const GraphicsStateFlags& f = g_Graphics.stateFlags;
    uint32_t c = f.fogColour;
    // GR_SetFog expects red in the low byte, while the flags hold the swapped form, so the swap is
    // undone here: 0xFF332211 goes back to 0x00112233.
    uint32_t engineColour = ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
    // The stored limits are already whole 16-bit values, so passing them through int and double
    // again leaves them unchanged.
    GR_SetFog(f.fogOn, engineColour, double(int(f.fogStart)), double(int(f.fogEnd)));
    GR_D3D_SetTexture(0, nullptr);
    g_ShaderState.baseTextureStage = 0;
    // Filtering returns to the device's default, not to the flags of each stage, whereas the
    // repeat setting below is taken from stage 0 and spread over all eight stages.
    GR_SetInterpolation(g_GraphicsDevice.defaultInterpolation);
    GraphicsFlush();
    GR_SetTextureBlending(true);
    GR_SetTextureRepeat(g_Graphics.stateFlags.repeat[0]);
    Lights_ApplyToDevice();
    // Comes last so that it works on the values the calls above have just given g_States.
    g_States.ApplyAll();
}
