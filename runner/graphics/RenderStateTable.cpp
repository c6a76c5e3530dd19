// The engine render-state table and its mapping onto device states with their value conversions.
#include "runner/graphics/GPUStateManager.h"

#include "platform/device/Device.h"

namespace {

// Translates engine render and sampler states into device ones. Two parallel tables share the
// engine state id as their index: kMapping gives the device state and the conversion its values
// need, g_RenderStateTable the name and an engine-side value. GR_D3D_SetRenderState looks up an
// id, runs the value through Convert and passes the result to the device. A new state therefore
// needs a row at the same position in both tables, and GPU_RenderStateCount has to cover it.
const uint32_t kOneAsFloat = 0x3F800000u;  // fog end 1.0

// Names the value rule for a row. None and AsIs both reach the default branch of Convert, but the
// None rows here have no device state, so their values never get that far.
enum class Conversion { None, AsIs, Fill, Shade, Blend, Cull, Compare, FogMode, ColourMask, StencilOp };

// A negative deviceState makes GR_D3D_SetRenderState return before converting anything.
struct DeviceMapping {
    int        deviceState;  // -1: stored and reported only
    Conversion conversion;
};

// The position in the list is the engine id, so rows must not be reordered or removed: a shifted
// row would send each later state to the wrong device state. Ids without a device counterpart keep
// a placeholder row for the same reason.
const DeviceMapping kMapping[GPU_RenderStateCount] = {
    {-1, Conversion::None},                           // 0
    {DevRS_ZEnable, Conversion::AsIs},                // 1
    {DevRS_FillMode, Conversion::Fill},               // 2
    {DevRS_ShadeMode, Conversion::Shade},             // 3
    {DevRS_ZWriteEnable, Conversion::AsIs},           // 4
    {DevRS_AlphaTestEnable, Conversion::AsIs},        // 5
    {DevRS_SrcBlend, Conversion::Blend},              // 6
    {DevRS_DestBlend, Conversion::Blend},             // 7
    {DevRS_CullMode, Conversion::Cull},               // 8
    {DevRS_ZFunc, Conversion::Compare},               // 9
    {DevRS_AlphaRef, Conversion::AsIs},               // 10
    {DevRS_AlphaFunc, Conversion::Compare},           // 11
    {DevRS_AlphaBlendEnable, Conversion::AsIs},       // 12
    {DevRS_FogEnable, Conversion::AsIs},              // 13
    {-1, Conversion::None},                           // 14
    {DevRS_FogColor, Conversion::AsIs},               // 15
    {DevRS_FogTableMode, Conversion::FogMode},        // 16
    {DevRS_FogStart, Conversion::AsIs},               // 17
    {DevRS_FogEnd, Conversion::AsIs},                 // 18
    {-1, Conversion::None},                           // 19
    {DevRS_RangeFogEnable, Conversion::AsIs},         // 20
    {DevRS_Lighting, Conversion::AsIs},               // 21
    {-1, Conversion::None},                           // 22
    {DevRS_FogVertexMode, Conversion::FogMode},       // 23
    {DevRS_ColorWriteEnable, Conversion::ColourMask}, // 24
    {DevRS_StencilEnable, Conversion::AsIs},          // 25
    {DevRS_StencilFail, Conversion::StencilOp},       // 26
    {DevRS_StencilZFail, Conversion::StencilOp},      // 27
    {DevRS_StencilPass, Conversion::StencilOp},       // 28
    {DevRS_StencilFunc, Conversion::Compare},         // 29
    {DevRS_StencilRef, Conversion::AsIs},             // 30
    {DevRS_StencilMask, Conversion::AsIs},            // 31
    {DevRS_StencilWriteMask, Conversion::AsIs},       // 32
    {-1, Conversion::None},                           // 33 separate alpha: stored only
    {-1, Conversion::None},                           // 34
    {-1, Conversion::None},                           // 35
};

// Enumerated values outside the accepted range fall back to a fixed legal value instead of
// reaching the device, so a script passing a wild number changes the look but not the validity of
// the call.
uint32_t Convert(Conversion conversion, int v)
{
    switch (conversion) {
    // Only 1 and 2 pass unchanged; 0, 3 and 9 alike become 3.
    case Conversion::Fill: return v == 1 || v == 2 ? uint32_t(v) : 3;
    case Conversion::Shade: return v == 1 ? 1 : 2;
    // 2 to 17 pass through and everything else becomes 1, so 0 and 18 both select device blend 1.
    // The normal pair 5 and 6 is unchanged.
    case Conversion::Blend: return v >= 2 && v <= 17 ? uint32_t(v) : 1;
    // Engine numbering is one below the device's: 0 becomes 1, 1 becomes 2, 2 becomes 3. Any other
    // number is treated like 0.
    case Conversion::Cull: return v == 1 ? 2 : v == 2 ? 3 : 1;
    // 8 is both a legal value and the fallback, so 0, 8 and 12 all end as 8.
    case Conversion::Compare: return v >= 1 && v <= 7 ? uint32_t(v) : 8;
    // 0, 1 and 2 pass through; 3, negative numbers and larger ones all give 3, the mode GR_SetFog
    // asks for.
    case Conversion::FogMode: return v >= 0 && v <= 2 ? uint32_t(v) : 3;
    // Keeps the four channel bits that GR_SetColourWriteEnable builds: 31 becomes 15.
    case Conversion::ColourMask: return uint32_t(v) & 15;
    case Conversion::StencilOp: return v >= 2 && v <= 8 ? uint32_t(v) : 1;
    // Bits pass untouched, which the fog limits need because they are floats stored as integers. A
    // stencil mask of -1 likewise arrives as 0xFFFFFFFF, all bits set.
    default: return uint32_t(v);
    }
}

} // namespace

