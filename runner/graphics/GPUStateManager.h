// The render- and sampler-state cache with its 32-entry stack; dirty values reach the device at flush time.
#pragma once
#include <cstdint>

enum : int { GPU_RenderStateCount = 36, GPU_SamplerStateCount = 32, GPU_StackDepth = 32 };

// Engine render-state ids (the keys of the gpu-state map in brackets).
enum GPURenderState : int {
    GPURS_ZEnable = 1, GPURS_FillMode = 2, GPURS_ShadeMode = 3, GPURS_ZWriteEnable = 4, GPURS_AlphaTestEnable = 5,
    GPURS_SrcBlend = 6, GPURS_DestBlend = 7, GPURS_CullMode = 8, GPURS_ZFunc = 9, GPURS_AlphaRef = 10,
    GPURS_AlphaFunc = 11, GPURS_AlphaBlendEnable = 12, GPURS_FogEnable = 13, GPURS_FogColor = 15,
    GPURS_FogTableMode = 16, GPURS_FogStart = 17, GPURS_FogEnd = 18, GPURS_RangeFogEnable = 20,
    GPURS_Lighting = 21, GPURS_FogVertexMode = 23, GPURS_ColorWriteEnable = 24, GPURS_StencilEnable = 25,
    GPURS_StencilFail = 26, GPURS_StencilZFail = 27, GPURS_StencilPass = 28, GPURS_StencilFunc = 29,
    GPURS_StencilRef = 30, GPURS_StencilMask = 31, GPURS_StencilWriteMask = 32, GPURS_SepAlphaEnable = 33,
    GPURS_SrcBlendAlpha = 34, GPURS_DestBlendAlpha = 35,
};
// Sampler kinds: filters 0 linear / other point; addresses 0 wrap / other clamp.
enum GPUSamplerKind : int { GPUSamp_MagFilter = 0, GPUSamp_MinFilter = 1, GPUSamp_AddressU = 2, GPUSamp_AddressV = 3 };
// The sampler values: filters (the two filter kinds) and addressing (the two address kinds).
enum GPUSamplerValue : int { GPUSamp_Linear = 0, GPUSamp_Point = 1, GPUSamp_Wrap = 0, GPUSamp_Clamp = 1 };

struct RenderStateInfo {
    const char* key;        // name in the gpu-state map, null for none
    int         defaultValue;
};
// The render-state table: key and default of each id 0..35.
extern const RenderStateInfo g_RenderStateTable[GPU_RenderStateCount];

class CGPUStateManager {
public:
    void Reset();
    void SetRenderState(int id, int value);
    void SetSamplerState(int stage, int kind, int value);
    int  GetRenderState(int id) const;
    int  GetSamplerState(int stage, int kind) const;
    void Push();
    void Pop();
    void Apply();
    void ApplyAll();
    // Writes the current values of states 1..35 (4 bytes each, little-endian); returns 35.
    int  WriteRenderStates(uint8_t* buffer) const;

    uint64_t DirtyMask() const { return m_combinedDirty; }
    int      Depth() const { return m_depth; }
    int      DeviceRenderValue(int id) const { return id >= 0 && id < GPU_RenderStateCount ? m_deviceRender[id] : 0; }

private:
    void SetRenderIndex(int id, int value);
    void SetSamplerIndex(int index, int value);

    uint64_t m_renderDirty = 0, m_samplerDirty = 0, m_combinedDirty = 0;
    int      m_deviceRender[GPU_RenderStateCount] = {};
    int      m_deviceSampler[GPU_SamplerStateCount] = {};
    int      m_render[GPU_RenderStateCount] = {};
    int      m_sampler[GPU_SamplerStateCount] = {};
    int      m_stack[GPU_StackDepth][GPU_RenderStateCount + GPU_SamplerStateCount] = {};
    int      m_depth = 0;
};


// Device mapping: one engine state to the device with its conversion (ids without a device state send nothing).
void GR_D3D_SetRenderState(int id, int value);
void GR_D3D_SetSamplerState(int stage, int kind, int value);
void GR_D3D_EnableNormalize();
void GR_D3D_SetTextureBlending(bool on);

// `g_States`: a part of the library's record, which holds this header's types by value.
#include "runner/graphics/GraphicsState.h"
