// The script core's reset: one call puts every per-pass table and setting of the core back to its start.
//
// The core's states stay beside the code that keeps them, and Core_Reset assigns each fresh:
// `g_BuiltinTable` (BuiltinRegistry.h: the built-in functions and the names nothing had), the built-in
// variable table (BuiltinVariables.cpp), the constant table (Constants.cpp), the code objects and the
// game's code information (CodeObject.cpp), `g_Execution` (ErrorReport.h: where the running code is),
// `g_RuntimeErrors` (RuntimeError.h), the error display's pass part (`g_ErrorDisplay.ending` and
// `lastError`: an error that ended the last game neither silences nor names this game's errors) and the
// random generator (Random.cpp: seed 0).
//
// What stays outside them, and why:
// - The up-call table (`g_CoreUpCalls`, CoreUpCalls.h): the wiring step fills it after the reset.
// - Set by the shell for every pass, read here: `g_PendingRoom` and `g_CodeExecutionEnabled` (the shell's
//   row puts them back, then the command line), `g_ConstantsNoDllCalls` and the message boxes' game name (every
//   start-up), `g_OptionConstants` (the options chunk's defaults, run by the load column) and the error
//   display's abort-on-every-error setting (every walk); the error form is made afresh by every start-up.
// - Kept by the process across passes: the consoles' state (Console.cpp: the files, head-less mode, the
//   debugger link's listener, which the wiring step sets), the memory manager's lock and total
//   (MemoryManager.cpp), the pools' state and the memory log's (MemoryPools.cpp, MemoryLog.cpp; the
//   call gate's copy of whether the log is open, `g_memoryLogging` in BuiltinRegistry.cpp), the
//   clock's (Timing.cpp; the main loop sets its sleep margin from each pass's options), the process's
//   record (`g_Process`, ProcessState.h: "-headless", "-noerrors" and whether the running game returns to the
//   game that started it, which the restart loop decides from the way the last game ended), the main
//   thread's mark (ThreadMark.cpp), the profiler (profiler/Profiler.h), and the text writer's visit
//   counter (ValueText.cpp) and the event epoch (`g_EventEpoch`, EventEpoch.h), which only grow: an array's
//   mark of an older walk, or a range's epoch of an older write, must never look current.
// - Held only while a call runs, so never left to a next pass: the running built-in
//   (`g_RunningBuiltin`), the call stack's frames (`g_StackTraceHead`), and the failed indexed access
//   (`g_ArrayOutOfRange`, cleared before every access that reads it).
// - Test seams: the consoles' listener (Console.h), the process-exit hook (ProcessExit.h) and the clock's
//   and the wait's (Timing.h).
#pragma once

// Empties the registries, the constants and the code objects (the rooms, whose creation codes live there,
// are reset first), clears the execution context, the error flags and the error display's pass part, and
// seeds the random generator with 0 in its current form.
void Core_Reset();
