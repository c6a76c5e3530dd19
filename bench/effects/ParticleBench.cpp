// Update and draw of 10,000 shape particles against a baseline that moves 10,000 points with the same
// trigonometry and writes the same 60,000 vertices straight into the batch. Only the runner's side is
// timed: the rasteriser does not draw.
#include "platform/device/Device.h"
#include "runner/core/Random.h"
#include "runner/graphics/GraphicsDevice.h"
#include "runner/graphics/VertexBatch.h"
#include "runner/graphics/TextureTable.h"
#include "runner/graphics/builtinimages/BuiltinImageTable.h"
#include "runner/effects/EffectsState.h"
#include "runner/effects/Particles.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// Times two ways of filling the vertex batch with moving quads, one by hand and one through the
// particle system. Both share a device that is set up once, start from the same random seed and
// flush after each pass. Draw submission is a global switch, turned off before the timed loop and
// back on after it, and one frame stays open around all the iterations.
struct Vertex24 {
    float x, y, z;
    uint32_t colour;
    float u, v;
};

constexpr int kParticles = 10000;

void EnsureDevice()
{
    // The static initialiser runs once per process, whichever benchmark comes first. The final 0
    // in setenv keeps a video driver already chosen in the environment.
    static bool ready = [] {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        if (!Graphics_Init(256, 256, 0)) std::abort();
        BuiltinImages_Install();
        Particle_CreateTextures();
        return true;
    }();
    (void)ready;
}

void BM_BaselinePoints(benchmark::State& state)
{
    EnsureDevice();
    DeviceTexture* texture = Texture_GetDeviceTexture(g_Effects.shapeTextures[1]);
    struct Point {
        float x, y, speed, direction;
    };
    std::vector<Point> points(kParticles);
    Random_SetSeed(5);
    for (Point& p : points) p = {128, 128, float(Random_Real(2)), float(Random_Real(360))};
    Device_SetSubmitDraws(false);
    Start_Frame();
    for (auto _ : state) {
        for (Point& p : points) {
            // Degrees to radians. Since y is reduced by the sine, a direction of 90 lowers y by
            // the full speed.
            double d = p.direction * 0.017453292519943295;
            p.x = float(p.x + std::cos(d) * p.speed);
            p.y = float(p.y - std::sin(d) * p.speed);
        }
        for (const Point& p : points) {
            // The stride of 24 bytes must equal the size of Vertex24, and 6 vertices make the two
            // triangles of one quad.
            auto* v = static_cast<Vertex24*>(GR_AllocVerts(PR_TRIANGLELIST, texture, 24, 6));
            float x = std::trunc(p.x), y = std::trunc(p.y);
            v[0] = {x - 4, y - 4, 0, 0xFFFFFFFFu, 0, 0};
            v[1] = {x + 4, y - 4, 0, 0xFFFFFFFFu, 1, 0};
            v[2] = {x + 4, y + 4, 0, 0xFFFFFFFFu, 1, 1};
            // The second triangle reuses corners 2 and 0, the ends of the shared diagonal.
            v[3] = v[2];
            v[4] = {x - 4, y + 4, 0, 0xFFFFFFFFu, 0, 1};
            v[5] = v[0];
        }
        GraphicsFlush();
    }
    End_Frame(false);
    Device_SetSubmitDraws(true);
    state.SetItemsProcessed(state.iterations() * kParticles);
}
BENCHMARK(BM_BaselinePoints)->Unit(benchmark::kMicrosecond);

void BM_ParticleUpdateAndDraw(benchmark::State& state)
{
    EnsureDevice();
    Particle_ResetAll();
    Random_SetSeed(5);
    int32_t system = ParticleSystem_Create();
    int32_t type = ParticleType_Create();
    ParticleType_SetShape(type, 1);
    ParticleType_SetSize(type, 0.125f, 0.125f, 0, 0);
    // A life of 1 << 30 is meant to outlast the run, so that the particle count stays at
    // kParticles in every iteration.
    ParticleType_SetLife(type, 1 << 30, 1 << 30);
    ParticleType_SetSpeed(type, 0, 2, 0, 0);
    ParticleType_SetDirection(type, 0, 360, 0, 0);
    ParticleSystem_CreateParticles(system, 128, 128, type, kParticles);
    Device_SetSubmitDraws(false);
    Start_Frame();
    for (auto _ : state) {
        ParticleSystem_Update(system);
        ParticleSystem_Draw(system);
        GraphicsFlush();
    }
    End_Frame(false);
    Device_SetSubmitDraws(true);
    // Clears the system and type made here, so that a later run starts from nothing.
    Particle_ResetAll();
    state.SetItemsProcessed(state.iterations() * kParticles);
}
BENCHMARK(BM_ParticleUpdateAndDraw)->Unit(benchmark::kMicrosecond);

} // namespace
