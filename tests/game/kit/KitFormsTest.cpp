// The kit's forms: events named by kind, user event, collision partner and key; signals to queued ids
// that may be gone; reads of variables as numbers and text; calls with many arguments.
#include "tests/game/harness/GameHarness.h"

#include <string>

#include "tests/game/kit/KitScripts.h"

namespace {

TEST(KitEvents, NamedEventsRegisterUnderTheRunnersNames)
{
    const std::string collision = "rux_Object_obj_Harness_Kit_Collision_" + std::to_string(obj_Player);
    for (const std::string& name :
         {std::string("rux_Object_obj_Harness_Kit_Other_7"), std::string("rux_Object_obj_Harness_Kit_Other_12"),
          std::string("rux_Object_obj_Harness_Kit_Alarm_11"), std::string("rux_Object_obj_Harness_Kit_Step_1"),
          std::string("rux_Object_obj_Harness_Kit_Other_62"), collision,
          std::string("rux_Object_obj_Harness_Kit_KeyPress_112")})
        EXPECT_GE(kit::CodeIndexOf(name.c_str()), 0) << name;
    EXPECT_TRUE(kit::DuplicateFunctionNames().empty()) << "no event is written twice under two spellings";
}

TEST(KitEvents, EventNamesTurnUserEventsIntoOtherEvents)
{
    EXPECT_EQ(kit::EventName("obj_A", "User", 0), "rux_Object_obj_A_Other_10");
    EXPECT_EQ(kit::EventName("obj_A", "User", 15), "rux_Object_obj_A_Other_25");
    EXPECT_EQ(kit::EventName("obj_A", "Collision_obj_B", 0), "rux_Object_obj_A_Collision_obj_B_0");
    EXPECT_EQ(kit::EventName("obj_A", "Draw", 64), "rux_Object_obj_A_Draw_64");
}

TEST_F(GameHarness, SignalsPassOverIdsOfNoInstanceAndReachSleepingOnes)
{
    std::string result;
    OnCreate([&] {
        static bool once = false; // the instances the script makes run this Create too
        if (once) return;
        once = true;
        result = CallScript("kit_test_Signals").Text();
    });
    EXPECT_EQ(Run(), 0) << console;
    EXPECT_EQ(result, "40 0 40")
        << "the live and the sleeping instance's alarms are set; the gone and unknown ids are passed over";
}

TEST_F(GameHarness, VariablesReadAsNumbersAndText)
{
    std::string reads, many;
    OnCreate([&] {
        reads = CallScript("kit_test_Reads").Text();
        many = CallScript("kit_test_CallMany").Text();
    });
    EXPECT_EQ(Run(), 0) << console;
    EXPECT_EQ(reads, "2 2.75 7.5 3 0");
    EXPECT_EQ(many, "18:1twelve");
}

} // namespace
