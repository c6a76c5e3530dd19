// The game step as a game runs it: N instances of one object whose Step, written with the game-code kit,
// moves the instance by its speeds, turns a speed round at the room's edges and counts one instance
// variable up, run through the whole Step pass (the event lists, the instance walk, the handler call).
// BM_GameStepDirect runs the same body written on the runner's own interface (the dispatch's share).
// Each pass is timed on its own (wall clock, as the side-by-side comparison times the other engine's
// update); the counters give the fastest and the median pass after a warm-up.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/support/InstanceBenchSupport.h"
#include "runner/instance/EventPasses.h"
#include "runner/instance/RoomInstances.h"
#include "runner/instance/builtinvars/BuiltinVariableTables.h"

// The Create and Step bodies and the kit's tables (MoverStep.cpp).
void MoverCreate(CInstance* self, CInstance* other);
void MoverStep(CInstance* self, CInstance* other);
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

const CompiledFunctionEntry kFunctions[] = {{"rux_Object_obj_Mover_Step_0", MoverStep},
                                            {"rux_Object_obj_Mover_Step_0", MoverStepDirect}};
enum Body { KIT = 0, DIRECT = 1 };

constexpr int kWarmup = 60;

// One object whose Step runs `body`, `count` instances of it; the kit's variable names bound as the loader
// binds them.
void StartWorld(int64_t count, Body body)
{
    bench::StartInstanceWorld(kFunctions);
    InitBuiltinVariables();
    BindMoverNames();
    Instance_SetSlotCount(MoverInstanceSlots());
    Variable_InitGlobals(MoverGlobalSlots(), MoverInstanceSlots());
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
    }
}

void GameStep(benchmark::State& state, Body body)
{
    StartWorld(state.range(0), body);
    std::vector<double> times;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        HandleStep(STEP_NORMAL);
        double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(took);
        times.push_back(took);
    }
    if (int(times.size()) > kWarmup) times.erase(times.begin(), times.begin() + kWarmup);
    std::sort(times.begin(), times.end());
    state.counters["min_ms"] = times.front() * 1e3;
    state.counters["median_ms"] = times[times.size() / 2] * 1e3;
    state.SetItemsProcessed(state.iterations() * state.range(0));
    bench::EndInstanceWorld();
}
void BM_GameStep(benchmark::State& state) { GameStep(state, KIT); }
void BM_GameStepDirect(benchmark::State& state) { GameStep(state, DIRECT); }
BENCHMARK(BM_GameStep)->Arg(10000)->Arg(100000)->Iterations(kWarmup + 600)->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameStepDirect)->Arg(10000)->Arg(100000)->Iterations(kWarmup + 600)->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

} // namespace
