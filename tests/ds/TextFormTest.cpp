// The text form: byte layouts of the examples, round trips, nesting, older forms and bad texts.
#include "tests/ds/DSTestSupport.h"

#include <memory>

#include "runner/ds/DSGrid.h"
#include "runner/ds/DSList.h"
#include "runner/ds/DSMap.h"
#include "runner/ds/DSPriority.h"
#include "runner/ds/DSQueue.h"
#include "runner/ds/DSServices.h"
#include "runner/ds/DSStack.h"

namespace {

using TextFormTest = DSTest;

// Compares whole texts, so a change in field order or width fails here even when writer and reader
// still agree with each other, as in the round trips below.
TEST_F(TextFormTest, WritersMatchTheByteLayouts)
{
    CDS_List list;
    Val one = 1.0;
    list.Add(&one);
    EXPECT_EQ(list.Write(), "2E0100000100000000000000000000000000F03F");

    CDS_Map map;
    Val key = "abc", five = Val::Int32(5);
    map.Add(&key, &five);
    EXPECT_EQ(map.Write(), "920100000100000001000000030000006162630700000005000000");

    CDS_Grid grid;
    grid.Init(2, 1);
    Val undefined;
    grid.SetCell(0, 0, &one);
    grid.SetCell(1, 0, &undefined);
    EXPECT_EQ(grid.Write(), "5A020000020000000100000000000000000000000000F03F05000000");
}

TEST_F(TextFormTest, EveryContainerRoundTrips)
{
    // Chosen to catch losses on the way: bytes above 127, negative numbers, a value beyond 32
    // bits, an empty string and undefined.
    Val text = "h\xC3\xA9llo", real = -2.5, i64 = Val::Int64(-(1LL << 40)), i32 = Val::Int32(-7), b = Val::Bool(true);
    Val undefined, empty = "";
    Val array;
    array.v.kind = VALUE_ARRAY;
    array.v.arr = RefArray_Create(&array.v);
    RefArray_SetValue(&array.v, &text.v, 0);
    // The index packs row and column: one stride plus 2 is row 1, column 2, where the copy is
    // checked further down.
    RefArray_SetValue(&array.v, &real.v, ARRAY_ROW_STRIDE + 2);
    // std::addressof gives the address of the Val itself; elsewhere in these tests a plain & on a
    // Val serves as a ScriptValue pointer.
    const Val* values[] = {std::addressof(text), std::addressof(real),  std::addressof(i64),
                          std::addressof(i32),  std::addressof(b),     std::addressof(undefined),
                          std::addressof(empty), std::addressof(array)};

    CDS_List list, list2;
    CDS_Stack stack, stack2;
    CDS_Queue queue, queue2;
    CDS_Priority prio, prio2;
    CDS_Map map, map2;
    CDS_Grid grid, grid2;
    grid.Init(2, 4);
    int n = 0;
    for (const Val* v : values) {
        list.Add(&v->v);
        stack.Push(&v->v);
        queue.Enqueue(&v->v);
        Val p = n;
        prio.Add(&v->v, &p);
        map.Add(&p, &v->v);
        // n % 2 is the column and n / 2 the row, so the eight values fill the 2 by 4 grid exactly.
        grid.SetCell(n % 2, n / 2, &v->v);
        ++n;
    }
    // Moves the head to 1, so that the round trip has to carry the head and not merely the
    // remaining items.
    queue.Dequeue();

    ASSERT_TRUE(list2.Read(list.Write().c_str(), false));
    ASSERT_TRUE(stack2.Read(stack.Write().c_str(), false));
    ASSERT_TRUE(queue2.Read(queue.Write().c_str(), false));
    ASSERT_TRUE(prio2.Read(prio.Write().c_str(), false));
    ASSERT_TRUE(map2.Read(map.Write().c_str(), false));
    ASSERT_TRUE(grid2.Read(grid.Write().c_str(), false));
    // Comparing the texts of original and copy checks all items at once, but it would miss a value
    // that is written wrongly both times. The direct looks at items 4, 5 and 7 below cover that.
    EXPECT_EQ(list2.Write(), list.Write());
    EXPECT_EQ(stack2.Write(), stack.Write());
    EXPECT_EQ(queue2.Write(), queue.Write());
    EXPECT_EQ(prio2.Write(), prio.Write());
    EXPECT_EQ(map2.Write(), map.Write());
    EXPECT_EQ(grid2.Write(), grid.Write());
    EXPECT_EQ(queue2.HeadIndex(), 1);
    EXPECT_EQ(queue2.TailIndex(), queue.TailIndex());
    ASSERT_EQ(list2.GetItem(7)->kind, VALUE_ARRAY);
    ASSERT_EQ(list2.GetItem(7)->arr->rowCount, 2);
    EXPECT_EQ(list2.GetItem(7)->arr->rows[1].items[2].real, -2.5);
    EXPECT_EQ(list2.GetItem(5)->kind, VALUE_UNDEFINED);
    EXPECT_EQ(list2.GetItem(4)->kind, VALUE_BOOL);
    EXPECT_EQ(errors.text(), "");
}

TEST_F(TextFormTest, NestedListsAndMapsSurviveAWriteAndRead)
{
    // Builds outer -> inner map -> deep list, with outer also naming itself at position 1.
    int32_t outer = DS_CreateList();
    int32_t inner = DS_CreateMap();
    int32_t deep = DS_CreateList();
    DS_MapAddString(inner, "name", "deep");
    DS_MapAddListIndex(inner, "items", deep);
    Call(F_DsListAdd, {deep, 4});
    DS_ListAddMap(outer, inner);
    Call(F_DsListAdd, {outer, outer}); // names itself: written as unsupported
    Call(F_DsListMarkAsList, {outer, 1});
    std::string text = Call(F_DsListWrite, {outer}).text();

    int32_t copy = Call(F_DsListCreate, {}).real();
    Call(F_DsListRead, {copy, text.c_str()});
    CDS_List* list = DS_GetList(copy);
    ASSERT_EQ(list->Size(), 2);
    ASSERT_EQ(list->GetItem(0)->kind, KIND_MARK_DSMAP);
    int32_t readMap = static_cast<int32_t>(list->GetItem(0)->real);
    // Reading creates new structures at indices of their own, so the text does not tie the copy to
    // the original's nested map.
    EXPECT_NE(readMap, inner);
    Val name = "name", items = "items";
    EXPECT_STREQ(Value_GetStringText(&DS_GetMap(readMap)->Find(&name)->value), "deep");
    const ScriptValue& nested = DS_GetMap(readMap)->Find(&items)->value;
    EXPECT_EQ(nested.kind, KIND_MARK_DSLIST);
    auto deepCopy = static_cast<int32_t>(nested.real);
    EXPECT_EQ(DS_GetList(deepCopy)->GetItem(0)->real, 4);
    // The self reference comes back as undefined but keeps its place, so the length is still 2 and
    // later positions would not shift.
    EXPECT_EQ(list->GetItem(1)->kind, VALUE_UNDEFINED);
    EXPECT_NE(errors.text().find("Attempting to WriteValue for unsupported type 1073741824\n"), std::string::npos);
    EXPECT_NE(errors.text().find("Attempting to ReadValue for unsupported type 1073741824\n"), std::string::npos);

    Call(F_DsListDestroy, {copy}); // owns what it read
    EXPECT_EQ(DS_GetMap(readMap), nullptr);
    EXPECT_EQ(DS_GetList(deepCopy), nullptr);
}

TEST_F(TextFormTest, AnArrayHoldingItselfWritesOnce)
{
    Val one = 1.0, zero = 0.0;
    Val array;
    array.v.kind = VALUE_ARRAY;
    array.v.arr = RefArray_Create(&array.v);
    RefArray_SetValue(&array.v, &one.v, 0);
    // Without a stop at arrays already being written, this element would send the writer into
    // endless recursion.
    RefArray_SetValue(&array.v, &array.v, 1); // element 1 is the array itself
    CDS_List list, copy;
    list.Add(&array.v);
    ASSERT_TRUE(copy.Read(list.Write().c_str(), false));
    const ScriptValue* item = copy.GetItem(0);
    ASSERT_EQ(item->kind, VALUE_ARRAY);
    ASSERT_EQ(item->arr->rows[0].length, 2);
    EXPECT_EQ(item->arr->rows[0].items[0].real, 1.0);
    EXPECT_EQ(item->arr->rows[0].items[1].kind, VALUE_ARRAY);
    EXPECT_EQ(item->arr->rows[0].items[1].arr->rowCount, 0) << "where it recurs it is written empty";
    RefArray_SetValue(&array.v, &zero.v, 1); // breaks the cycle so the array can be freed
}

TEST_F(TextFormTest, OlderAndLegacyForms)
{
    // Marker 301: strings, reals and arrays as now; other kinds keep their word without a payload.
    CDS_List list;
    ASSERT_TRUE(list.Read("2D010000030000000000000000000000000000400100000002000000686907000000", false));
    ASSERT_EQ(list.Size(), 3);
    EXPECT_EQ(list.GetItem(0)->real, 2.0);
    EXPECT_STREQ(Value_GetStringText(list.GetItem(1)), "hi");
    EXPECT_EQ(list.GetItem(2)->kind, VALUE_INT32);
    // The word alone says that an integer stood here; with no payload to read, its value becomes
    // 0.
    EXPECT_EQ(list.GetItem(2)->i32, 0);

    // The legacy flag reads every value record as a real followed by a string.
    ASSERT_TRUE(list.Read("2E0100000100000000000000000000000000F03F0100000078", true));
    EXPECT_STREQ(Value_GetStringText(list.GetItem(0)), "x");

    CDS_Map map;
    ASSERT_TRUE(map.Read("3:616263:78797A", false));
    Val abc = "abc", one = 1.0;
    EXPECT_STREQ(Value_GetStringText(&map.Find(&abc)->value), "xyz");
    // One real key and the text key "a" twice make the size of 3. The newer form, tested below,
    // drops the repeated key.
    ASSERT_TRUE(map.Read("0:3FF0000000000000:4000000000000000,3:61:62,3:61:63", false));
    EXPECT_EQ(map.Find(&one)->value.real, 2.0);
    EXPECT_EQ(map.Size(), 3) << "the older text keeps duplicate keys";
    // A text that breaks off after its first field fails, and the three entries from the previous
    // read are gone as well.
    EXPECT_FALSE(map.Read("3", false));
    EXPECT_EQ(map.Size(), 0);
}

TEST_F(TextFormTest, DuplicateKeysKeepTheFirstValue)
{
    CDS_Map map;
    // Two entries "a" -> 1 and "a" -> 2.
    ASSERT_TRUE(map.Read("920100000200000001000000010000006100000000000000000000F03F01000000010000006100000000000000"
                         "000000000040",
                         false));
    Val a = "a";
    EXPECT_EQ(map.Size(), 1);
    EXPECT_EQ(map.Find(&a)->value.real, 1.0);
}

TEST_F(TextFormTest, TextsOfAnotherKindChangeNothing)
{
    CDS_List list;
    Val v = 5.0;
    list.Add(&v);
    // A list looks at the marker before it touches its items, so a refused text leaves the 5 in
    // place. A map does it the other way round, so a caller that needs the old entries has to copy
    // them first.
    EXPECT_FALSE(list.Read("zz", false));
    EXPECT_FALSE(list.Read("66000000", false)); // a stack's marker
    EXPECT_EQ(list.Size(), 1);

    CDS_Map map;
    map.Add(&v, &v);
    EXPECT_FALSE(map.Read("zz", false));
    EXPECT_EQ(map.Size(), 0) << "a map is emptied whatever the text";

    int32_t s = Call(F_DsStackCreate, {}).real();
    Call(F_DsStackPush, {s, 1});
    // An undefined value in place of the text is passed over silently: the stack keeps its item
    // and no error appears.
    Call(F_DsStackRead, {s, Val()});
    EXPECT_EQ(Call(F_DsStackSize, {s}).real(), 1);
    EXPECT_EQ(errors.text(), "");
}

TEST_F(TextFormTest, HostileHeadersStayInsideTheStorage)
{
    const char* texts[] = {
        "2E010000FFFFFF7F",                     // list length far beyond the data
        "CA000000FFFFFF7F00000080FFFFFF7F",     // queue with wild tail, head and capacity
        "CA00000005000000090000000200000000000000000000000000F03F05000000",
        "5A020000FFFFFF7FFFFFFF7F",             // grid of 2^31 x 2^31
        "5A020000FFFFFFFF02000000",             // negative width
        "F6010000FFFFFF7F",                     // priority count beyond the data
        "2E0100000100000002000000FFFFFF7F",     // an array with too many rows
        "2E0100000100000000000040",             // a marked word with no record behind it
        "2E0100000100000000000080920100000100000000000080",
    };
    // Each text goes to all four readers, so three of them also meet a foreign marker. Whether a
    // read succeeds is left open; what counts is that head <= tail <= capacity and a width of at
    // least 0 hold afterwards.
    for (const char* text : texts) {
        CDS_List list;
        CDS_Queue queue;
        CDS_Grid grid;
        CDS_Priority prio;
        list.Read(text, false);
        queue.Read(text, false);
        grid.Read(text, false);
        prio.Read(text, false);
        EXPECT_LE(queue.HeadIndex(), queue.TailIndex()) << text;
        EXPECT_LE(queue.TailIndex(), queue.Capacity()) << text;
        EXPECT_GE(grid.Width(), 0) << text;
        // Writing walks the storage with the lengths just read, so a length beyond the allocation
        // would do its damage here.
        list.Write();
        queue.Write();
        grid.Write();
    }
    // Arrays nested past the limit end the read without exhausting the stack.
    std::string deep = "2E01000001000000";
    // Each pass opens one more array inside the last, 5000 levels in all. Read still answers true,
    // so reaching the nesting limit does not count as a failed read.
    for (int i = 0; i < 5000; ++i) deep += "0200000001000000" "01000000";
    CDS_List list;
    EXPECT_TRUE(list.Read(deep.c_str(), false));
}

TEST_F(TextFormTest, PriorityLegacyFlagIsBoolean)
{
    // A flag of 0.7 counts as set for ds_priority_read but not for ds_queue_read. Sharing one
    // conversion between them would make one of the two read its text in the wrong layout.
    int32_t p = Call(F_DsPriorityCreate, {}).real();
    int32_t q = Call(F_DsQueueCreate, {}).real();
    // One entry: priority record, value record, each a real followed by a one-letter string.
    std::string prio = "F601000001000000" "00000000000000000000F03F0100000070" "000000000000000000000040010000007A";
    Call(F_DsPriorityRead, {p, prio.c_str(), 0.7});
    // The priority text is in the legacy layout, where a string follows the real, so getting "z"
    // shows that the flag was taken as set.
    EXPECT_EQ(Call(F_DsPriorityFindMin, {p}).text(), "z");
    std::string queue = "CA000000010000000000000001000000" "000000000000000000000840";
    Call(F_DsQueueRead, {q, queue.c_str(), 0.7});
    EXPECT_EQ(Call(F_DsQueueHead, {q}).real(), 3.0) << "0.7 is not a legacy flag for a queue";
}

} // namespace
