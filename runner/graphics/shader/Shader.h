// Shaders: the table the SHDR chunk fills, each shader's compiled pair with its uniform table, and the shader
// state (requested, active, pending) that drawing and the shader built-ins work on.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct DevProgram;

// One top-level constant of either program: the vertex program's first, then the fragment program's.
struct ShaderUniform {
    std::string name;
    bool    vertex = false;
    int32_t registerIndex = 0, registerCount = 0;
    int32_t kind = 0;          // 0 float, 1 int, 2 bool, 3 sampler
    int32_t bytes = 0;
    int32_t columns = 1, rows = 1;
    int32_t elementSize = 1;   // columns x rows
    int32_t elements = 1;
};

struct ShaderProgram {
    DevProgram* device = nullptr;
    std::vector<ShaderUniform> uniforms;
};

struct Shader {
    int32_t index = -1;
    const char* name = "";
    int32_t type = 1;
    const char* sources[8] = {};          // words 2..9; [4] the vertex and [5] the fragment source
    const char* pairData[4] = {};         // extended records: kept, not read
    int32_t     pairSize[4] = {};
    const char* extra[2] = {};
    size_t      sourceLength[8] = {};     // the text length of each source (to its NUL)
    std::string error;                    // empty while the shader is usable
    bool        hasError = false;
    uint8_t     errorStage = 0;           // 0 vertex, 1 fragment
    std::vector<const char*> attributes;
    ShaderProgram* program = nullptr;
    int32_t baseTextureSampler = -1;
    int32_t uMatrices = -1, uLightsDirection = -1, uLightsPosRange = -1, uLightsColour = -1,
            uAmbientColour = -1, uLightingEnabled = -1;
};

// The data file's shaders by id and the shader the game asked for, the one in use and the one bound; the load
// reset frees the shaders and assigns the state fresh.
struct ShaderStateData {
    std::vector<std::unique_ptr<Shader>> shaders;
    Shader* requested = nullptr;
    Shader* active = nullptr;
    bool    pending = false;
    int32_t baseTextureStage = 0;
    Shader* bound = nullptr;
};

// ---- the table ----
// Frees every shader, then reads the chunk body [offset, offset + size) of the data file and compiles each
// shader. Always true: a damaged record or a failing shader does not fail the load.
bool    Shader_Load(const uint8_t* file, size_t fileSize, size_t offset, size_t size);
void    Shader_FreeAll();
int32_t Shader_Count();
Shader* Shader_Get(int32_t id);
bool    Shader_Exists(int32_t id);
int32_t Shader_FindByName(const char* name);

// ---- compiled programs ----
bool    Shader_Compile(Shader* shader);
void    Shader_BuildUniformTable(Shader* shader);
int32_t Shader_GetUniform(const Shader* shader, const char* name);
int32_t Shader_GetSamplerIndex(const Shader* shader, const char* name);
void    Shader_Bind(Shader* shader);
void    ShaderProgram_Release(ShaderProgram* program);

// ---- uploads to the active shader ----
bool Shader_SetUniformBool(int32_t uniform, int32_t count, const double* values);
bool Shader_SetUniformInt(int32_t uniform, int32_t count, const double* values);
bool Shader_SetUniformFloat(int32_t uniform, int32_t count, const double* values);
bool Shader_SetUniformIntArray(int32_t uniform, int32_t count, const int32_t* values);
bool Shader_SetUniformFloatArray(int32_t uniform, int32_t count, const float* values);
bool Shader_SetUniformMatrixArray(int32_t uniform, int32_t count, const float* values);

// ---- state ----
void Shader_Request(Shader* shader);
void Shader_Apply();
// After a transform change with a shader active: the five matrices to "kv_Matrices".
void Shader_UploadMatrices();
// The state back to no shader (device-state restore and shut-down).
void Shader_ResetState();

// The "Shaders.." family.
void InitShaderFunctions();

// `g_ShaderState`: a part of the library's record, which holds this header's types by value.
#include "runner/graphics/GraphicsState.h"
