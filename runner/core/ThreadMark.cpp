// Thread mark: a per-thread flag that tells the runtime's main thread from the others.
#include "runner/core/ThreadMark.h"

namespace {
thread_local bool t_marked = false; // kept: the thread's own mark, set once (one per thread: no record's field)
}

void Thread_MarkMain() { t_marked = true; }
void Thread_ClearMark() { t_marked = false; }
bool Thread_IsMarked() { return t_marked; }
