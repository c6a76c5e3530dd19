// The shader state: requesting a shader, making it active, and the built-in uniforms kept up to date while it
// is active (the five transforms, the eight lights, the ambient colour and the lighting switch).
#include "runner/graphics/shader/Shader.h"

#include "runner/graphics/GraphicsDevice.h"
#include "runner/graphics/VertexBatch.h"
#include "runner/graphics/shader/ShaderLights.h"

#include <cstring>

void Shader_Request(Shader* shader)
{
    if (g_ShaderState.requested == shader) return;
    g_ShaderState.requested = shader;
    // Compared with the active shader, not the last request: with A active, requesting B and then
    // A ends with pending false and no bind.
    g_ShaderState.pending = g_ShaderState.requested != g_ShaderState.active;
}

void Shader_UploadMatrices()
{
    const Shader* s = g_ShaderState.active;
    if (!s || s->uMatrices < 0) return;
    const GraphicsDevice& d = g_GraphicsDevice;
    float m[5 * 16];
    // The order is the layout a shader indexes in kv_Matrices: view, projection, world,
    // world-view, world-view-projection, 16 floats each. Swapping two would feed shaders the wrong
    // transform.
    std::memcpy(m, d.view, sizeof d.view);
    std::memcpy(m + 16, d.projection, sizeof d.projection);
    std::memcpy(m + 32, d.world, sizeof d.world);
    std::memcpy(m + 48, d.worldView, sizeof d.worldView);
    std::memcpy(m + 64, d.worldViewProjection, sizeof d.worldViewProjection);
    Shader_SetUniformMatrixArray(s->uMatrices, 5, m);
}

void Shader_Apply()
{
    // The batch still belongs to the old shader, so it is drawn before the switch.
    GraphicsFlush();
    // Set before the uploads below, because they resolve their uniform index against the active
    // shader.
    g_ShaderState.active = g_ShaderState.requested;
    g_ShaderState.pending = false;
    Shader_Bind(g_ShaderState.active);
    Shader* s = g_ShaderState.active;
    if (!s) {
        g_ShaderState.baseTextureStage = 0;
        return;
    }
    Shader_UploadMatrices();
    g_ShaderState.baseTextureStage = s->baseTextureSampler >= 0 ? s->baseTextureSampler : 0;
    ShaderLightInputs lights = Shader_LightInputs();
    float colours[32];
    // The colour is scaled by the light's switch, so a light at 0 uploads as black and adds
    // nothing.
    for (int i = 0; i < 8; ++i)
        for (int c = 0; c < 4; ++c) colours[i * 4 + c] = lights.colour[i * 4 + c] * lights.enabled[i];
    float ambient[4];
    // The lowest byte comes first: 0xFF804020 becomes about 0.125, 0.251, 0.502 and 1.0.
    for (int c = 0; c < 4; ++c) ambient[c] = float((lights.ambient >> (8 * c)) & 0xFF) / 255.0f;
    if (s->uAmbientColour >= 0) Shader_SetUniformFloatArray(s->uAmbientColour, 4, ambient);
    if (s->uLightsDirection >= 0) Shader_SetUniformFloatArray(s->uLightsDirection, 32, lights.direction);
    if (s->uLightsColour >= 0) Shader_SetUniformFloatArray(s->uLightsColour, 32, colours);
    if (s->uLightsPosRange >= 0) Shader_SetUniformFloatArray(s->uLightsPosRange, 32, lights.positionRange);
    double on = lights.lightingOn ? 1.0 : 0.0;
    if (s->uLightingEnabled >= 0) Shader_SetUniformBool(s->uLightingEnabled, 1, &on);
}

void Shader_ResetState()
{
    // Only the selection is dropped; the loaded shaders and their ids remain.
    g_ShaderState.requested = nullptr;
    g_ShaderState.active = nullptr;
    g_ShaderState.pending = false;
    g_ShaderState.baseTextureStage = 0;
    Shader_Bind(nullptr);
}
