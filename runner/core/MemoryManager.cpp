// Memory manager: the one allocator of the runtime's own data, its guarded C-heap blocks and its lock.
#include "runner/core/MemoryManager.h"

#include "runner/core/Console.h"
#include "runner/core/FailedAllocation.h"
#include "runner/core/MemoryLog.h"
#include "runner/core/MemoryPoison.h"
#include "runner/core/MemoryPools.h"
#include "runner/core/ProcessExit.h"
#include "runner/core/ThreadMark.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace {

// A named lock that its holder may take again (log hooks and the log may allocate while it is held).
class NamedLock {
public:
    explicit constexpr NamedLock(const char* name) : m_name(name) {}
    void Lock()
    {
        uintptr_t self = ThreadId();
        if (m_owner.load(std::memory_order_relaxed) == self) {
            ++m_depth;
            return;
        }
        m_mutex.lock();
        m_owner.store(self, std::memory_order_relaxed);
        m_depth = 1;
    }
    // Leaves one level; does nothing on a thread that does not hold the lock.
    void Unlock()
    {
        if (m_owner.load(std::memory_order_relaxed) != ThreadId()) return;
        if (--m_depth > 0) return;
        m_owner.store(0, std::memory_order_relaxed);
        m_mutex.unlock();
    }
    const char* Name() const { return m_name; }

private:
    static uintptr_t ThreadId()
    {
        static thread_local char t_anchor; // kept: only its address is used, the thread's own mark
        return reinterpret_cast<uintptr_t>(&t_anchor);
    }
    const char* m_name;
    std::mutex m_mutex;
    std::atomic<uintptr_t> m_owner{0};
    int m_depth = 0;
};

// kept: the process's memory lock. Apart from g_Process: constant-initialised (no constructor runs), so an
// allocation of a static initialiser before main finds it ready, whatever order the files' objects are made in.
constinit NamedLock g_lock("MemoryManagerMutex");

struct LockGuard {
    LockGuard() { g_lock.Lock(); }
    ~LockGuard() { g_lock.Unlock(); }
    LockGuard(const LockGuard&) = delete;
    LockGuard& operator=(const LockGuard&) = delete;
};

// Header of a managed C-heap block, directly before the bytes handed out.
struct HeapHeader {
    uint32_t size;
    uint32_t guard1;
    uint32_t guard2;
    uint32_t zero;
};
static_assert(sizeof(HeapHeader) == 16);

constexpr uint32_t kGuard1 = 0x5A3C96E1;
constexpr uint32_t kGuard2 = 0xC3A5E17B;
constexpr uint32_t kOffsetMarkerBit = 0x80000000u;
constexpr uint32_t kMaxOffset = 8191;

size_t g_heapTotal; // kept: the process's heap total; apart from g_Process, as the lock above

unsigned char* HeaderOf(const void* block)
{
    return static_cast<unsigned char*>(const_cast<void*>(block)) - sizeof(HeapHeader);
}

// Whether a guarded header stands before the pointer; the bytes are only read when they may be.
bool IsManaged(const void* block)
{
    if (reinterpret_cast<uintptr_t>(block) < sizeof(HeapHeader) + 1) return false;
    const unsigned char* header = HeaderOf(block);
    if (Memory_IsPoisoned(header, sizeof(HeapHeader))) return false;
    HeapHeader h;
    std::memcpy(&h, header, sizeof h);
    return h.guard1 == kGuard1 && h.guard2 == kGuard2;
}

HeapHeader ReadHeader(const void* block)
{
    HeapHeader h;
    std::memcpy(&h, HeaderOf(block), sizeof h);
    return h;
}

// The offset-marker word before a pointer into a managed block, or 0 when there is none.
uint32_t OffsetMarker(const void* block)
{
    uintptr_t address = reinterpret_cast<uintptr_t>(block);
    if (address < sizeof(HeapHeader) + kMaxOffset + 4) return 0;
    const unsigned char* at = static_cast<const unsigned char*>(block) - 4;
    if (Memory_IsPoisoned(at, 4)) return 0;
    uint32_t word;
    std::memcpy(&word, at, 4);
    if (!(word & kOffsetMarkerBit) || (word & ~kOffsetMarkerBit) > kMaxOffset) return 0;
    const void* base = static_cast<const unsigned char*>(block) - (word & ~kOffsetMarkerBit);
    return IsManaged(base) ? word : 0;
}

