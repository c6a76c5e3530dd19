// N moving 16 x 16 sprites a frame in a 1024 x 768 window, drawn as a room is: into the application surface,
// which is then copied to the cleared window and presented. Each frame ends with a pixel read back, so the
// rasteriser's work is inside the time. `BM_SpriteFrame` gives ms a frame at N, in wall time and in processor
// time of all threads; `BM_SpritesAt60` searches the largest N whose frame fits in 1/60 s, by wall time and
// by the main thread's processor time (the whole frame's work when LP_NUM_THREADS=0 has the software
// rasteriser draw on that thread, which a loaded machine does not disturb). Runs on SDL's offscreen driver
// unless SDL_VIDEODRIVER says otherwise (x11 under Xvfb gives a real window). `BM_DriverFloorAt60` searches
// the same count for the same sprites drawn straight on the driver with the least work a sprite
// (DriverFloor.cpp): what the driver allows on the cores the run has, whatever the runner does.
#include "bench/spritedraw/DriverFloor.h"
#include "platform/device/Device.h"
#include "runner/graphics/GraphicsDevice.h"
#include "runner/graphics/GraphicsStates.h"
#include "runner/graphics/TextureTable.h"
#include "runner/graphics/VertexBatch.h"
#include "runner/graphics/surface/Surface.h"
#include "runner/graphics/texture/TexturePage.h"
#include "runner/graphics/view/AppSurface.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace {

constexpr int kWidth = 1024, kHeight = 768, kFrames = 4;

struct Sprite {
    float x, y, dx, dy;
    int   frame;
};

struct Scene {
    bool ready = false;
    int  surface = -1;
    TexturePageEntry frames[4];
    std::vector<Sprite> sprites;
    std::vector<uint32_t> page;  // the page's pixels, for the driver floor
} g_Scene;

// A 64 x 16 page of four frames: a disc in a different colour on each, with soft transparent edges.
bool Setup()
{
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    if (!Graphics_Init(kWidth, kHeight, 0)) return false;
    std::vector<uint32_t> pixels(64 * 16);
    const uint32_t colours[4] = {0xFF4080u, 0x40FF80u, 0x8040FFu, 0xFFD040u};
    for (int f = 0; f < 4; ++f)
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                float dx = float(x) - 7.5f, dy = float(y) - 7.5f, d = dx * dx + dy * dy;
                uint32_t alpha = d < 36 ? 255 : d < 64 ? uint32_t(255 * (64 - d) / 28) : 0;
                pixels[size_t(y) * 64 + f * 16 + x] = alpha << 24 | colours[f];
            }
    g_Scene.page = pixels;
    int page = Texture_Create(64, 16, pixels.data(), pixels.size() * 4);
    if (page < 0) return false;
    for (int f = 0; f < 4; ++f) {
        TexturePageEntry& e = g_Scene.frames[f];
        e.sourceX = int16_t(f * 16);
        e.sourceWidth = e.sourceHeight = e.targetWidth = e.targetHeight = 16;
        e.boundingWidth = e.boundingHeight = 16;
        e.texture = int16_t(page);
    }
    g_Scene.surface = Surface_Create(kWidth, kHeight, -1);
    return g_Scene.surface >= 0;
}

// The device and the page, made once for every benchmark of the run.
bool Ready()
{
    static bool ready = Setup();
    return ready;
}

void SetPixelTransforms()
{
    const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    const float projection[16] = {2.0f / kWidth, 0, 0, 0, 0, -2.0f / kHeight, 0, 0, 0, 0, 1, 0, -1, 1, 0, 1};
    GR_D3D_SetTransform(0, identity);
    GR_D3D_SetTransform(2, identity);
    GR_D3D_SetViewport(0, 0, kWidth, kHeight);
    GR_D3D_SetTransform(1, projection);
}

// The same sprites every time for a count: positions and speeds from a fixed sequence.
void Place(int count)
{
    g_Scene.sprites.resize(size_t(count));
    uint32_t seed = 12345;
    auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 8; };
    for (Sprite& s : g_Scene.sprites) {
        s.x = float(next() % (kWidth - 16));
        s.y = float(next() % (kHeight - 16));
        s.dx = float(int(next() % 7) - 3) * 0.75f;
        s.dy = float(int(next() % 7) - 3) * 0.75f;
        s.frame = int(next() % 4);
    }
}

