// Compiling a shader's pair on the device, its uniform table and the name lookups, and binding.
#include "runner/graphics/shader/Shader.h"

#include "platform/device/DeviceProgram.h"
#include "runner/core/Console.h"
#include "runner/core/ErrorReport.h"

#include <cstring>

namespace {

// Marks the shader unusable but leaves it in the table, so its id stays valid and Shader_Bind can
// report the stored text later. The flag also tells Shader_Load that the failure already has a
// message.
void Fail(Shader* shader, int stage, const std::string& message)
{
    if (message.empty()) {
        shader->error = "D3DXCompile failed - result\n";
    } else {
        shader->error = message;
        Console_Output(stage == 0 ? "Error in vertex shader \"%s\":\n\n %s\n" : "Error in fragment shader \"%s\"\n\n %s\n",
                       shader->name, message.c_str());
    }
    shader->hasError = true;
    shader->errorStage = uint8_t(stage);
}

// Serves both lookups: uniforms get their position in the table, samplers their register number,
// and a miss is -1 for either.
int32_t Find(const Shader* shader, const char* name, bool wantRegister)
{
    if (!shader || !shader->program || !name) return -1;
    const std::vector<ShaderUniform>& table = shader->program->uniforms;
    // The name with an underscore in front first, then the plain name; names past the scratch length fail.
    if (std::strlen(name) > 1022) return -1;
    std::string prefixed = std::string("_") + name;
    // The whole table is searched for the prefixed name before the plain one is tried. With both
    // "_tint" and "tint" present, asking for "tint" finds "_tint".
    for (const std::string& wanted : {prefixed, std::string(name)})
        for (size_t i = 0; i < table.size(); ++i) {
            if (table[i].name != wanted) continue;
            // The first match wins, and vertex constants come first, so a name used in both
            // programs resolves to the vertex one.
            return wantRegister ? table[i].registerIndex : int32_t(i);
        }
    return -1;
}

} // namespace

bool Shader_Compile(Shader* shader)
{
    if (!shader) return false;
    const char* vs = shader->sources[4];
    const char* fs = shader->sources[5];
    // Returns without setting hasError, which is how Shader_Load tells absent sources from a
    // failed compile.
    if (!vs || !fs || !*vs || !*fs) return false;
    int stage = 0;
    std::string message;
    DevProgram* device = Device_CreateProgram(vs, shader->sourceLength[4], fs, shader->sourceLength[5], &stage, &message);
    if (!device) {
        Fail(shader, stage, message);
        return false;
    }
    // Created only after the device accepts the pair; a failed shader keeps a null program, and
    // lookups on it give -1.
    shader->program = new ShaderProgram;
    shader->program->device = device;
    Shader_BuildUniformTable(shader);
    return true;
}

void Shader_BuildUniformTable(Shader* shader)
{
    if (!shader || !shader->program) return;
    std::vector<ShaderUniform>& table = shader->program->uniforms;
    table.clear();
    // The order matters because a uniform's index is its position in this table.
    for (bool vertex : {true, false})
        for (const DevShaderConstant& c : Device_ProgramConstants(shader->program->device, vertex)) {
            ShaderUniform u;
            u.name = c.name;
            u.vertex = vertex;
            u.registerIndex = c.registerIndex;
            u.registerCount = c.registerCount;
            u.kind = int32_t(c.kind);
            u.bytes = c.bytes;
            u.columns = c.columns;
            u.rows = c.rows;
            u.elementSize = c.columns * c.rows;
            u.elements = c.elements;
            table.push_back(u);
        }
    // This is a register number, while the fields below hold table indices for the setters; the
    // two must not be mixed. A name the shader lacks leaves -1, which Shader_Apply tests for.
    shader->baseTextureSampler = Shader_GetSamplerIndex(shader, "kv_BaseTexture");
    shader->uMatrices = Shader_GetUniform(shader, "kv_Matrices");
    shader->uLightsDirection = Shader_GetUniform(shader, "kv_Lights_Direction");
    shader->uLightsPosRange = Shader_GetUniform(shader, "kv_Lights_PosRange");
    shader->uLightsColour = Shader_GetUniform(shader, "kv_Lights_Colour");
    shader->uAmbientColour = Shader_GetUniform(shader, "kv_AmbientColour");
    shader->uLightingEnabled = Shader_GetUniform(shader, "kv_LightingEnabled");
}

int32_t Shader_GetUniform(const Shader* shader, const char* name) { return Find(shader, name, false); }

int32_t Shader_GetSamplerIndex(const Shader* shader, const char* name) { return Find(shader, name, true); }

void Shader_Bind(Shader* shader)
{
    g_ShaderState.bound = shader;
    if (!shader) {
        Device_SetProgram(nullptr);
        return;
    }
    if (shader->hasError) {
        // Clears the device first, so that the previous shader's program does not stay in use
        // after the failure.
        Device_SetProgram(nullptr);
        // The context is filled in before the report, since the call itself carries only the
        // message.
        g_Core.execution.eventType = EVENT_TYPE_SHADER;
        g_Core.execution.shaderName = shader->name;
        g_Core.execution.fragmentShader = shader->errorStage == 1;
        Error_ReportRuntime(shader->error.c_str(), true);
        return;
    }
    Device_SetProgram(shader->program ? shader->program->device : nullptr);
}

void ShaderProgram_Release(ShaderProgram* program)
{
    // Shaders that never compiled have no program.
    if (!program) return;
    Device_ReleaseProgram(program->device);
    delete program;
}
