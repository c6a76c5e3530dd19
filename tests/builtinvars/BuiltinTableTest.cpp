// The filled table: order, count, ids across refills, and the variable access by id through it.
#include "runner/instance/Instance.h"
#include "runner/instance/Variables.h"
#include "runner/instance/builtinvars/BuiltinVariableState.h"
#include "runner/instance/builtinvars/BuiltinVariableTables.h"
#include "tests/core/ValueTestSupport.h"

#include <gtest/gtest.h>

namespace {
class BuiltinTableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Variable_FreeBuiltinTable();
        InitBuiltinVariables();
    }
    void TearDown() override { Variable_FreeBuiltinTable(); }
};

TEST_F(BuiltinTableTest, HoldsEveryVariableInOrderAndRefillsWithTheSameIds)
{
    ASSERT_EQ(Variable_BuiltinCount(), 208);
    const struct {
        int32_t id;
        const char* name;
    } anchors[] = {{0, "x"}, {1, "y"}, {14, "id"}, {15, "alarm"}, {51, "async_load"}, {52, "phy_rotation"},
                   {79, "phy_col_normal_y"}, {83, "layer"}, {84, "argument_relative"}, {85, "argument"},
                   {86, "argument0"}, {101, "argument15"}, {102, "argument_count"}, {107, "null"}, {108, "room"},
                   {129, "room_speed"}, {133, "background_colour"}, {150, "view_enabled"}, {168, "view_camera"},
                   {176, "keyboard_string"}, {201, "application_surface"}, {202, "os_type"}, {207, "browser_height"}};
    for (const auto& a : anchors) EXPECT_STREQ(Variable_BuiltinName(a.id), a.name) << a.id;
    std::vector<std::string> first;
    for (int32_t i = 0; i < Variable_BuiltinCount(); ++i) first.push_back(Variable_BuiltinName(i));
    Variable_FreeBuiltinTable();
    InitBuiltinVariables();
    ASSERT_EQ(Variable_BuiltinCount(), 208);
    for (int32_t i = 0; i < 208; ++i) EXPECT_EQ(first[i], Variable_BuiltinName(i));
    EXPECT_EQ(Variable_FindBuiltin("X"), -1);
}

TEST_F(BuiltinTableTest, ReadOnlyRowsAreExactlyThoseWithoutSetters)
{
    for (const char* name : {"id", "object_index", "bbox_left", "async_load", "argument_count", "debug_mode",
                             "instance_count", "fps", "os_type", "phy_mass", "sprite_width"})
        EXPECT_FALSE(Variable_BuiltinCanSet(Variable_FindBuiltin(name))) << name;
    for (const char* name : {"x", "room_width", "room_height", "room", "lives", "layer", "phy_rotation", "argument",
                             "transition_steps", "error_last"})
        EXPECT_TRUE(Variable_BuiltinCanSet(Variable_FindBuiltin(name))) << name;
}

TEST_F(BuiltinTableTest, WriteToIdThroughVariableAccessIsRefusedSilently)
{
    CInstance inst(10, 20, 100007, 0, false);
    ScriptValue v = Value_MakeReal(5);
    EXPECT_FALSE(Variable_SetValue(&inst, Variable_FindBuiltin("id"), ARRAY_INDEX_NONE, &v));
    EXPECT_EQ(inst.id, 100007);
    ScriptValue out = Value_MakeUndefined();
    EXPECT_TRUE(Variable_GetValue(&inst, 1, ARRAY_INDEX_NONE, &out));
    EXPECT_EQ(out.real, 20);
    EXPECT_FALSE(Variable_GetValue(&inst, 208, ARRAY_INDEX_NONE, &out));
    EXPECT_TRUE(Variable_SetValue(&inst, 0, ARRAY_INDEX_NONE, &v));
    EXPECT_EQ(inst.x, 5);
}
}
