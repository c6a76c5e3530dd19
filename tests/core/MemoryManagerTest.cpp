// Memory manager: pool choice, guarded heap blocks, foreign pointers, reallocation, threads and the log.
#include "runner/core/MemoryManager.h"

#include "runner/core/BuiltinRegistry.h"
#include "runner/core/Console.h"
#include "runner/core/MemoryPoison.h"
#include "runner/core/ProcessExit.h"
#include "runner/core/ScriptValue.h"
#include "runner/core/StackTrace.h"
#include "runner/core/ThreadMark.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// Exercises the memory manager from outside: where a request lands, what freeing and reallocating
// do to the counters, and what the memory log writes. Baseline reads both counters when it is
// constructed, so it is declared before the allocations under test, and ExpectRestored is called
// once they are freed. The log tests allocate inside made-up script frames, built-ins and
// contexts, close the log with MemoryManager_Shutdown, and then compare the records from ReadLog
// with addresses and words built by hand. The built-ins take no script arguments here, so globals
// carry their block or array.
struct Baseline {
    size_t pool = MemoryManager_PoolBlocksInUse();
    size_t heap = MemoryManager_HeapTotal();
    void ExpectRestored() const
    {
        EXPECT_EQ(MemoryManager_PoolBlocksInUse(), pool);
        EXPECT_EQ(MemoryManager_HeapTotal(), heap);
    }
};

// Reads one of the four 32-bit words in the 16 bytes ahead of a heap block: index 0 is at block -
// 16 and index 3 at block - 4. Use it for heap blocks, as a pool block has no such header to read.
uint32_t WordBefore(const void* block, int index)
{
    uint32_t word;
    std::memcpy(&word, static_cast<const unsigned char*>(block) - 16 + 4 * index, 4);
    return word;
}

TEST(MemoryManager, SizesGoToTheRightPoolOrTheHeap)
{
    // A request for zero bytes gives null instead of a block.
    EXPECT_EQ(MEMORY_ALLOC(0, false), nullptr);
    struct Case { size_t size; size_t pool; };
    // Sizes on both sides of each pool's limit; a pool of 0 means the heap, which starts at 129
    // bytes.
    const Case cases[] = {{1, 8}, {8, 8}, {9, 16}, {16, 16}, {17, 32}, {32, 32}, {33, 64},
                          {64, 64}, {65, 128}, {128, 128}, {129, 0}, {5000, 0}};
    for (const Case& c : cases) {
        Baseline before;
        void* block = MEMORY_ALLOC(c.size, false);
        ASSERT_NE(block, nullptr) << c.size;
        EXPECT_EQ(MemoryManager_PoolBlockSize(block), c.pool) << c.size;
        // A pool block is aligned to its own size, a heap block to 16.
        EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % (c.pool ? c.pool : 16), 0u) << c.size;
        if (c.pool) {
            // Despite the name, this answers false for pool blocks: it recognises heap blocks by
            // the words ahead of them.
            EXPECT_FALSE(MemoryManager_IsOwnBlock(block));
            EXPECT_EQ(MemoryManager_PoolBlocksInUse(), before.pool + 1);
        } else {
            EXPECT_TRUE(MemoryManager_IsOwnBlock(block));
            // The header keeps the size asked for. Its last word is 0 for a block's start; a
            // pointer inside a block has an offset marker in that place.
            EXPECT_EQ(WordBefore(block, 0), c.size);
            EXPECT_EQ(WordBefore(block, 3), 0u);
            // The total counts the bytes asked for, without the header.
            EXPECT_EQ(MemoryManager_HeapTotal(), before.heap + c.size);
        }
        MemoryManager_Free(block);
        before.ExpectRestored();
    }
}

