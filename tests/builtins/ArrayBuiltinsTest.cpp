// Type tests and array built-ins through the call gate: flat indexes, growth, sharing and the fatal errors.
#include "tests/builtins/BuiltinTestSupport.h"
#include "tests/core/ValueTestSupport.h"

namespace {

// Calls the array and type-test built-ins by name through the call gate and checks their answers,
// their effect on the array and the text of their errors. A flat index is row * 32000 + column, so
// 32005 is column 5 of row 1. The tests share one array variable, which TearDown frees; a further
// variable made on the same array must be freed by its test.
class ArrayBuiltins : public BuiltinTest {
protected:
    // An array variable whose row 0 holds the values.
    void Fill(std::initializer_list<double> values)
    {
        int32_t i = 0;
        for (double v : values) {
            ScriptValue item = Num(v);
            Value_SetIndexed(&array_, &item, i++);
        }
    }
    void TearDown() override { Value_Free(&array_); }
    ScriptValue array_ = Value_MakeUndefined();
};

TEST_F(ArrayBuiltins, TypeTestsCompareTheWholeKindWord)
{
    struct Case {
        const char* name;
        uint32_t kind;
    } tests[] = {
        {"is_real", VALUE_REAL},   {"is_string", VALUE_STRING}, {"is_array", VALUE_ARRAY},
        {"is_ptr", VALUE_PTR},     {"is_vec3", VALUE_VEC3},     {"is_undefined", VALUE_UNDEFINED},
        {"is_int32", VALUE_INT32}, {"is_vec4", VALUE_VEC4},     {"is_matrix", VALUE_MATRIX},
        {"is_int64", VALUE_INT64}, {"is_bool", VALUE_BOOL},
    };
    // Each test meets each kind, so a name that accepted a second kind would fail here as well as
    // one that missed its own.
    for (const Case& t : tests)
        for (const Case& v : tests)
            EXPECT_EQ(Real(t.name, {OfKind(v.kind)}), t.kind == v.kind ? 1 : 0) << t.name << " of kind " << v.kind;
    // The mark bits are part of the compared word, so a marked real is no longer a real.
    EXPECT_EQ(Real("is_real", {OfKind(VALUE_REAL | KIND_MARK_DSLIST)}), 0);
    EXPECT_EQ(Real("is_real", {OfKind(VALUE_REAL | KIND_MARK_DSMAP)}), 0);
    EXPECT_EQ(Real("is_string", {Str("a")}), 1);
}

TEST_F(ArrayBuiltins, LengthsAndHeight)
{
    Fill({1, 2, 3});
    ScriptValue item = Num(9);
    // Only column 1 is written, yet the row becomes two long, because a write past the end also
    // creates the elements before it.
    Value_SetIndexed(&array_, &item, 32000 + 1); // row 1, two long
    EXPECT_EQ(Real("array_length_1d", {Ref(array_)}), 3);
    EXPECT_EQ(Real("array_height_2d", {Ref(array_)}), 2);
    struct Case {
        // A row below 0 or past the last one has length 0 and raises no error.
        double row, length;
    } rows[] = {{0, 3}, {1, 2}, {-1, 0}, {7, 0}};
    for (auto c : rows) EXPECT_EQ(Real("array_length_2d", {Ref(array_), Num(c.row)}), c.length) << c.row;
    for (const char* name : {"array_length_1d", "array_height_2d"}) EXPECT_EQ(Real(name, {Num(4)}), 0) << name;
    EXPECT_EQ(Real("array_length_2d", {Str("x"), Num(0)}), 0);
    EXPECT_EQ(Real("array_length_1d", {OfKind(VALUE_ARRAY)}), 0); // an array value without an array
}

TEST_F(ArrayBuiltins, GetReadsByFlatIndex)
{
    for (int i = 0; i < 6; ++i) {
        ScriptValue a = Num(i), b = Num(100 + i);
        Value_SetIndexed(&array_, &a, i);
        Value_SetIndexed(&array_, &b, 32000 + i);
    }
    EXPECT_EQ(Real("array_get", {Ref(array_), Num(5)}), 5);
    EXPECT_EQ(Real("array_get", {Ref(array_), Num(32005)}), 105);
    EXPECT_EQ(Real("array_get_2D", {Ref(array_), Num(1), Num(2)}), 102);
    EXPECT_EQ(Real("array_get_2D", {Ref(array_), Num(5), Num(2)}), 0); // missing: 0, no error
    // With the column left out the answer is undefined, unlike the 0 for a missing element.
    EXPECT_EQ(Call("array_get_2D", {Ref(array_), Num(1)}).kind(), VALUE_UNDEFINED);
    EXPECT_EQ(Call("array_get", {Num(1), Num(0)}).kind(), VALUE_UNDEFINED);
    EXPECT_EQ(array_.arr->owner, &array_); // the passing copies did not become the owner

    ErrorCapture capture;
    Call("array_get", {Ref(array_), Num(32009)});
    // The range shows the number of rows and then the length of the row asked for: 32009 is row 1,
    // column 9, in an array of 2 rows with 6 elements each.
    EXPECT_NE(capture.text().find("array_get :: Index [1,9] out of range [2,6]"), std::string::npos) << capture.text();
    capture.reset();
    Call("array_get", {Ref(array_), Num(3 * 32000)});
    // Row 3 does not exist, so its length is shown as -1.
    EXPECT_NE(capture.text().find("array_get :: Index [3,0] out of range [2,-1]"), std::string::npos);
    capture.reset();
    // The lowest 32-bit integer must end in the ordinary range error; the row and column it prints
    // are not pinned down.
    Call("array_get", {Ref(array_), Num(-2147483648.0)});
    EXPECT_NE(capture.text().find("array_get :: Index"), std::string::npos);
}

TEST_F(ArrayBuiltins, SetGrowsTheSharedArray)
{
    Fill({7});
    ScriptValue other = Ref(array_); // a second variable on the same array
    EXPECT_EQ(Call("array_set", {Ref(array_), Num(3), Num(4)}).kind(), VALUE_UNDEFINED);
    // The array grows from 1 to 4 elements through one variable, and the other sees it. The
    // skipped elements 1 and 2 are filled with 0.
    EXPECT_EQ(Real("array_length_1d", {Ref(other)}), 4);
    EXPECT_EQ(Real("array_get", {Ref(other), Num(1)}), 0);
    EXPECT_EQ(Real("array_get", {Ref(other), Num(3)}), 4);
    // The pre form answers the value just written, here through the second variable, and the first
    // then reads the same "s".
    EXPECT_EQ(Text("array_set_pre", {Ref(other), Num(0), Str("s")}), "s");
    EXPECT_EQ(Text("array_get", {Ref(array_), Num(0)}), "s");
    Call("array_set", {Ref(array_), Num(-3), Num(1)}); // nothing written, nothing raised
    EXPECT_EQ(Real("array_length_1d", {Ref(array_)}), 4);
    // This variable holds its own reference to the array, and TearDown frees only array_.
    Value_Free(&other);
}

TEST_F(ArrayBuiltins, SetPostAnswersThePreviousElement)
{
    Fill({1, 2, 3, 4, 5});
    EXPECT_EQ(Real("array_set_post", {Ref(array_), Num(2), Num(30)}), 3);
    // Index 9 lies past the five elements, so the previous value counts as 0 and the array grows
    // to 10.
    EXPECT_EQ(Real("array_set_post", {Ref(array_), Num(9), Num(90)}), 0);
    EXPECT_EQ(Real("array_length_1d", {Ref(array_)}), 10);
    EXPECT_EQ(Real("array_get", {Ref(array_), Num(2)}), 30);
    ErrorCapture capture;
    Call("array_set_post", {Num(1), Num(0), Num(2)});
    // On a value that is not an array the post form gives a different message from array_set and
    // array_set_pre.
    EXPECT_NE(capture.text().find("trying to index a variable which is not an array"), std::string::npos);
}

TEST_F(ArrayBuiltins, TwoDimensionalWrites)
{
    Fill({1});
    EXPECT_EQ(Call("array_set_2D", {Ref(array_), Num(2), Num(1), Num(8)}).kind(), VALUE_UNDEFINED);
    EXPECT_EQ(Real("array_height_2d", {Ref(array_)}), 3);
    // Writing to row 2 also creates row 1, which stays empty.
    EXPECT_EQ(Real("array_length_2d", {Ref(array_), Num(1)}), 0);
    EXPECT_EQ(Real("array_get_2D", {Ref(array_), Num(2), Num(1)}), 8);
    EXPECT_EQ(Real("array_set_2D_pre", {Ref(array_), Num(0), Num(0), Num(5)}), 5);
    // The post form answers the 5 left by the pre form above and leaves 6 behind.
    EXPECT_EQ(Real("array_set_2D_post", {Ref(array_), Num(0), Num(0), Num(6)}), 5);
    EXPECT_EQ(Real("array_get_2D", {Ref(array_), Num(0), Num(0)}), 6);
    // A flat index beyond 32 bits goes nowhere.
    Call("array_set_2D", {Ref(array_), Num(100000), Num(0), Num(1)});
    // 100000 * 32000 is 3200000000, above the signed 32-bit limit of 2147483647, so the write is
    // dropped and the height stays 3.
    EXPECT_EQ(Real("array_height_2d", {Ref(array_)}), 3);
}

TEST_F(ArrayBuiltins, SettingErrors)
{
    Fill({1});
    ErrorCapture capture;
    // The capture is cleared before each call, so text from an earlier error cannot satisfy a
    // later check.
    auto expectError = [&](const char* name, std::initializer_list<ScriptValue> args, const char* text) {
        capture.reset();
        Call(name, args);
        EXPECT_NE(capture.text().find(text), std::string::npos) << name << ": " << capture.text();
    };
    expectError("array_set", {Num(1), Num(0), Num(2)}, "array_set :: argument 0 is not an array");
    expectError("array_set", {Ref(array_), Num(0)}, "array_set :: takes 3 arguments");
    // This call is also one argument short, but the array check is reported first. The pre and
    // post forms raise their errors under the name of the plain form.
    expectError("array_set_pre", {Num(1), Num(0)}, "array_set :: argument 0 is not an array");
    expectError("array_set_2D", {Num(1), Num(0), Num(0), Num(2)}, "array_set_2d :: argument 0 is not an array");
    expectError("array_set_2D_pre", {Ref(array_), Num(0), Num(0)}, "array_set_2d :: takes 4 arguments");
    expectError("array_set_2D_post", {Str("a"), Num(0), Num(0), Num(2)}, "array_set_2d :: argument 0 is not an array");
}

} // namespace
