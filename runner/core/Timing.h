// Timing: the microsecond clock and the precise sleep that paces frames while keeping the window responsive.
#pragma once
#include <cstdint>

// Takes the clock's start reading (once, at subsystem start-up).
void    Timing_Init();
// Microseconds since Timing_Init; any thread may read it.
int64_t Timing_Now();
// Waits the request (cut to 3 s; 0 or less returns 0 at once): a plain sleep for all but the sleep margin,
// then the margin, pumping window messages (Runner_PumpMessages, MessagePump.h) and waiting in the kernel until
// half a millisecond before the deadline, which is spun. Returns the low 32 bits of the last clock reading.
int64_t Timing_Sleep(int64_t micros);
// Timing_Sleep under the name the main loop and the graphics code use.
int64_t Timing_Wait(int64_t micros);

// Whole milliseconds left to the spin at the end of a sleep (10 by default; "-sleepmargin", "SleepMargin").
void    Timing_SetSleepMargin(int millis);
int     Timing_GetSleepMargin();

// Seams for tests: a clock in microseconds that replaces the real one, and the coarse wait in
// milliseconds; null restores the real ones.
using TimingClockFn = int64_t (*)();
using TimingBlockFn = void (*)(int64_t millis);
void    Timing_SetClockTestSeam(TimingClockFn clock);
void    Timing_SetBlockTestSeam(TimingBlockFn block);
