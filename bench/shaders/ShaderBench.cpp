// 1,000 sprite quads drawn with a user shader set, against the same draw on the fixed-function program,
// both halves in every iteration; each half ends when its pixels are read back, so the GPU work is counted,
// and the last pixels read must show each half drew (white, and tinted by the shader), else the run fails.
#include "platform/device/Device.h"
#include "runner/graphics/GraphicsDevice.h"
#include "runner/graphics/TextureTable.h"
#include "runner/graphics/VertexBatch.h"
#include "runner/graphics/shader/Shader.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

const char* kVertex = R"(
struct VSI { float4 pos : POSITION; float4 col : COLOR0; float2 uv : TEXCOORD0; };
struct VSO { float4 pos : POSITION; float4 col : COLOR0; float2 uv : TEXCOORD0; };
uniform float4x4 kv_Matrices[5];
VSO main(VSI i) { VSO o; o.pos = mul(kv_Matrices[4], float4(i.pos.xyz, 1.0)); o.col = i.col; o.uv = i.uv; return o; }
)";
const char* kFragment = R"(
sampler2D kv_BaseTexture : register(s0);
uniform float4 u_tint;
float4 main(float4 col : COLOR0, float2 uv : TEXCOORD0) : COLOR0 { return tex2D(kv_BaseTexture, uv) * col * u_tint; }
)";

DeviceTexture* g_Page = nullptr;
Shader g_Shader;
uint32_t g_LastPixel = 0;   // a pixel inside the first quad, read back at the end of each half

bool Setup()
{
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    if (!Graphics_Init(256, 256, 0)) return false;
    std::vector<uint32_t> pixels(64 * 64, 0xFFFFFFFFu);
    g_Page = Texture_GetDeviceTexture(Texture_Create(64, 64, pixels.data(), pixels.size() * 4));
    g_Shader.name = "sh_bench";
    g_Shader.type = 2;   // matrices uploaded as they are: the program multiplies mul(matrix, position)
    g_Shader.sources[4] = kVertex;
    g_Shader.sourceLength[4] = std::strlen(kVertex);
    g_Shader.sources[5] = kFragment;
    g_Shader.sourceLength[5] = std::strlen(kFragment);
    return g_Page && Shader_Compile(&g_Shader);
}

// Pixel coordinates (y down) to clip space, identity view and world: the user program reads the same
// transforms from its matrices as the fixed-function program uses.
void SetPixelTransforms()
{
    const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    const float projection[16] = {2.0f / 256, 0, 0, 0, 0, -2.0f / 256, 0, 0, 0, 0, 1, 0, -1, 1, 0, 1};
    GR_D3D_SetTransform(0, identity);
    GR_D3D_SetTransform(2, identity);
    GR_D3D_SetViewport(0, 0, 256, 256);
    GR_D3D_SetTransform(1, projection);
}

struct BatchVertex24 {
    float x, y, z;
    uint32_t colour;
    float u, v;
};

double DrawSprites()
{
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 1000; ++i) {
        auto* v = static_cast<BatchVertex24*>(GR_AllocVerts(PR_TRIANGLELIST, g_Page, 24, 6));
        float x = float(i % 30) * 8, y = float(i / 30) * 7;
        v[0] = {x, y, 0, 0xFFFFFFFFu, 0, 0};
        v[1] = {x + 16, y, 0, 0xFFFFFFFFu, 0.25f, 0};
        v[2] = {x + 16, y + 16, 0, 0xFFFFFFFFu, 0.25f, 0.25f};
        v[3] = v[2];
        v[4] = {x, y + 16, 0, 0xFFFFFFFFu, 0, 0.25f};
        v[5] = v[0];
    }
    GraphicsFlush();
    GR_D3D_ReadScreenRect(10, 10, 1, 1, &g_LastPixel);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_SpritesWithShaderRatio(benchmark::State& state)
{
    static bool ready = Setup();
    if (!ready) {
        state.SkipWithError("no device or the shader did not compile");
        return;
    }
    Start_Frame();
    SetPixelTransforms();
    double plain = 0, shaded = 0;
    uint32_t plainPixel = 0, shadedPixel = 0;
    int64_t turn = 0;
    auto drawShaded = [&] {
        Shader_Request(&g_Shader);
        Shader_Apply();
        int tint = Shader_GetUniform(&g_Shader, "u_tint");
        const double values[4] = {1, 0.5, 0.5, 1};
        Shader_SetUniformFloat(tint, 4, values);
        shaded += DrawSprites();
        shadedPixel = g_LastPixel;
        Shader_Request(nullptr);
        Shader_Apply();
    };
    // The halves swap places every iteration, so neither always follows the other's program switch.
    for (auto _ : state) {
        if (turn++ % 2) drawShaded();
        plain += DrawSprites();
        plainPixel = g_LastPixel;
        if (turn % 2) drawShaded();
    }
    End_Frame(false);
    // Both halves drew: white sprites, and the same sprites tinted to (1, 0.5, 0.5) by the shader.
    if ((plainPixel & 0xFFFFFF) != 0xFFFFFF || (shadedPixel >> 16 & 0xFF) != 0xFF || (shadedPixel >> 8 & 0xFF) < 0x70 ||
        (shadedPixel >> 8 & 0xFF) > 0x90) {
        state.SkipWithError("a half did not draw what it should");
        return;
    }
    state.counters["plain_us"] = plain / double(state.iterations()) * 1e6;
    state.counters["shader_us"] = shaded / double(state.iterations()) * 1e6;
    state.counters["ratio"] = plain > 0 ? shaded / plain : 0;
}
BENCHMARK(BM_SpritesWithShaderRatio)->Unit(benchmark::kMillisecond);

} // namespace
