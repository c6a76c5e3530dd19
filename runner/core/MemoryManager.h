// Memory manager: five pools of small blocks, guarded C-heap blocks above 128 bytes, and the "-memlog" log
// (whose allocation records carry the running built-in and the script frames of the marked thread).
//
// Blocks of 1..128 bytes come from pools of 8, 16, 32, 64 and 128 bytes and carry no header. Larger blocks
// come from the C heap behind a 16-byte header {size, guard, guard, 0} (so the caller's bytes stay 16-byte
// aligned) whose guard words tell the manager's blocks from foreign ones. Every operation takes one lock,
// "MemoryManagerMutex"; any thread may allocate and free.
#pragma once
#include <cstddef>
#include <cstdint>

// Reads "-memlog <file>" from the whole command line text (may be null) and opens the log when asked.
void MemoryManager_Init(const char* commandLine);

// A block of at least `size` bytes, or null for size 0 or when the C heap fails (after the process's handler
// of failed allocations, runner/core/FailedAllocation.h, which ends the run when installed); `clear` zeroes it.
// The source position identifies the call site; it is not recorded.
void* MemoryManager_Alloc(size_t size, const char* file, int line, bool clear);
// Grows a block (never shrinks it): the same block when it is already large enough, else a new cleared
// block holding the old bytes. Null gives a new cleared block. A pointer the manager did not hand out ends
// the process. Null when the C heap fails (the old block stays valid).
void* MemoryManager_Realloc(void* block, size_t size, const char* file, int line);
// Reallocates the block held by *variable and stores the result there (left unchanged on failure).
void* MemoryManager_ReallocPtr(void** variable, size_t size, const char* file, int line);
// Returns a block; null is ignored; a pointer the manager did not hand out goes to the C heap's free.
void  MemoryManager_Free(void* block);
// Frees an owned block (std::unique_ptr's deleter).
struct MemoryManagerFree {
    void operator()(void* block) const { MemoryManager_Free(block); }
};
// True for a guarded C-heap block (or a pointer with an offset marker into one); false for pool blocks.
bool  MemoryManager_IsOwnBlock(const void* block);

// Blocks handed out by the pools and not yet freed, over all five pools (tests use it as a leak check).
size_t MemoryManager_PoolBlocksInUse();
// Total requested size of live C-heap blocks.
size_t MemoryManager_HeapTotal();
// Block size of the pool that owns the block (8..128), or 0 when no pool owns it.
size_t MemoryManager_PoolBlockSize(const void* block);

// Context labels for the memory log; the label stack is process-wide but only marked threads use it.
int  MemoryManager_PushContext(const char* label);   // the new depth, or 0 on an unmarked thread
void MemoryManager_PopContext();
// printf-style "EVNT" record when the log is active.
void MemoryManager_LogEvent(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Prints the C-heap total on the console.
void MemoryManager_ReportTotal();
void MemoryManager_NextFrame();
void MemoryManager_OnMainLoop();
// Writes out and closes the memory log (a later MemoryManager_Init may open a new one).
void MemoryManager_Shutdown();

#define MEMORY_ALLOC(size, clear) MemoryManager_Alloc((size), __FILE__, __LINE__, (clear))
#define MEMORY_REALLOC(block, size) MemoryManager_Realloc((block), (size), __FILE__, __LINE__)
