// Thread mark: a per-thread flag that tells the runtime's main thread from the others.
#pragma once

// Sets the mark on the calling thread (the runner calls it on the main thread at start-up).
void Thread_MarkMain();
// Clears the calling thread's mark (tests that play another thread's part use it).
void Thread_ClearMark();
// True on a thread that carries the mark.
bool Thread_IsMarked();
