// CPU cost of batching sprite quads of one page, and the draw calls they take.
#include "platform/device/Device.h"
#include "runner/graphics/GraphicsDevice.h"
#include "runner/graphics/TextureTable.h"
#include "runner/graphics/VertexBatch.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

namespace {

struct Vertex24 {
    float    x, y, z;
    uint32_t colour;
    float    u, v;
};

const int kQuads = 10000;

DeviceTexture* Page()
{
    static DeviceTexture* page = [] {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        if (!Graphics_Init(256, 256, 0)) std::abort();
        std::vector<uint32_t> pixels(64 * 64, 0xFFFFFFFFu);
        return Texture_GetDeviceTexture(Texture_Create(64, 64, pixels.data(), pixels.size() * 4));
    }();
    return page;
}

// Six vertices per quad into the batch, as a textured-quad draw writes them.
void BatchQuads(DeviceTexture* page)
{
    for (int i = 0; i < kQuads; ++i) {
        auto* v = static_cast<Vertex24*>(GR_AllocVerts(PR_TRIANGLELIST, page, 24, 6));
        float x = float(i % 200), y = float(i / 200);
        v[0] = {x, y, 0, 0xFFFFFFFFu, 0, 0};
        v[1] = {x + 16, y, 0, 0xFFFFFFFFu, 0.25f, 0};
        v[2] = {x + 16, y + 16, 0, 0xFFFFFFFFu, 0.25f, 0.25f};
        v[3] = v[2];
        v[4] = {x, y + 16, 0, 0xFFFFFFFFu, 0, 0.25f};
        v[5] = v[0];
    }
}

// Batching: allocation, writing and the flushes a full buffer forces (vertices sent to the driver); the last
// flush and the frame end are outside the timing. Argument: the buffer method, and whether the software
// rasteriser draws (1) or only the runner's side and the vertex upload are timed (0).
void BM_BatchQuads(benchmark::State& state)
{
    DeviceTexture* page = Page();
    GR_SetVertexBufferMethod(int(state.range(0)));
    Device_SetSubmitDraws(state.range(1) != 0);
    Start_Frame();
    int calls = 0;
    for (auto _ : state) {
        int before = g_Batch.stats.drawCalls;
        BatchQuads(page);
        state.PauseTiming();
        GraphicsFlush();
        calls = g_Batch.stats.drawCalls - before;
        End_Frame(false);
        Start_Frame();
        state.ResumeTiming();
    }
    End_Frame(false);
    Device_SetSubmitDraws(true);
    state.SetItemsProcessed(state.iterations() * kQuads);
    state.counters["ns_per_quad"] = benchmark::Counter(double(kQuads) * double(state.iterations()),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["draw_calls"] = calls;
    state.counters["fewest_calls"] = double((kQuads * 6 * 24 + g_Batch.singleSize - 1) / g_Batch.singleSize);
}
BENCHMARK(BM_BatchQuads)->ArgsProduct({{0, 1, 2}, {0, 1}})->Unit(benchmark::kMicrosecond);

// The whole frame: batching, the flush that sends the vertices and draws, and the frame end.
void BM_BatchAndDrawQuads(benchmark::State& state)
{
    DeviceTexture* page = Page();
    GR_SetVertexBufferMethod(0);
    for (auto _ : state) {
        Start_Frame();
        BatchQuads(page);
        End_Frame(false);
    }
    state.SetItemsProcessed(state.iterations() * kQuads);
}
BENCHMARK(BM_BatchAndDrawQuads)->Unit(benchmark::kMicrosecond);

} // namespace
