// The script-object collector: one pass over 20,000 objects, half of them reachable through instances and
// ds_lists, against one walk of the object table that clears and sets the mark bytes, timed in the same run.
#include "bench/support/InstanceBenchSupport.h"
#include "runner/ds/DSHandles.h"
#include "runner/ds/DSList.h"
#include "runner/ds/DSState.h"
#include "runner/instance/ObjectBase.h"
#include "runner/instance/RoomInstances.h"
#include "runner/scriptobj/GarbageCollector.h"
#include "runner/scriptobj/ObjectModel.h"
#include "runner/scriptobj/Properties.h"
#include "runner/scriptobj/VariableList.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

const CompiledFunctionEntry kFunctions[] = {{"gml_bench_none", nullptr}};

QZObjectBase* NewObject()
{
    ScriptValue v = Value_MakeUndefined();
    JS_CreateObject(&v);
    return v.obj;
}

void Hold(ScriptValue* slot, QZObjectBase* o)
{
    Value_Release(slot);
    slot->kind = VALUE_OBJECT;
    slot->flags = 7;
    slot->obj = o;
}

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void CollectorPass(benchmark::State& state)
{
    bench::StartInstanceWorld(kFunctions);
    DS_Reset();
    ObjectModel_Start();
    JS_InitBuiltinObjects();
    // 5,000 objects on 100 instances, 5,000 in 10 ds_lists.
    for (int i = 0; i < 100; ++i) {
        CInstance* inst = RoomList_CreateInstance(0, 0, -1);
        for (int k = 0; k < 50; ++k) {
            char name[16];
            std::snprintf(name, sizeof name, "o%d", k);
            Hold(&JS_ListOf(inst)->Insert(CVariableList_NewNode(name))->value, NewObject());
        }
    }
    for (int l = 0; l < 10; ++l) {
        int32_t index = DS_AllocListSlot();
        DS_StoreList(index, new CDS_List);
        for (int k = 0; k < 500; ++k) {
            ScriptValue v = Value_MakeUndefined();
            Hold(&v, NewObject());
            DS_GetList(index)->Add(&v);
        }
    }
    std::vector<uint8_t> marks;
    std::vector<double> collect, walk;
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < 10000; ++i) NewObject(); // the unreachable half, made anew for each pass
        state.ResumeTiming();
        auto t0 = std::chrono::steady_clock::now();
        VM_CollectGarbage(nullptr);
        auto t1 = std::chrono::steady_clock::now();
        marks.assign(static_cast<size_t>(ObjectTable_Capacity()), 0);
        for (int32_t i = 0; i < ObjectTable_Capacity(); ++i)
            if (QZObjectBase* o = ObjectTable_Get(i)) marks[static_cast<size_t>(i)] = o->visitMark >= 0 ? 1 : 0;
        benchmark::DoNotOptimize(marks.data());
        auto t2 = std::chrono::steady_clock::now();
        collect.push_back(Seconds(t1 - t0));
        walk.push_back(Seconds(t2 - t1));
    }
    // Medians: on a loaded machine one preempted walk of a fraction of a millisecond would swing a sum.
    double c = Median(collect), w = Median(walk);
    double ratio = w > 0 ? c / w : 0;
    std::printf("median pass %.3f ms, median table walk %.3f ms\n", c * 1e3, w * 1e3);
    state.counters["pass_over_walk"] = ratio;
    std::printf("collector pass over one table walk, 20,000 objects: %.2fx (goal at most 3x): %s\n", ratio,
                ratio <= 3 ? "met" : "NOT met");
    ObjectModel_Reset();
    DS_Reset();
    bench::EndInstanceWorld();
}

} // namespace

BENCHMARK(CollectorPass)->Unit(benchmark::kMillisecond)->Iterations(41);
BENCHMARK_MAIN();
