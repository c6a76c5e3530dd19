// The end of a run out of memory, and the global operator new that hands it the requested size.
#include "runner/core/FailedAllocation.h"

#include "runner/core/ErrorReport.h"
#include "runner/core/ProcessExit.h"
#include "runner/core/ProcessState.h"
#include "runner/core/SanitizerAllocator.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

void OutOfMemory(long long requestedSize)
{
    static std::atomic<bool> s_ending{false}; // kept: the process is ending out of memory
    if (s_ending.exchange(true)) std::_Exit(255);
    if (!g_Process.headless && !g_Process.options.headless) Error_ShowBox("Out of Memory!", "Fatal Memory Error");
    // Written from the stack: standard output's own buffer may not exist yet, and could not be made now.
    char line[64];
    int length = snprintf(line, sizeof line, "Out of Memory allocating %lld bytes\n", requestedSize);
    fflush(stdout);
    if (length > 0 && write(STDOUT_FILENO, line, size_t(length)) < 0) { /* nowhere left to say it */ }
    Process_Exit(-1);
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
