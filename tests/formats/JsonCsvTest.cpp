// JSON text to and from maps and lists, and CSV files into grids.
#include "FileBuiltinsTestSupport.h"

#include "runner/ds/DSGrid.h"
#include "runner/ds/DSList.h"
#include "runner/ds/DSMap.h"
#include "runner/formats/CsvGrid.h"

namespace {

using JsonCsv = FileBuiltinsTest;

// The value stored under a string key (null when missing).
const ScriptValue* Member(int32_t map, const char* key)
{
    Val k(key);
    CDS_Map* m = DS_GetMap(map);
    MapEntry* entry = m ? m->Find(&k) : nullptr;
    return entry ? &entry->value : nullptr;
}

std::string TextOf(const ScriptValue* v) { return v && v->Kind() == VALUE_STRING ? Value_GetStringText(v) : "<none>"; }

TEST_F(JsonCsv, DecodingMakesMarkedListsAndMaps)
{
    int32_t map = int32_t(Call(F_JsonDecode, {R"({"a": 1, "b": [1, 2], "c": {"d": true}, "n": null})"}).real());
    ASSERT_GE(map, 0);
    EXPECT_EQ(Member(map, "a")->kind, uint32_t(VALUE_REAL));
    EXPECT_EQ(Member(map, "a")->real, 1);
    const ScriptValue* b = Member(map, "b");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->kind, VALUE_REAL | KIND_MARK_DSLIST);
    CDS_List* list = DS_GetList(int32_t(b->real));
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Size(), 2);
    EXPECT_EQ(list->GetItem(1)->real, 2);
    const ScriptValue* c = Member(map, "c");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->kind, VALUE_REAL | KIND_MARK_DSMAP);
    EXPECT_EQ(Member(int32_t(c->real), "d")->real, 1);
    EXPECT_EQ(Member(map, "n"), nullptr); // a null member is left out

    // Destroying the outer map takes the nested ones with it.
    int32_t inner = int32_t(c->real);
    Call(F_DsMapDestroy, {map});
    EXPECT_EQ(DS_GetMap(inner), nullptr);
}

TEST_F(JsonCsv, TextThatIsNotAnObjectIsWrappedAsDefault)
{
    struct Case {
        Val input;
        const char* expected; // the text under "default", or "<list>"
    };
    const Case cases[] = {{Val("[1, 2]"), "<list>"}, {Val("hello"), "hello"}, {Val(3), "3.00"},
                          {Val("  [1, 2  "), "  [1, 2  "}, {Val("{bad}"), "{bad}"}};
    for (const Case& c : cases) {
        int32_t map = int32_t(Call(F_JsonDecode, {c.input}).real());
        ASSERT_GE(map, 0) << c.expected;
        const ScriptValue* v = Member(map, "default");
        ASSERT_TRUE(v) << c.expected;
        if (std::string(c.expected) == "<list>") EXPECT_EQ(v->kind, VALUE_REAL | KIND_MARK_DSLIST);
        else EXPECT_EQ(TextOf(v), c.expected);
    }
    EXPECT_EQ(Call(F_JsonDecode, {"he\"llo"}).real(), -1);
}

TEST_F(JsonCsv, EncodingFollowsTheMarksAndTheSpacedForm)
{
    int32_t empty = int32_t(Call(F_DsMapCreate, {}).real());
    EXPECT_EQ(Call(F_JsonEncode, {empty}).text(), "{ }");
    EXPECT_EQ(Call(F_JsonEncode, {999}).text(), "");

    int32_t map = int32_t(Call(F_DsMapCreate, {}).real());
    Call(F_DsMapAdd, {map, "a", 1});
    EXPECT_EQ(Call(F_JsonEncode, {map}).text(), "{ \"a\": 1.000000 }");

    int32_t list = int32_t(Call(F_DsListCreate, {}).real());
    Call(F_DsListAdd, {list, "x", Val::Bool(true), Val::Int32(5)});
    Call(F_DsMapDelete, {map, "a"});
    Call(F_DsMapAddList, {map, "l", list});
    EXPECT_EQ(Call(F_JsonEncode, {map}).text(), "{ \"l\": [ \"x\", true, 5 ] }");

    // A list mark naming no list, and a map holding itself, give null rather than a crash.
    Call(F_DsListDestroy, {list});
    CDS_Map* m = DS_GetMap(map);
    m->RemoveAll();
    Val key("self"), self(map);
    self.v.kind |= KIND_MARK_DSMAP;
    m->Add(&key, &self);
    EXPECT_EQ(Call(F_JsonEncode, {map}).text(), "{ \"self\": null }");
    m->RemoveAll(); // without following the mark back to itself

    // Decoding what was encoded gives the same members.
    int32_t source = int32_t(Call(F_JsonDecode, {R"({"k": [1, {"z": "t"}]})"}).real());
    std::string text = Call(F_JsonEncode, {source}).text();
    int32_t again = int32_t(Call(F_JsonDecode, {text.c_str()}).real());
    EXPECT_EQ(Call(F_JsonEncode, {again}).text(), text);
}

TEST_F(JsonCsv, CsvFieldsQuotesAndLastLines)
{
    Put(game_ + "/table.csv", "name,note\r\n\"Smith, J\",\"said \"\"hi\"\"\"\nlast,row");
    int32_t grid = int32_t(Call(F_LoadCsv, {"table.csv"}).real());
    CDS_Grid* g = DS_GetGrid(grid);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->Width(), 2);
    EXPECT_EQ(g->Height(), 3); // the last line has no line end and is kept
    EXPECT_EQ(TextOf(g->Cell(0, 1)), "Smith, J");
    EXPECT_EQ(TextOf(g->Cell(1, 1)), "said \"hi\"");
    EXPECT_EQ(TextOf(g->Cell(1, 2)), "row");

    // Short records leave real 0 cells, long ones are cut to the first record's width.
    auto records = Csv_Parse("a,b\nc\nd,e,f\n", 12);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[2].size(), 3u);
    int32_t ragged = Csv_LoadGrid("a,b\nc\nd,e,f\n", 12);
    EXPECT_EQ(DS_GetGrid(ragged)->Cell(1, 1)->kind, uint32_t(VALUE_REAL));
    EXPECT_EQ(TextOf(DS_GetGrid(ragged)->Cell(1, 2)), "e");

    EXPECT_EQ(Call(F_LoadCsv, {"missing.csv"}).real(), -1);
    EXPECT_EQ(Call(F_LoadCsv, {5}).real(), -1);
    EXPECT_NE(Printed().find("load_csv - parameter should be a filename"), std::string::npos);
}

} // namespace
