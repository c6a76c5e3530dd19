// What the built-in light uniforms of a shader are made from: the eight lights, their switches, the ambient
// colour word (0xAABBGGRR) and the lighting switch.
#pragma once
#include <cstdint>

struct ShaderLightInputs {
    float    direction[32] = {};
    float    positionRange[32] = {};
    float    colour[32] = {};
    float    enabled[8] = {};
    uint32_t ambient = 0;
    bool     lightingOn = false;
};

// The light set's current values.
ShaderLightInputs Shader_LightInputs();
