// The game step as a game runs it: N instances of one object whose Step, written with the game-code kit,
// moves the instance by its speeds, turns a speed round at the room's edges and counts one instance
// variable up, run through the whole Step pass (the event lists, the instance walk, the handler's loop
// form). BM_GameStepSingle runs the same body called once an instance, the pass's path before loop forms.
// BM_GameStepDirect runs the same body written on the runner's own interface (the dispatch's share).
// BM_GameStepDenseFloor runs the same body over one array a field, the floor of a dense per-object form.
// BM_GameStepParts runs the kit body built up a part at a time, from an empty handler (the walk and the
// handler call alone) to the whole body; `min_ns_each` is the fastest pass over the instance count.
// Each pass is timed on its own (wall clock, as the side-by-side comparison times the other engine's
// update); the counters give the fastest and the median pass after a warm-up.
// BM_GameStepAtSlots runs the kit body with the game's instance slot count set to 500 and to 3,100 (a
// generated table), each instance also given 40 variables spread over the table at its creation; the run
// ends with the step's ratio across the two counts, and `var_bytes` is each instance's variable storage.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench/support/InstanceBenchSupport.h"
#include "runner/builtins/BuiltinsState.h"
#include "runner/core/BuiltinVariables.h"
#include "runner/instance/EventPasses.h"
#include "runner/instance/RoomInstances.h"
#include "runner/instance/builtinvars/BuiltinVariableTables.h"

// The Create and Step bodies and the kit's tables (MoverStep.cpp).
void MoverCreate(CInstance* self, CInstance* other);
void MoverStep(CInstance* self, CInstance* other);
void MoverStepLoop(EventRange& range);
void MoverStepNothingLoop(EventRange& range);
void MoverStepNothing(CInstance* self, CInstance* other);
void MoverStepFrame(CInstance* self, CInstance* other);
void MoverStepMoves(CInstance* self, CInstance* other);
void MoverStepChecks(CInstance* self, CInstance* other);
void MoverStepDense(CInstance* self, CInstance* other);
void MoverStepDenseLoop(EventRange& range);
const DenseForm* MoverStepDenseForm();
void BindMoverNames();
int32_t MoverGlobalSlots();
int32_t MoverInstanceSlots();
int32_t MoverCountSlot();

