// Script values: copy-on-write arrays, reference counts, growth and release.
#include "runner/core/GameState.h"
#include "runner/core/MemoryManager.h"
#include "runner/core/ScriptValue.h"
#include "tests/core/TestValues.h"
#include "tests/core/ValueTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

class ValueTest : public ::testing::Test {
protected:
    void SetUp() override { poolBaseline_ = MemoryManager_PoolBlocksInUse(); }
    void TearDown() override
    {
        for (ScriptValue* v : {&a, &b, &c}) Value_Free(v);
        // Every holder, text and item block the test made is back in its pool.
        EXPECT_EQ(MemoryManager_PoolBlocksInUse(), poolBaseline_);
    }
    ScriptValue a = Value_MakeUndefined(), b = Value_MakeUndefined(), c = Value_MakeUndefined();
    size_t poolBaseline_ = 0;
};

TEST_F(ValueTest, StoreIntoSharedCopyLeavesOwnerUnchanged)
{
    ScriptValue one = Num(1), two = Num(2);
    Value_SetIndexed(&a, &one, 0);
    ASSERT_EQ(a.Kind(), VALUE_ARRAY);
    EXPECT_EQ(a.arr->owner, &a);

    Value_Assign(&b, &a);
    RefArray* shared = a.arr;
    EXPECT_EQ(shared->refCount, 2);
    EXPECT_EQ(shared->owner, &a); // the copy does not take over ownership

    Value_SetIndexed(&b, &two, 0);
    EXPECT_NE(b.arr, shared);
    EXPECT_EQ(shared->refCount, 1);
    EXPECT_EQ(b.arr->refCount, 1);
    EXPECT_EQ(b.arr->owner, &b);
    EXPECT_EQ(a.arr->rows[0].items[0].real, 1.0);
    EXPECT_EQ(b.arr->rows[0].items[0].real, 2.0);
}

TEST_F(ValueTest, OwnerWritesInPlaceAndSharersSeeIt)
{
    ScriptValue one = Num(1), two = Num(2);
    Value_SetIndexed(&a, &one, 0);
    Value_Assign(&b, &a);
    Value_SetIndexed(&a, &two, 0);
    EXPECT_EQ(a.arr, b.arr);
    EXPECT_EQ(b.arr->rows[0].items[0].real, 2.0);
}

TEST_F(ValueTest, WriteGrowsRowsAndColumnsFillingWithRealZero)
{
    ScriptValue seven = Num(7);
    Value_SetIndexed(&a, &seven, 2 * ARRAY_ROW_STRIDE + 3);
    RefArray* arr = a.arr;
    ASSERT_EQ(arr->rowCount, 3);
    EXPECT_EQ(arr->rows[0].length, 0);
    EXPECT_EQ(arr->rows[1].length, 0);
    ASSERT_EQ(arr->rows[2].length, 4);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(arr->rows[2].items[i].Kind(), VALUE_REAL);
        EXPECT_EQ(arr->rows[2].items[i].real, 0.0);
    }
    EXPECT_EQ(arr->rows[2].items[3].real, 7.0);
}

