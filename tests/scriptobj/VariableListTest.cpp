// Name-keyed variable lists: buckets shared by ids and by names of equal CRC-32, removal, copy and save form.
#include "runner/core/Hashing.h"
#include "runner/core/SaveStream.h"
#include "runner/scriptobj/VariableList.h"
#include "tests/scriptobj/ScriptObjectTestSupport.h"

namespace {

using VariableListTest = ScriptObjectTest;

TEST_F(VariableListTest, NamesOfEqualCrcAreToldApartByTheirText)
{
    // Guards the premise: without a real collision the lookups below would pass even if only the
    // checksum were compared.
    ASSERT_EQ(CRC32_String("plumless"), CRC32_String("buckeroo"));
    CVariableList list;
    list.Insert(CVariableList_NewNode("plumless"))->value = Value_MakeReal(1);
    list.Insert(CVariableList_NewNode("buckeroo"))->value = Value_MakeReal(2);
    ASSERT_NE(list.FindByName("plumless"), nullptr);
    EXPECT_EQ(list.FindByName("plumless")->value.real, 1);
    EXPECT_EQ(list.FindByName("buckeroo")->value.real, 2);
    EXPECT_EQ(list.FindByName("other"), nullptr);
}

TEST_F(VariableListTest, IdsSharingABucketAreFoundApartAndRemovalKeepsTheRest)
{
    // The ids are 64 apart and all land in bucket 5. Each value equals its own id, so a read shows
    // which node was found.
    CVariableList list;
    ScriptValue five = Value_MakeReal(5), sixtyNine = Value_MakeReal(69), seventy = Value_MakeReal(133);
    list.SetById(5, ARRAY_INDEX_NONE, &five);
    list.SetById(69, ARRAY_INDEX_NONE, &sixtyNine);
    list.SetById(133, ARRAY_INDEX_NONE, &seventy);
    EXPECT_EQ(list.buckets[5]->key.i32, 133); // newest first
    ScriptValue out = Value_MakeUndefined();
    EXPECT_TRUE(list.GetById(5, ARRAY_INDEX_NONE, &out));
    EXPECT_EQ(out.real, 5);
    EXPECT_TRUE(list.GetById(69, ARRAY_INDEX_NONE, &out));
    EXPECT_EQ(out.real, 69);

    // A removed node goes to a free list shared by all lists, so the test compares against the
    // count before removal instead of a fixed number.
    int freeBefore = CVariableList_FreeCount();
    // The chain runs 133, 69, 5. Taking out 69 must link 133 to 5, or id 5 would be lost with it.
    list.Remove(list.FindById(69)); // the middle of the chain
    EXPECT_EQ(list.count, 2);
    EXPECT_EQ(CVariableList_FreeCount(), freeBefore + 1);
    EXPECT_TRUE(list.HasId(5));
    EXPECT_TRUE(list.HasId(133));
    EXPECT_FALSE(list.HasId(69));

    SaveWriter w;
    list.WriteToBuffer(w);
    SaveReader r(w.Bytes().data(), w.Bytes().size());
    int32_t n = 0;
    // The save form opens with the number of entries, which has to agree with the list after the
    // removal.
    r.ReadI32(&n);
    EXPECT_EQ(n, 2);
}

TEST_F(VariableListTest, AbsentIdReadsZeroOrTheUnsetMarker)
{
    CVariableList list;
    ScriptValue out = Value_MakeUndefined();
    // With the marker off, a missing id counts as a successful read of real zero.
    EXPECT_TRUE(list.GetById(100007, ARRAY_INDEX_NONE, &out));
    EXPECT_EQ(out.Kind(), VALUE_REAL);
    EXPECT_EQ(out.real, 0.0);
    // The setting belongs to no single list, so it is switched off again at the end to keep later
    // tests from seeing it.
    CVariableList_SetUnsetMarker(true);
    EXPECT_FALSE(list.GetById(100007, ARRAY_INDEX_NONE, &out));
    // The marker is written to the output even though the call returns false.
    EXPECT_EQ(out.real, 12345678.9);
    CVariableList_SetUnsetMarker(false);
}

TEST_F(VariableListTest, CopyReversesEachBucketAndKeepsEveryEntry)
{
    CVariableList list, copy;
    ScriptValue v = Value_MakeReal(1);
    list.SetById(5, ARRAY_INDEX_NONE, &v);
    list.SetById(69, ARRAY_INDEX_NONE, &v);
    // Copying walks a chain from its head and inserts each node at the head of the new one, so 69,
    // 5 becomes 5, 69.
    copy.CopyFrom(list);
    EXPECT_EQ(copy.count, 2);
    EXPECT_EQ(copy.buckets[5]->key.i32, 5);
    EXPECT_EQ(list.buckets[5]->key.i32, 69);
}

TEST_F(VariableListTest, LoadSkipsNamesTheGameLacksWithOneWarningEach)
{
    int32_t hp = Variable_AddUserName("hp");
    int32_t gone = Variable_AddUserName("gone");
    int32_t lost = Variable_AddUserName("lost");
    CVariableList list;
    ScriptValue a = Value_MakeReal(10), text = Value_MakeUndefined();
    Value_SetString(&text, "kept");
    list.SetById(hp, ARRAY_INDEX_NONE, &a);
    list.SetById(gone, ARRAY_INDEX_NONE, &text);
    list.SetById(lost, ARRAY_INDEX_NONE, &a);
    Value_Free(&text);
    SaveWriter w;
    // Written through the scoped names: give the user names instance slots as the data file would.
    Variable_InitNameTables(0, 0);
    Variable_SetFormatVersion(14);
    list.WriteToBuffer(w);

    // Forgetting the names and adding back only hp leaves the saved gone and lost without a match.
    // The hp entry is then found by name, whatever id it has now.
    Variable_ResetNames();
    Variable_AddUserName("hp");
    CVariableList loaded;
    SaveReader r(w.Bytes().data(), w.Bytes().size());
    EXPECT_TRUE(loaded.ReadFromBuffer(r));
    // Reaching the end shows that the values of skipped entries were still read, the string of
    // gone included; otherwise the following entries would be misread.
    EXPECT_TRUE(r.AtEnd());
    EXPECT_EQ(loaded.count, 1);
    ScriptValue out = Value_MakeUndefined();
    EXPECT_TRUE(loaded.GetById(Variable_FindUserName("hp"), ARRAY_INDEX_NONE, &out));
    EXPECT_EQ(out.real, 10);
    const std::string& printed = errors.text();
    EXPECT_NE(printed.find("WARNING: Load game failed to find variable \"gone\"\n"), std::string::npos);
    EXPECT_NE(printed.find("WARNING: Load game failed to find variable \"lost\"\n"), std::string::npos);
    // Searching again from one past the first hit shows that the name was printed only once.
    EXPECT_EQ(printed.find("\"gone\"", printed.find("\"gone\"") + 1), std::string::npos);
}

TEST_F(VariableListTest, TruncatedSaveFailsWithoutInsertingGarbage)
{
    SaveWriter w;
    // The stream promises a million entries and then ends, so reading must fail at the first one
    // and leave the list empty.
    w.WriteI32(1000000);
    SaveReader r(w.Bytes().data(), w.Bytes().size());
    CVariableList list;
    EXPECT_FALSE(list.ReadFromBuffer(r));
    EXPECT_EQ(list.count, 0);
}

} // namespace