// Values are in engine terms, before Convert: row 8 holds 0, which the device receives as 1. Rows
// 17 and 18 hold float bit patterns, so a plain 1 for the fog end would be a tiny fraction close
// to zero. The order must match kMapping.
const RenderStateInfo g_RenderStateTable[GPU_RenderStateCount] = {
    {nullptr, 0},                 // 0
    {"ztestenable", 0},           // 1
    {nullptr, 3},                 // 2 fill
    {nullptr, 2},                 // 3 shading
    {"zwriteenable", 1},          // 4
    {"alphatestenable", 0},       // 5
    {"srcblend", 5},              // 6
    {"destblend", 6},             // 7
    {"cullmode", 0},              // 8
    {"zfunc", 4},                 // 9
    {"alphatestref", 0},          // 10
    {"alphatestfunc", 5},         // 11
    {"blendenable", 1},           // 12
    {"fogenable", 0},             // 13
    {nullptr, 0},                 // 14
    {"fogcolor", 0},              // 15
    {nullptr, 1},                 // 16 table fog
    {"fogstart", 0},              // 17 0.0
    {"fogend", int(kOneAsFloat)}, // 18 1.0
    {nullptr, 0},                 // 19
    {nullptr, 0},                 // 20 range fog
    {nullptr, 0},                 // 21 lighting
    {nullptr, 0},                 // 22
    {nullptr, 3},                 // 23 vertex fog
    {"colorwriteenable", 15},     // 24
    {nullptr, 0},                 // 25 stencil
    {nullptr, 1},                 // 26
    {nullptr, 1},                 // 27
    {nullptr, 1},                 // 28
    {nullptr, 8},                 // 29
    {nullptr, 0},                 // 30
    {nullptr, -1},                // 31
    {nullptr, -1},                // 32
    {"sepalphaenable", 0},        // 33
    {"srcblendalpha", 5},         // 34
    {"destblendalpha", 6},        // 35
};

void GR_D3D_SetRenderState(int id, int value)
{
    // The range test comes first because the id indexes kMapping. Unknown ids and rows without a
    // device state are dropped silently.
    if (id < 0 || id >= GPU_RenderStateCount || kMapping[id].deviceState < 0) return;
    Device_SetRenderState(DevRenderState(kMapping[id].deviceState), Convert(kMapping[id].conversion, value));
}

// Kinds up to GPUSamp_MinFilter are filters, the remaining ones up to 3 are address modes; the
// kind number itself is cast to the device's enumeration, so the two numberings must agree.
void GR_D3D_SetSamplerState(int stage, int kind, int value)
{
    if (stage < 0 || stage > 7 || kind < 0 || kind > 3) return;
    // Each group has two outcomes: a filter value other than GPUSamp_Linear gives point sampling,
    // and an address value other than GPUSamp_Wrap gives clamping.
    if (kind <= GPUSamp_MinFilter)
        Device_SetSamplerState(stage, DevSamplerState(kind), value == GPUSamp_Linear ? DevFilter_Linear : DevFilter_Point);
    else
        Device_SetSamplerState(stage, DevSamplerState(kind), value == GPUSamp_Wrap ? DevAddress_Wrap : DevAddress_Clamp);
}

// This state has no engine id, so it bypasses both tables and has to be set again explicitly, as
// GR_RestoreDeviceState does.
void GR_D3D_EnableNormalize() { Device_SetRenderState(DevRS_NormalizeNormals, 1); }
void GR_D3D_SetTextureBlending(bool on) { Device_SetTextureBlending(on); }