TEST_F(ValueTest, AFillPastTheEndReadsAsItsLengthButMovesItsItemsSeldom)
{
    // Each store one past the row's end makes the row one longer, as a script sees it; the row's block
    // doubles when it is full, so it moves a few dozen times in a whole row, not once a store.
    // Rows grow the same way.
    int moves = 0, rowMoves = 0;
    const ScriptValue* items = nullptr;
    const RefArrayRow* rows = nullptr;
    for (int32_t i = 0; i < ARRAY_ROW_STRIDE; ++i) {
        ScriptValue v = Num(i);
        Value_SetIndexed(&a, &v, i);
        const RefArrayRow& row = a.arr->rows[0];
        ASSERT_EQ(row.length, i + 1);
        ASSERT_GE(row.capacity, row.length);
        if (row.items != items) ++moves;
        items = row.items;
    }
    EXPECT_LT(moves, 30);
    for (int32_t i = 0; i < ARRAY_ROW_STRIDE; ++i) ASSERT_EQ(a.arr->rows[0].items[i].real, double(i));
    for (int32_t r = 0; r < 2000; ++r) {
        ScriptValue v = Num(r);
        Value_SetIndexed(&b, &v, r * ARRAY_ROW_STRIDE + 1);
        ASSERT_EQ(b.arr->rowCount, r + 1);
        ASSERT_EQ(b.arr->rows[r].length, 2);
        EXPECT_EQ(b.arr->rows[r].items[0].real, 0.0); // the gap reads as real 0
        if (b.arr->rows != rows) ++rowMoves;
        rows = b.arr->rows;
    }
    EXPECT_LT(rowMoves, 30);
    // A copy holds just the length; its growth starts from there.
    Value_Assign(&c, &a);
    ScriptValue v = Num(-1);
    Value_SetIndexed(&c, &v, 0);
    EXPECT_EQ(c.arr->rows[0].length, ARRAY_ROW_STRIDE);
    EXPECT_EQ(a.arr->rows[0].items[0].real, 0.0);
}

TEST_F(ValueTest, AnArrayAnItemOwnsStaysOwnedWhenTheRowMoves)
{
    // Item 0 owns an inner array; the row then grows until its block moves: the item that owns the inner
    // array is still its owner, so a store through it writes in place and a value sharing it sees the store.
    ScriptValue one = Num(1), two = Num(2);
    Value_SetIndexed(&b, &one, 0); // b: [1]
    Value_SetIndexed(&a, &b, 0);   // a[0] holds b's array, which b owns
    ScriptValue* item = &a.arr->rows[0].items[0];
    Value_Free(&b);                 // now the item alone holds it
    Value_SetIndexed(item, &one, 1); // the item writes, so it owns it
    ASSERT_EQ(item->arr->owner, item);
    const ScriptValue* before = a.arr->rows[0].items;
    for (int32_t i = 1; a.arr->rows[0].items == before; ++i) Value_SetIndexed(&a, &one, i);
    item = &a.arr->rows[0].items[0];
    EXPECT_EQ(item->arr->owner, item);
    Value_Assign(&c, item); // c shares the inner array; the owner's store is seen through c
    Value_SetIndexed(item, &two, 0);
    EXPECT_EQ(c.arr, item->arr);
    EXPECT_EQ(c.arr->rows[0].items[0].real, 2.0);
}

TEST(ValueIndex, SplitsByTruncatingDivision)
{
    struct Case { int32_t index, row, column; } cases[] = {
        {0, 0, 0}, {31999, 0, 31999}, {32000, 1, 0}, {64001, 2, 1}, {-1, 0, -1}, {-32001, -1, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ArrayIndex_Row(c.index), c.row) << c.index;
        EXPECT_EQ(ArrayIndex_Column(c.index), c.column) << c.index;
    }
}

TEST_F(ValueTest, NegativeIndexWritesNothing)
{
    ScriptValue one = Num(1);
    g_ArrayOutOfRange = {};
    EXPECT_EQ(Value_ArrayElementForWrite(&a, -1), nullptr);
    ASSERT_EQ(a.Kind(), VALUE_ARRAY);
    EXPECT_EQ(a.arr->rowCount, 0);
    Value_SetIndexed(&a, &one, -1);
    EXPECT_EQ(a.arr->rowCount, 0);
    EXPECT_TRUE(g_ArrayOutOfRange.flag);
    EXPECT_EQ(g_ArrayOutOfRange.column, -1);
}

TEST_F(ValueTest, ReleasingSharedArrayOnlyDropsCountAndOwnership)
{
    ScriptValue one = Num(1);
    Value_SetIndexed(&a, &one, 0);
    Value_Assign(&b, &a);
    RefArray* shared = a.arr;
    Value_Free(&a);
    EXPECT_EQ(shared->refCount, 1);
    EXPECT_EQ(shared->owner, nullptr);
    // An ownerless holder is adopted by the next value that reads it.
    Value_CopyIndexed(&c, &b, 0);
    EXPECT_EQ(shared->owner, &b);
}

