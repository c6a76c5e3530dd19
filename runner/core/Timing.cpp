// Timing: the microsecond clock and the precise sleep that paces frames while keeping the window responsive.
#include "runner/core/Timing.h"

#include "runner/core/MessagePump.h"

#include <atomic>
#include <chrono>
#include <thread>

#include <time.h>

namespace {

constexpr int64_t kMaxSleep = 3000000;
// The part of the margin that is really spun: enough for a kernel wake-up that comes late; before it, the
// margin is waited in the kernel too, so an idle frame costs little processor time.
constexpr int64_t kSpinTail = 500;

// The clock's one state, the process's: its start, the sleep margin (the main loop sets it from each pass's
// options) and the test seams.
struct TimingState {
    std::atomic<int64_t> start{0};
    int sleepMarginMillis = 10;
    TimingClockFn clock = nullptr;
    TimingBlockFn block = nullptr;
};
// kept: the process's clock; the main loop sets its sleep margin every pass. Apart from g_Process: constinit,
// so the clock reads right whatever order the files' objects are made and destroyed in.
constinit TimingState g_timing;

int64_t SteadyMicros()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return int64_t(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

// Waits in the kernel until the real clock reads `reading` (microseconds since Timing_Init); a signal
// ends the wait early, and the spin then decides whether to wait again.
void NapUntil(int64_t reading)
{
    int64_t at = g_timing.start.load(std::memory_order_relaxed) + reading;
    timespec due{static_cast<time_t>(at / 1000000), static_cast<long>(at % 1000000) * 1000};
    clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &due, nullptr);
}

void Block(int64_t millis)
{
    if (g_timing.block) g_timing.block(millis);
    else std::this_thread::sleep_for(std::chrono::milliseconds(millis));
}

}  // namespace

void Timing_Init() { g_timing.start.store(SteadyMicros(), std::memory_order_relaxed); }

int64_t Timing_Now()
{
    if (g_timing.clock) return g_timing.clock();
    return SteadyMicros() - g_timing.start.load(std::memory_order_relaxed);
}

int64_t Timing_Sleep(int64_t micros)
{
    if (micros <= 0) return 0;
    if (micros > kMaxSleep - 1) micros = kMaxSleep;
    int64_t start = Timing_Now();
    int64_t blockMillis = (micros - int64_t(g_timing.sleepMarginMillis) * 1000) / 1000;
    if (blockMillis > 0) Block(blockMillis);
    // The margin: pump the window, and wait in the kernel until shortly before the deadline. A replaced
    // clock is not the kernel's, so it is only read.
    int64_t deadline = start + micros;
    int64_t now;
    for (;;) {
        Runner_PumpMessages();
        now = Timing_Now();
        if (now >= deadline || now < start) break;
        if (!g_timing.clock && deadline - now > kSpinTail) NapUntil(deadline - kSpinTail);
    }
    return static_cast<int64_t>(static_cast<uint32_t>(now));
}

int64_t Timing_Wait(int64_t micros) { return Timing_Sleep(micros); }

// A negative margin would block past the request; it counts as 0.
void Timing_SetSleepMargin(int millis) { g_timing.sleepMarginMillis = millis < 0 ? 0 : millis; }
int Timing_GetSleepMargin() { return g_timing.sleepMarginMillis; }

void Timing_SetClockTestSeam(TimingClockFn clock) { g_timing.clock = clock; }
void Timing_SetBlockTestSeam(TimingBlockFn block) { g_timing.block = block; }
