// The light inputs of the shader uniforms, read from the light set the light built-ins fill.
#include "runner/graphics/shader/ShaderLights.h"

#include "runner/graphics/model/LightSet.h"

ShaderLightInputs Shader_LightInputs()
{
    ShaderLightInputs in;
    for (int i = 0; i < LightSet_Count; ++i) {
        const LightRecord& light = g_Graphics.lights.lights[i];
        for (int c = 0; c < 4; ++c) {
            in.direction[i * 4 + c] = light.direction[c];
            in.positionRange[i * 4 + c] = light.positionRange[c];
            in.colour[i * 4 + c] = light.colour[c];
        }
        in.enabled[i] = light.enabled;
    }
    in.ambient = g_Graphics.lights.ambient;
    in.lightingOn = g_Graphics.lights.lighting != 0;
    return in;
}