TEST(MemoryManager, ClearZeroesTheWholeBlockAndFreedBlocksComeBackFirst)
{
    for (size_t size : {size_t(3), size_t(100), size_t(300)}) {
        auto* first = static_cast<unsigned char*>(MEMORY_ALLOC(size, false));
        // A pool block is cleared to its full size, not just to the size asked for: 3 bytes check
        // 8, and 100 check 128.
        size_t span = MemoryManager_PoolBlockSize(first) ? MemoryManager_PoolBlockSize(first) : size;
        // Dirties the block so that the zeros found later must come from the clearing allocation.
        std::memset(first, 0xAB, span);
        MemoryManager_Free(first);
        auto* again = static_cast<unsigned char*>(MEMORY_ALLOC(size, true));
        // A pool hands out the block freed last; nothing of the kind is expected of the heap.
        if (size <= 128) {
            EXPECT_EQ(again, first);
        }
        for (size_t i = 0; i < span; ++i) ASSERT_EQ(again[i], 0) << size << " byte " << i;
        MemoryManager_Free(again);
    }
}

TEST(MemoryManager, NewChunkHandsOutBlocksFromTheHighestAddressDown)
{
    // Enough blocks to pass through at least one whole fresh chunk of the 8-byte pool (16,383 blocks).
    std::vector<uintptr_t> blocks(40000);
    for (auto& b : blocks) b = reinterpret_cast<uintptr_t>(MEMORY_ALLOC(8, false));
    size_t longest = 0, run = 0;
    for (size_t i = 1; i < blocks.size(); ++i) {
        // Counts neighbouring pairs in which the later block lies 8 bytes lower. A chunk of 16,383
        // blocks gives 16,382 such pairs. Blocks left over from earlier use may break the run, so
        // the longest one is kept.
        run = blocks[i] + 8 == blocks[i - 1] ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    EXPECT_GE(longest, 16382u);
    for (auto b : blocks) MemoryManager_Free(reinterpret_cast<void*>(b));
}

TEST(MemoryManager, ForeignAndNullPointers)
{
    Baseline before;
    MemoryManager_Free(nullptr);
    EXPECT_FALSE(MemoryManager_IsOwnBlock(nullptr));
    // The sizes cover small and large C blocks; freeing them must leave both of the manager's
    // counters as they were.
    for (size_t size : {size_t(1), size_t(24), size_t(4096)}) {
        void* foreign = std::malloc(size);
        EXPECT_FALSE(MemoryManager_IsOwnBlock(foreign));
        MemoryManager_Free(foreign);   // handed to the C heap: no crash, and no leak under the sanitizer
    }
    before.ExpectRestored();
}

TEST(MemoryManager, OffsetMarkerPointsInsideAManagedBlock)
{
    Baseline before;
    auto* block = static_cast<unsigned char*>(MEMORY_ALLOC(256, true));
    // The top bit marks the word as an offset, and the rest is the distance back to the block's
    // start, here 100 bytes. It sits in the 4 bytes just ahead of the inner pointer.
    uint32_t marker = 0x80000000u | 100;
    std::memcpy(block + 96, &marker, 4);
    void* inner = block + 100;
    EXPECT_TRUE(MemoryManager_IsOwnBlock(inner));
    MemoryManager_Free(inner);   // left alone: the block stays counted
    EXPECT_EQ(MemoryManager_HeapTotal(), before.heap + 256);
    // Reallocating an inner pointer returns it unchanged, even for a size far beyond the 256-byte
    // block, so the result says nothing about the room behind it.
    EXPECT_EQ(MEMORY_REALLOC(inner, 100000), inner);
    uint32_t tooFar = 0x80000000u | 8192;   // beyond the largest distance a marker may hold
    std::memcpy(block + 96, &tooFar, 4);
    EXPECT_FALSE(MemoryManager_IsOwnBlock(inner));
    // The start of the block is what really frees it.
    MemoryManager_Free(block);
    before.ExpectRestored();
}

TEST(MemoryManager, ReallocGrowsButNeverShrinks)
{
    Baseline before;
    EXPECT_EQ(MEMORY_REALLOC(nullptr, 0), nullptr);

    auto* small = static_cast<unsigned char*>(MEMORY_ALLOC(16, false));
    std::memset(small, 0x5C, 16);
    // A smaller size keeps the same block, and so does size 0, which does not free it.
    EXPECT_EQ(MEMORY_REALLOC(small, 12), small);
    EXPECT_EQ(MEMORY_REALLOC(small, 0), small);
    // One byte more than the 16-byte pool holds, so the contents move to the 32-byte pool.
    auto* grown = static_cast<unsigned char*>(MEMORY_REALLOC(small, 17));
    ASSERT_NE(grown, small);
    EXPECT_EQ(MemoryManager_PoolBlockSize(grown), 32u);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(grown[i], 0x5C);
    // The part past the old contents is zeroed up to the end of the new pool block, not just up to
    // byte 17.
    for (int i = 16; i < 32; ++i) EXPECT_EQ(grown[i], 0) << i;
    EXPECT_EQ(MemoryManager_PoolBlocksInUse(), before.pool + 1);   // the old block went back

    // Crosses from a pool to the heap; the contents must survive this move too.
    auto* big = static_cast<unsigned char*>(MEMORY_REALLOC(grown, 200));
    EXPECT_TRUE(MemoryManager_IsOwnBlock(big));
    EXPECT_EQ(big[0], 0x5C);
    EXPECT_EQ(MEMORY_REALLOC(big, 150), big);
    big = static_cast<unsigned char*>(MEMORY_REALLOC(big, 300));
    EXPECT_EQ(big[15], 0x5C);
    EXPECT_EQ(big[299], 0);
    // The total is 300 and not 500: the 200-byte block was released when its replacement was made.
    EXPECT_EQ(MemoryManager_HeapTotal(), before.heap + 300);
    EXPECT_EQ(MemoryManager_PoolBlocksInUse(), before.pool);

    void* variable = big;
    // This form also stores the new address through the pointer it is given, so the variable never
    // keeps the old one.
    void* result = MemoryManager_ReallocPtr(&variable, 1000, __FILE__, __LINE__);
    EXPECT_EQ(variable, result);
    MemoryManager_Free(variable);

    // Reallocating null acts as an allocation that clears: 40 bytes land in the 64-byte pool, and
    // all 64 are zero.
    auto* fresh = static_cast<unsigned char*>(MEMORY_REALLOC(nullptr, 40));
    for (int i = 0; i < 64; ++i) EXPECT_EQ(fresh[i], 0);
    MemoryManager_Free(fresh);
    before.ExpectRestored();
}

struct ExitCalled {
    int code;
};
// Throwing keeps the process alive and takes control back to the test from the point where it
// would have ended.
void ThrowOnExit(int code) { throw ExitCalled{code}; }
// The user pointer is the string that was registered together with the listener.
void CollectConsole(const char* text, void* user) { static_cast<std::string*>(user)->append(text); }

TEST(MemoryManager, ReallocOfAForeignPointerEndsTheProcess)
{
    std::string console;
    Console_SetListenerTestSeam(CollectConsole, &console);
    Process_SetExitTestSeam(ThrowOnExit);
    void* foreign = std::malloc(32);
    int code = 0;
    try {
        MEMORY_REALLOC(foreign, 64);
    } catch (const ExitCalled& e) {
        code = e.code;
    }
    // Both seams are removed before the checks, since the listener points at a local string. The
    // foreign block still belongs to the test, which frees it with the C heap.
    Process_SetExitTestSeam(nullptr);
    Console_SetListenerTestSeam(nullptr, nullptr);
    std::free(foreign);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(console, "Why are we reallocing a block that we didn't alloc?!\n");
    // The lock was left on the way out: another thread can still allocate.
    std::thread other([] { MemoryManager_Free(MEMORY_ALLOC(10, false)); });
    // The join would hang if the failed reallocation had kept the lock.
    other.join();
}

TEST(MemoryManager, ThreadsShareThePoolsSafely)
{
    Baseline before;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t] {
            std::vector<void*> held;
            for (int i = 0; i < 5000; ++i) {
                // Sizes run from 1 to 200, so the threads mix the pools with the heap: t = 1, i =
                // 0 asks for 12 bytes.
                size_t size = 1 + size_t((i * 37 + t * 11) % 200);
                auto* block = static_cast<unsigned char*>(MEMORY_ALLOC(size, false));
                block[0] = static_cast<unsigned char>(t);
                held.push_back(block);
                // Each third step frees the oldest block held, so frees interleave with
                // allocations. That is 1,666 frees in the loop, and the other 3,334 blocks go
                // afterwards.
                if (i % 3 == 2) {
                    MemoryManager_Free(held.front());
                    held.erase(held.begin());
                }
            }
            for (void* block : held) MemoryManager_Free(block);
        });
    }
    for (auto& thread : threads) thread.join();
    // The counters are compared after the joins, when no thread can still change them.
    before.ExpectRestored();
}

