// Shader translation in a child process: results equal to translating in the runner itself, and a source the
// compiler crashes or hangs on fails its own shader while the shaders after it still compile.
#include "ShaderFixture.h"

#include "platform/device/ShaderTranslateChild.h"
#include "tests/core/CallByName.h"
#include "tests/core/ValueTestSupport.h"

#include <cstring>
#include <unistd.h>

namespace {

// Runs shader translation two ways and compares the results, then loads chunks whose sources crash
// or hang the translator. The good pair, kVertex and kFragment, serves both as a case to compare
// and as the shader that must still compile after a failure. The loading tests go through
// ShaderChunk, so they see a failure as a script would, in the shader's error fields, the reported
// text and shader_is_compiled. The hook and the time limit are device-wide settings that outlive a
// test body, so the fixture puts them back.
const char* kVertex = R"(
struct VSI { float4 pos : POSITION; float4 col : COLOR0; float2 uv : TEXCOORD0; };
struct VSO { float4 pos : POSITION; float4 col : COLOR0; float2 uv : TEXCOORD0; };
uniform float4x4 kv_Matrices[5];
uniform int u_count;
VSO main(VSI i)
{
    VSO o;
    o.pos = mul(kv_Matrices[4], float4(i.pos.xyz, 1.0)) * float(u_count);
    o.col = i.col;
    o.uv = i.uv;
    return o;
}
)";

// The uniforms differ in shape (a float4, a two-element float3 array, a bool) and the samplers
// skip register 1, which gives the field-by-field comparison something to tell apart. The return
// expression uses each of them, so none is dropped as unreferenced.
const char* kFragment = R"(
sampler2D kv_BaseTexture : register(s0);
sampler2D s_second : register(s2);
uniform float4 u_tint;
uniform float3 u_three[2];
uniform bool u_flag;
float4 main(float4 col : COLOR0, float2 uv : TEXCOORD0) : COLOR0
{
    float4 c = tex2D(kv_BaseTexture, uv) * col * u_tint + tex2D(s_second, uv);
    return u_flag ? c : float4(u_three[0] + u_three[1], 1.0);
}
)";

// The front-end crashes on a parameter whose type is followed by a colon.
const char* kCrashingVertex = "float4 main(float: p : POSITION, float4 c : COLOR0) : POSITION { return c; }";
// This is a comment in HLSL too, so appending it leaves the shader valid and only the hook reacts
// to it.
const char* kHangMark = "// hang here";

// Sources without the mark pass straight through, so the hook can stay installed while other
// shaders load.
void HangOnMark(bool, const char* source, size_t length)
{
    // The search covers exactly `length` bytes and needs no terminator. pause() returns after a
    // handled signal, hence the loop around it.
    if (std::string(source, length).find(kHangMark) != std::string::npos)
        for (;;) pause();
}

// A fatal failure in here leaves only this helper, and the caller goes on with the next stage.
void ExpectSame(const DevShaderTranslation& a, const DevShaderTranslation& b)
{
    EXPECT_EQ(a.log, b.log);
    EXPECT_EQ(a.glsl, b.glsl);
    EXPECT_EQ(a.registers, b.registers);
    // This check has to be fatal, because the loop below indexes both vectors by the size of the
    // first.
    ASSERT_EQ(a.constants.size(), b.constants.size());
    for (size_t i = 0; i < a.constants.size(); ++i) {
        const DevShaderConstant &x = a.constants[i], &y = b.constants[i];
        EXPECT_EQ(x.name, y.name);
        EXPECT_EQ(x.kind, y.kind);
        EXPECT_EQ(x.registerIndex, y.registerIndex);
        EXPECT_EQ(x.registerCount, y.registerCount);
        EXPECT_EQ(x.columns, y.columns);
        EXPECT_EQ(x.rows, y.rows);
        EXPECT_EQ(x.elements, y.elements);
        EXPECT_EQ(x.bytes, y.bytes);
        EXPECT_EQ(x.matrix, y.matrix);
    }
}

// A result that is not a real becomes -999, which can match neither the 0 nor the 1 that the tests
// expect.
double Compiled(int shader)
{
    ScriptValue r = CallBuiltinByName("shader_is_compiled", {Value_MakeReal(shader)});
    double out = r.Kind() == VALUE_REAL ? r.real : -999;
    Value_Free(&r);
    return out;
}

class ShaderIsolationTest : public ShaderGraphicsTest {
protected:
    void TearDown() override
    {
        // Both settings go back before the base teardown, so a later test meets neither the hook
        // nor the short limit.
        Device_SetTranslateChildHookTestSeam(nullptr);
        Device_SetTranslateTimeoutTestSeam(0);
        ShaderGraphicsTest::TearDown();
    }
};

} // namespace

