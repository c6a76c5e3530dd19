// Render and sampler states: the device numbering mapped onto OpenGL by tables.
#include "platform/device/DeviceInternal.h"

#include <cstring>

namespace {

// Blend factors 1..17 of the device numbering (index 0 unused).
const GLenum kBlendFactor[18] = {
    GL_ZERO,
    GL_ZERO,                    // 1 zero
    GL_ONE,                     // 2 one
    GL_SRC_COLOR,               // 3
    GL_ONE_MINUS_SRC_COLOR,     // 4
    GL_SRC_ALPHA,               // 5
    GL_ONE_MINUS_SRC_ALPHA,     // 6
    GL_DST_ALPHA,               // 7
    GL_ONE_MINUS_DST_ALPHA,     // 8
    GL_DST_COLOR,               // 9
    GL_ONE_MINUS_DST_COLOR,     // 10
    GL_SRC_ALPHA_SATURATE,      // 11
    GL_SRC_ALPHA,               // 12 both source alpha
    GL_ONE_MINUS_SRC_ALPHA,     // 13 both inverse source alpha
    GL_CONSTANT_COLOR,          // 14 blend factor
    GL_ONE_MINUS_CONSTANT_COLOR,// 15
    GL_SRC_COLOR,               // 16 second source colour (no dual-source blending here)
    GL_ONE_MINUS_SRC_COLOR,     // 17
};

// Comparisons 1..8: never, less, equal, less-equal, greater, not-equal, greater-equal, always.
const GLenum kCompare[9] = {GL_ALWAYS, GL_NEVER, GL_LESS, GL_EQUAL, GL_LEQUAL,
                            GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};

// Stencil operations 1..8: keep, zero, replace, increment-saturate, decrement-saturate, invert, incr, decr.
const GLenum kStencilOp[9] = {GL_KEEP, GL_KEEP, GL_ZERO, GL_REPLACE, GL_INCR,
                              GL_DECR, GL_INVERT, GL_INCR_WRAP, GL_DECR_WRAP};

// Start values of the device states.
const uint32_t kDefaults[DevRS_Count] = {
    /*ZEnable*/ 0, /*FillMode*/ 3, /*ShadeMode*/ 2, /*ZWriteEnable*/ 1, /*AlphaTestEnable*/ 0,
    /*SrcBlend*/ 2, /*DestBlend*/ 1, /*CullMode*/ 3, /*ZFunc*/ 4, /*AlphaRef*/ 0, /*AlphaFunc*/ 8,
    /*AlphaBlendEnable*/ 0, /*FogEnable*/ 0, /*FogColor*/ 0, /*FogTableMode*/ 0, /*FogStart*/ 0,
    /*FogEnd*/ 0x3F800000, /*RangeFogEnable*/ 0, /*Lighting*/ 1, /*FogVertexMode*/ 0,
    /*ColorWriteEnable*/ 15, /*StencilEnable*/ 0, /*StencilFail*/ 1, /*StencilZFail*/ 1, /*StencilPass*/ 1,
    /*StencilFunc*/ 8, /*StencilRef*/ 0, /*StencilMask*/ 0xFFFFFFFF, /*StencilWriteMask*/ 0xFFFFFFFF,
    /*NormalizeNormals*/ 0,
};

GLenum Table(const GLenum* table, int size, uint32_t value, GLenum fallback)
{
    return value < uint32_t(size) ? table[value] : fallback;
}

const uint32_t* rs() { return g_Device.renderStates; }

void ApplyBlend()
{
    glBlendFunc(Table(kBlendFactor, 18, rs()[DevRS_SrcBlend], GL_ZERO),
                Table(kBlendFactor, 18, rs()[DevRS_DestBlend], GL_ZERO));
}

void ApplyStencil()
{
    glStencilFunc(Table(kCompare, 9, rs()[DevRS_StencilFunc], GL_ALWAYS), GLint(rs()[DevRS_StencilRef]),
                  rs()[DevRS_StencilMask]);
    glStencilOp(Table(kStencilOp, 9, rs()[DevRS_StencilFail], GL_KEEP),
                Table(kStencilOp, 9, rs()[DevRS_StencilZFail], GL_KEEP),
                Table(kStencilOp, 9, rs()[DevRS_StencilPass], GL_KEEP));
}

void Enable(GLenum cap, bool on) { on ? glEnable(cap) : glDisable(cap); }

// Sends one state to GL; fragment-stage states only mark the shader inputs.
void Send(DevRenderState state)
{
    uint32_t v = rs()[state];
    switch (state) {
    case DevRS_ZEnable: Enable(GL_DEPTH_TEST, v != 0); break;
    case DevRS_FillMode:
        glPolygonMode(GL_FRONT_AND_BACK, v == 1 ? GL_POINT : v == 2 ? GL_LINE : GL_FILL);
        break;
    case DevRS_ZWriteEnable: glDepthMask(v ? GL_TRUE : GL_FALSE); break;
    case DevRS_SrcBlend:
    case DevRS_DestBlend: ApplyBlend(); break;
    case DevRS_CullMode: DeviceStates_ApplyCull(); break;
    case DevRS_ZFunc: glDepthFunc(Table(kCompare, 9, v, GL_ALWAYS)); break;
    case DevRS_AlphaBlendEnable: Enable(GL_BLEND, v != 0); break;
    case DevRS_ColorWriteEnable:
        glColorMask((v & 1) != 0, (v & 2) != 0, (v & 4) != 0, (v & 8) != 0);
        break;
    case DevRS_StencilEnable: Enable(GL_STENCIL_TEST, v != 0); break;
    case DevRS_StencilFail:
    case DevRS_StencilZFail:
    case DevRS_StencilPass:
    case DevRS_StencilFunc:
    case DevRS_StencilRef:
    case DevRS_StencilMask: ApplyStencil(); break;
    case DevRS_StencilWriteMask: glStencilMask(v); break;
    default: g_Device.shaderDirty = true; break;  // alpha test, fog, lighting, shading: shader inputs
    }
}

} // namespace