#if defined(VEXA_ASAN)
TEST(MemoryManagerDeathTest, SanitizerCatchesUseAndDoubleFreeOfPoolBlocks)
{
    // Freed pool blocks are poisoned, which is what the sanitizer reports. The volatile read keeps
    // the compiler from dropping the access.
    EXPECT_DEATH(
        {
            auto* block = static_cast<volatile char*>(MEMORY_ALLOC(24, false));
            MemoryManager_Free(const_cast<char*>(block));
            (void)block[3];
        },
        "use-after-poison");
    // A second free is reported with the same words, because it touches the poisoned block.
    EXPECT_DEATH(
        {
            void* block = MEMORY_ALLOC(24, false);
            MemoryManager_Free(block);
            MemoryManager_Free(block);
        },
        "use-after-poison");
}
#endif

// --- memory log -------------------------------------------------------------------------------------

struct Record {
    // The four characters that open a record, such as ALLC or FREE.
    std::string tag;
    // The payload alone, without the 8 bytes of tag and length.
    std::string body;
};

// Splits the log into records of a 4-byte tag, a 4-byte length and that many bytes of body. Shut
// the manager down first, so that the file is complete.
std::vector<Record> ReadLog(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<Record> records;
    size_t at = 0;
    while (at + 8 <= bytes.size()) {
        uint32_t length;
        std::memcpy(&length, bytes.data() + at + 4, 4);
        // A record cut short ends the loop with at short of the end, which the check below
        // reports.
        if (at + 8 + length > bytes.size()) break;
        records.push_back({bytes.substr(at, 4), bytes.substr(at + 8, length)});
        at += 8 + length;
    }
    EXPECT_EQ(at, bytes.size()) << "trailing bytes in the log";
    return records;
}