TEST_F(ValueTest, ReleaseFreesStringsWithTheLastReferenceOnly)
{
    size_t before = MemoryManager_PoolBlocksInUse();
    Value_SetString(&a, "shared text");
    Value_Assign(&b, &a);
    EXPECT_EQ(a.str, b.str);
    EXPECT_EQ(a.str->refCount, 2);
    size_t held = MemoryManager_PoolBlocksInUse();
    EXPECT_GT(held, before);
    Value_Free(&a);
    EXPECT_EQ(MemoryManager_PoolBlocksInUse(), held);
    EXPECT_STREQ(Value_GetStringText(&b), "shared text");
    Value_Free(&b);
    EXPECT_EQ(MemoryManager_PoolBlocksInUse(), before);
}

// Texts of every size round the pool limit, made from a text and as a buffer, and a holder whose text was
// set from elsewhere: each reads back whole and gives every pool and heap byte back when released.
TEST_F(ValueTest, StringsOfAnySizeReadBackAndFreeEverything)
{
    size_t heapBefore = MemoryManager_HeapTotal();
    for (size_t n : {0u, 1u, 15u, 16u, 100u, 111u, 112u, 113u, 128u, 4000u}) {
        std::string text(n, 'q');
        Value_SetString(&a, text.c_str());
        ASSERT_NE(a.str, nullptr);
        EXPECT_EQ(a.str->length, int32_t(n));
        EXPECT_EQ(std::string(Value_GetStringText(&a)), text);

        RefString* buffer = RefString_CreateBuffer(int32_t(n));
        ASSERT_NE(buffer, nullptr);
        EXPECT_EQ(buffer->length, int32_t(n));
        EXPECT_EQ(buffer->text[n], '\0');
        memset(buffer->text, 'b', n);
        RefString_Release(buffer);
    }
    Value_Free(&a);
    RefString* foreign = RefString_CreateBuffer(3);
    char* inlineText = foreign->text;
    foreign->text = String_Duplicate("elsewhere");
    EXPECT_NE(foreign->text, inlineText);
    RefString_Release(foreign);
    EXPECT_EQ(MemoryManager_HeapTotal(), heapBefore);
}

TEST_F(ValueTest, NestedArraysAndStringsAreFreedWithTheirHolder)
{
    ScriptValue inner = Value_MakeUndefined(), text = Value_MakeUndefined();
    Value_SetString(&text, "leaf");
    Value_SetIndexed(&inner, &text, 5);
    Value_SetIndexed(&a, &inner, ARRAY_ROW_STRIDE + 1);
    Value_Free(&inner);
    Value_Free(&text);
    ASSERT_EQ(a.arr->rows[1].items[1].Kind(), VALUE_ARRAY);
    EXPECT_EQ(a.arr->rows[1].items[1].arr->refCount, 1);
    // TearDown's pool check proves the whole tree is released with a.
}

TEST_F(ValueTest, SelfAssignmentChangesNothing)
{
    Value_SetString(&a, "x");
    Value_Assign(&a, &a);
    EXPECT_EQ(a.str->refCount, 1);
    EXPECT_STREQ(Value_GetStringText(&a), "x");
    ScriptValue one = Num(1);
    Value_SetIndexed(&b, &one, 0);
    Value_SetIndexed(&b, &b, ARRAY_INDEX_NONE);
    EXPECT_EQ(b.arr->refCount, 1);
    EXPECT_EQ(b.arr->rows[0].items[0].real, 1.0);
}

TEST_F(ValueTest, StoringAnElementIntoItsOwnArrayIsSafe)
{
    ScriptValue one = Num(1);
    Value_SetIndexed(&a, &one, 0);
    // The source lives inside the block that the write grows (and may move).
    Value_SetIndexed(&a, &a.arr->rows[0].items[0], 100);
    EXPECT_EQ(a.arr->rows[0].items[100].real, 1.0);
}

