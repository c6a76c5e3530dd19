// Shaders: the SHDR reader, the uniform table and lookups, uploads into the register copies, failures and
// drawing with a user program (pixels read back).
#include "ShaderFixture.h"

#include "platform/device/DeviceProgram.h"
#include "runner/graphics/TextureTable.h"
#include "tests/core/CallByName.h"
#include "tests/core/ValueTestSupport.h"

#include <cstring>
#include <functional>

namespace {

// Loads small SHDR chunks built in memory and follows them from the shader table through the
// uniform table and the device's register copies to drawn pixels. Call runs the script built-ins
// by name, and the handles one built-in returns feed the next; Registers reads back what an upload
// left on the device. Order matters in two places: an ErrorCapture has to exist before Load,
// because compile errors are reported while loading, and shader_set has to come before an upload,
// because uploads go to the active shader.
const char* kTintVertex = R"(
struct VSI { float4 pos : POSITION; float4 col : COLOR0; float2 uv : TEXCOORD0; };
struct VSO { float4 pos : POSITION; float4 col : COLOR0; float2 uv : TEXCOORD0; };
uniform float4x4 kv_Matrices[5];
VSO main(VSI i)
{
    VSO o;
    o.pos = mul(kv_Matrices[4], float4(i.pos.xyz, 1.0));
    o.col = i.col;
    o.uv = i.uv;
    return o;
}
)";

// The three factors are multiplied, so a white texel with a white vertex colour comes out as the
// tint itself.
const char* kTintFragment = R"(
sampler2D kv_BaseTexture : register(s0);
uniform float4 u_tint;
float4 main(float4 col : COLOR0, float2 uv : TEXCOORD0) : COLOR0
{
    return tex2D(kv_BaseTexture, uv) * col * u_tint;
}
)";

// Uniforms of several shapes, and a name with an underscored twin.
const char* kTableFragment = R"(
uniform float4 _u_col;
uniform float4 u_col;
uniform float4 _u_only;
uniform float3 u_three[2];
uniform float u_scalar;
sampler2D s_second : register(s2);
float4 main(float2 uv : TEXCOORD0) : COLOR0
{
    return _u_col + u_col + _u_only + float4(u_three[0] + u_three[1], u_scalar) + tex2D(s_second, uv);
}
)";


// Builds a one-dimensional array of consecutive reals out of an undefined value, which the first
// indexed write turns into an array. Row(6, 1) holds 1 to 6.
ScriptValue Row(int count, double first)
{
    ScriptValue a = Value_MakeUndefined();
    for (int i = 0; i < count; ++i) {
        ScriptValue v = N(first + i);
        Value_SetIndexed(&a, &v, i);
    }
    return a;
}

// A result of another kind becomes -999, a number that no check here expects.
double Call(const char* name, std::vector<ScriptValue> args)
{
    ScriptValue r = CallBuiltinByName(name, std::move(args));
    double out = r.Kind() == VALUE_REAL ? r.real : -999;
    Value_Free(&r);
    return out;
}

// `start` and `count` are in registers of four 32-bit words, so a count of 2 gives eight floats.
// The device hands out raw words, and memcpy reinterprets their bits as floats without converting
// the values.
std::vector<float> Registers(bool vertex, int start, int count)
{
    std::vector<uint32_t> words(size_t(count) * 4);
    EXPECT_TRUE(Device_GetShaderRegisters(vertex, start, words.data(), count));
    std::vector<float> out(words.size());
    std::memcpy(out.data(), words.data(), words.size() * 4);
    return out;
}

class ShaderTest : public ShaderGraphicsTest {};

} // namespace

TEST_F(ShaderTest, ZeroOffsetsAddNothingAndLaterShadersTakeLowerIds)
{
    ShaderChunk chunk;
    chunk.Add("sh_first", kTintVertex, kTintFragment);
    // The list now has three slots with a zero offset in the middle. That slot uses up no id, so
    // sh_third becomes shader 1 and not 2.
    chunk.AddEmptySlot();
    chunk.Add("sh_third", kTintVertex, kTintFragment);
    chunk.Load();
    ASSERT_EQ(Shader_Count(), 2);
    EXPECT_STREQ(Shader_Get(0)->name, "sh_first");
    EXPECT_STREQ(Shader_Get(1)->name, "sh_third");
    EXPECT_EQ(Shader_FindByName("sh_third"), 1);
    // The lookup is case-sensitive and answers -1 for a miss.
    EXPECT_EQ(Shader_FindByName("SH_THIRD"), -1);
    EXPECT_EQ(Call("shader_is_compiled", {N(1)}), 1);
}