std::string Words(std::initializer_list<uint32_t> words)
{
    std::string out;
    for (uint32_t w : words) out.append(reinterpret_cast<const char*>(&w), 4);   // x86-64 is little-endian
    return out;
}

// An address as the log writes it: the high 32 bits first, then the low ones, so it is not simply
// a 64-bit little-endian number.
std::string AddressField(const void* block)
{
    uint64_t address = reinterpret_cast<uintptr_t>(block);
    return Words({uint32_t(address >> 32), uint32_t(address)});
}

// A built-in that allocates, run through the call gate so that it is the running built-in.
void* g_allocated = nullptr;
// The size 20 returns in the ALLC record that the log test expects.
void AllocatingBuiltin(ScriptValue&, CInstance*, CInstance*, int, ScriptValue*) { g_allocated = MEMORY_ALLOC(20, false); }

// Script frames as compiled functions link them: `count` frames, innermost "scr_inner" at statement 10.
template <typename Body> void InScripts(int count, Body body)
{
    if (count == 0) return body();
    // The outermost frame is made first: a count of 2 links "scr_outer" at statement 11, then
    // "scr_inner" at 10. Each scope stays alive while the deeper calls and the body run.
    StackFrameScope frame(count % 2 ? "scr_inner" : "scr_outer", 10 + count - 1);
    InScripts(count - 1, body);
}

