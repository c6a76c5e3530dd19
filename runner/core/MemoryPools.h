// Memory pools: blocks of 8, 16, 32, 64 and 128 bytes carved from chunks that are never returned.
// Internal to the memory manager; every call is made under its lock.
#pragma once
#include <cstddef>

constexpr int kMemoryPoolCount = 5;
constexpr size_t kMemoryPoolMaxBlock = 128;

// A block of the smallest pool that holds `size` (1..128), whose block size goes to *blockSize; the pool
// grows by a chunk when it has no free block; null when no chunk could be had.
void*  MemoryPool_Take(size_t size, size_t* blockSize);
// The index of the pool whose chunks hold the pointer, or -1.
int    MemoryPool_Owner(const void* block);
size_t MemoryPool_BlockSize(int pool);
// Puts a block back at the head of its pool's free list.
void   MemoryPool_Give(int pool, void* block);
// Blocks handed out and not yet given back, over all pools.
size_t MemoryPool_InUse();
