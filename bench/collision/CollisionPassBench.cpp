// The collision pass in pair mode: two objects with a Collision event between them, half the instances each,
// scattered over a 1024x768 room with 16x16 boxes, through the pass (its grid) and through the same pass
// testing every box against every box; the run ends with the growth from 2,000 to 8,000 instances. Then a room of 2,000 instances with 200 of them
// moving each frame, in pair mode and in tree mode; the run ends with the tree mode's speed-up.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "bench/support/InstanceBenchSupport.h"
#include "runner/instance/CollisionPass.h"
#include "runner/instance/CollisionTreeMode.h"
#include "runner/instance/Event.h"
#include "runner/instance/EventLists.h"
#include "runner/instance/InstanceHooks.h"
#include "runner/instance/Object.h"
#include "runner/instance/RoomInstances.h"
#include "runner/shapes/ShapeTable.h"
#include "runner/shapes/SpriteShape.h"

namespace {

int64_t g_Hits = 0;
void CountCollision(CInstance*, CInstance*) { ++g_Hits; }
const CompiledFunctionEntry kFunctions[] = {{"rux_Object_a_Collision_b", CountCollision}};

// Sprite 0: a 16 x 16 box, in the shape table.
void PutSquareSprite()
{
    SpriteShape& square = Shapes_MakeSprite(0);
    square.width = square.height = 16;
    square.bboxRight = square.bboxBottom = 15;
    square.frameCount = 1;
    square.precise = false;
}

// spread: the room grows with the count (1024x768 at 2,000 instances), so each box meets as many others at
// every count; otherwise the room stays 1024x768 and the collisions grow with the square of the count.
void CollisionPass(benchmark::State& state, bool everyBox, bool spread)
{
    bench::StartInstanceWorld(kFunctions);
    PutSquareSprite();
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
    const double scale = spread ? std::sqrt(double(count) / 2000.0) : 1.0;
    const uint32_t width = uint32_t(1024 * scale), height = uint32_t(768 * scale);
    for (int64_t i = 0; i < count; ++i)
        RoomList_CreateInstance(float(next() % width), float(next() % height), int32_t(i % 2));

    g_Hits = 0;
    for (auto _ : state) {
        if (!everyBox) {
            HandleCollision();
            continue;
        }
        std::vector<CollisionPair> pairs = Event_CollisionPairs();
        for (const CollisionPair& pair : pairs)
            if (pair.active) Collision_PerformObjectPairEveryBox(pair);
    }
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["hits"] = double(g_Hits) / double(state.iterations());

    bench::EndInstanceWorld();
}

// 2,000 instances over a 4096x3072 room (a level larger than the screen), the first 200 of them walking a
// small square: one frame is their moves and the pass.
void MovingRoom(benchmark::State& state, bool tree)
{
    bench::StartInstanceWorld(kFunctions);
    PutSquareSprite();
    g_Instance.options.collisionTree = tree;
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
    g_Instance.options.collisionTree = false;
}

// Keeps the time per iteration of every run beside the console output.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        // With repetitions the median stands for the benchmark.
        for (const Run& run : runs) {
            std::string name = run.benchmark_name();
            const std::string median = "_median";
            if (run.run_type == Run::RT_Aggregate) {
                if (run.aggregate_name != "median") continue;
                if (name.size() > median.size() && name.compare(name.size() - median.size(), median.size(), median) == 0)
                    name.resize(name.size() - median.size());
            }
            times[name] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

} // namespace

BENCHMARK_CAPTURE(CollisionPass, grid, false, false)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CollisionPass, every_box, true, false)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CollisionPass, grid_spread, false, true)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CollisionPass, every_box_spread, true, true)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MovingRoom, pair, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(MovingRoom, tree, true)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const char* form : {"grid", "every_box", "grid_spread", "every_box_spread"}) {
        auto small = reporter.times.find(std::string("CollisionPass/") + form + "/2000");
        auto large = reporter.times.find(std::string("CollisionPass/") + form + "/8000");
        if (small == reporter.times.end() || large == reporter.times.end() || small->second <= 0) continue;
        double growth = large->second / small->second;
        std::printf("pair pass (%s), 2000 -> 8000 instances: %.2fx (goal at most 5.2x): %s\n", form, growth,
                    growth <= 5.2 ? "met" : "NOT met");
    }
    auto pair = reporter.times.find("MovingRoom/pair"), tree = reporter.times.find("MovingRoom/tree");
    if (pair != reporter.times.end() && tree != reporter.times.end() && tree->second > 0) {
        double ratio = pair->second / tree->second;
        std::printf("tree mode over pair mode, 2000 instances, 200 moving: %.1fx (goal 5x): %s\n", ratio,
                    ratio >= 5 ? "met" : "NOT met");
    }
    benchmark::Shutdown();
    return 0;
}
