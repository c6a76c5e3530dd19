// The handler of failed allocations, and the global operator new that hands it the requested size.
#include "runner/core/FailedAllocation.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// kept: the process's handler, installed once at process start (any thread may allocate). Apart from
// g_Process: the global operator new reads it from the first allocation to the last, so it is a constinit
// atomic of its own.
constinit std::atomic<FailedAllocationHandler> g_handler{nullptr};
}

void Memory_SetFailedAllocationHandler(FailedAllocationHandler handler) { g_handler.store(handler); }

FailedAllocationHandler Memory_FailedAllocationHandler() { return g_handler.load(); }

void Memory_AllocationFailed(size_t requestedSize)
{
    if (FailedAllocationHandler handler = g_handler.load()) handler(requestedSize);
}

// The sanitizers' allocator keeps its own operator new (and reports a failed allocation itself).
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VEXA_SANITIZER_ALLOCATOR 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define VEXA_SANITIZER_ALLOCATOR 1
#endif

#ifndef VEXA_SANITIZER_ALLOCATOR
// The standard library's other forms (arrays, nothrow) come through these two; its operator delete frees
// what malloc and aligned_alloc gave.
void* operator new(std::size_t size)
{
    if (size == 0) size = 1;
    for (;;) {
        if (void* block = std::malloc(size)) return block;
        Memory_AllocationFailed(size);
        std::new_handler handler = std::get_new_handler();
        if (!handler) throw std::bad_alloc();
        handler();
    }
}

void* operator new(std::size_t size, std::align_val_t alignment)
{
    std::size_t align = static_cast<std::size_t>(alignment);
    if (align < sizeof(void*)) align = sizeof(void*);
    std::size_t rounded = size == 0 ? align : (size + align - 1) / align * align;
    if (rounded < size) throw std::bad_alloc(); // the rounding overflowed
    for (;;) {
        if (void* block = std::aligned_alloc(align, rounded)) return block;
        Memory_AllocationFailed(size);
        std::new_handler handler = std::get_new_handler();
        if (!handler) throw std::bad_alloc();
        handler();
    }
}
#endif
