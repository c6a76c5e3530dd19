// The debugger's value and data-structure writers and its edits, as golden bytes.
#include <gtest/gtest.h>

#include "runner/ds/DSGrid.h"
#include "runner/ds/DSHandles.h"
#include "runner/ds/DSList.h"
#include "runner/ds/DSMap.h"
#include "runner/ds/DSQueue.h"
#include "runner/ds/DSServices.h"
#include "runner/ds/DSStack.h"
#include "runner/ds/DSState.h"
#include "runner/services/debugger/DebugValues.h"
#include "tests/core/TestValues.h"
#include "tests/services/DebugTestSupport.h"

namespace {

// Checks the bytes that the debugger's writers produce for single values and for lists, stacks,
// grids, maps and queues, and that its edits change existing items alone. The tests fill a
// structure, write it into a ByteWriter from a given start and read it back with ReplyReader,
// usually ending with a check that no bytes are left. The container replies give total sizes
// first, then how many items follow. Handles and structures are process-wide and are dropped after
// each test, which the checks on absent ids rely on.
class DebugValues : public ::testing::Test {
protected:
    void TearDown() override
    {
        Debug_DropHandles();
        DS_Reset();
    }
    // Takes the reader by reference, so the caller goes on after the n values. Each one is a kind
    // word and an 8-byte double.
    std::vector<double> Reals(ReplyReader& r, int n)
    {
        std::vector<double> out;
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(r.U32(), uint32_t(VALUE_REAL));
            out.push_back(r.F64());
        }
        return out;
    }
};

TEST_F(DebugValues, ValuesByKind)
{
    ByteWriter w;
    ScriptValue s;
    Value_InitString(&s, "ab");
    Debug_WriteValue(&s, w);
    Value_Release(&s);
    // Kind 1, then length 3, which counts the terminating zero, then the bytes.
    EXPECT_EQ(w.bytes, (std::vector<uint8_t>{1, 0, 0, 0, 3, 0, 0, 0, 'a', 'b', 0}));

    w.Clear();
    ScriptValue i = Value_MakeUndefined();
    i.kind = VALUE_INT32;
    i.i32 = 5;
    Debug_WriteValue(&i, w);
    ScriptValue u = Value_MakeUndefined();
    Debug_WriteValue(&u, w);
    // Two values in a row: kind 7 with its payload 5, then kind 5, undefined, which has no
    // payload.
    EXPECT_EQ(w.bytes, (std::vector<uint8_t>{7, 0, 0, 0, 5, 0, 0, 0, 5, 0, 0, 0}));
}

TEST_F(DebugValues, ArraysGoOutAsHandlesThatGoStale)
{
    ScriptValue a = Value_MakeUndefined();
    ScriptValue one = Num(1);
    // Setting an element turns the undefined value into an array.
    Value_SetIndexed(&a, &one, 0);
    ASSERT_EQ(a.Kind(), uint32_t(VALUE_ARRAY));
    ByteWriter w;
    Debug_WriteValue(&a, w);
    ReplyReader r(w.bytes);
    EXPECT_EQ(r.U32(), uint32_t(VALUE_ARRAY));
    uint64_t handle = r.U64();
    EXPECT_NE(handle, uint64_t(reinterpret_cast<uintptr_t>(a.arr))); // never the address
    EXPECT_EQ(Debug_ArrayOfHandle(handle), a.arr);
    Debug_DropHandles();
    // The array itself is still alive here; it is the handle that has gone stale, so a client
    // holding an old one gets null and not memory.
    EXPECT_EQ(Debug_ArrayOfHandle(handle), nullptr);
    EXPECT_EQ(Debug_ArrayOfHandle(0x1234), nullptr);
    Value_Free(&a);
}

TEST_F(DebugValues, ListRangesAndBadIndices)
{
    int32_t list = DS_CreateList();
    for (int n = 0; n < 3; ++n) {
        ScriptValue v = Num(n + 10);
        DS_GetList(list)->Add(&v);
    }
    // The list holds 10, 11, 12. A start of 2 leaves one item, 12; 5 is past the end and gives
    // none; -1 is taken as the beginning and gives all three. The total of 3 is written in each
    // case.
    struct Case {
        int32_t start;
        uint32_t count;
    } cases[] = {{0, 3}, {2, 1}, {5, 0}, {-1, 3}};
    for (const Case& c : cases) {
        ByteWriter w;
        Debug_SendListContents(w, list, c.start);
        ReplyReader r(w.bytes);
        EXPECT_EQ(r.U32(), 3u);
        EXPECT_EQ(r.U32(), c.count) << c.start;
        std::vector<double> got = Reals(r, int(c.count));
        if (c.count) {
            EXPECT_EQ(got[0], c.start == 2 ? 12 : 10);
        }
        EXPECT_EQ(r.Left(), 0u);
    }
    ByteWriter w;
    Debug_SendListContents(w, 7, 0);
    // No list has index 7: a single word of all ones stands in place of the total, and no item
    // count follows.
    EXPECT_EQ(w.bytes, (std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0xFF}));
}

