// The first mission's frames drawn: the road to rm_Mar_2_a by played-in input with the draw pass off, then
// the flight with it on (the guns held, the engine pulsed, the tutorial messages dismissed) in a window under
// SDL's offscreen driver, the software rasteriser on this thread unless LP_NUM_THREADS says otherwise. After
// a settling second, FRAMES frames are flown and their wall times printed; each of them ends in
// `MissionFrameEnd`, so that a profiler can cut the run into frames, e.g.
// `valgrind --tool=callgrind --instr-atstart=no --dump-after=MissionFrameEnd bench_mission_frames 5` with
// the instrumentation switched on by `callgrind_control -i on` once "flying" is printed. Run by hand.
#include <algorithm>
#include "runner/graphics/GraphicsState.h"
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/game/GameDrive.h"
#include "runner/shell/ShellState.h"
#include "runner/rooms/RoomTable.h"
#include "runner/core/ProcessState.h"

// Called at the end of each measured frame; kept out of line so that a profiler can name it.
extern "C" __attribute__((noinline)) void MissionFrameEnd() { asm volatile(""); }

namespace {

constexpr int kSettle = 60;  // frames flown before the measured ones

struct Frames {
    int frames = 30;
    gamedrive::Road road;
    gamedrive::Flight flight;
    int limit = 0;
    std::vector<double> millis;
    std::chrono::steady_clock::time_point last;
};
Frames* g_frames = nullptr;

void FlightFrame()
{
    Frames& f = *g_frames;
    if (++f.limit > 20000) g_Process.run.run = false;
    gamedrive::Road_Frame(f.road, -1);
    const bool flying = Room_CurrentIndex() == ::assets::rm_Mar_2_a;
    g_Graphics.drawEventsEnabled = flying || Room_CurrentIndex() == ::assets::rm_Cutscene;
    if (!flying) return;
    gamedrive::Road& r = f.road;
    gamedrive::Flight_Frame(r, f.flight);
    const auto now = std::chrono::steady_clock::now();
    if (r.inRoom == kSettle) {
        printf("flying\n");
        fflush(stdout);
    } else if (r.inRoom > kSettle) {
        f.millis.push_back(std::chrono::duration<double, std::milli>(now - f.last).count());
        MissionFrameEnd();
        if (int(f.millis.size()) >= f.frames) g_Process.run.run = false;
    }
    f.last = std::chrono::steady_clock::now();
}

} // namespace

int main(int argc, char** argv)
{
    Frames frames;
    if (argc > 1) frames.frames = std::max(1, atoi(argv[1]));
    g_frames = &frames;
    std::string console;
    gamedrive::Run(VEXA_BINARY_DIR "/game/data.win", FlightFrame, console);
    g_frames = nullptr;
    if (int(frames.millis.size()) < frames.frames) {
        fprintf(stderr, "the flight stopped after %zu of %d frames\n%s\n", frames.millis.size(), frames.frames,
                console.substr(console.size() > 3000 ? console.size() - 3000 : 0).c_str());
        return 1;
    }
    std::vector<double> sorted = frames.millis;
    std::sort(sorted.begin(), sorted.end());
    printf("%d frames of the first mission drawn: median %.2f ms, fastest %.2f, slowest %.2f\n", frames.frames,
           sorted[sorted.size() / 2], sorted.front(), sorted.back());
    return 0;
}
