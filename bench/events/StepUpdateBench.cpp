// One Step pass over many instances of 10 objects whose Step moves the instance by its speeds, turns it at
// the room's edges and counts in one instance variable, through the full dispatch; against a plain C++
// loop doing the same update over an array of the same data. The run ends with the ratios.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench/support/InstanceBenchSupport.h"
#include "runner/instance/Event.h"
#include "runner/instance/EventPasses.h"
#include "runner/instance/EventPerform.h"
#include "runner/instance/EventVisit.h"
#include "runner/instance/Object.h"
#include "runner/instance/RoomInstances.h"

namespace {

// Compares three ways of running the same Step handler over the instance lists with a bare loop
// over an array. The instance forms share one setup and differ only in the pass they call, and the
// array starts from the same positions and speeds. A custom reporter collects the CPU times by
// benchmark name while the benchmarks run, and main then divides them to print the ratios.
constexpr float kWidth = 1024, kHeight = 768;

void UpdateStep(CInstance* self, CInstance*)
{
    self->SetPosition(self->x + self->hspeed, self->y + self->vspeed);
    // The speed turns after the move, so an instance may stand outside for one step: x 1023 at
    // speed 3 goes to 1026, then returns to 1023.
    if (self->x < 0 || self->x > kWidth) self->hspeed = -self->hspeed;
    if (self->y < 0 || self->y > kHeight) self->vspeed = -self->vspeed;
    ScriptValue* steps = self->GetVariableSlot(0);
    // The counter is set to a real 0 on first use, as the slot may not hold a number yet.
    if (steps->kind != VALUE_REAL) *steps = Value_MakeReal(0);
    steps->real += 1;
}
const CompiledFunctionEntry kFunctions[] = {{"rux_Object_obj_Step_0", UpdateStep}};

// The pass as it was before the walks followed the lists: each object's instances copied first.
void CopyingStep()
{
    uint64_t pass = Event_TakePassNumber();
    const EventObjectList& list = Event_ObjectList(EVENT_STEP, STEP_NORMAL);
    std::vector<CInstance*> taken;
    for (int32_t i = 0; i < list.count; ++i) {
        CObject* object = Object_Get(list.objects[i]);
        if (!object) continue;
        // clear() keeps the capacity, so the vector stops allocating once it has held the largest
        // list.
        taken.clear();
        for (CInstance* instance = object->instances.head; instance; instance = instance->objectNext) taken.push_back(instance);
        // The copy does not follow later changes to the list, so each instance is tested against
        // this pass just before its event.
        for (CInstance* instance : taken)
            if (Event_Visitable(instance, pass)) PerformEvent(instance, instance, EVENT_STEP, STEP_NORMAL);
    }
}

// The pass as it was before the handler was looked up once per object: PerformEvent on every instance.
void PerInstanceStep()
{
    Event_VisitListed(EVENT_STEP, STEP_NORMAL, Event_TakePassNumber(),
                      [](CInstance* instance) { PerformEvent(instance, instance, EVENT_STEP, STEP_NORMAL); });
}

enum class Form { Walk, Copying, PerInstance };

void StepPass(benchmark::State& state, Form form)
{
    bench::StartInstanceWorld(kFunctions);
    constexpr int32_t kObjects = 10;
    bench::AddStepObjects(kObjects);
    const int64_t count = state.range(0);
    for (int64_t i = 0; i < count; ++i) {
        CInstance* inst = RoomList_CreateInstanceDepth(float(i % 1024), float(i % 768), 0, int32_t(i % kObjects));
        // Speeds run from -3 to 3 across and -2 to 2 down. PlainLoop uses the same formulas; keep
        // the two in step or the ratio compares different work.
        inst->hspeed = float(i % 7) - 3, inst->vspeed = float(i % 5) - 2;
    }
    for (auto _ : state) {
        // The form is tested once per pass, not per instance, so the choice adds next to nothing
        // to the time.
        if (form == Form::Copying) CopyingStep();
        else if (form == Form::PerInstance) PerInstanceStep();
        else HandleStep(STEP_NORMAL);
    }
    state.SetItemsProcessed(state.iterations() * count);
    bench::EndInstanceWorld();
}

// Holds just the fields the update touches, packed side by side in one array, so the baseline has
// no lists to follow and no handler to call.
struct Mover {
    float x, y, hspeed, vspeed;
    ScriptValue steps;
};

void PlainLoop(benchmark::State& state)
{
    const int64_t count = state.range(0);
    std::vector<Mover> movers(static_cast<size_t>(count));
    for (int64_t i = 0; i < count; ++i)
        movers[size_t(i)] = {float(i % 1024), float(i % 768), float(i % 7) - 3, float(i % 5) - 2, Value_MakeReal(0)};
    for (auto _ : state) {
        for (Mover& m : movers) {
            m.x += m.hspeed, m.y += m.vspeed;
            if (m.x < 0 || m.x > kWidth) m.hspeed = -m.hspeed;
            if (m.y < 0 || m.y > kHeight) m.vspeed = -m.vspeed;
            m.steps.real += 1;
        }
        // These two calls make the compiler treat the array as read and changed, so it cannot drop
        // or merge the passes.
        benchmark::DoNotOptimize(movers.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * count);
}

// Prints the usual console table and also keeps one time per benchmark name for main.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        // CPU time: on a shared machine the wall time also counts the other jobs.
        for (const Run& run : runs) {
            std::string name = run.benchmark_name();
            const std::string median = "_median";
            if (run.run_type == Run::RT_Aggregate) {
                // With repetitions, only the median is taken from the aggregates. Its suffix is
                // cut off, so "PlainLoop/10000_median" is stored as "PlainLoop/10000" and replaces
                // the time of the single runs.
                if (run.aggregate_name != "median") continue;
                name.resize(name.size() - median.size());
            }
            // The time is in the unit of the benchmark. All four are registered in microseconds,
            // so the unit cancels out in the ratios.
            times[name] = run.GetAdjustedCPUTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

} // namespace

// The capture name and argument form the key that main looks up, such as "StepPass/walk/10000".
// Renaming one here silently drops its ratio line.
BENCHMARK_CAPTURE(StepPass, walk, Form::Walk)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(StepPass, per_instance, Form::PerInstance)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(StepPass, copying, Form::Copying)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(PlainLoop)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const char* n : {"10000", "100000"}) {
        auto pass = reporter.times.find(std::string("StepPass/walk/") + n);
        auto plain = reporter.times.find(std::string("PlainLoop/") + n);
        // A benchmark left out by a filter has no entry, so its ratio is skipped.
        if (pass != reporter.times.end() && plain != reporter.times.end() && plain->second > 0)
            std::printf("step pass / plain loop at %s instances: %.1fx\n", n, pass->second / plain->second);
    }
    for (const char* n : {"10000", "100000"}) {
        auto walk = reporter.times.find(std::string("StepPass/walk/") + n);
        auto each = reporter.times.find(std::string("StepPass/per_instance/") + n);
        if (walk != reporter.times.end() && each != reporter.times.end() && each->second > 0)
            std::printf("step pass / the same pass looking the handler up per instance at %s instances: %.2f\n", n,
                        walk->second / each->second);
    }
    for (const char* n : {"10000", "100000"}) {
        auto walk = reporter.times.find(std::string("StepPass/walk/") + n);
        auto copying = reporter.times.find(std::string("StepPass/copying/") + n);
        if (walk != reporter.times.end() && copying != reporter.times.end() && copying->second > 0)
            std::printf("step pass / the same pass copying the lists at %s instances: %.2f\n", n,
                        walk->second / copying->second);
    }
    // Ten times the instances should take about ten times as long; the allowance of 1.3 gives the
    // limit of 13.
    auto small = reporter.times.find("StepPass/walk/10000"), large = reporter.times.find("StepPass/walk/100000");
    if (small != reporter.times.end() && large != reporter.times.end() && small->second > 0)
        std::printf("step pass, 10000 -> 100000 instances: %.1fx (linear within 1.3x: at most 13x)\n",
                    large->second / small->second);
    benchmark::Shutdown();
    return 0;
}
