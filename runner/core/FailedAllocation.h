// The process's end on a failed allocation: object allocation (operator new), the memory manager's heap
// blocks and the plain C heap (malloc and its family, PlainHeap.cpp) all end in it, so that a run out of
// memory ends as the runner says instead of crashing or reading a null block as damaged data.
#pragma once
#include <cstddef>

// Failed allocation: "Out of Memory!" in a box titled "Fatal Memory Error" (unless head-less; shown by a
// process of its own, OutOfMemoryBox.h, and passed over where there is none), "Out of Memory allocating N
// bytes" on standard output, and the process ends with exit code -1 at once, with no shut-down: whatever lock
// is held where the allocation failed, nothing waits on it. A failure while the end runs (another thread's)
// ends the process at once with the first failure's line.
[[noreturn]] void OutOfMemory(long long requestedSize);
// Where an allocation of the size failed: the end above.
[[noreturn]] void Memory_AllocationFailed(size_t requestedSize);