// A built-in that stores an element past a row's end: its blocks are the built-in's.
ScriptValue* g_array = nullptr;
void StoringBuiltin(ScriptValue&, CInstance*, CInstance*, int, ScriptValue*)
{
    ScriptValue v = Value_MakeReal(2);
    // An index combines row and item: this one is item 200 of row 1, so the row must grow to 201
    // items.
    Value_SetIndexed(g_array, &v, 1 * ARRAY_ROW_STRIDE + 200);
}

class MemoryLogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Starts from an empty registry, so that the numbers below belong to these two built-ins.
        Code_Function_Free();
        // The call returns one more than the built-in's number, hence the subtraction.
        builtin = Code_Function_Add("draw_text", AllocatingBuiltin, 0, 0) - 1; // before the log opens
        storing = Code_Function_Add("array_store", StoringBuiltin, 0, 0) - 1;
        // The process id keeps test processes that run side by side from sharing a log file.
        path = ::testing::TempDir() + "memlog_" + std::to_string(getpid()) + ".bin";
        std::string commandLine = "vexa -game data.win -memlog " + path + " -headless";
        MemoryManager_Init(commandLine.c_str());
        // Names and script frames are recorded for a marked thread; without this the main thread's
        // records would have no context.
        Thread_MarkMain();
    }
    void TearDown() override
    {
        Thread_ClearMark();
        // The tests have shut the log down already, so a second shutdown has to be harmless. The
        // file is removed after it.
        MemoryManager_Shutdown();
        Code_Function_Free();
        std::remove(path.c_str());
    }
    // The numbers that Code_CallBuiltin takes to run the two built-ins.
    int32_t builtin = -1, storing = -1;
    std::string path;
};

TEST_F(MemoryLogTest, WritesNamesAllocationsFreesAndEvents)
{
    // Two script frames, the inner one calling draw_text.
    InScripts(2, [&] {
        ScriptValue result = Value_MakeUndefined();
        Code_CallBuiltin(nullptr, nullptr, result, 0, builtin, nullptr);
    });
    void* first = g_allocated;
    // The context pushed here names the next allocation, which is made outside any built-in.
    EXPECT_EQ(MemoryManager_PushContext("RoomLoad"), 1);
    void* second = MEMORY_ALLOC(300, false);
    MemoryManager_PopContext();
    MemoryManager_Free(first);
    MemoryManager_LogEvent("room %d", 7);
    std::thread other([] { MemoryManager_Free(MEMORY_ALLOC(4, false)); });   // unmarked: no context
    other.join();
    MemoryManager_Free(second);
    MemoryManager_Shutdown();

    std::vector<Record> log = ReadLog(path);
    // Three names and an allocation, one name and an allocation, a free, an event, the other
    // thread's allocation and free, and the last free.
    ASSERT_EQ(log.size(), 11u);
    const std::pair<const char*, const char*> names[] = {
        {"NAME", "draw_text"}, {"NAME", "scr_inner"}, {"NAME", "scr_outer"}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(log[i].tag, names[i].first);
        EXPECT_EQ(log[i].body, names[i].second);
    }
    EXPECT_EQ(log[3].tag, "ALLC");
    // After the address come the size 20, a zero word, the context's name id 0, the frame count 2,
    // and a pair of name id and statement for each frame, innermost first. Ids follow the order of
    // the NAME records, and a name is written ahead of the record that first uses it.
    EXPECT_EQ(log[3].body, AddressField(first) + Words({20, 0, 0, 2, 1, 10, 2, 11}));
    EXPECT_EQ(log[4].tag, "NAME");
    EXPECT_EQ(log[4].body, "RoomLoad");
    // "RoomLoad" is the fourth name, so its id is 3; no script frame is active, so the count is 0.
    EXPECT_EQ(log[5].body, AddressField(second) + Words({300, 0, 3, 0}));
    EXPECT_EQ(log[6].tag, "FREE");
    EXPECT_EQ(log[6].body, AddressField(first));
    EXPECT_EQ(log[7].tag, "EVNT");
    EXPECT_EQ(log[7].body, "room 7");
    EXPECT_EQ(log[8].tag, "ALLC");
    // Skips the 8 address bytes, as the test does not know the other thread's block. The id
    // 0xFFFFFFFF stands for no context.
    EXPECT_EQ(log[8].body.substr(8), Words({4, 0, 0xFFFFFFFF, 0}));
    EXPECT_EQ(log[9].tag, "FREE");
    EXPECT_EQ(log[10].body, AddressField(second));
}