void* AllocLocked(size_t size, bool clear)
{
    void* block = nullptr;
    if (size <= kMemoryPoolMaxBlock) {
        size_t blockSize = 0;
        block = MemoryPool_Take(size, &blockSize);
        if (block && clear) std::memset(block, 0, blockSize);
    }
    if (!block) {
        // A failed block ends the run (FailedAllocation.h).
        auto* raw = size > UINT32_MAX - sizeof(HeapHeader)
                        ? nullptr
                        : static_cast<unsigned char*>(std::malloc(size + sizeof(HeapHeader)));
        if (!raw) Memory_AllocationFailed(size);
        HeapHeader h{static_cast<uint32_t>(size), kGuard1, kGuard2, 0};
        std::memcpy(raw, &h, sizeof h);
        g_heapTotal += size;
        block = raw + sizeof(HeapHeader);
        if (clear) std::memset(block, 0, size);
    }
    if (MemoryLog_Active()) MemoryLog_Alloc(block, size);
    return block;
}

void FreeLocked(void* block)
{
    if (MemoryLog_Active()) MemoryLog_Free(block);
    int pool = MemoryPool_Owner(block);
    if (pool >= 0) {
        MemoryPool_Give(pool, block);
        return;
    }
    if (IsManaged(block)) {
        g_heapTotal -= ReadHeader(block).size;
        std::free(HeaderOf(block));
        return;
    }
    if (OffsetMarker(block)) return;   // points inside a managed block; its owner frees it
    std::free(block);
}

}  // namespace

void MemoryManager_Init(const char* commandLine)
{
    LockGuard guard;
    MemoryLog_Open(commandLine);
}

void* MemoryManager_Alloc(size_t size, const char* /*file*/, int /*line*/, bool clear)
{
    if (size == 0) return nullptr;
    LockGuard guard;
    return AllocLocked(size, clear);
}

void* MemoryManager_Realloc(void* block, size_t size, const char* file, int line)
{
    if (!block) return size == 0 ? nullptr : MemoryManager_Alloc(size, file, line, true);
    LockGuard guard;
    size_t usable;
    size_t copy;
    int pool = MemoryPool_Owner(block);
    if (pool >= 0) {
        usable = copy = MemoryPool_BlockSize(pool);
    } else if (IsManaged(block)) {
        usable = copy = ReadHeader(block).size;
    } else if (uint32_t marker = OffsetMarker(block)) {
        // The marker word itself counts as the usable size (it is never too small); only what is left of
        // the block behind the marker is copied.
        usable = marker;
        size_t offset = marker & ~kOffsetMarkerBit;
        size_t baseSize = ReadHeader(static_cast<unsigned char*>(block) - offset).size;
        copy = baseSize > offset ? baseSize - offset : 0;
    } else {
        Console_Output("Why are we reallocing a block that we didn't alloc?!\n");
        Process_Exit(1);
    }
    if (usable >= size) return block;
    void* fresh = AllocLocked(size, true);
    if (!fresh) return nullptr;
    std::memcpy(fresh, block, copy < size ? copy : size);
    FreeLocked(block);
    return fresh;
}

void* MemoryManager_ReallocPtr(void** variable, size_t size, const char* file, int line)
{
    void* result = MemoryManager_Realloc(*variable, size, file, line);
    if (result || size == 0) *variable = result;
    return result;
}

void MemoryManager_Free(void* block)
{
    if (!block) return;
    LockGuard guard;
    FreeLocked(block);
}

bool MemoryManager_IsOwnBlock(const void* block)
{
    if (!block) return false;
    LockGuard guard;
    if (MemoryPool_Owner(block) >= 0) return false;
    return IsManaged(block) || OffsetMarker(block) != 0;
}

size_t MemoryManager_PoolBlocksInUse()
{
    LockGuard guard;
    return MemoryPool_InUse();
}

size_t MemoryManager_HeapTotal()
{
    LockGuard guard;
    return g_heapTotal;
}

size_t MemoryManager_PoolBlockSize(const void* block)
{
    LockGuard guard;
    int pool = MemoryPool_Owner(block);
    return pool >= 0 ? MemoryPool_BlockSize(pool) : 0;
}

int MemoryManager_PushContext(const char* label)
{
    if (!Thread_IsMarked()) return 0;
    LockGuard guard;
    return MemoryLog_PushContext(label);
}

void MemoryManager_PopContext()
{
    if (!Thread_IsMarked()) return;
    LockGuard guard;
    MemoryLog_PopContext();
}

void MemoryManager_LogEvent(const char* format, ...)
{
    LockGuard guard;
    if (!MemoryLog_Active()) return;
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    MemoryLog_Event(text);
}

void MemoryManager_ReportTotal()
{
    size_t total = MemoryManager_HeapTotal();
    Console_Output("Total memory used = %d(0x%08lx) bytes\n", static_cast<int>(total),
                   static_cast<unsigned long>(total));
}

void MemoryManager_NextFrame() {}

void MemoryManager_OnMainLoop() {}

void MemoryManager_Shutdown()
{
    LockGuard guard;
    MemoryLog_Close();
}