TEST_F(ValueTest, IndexedReadOutOfRangeGivesRealZeroAndTheRecord)
{
    ScriptValue one = Num(1);
    Value_SetIndexed(&a, &one, 0);
    Value_SetString(&c, "old");
    g_ArrayOutOfRange = {};
    EXPECT_FALSE(Value_CopyIndexed(&c, &a, ARRAY_ROW_STRIDE * 3 + 2));
    EXPECT_EQ(c.Kind(), VALUE_REAL);
    EXPECT_EQ(c.real, 0.0);
    EXPECT_TRUE(g_ArrayOutOfRange.flag);
    EXPECT_EQ(g_ArrayOutOfRange.row, 3);
    EXPECT_EQ(g_ArrayOutOfRange.column, 2);
    EXPECT_EQ(g_ArrayOutOfRange.rowCount, 1);
    EXPECT_EQ(g_ArrayOutOfRange.rowLength, -1);
    EXPECT_TRUE(Value_CopyIndexed(&c, &a, 0));
    EXPECT_EQ(c.real, 1.0);
}

TEST_F(ValueTest, NullStringHolderReadsAsNoText)
{
    a.kind = VALUE_STRING;
    a.flags = 0;
    a.str = nullptr;
    EXPECT_EQ(Value_GetStringText(&a), nullptr);
    Value_Assign(&b, &a);
    EXPECT_EQ(b.Kind(), VALUE_STRING);
    EXPECT_EQ(b.str, nullptr);
}

TEST(ValueRelease, DeletesOwnedPointersOnly)
{
    struct Probe : IOwnedObject {
        explicit Probe(int* count) : count_(count) {}
        ~Probe() override { ++*count_; }
        int* count_;
    };
    int deleted = 0;
    ScriptValue owned{}, borrowed{};
    Probe* kept = new Probe(&deleted);
    owned.ptr = new Probe(&deleted);
    owned.kind = VALUE_PTR;
    owned.flags = VALUE_FLAG_OWNS_POINTER;
    borrowed.ptr = kept;
    borrowed.kind = VALUE_PTR;
    Value_Release(&borrowed);
    EXPECT_EQ(deleted, 0);
    Value_Release(&owned);
    EXPECT_EQ(deleted, 1);
    delete kept;
}

TEST_F(ValueTest, ReadingANonArrayElementIsARuntimeError)
{
    ErrorCapture capture;
    ScriptValue one = Num(1);
    Value_Assign(&a, &one);
    EXPECT_EQ(Value_ArrayElement(&a, 0), nullptr);
    EXPECT_NE(capture.text().find("trying to index variable that is not an array"), std::string::npos);
    capture.reset();

    Value_SetIndexed(&b, &one, 0);
    EXPECT_EQ(Value_ArrayElement(&b, 2 * ARRAY_ROW_STRIDE), nullptr);
    EXPECT_NE(capture.text().find("first index out of bounds request 2 maximum size is 1"), std::string::npos);
    capture.reset();
    EXPECT_EQ(Value_ArrayElement(&b, 4), nullptr);
    EXPECT_NE(capture.text().find("second index out of bounds request 0,4 maximum size is 1"), std::string::npos);
    ASSERT_NE(Value_ArrayElement(&b, 0), nullptr);
}

TEST(StringHelpers, ConcatDuplicateAndBoundedLength)
{
    char* joined = String_Concat("ab", "cd");
    EXPECT_STREQ(joined, "abcd");
    char* left = String_Concat(nullptr, "x");
    EXPECT_STREQ(left, "x");
    EXPECT_EQ(String_Concat(nullptr, nullptr), nullptr);
    EXPECT_EQ(String_Duplicate(nullptr), nullptr);
    EXPECT_EQ(String_BoundedLength("abc\0def", 7), 3u);
    EXPECT_EQ(String_BoundedLength("abcdef", 4), 4u);
    MemoryManager_Free(joined);
    MemoryManager_Free(left);
}

} // namespace
