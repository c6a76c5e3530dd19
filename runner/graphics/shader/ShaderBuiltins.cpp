// The "Shaders.." family: selecting shaders, uniform and sampler lookups, uploads, and texture stages.
#include "runner/graphics/shader/Shader.h"

#include "runner/core/ArgFetch.h"
#include "runner/core/RuntimeError.h"
#include "runner/core/ValueConversion.h"
#include "runner/graphics/DeviceTexture.h"
#include "runner/graphics/GraphicsDevice.h"
#include "runner/graphics/TextureTable.h"
#include "runner/graphics/VertexBatch.h"
#include "runner/graphics/builtins/GraphicsBuiltin.h"
#include "runner/graphics/texture/TexturePage.h"

#include <algorithm>
#include <vector>

namespace {

void Real(ScriptValue& result, double v) { Value_SetReal(&result, v); }

// The shader of an id argument; "Illegal shader handle" and null when out of range.
Shader* ShaderArg(const ScriptValue* args, int i)
{
    int32_t id = Arg_GetInt32(args, i);
    // Shader_Get checks the range as well, but this test is what raises the script error. An id of
    // -1 is refused like other bad ids, so a caller that gives -1 a meaning has to test for it
    // first.
    if (id < 0 || id >= Shader_Count()) {
        Code_RuntimeError("Illegal shader handle");
        return nullptr;
    }
    return Shader_Get(id);
}

// Uniform setters reach the shader the game selected last.
void BeforeUpload()
{
    // Vertices already batched belong to the old uniform values, so they go out before a constant
    // changes.
    GraphicsFlush();
    // The setters resolve their index against the active shader; without this step an upload after
    // a pending selection would land on the previous one.
    if (g_ShaderState.pending) Shader_Apply();
}

// The first row of an array argument; null after "Illegal argument type" or "Illegal array count".
const RefArrayRow* ArrayRow(const ScriptValue* args, int argc, int i, int minimum)
{
    if (argc <= i || args[i].Kind() != VALUE_ARRAY || !args[i].arr) {
        Code_RuntimeError("Illegal argument type");
        return nullptr;
    }
    const RefArray* a = args[i].arr;
    // Only row 0 is used. The minimum is 1 for plain arrays and 16 for matrices, so a matrix row
    // of 15 values is refused here.
    if (a->rowCount < 1 || !a->rows || a->rows[0].length < minimum || !a->rows[0].items) {
        Code_RuntimeError("Illegal array count");
        return nullptr;
    }
    return &a->rows[0];
}

double RowValue(const RefArrayRow& row, int i) { return Value_ToReal(const_cast<ScriptValue*>(&row.items[i])); }

// A texture argument: a texture id, -1 for none, or a texture-page entry handle.
Texture* TextureRecord(const ScriptValue* args, int i)
{
    int64_t value = int64_t(Arg_GetPtrOrInt(args, i));
    if (value < 0) return nullptr;
    // Ids and handles share one number range: below the base the value indexes the texture table,
    // from the base upwards it names a page entry, which is followed to the texture it lies on.
    if (value < TexturePage_HandleBase) return Texture_Get(int(value));
    TexturePageEntry* entry = TexturePage_FromHandle(value);
    return entry ? Texture_Get(entry->texture) : nullptr;
}

GFX_BUILTIN(F_ShaderSet)
{
    int32_t id = Arg_GetInt32(args, 0);
    Shader* shader = nullptr;
    // With -1 the lookup is skipped and the null shader requests plain drawing. A bad id returns
    // after the error with the current selection unchanged.
    if (id != -1 && !(shader = ShaderArg(args, 0))) return;
    Shader_Request(shader);
    // Pending is clear when the request matches the active shader, so selecting the same shader
    // again costs no bind and no uploads.
    if (g_ShaderState.pending) Shader_Apply();
}

GFX_BUILTIN(F_ShaderReset)
{
    // The function is registered with a variable argument count, so the count is checked here.
    if (argc != 0) {
        Code_RuntimeError("shader_set: Illegal argument count");
        return;
    }
    GraphicsFlush();
    Shader_Request(nullptr);
    if (g_ShaderState.pending) Shader_Apply();
}

GFX_BUILTIN(F_ShaderGetUniform)
{
    Shader* shader = ShaderArg(args, 0);
    // A bad handle gives -1, the same as an unknown name. The setters ignore a negative index, so
    // a script may pass the result on untested.
    Real(result, shader ? Shader_GetUniform(shader, Arg_GetString(args, 1)) : -1);
}

GFX_BUILTIN(F_ShaderGetSamplerIndex)
{
    Shader* shader = ShaderArg(args, 0);
    Real(result, shader ? Shader_GetSamplerIndex(shader, Arg_GetString(args, 1)) : -1);
}

// Shared by the int and float setters: argument 0 is the uniform index, the rest are components.
// Three arguments give a count of 2, and the other two components of the register are uploaded as
// zero.
void ScalarUpload(int argc, ScriptValue* args, bool asInt)
{
    if (argc < 1) return;
    BeforeUpload();
    double values[4] = {};
    // Components past the fourth are ignored: with 7 arguments the count is min(6, 4) = 4, which
    // also keeps the loop inside values.
    int count = std::min(argc - 1, 4);
    for (int i = 0; i < count; ++i) values[i] = Arg_GetReal(args, i + 1);
    if (asInt) Shader_SetUniformInt(Arg_GetInt32(args, 0), count, values);
    else Shader_SetUniformFloat(Arg_GetInt32(args, 0), count, values);
}

GFX_BUILTIN(F_ShaderSetUniformI) { ScalarUpload(argc, args, true); }
GFX_BUILTIN(F_ShaderSetUniformF) { ScalarUpload(argc, args, false); }

GFX_BUILTIN(F_ShaderSetUniformIArray)
{
    // The array is checked before BeforeUpload, so a bad argument neither flushes the batch nor
    // applies a pending shader.
    const RefArrayRow* row = ArrayRow(args, argc, 1, 1);
    if (!row) return;
    BeforeUpload();
    std::vector<int32_t> values(size_t(row->length));
    for (int i = 0; i < row->length; ++i) values[size_t(i)] = int32_t(RowValue(*row, i));
    Shader_SetUniformIntArray(Arg_GetInt32(args, 0), row->length, values.data());
}

GFX_BUILTIN(F_ShaderSetUniformFArray)
{
    const RefArrayRow* row = ArrayRow(args, argc, 1, 1);
    if (!row) return;
    BeforeUpload();
    std::vector<float> values(size_t(row->length));
    for (int i = 0; i < row->length; ++i) values[size_t(i)] = float(RowValue(*row, i));
    Shader_SetUniformFloatArray(Arg_GetInt32(args, 0), row->length, values.data());
}

GFX_BUILTIN(F_ShaderSetUniformMatrix)
{
    BeforeUpload();
    // The matrix is the device's current world transform; the script passes just the uniform
    // index.
    Shader_SetUniformMatrixArray(Arg_GetInt32(args, 0), 1, g_GraphicsDevice.world);
}

GFX_BUILTIN(F_ShaderSetUniformMatrixArray)
{
    const RefArrayRow* row = ArrayRow(args, argc, 1, 16);
    if (!row) return;
    BeforeUpload();
    // Whole matrices only: a row of 40 values gives a count of 2, and the last 8 values are not
    // read.
    int count = row->length / 16;
    std::vector<float> values(size_t(count) * 16);
    for (size_t i = 0; i < values.size(); ++i) values[i] = float(RowValue(*row, int(i)));
    Shader_SetUniformMatrixArray(Arg_GetInt32(args, 0), count, values.data());
}

GFX_BUILTIN(F_ShaderIsCompiled)
{
    Shader* shader = ShaderArg(args, 0);
    // The loader sets hasError both for a failed compile and for a shader without usable sources,
    // so this one flag covers both.
    Real(result, shader && !shader->hasError ? 1 : 0);
}

GFX_BUILTIN(F_ShadersAreSupported) { Real(result, GR_D3D_ShadersSupported() ? 1 : 0); }

GFX_BUILTIN(F_TextureSetStage)
{
    // Batched geometry has to be drawn with the texture its stage held until now.
    GraphicsFlush();
    int stage = Arg_GetInt32(args, 0);
    int64_t value = int64_t(Arg_GetPtrOrInt(args, 1));
    if (value >= TexturePage_HandleBase) {
        TexturePageEntry* entry = TexturePage_FromHandle(value);
        DeviceTexture* texture = entry ? Texture_GetDeviceTexture(entry->texture) : nullptr;
        // A handle that leads to no device texture leaves the stage as it was, while a negative
        // value below sets the stage to null.
        if (texture) GR_D3D_SetTexture(stage, texture);
        return;
    }
    GR_D3D_SetTexture(stage, value >= 0 ? Texture_GetDeviceTexture(int(value)) : nullptr);
}

GFX_BUILTIN(F_TextureGetTexelWidth)
{
    const Texture* t = TextureRecord(args, 0);
    // A texture 256 wide gives 0.00390625. No texture, or one without a width, gives 1.0 and
    // avoids the division by zero. For a page entry the size is that of the whole texture, not of
    // the entry.
    Real(result, t && t->width > 0 ? 1.0 / double(t->width) : 1.0);
}

GFX_BUILTIN(F_TextureGetTexelHeight)
{
    const Texture* t = TextureRecord(args, 0);
    Real(result, t && t->height > 0 ? 1.0 / double(t->height) : 1.0);
}

// The third column is the argument count. Functions marked variable have to look at argc
// themselves before they read an argument.
const BuiltinRegistration kShaderBuiltins[] = {
    {"shader_set", F_ShaderSet, 1, 0},
    {"shader_reset", F_ShaderReset, BUILTIN_VARIABLE_ARGS, 0},
    {"shader_get_uniform", F_ShaderGetUniform, 2, 0},
    {"shader_get_sampler_index", F_ShaderGetSamplerIndex, 2, 0},
    {"shader_set_uniform_i", F_ShaderSetUniformI, BUILTIN_VARIABLE_ARGS, 0},
    {"shader_set_uniform_i_array", F_ShaderSetUniformIArray, 2, 0},
    {"shader_set_uniform_f", F_ShaderSetUniformF, BUILTIN_VARIABLE_ARGS, 0},
    {"shader_set_uniform_f_array", F_ShaderSetUniformFArray, 2, 0},
    {"shader_set_uniform_matrix", F_ShaderSetUniformMatrix, 1, 0},
    {"shader_set_uniform_matrix_array", F_ShaderSetUniformMatrixArray, 2, 0},
    {"shader_is_compiled", F_ShaderIsCompiled, 1, 0},
    {"shaders_are_supported", F_ShadersAreSupported, 0, 0},
    {"texture_set_stage", F_TextureSetStage, 2, 0},
    {"texture_get_texel_width", F_TextureGetTexelWidth, 1, 0},
    {"texture_get_texel_height", F_TextureGetTexelHeight, 1, 0},
};

} // namespace

void InitShaderFunctions() { Code_Function_AddTable(kShaderBuiltins); }
