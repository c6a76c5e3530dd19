// The one way the runner ends the process, so that tests can observe exit codes.
#pragma once

// Flushes the console streams and ends the process with the code; a test seam, when set, is called
// first and may end the process its own way (it must not return into the caller). A pass that is still
// running is shut down first (the core up-call `endRunBeforeExit`, which may give another code: a quit
// signal's, when one asked the run to end).
[[noreturn]] void Process_Exit(int code);
// Ends the process with the code at once, for an end that may come while any lock is held (a failed
// allocation inside a library): the test seam first, then nothing that could wait on one, no shut-down, no
// exit handlers and no flush of the console streams.
[[noreturn]] void Process_ExitAtOnce(int code);

using ProcessExitHook = void (*)(int code);
void Process_SetExitTestSeam(ProcessExitHook hook);
