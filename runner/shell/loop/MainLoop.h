// The main loop: one iteration is one frame (pace to the target rate, count frames per second, one game
// step between the start and the end of a device frame, then act on the pending room code).
#pragma once
#include <cstdint>

#include "runner/shell/ShellState.h" // MainLoopState: the frame timing, in `g_Shell.pass.mainLoop`
#include "runner/shell/ShellState.h"

// Starts the game when it is not running yet, then the loop (PrepareGame calls it once).
void Run_Start();
void MainLoop_Begin();
// One frame; returns the target frames per second.
int64_t MainLoop_Iteration();

// The frame's target rate: the frame clock's (newer data format), else the current room's speed (a speed of
// 0 or less is set to 1 in the room), else 60.
int32_t MainLoop_TargetRate();
// The wait before a frame at the rate when `elapsed` microseconds passed since the last one: one frame less
// the elapsed time, within 0 .. 1,000,000.
int64_t MainLoop_FrameWait(int32_t rate, int64_t elapsed);

// Replaces the frame that the restart loop runs (tests of the restart loop; null: the real frame).
using MainLoopIterationFunction = void (*)();
void Runner_SetMainLoopIterationTestSeam(MainLoopIterationFunction iteration);
