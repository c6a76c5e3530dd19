// The collision pass in pair mode: two objects with a Collision event between them, half the instances each,
// scattered over a 1024x768 room with 16x16 boxes. Then a room of 2,000 instances with 200 of them
// moving each frame, in pair mode and in tree mode; the run ends with the tree mode's speed-up.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "bench/support/InstanceBenchSupport.h"
#include "runner/instance/CollisionPass.h"
#include "runner/instance/CollisionTreeMode.h"
#include "runner/instance/Event.h"
#include "runner/instance/InstanceHooks.h"
#include "runner/instance/Object.h"
#include "runner/instance/RoomInstances.h"

namespace {

int64_t g_Hits = 0;
void CountCollision(CInstance*, CInstance*) { ++g_Hits; }
const CompiledFunctionEntry kFunctions[] = {{"rux_Object_a_Collision_b", CountCollision}};

bool SquareSprite(int32_t sprite, SpriteInfo* out)
{
    if (sprite != 0) return false;
    *out = SpriteInfo{};
    out->width = out->height = 16;
    out->bboxRight = out->bboxBottom = 15;
    out->frameCount = 1;
    return true;
}

void CollisionPass(benchmark::State& state)
{
    bench::StartInstanceWorld(kFunctions);
    g_InstanceHooks.spriteInfo = SquareSprite;
    for (int32_t i = 0; i < 2; ++i) {
        auto* object = new CObject(i);
        object->spriteIndex = 0;
        Object_Insert(object);
    }
    Object_Get(0)->MakeEvent(EVENT_COLLISION, 1)->LoadFromChunk(0);
    Object_SetCount(2);
    Object_LinkParents();
    Object_BuildEventLists();
    const int64_t count = state.range(0);
    std::mt19937 random(12345);
    auto next = [&random] { return uint32_t(random()); };
    for (int64_t i = 0; i < count; ++i)
        RoomList_CreateInstance(float(next() % 1024), float(next() % 768), int32_t(i % 2));

    g_Hits = 0;
    for (auto _ : state) HandleCollision();
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["hits"] = double(g_Hits) / double(state.iterations());

    bench::EndInstanceWorld();
    g_InstanceHooks.spriteInfo = nullptr;
}

// 2,000 instances over a 4096x3072 room (a level larger than the screen), the first 200 of them walking a
// small square: one frame is their moves and the pass.
void MovingRoom(benchmark::State& state, bool tree)
{
    bench::StartInstanceWorld(kFunctions);
    g_InstanceHooks.spriteInfo = SquareSprite;
    g_InstanceOptions.collisionTree = tree;
    for (int32_t i = 0; i < 2; ++i) {
        auto* object = new CObject(i);
        object->spriteIndex = 0;
        Object_Insert(object);
    }
    Object_Get(0)->MakeEvent(EVENT_COLLISION, 1)->LoadFromChunk(0);
    Object_SetCount(2);
    Object_LinkParents();
    Object_BuildEventLists();
    std::mt19937 random(777);
    auto next = [&random] { return uint32_t(random()); };
    std::vector<CInstance*> moving;
    for (int32_t i = 0; i < 2000; ++i) {
        CInstance* inst = RoomList_CreateInstance(float(next() % 4096), float(next() % 3072), i % 2);
        if (i < 200) moving.push_back(inst);
    }
    HandleCollision(); // the first frame looks at every new instance

    g_Hits = 0;
    int32_t frame = 0;
    const float step[4][2] = {{3, 0}, {0, 3}, {-3, 0}, {0, -3}};
    for (auto _ : state) {
        const float* d = step[frame++ % 4];
        for (CInstance* inst : moving) inst->SetPosition(inst->x + d[0], inst->y + d[1]);
        HandleCollision();
    }
    state.counters["hits"] = double(g_Hits) / double(state.iterations());

    bench::EndInstanceWorld();
    g_InstanceOptions.collisionTree = false;
    g_InstanceHooks.spriteInfo = nullptr;
}

// Keeps the time per iteration of every run beside the console output.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) times[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

} // namespace

BENCHMARK(CollisionPass)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MovingRoom, pair, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(MovingRoom, tree, true)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto pair = reporter.times.find("MovingRoom/pair"), tree = reporter.times.find("MovingRoom/tree");
    if (pair != reporter.times.end() && tree != reporter.times.end() && tree->second > 0) {
        double ratio = pair->second / tree->second;
        std::printf("tree mode over pair mode, 2000 instances, 200 moving: %.1fx (goal 5x): %s\n", ratio,
                    ratio >= 5 ? "met" : "NOT met");
    }
    benchmark::Shutdown();
    return 0;
}
