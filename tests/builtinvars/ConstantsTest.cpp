// Script constants: the built-in set, both lookups, definitions from the options list and the DLL mode.
#include "runner/core/Constants.h"
#include "runner/core/CoreState.h"
#include "tests/core/ValueTestSupport.h"

#include <gtest/gtest.h>

namespace {
// Checks the table of script constants: its built-in contents, the two ways to look a name up, and
// the names added from the options list. Constants are numbered in the order they are added, and a
// later one hides an earlier one of the same name. Code_Constant_Init fills in the built-in set,
// and Code_Constant_Prepare adds the option names after it. The table, the options and the DLL
// mode are all global, so the fixture clears them around each test.
class ConstantsTest : public ::testing::Test {
protected:
    void SetUp() override { Code_Constant_Free(); }
    void TearDown() override
    {
        Code_Constant_Free();
        g_Core.optionConstants.clear();
        g_Core.constantsNoDllCalls = false;
    }
    static double Value(const char* name)
    {
        const ScriptValue* v = Code_Constant_Find(name);
        EXPECT_NE(v, nullptr) << name;
        // EXPECT_NE does not end the function, so a missing constant must not be dereferenced
        // here. The odd number then makes the caller's comparison fail too.
        return v ? v->real : -12345;
    }
};

TEST_F(ConstantsTest, BuiltinSetHoldsItsValuesInOrder)
{
    Code_Constant_Init();
    // The two groups make 507 entries, so the last index is 506 and the second group starts at
    // 414.
    EXPECT_EQ(Code_Constant_Count(), 414 + 93);
    EXPECT_STREQ(Code_Constant_Name(0), "self");
    EXPECT_STREQ(Code_Constant_Name(413), "timezone_utc");
    EXPECT_STREQ(Code_Constant_Name(414), "os_unknown");
    EXPECT_STREQ(Code_Constant_Name(506), "fb_login_forcing_safari");
    const struct {
        const char* name;
        double value;
    } cases[] = {
        {"self", -1}, {"noone", -4}, {"global", -5}, {"local", -7}, {"pi", 3.1415927410125732},
        {"c_orange", 4235519}, {"c_silver", 12632256}, {"bm_inv_dest_colour", 10}, {"bm_src_alpha_sat", 11},
        {"vk_f12", 123}, {"vk_numpad9", 105}, {"vk_ralt", 165}, {"gp_axisrv", 32788}, {"ev_keyrelease", 10},
        {"ev_joystick2_button8", 43}, {"ev_user15", 25}, {"ev_close_button", 30}, {"ev_gui", 64},
        {"dll_stdcall", 1}, {"cr_size_all", -22}, {"phy_joint_angle", 8}, {"phy_joint_motor_speed", 7},
        {"ugc_query_RankedByTextSearch", 11}, {"ugc_match_ControllerBindings", 11}, {"os_llvm_winphone", 65543},
        {"achievement_challenge_launched", 1011}, {"ds_type_priority", 6},
    };
    for (const auto& c : cases) EXPECT_EQ(Value(c.name), c.value) << c.name;
    EXPECT_EQ(Code_Constant_Find("bm_inv_dest_color"), nullptr);
}

TEST_F(ConstantsTest, FindIgnoresCaseWhileResolveDoesNot)
{
    Code_Constant_Init();
    EXPECT_EQ(Value("VK_ESCAPE"), 27);
    ScriptValue out = Value_MakeReal(5);
    EXPECT_FALSE(Code_Constant_Resolve("VK_ESCAPE", &out));
    // A failed resolve still writes to its output: the 5 put there beforehand has become -1.
    EXPECT_EQ(out.real, -1);
    EXPECT_TRUE(Code_Constant_Resolve("vk_escape", &out));
    EXPECT_EQ(out.real, 27);
    EXPECT_EQ(Code_Constant_Find("no_such_constant"), nullptr);
}

TEST_F(ConstantsTest, LaterConstantsHideEarlier)
{
    Code_Constant_Init();
    ScriptValue out = Value_MakeUndefined();
    Code_Constant_AddValue("vk_escape", 99);
    EXPECT_TRUE(Code_Constant_Resolve("vk_escape", &out));
    EXPECT_EQ(out.real, 99);
    EXPECT_EQ(Value("vk_escape"), 99);
}

TEST_F(ConstantsTest, OptionsListDefinesTrimmedNamesWithValueZero)
{
    Code_Constant_Init();
    // A name of the options that is also a built-in constant hides it, with the value 0.
    g_Core.optionConstants = {{"  c_red\t", "12"}, {"MY_LIMIT", "100"}};
    EXPECT_TRUE(Code_Constant_Prepare());
    EXPECT_EQ(Value("c_red"), 0);
    EXPECT_EQ(Value("MY_LIMIT"), 0);
    // Two names were appended, so the first of them is second from the end, stored without its
    // blanks and tab.
    EXPECT_STREQ(Code_Constant_Name(Code_Constant_Count() - 2), "c_red");
}

TEST_F(ConstantsTest, InvalidNamesShowTheMessageAndStopPrepare)
{
    ErrorCapture capture;
    for (const char* bad : {"1abc", "", "   ", "a-b", "\x80"}) {
        capture.reset();
        EXPECT_FALSE(Code_Constant_Define(bad)) << bad;
        EXPECT_EQ(Code_Constant_Count(), 0);
    }
    capture.reset();
    g_Core.optionConstants = {{"good", ""}, {" bad-name ", ""}, {"never", ""}};
    EXPECT_FALSE(Code_Constant_Prepare());
    // The leading blank is gone from the reported name but the trailing one is kept, hence two
    // spaces before "is".
    EXPECT_NE(capture.text().find("Constant name bad-name  is not valid."), std::string::npos);
    // Prepare works in list order and stops at the first bad name. Names before it stay defined,
    // and those after it are not reached.
    EXPECT_NE(Code_Constant_Find("good"), nullptr);
    EXPECT_EQ(Code_Constant_Find("never"), nullptr);
    g_Core.optionConstants.clear();
    EXPECT_TRUE(Code_Constant_Prepare());
}

TEST_F(ConstantsTest, ModeWithoutDllCallsLeavesOutTheCallingConventions)
{
    g_Core.constantsNoDllCalls = true;
    Code_Constant_Init();
    // Two entries fewer than the 414 of the normal mode.
    EXPECT_EQ(Code_Constant_Count(), 412 + 93);
    EXPECT_EQ(Code_Constant_Find("dll_cdecl"), nullptr);
    EXPECT_NE(Code_Constant_Find("ty_string"), nullptr);
}
}
