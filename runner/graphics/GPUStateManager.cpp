// The state cache: set, get, push, pop and apply of the engine's render and sampler states.
#include "runner/graphics/GPUStateManager.h"

#include "runner/core/Console.h"
#include "runner/graphics/GraphicsStates.h"

#include <cstring>

// Keeps the wanted render and sampler values beside a copy of what the device was last sent, so
// that only differences are sent. Setters change the wanted value and its dirty bit; Apply sends
// the dirty ones and updates the copy. Push saves the wanted values, and Pop brings them back
// through the same setters, so neither touches the device. Reset returns render states to their
// defaults and marks them all for sending.
void CGPUStateManager::Reset()
{
    for (int id = 1; id < GPU_RenderStateCount; ++id) {
        m_render[id] = g_RenderStateTable[id].defaultValue;
        m_deviceRender[id] = m_render[id];
    }
    // Stage 0's current sampler values follow the zeroed device values; stages 1..7 keep theirs, and the
    // sampler dirty mask stays, so states the device holds are not sent again after a game end.
    std::memset(m_deviceSampler, 0, sizeof m_deviceSampler);
    for (int kind = 0; kind < 4; ++kind) m_sampler[kind] = 0;
    m_renderDirty = ~0ull >> (64 - GPU_RenderStateCount);
    m_combinedDirty = m_renderDirty | m_samplerDirty;
    m_depth = 0;
    GR_ResetStateFlags();
}

void CGPUStateManager::SetRenderIndex(int id, int value)
{
    if (value == m_render[id]) return;
    uint64_t bit = 1ull << id;
    // The bit means "differs from the device", not "was set": with 1 on the device, setting 0
    // raises it and setting 1 again clears it, so nothing is sent.
    if (value != m_deviceRender[id])
        m_renderDirty |= bit;
    else
        m_renderDirty &= ~bit;
    m_render[id] = value;
    m_combinedDirty = m_renderDirty | m_samplerDirty;
}

void CGPUStateManager::SetSamplerIndex(int index, int value)
{
    if (value == m_sampler[index]) return;
    uint64_t bit = 1ull << index;
    if (value != m_deviceSampler[index])
        m_samplerDirty |= bit;
    else
        m_samplerDirty &= ~bit;
    m_sampler[index] = value;
    m_combinedDirty = m_renderDirty | m_samplerDirty;
}

void CGPUStateManager::SetRenderState(int id, int value)
{
    if (id < 0 || id >= GPU_RenderStateCount) return;  // callers pass 0..35; guard the arrays anyway
    SetRenderIndex(id, value);
}

void CGPUStateManager::SetSamplerState(int stage, int kind, int value)
{
    if (stage < 0 || stage > 7 || kind < 0 || kind > 3) return;
    // Four kinds a stage in one flat array: stage 2, kind 3 is index 11, which Apply splits again
    // as 11 / 4 = 2 and 11 % 4 = 3.
    SetSamplerIndex(stage * 4 + kind, value);
}

int CGPUStateManager::GetRenderState(int id) const
{
    return id >= 0 && id < GPU_RenderStateCount ? m_render[id] : 0;
}

int CGPUStateManager::GetSamplerState(int stage, int kind) const
{
    return stage >= 0 && stage <= 7 && kind >= 0 && kind <= 3 ? m_sampler[stage * 4 + kind] : 0;
}

void CGPUStateManager::Push()
{
    if (m_depth == GPU_StackDepth) {
        Console_Output("GPU state stack has run out of space\n");
        return;
    }
    std::memcpy(m_stack[m_depth], m_render, sizeof m_render);
    // An entry is 36 render values followed by 32 sampler values; Pop relies on this layout.
    std::memcpy(m_stack[m_depth] + GPU_RenderStateCount, m_sampler, sizeof m_sampler);
    ++m_depth;
}

void CGPUStateManager::Pop()
{
    if (m_depth == 0)
        Console_Output("Attempting to drop below bottom of GPU state stack\n");
    else
        --m_depth;
    const int* entry = m_stack[m_depth];
    for (int id = 0; id < GPU_RenderStateCount; ++id) SetRenderIndex(id, entry[id]);
    for (int n = 0; n < GPU_SamplerStateCount; ++n) SetSamplerIndex(n, entry[GPU_RenderStateCount + n]);
}

void CGPUStateManager::Apply()
{
    for (int id = 0; m_renderDirty && id < GPU_RenderStateCount; ++id) {
        if (!(m_renderDirty & (1ull << id))) continue;
        GR_D3D_SetRenderState(id, m_render[id]);
        m_deviceRender[id] = m_render[id];
    }
    for (int n = 0; m_samplerDirty && n < GPU_SamplerStateCount; ++n) {
        if (!(m_samplerDirty & (1ull << n))) continue;
        GR_D3D_SetSamplerState(n / 4, n % 4, m_sampler[n]);
        m_deviceSampler[n] = m_sampler[n];
    }
    // The masks are cleared once at the end; inside the loops they only say what to send.
    m_renderDirty = m_samplerDirty = m_combinedDirty = 0;
}

// Sends every value even where the copy says the device has it already.
void CGPUStateManager::ApplyAll()
{
    m_renderDirty = ~0ull >> (64 - GPU_RenderStateCount);
    m_samplerDirty = ~0ull >> (64 - GPU_SamplerStateCount);
    Apply();
}

int CGPUStateManager::WriteRenderStates(uint8_t* buffer) const
{
    for (int id = 1; id < GPU_RenderStateCount; ++id) {
        uint32_t v = uint32_t(m_render[id]);
        // State 0 is left out, so state 1 starts at byte 0 and state 35 at byte 136; the buffer
        // needs 140 bytes. The result counts states, not bytes.
        uint8_t* out = buffer + (id - 1) * 4;
        out[0] = uint8_t(v);
        out[1] = uint8_t(v >> 8);
        out[2] = uint8_t(v >> 16);
        out[3] = uint8_t(v >> 24);
    }
    return GPU_RenderStateCount - 1;
}