TEST_F(ShaderTest, DamagedChunksLeaveOutWhatDoesNotFit)
{
    ErrorCapture capture;
    // `shaders` is how many entries survive. A count larger than the body loses the whole table, a
    // record that does not fit costs just itself, and an unusable source text still leaves an
    // entry.
    struct Case {
        const char* what;
        std::function<void(ShaderChunk&)> damage;
        int shaders;
    } cases[] = {
        {"count past the body", [](ShaderChunk& c) { c.SetCount(1000000); }, 0},
        {"record outside the file", [](ShaderChunk& c) { c.SetRecordOffset(1, 0x7FFFFFF0u); }, 1},
        {"attribute count past the file", [](ShaderChunk& c) { c.SetRecordWord(0, 10, 0x40000000u); }, 1},
        {"vertex source at the end of the file", [](ShaderChunk& c) { c.SetRecordWord(0, 6, c.FileSize() - 2); }, 2},
    };
    // The source case has to stay last, because the checks after the loop read the table that the
    // last load left behind.
    for (const Case& k : cases) {
        ShaderChunk chunk;
        chunk.Add("sh_a", kTintVertex, kTintFragment);
        chunk.Add("sh_b", kTintVertex, kTintFragment);
        // The damage comes after both Add calls, since it patches records by slot and FileSize
        // counts the records and the list as they stand at that moment.
        k.damage(chunk);
        chunk.Load();
        EXPECT_EQ(Shader_Count(), k.shaders) << k.what;
    }
    // The source that runs off the end of the file is no source: the shader is there but invalid.
    EXPECT_EQ(Shader_Get(0)->error, "Invalid shader");
    EXPECT_NE(capture.text().find("Invalid shader (is it marked as incompatible type for this target?) \"sh_a\""),
              std::string::npos);
}

TEST_F(ShaderTest, UniformTableFollowsRegistersAndUnderscoredNamesWin)
{
    ShaderChunk chunk;
    chunk.Add("sh_table", kTintVertex, kTableFragment);
    chunk.Load();
    Shader* s = Shader_Get(0);
    ASSERT_TRUE(s && s->program) << (s ? s->error : "");
    int col = Shader_GetUniform(s, "u_col");
    // A miss is -1, which would turn into a huge index in the cast below, so this check must be
    // fatal.
    ASSERT_GE(col, 0);
    // Both u_col and _u_col are declared, and the plain name finds the underscored one.
    EXPECT_EQ(s->program->uniforms[size_t(col)].name, "_u_col");
    int only = Shader_GetUniform(s, "u_only");
    ASSERT_GE(only, 0);
    EXPECT_EQ(s->program->uniforms[size_t(only)].name, "_u_only");
    EXPECT_EQ(Shader_GetUniform(s, "missing"), -1);
    // The vertex program's constants come first; each constant starts a register of its own.
    EXPECT_EQ(s->uMatrices, 0);
    EXPECT_TRUE(s->program->uniforms[0].vertex);
    const ShaderUniform& three = s->program->uniforms[size_t(Shader_GetUniform(s, "u_three"))];
    EXPECT_FALSE(three.vertex);
    // Fragment registers count from 0 apart from the vertex ones: _u_col takes 0, u_col 1, _u_only
    // 2, the two elements of u_three 3 and 4, and u_scalar 5.
    EXPECT_EQ(three.registerIndex, 3);
    EXPECT_EQ(three.registerCount, 2);
    EXPECT_EQ(three.columns, 3);
    EXPECT_EQ(three.elements, 2);
    EXPECT_EQ(s->program->uniforms[size_t(Shader_GetUniform(s, "u_scalar"))].registerIndex, 5);
    // The sampler index is the register the source names, s2, and not its place among the
    // uniforms.
    EXPECT_EQ(Shader_GetSamplerIndex(s, "s_second"), 2);
    // This fragment source declares no kv_BaseTexture, so there is no sampler for it.
    EXPECT_EQ(s->baseTextureSampler, -1);
    EXPECT_EQ(Call("shader_get_sampler_index", {N(0), S("s_second")}), 2);
}

