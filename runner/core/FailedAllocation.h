// The process's end on a failed allocation: object allocation (operator new), the memory manager's heap
// blocks and the plain C heap (malloc and its family, PlainHeap.cpp) all end in it, so that a run out of
// memory ends as the runner says instead of crashing or reading a null block as damaged data.
#pragma once
#include <cstddef>

// Failed allocation: "Out of Memory!" in a box titled "Fatal Memory Error" (unless head-less), "Out of
// Memory allocating N bytes" on standard output, and the process ends with exit code -1. An allocation
// that fails while the end itself runs (the box, the shut-down) ends the process at once.
[[noreturn]] void OutOfMemory(long long requestedSize);
// Where an allocation of the size failed: the end above.
[[noreturn]] void Memory_AllocationFailed(size_t requestedSize);
