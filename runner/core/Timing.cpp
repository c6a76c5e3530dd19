// Timing: the microsecond clock and the precise sleep that paces frames while keeping the window responsive.
#include "runner/core/Timing.h"

#include "runner/core/CoreUpCalls.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace {

constexpr int64_t kMaxSleep = 3000000;

std::atomic<int64_t> g_start{0};
int g_sleepMarginMillis = 10;
TimingClockFn g_clock = nullptr;
TimingBlockFn g_block = nullptr;

int64_t SteadyMicros()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

void Block(int64_t millis)
{
    if (g_block) g_block(millis);
    else std::this_thread::sleep_for(std::chrono::milliseconds(millis));
}

}  // namespace

void Timing_Init() { g_start.store(SteadyMicros(), std::memory_order_relaxed); }

int64_t Timing_Now()
{
    if (g_clock) return g_clock();
    return SteadyMicros() - g_start.load(std::memory_order_relaxed);
}

int64_t Timing_Sleep(int64_t micros)
{
    if (micros <= 0) return 0;
    if (micros > kMaxSleep - 1) micros = kMaxSleep;
    int64_t start = Timing_Now();
    int64_t blockMillis = (micros - int64_t(g_sleepMarginMillis) * 1000) / 1000;
    if (blockMillis > 0) Block(blockMillis);
    int64_t now;
    do {
        if (g_CoreUpCalls.pumpMessages) g_CoreUpCalls.pumpMessages();
        now = Timing_Now();
    } while (now < start + micros && now >= start);
    return static_cast<int64_t>(static_cast<uint32_t>(now));
}

int64_t Timing_Wait(int64_t micros) { return Timing_Sleep(micros); }

// A negative margin would block past the request; it counts as 0.
void Timing_SetSleepMargin(int millis) { g_sleepMarginMillis = millis < 0 ? 0 : millis; }
int Timing_GetSleepMargin() { return g_sleepMarginMillis; }

void Timing_SetClockTestSeam(TimingClockFn clock) { g_clock = clock; }
void Timing_SetBlockTestSeam(TimingBlockFn block) { g_block = block; }
