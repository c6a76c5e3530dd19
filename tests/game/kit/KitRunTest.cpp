// The kit in a running game: the link record, variables by name, built-ins and their spies, direct script
// calls, with-blocks, and the call chain of a runtime error.
#include "tests/game/harness/GameHarness.h"

#include <cstring>

#include "game/kit/Builtins.h"
#include "runner/core/StackTrace.h"
#include "runner/instance/InstanceHooks.h"
#include "tests/game/kit/KitScripts.h"

namespace {

TEST(KitLink, TheLinkRecordCarriesEveryTable)
{
    CompiledGameLink link;
    Game_FillLink(&link);
    ASSERT_GT(link.functionCount, 0);
    for (int32_t i = 1; i < link.functionCount; ++i)
        EXPECT_LT(strcmp(link.functions[i - 1].name, link.functions[i].name), 0) << "fixed order by name";
    for (const char* name : {"rux_Script_scr_Parser", "rux_Script_load_mission_log_text", "rux_Script_kit_test_Add",
                             "rux_Object_obj_Harness_Collision_obj_Harness_0"}) {
        int32_t index = kit::CodeIndexOf(name);
        ASSERT_GE(index, 0) << name;
        EXPECT_STREQ(link.functions[index].name, name);
        EXPECT_NE(link.functions[index].function, nullptr);
    }
    EXPECT_EQ(kit::CodeIndexOf("rux_Script_no_such_script"), -1);

    ASSERT_NE(link.variableNames, nullptr);
    EXPECT_STREQ(link.variableNames[kit::SlotOfName("text_Line")].name, "text_Line");
    EXPECT_STREQ(link.variableNames[kit::SlotOfName("mission_Keys")].name, "mission_Keys");
    int32_t names = 0;
    while (link.variableNames[names].name) ++names;
    EXPECT_GT(names, kit::detail::kUserCount) << "the built-in variables follow the user ones";
    EXPECT_GT(link.globalSlotCount, kit::SlotOfName("mission_Keys"));
    EXPECT_GT(link.instanceSlotCount, kit::SlotOfName("mission_desc"));
    ASSERT_NE(link.builtinNames, nullptr);
    bool fileExists = false;
    for (CompiledNameRecord* r = link.builtinNames; r->name; ++r) fileExists |= strcmp(r->name, "file_exists") == 0;
    EXPECT_TRUE(fileExists) << "every built-in of the runner is in the table";
    EXPECT_EQ(link.callStackHead, &g_StackTraceHead);
}

TEST_F(GameHarness, VariablesAndBuiltinsByName)
{
    SpyOn("ds_list_create");
    std::string result, own, global, point, menu, x, alarm;
    OnCreate([&] {
        result = CallScript("kit_test_Variables").Text();
        own = Instance("text_Line").Text();
        global = Global("mission_Keys").Text();
        point = Instance("point").Text();
        menu = kit::Value(Instance("menu_list")[2][1]).Text();
        x = kit::Value(kit::vars::x).Text();
        alarm = kit::Value(kit::vars::alarm[0]).Text();
        SetGlobal("mission_Keys", "set by the test");
        global += " " + kit::Value(kit::vars::global.mission_Keys).Text();
    });
    EXPECT_EQ(Run(), 0) << console;
    EXPECT_EQ(result, "12 5 0 5 30");
    EXPECT_EQ(own, "own");
    EXPECT_EQ(global, "7 set by the test");
    EXPECT_EQ(point, "5") << "written through the instance id, then += on self";
    EXPECT_EQ(menu, "menu");
    EXPECT_EQ(x, "12");
    EXPECT_EQ(alarm, "30");
    ASSERT_EQ(SpiedCalls().size(), 1u);
    EXPECT_EQ(SpiedCalls()[0].name, "ds_list_create");
    EXPECT_TRUE(SpiedCalls()[0].args.empty());
}

TEST_F(GameHarness, ScriptsAreCalledDirectlyWithArgumentsAndAResult)
{
    std::string sum, chained, missing;
    OnCreate([&] {
        sum = CallScript("kit_test_Add", {kit::Value("a"), kit::Value("b")}).Text();
        chained = CallScript("kit_test_Caller", {kit::Value(4)}).Text();
        missing = CallScript("kit_test_Add", {kit::Value(1)}).Text(); // 1 + undefined
    });
    EXPECT_EQ(Run(), 0) << console;
    EXPECT_EQ(sum, "ab");
    EXPECT_EQ(chained, "60");
    EXPECT_EQ(missing, "1");
}

TEST_F(GameHarness, WithBlocksRestoreSelfAndOtherOnEveryExit)
{
    std::string with, returned;
    CInstance *selfBefore = nullptr, *selfAfter = nullptr;
    bool first = true;
    OnCreate([&] {
        if (!first) return; // the second instance's Create runs the callback too
        first = false;
        kit::fn::instance_create(50, 0, obj_Harness_Kit);
        selfBefore = kit::g_Context.self;
        with = CallScript("kit_test_With").Text();
        returned = CallScript("kit_test_ReturnFromWith").Text();
        selfAfter = kit::g_Context.self;
    });
    EXPECT_EQ(Run(), 0) << console;
    EXPECT_EQ(with, "50 0 0 0") << "sum over both, self after the block, self after break, passes over noone";
    EXPECT_EQ(returned, "50");
    EXPECT_EQ(selfBefore, selfAfter);
}

TEST_F(GameHarness, ARuntimeErrorPrintsTheCallChainWithRealNames)
{
    OnCreate([&] { CallScript("kit_test_Outer"); });
    EXPECT_EQ(Run(), 1);
    size_t inner = console.find("called from - rux_Script_kit_test_Inner (line ");
    size_t outer = console.find("called from - rux_Script_kit_test_Outer (line ");
    size_t event = console.find("called from - rux_Object_obj_Harness_Create_0\n");
    ASSERT_NE(inner, std::string::npos) << console;
    ASSERT_NE(outer, std::string::npos) << console;
    ASSERT_NE(event, std::string::npos) << console;
    EXPECT_LT(inner, outer);
    EXPECT_LT(outer, event);
    EXPECT_NE(console.find("invalid type for -="), std::string::npos) << console;
    EXPECT_EQ(g_StackTraceHead, nullptr) << "every frame came off as the error unwound";
}

} // namespace
