// JSON text and values: the tokener's verdicts (trailing text with its offset, top levels that are not
// objects, nesting past the limit), scalars into values, values into JSON and the spaced text.
#include "runner/scriptobj/builtins/JsonText.h"

#include <json-c/json.h>

#include <gtest/gtest.h>

#include <string>

#include "runner/builtins/JsonValue.h"

namespace {
// Checks JSON in both directions: text through the tokener to a verdict, and script values to and
// from json-c objects. Parse is the shared path for the text tests; it hands back the verdict and,
// on request, the trailing-text offset and the spaced form, and drops the parsed object before
// returning. The value tests build their objects directly and release them through the root.
JsonParseStatus Parse(const std::string& text, int* offset = nullptr, std::string* spaced = nullptr)
{
    json_object* out = nullptr;
    int at = -1;
    JsonParseStatus status = Json_ParseObjectText(text.data(), text.size(), &out, &at);
    if (offset) *offset = at;
    if (spaced && out) *spaced = Json_SpacedText(out);
    // Runs after every verdict, because json_object_put accepts null and so needs no test for a
    // failed parse.
    json_object_put(out);
    return status;
}

TEST(JsonText, VerdictsOnTexts)
{
    // Only an object may stand at the top level, so valid JSON such as 42 or an array is still an
    // Error. The last text is given its length, 7, to keep the zero byte inside it; a plain
    // literal would end there.
    const struct {
        std::string text;
        JsonParseStatus status;
    } cases[] = {
        {"{\"a\": 1, \"b\": {\"c\": \"x\"}, \"d\": null, \"e\": [1, 2]}", JsonParseStatus::Parsed},
        {"  {}  \n", JsonParseStatus::Parsed},
        {"{\"a\": 1", JsonParseStatus::Error},
        {"[1, 2]", JsonParseStatus::Error},
        {"42", JsonParseStatus::Error},
        {"\"text\"", JsonParseStatus::Error},
        {"", JsonParseStatus::Error},
        {std::string("{\"a\":\0}", 7), JsonParseStatus::Error},
    };
    for (const auto& c : cases) EXPECT_EQ(Parse(c.text), c.status) << c.text;

    // The offset points at the first trailing character that is not a space: in the second text
    // the object ends at byte 10, byte 11 is a space and the comma is byte 12.
    int offset = -1;
    EXPECT_EQ(Parse("{}x", &offset), JsonParseStatus::TrailingText);
    EXPECT_EQ(offset, 2);
    EXPECT_EQ(Parse("{\"k\": true} , {}", &offset), JsonParseStatus::TrailingText);
    EXPECT_EQ(offset, 12);
}

TEST(JsonText, NestingPastTheLimitIsRefused)
{
    // Builds depth objects inside each other: a depth of 2 gives {"a":{"a":1}}.
    auto nested = [](int depth) {
        std::string text;
        for (int i = 0; i < depth; ++i) text += "{\"a\":";
        text += "1";
        for (int i = 0; i < depth; ++i) text += "}";
        return text;
    };
    // Checks one level either side of the limit, then a depth far beyond it, which must also end
    // in a plain Error.
    EXPECT_EQ(Parse(nested(JSON_MAX_DEPTH - 1)), JsonParseStatus::Parsed);
    EXPECT_EQ(Parse(nested(JSON_MAX_DEPTH + 1)), JsonParseStatus::Error);
    EXPECT_EQ(Parse(nested(100000)), JsonParseStatus::Error);
}

TEST(JsonValue, ScalarsIntoValues)
{
    json_object* object = json_tokener_parse("{\"n\": null, \"t\": true, \"d\": 2.5, \"i\": 7, \"s\": \"x\", \"o\": {}}");
    // Starts at 9, a value no member has, so a conversion that wrote nothing would show.
    ScriptValue v = Value_MakeReal(9);
    EXPECT_TRUE(Json_ValueFromJson(json_object_object_get(object, "t"), &v));
    EXPECT_EQ(v.Kind(), VALUE_REAL);
    EXPECT_EQ(v.real, 1);
    EXPECT_TRUE(Json_ValueFromJson(json_object_object_get(object, "d"), &v));
    EXPECT_EQ(v.real, 2.5);
    EXPECT_TRUE(Json_ValueFromJson(json_object_object_get(object, "i"), &v));
    EXPECT_EQ(v.real, 7);
    EXPECT_TRUE(Json_ValueFromJson(json_object_object_get(object, "s"), &v));
    EXPECT_STREQ(Value_GetStringText(&v), "x");
    // An object is no scalar: the call answers false and the earlier string stays. JSON null, by
    // contrast, succeeds and makes the value undefined.
    EXPECT_FALSE(Json_ValueFromJson(json_object_object_get(object, "o"), &v)); // left as it was
    EXPECT_STREQ(Value_GetStringText(&v), "x");
    EXPECT_TRUE(Json_ValueFromJson(json_object_object_get(object, "n"), &v));
    EXPECT_EQ(v.Kind(), VALUE_UNDEFINED);
    json_object_put(object);
}

TEST(JsonValue, ValuesIntoSpacedText)
{
    json_object* object = json_object_new_object();
    EXPECT_EQ(Json_SpacedText(object), "{ }");
    ScriptValue real = Value_MakeReal(1), text = Value_MakeUndefined(), undef = Value_MakeUndefined();
    Value_InitString(&text, "x\x01");
    ScriptValue pointer = Value_MakeUndefined();
    // The kind is set by hand to reach the pointer case; the address itself is not printed, since
    // a pointer is written as null.
    pointer.kind = VALUE_PTR;
    pointer.ptr = &object;
    ScriptValue big = Value_MakeUndefined();
    big.kind = VALUE_INT64;
    // 2 to the power 40 is 1099511627776, so a cut to 32 bits would show in the text.
    big.i64 = int64_t(1) << 40;
    ScriptValue yes = Value_MakeReal(1);
    // A boolean keeps its number in the real field, so a real of 1 with its kind changed stands
    // for true.
    yes.kind = VALUE_BOOL;
    // The object takes over each added JSON value, so the single put at the end releases them all.
    // The script string is separate and needs its own Value_Free.
    json_object_object_add(object, "a", Json_ValueToJson(&real));
    json_object_object_add(object, "b", Json_ValueToJson(&text));
    json_object_object_add(object, "p", Json_ValueToJson(&pointer));
    json_object_object_add(object, "u", Json_ValueToJson(&undef));
    json_object_object_add(object, "i", Json_ValueToJson(&big));
    json_object_object_add(object, "t", Json_ValueToJson(&yes));
    EXPECT_EQ(Json_SpacedText(object), "{ \"a\": 1.000000, \"b\": \"x\\u0001\", \"p\": null, \"u\": { }, "
                                       "\"i\": 1099511627776, \"t\": true }");
    Value_Free(&text);
    json_object_put(object);
}
}