TEST_F(ShaderTest, UploadsFillTheRegistersOfTheActiveShader)
{
    ErrorCapture capture;
    ShaderChunk chunk;
    chunk.Add("sh_table", kTintVertex, kTableFragment);
    chunk.Load();
    // Handles are looked up by shader id, so they can be fetched before any shader is active.
    int scalar = int(Call("shader_get_uniform", {N(0), S("u_scalar")}));
    int three = int(Call("shader_get_uniform", {N(0), S("u_three")}));
    // With no shader set an upload reaches nothing.
    float marker[4] = {7, 7, 7, 7};
    // Register 5 is where u_scalar lives, so an upload that got through would overwrite the 7s.
    Device_SetShaderRegisters(false, 5, reinterpret_cast<const uint32_t*>(marker), 1);
    Call("shader_set_uniform_f", {N(scalar), N(1)});
    EXPECT_EQ(Registers(false, 5, 1), (std::vector<float>{7, 7, 7, 7}));

    Call("shader_set", {N(0)});
    Call("shader_set_uniform_f", {N(scalar), N(1)});
    // The value lands in the first component and the other three read 0; none of the 7s remain.
    EXPECT_EQ(Registers(false, 5, 1), (std::vector<float>{1, 0, 0, 0}));
    Call("shader_set_uniform_f_array", {N(three), Row(6, 1)});
    // Each float3 element starts a register of its own, so six values split into 1, 2, 3 and 4, 5,
    // 6, each padded with a 0.
    EXPECT_EQ(Registers(false, 3, 2), (std::vector<float>{1, 2, 3, 0, 4, 5, 6, 0}));
    // The matrices of the transforms went to the vertex registers when the shader became active.
    EXPECT_EQ(Registers(true, 4 * 4, 4), std::vector<float>(g_GraphicsDevice.worldViewProjection,
                                                             g_GraphicsDevice.worldViewProjection + 16));

    // Uniform 0 is kv_Matrices. Fifteen values are one short of a matrix, and the call is refused.
    Call("shader_set_uniform_matrix_array", {N(0), Row(15, 0)});
    EXPECT_NE(capture.text().find("Illegal array count"), std::string::npos);
    // Clears the text so that the next search cannot match an earlier error.
    capture.reset();
    // Twenty values hold one matrix and four left over. Values 100 to 115 fill registers 0 to 3,
    // and 116 would be the first to reach register 4.
    Call("shader_set_uniform_matrix_array", {N(0), Row(20, 100)});
    EXPECT_EQ(Registers(true, 0, 1), (std::vector<float>{100, 101, 102, 103}));
    EXPECT_NE(Registers(true, 4, 1)[0], 116.0f);  // one matrix: the next register keeps the projection
    Call("shader_set_uniform_f_array", {N(three), N(3)});
    EXPECT_NE(capture.text().find("Illegal argument type"), std::string::npos);
    Call("shader_reset", {});
    EXPECT_EQ(g_ShaderState.active, nullptr);
}

TEST_F(ShaderTest, EmptyTableReportsIllegalHandles)
{
    ErrorCapture capture;
    ShaderChunk().Load();
    EXPECT_EQ(Shader_Count(), 0);
    EXPECT_EQ(Call("shader_get_uniform", {N(0), S("u_col")}), -1);
    EXPECT_NE(capture.text().find("Illegal shader handle"), std::string::npos);
    capture.reset();
    // shader_reset takes no argument, and its complaint appears under the name shader_set.
    Call("shader_reset", {N(1)});
    EXPECT_NE(capture.text().find("shader_set: Illegal argument count"), std::string::npos);
}