TEST_F(MemoryLogTest, AnArrayGrowsByJustTheItemsItMakesWhileTheLogRecords)
{
    // Each growth past the block asks for the row's new length, so the log shows the sizes a row grows by
    // one item at a time (a pool block's spare room taken without a record); without the log the block grows
    // to twice its size.
    ScriptValue filled = Value_MakeUndefined();
    std::vector<uint64_t> blocks;
    for (int32_t i = 0; i < 40; ++i) {
        ScriptValue v = Value_MakeReal(i);
        Value_SetIndexed(&filled, &v, i);
        uint64_t at = reinterpret_cast<uintptr_t>(filled.arr->rows[0].items);
        // Notes an address just when it changes, giving one entry for each block the row has lived
        // in.
        if (blocks.empty() || blocks.back() != at) blocks.push_back(at);
    }
    EXPECT_EQ(filled.arr->rows[0].capacity, 40);
    Value_Free(&filled);
    MemoryManager_Shutdown();
    std::vector<uint32_t> sizes; // of the row's item blocks, in the order they were made
    for (const Record& r : ReadLog(path)) {
        // Once all blocks are matched the rest is skipped, which also keeps the index into blocks
        // below in range.
        if (r.tag != "ALLC" || sizes.size() == blocks.size()) continue;
        uint32_t high, low, size;
        std::memcpy(&high, r.body.data(), 4);
        std::memcpy(&low, r.body.data() + 4, 4);
        std::memcpy(&size, r.body.data() + 8, 4);
        // Blocks are matched strictly in the order they were made, each against the next address
        // expected.
        if ((uint64_t(high) << 32 | low) == blocks[sizes.size()]) sizes.push_back(size);
    }
    ASSERT_EQ(sizes.size(), blocks.size());
    // One item takes 16 bytes. Three items ask for 48 and get a 64-byte pool block, so the fourth
    // fits without a record and the next size logged is 80.
    EXPECT_EQ(sizes.front(), 16u);
    EXPECT_EQ(sizes.back(), 40u * 16);
    for (size_t k = 1; k < sizes.size(); ++k) {
        EXPECT_GT(sizes[k], sizes[k - 1]);
        EXPECT_EQ(sizes[k] % 16, 0u);
    }
    // The log is closed by now, so the same 40 stores leave the row with spare capacity.
    ScriptValue quiet = Value_MakeUndefined();
    for (int32_t i = 0; i < 40; ++i) {
        ScriptValue v = Value_MakeReal(i);
        Value_SetIndexed(&quiet, &v, i);
    }
    EXPECT_GT(quiet.arr->rows[0].capacity, 40);
    Value_Free(&quiet);
}

