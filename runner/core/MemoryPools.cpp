// Memory pools: blocks of 8, 16, 32, 64 and 128 bytes carved from chunks that are never returned.
//
// A chunk starts with a link word to the chunk allocated before it; its blocks start at the first multiple
// of the block size beyond that word and follow back to back. A free block's first word links to the next
// free block. A new chunk's blocks are pushed in address order, so the chunk hands them out from the
// highest address downward. Ownership is found through a table of chunk ranges sorted by address (chunks
// never overlap and never go away), so a free costs a binary search rather than a walk of every chunk.
#include "runner/core/MemoryPools.h"

#include "runner/core/MemoryPoison.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

struct PoolShape {
    size_t blockSize;
    size_t blocksPerChunk;
};

constexpr PoolShape kPoolShapes[kMemoryPoolCount] = {
    {8, 16383}, {16, 16383}, {32, 8191}, {64, 8191}, {128, 4095},
};

constexpr unsigned char kChunkFill = 0x78;

struct Pool {
    void* chunks;      // newest chunk; each chunk's first word links to the one before
    void* freeList;
    size_t inUse;
    size_t freeCount;
};

struct ChunkRange {
    uintptr_t begin;   // first block
    uintptr_t end;     // one past the last block
    int pool;
};

// The pools' one state, the process's: plain and zero-initialised, so usable from static constructors
// and destructors of any other file.
struct PoolsState {
    Pool pools[kMemoryPoolCount];
    ChunkRange* ranges;
    size_t rangeCount;
    size_t rangeCapacity;
};
// kept: the process's pools. Apart from g_Process: constinit, as the memory manager's lock, so that
// allocations before main and after the statics are destroyed still find it.
constinit PoolsState g_poolsState{};

int PoolForSize(size_t size)
{
    if (size <= 8) return 0;
    if (size <= 16) return 1;
    if (size <= 32) return 2;
    if (size <= 64) return 3;
    return 4;
}

// Index of the last range that begins at or below the address, or -1.
ptrdiff_t FindRange(uintptr_t address)
{
    size_t lo = 0, hi = g_poolsState.rangeCount;
    while (lo < hi) {
        size_t mid = lo + (hi - lo) / 2;
        if (g_poolsState.ranges[mid].begin <= address) lo = mid + 1;
        else hi = mid;
    }
    return static_cast<ptrdiff_t>(lo) - 1;
}

bool AddRange(uintptr_t begin, uintptr_t end, int pool)
{
    if (g_poolsState.rangeCount == g_poolsState.rangeCapacity) {
        size_t capacity = g_poolsState.rangeCapacity ? g_poolsState.rangeCapacity * 2 : 64;
        auto* grown = static_cast<ChunkRange*>(std::realloc(g_poolsState.ranges, capacity * sizeof(ChunkRange)));
        if (!grown) return false;
        g_poolsState.ranges = grown;
        g_poolsState.rangeCapacity = capacity;
    }
    size_t at = static_cast<size_t>(FindRange(begin) + 1);
    std::memmove(&g_poolsState.ranges[at + 1], &g_poolsState.ranges[at], (g_poolsState.rangeCount - at) * sizeof(ChunkRange));
    g_poolsState.ranges[at] = {begin, end, pool};
    ++g_poolsState.rangeCount;
    return true;
}

bool Grow(int index)
{
    const PoolShape& shape = kPoolShapes[index];
    Pool& pool = g_poolsState.pools[index];
    size_t chunkSize = sizeof(void*) + (shape.blocksPerChunk + 1) * shape.blockSize;
    auto* chunk = static_cast<unsigned char*>(std::malloc(chunkSize));
    if (!chunk) return false;
    std::memset(chunk + sizeof(void*), kChunkFill, chunkSize - sizeof(void*));

    uintptr_t first = reinterpret_cast<uintptr_t>(chunk) + sizeof(void*);
    first = (first + shape.blockSize - 1) & ~(uintptr_t(shape.blockSize) - 1);
    uintptr_t end = first + shape.blocksPerChunk * shape.blockSize;
    if (!AddRange(first, end, index)) {
        std::free(chunk);
        return false;
    }
    std::memcpy(chunk, &pool.chunks, sizeof(void*));
    pool.chunks = chunk;

    for (uintptr_t at = first; at < end; at += shape.blockSize) {
        void* block = reinterpret_cast<void*>(at);
        std::memcpy(block, &pool.freeList, sizeof(void*));
        pool.freeList = block;
        Memory_Poison(block, shape.blockSize);
    }
    pool.freeCount += shape.blocksPerChunk;
    return true;
}

}  // namespace

void* MemoryPool_Take(size_t size, size_t* blockSize)
{
    int index = PoolForSize(size);
    Pool& pool = g_poolsState.pools[index];
    if (!pool.freeList && !Grow(index)) return nullptr;
    void* block = pool.freeList;
    *blockSize = kPoolShapes[index].blockSize;
    Memory_Unpoison(block, *blockSize);
    std::memcpy(&pool.freeList, block, sizeof(void*));
    ++pool.inUse;
    --pool.freeCount;
    return block;
}

int MemoryPool_Owner(const void* block)
{
    uintptr_t address = reinterpret_cast<uintptr_t>(block);
    ptrdiff_t at = FindRange(address);
    if (at < 0 || address >= g_poolsState.ranges[at].end) return -1;
    return g_poolsState.ranges[at].pool;
}

size_t MemoryPool_BlockSize(int pool) { return kPoolShapes[pool].blockSize; }

void MemoryPool_Give(int index, void* block)
{
    Pool& pool = g_poolsState.pools[index];
    // Under the sanitizer a block that is already free is poisoned: this read reports the double free.
    (void)*static_cast<volatile unsigned char*>(block);
    std::memcpy(block, &pool.freeList, sizeof(void*));
    pool.freeList = block;
    Memory_Poison(block, kPoolShapes[index].blockSize);
    --pool.inUse;
    ++pool.freeCount;
}

size_t MemoryPool_InUse()
{
    size_t total = 0;
    for (const Pool& pool : g_poolsState.pools) total += pool.inUse;
    return total;
}
