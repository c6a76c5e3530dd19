// The built-ins of services this platform lacks: their answers, messages and registration flags.
#include "tests/services/platform/PlatformTestSupport.h"

#include "tests/core/CallByName.h"

// Calls the built-ins of absent services and compares their results and console text with a table.
// The tests after it cover the registration flag, the id that cloud requests answer with, and a
// call that lacks its argument. They use the PlatformTest fixture directly and share its captured
// text, which Printed empties on each read, so a check sees just the messages since the last one.
TEST_F(PlatformTest, StubsAnswerWithTheirFixedResultsAndMessages)
{
    // Slot 4 passes silently while 5 and -1 are refused, so 4 is the highest legal slot. The
    // analytics values after the event name are read in pairs of string and number: 1 before "a"
    // is malformed, "a" before 1 is accepted, and the unpaired "trailing" is passed over without a
    // message.
    struct Case {
        const char* name;
        std::vector<Val> args;
        const char* result; // "u" undefined, "s:<text>" a string, else a real
        const char* printed; // a part of what is printed, "" for nothing
    } cases[] = {
        {"xboxlive_get_user_count", {}, "-1", ""},
        {"psn_tick", {}, "-1", ""},
        {"win8_share_url", {Val("a"), Val("b"), Val("c")}, "0", "Windows8 functionality not supported\n"},
        {"ads_disable", {Val(5)}, "u", "Illegal advertising slot number"},
        {"ads_disable", {Val(-1)}, "u", "Illegal advertising slot number"},
        {"ads_disable", {Val(4)}, "u", ""},
        {"ads_get_display_width", {Val(9)}, "0", "Illegal advertising slot number"},
        {"analytics_event_ext", {Val("n"), Val(1), Val("a")}, "u", "malformed analytics parameter must be string, number pair"},
        {"analytics_event_ext", {Val("n"), Val("a"), Val(1), Val("trailing")}, "u", ""},
        {"winphone_tile_title", {Val(1)}, "0", "incorrect arguments to winphone_tile_title( title )\n"},
        {"winphone_tile_back_image", {Val("x.png")}, "0", "Windows Phone functionality not supported on this platform\n"},
        {"winphone_tile_cycle_images", {}, "0", "Illegal argument count"},
        {"facebook_status", {}, "s:IDLE", ""},
        {"glimmersetIsLoaded", {}, "s:", ""},
        {"push_local_notification", {Val(0), Val(0), Val("t"), Val("m")}, "0",
         "Push notification functionality not supported on this platform\n"},
        {"push_get_first_local_notification", {Val(0)}, "-1", ""},
        {"cloud_string_save", {Val(1), Val(2)}, "0", "Illegal argument type"},
        {"cloud_file_save", {Val("nothing.sav"), Val("d")}, "0", "ERROR!!! :: Failed to open file: nothing.sav\n"},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<ScriptValue> raw;
        for (Val& a : c.args) raw.push_back(a.v);
        Val result;
        // Run takes an initializer list, which cannot be made from a vector, so the function is
        // called directly here. Both instance arguments are null, so the built-ins in the table
        // must work without an instance.
        Find(c.name)(result.v, nullptr, nullptr, int(raw.size()), raw.data());
        std::string want = c.result;
        if (want == "u") EXPECT_EQ(result.kind(), VALUE_UNDEFINED);
        else if (want.rfind("s:", 0) == 0) EXPECT_EQ(result.text(), want.substr(2));
        else EXPECT_EQ(result.real(), std::stod(want));
        std::string printed = Printed();
        // An expected message must appear exactly once, so a message printed twice fails too; an
        // empty expectation demands no output at all.
        if (*c.printed) EXPECT_EQ(Count(printed, c.printed), 1u) << printed;
        else EXPECT_EQ(printed, "");
    }
}

TEST_F(PlatformTest, ConsoleStubsCarryFlagOneAndCloudRequestsShareTheNextId)
{
    for (const char* name : {"xboxlive_get_user_count", "xboxone_fire_event", "video_open", "cloud_synchronise",
                             "rux_release_mode", "application_surface_enable"}) {
        int32_t number = -1;
        uint8_t flag = 0;
        ASSERT_TRUE(Code_Function_Find(name, &number)) << name;
        Code_Function_GetInfo(number, nullptr, nullptr, nullptr, &flag);
        EXPECT_EQ(flag, 1) << name;
    }
    // Asking does not use up the id: two requests in a row, and the file save below, all answer
    // with the same number.
    double first = Run("cloud_synchronise").real();
    EXPECT_EQ(Run("cloud_synchronise").real(), first);
    // The file has to exist, since cloud_file_save answers 0 with an open error for a missing one,
    // as the table shows.
    Put(save_ + "/slot.sav", "data");
    EXPECT_EQ(Run("cloud_file_save", {Val("slot.sav"), Val("desc")}).real(), first);
}

TEST_F(PlatformTest, DisableAdsWithoutAnArgumentReadsNothingAndReportsNothing)
{
    ScriptValue result = CallBuiltinByName("Quenzel_DisableAds", {});
    EXPECT_EQ(result.Kind(), VALUE_UNDEFINED);
    // The result is a bare ScriptValue and not a Val, so the test frees it itself.
    Value_Free(&result);
    EXPECT_EQ(Printed(), "");
}
