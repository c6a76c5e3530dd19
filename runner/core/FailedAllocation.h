// The process's handler of failed allocations: object allocation (operator new), the memory manager's heap
// blocks and the plain C heap (malloc and its family, PlainHeap.cpp) all end in it, so that a run out of
// memory ends as the shell says instead of crashing or reading a null block as damaged data.
#pragma once
#include <cstddef>

using FailedAllocationHandler = void (*)(size_t requestedSize);

// Installs the handler (null removes it); the shell installs its out-of-memory end at process start.
void Memory_SetFailedAllocationHandler(FailedAllocationHandler handler);
FailedAllocationHandler Memory_FailedAllocationHandler();
// Where an allocation of the size failed: the handler, which does not return; without one this returns and
// the caller fails as it would have (a null block, or std::bad_alloc).
void Memory_AllocationFailed(size_t requestedSize);
