// A 256 x 256 tile map drawn through the tile-map path against the same quads written straight into the
// batch, in one run: the ratio of the two is what counts (the tile map should stay within 2x).
#include "platform/device/Device.h"
#include "runner/assets/Background.h"
#include "runner/assets/BackgroundTable.h"
#include "runner/graphics/GraphicsDevice.h"
#include "runner/graphics/TextureTable.h"
#include "runner/graphics/VertexBatch.h"
#include "runner/rooms/layers/Layer.h"
#include "runner/shell/draw/LayerDraw.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr int kCells = 256, kTile = 4;

struct Vertex24 {
    float x, y, z;
    uint32_t colour;
    float u, v;
};

// A tile set of 4 x 4 tiles of 4 pixels, one frame each, frame table i -> i.
int32_t TileSet()
{
    static int32_t index = [] {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        if (!Graphics_Init(256, 256, 0)) std::abort();
        int32_t i = Background_AddEmpty();
        CBackground* bg = Background_Get(i);
        std::vector<uint32_t> pixels(16 * 16, 0xFFFFFFFFu);
        bg->LoadFromPixels(pixels.data(), 16, 16, false, false, false, true);
        bg->CreateTexture();
        static std::vector<uint32_t> frames(16);
        for (uint32_t k = 0; k < 16; ++k) frames[k] = k;
        bg->tileWidth = bg->tileHeight = kTile;
        bg->tileWords[0] = 4, bg->tileWords[1] = 1, bg->tileWords[2] = 16;
        bg->tileData = reinterpret_cast<const uint8_t*>(frames.data());
        bg->tileDataSize = frames.size() * 4;
        return i;
    }();
    return index;
}

CLayerElement* Map()
{
    static CLayerElement* map = [] {
        CLayerElement* e = Layer_TakeElement(LAYER_TILEMAP);
        e->tileset = TileSet();
        e->width = e->height = kCells;
        e->cells.resize(size_t(kCells) * kCells);
        for (size_t i = 0; i < e->cells.size(); ++i) e->cells[i] = uint32_t(1 + i % 15) | (i % 7 == 0 ? 0x10000000u : 0);
        return e;
    }();
    return map;
}

void BM_TilemapDraw(benchmark::State& state)
{
    CLayerElement* map = Map();
    Device_SetSubmitDraws(false);
    Start_Frame();
    const ViewRect all{0, 0, kCells * kTile, kCells * kTile};
    for (auto _ : state) Tilemap_Draw(all, nullptr, map, 0, 0, 0);
    GraphicsFlush();
    End_Frame(false);
    state.SetItemsProcessed(state.iterations() * kCells * kCells);
}

// The baseline: the same count of quads written into the batch with no cell, mask or frame work.
void BM_QuadsStraightIntoBatch(benchmark::State& state)
{
    Map();
    DeviceTexture* texture = Texture_GetDeviceTexture(Background_Get(TileSet())->texture);
    Device_SetSubmitDraws(false);
    Start_Frame();
    for (auto _ : state) {
        for (int r = 0; r < kCells; ++r) {
            auto* v = static_cast<Vertex24*>(GR_AllocVerts(PR_TRIANGLELIST, texture, 24, kCells * 6));
            for (int c = 0; c < kCells; ++c, v += 6) {
                float x = float(c * kTile), y = float(r * kTile);
                v[0] = {x, y, 0, 0xFFFFFFFFu, 0, 0};
                v[1] = {x + kTile, y, 0, 0xFFFFFFFFu, 0.25f, 0};
                v[2] = {x, y + kTile, 0, 0xFFFFFFFFu, 0, 0.25f};
                v[3] = v[2];
                v[4] = v[1];
                v[5] = {x + kTile, y + kTile, 0, 0xFFFFFFFFu, 0.25f, 0.25f};
            }
        }
    }
    GraphicsFlush();
    End_Frame(false);
    state.SetItemsProcessed(state.iterations() * kCells * kCells);
}

BENCHMARK(BM_QuadsStraightIntoBatch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TilemapDraw)->Unit(benchmark::kMillisecond);

} // namespace