void DeviceStates_ApplyCull()
{
    uint32_t cull = rs()[DevRS_CullMode];
    if (cull != 2 && cull != 3) {
        glDisable(GL_CULL_FACE);
        return;
    }
    // Front faces run clockwise on screen; render targets are drawn flipped, which reverses the winding.
    glFrontFace(g_Device.target ? GL_CCW : GL_CW);
    glEnable(GL_CULL_FACE);
    glCullFace(cull == 2 ? GL_FRONT : GL_BACK);
}

void DeviceStates_SetDefaults() { std::memcpy(g_Device.renderStates, kDefaults, sizeof kDefaults); }

void DeviceStates_ApplyAll()
{
    for (int state = 0; state < DevRS_Count; ++state) Send(DevRenderState(state));
    g_Device.shaderDirty = true;
}

void DeviceStates_ApplyWriteMasks()
{
    Send(DevRS_ColorWriteEnable);
    Send(DevRS_ZWriteEnable);
    Send(DevRS_StencilWriteMask);
}

void Device_SetRenderState(DevRenderState state, uint32_t value)
{
    if (state < 0 || state >= DevRS_Count) return;
    g_Device.renderStates[state] = value;
    if (g_Device.gl) Send(state);
}

void DeviceStates_SendSampler(int stage, int kind, int value)
{
    GLuint sampler = g_Device.samplers[stage];
    switch (kind) {
    case DevSamp_MagFilter:
        glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, value == DevFilter_Point ? GL_NEAREST : GL_LINEAR);
        break;
    case DevSamp_MinFilter:
        glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER,
                            value == -1 ? GL_NEAREST_MIPMAP_LINEAR : value == DevFilter_Point ? GL_NEAREST : GL_LINEAR);
        break;
    case DevSamp_AddressU:
        glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, value == DevAddress_Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT);
        break;
    case DevSamp_AddressV:
        glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, value == DevAddress_Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT);
        break;
    }
}

void Device_SetSamplerState(int stage, DevSamplerState kind, int value)
{
    if (!g_Device.gl || stage < 0 || stage >= DevMaxStages || kind < 0 || kind > DevSamp_AddressV) return;
    g_Device.samplerStates[stage][kind] = value;
    DeviceStates_SendSampler(stage, kind, value);
}

void Device_SetTextureBlending(bool modulate)
{
    g_Device.textureBlending = modulate;
    g_Device.shaderDirty = true;
}

void Device_SetTransform(int slot, const float* matrix)
{
    if (slot < 0 || slot > 2 || !matrix) return;
    std::memcpy(g_Device.transforms[slot], matrix, sizeof g_Device.transforms[slot]);
    g_Device.matricesDirty = true;
}
