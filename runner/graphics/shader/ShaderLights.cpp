// The light inputs of the shader uniforms. This build keeps no light set of its own, so every light reads as
// off, the ambient colour as black and lighting as off; the light set fills these when it is present.
#include "runner/graphics/shader/ShaderLights.h"

ShaderLightInputs Shader_LightInputs() { return ShaderLightInputs{}; }
