// The instances' memory: slots of a line-aligned size in blocks that double, a free list, and the blocks
// given back once no instance is left (under the address sanitizer, plain allocations it can check).
#include "runner/instance/InstancePool.h"

#include <cstdlib>
#include <new>
#include <vector>

#include "runner/instance/Instance.h"

#if defined(__SANITIZE_ADDRESS__)
#define VEXA_PLAIN_INSTANCE_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VEXA_PLAIN_INSTANCE_ALLOCATOR 1
#endif
#endif

#ifndef VEXA_PLAIN_INSTANCE_ALLOCATOR
namespace {

constexpr size_t kLine = 64;
constexpr size_t kSlot = (sizeof(CInstance) + kLine - 1) / kLine * kLine;
// Blocks double from the first to the last size: a small room takes little, a big one gets long runs of
// slots in a row.
constexpr size_t kFirstBlockSlots = 64;
constexpr size_t kLastBlockSlots = 4096;

struct FreeSlot {
    FreeSlot* next;
};

// A slot freed goes back on the free list; once no instance is left the blocks go back to the allocator,
// so the next room's instances are laid out in a row again.
struct Pool {
    std::vector<void*> blocks;
    FreeSlot* freeSlots = nullptr;
    char* fresh = nullptr; // the next never-used slot of the newest block
    char* freshEnd = nullptr;
    size_t nextBlockSlots = kFirstBlockSlots;
    size_t live = 0;
};

Pool& ThePool()
{
    static Pool* pool = new Pool;
    return *pool;
}

} // namespace
#endif

void* InstancePool_Allocate([[maybe_unused]] size_t size)
{
#ifdef VEXA_PLAIN_INSTANCE_ALLOCATOR
    return ::operator new(size);
#else
    Pool& pool = ThePool();
    ++pool.live;
    if (FreeSlot* slot = pool.freeSlots) {
        pool.freeSlots = slot->next;
        return slot;
    }
    if (pool.fresh == pool.freshEnd) {
        const size_t slots = pool.nextBlockSlots;
        void* block = std::aligned_alloc(kLine, kSlot * slots);
        if (!block) throw std::bad_alloc();
        pool.blocks.push_back(block);
        pool.fresh = static_cast<char*>(block);
        pool.freshEnd = pool.fresh + kSlot * slots;
        if (slots < kLastBlockSlots) pool.nextBlockSlots = slots * 2;
    }
    void* slot = pool.fresh;
    pool.fresh += kSlot;
    return slot;
#endif
}

void InstancePool_Free(void* slot)
{
#ifdef VEXA_PLAIN_INSTANCE_ALLOCATOR
    ::operator delete(slot);
#else
    if (!slot) return;
    Pool& pool = ThePool();
    if (--pool.live == 0) {
        for (void* block : pool.blocks) std::free(block);
        pool = Pool{};
        return;
    }
    auto* free = static_cast<FreeSlot*>(slot);
    free->next = pool.freeSlots;
    pool.freeSlots = free;
#endif
}

bool InstancePool_Pooled()
{
#ifdef VEXA_PLAIN_INSTANCE_ALLOCATOR
    return false;
#else
    return true;
#endif
}