namespace {

// The same body on the runner's own interface, as a compiled body with nothing between it and the fields.
int32_t g_CountSlot = 0;
void MoverStepDirect(CInstance* self, CInstance*)
{
    self->SetPosition(self->x + self->hspeed, self->y + self->vspeed);
    if (self->x < 0 || self->x > 1024) self->hspeed = -self->hspeed;
    if (self->y < 0 || self->y > 768) self->vspeed = -self->vspeed;
    ScriptValue* count = self->GetVariableSlot(g_CountSlot);
    if (count->kind == VALUE_REAL) count->real += 1;
    else *count = Value_MakeReal(1);
}

const CompiledFunctionEntry kFunctions[] = {{"rux_Object_obj_Mover_Step_0", MoverStep, MoverStepLoop},
                                            {"rux_Object_obj_Mover_Step_0", MoverStepDirect},
                                            {"rux_Object_obj_Mover_Step_0", MoverStepNothing},
                                            {"rux_Object_obj_Mover_Step_0", MoverStepFrame},
                                            {"rux_Object_obj_Mover_Step_0", MoverStepMoves},
                                            {"rux_Object_obj_Mover_Step_0", MoverStepChecks},
                                            {"rux_Object_obj_Mover_Step_0", MoverStep},
                                            {"rux_Object_obj_Mover_Step_0", MoverStepNothing, MoverStepNothingLoop},
                                            {"rux_Object_obj_Mover_Step_0", MoverStepDense, MoverStepDenseLoop,
                                             MoverStepDenseForm()}};
// KIT is the Step as EVENT makes it (the pass runs its loop form); SINGLE the same body called once an
// instance, as before the loop form; LOOP_NOTHING an empty loop form; DENSE the body as DENSE_EVENT makes it
// (the pass runs its dense form over the object's dense block).
enum Body { KIT = 0, DIRECT = 1, NOTHING = 2, FRAME = 3, MOVES = 4, CHECKS = 5, SINGLE = 6, LOOP_NOTHING = 7, DENSE = 8 };

constexpr int kWarmup = 60;

constexpr int kObjectVariables = 40;

// One object whose Step runs `body`, `count` instances of it; the kit's variable names bound as the loader
// binds them. With `slots` the game's instance slot count is that many (the kit's names first) and each
// instance sets 40 variables spread over them when it is made.
void StartWorld(int64_t count, Body body, int32_t slots = 0)
{
    bench::StartInstanceWorld(kFunctions);
    Variable_FreeBuiltinTable(); // the table of the last world's run
    InitBuiltinVariables();
    BindMoverNames();
    const int32_t kitSlots = MoverInstanceSlots();
    const int32_t instanceSlots = std::max(slots, kitSlots);
    Instance_SetSlotCount(instanceSlots);
    Variable_InitGlobals(std::max(MoverGlobalSlots(), instanceSlots), instanceSlots);
    g_CountSlot = MoverCountSlot();
    auto* object = new CObject(0);
    object->MakeEvent(EVENT_STEP, STEP_NORMAL)->LoadFromChunk(body);
    Object_Insert(object);
    Object_SetCount(1);
    Object_LinkParents();
    Object_BuildEventLists();
    for (int64_t i = 0; i < count; ++i) {
        CInstance* inst = RoomList_CreateInstanceDepth(float(i % 1024), float(i % 768), 0, 0);
        inst->hspeed = float(i % 7) - 3, inst->vspeed = float(i % 5) - 2;
        MoverCreate(inst, inst);
        if (slots > kitSlots)
            for (int32_t v = 0; v < kObjectVariables; ++v)
                *inst->GetVariableSlot(kitSlots + v * (slots - kitSlots) / kObjectVariables) = Value_MakeReal(v);
    }
}

// Bytes of variable storage the instance holds: the room its slot carries for the array's block (used or
// not), the block when it lies elsewhere, the extra chunks, its sparse map and cells.
double VariableBytes(const CInstance* inst)
{
    double bytes = double(inst->variableSpace);
    if (inst->dense) {
        const QZObjectBase::DenseHeader* head = inst->DenseHead();
        if (!head->inSlot) bytes += double(QZObjectBase::DENSE_HEADER_BYTES) + double(inst->DenseSize()) * sizeof(ScriptValue);
        bytes += double(head->extraChunks) * sizeof(ScriptValue*);
        for (int32_t c = 0; c < head->extraChunks; ++c)
            if (head->extra[c]) bytes += double(VARIABLE_EXTRA_CHUNK) * sizeof(ScriptValue);
    }
    if (inst->sparse)
        bytes += double(inst->sparse->Capacity()) * sizeof(ObjectVarMap::Entry) + sizeof(ObjectVarMap) +
                 double(inst->sparse->Count()) * sizeof(ScriptValue);
    return bytes;
}

// Runs pass() once an iteration, each timed on its own; the counters are the fastest and the median pass
// after the warm-up, and the fastest over the instance count (the benchmark's first argument).
template <class Pass> void TimePasses(benchmark::State& state, Pass pass)
{
    std::vector<double> times;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        pass();
        double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(took);
        times.push_back(took);
    }
    if (int(times.size()) > kWarmup) times.erase(times.begin(), times.begin() + kWarmup);
    std::sort(times.begin(), times.end());
    state.counters["min_ms"] = times.front() * 1e3;
    state.counters["median_ms"] = times[times.size() / 2] * 1e3;
    state.counters["min_ns_each"] = times.front() * 1e9 / double(state.range(0));
}