TEST_F(DebugValues, StackFromTheTopAndGridColumns)
{
    int32_t stack = DS_AllocStackSlot();
    for (int n = 1; n <= 3; ++n) {
        ScriptValue v = Num(n);
        DS_GetStack(stack)->Push(&v);
    }
    ByteWriter w;
    Debug_SendStackContents(w, stack, 1);
    ReplyReader r(w.bytes);
    EXPECT_EQ(r.U32(), 3u);
    EXPECT_EQ(r.U32(), 2u);
    // The top is 3, the last value pushed. Starting at 1 skips it, leaving 2 and then 1.
    EXPECT_EQ(Reals(r, 2), (std::vector<double>{2, 1}));

    int32_t grid = DS_AllocGridSlot(30, 30);
    for (int y = 0; y < 30; ++y) {
        // Column 4 holds its own row numbers, so the last of the 30 values read back must be 29.
        ScriptValue v = Num(y);
        DS_GetGrid(grid)->SetCell(4, y, &v);
    }
    // Columns run from 0 to 29. Both -1 and 30 give no column, yet the grid's size is still sent.
    struct Case {
        int32_t column;
        uint32_t columns;
    } cases[] = {{-1, 0}, {4, 1}, {30, 0}};
    for (const Case& c : cases) {
        ByteWriter g;
        Debug_SendGridContents(g, grid, c.column);
        ReplyReader gr(g.bytes);
        EXPECT_EQ(gr.U32(), 30u);
        EXPECT_EQ(gr.U32(), 30u);
        EXPECT_EQ(gr.U32(), c.columns);
        if (c.columns) {
            EXPECT_EQ(Reals(gr, 30)[29], 29);
        }
        EXPECT_EQ(gr.Left(), 0u) << c.column;
    }
}

TEST_F(DebugValues, MapCountMatchesTheEntriesWritten)
{
    int32_t map = DS_CreateMap();
    for (int n = 0; n < 3; ++n) DS_MapAddReal(map, std::to_string(n).c_str(), n);
    ByteWriter w;
    Debug_SendMapContents(w, map, 1);
    ReplyReader r(w.bytes);
    EXPECT_EQ(r.U32(), 3u);
    // Three entries less the one skipped by the start index. The loop then reads exactly that many
    // pairs, so a count that disagrees with the data fails at the end.
    uint32_t count = r.U32();
    EXPECT_EQ(count, 2u);
    for (uint32_t i = 0; i < count; ++i) {
        EXPECT_EQ(r.U32(), uint32_t(VALUE_STRING));
        r.String();
        EXPECT_EQ(r.U32(), uint32_t(VALUE_REAL));
        r.F64();
    }
    EXPECT_EQ(r.Left(), 0u);
}

TEST_F(DebugValues, EditsReplaceOnlyExistingItems)
{
    int32_t queue = DS_AllocQueueSlot();
    for (int n = 0; n < 3; ++n) {
        ScriptValue v = Num(n);
        DS_GetQueue(queue)->Enqueue(&v);
    }
    ScriptValue nine = Num(9);
    // Three items have indices 0 to 2, so 3 is refused and does not append.
    EXPECT_FALSE(Debug_SetQueueItem(queue, 3, &nine));
    EXPECT_TRUE(Debug_SetQueueItem(queue, 2, &nine));
    // Items() is the raw storage, so the logical index 2 has to be added to the head.
    EXPECT_EQ(DS_GetQueue(queue)->Items()[DS_GetQueue(queue)->HeadIndex() + 2].real, 9);
    // Neither this list nor the grid below exists, so the edit reports failure and creates
    // nothing.
    EXPECT_FALSE(Debug_SetListItem(5, 0, &nine));
    EXPECT_FALSE(Debug_SetGridCell(0, 0, 0, &nine));
    ScriptValue text;
    Value_InitString(&text, "new");
    int32_t list = DS_CreateList();
    DS_GetList(list)->Add(&nine);
    // An edit may change an item's kind: the real 9 becomes a string.
    EXPECT_TRUE(Debug_SetListItem(list, 0, &text));
    EXPECT_STREQ(Value_GetStringText(&DS_GetList(list)->Items()[0]), "new");
    Value_Release(&text);
}

} // namespace