// The blocks an element's store makes (the rows' block, a row's items) carry the label "Array Set Value",
// outside a built-in; inside one its name is the context still, and past the store the label is gone.
TEST_F(MemoryLogTest, AnElementsStoreLabelsItsBlocksArraySetValue)
{
    ScriptValue filled = Value_MakeUndefined();
    ScriptValue v = Value_MakeReal(1);
    // Item 30 of row 1 in an undefined value: the store has to make both the block of rows and the
    // items of that row.
    Value_SetIndexed(&filled, &v, 1 * ARRAY_ROW_STRIDE + 30);
    const void* rows = filled.arr->rows;
    const void* items = filled.arr->rows[1].items;
    g_array = &filled;
    ScriptValue result = Value_MakeUndefined();
    Code_CallBuiltin(nullptr, nullptr, result, 0, storing, nullptr); // grows row 1 to 201 items
    const void* grown = filled.arr->rows[1].items;
    // Allocated after the store and outside a built-in, to show that the label does not linger.
    void* after = MEMORY_ALLOC(300, false);
    MemoryManager_Free(after);
    Value_Free(&filled);
    MemoryManager_Shutdown();

    std::map<std::string, uint32_t> ids;
    std::vector<std::pair<const void*, uint32_t>> blocks; // each block made, with its context name's id
    for (const Record& r : ReadLog(path)) {
        // Rebuilds the log's numbering: the first NAME is 0, the next 1, and so on.
        if (r.tag == "NAME") ids.emplace(r.body, uint32_t(ids.size()));
        // The name id sits at byte 16, after the address, the size and one more word, so a body
        // needs at least 20 bytes.
        if (r.tag != "ALLC" || r.body.size() < 20) continue;
        uint32_t high, low, name;
        std::memcpy(&high, r.body.data(), 4);
        std::memcpy(&low, r.body.data() + 4, 4);
        std::memcpy(&name, r.body.data() + 16, 4);
        blocks.emplace_back(reinterpret_cast<const void*>(uintptr_t(uint64_t(high) << 32 | low)), name);
    }
    // A freed block's place may be taken again: the first block made there, or the last.
    auto first = [&](const void* at) {
        for (const auto& [block, name] : blocks)
            if (block == at) return name;
        // Means the block was not found, and is kept apart from 0xFFFFFFFF, which is a real
        // answer: no context.
        return 0xEEEEEEEEu;
    };
    auto last = [&](const void* at) {
        for (auto it = blocks.rbegin(); it != blocks.rend(); ++it)
            if (it->first == at) return it->second;
        return 0xEEEEEEEEu;
    };
    // Checked first because looking up a missing name with [] would insert it with id 0.
    ASSERT_EQ(ids.count("Array Set Value"), 1u);
    const uint32_t label = ids["Array Set Value"];
    EXPECT_EQ(first(rows), label);
    EXPECT_EQ(first(items), label);
    // The built-in's own name wins over the store's label while it runs.
    EXPECT_EQ(last(grown), ids["array_store"]);
    EXPECT_EQ(last(after), 0xFFFFFFFFu);
}

TEST_F(MemoryLogTest, FileNameEndsAtTheFirstSpace)
{
    MemoryManager_LogEvent("start");
    MemoryManager_Shutdown();
    std::vector<Record> log = ReadLog(path);
    // The command line goes on with " -headless" after the path, so the file is found under this
    // name just because the option's value stopped at the space.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].body, "start");
}

TEST_F(MemoryLogTest, RecordPastItsBufferDropsTheRest)
{
    std::string console;
    Console_SetListenerTestSeam(CollectConsole, &console);
    void* block = nullptr;
    InScripts(2100, [&] { block = MEMORY_ALLOC(1, false); }); // 24 + 2048 x 8 bytes: more than a record holds
    // The listener is removed before the string it writes to goes out of scope.
    Console_SetListenerTestSeam(nullptr, nullptr);
    MemoryManager_Free(block);
    MemoryManager_Shutdown();
    EXPECT_NE(console.find("block too big (> 16384 bytes)\n"), std::string::npos);
    std::vector<Record> log = ReadLog(path);
    // The frames alternate between two script names, so 2,100 of them still need just two NAME
    // records.
    ASSERT_EQ(log.size(), 4u);   // two names, the cut record, the free
    EXPECT_EQ(log[2].tag, "ALLC");
    // The full record would take 16,408 bytes; it is cut at the limit, and its length field
    // matches what was written, so the FREE after it can still be read.
    EXPECT_EQ(log[2].body.size(), 16384u);
}

}  // namespace