void GameStep(benchmark::State& state, Body body, int32_t slots = 0)
{
    StartWorld(state.range(0), body, slots);
    if (slots > 0) {
        // The median instance's storage (the first ones were made while the object's layout was new).
        std::vector<double> bytes;
        for (CInstance* inst = RoomList_Active().head; inst; inst = inst->next) bytes.push_back(VariableBytes(inst));
        std::sort(bytes.begin(), bytes.end());
        state.counters["var_bytes"] = bytes.empty() ? 0 : bytes[bytes.size() / 2];
        state.counters["var_bytes_max"] = bytes.empty() ? 0 : bytes.back();
    }
    TimePasses(state, [] { HandleStep(STEP_NORMAL); });
    state.SetItemsProcessed(state.iterations() * state.range(0));
    bench::EndInstanceWorld();
}
void BM_GameStep(benchmark::State& state) { GameStep(state, KIT); }
void BM_GameStepDirect(benchmark::State& state) { GameStep(state, DIRECT); }
void BM_GameStepSingle(benchmark::State& state) { GameStep(state, SINGLE); }
void BM_GameStepAtSlots(benchmark::State& state) { GameStep(state, KIT, int32_t(state.range(1))); }
void BM_GameStepDense(benchmark::State& state) { GameStep(state, DENSE); }
// The floor of a body compiled to a loop over a dense per-object array of its fields: the same body over
// one array a field (the place and speeds as floats, the counter as a real), compared as the kit compares
// (the difference against the tolerance), with no walk, event state, listeners or variable look-up.
struct DenseMovers {
    std::vector<float> x, y, hspeed, vspeed;
    std::vector<double> point;
};
[[gnu::noinline]] void DenseMoverStep(DenseMovers& m, double epsilon)
{
    const size_t n = m.x.size();
    for (size_t i = 0; i < n; ++i) {
        const float x = float(double(m.x[i]) + double(m.hspeed[i]));
        const float y = float(double(m.y[i]) + double(m.vspeed[i]));
        m.x[i] = x, m.y[i] = y;
        if (0 - double(x) > epsilon || !(double(x) - 1024 <= epsilon)) m.hspeed[i] = -m.hspeed[i];
        if (0 - double(y) > epsilon || !(double(y) - 768 <= epsilon)) m.vspeed[i] = -m.vspeed[i];
        m.point[i] += 1;
    }
}
void BM_GameStepDenseFloor(benchmark::State& state)
{
    const size_t count = size_t(state.range(0));
    DenseMovers m;
    for (size_t i = 0; i < count; ++i) {
        m.x.push_back(float(i % 1024)), m.y.push_back(float(i % 768));
        m.hspeed.push_back(float(i % 7) - 3), m.vspeed.push_back(float(i % 5) - 2), m.point.push_back(0);
    }
    const double epsilon = g_Builtins.mathEpsilon;
    TimePasses(state, [&] { DenseMoverStep(m, epsilon); });
}
// The kit body built up a part at a time, called once an instance (0 an empty handler, 1 the kit's frame
// alone, 2 and the moves, 3 and the bounds checks, 4 the whole body with the counter), turn about with the
// whole body on the runner's interface (5), an empty loop form (6) and the whole body's loop form (7): the
// difference of two rows is that part's cost an instance.
void BM_GameStepParts(benchmark::State& state)
{
    constexpr Body kParts[] = {NOTHING, FRAME, MOVES, CHECKS, SINGLE, DIRECT, LOOP_NOTHING, KIT};
    GameStep(state, kParts[state.range(1)]);
}
BENCHMARK(BM_GameStep)->Arg(10000)->Arg(100000)->Iterations(kWarmup + 600)->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameStepDense)->Arg(10000)->Arg(100000)->Iterations(kWarmup + 600)->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameStepDirect)->Arg(10000)->Arg(100000)->Iterations(kWarmup + 600)->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameStepSingle)->Arg(10000)->Arg(100000)->Iterations(kWarmup + 600)->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameStepDenseFloor)->Arg(10000)->Arg(100000)->Iterations(kWarmup + 600)->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameStepParts)->ArgsProduct({{10000}, {0, 1, 2, 3, 4, 5, 6, 7}})->Iterations(kWarmup + 600)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
// Turn about: 500, 3,100, 500, 3,100 slots.
BENCHMARK(BM_GameStepAtSlots)->Args({10000, 500})->Args({10000, 3100})->Args({10000, 500})->Args({10000, 3100})
    ->Iterations(kWarmup + 600)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Keeps the median pass of each run of BM_GameStepAtSlots, by slot count.
class SlotsReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            const std::string name = run.benchmark_name();
            if (name.rfind("BM_GameStepAtSlots/", 0) != 0) continue;
            auto median = run.counters.find("median_ms");
            if (median == run.counters.end()) continue;
            const bool large = name.find("/3100") != std::string::npos;
            (large ? large_ : small_).push_back(median->second.value);
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void PrintRatio() const
    {
        if (small_.empty() || large_.empty()) return;
        const double small = *std::min_element(small_.begin(), small_.end());
        const double large = *std::min_element(large_.begin(), large_.end());
        std::printf("step at 3,100 slots over 500 slots, 10,000 instances (best median of each): %.3fx (goal at "
                    "most 1.05x): %s\n",
                    large / small, large / small <= 1.05 ? "met" : "NOT met");
    }

private:
    std::vector<double> small_, large_;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    SlotsReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio();
    benchmark::Shutdown();
    return 0;
}