void Move(Sprite& s)
{
    s.x += s.dx;
    s.y += s.dy;
    if (s.x < 0 || s.x > kWidth - 16) s.dx = -s.dx;
    if (s.y < 0 || s.y > kHeight - 16) s.dy = -s.dy;
}

double ThreadSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

struct FrameTime {
    double wall = 0, thread = 0;   // seconds
};

// One frame as the draw pass makes it; the time it took. With `window`, the whole window (the back buffer, as
// large as the window system made it) is read back instead of one pixel, and left empty when it cannot be.
FrameTime DrawFrame(std::vector<uint32_t>* window = nullptr)
{
    auto start = std::chrono::steady_clock::now();
    double threadStart = ThreadSeconds();
    Start_Frame();
    Surface_SetTarget(0, g_Scene.surface);
    SetPixelTransforms();
    GR_D3D_Clear(0xFF302020u, 1.0f, 0, GR_Clear_Colour | GR_Clear_Depth);
    GR_SetBlendMode(0);
    for (Sprite& s : g_Scene.sprites) {
        Move(s);
        TexturePageEntry_DrawExt(&g_Scene.frames[s.frame], 0, 0, s.x, s.y, 1, 1, 0, 0xFFFFFF, 1.0f);
    }
    GraphicsFlush();
    Surface_ResetTarget();
    SetPixelTransforms();
    GR_D3D_Clear(0xFF000000u, 1.0f, 0, GR_Clear_Colour | GR_Clear_Depth | GR_Clear_Stencil);
    AppSurface_DrawScaled(g_Scene.surface, 0, 0, kWidth, kHeight, false, true);
    uint32_t pixel = 0;
    if (window) {
        const int width = g_GraphicsDevice.backWidth, height = g_GraphicsDevice.backHeight;
        window->resize(size_t(std::max(width, 0)) * size_t(std::max(height, 0)));
        if (window->empty() || !GR_D3D_ReadScreenRect(0, 0, width, height, window->data())) window->clear();
    } else {
        GR_D3D_ReadScreenRect(kWidth / 2, kHeight / 2, 1, 1, &pixel);
    }
    End_Frame(true);
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
            ThreadSeconds() - threadStart};
}

// The same frame's sprites moved and drawn straight on the driver (no application surface, no window, no
// present); the time it took, or a wall time of -1 when the driver floor cannot be drawn.
FrameTime FloorFrame()
{
    static std::vector<DriverFloorSprite> floor;
    auto start = std::chrono::steady_clock::now();
    double threadStart = ThreadSeconds();
    floor.resize(g_Scene.sprites.size());
    for (size_t i = 0; i < floor.size(); ++i) {
        Sprite& s = g_Scene.sprites[i];
        Move(s);
        floor[i] = {s.x, s.y, s.frame};
    }
    if (!DriverFloor_Frame(floor.data(), int(floor.size()), g_Scene.page.data())) return {-1, -1};
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
            ThreadSeconds() - threadStart};
}

// Milliseconds a frame with `count` sprites, wall and main thread: medians of a few frames after one to
// warm up.
FrameTime FrameMs(int count, int frames, FrameTime (*draw)() = [] { return DrawFrame(); })
{
    Place(count);
    draw();
    std::vector<double> wall, thread;
    for (int i = 0; i < frames; ++i) {
        FrameTime t = draw();
        wall.push_back(t.wall);
        thread.push_back(t.thread);
    }
    std::sort(wall.begin(), wall.end());
    std::sort(thread.begin(), thread.end());
    return {wall[wall.size() / 2] * 1e3, thread[thread.size() / 2] * 1e3};
}

// The window's pixels after the third frame of 4,000 sprites, hashed (FNV-1a): equal in two builds when they
// draw the same pixels. The run fails when the window cannot be read back (a hash of nothing read would be the
// same in every build).
void BM_ReferenceScene(benchmark::State& state)
{
    bool ready = Ready();
    if (!ready) {
        state.SkipWithError("no device");
        return;
    }
    uint32_t hash = 0;
    for (auto _ : state) {
        Place(4000);
        DrawFrame();
        DrawFrame();
        std::vector<uint32_t> window;
        DrawFrame(&window);
        if (window.empty()) {
            state.SkipWithError("the window could not be read back");
            return;
        }
        hash = 2166136261u;
        for (uint32_t p : window)
            for (int b = 0; b < 4; ++b) hash = (hash ^ ((p >> (8 * b)) & 0xFF)) * 16777619u;
    }
    state.counters["scene_hash"] = double(hash);
    state.counters["window_width"] = g_GraphicsDevice.backWidth;
    state.counters["window_height"] = g_GraphicsDevice.backHeight;
}
BENCHMARK(BM_ReferenceScene)->Iterations(1)->Unit(benchmark::kMillisecond);

