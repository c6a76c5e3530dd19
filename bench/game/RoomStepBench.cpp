// The game's step in its busiest rooms: each of the three rooms with the most placed instances entered on
// the game's own data file as a player enters it (a new Ceres campaign, the hangar's launch with the room
// as the mission), with its full cast and the ship idle at its spawn point, and its frames timed with the
// draw pass off (Begin Step to End Step, the collision pass, alarms and the physics world; Draw apart).
// The counters give the median, the 90th percentile and the slowest step in ms, and the median's share of a
// 30 fps frame. With VEXA_PERF_CONTROL naming perf's control fifo (`perf record -D -1 --control
// fifo:PATH`), the timed steps alone are recorded: "enable" is written there as they start, "disable" after.
#include <benchmark/benchmark.h>
#include "runner/graphics/GraphicsState.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench/game/GameDrive.h"
#include "runner/shell/RunnerGlobals.h"
#include "runner/rooms/RoomTable.h"
#include "runner/shell/ShellState.h"
#include "runner/core/ProcessState.h"

namespace {

constexpr int kWarmup = 90;     // steps in the room before the timing starts (the room's start settles)
constexpr int kTimedSteps = 300; // ten seconds of play at 30 steps a second
constexpr int kRoadLimit = 4000;

struct Timing {
    int32_t target = -1;
    gamedrive::Road road;
    int steps = -1; // in the target, from its first frame
    std::chrono::steady_clock::time_point last;
    std::vector<double> ms;
    int32_t instances = 0;
};
Timing* g_timing = nullptr;

void PerfControl(const char* command)
{
    const char* path = getenv("VEXA_PERF_CONTROL");
    if (!path || !*path) return;
    if (FILE* control = fopen(path, "w")) {
        fprintf(control, "%s\n", command);
        fclose(control);
    }
}

void TimingFrame()
{
    Timing& t = *g_timing;
    auto now = std::chrono::steady_clock::now();
    int32_t room = Room_CurrentIndex();
    if (t.steps < 0 && room == t.target && t.road.launched) t.steps = 0;
    if (t.steps >= 0) {
        g_Graphics.drawEventsEnabled = false;
        if (t.steps > kWarmup) t.ms.push_back(std::chrono::duration<double, std::milli>(now - t.last).count());
        if (t.steps == kWarmup) {
            t.instances = gamedrive::Handles_Now().instances;
            PerfControl("enable");
        }
        t.last = std::chrono::steady_clock::now();
        if (++t.steps > kWarmup + kTimedSteps || room != t.target) {
            PerfControl("disable");
            g_Process.run.run = false;
        }
        return;
    }
    if (t.road.frame > kRoadLimit) g_Process.run.run = false;
    // The road is walked without drawing but in the cutscene, whose draw moves it on.
    g_Graphics.drawEventsEnabled = room == ::assets::rm_Cutscene;
    gamedrive::Road_Frame(t.road, t.target);
}

void BM_RoomStep(benchmark::State& state, int32_t room)
{
    for (auto _ : state) {
        Timing timing;
        timing.target = room;
        g_timing = &timing;
        std::string console;
        int code = gamedrive::Run(VEXA_BINARY_DIR "/game/data.win", TimingFrame, console);
        g_timing = nullptr;
        if (code != 0 || timing.ms.size() < size_t(kTimedSteps)) {
            state.SkipWithError(("the room was not reached or not run through: " +
                                 console.substr(console.size() > 2000 ? console.size() - 2000 : 0)).c_str());
            return;
        }
        std::vector<double> sorted = timing.ms;
        std::sort(sorted.begin(), sorted.end());
        double median = sorted[sorted.size() / 2], total = 0;
        for (double ms : sorted) total += ms;
        state.SetIterationTime(total / 1000);
        state.counters["ms_step"] = median;
        state.counters["ms_mean"] = total / double(sorted.size());
        state.counters["ms_max"] = sorted.back();
        state.counters["ms_p90"] = sorted[sorted.size() * 9 / 10];
        state.counters["share_30fps"] = median / (1000.0 / 30);
        state.counters["instances"] = timing.instances;
    }
}

// The three rooms with the most placed instances in the catalogue.
BENCHMARK_CAPTURE(BM_RoomStep, rm_Cer_3_c_old, ::assets::rm_Cer_3_c_old)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RoomStep, rm_Cer_4_b, ::assets::rm_Cer_4_b)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RoomStep, rm_Cer_3_c, ::assets::rm_Cer_3_c)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
