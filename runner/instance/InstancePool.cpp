// The instances' memory: slots of a line-aligned size in blocks that double, one set of blocks for each
// slot size, a free list, and the blocks of a size given back once no instance of it is left (under the
// address sanitizer, plain allocations it can check).
#include "runner/instance/InstancePool.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#endif

#include "runner/instance/Instance.h"

#if defined(__SANITIZE_ADDRESS__)
#define VEXA_PLAIN_INSTANCE_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VEXA_PLAIN_INSTANCE_ALLOCATOR 1
#endif
#endif

namespace {

constexpr size_t kLine = 64;
// The slot's line count is kept in the slot itself, before the instance.
static_assert(INSTANCE_SLOT_LEAD >= sizeof(uint32_t));
static_assert((INSTANCE_SLOT_LEAD + sizeof(CInstance) - INSTANCE_HOT_GROUP_BYTES) % kLine == 0);

// The slot's bytes: the lead, the instance and the room, in whole lines.
size_t SlotBytes(size_t space)
{
    if (space > INSTANCE_POOL_MAX_SPACE) space = 0;
    return (INSTANCE_SLOT_LEAD + sizeof(CInstance) + space + kLine - 1) / kLine * kLine;
}

// kept: held only while an instance is made
size_t g_TakenSpace = 0; // the room of the slot handed out last, until its instance takes it

#ifndef VEXA_PLAIN_INSTANCE_ALLOCATOR
// Blocks double from the first to the last size: a small room takes little, a big one gets long runs of
// slots in a row.
constexpr size_t kFirstBlockSlots = 64;
constexpr size_t kLastBlockSlots = 4096;

struct FreeSlot {
    FreeSlot* next;
};

// A block of at least a large page is made of whole large pages and asks the system for them: a pass over
// many instances then reads through few address translations.
constexpr size_t kLargePage = size_t(2) << 20;

void* AllocateBlock(size_t bytes)
{
    if (bytes < kLargePage) return std::aligned_alloc(kLine, bytes);
    const size_t whole = (bytes + kLargePage - 1) / kLargePage * kLargePage;
    void* block = std::aligned_alloc(kLargePage, whole);
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    if (block) madvise(block, whole, MADV_HUGEPAGE); // a hint: without large pages the block works the same
#endif
    return block;
}

// The slots of one size. A slot freed goes back on the free list; once no instance of the size is left the
// blocks go back to the allocator, so the next room's instances are laid out in a row again.
struct Pool {
    std::vector<void*> blocks;
    FreeSlot* freeSlots = nullptr;
    char* fresh = nullptr; // the next never-used slot of the newest block
    char* freshEnd = nullptr;
    size_t nextBlockSlots = kFirstBlockSlots;
    size_t live = 0;
};

// By slot size in lines.
std::vector<Pool>& ThePools()
{
    // kept: a cache of spare instance slots for the process; never freed, as a slot may come back after exit
    static auto* pools = new std::vector<Pool>(SlotBytes(INSTANCE_POOL_MAX_SPACE) / kLine + 1);
    return *pools;
}
#endif

} // namespace

void* InstancePool_Allocate([[maybe_unused]] size_t size, size_t space)
{
    const size_t slotBytes = SlotBytes(space);
#ifdef VEXA_PLAIN_INSTANCE_ALLOCATOR
    char* slot = static_cast<char*>(::operator new(slotBytes));
#else
    const uint32_t lines = static_cast<uint32_t>(slotBytes / kLine);
    Pool& pool = ThePools()[lines];
    ++pool.live;
    char* slot;
    if (FreeSlot* free = pool.freeSlots) {
        pool.freeSlots = free->next;
        slot = reinterpret_cast<char*>(free);
    } else {
        if (pool.fresh == pool.freshEnd) {
            const size_t slots = pool.nextBlockSlots;
            void* block = AllocateBlock(slotBytes * slots);
            if (!block) {
                --pool.live;
                throw std::bad_alloc();
            }
            pool.blocks.push_back(block);
            pool.fresh = static_cast<char*>(block);
            pool.freshEnd = pool.fresh + slotBytes * slots;
            if (slots < kLastBlockSlots) pool.nextBlockSlots = slots * 2;
        }
        slot = pool.fresh;
        pool.fresh += slotBytes;
    }
    std::memcpy(slot, &lines, sizeof lines);
#endif
    g_TakenSpace = space > 0 && space <= INSTANCE_POOL_MAX_SPACE ? slotBytes - INSTANCE_SLOT_LEAD - sizeof(CInstance) : 0;
    return slot + INSTANCE_SLOT_LEAD;
}

void InstancePool_Free(void* instance)
{
    if (!instance) return;
    char* slot = static_cast<char*>(instance) - INSTANCE_SLOT_LEAD;
#ifdef VEXA_PLAIN_INSTANCE_ALLOCATOR
    ::operator delete(slot);
#else
    uint32_t lines;
    std::memcpy(&lines, slot, sizeof lines);
    Pool& pool = ThePools()[lines];
    if (--pool.live == 0) {
        for (void* block : pool.blocks) std::free(block);
        pool = Pool{};
        return;
    }
    auto* free = reinterpret_cast<FreeSlot*>(slot);
    free->next = pool.freeSlots;
    pool.freeSlots = free;
#endif
}

size_t InstancePool_TakeSpace()
{
    const size_t space = g_TakenSpace;
    g_TakenSpace = 0;
    return space;
}

bool InstancePool_Pooled()
{
#ifdef VEXA_PLAIN_INSTANCE_ALLOCATOR
    return false;
#else
    return true;
#endif
}
