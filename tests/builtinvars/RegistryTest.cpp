// Built-in variable registry: numbering, lookup by name, read-only refusal, the size limit and refills.
#include "runner/core/BuiltinVariables.h"
#include "tests/core/ValueTestSupport.h"

#include <gtest/gtest.h>

namespace {
// Tests the registry of built-in variables with a small table of its own instead of the full one.
// The getter and setter below share this one number, so a test can see whether a call reached
// them. Ids are handed out in registration order, and a null setter makes a variable read-only.
// The fixture empties the global table around each test, which is why the first registration has
// id 0.
double g_Stored = 0;
bool GetStored(CInstance*, int32_t, ScriptValue* out)
{
    Value_SetReal(out, g_Stored);
    return true;
}
bool SetStored(CInstance*, int32_t, const ScriptValue* value)
{
    g_Stored = value->real;
    return true;
}

class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override { Variable_FreeBuiltinTable(); }
    void TearDown() override { Variable_FreeBuiltinTable(); }
};

TEST_F(RegistryTest, IdsFollowRegistrationAndNamesAreCaseSensitive)
{
    Variable_RegisterBuiltin("x", GetStored, SetStored);
    Variable_RegisterBuiltin("id", GetStored, nullptr);
    Variable_RegisterBuiltin("x", GetStored, nullptr); // a later twin is never found
    EXPECT_EQ(Variable_FindBuiltin("x"), 0);
    EXPECT_EQ(Variable_FindBuiltin("id"), 1);
    EXPECT_EQ(Variable_FindBuiltin("X"), -1);
    EXPECT_EQ(Variable_FindBuiltin(nullptr), -1);
    EXPECT_TRUE(Variable_BuiltinCanSet(0));
    EXPECT_FALSE(Variable_BuiltinCanSet(1));
    // Three entries are registered, so 3 is the first id past the end.
    for (int32_t id : {-1, 3, 9999}) EXPECT_STREQ(Variable_BuiltinName(id), "<unknown built-in variable>");
}

TEST_F(RegistryTest, ReadOnlyAndUnknownIdsRefuseSilently)
{
    Variable_RegisterBuiltin("x", GetStored, SetStored);
    Variable_RegisterBuiltin("id", GetStored, nullptr);
    g_Stored = 7;
    ScriptValue v = Value_MakeReal(9);
    // A null instance is fine here because both accessors ignore it.
    EXPECT_TRUE(Variable_SetBuiltin(nullptr, 0, ARRAY_INDEX_NONE, &v));
    EXPECT_EQ(g_Stored, 9);
    v.real = 11;
    EXPECT_FALSE(Variable_SetBuiltin(nullptr, 1, ARRAY_INDEX_NONE, &v));
    EXPECT_FALSE(Variable_SetBuiltin(nullptr, 2, ARRAY_INDEX_NONE, &v));
    EXPECT_EQ(g_Stored, 9);
    ScriptValue out = Value_MakeReal(-3);
    EXPECT_FALSE(Variable_GetBuiltin(nullptr, 2, ARRAY_INDEX_NONE, &out));
    EXPECT_FALSE(Variable_GetBuiltin(nullptr, -1, ARRAY_INDEX_NONE, &out));
    // Refused reads leave the output untouched, so the -3 survives both calls.
    EXPECT_EQ(out.real, -3);
    EXPECT_TRUE(Variable_GetBuiltin(nullptr, 1, ARRAY_INDEX_NONE, &out));
    EXPECT_EQ(out.real, 9);
}

TEST_F(RegistryTest, FiveHundredFirstRegistrationIsRefusedWithMessage)
{
    ErrorCapture capture;
    for (int i = 0; i < BUILTIN_VARIABLE_CAPACITY; ++i)
        Variable_RegisterBuiltin(("v" + std::to_string(i)).c_str(), GetStored, nullptr);
    // Filling the table to its very last slot raises no message. Only the registration after that
    // does.
    EXPECT_TRUE(capture.text().empty());
    Variable_RegisterBuiltin("extra", GetStored, nullptr);
    // The refused entry changes nothing: the count stays at the capacity and the name cannot be
    // found.
    EXPECT_EQ(Variable_BuiltinCount(), BUILTIN_VARIABLE_CAPACITY);
    EXPECT_EQ(Variable_FindBuiltin("extra"), -1);
    EXPECT_NE(capture.text().find("INTERNAL ERROR: Adding too many variables"), std::string::npos);
}
}