// The largest count (within 2%) whose frame time fits in 1/60 s: doubled from 250 until a frame does not
// fit, then halved between; 0 when 250 does not fit, 64,000 when that does.
int HeldAt60(double FrameTime::*measure, FrameTime (*draw)() = [] { return DrawFrame(); })
{
    const double budget = 1000.0 / 60;
    auto fits = [&](int count) { return FrameMs(count, kFrames, draw).*measure <= budget; };
    int low = 250;
    if (!fits(low)) return 0;
    int high = low * 2;
    while (high < 64000 && fits(high)) low = high, high *= 2;
    if (high >= 64000 && fits(64000)) return 64000;
    while (high - low > low / 50) {
        int mid = (low + high) / 2;
        (fits(mid) ? low : high) = mid;
    }
    return low;
}

void BM_SpriteFrame(benchmark::State& state)
{
    bool ready = Ready();
    if (!ready) {
        state.SkipWithError("no device");
        return;
    }
    Place(int(state.range(0)));
    DrawFrame();
    const int inPlace = Device_CopiesInPlace(), blitted = Device_CopiesBlitted(), readBacks = Device_HeldReadBacks(),
              moves = Device_HeldMoves();
    double total = 0;
    for (auto _ : state) total += DrawFrame().wall;
    const double frames = double(state.iterations());
    state.counters["ms_frame"] = total / frames * 1e3;
    // How the frames' copies onto the window went: found drawn there already, block transfers; and the surface's
    // pictures read back before the swap or moved into its texture.
    state.counters["in_place"] = (Device_CopiesInPlace() - inPlace) / frames;
    state.counters["blitted"] = (Device_CopiesBlitted() - blitted) / frames;
    state.counters["read_backs"] = (Device_HeldReadBacks() - readBacks) / frames;
    state.counters["moves"] = (Device_HeldMoves() - moves) / frames;
}
BENCHMARK(BM_SpriteFrame)->Arg(1000)->Arg(4000)->Arg(16000)->Arg(64000)->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()->UseRealTime();

void BM_SpritesAt60(benchmark::State& state)
{
    bool ready = Ready();
    if (!ready) {
        state.SkipWithError("no device");
        return;
    }
    int wall = 0, thread = 0;
    for (auto _ : state) {
        wall = HeldAt60(&FrameTime::wall);
        thread = HeldAt60(&FrameTime::thread);
    }
    state.counters["n_at_60fps"] = wall;
    state.counters["n_at_60fps_thread"] = thread;
}
BENCHMARK(BM_SpritesAt60)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Last of the benchmarks with the next: they draw with GL objects of its own (the device's bindings put back after each frame).
void BM_DriverFloorAt60(benchmark::State& state)
{
    bool ready = Ready();
    if (!ready) {
        state.SkipWithError("no device");
        return;
    }
    Place(250);
    if (FloorFrame().wall < 0) {
        state.SkipWithError("the driver floor could not be drawn");
        return;
    }
    int wall = 0;
    for (auto _ : state) wall = HeldAt60(&FrameTime::wall, FloorFrame);
    state.counters["n_at_60fps"] = wall;
}
BENCHMARK(BM_DriverFloorAt60)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor's frame at a count, ms in wall time: beside `BM_SpriteFrame` at the same count, what the runner
// adds over the driver's least work.
void BM_DriverFloorFrame(benchmark::State& state)
{
    bool ready = Ready();
    if (!ready) {
        state.SkipWithError("no device");
        return;
    }
    Place(int(state.range(0)));
    if (FloorFrame().wall < 0) {
        state.SkipWithError("the driver floor could not be drawn");
        return;
    }
    double total = 0;
    for (auto _ : state) total += FloorFrame().wall;
    state.counters["ms_frame"] = total / double(state.iterations()) * 1e3;
}
BENCHMARK(BM_DriverFloorFrame)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()->UseRealTime();

} // namespace
