// FrameClock over the runner's microsecond clock.
#include "runner/core/FrameClock.h"

#include "runner/core/Timing.h"

void FrameClock::Reset()
{
    total = 0;
    lastDelta = 0;
    paused = false;
    lastStamp = rate > 0 ? Timing_Now() : 0;
}

void FrameClock::SetFPS(double fps)
{
    rate = fps;
    Reset();
}

void FrameClock::Tick()
{
    int64_t stamp = rate > 0 ? lastStamp + static_cast<int64_t>(1000000.0 / rate) : Timing_Now();
    lastDelta = stamp - lastStamp;
    if (!paused) total += lastDelta;
    lastStamp = stamp;
}

double FrameClock::GetFPS() const
{
    if (rate > 0) return rate;
    if (lastDelta > 0) return 1000000.0 / static_cast<double>(lastDelta);
    return 30;
}