TEST(ShaderTranslateChild, ResultsMatchTranslatingInProcess)
{
    const char* broken = "float4 main(float4 p : POSITION) : POSITION { return q; }";
    const char* warned = "#pragma pack_matrix(sideways)\nfloat4 main(float4 col : COLOR0) : COLOR0 { return col; }";
    struct { const char* vertex; const char* fragment; } cases[] = {
        {kVertex, kFragment}, {broken, kFragment}, {kVertex, warned}, {kVertex, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.vertex).substr(0, 40) + " / " + std::string(c.fragment).substr(0, 40));
        const char* sources[2] = {c.vertex, c.fragment};
        size_t lengths[2] = {std::strlen(c.vertex), std::strlen(c.fragment)};
        DevShaderTranslation isolated[2];
        bool ok[2] = {};
        Device_TranslateStages(sources, lengths, isolated, ok);
        DevShaderTranslation direct[2];
        bool directOk[2] = {};
        directOk[0] = Device_TranslateHlsl(true, sources[0], lengths[0], &direct[0]);
        // The fragment stage runs only after a good vertex stage. With the broken vertex source
        // directOk[1] stays false and direct[1] stays empty, and the isolated run must give the
        // same.
        if (directOk[0]) directOk[1] = Device_TranslateHlsl(false, sources[1], lengths[1], &direct[1]);
        for (int stage = 0; stage < 2; ++stage) {
            EXPECT_EQ(ok[stage], directOk[stage]) << "stage " << stage;
            ExpectSame(isolated[stage], direct[stage]);
        }
    }
}

TEST_F(ShaderIsolationTest, CrashingSourceFailsItsShaderAndTheNextStillCompiles)
{
    ErrorCapture capture;
    ShaderChunk chunk;
    chunk.Add("sh_crash_vertex", kCrashingVertex, kFragment);
    chunk.Add("sh_crash_fragment", kVertex, kCrashingVertex);
    chunk.Add("sh_good", kVertex, kFragment);
    chunk.Load();
    ASSERT_EQ(Shader_Count(), 3);
    for (int i = 0; i < 2; ++i) {
        Shader* s = Shader_Get(i);
        SCOPED_TRACE(s->name);
        EXPECT_TRUE(s->hasError);
        // The index doubles as the expected stage: shader 0 crashes in its vertex source (stage
        // 0), shader 1 in its fragment source (stage 1).
        EXPECT_EQ(s->errorStage, i);
        // rfind with position 0 tests for a prefix, so whatever follows the fixed text is left
        // open.
        EXPECT_EQ(s->error.rfind(kDevCompilerStopped, 0), 0u) << s->error;
        EXPECT_EQ(s->program, nullptr);
        EXPECT_EQ(Compiled(i), 0);
    }
    EXPECT_NE(capture.text().find("Error in vertex shader \"sh_crash_vertex\":\n\n The shader compiler stopped"),
              std::string::npos) << capture.text();
    EXPECT_FALSE(Shader_Get(2)->hasError) << Shader_Get(2)->error;
    EXPECT_EQ(Compiled(2), 1);
}

TEST_F(ShaderIsolationTest, HangingChildIsKilledAndTheNextShaderCompiles)
{
    Device_SetTranslateChildHookTestSeam(HangOnMark);
    Device_SetTranslateTimeoutTestSeam(300);
    // The vertex stage hangs, so the short limit never has to cover a real translation (slow under the
    // sanitizers on a loaded machine).
    std::string hanging = std::string(kVertex) + kHangMark;
    ShaderChunk chunk;
    chunk.Add("sh_hang", hanging.c_str(), kFragment);
    chunk.Load();
    Shader* s = Shader_Get(0);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->hasError);
    EXPECT_EQ(s->errorStage, 0);
    // Here the whole message is compared, the reason and the line end included, unlike the prefix
    // test for a crash.
    EXPECT_EQ(s->error, std::string(kDevCompilerStopped) + " (it ran out of time)\n");
    EXPECT_EQ(Compiled(0), 0);
    // A cold compiler under the sanitizers may need more than the short limit for a good pair.
    Device_SetTranslateTimeoutTestSeam(0);
    // The hook is still installed for this load. After it id 0 means sh_good, since the new chunk
    // takes the place of the old table.
    ShaderChunk next;
    next.Add("sh_good", kVertex, kFragment);
    next.Load();
    EXPECT_EQ(Compiled(0), 1) << Shader_Get(0)->error;
}
