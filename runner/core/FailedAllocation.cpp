// The end of a run out of memory, and the global operator new that hands it the requested size.
#include "runner/core/FailedAllocation.h"

#include "runner/core/OutOfMemoryBox.h"
#include "runner/core/ProcessExit.h"
#include "runner/core/ProcessState.h"
#include "runner/core/SanitizerAllocator.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace {
// The line, written from the stack (standard output's own buffer may not exist yet, and could not be made
// now), and the process ends at once: a shut-down step could wait on a lock held where the allocation failed.
[[noreturn]] void EndOutOfMemory(long long requestedSize)
{
    char line[64];
    int length = snprintf(line, sizeof line, "Out of Memory allocating %lld bytes\n", requestedSize);
    // What the console wrote before goes first, unless another thread is writing to it.
    if (ftrylockfile(stdout) == 0) {
        fflush(stdout);
        funlockfile(stdout);
    }
    if (length > 0 && write(STDOUT_FILENO, line, size_t(length)) < 0) { /* nowhere left to say it */ }
    Process_ExitAtOnce(-1);
}
} // namespace

void OutOfMemory(long long requestedSize)
{
    static std::atomic<long long> s_failed{-1}; // kept: the size whose failure is ending the process
    long long first = -1;
    // Another failure while the end runs (on another thread, or the box's own) ends it at once.
    if (!s_failed.compare_exchange_strong(first, requestedSize)) EndOutOfMemory(first);
    if (!g_Process.headless && !g_Process.options.headless) OutOfMemoryBox_Show();
    EndOutOfMemory(requestedSize);
}

void Memory_AllocationFailed(size_t requestedSize) { OutOfMemory(static_cast<long long>(requestedSize)); }

// The sanitizers' allocator keeps its own operator new (and reports a failed allocation itself).
#ifndef VEXA_SANITIZER_ALLOCATOR
// The standard library's other forms (arrays, nothrow) come through these two; its operator delete frees
// what malloc and aligned_alloc gave.
void* operator new(std::size_t size)
{
    if (size == 0) size = 1;
    if (void* block = std::malloc(size)) return block;
    Memory_AllocationFailed(size);
}

void* operator new(std::size_t size, std::align_val_t alignment)
{
    std::size_t align = static_cast<std::size_t>(alignment);
    if (align < sizeof(void*)) align = sizeof(void*);
    std::size_t rounded = size == 0 ? align : (size + align - 1) / align * align;
    if (rounded < size) throw std::bad_alloc(); // the rounding overflowed
    if (void* block = std::aligned_alloc(align, rounded)) return block;
    Memory_AllocationFailed(size);
}
#endif