TEST_F(ShaderTest, VertexErrorIsReportedAndUsingTheShaderIsFatal)
{
    ErrorCapture capture;
    ShaderChunk chunk;
    chunk.Add("sh_bad", "float4 main(float4 p : POSITION) : POSITION { return q; }", kTintFragment);
    chunk.Load();
    Shader* s = Shader_Get(0);
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(s->hasError);
    EXPECT_EQ(s->errorStage, 0);
    EXPECT_NE(s->error.find("'q'"), std::string::npos) << s->error;
    // The vertex message has a colon after the shader's name; the fragment message does not.
    EXPECT_NE(capture.text().find("Error in vertex shader \"sh_bad\":\n\n " + s->error + "\n"), std::string::npos);
    EXPECT_EQ(Call("shader_is_compiled", {N(0)}), 0);
    capture.reset();
    // Loading only reports the compile error. Making the broken shader active is what raises the
    // fatal one.
    Call("shader_set", {N(0)});
    EXPECT_NE(capture.text().find("FATAL ERROR in Vertex Shader compilation\n\nShaderName: sh_bad"), std::string::npos)
        << capture.text();
    // Starts the execution state afresh after the fatal error, so that nothing of it carries over
    // into later tests.
    g_Core.execution = {};
    Shader_ResetState();
}

TEST_F(ShaderTest, TintingShaderDrawsTintedPixelsWhereThePlainSpriteDrew)
{
    ShaderChunk chunk;
    chunk.Add("sh_tint", kTintVertex, kTintFragment);
    chunk.Load();
    ASSERT_FALSE(Shader_Get(0)->hasError) << Shader_Get(0)->error;
    std::vector<uint32_t> white(16 * 16, 0xFFFFFFFFu);
    int texture = Texture_Create(16, 16, white.data(), white.size() * 4);
    // Drawn first without a shader, as the plain result that the tinted one is compared with.
    DrawQuad(Texture_GetDeviceTexture(texture), 4, 4, 20, 20);
    GraphicsFlush();
    EXPECT_EQ(PixelAt(10, 10), 0xFFFFFFFFu);

    Call("shader_set", {N(0)});
    int tint = int(Call("shader_get_uniform", {N(0), S("u_tint")}));
    // The tint is red 1, green 0.5, blue 0. Half of 255 is 127.5, so green may round either way
    // and gets a tolerance of 1.
    Call("shader_set_uniform_f", {N(tint), N(1), N(0.5), N(0), N(1)});
    DrawQuad(Texture_GetDeviceTexture(texture), 4, 4, 20, 20);
    GraphicsFlush();
    uint32_t tinted = PixelAt(10, 10);
    EXPECT_EQ(tinted >> 16 & 0xFF, 0xFFu);
    EXPECT_NEAR(int(tinted >> 8 & 0xFF), 128, 1);
    EXPECT_EQ(tinted & 0xFF, 0u);
    EXPECT_EQ(PixelAt(2, 2), 0xFF000000u);   // the quad covers the same pixels only
    EXPECT_EQ(PixelAt(21, 21), 0xFF000000u);
    Call("shader_reset", {});
    DrawQuad(Texture_GetDeviceTexture(texture), 30, 4, 40, 14);
    GraphicsFlush();
    EXPECT_EQ(PixelAt(35, 8), 0xFFFFFFFFu);  // back on the fixed-function program
    Texture_Delete(texture);
}

TEST_F(ShaderTest, FragmentWarningsFailTheShader)
{
    // The vertex source is good and the fragment source gives only a warning, yet the shader must
    // end up failed, with stage 1 and no program.
    ErrorCapture capture;
    ShaderChunk chunk;
    chunk.Add("sh_warned", kTintVertex,
              "#pragma pack_matrix(sideways)\nfloat4 main(float4 col : COLOR0) : COLOR0 { return col; }");
    chunk.Load();
    Shader* s = Shader_Get(0);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->hasError);
    EXPECT_EQ(s->errorStage, 1);
    EXPECT_NE(s->error.find("WARNING"), std::string::npos) << s->error;
    EXPECT_NE(capture.text().find("Error in fragment shader \"sh_warned\"\n\n " + s->error + "\n"), std::string::npos);
    EXPECT_EQ(s->program, nullptr);
}
