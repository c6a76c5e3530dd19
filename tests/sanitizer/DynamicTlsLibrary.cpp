// A library with a thread-local variable of its own: loaded at run time, glibc gives each thread a block
// for it from the heap at the thread's first use.
namespace {
thread_local void* g_held = nullptr;
}

// The address of this thread's variable (the start of its block), which now holds `value`.
extern "C" void* HoldInThreadLocal(void* value)
{
    g_held = value;
    return &g_held;
}
