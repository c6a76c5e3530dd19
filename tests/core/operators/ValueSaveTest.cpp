// Save form of values: round trips of every stored kind, and malformed input read safely.
#include "runner/core/SaveStream.h"
#include "runner/core/ValueSave.h"
#include "runner/core/ValueText.h"
#include "tests/core/operators/OperatorTestSupport.h"

#include <vector>

namespace {

TEST(ValueSave, RoundTripKeepsKindsTextsAndNestedArrays)
{
    ValueScope s;
    ScriptValue* outer = s.Array({1.5, 2});
    ScriptValue* inner = s.Array({7});
    ScriptValue* text = s.String("name");
    Value_SetIndexed(outer, inner, ARRAY_ROW_STRIDE * 2 + 1); // rows 0 and 2, row 1 empty
    Value_SetIndexed(outer, text, 2);

    SaveWriter out;
    ASSERT_TRUE(Value_WriteSave(outer, out));
    ASSERT_TRUE(Value_WriteSave(s.Int32(5), out)); // only the kind is kept
    SaveReader in(out.Bytes().data(), out.Bytes().size());
    ScriptValue* back = s.String("replaced");
    ASSERT_TRUE(Value_ReadSave(back, in));
    EXPECT_EQ(TextOf(back), "{ { 1.50,2,name }, {  }, { 0,{ { 7 },  } },  }");
    EXPECT_EQ(TextOf(back), TextOf(outer));
    EXPECT_EQ(back->arr->owner, back);
    EXPECT_EQ(back->arr->rows[2].items[1].arr->owner, &back->arr->rows[2].items[1]);
    ScriptValue* kindOnly = s.Real(3);
    ASSERT_TRUE(Value_ReadSave(kindOnly, in));
    EXPECT_EQ(kindOnly->Kind(), VALUE_INT32);
    EXPECT_TRUE(in.AtEnd());
}

TEST(ValueSave, LongRowsKeepTheirItemsOwned)
{
    ValueScope s;
    ScriptValue* outer = s.Undefined();
    ScriptValue* item = s.Array({4});
    for (int i = 0; i < 40; ++i) Value_SetIndexed(outer, item, i); // each a shared copy
    SaveWriter out;
    Value_WriteSave(outer, out);
    SaveReader in(out.Bytes().data(), out.Bytes().size());
    ScriptValue* back = s.Undefined();
    ASSERT_TRUE(Value_ReadSave(back, in));
    ASSERT_EQ(back->arr->rows[0].length, 40);
    for (int i = 0; i < 40; ++i) {
        ScriptValue& slot = back->arr->rows[0].items[i];
        ASSERT_EQ(slot.Kind(), VALUE_ARRAY);
        EXPECT_EQ(slot.arr->owner, &slot);
        EXPECT_EQ(slot.arr->rows[0].items[0].real, 4);
    }
}

TEST(ValueSave, MalformedInputFailsWithoutHarm)
{
    auto bytesOf = [](std::initializer_list<int32_t> words) {
        std::vector<uint8_t> bytes;
        for (int32_t w : words)
            for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(w) >> (8 * i)));
        return bytes;
    };
    std::vector<uint8_t> deep;
    for (int i = 0; i <= VALUE_SAVE_MAX_DEPTH; ++i) {
        std::vector<uint8_t> level = bytesOf({VALUE_ARRAY, 1, 1});
        deep.insert(deep.end(), level.begin(), level.end());
    }
    const std::vector<uint8_t> cases[] = {
        {},                                          // nothing at all
        bytesOf({VALUE_REAL}),                       // a real without its payload
        bytesOf({VALUE_ARRAY, INT32_MAX, 1}),        // counts far beyond the bytes
        bytesOf({VALUE_ARRAY, 1, INT32_MAX, VALUE_UNDEFINED}),
        bytesOf({VALUE_ARRAY, -1}),
        {1, 0, 0, 0, 'a', 'b'},                      // a text without its terminator
        deep,                                        // arrays nested too deep
    };
    for (const auto& bytes : cases) {
        ValueScope s;
        SaveReader in(bytes.data(), bytes.size());
        ScriptValue* v = s.Undefined();
        EXPECT_FALSE(Value_ReadSave(v, in));
    }
    // A pointer kind from a file points at nothing; marks in the kind word are dropped.
    ValueScope s;
    std::vector<uint8_t> pointer = bytesOf({static_cast<int32_t>(0x80000000u | VALUE_PTR)});
    SaveReader in(pointer.data(), pointer.size());
    ScriptValue* v = s.Real(1);
    v->flags = VALUE_FLAG_OWNS_POINTER;
    ASSERT_TRUE(Value_ReadSave(v, in));
    EXPECT_EQ(v->kind, VALUE_PTR);
    EXPECT_EQ(v->ptr, nullptr);
    EXPECT_EQ(v->flags, 0u);
}

} // namespace
