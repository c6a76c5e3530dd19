// Constant uploads to the active shader: scalars and vectors, arrays spread over registers, matrix arrays.
// Each value is stored in the representation its uniform reads (float bits, or a 32-bit integer), so that an
// int upload to a float uniform reads as that number, as it does on the Direct3D path.
#include "runner/graphics/shader/Shader.h"

#include "platform/device/DeviceProgram.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace {

// How the caller supplied the value: Bool and Int lose their fraction before conversion, Float
// keeps it.
enum class Given { Bool, Int, Float };

const ShaderUniform* Target(int32_t uniform)
{
    // The index is a position in the active shader's table, so it has meaning only for the shader
    // it was looked up on.
    const Shader* s = g_ShaderState.active;
    if (uniform < 0 || !s || !s->program || size_t(uniform) >= s->program->uniforms.size()) return nullptr;
    return &s->program->uniforms[size_t(uniform)];
}

// A value as the uniform's registers hold it.
uint32_t Word(const ShaderUniform& u, double value, Given given)
{
    // Given as Int, 2.7 reaches a float uniform as the bits of 2.0; given as Float it stays 2.7
    // there, and an int uniform gets 2.
    if (given != Given::Float) value = std::trunc(value);
    if (u.kind == 0 || u.kind == 3) return std::bit_cast<uint32_t>(float(value));
    // Out-of-range values are clamped because casting them would be undefined: 3e9 gives
    // 0x7FFFFFFF. Written as a negated test so that NaN is caught too; it ends as 0x80000000.
    if (!(value >= -2147483648.0 && value <= 2147483647.0)) return value > 0 ? 0x7FFFFFFFu : 0x80000000u;
    return uint32_t(int32_t(value));
}

void Write(const ShaderUniform& u, int start, const uint32_t* words, int registers)
{
    // Registers are numbered per program, so the vertex flag has to go along with the index.
    Device_SetShaderRegisters(u.vertex, u.registerIndex + start, words, registers);
}

bool Scalar(int32_t uniform, int32_t count, const double* values, Given given)
{
    const ShaderUniform* u = Target(uniform);
    if (!u) return false;
    uint32_t reg[4];
    // A whole register is written each time; components the caller did not give become zero rather
    // than keeping their old value.
    for (int i = 0; i < 4; ++i) reg[i] = Word(*u, i < count && values ? values[i] : 0.0, given);
    Write(*u, 0, reg, 1);
    return true;
}

template <typename T>
bool Array(int32_t uniform, int32_t count, const T* values, Given given)
{
    const ShaderUniform* u = Target(uniform);
    if (!u || count <= 0 || !values) return false;
    std::vector<uint32_t> words;
    int registers = 0;
    // Four-component vectors fill their registers exactly, so the values are copied straight
    // through. 32 floats make 8 registers, or fewer if the uniform has fewer.
    if (u->columns == 4 && u->rows == 1 && count % 4 == 0) {
        registers = std::min(count / 4, u->registerCount);
        for (int i = 0; i < registers * 4; ++i) words.push_back(Word(*u, double(values[i]), given));
    } else {
        int elementSize = std::max(1, u->columns * u->rows);
        // Rounded up, so a partial last element is still sent: 7 values for a three-component
        // uniform make 3 elements, the last padded with two zeros.
        int elements = (count + elementSize - 1) / elementSize;
        int rows = std::max(1, u->rows), columns = std::max(1, u->columns);
        // Each row takes a register of four words whatever its width, so a narrower row leaves
        // zeros at its end.
        words.assign(size_t(elements) * size_t(rows) * 4, Word(*u, 0.0, given));
        int at = 0;
        for (int e = 0; e < elements; ++e)
            for (int r = 0; r < rows; ++r)
                for (int c = 0; c < columns && c < 4; ++c, ++at)
                    words[(size_t(e) * size_t(rows) + size_t(r)) * 4 + size_t(c)] =
                        Word(*u, at < count ? double(values[at]) : 0.0, given);
        // Square matrices of type 1 shaders are transposed in place. Starting c at r + 1 swaps
        // each pair once; a full loop would swap it back.
        if (rows == columns && rows >= 2 && g_ShaderState.active->type == 1)
            for (int e = 0; e < elements; ++e)
                for (int r = 0; r < rows; ++r)
                    for (int c = r + 1; c < rows && c < 4; ++c)
                        std::swap(words[(size_t(e) * size_t(rows) + size_t(r)) * 4 + size_t(c)],
                                  words[(size_t(e) * size_t(rows) + size_t(c)) * 4 + size_t(r)]);
        // Keeps the write inside the registers the uniform owns.
        registers = std::min(elements * rows, u->registerCount);
    }
    if (registers > 0) Write(*u, 0, words.data(), registers);
    return true;
}

} // namespace

bool Shader_SetUniformBool(int32_t uniform, int32_t count, const double* values)
{
    return Scalar(uniform, count, values, Given::Bool);
}

bool Shader_SetUniformInt(int32_t uniform, int32_t count, const double* values)
{
    return Scalar(uniform, count, values, Given::Int);
}

bool Shader_SetUniformFloat(int32_t uniform, int32_t count, const double* values)
{
    return Scalar(uniform, count, values, Given::Float);
}

bool Shader_SetUniformIntArray(int32_t uniform, int32_t count, const int32_t* values)
{
    return Array(uniform, count, values, Given::Int);
}

bool Shader_SetUniformFloatArray(int32_t uniform, int32_t count, const float* values)
{
    return Array(uniform, count, values, Given::Float);
}

bool Shader_SetUniformMatrixArray(int32_t uniform, int32_t count, const float* values)
{
    const ShaderUniform* u = Target(uniform);
    if (!u || count <= 0 || !values) return false;
    std::vector<uint32_t> words(size_t(count) * 16);
    bool transpose = u->rows == 4 && u->columns == 4 && g_ShaderState.active->type == 1;
    for (int m = 0; m < count; ++m)
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c) {
                // With transposing, row 0 column 1 is taken from value 4 of the matrix, otherwise
                // from value 1.
                float v = transpose ? values[m * 16 + c * 4 + r] : values[m * 16 + r * 4 + c];
                words[size_t(m) * 16 + size_t(r) * 4 + size_t(c)] = Word(*u, double(v), Given::Float);
            }
    // Four registers per matrix, so the five of kv_Matrices take 20.
    Write(*u, 0, words.data(), 4 * count);
    return true;
}
