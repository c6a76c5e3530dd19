// The miscellaneous family: its registration order, performing events, alarms, the game speed and the
// debug built-ins, called by name.
#include "tests/shell/builtins/ShellBuiltinTestSupport.h"
#include "runner/core/CoreState.h"

#include "runner/core/EventNames.h"
#include "runner/core/ProcessState.h"
#include "runner/shell/builtins/MiscBuiltins.h"
#include "runner/core/FrameClock.h"
#include "tests/core/ValueTestSupport.h"
#include "tests/instance/events/EventTestSupport.h"
#include "runner/shell/ShellState.h"

#include <cmath>

namespace {

// Registers the miscellaneous family under chosen process flags, then checks its order in the
// function table and the effect of its calls. The default set-up leaves the DLL built-ins out; a
// test that wants them calls Register again, which empties and refills the table. Event and alarm
// tests build objects with handlers and call on an instance as self, while the speed and debug
// tests read the global clock, the overlay options or the captured console. TearDown puts the
// table, clock and overlay options back.
class MiscBuiltins : public EventWorld {
protected:
    void SetUp() override
    {
        EventWorld::SetUp();
        Register(true);
    }
    // The family as registered when "-steam" (or the general information's flag) forbids DLL calls or not.
    static void Register(bool noDll, bool childGame = false)
    {
        // The flags have to be set before InitMiscFunctions, as they decide what it registers.
        // They are cleared straight afterwards, so a later test does not inherit them.
        g_Process.options.noDllBuiltins = noDll;
        g_Process.returnToCallerGame = childGame;
        // Without emptying the table first, a second Register in one test would add to the old
        // entries and shift the positions the tests rely on.
        Code_Function_Free();
        InitMiscFunctions();
        g_Process.options.noDllBuiltins = false;
        g_Process.returnToCallerGame = false;
    }
    void TearDown() override
    {
        Code_Function_Free();
        g_Core.game.clock = FrameClock{};
        g_DebugOverlayOptions = 0;
        EventWorld::TearDown();
    }
};

TEST_F(MiscBuiltins, RegistersTheFamilyInItsOrderWithoutDllBuiltins)
{
    // Positions count from 0 in an empty table, so a function inserted or moved among these names
    // breaks the test.
    const char* order[] = {"event_inherited", "event_perform", "event_user", "event_perform_object",
                           "window_handle", "window_device", "show_debug_message", "show_debug_overlay",
                           "debug_event", "set_program_priority", "set_application_title", "alarm_set",
                           "alarm_get", "variable_global_get"};
    for (int32_t i = 0; i < static_cast<int32_t>(std::size(order)); ++i) EXPECT_STREQ(Code_Function_Entry(i)->name, order[i]);
    int32_t count = Code_Function_Count();
    EXPECT_STREQ(Code_Function_Entry(count - 2)->name, "game_set_speed");
    EXPECT_STREQ(Code_Function_Entry(count - 1)->name, "game_get_speed");
    int32_t number;
    EXPECT_TRUE(Code_Function_Find("variable_local_exists", &number));
    // This leaves the index of the date function in number, which the clipboard comparison below
    // still needs; a look-up in between must not reuse the variable.
    EXPECT_TRUE(Code_Function_Find("date_current_datetime", &number));
    // The clipboard comes between the variables and the dates.
    int32_t variables = -1, clipboard = -1;
    EXPECT_TRUE(Code_Function_Find("variable_local_exists", &variables));
    EXPECT_TRUE(Code_Function_Find("clipboard_has_text", &clipboard));
    EXPECT_LT(variables, clipboard);
    EXPECT_LT(clipboard, number);
    EXPECT_FALSE(Code_Function_Find("external_call", &number));
}

TEST_F(MiscBuiltins, DllBuiltinsFollowTheEventGroupOnlyWhileDllCallsAreAllowed)
{
    Register(false);
    int32_t perform = -1, number = -1;
    ASSERT_TRUE(Code_Function_Find("event_perform_object", &perform));
    // With DLL calls allowed, 21 entries sit between event_perform_object and window_handle, at
    // offsets 1 to 21. Without them window_handle moves up to offset 1.
    EXPECT_STREQ(Code_Function_Entry(perform + 1)->name, "external_call");
    EXPECT_STREQ(Code_Function_Entry(perform + 21)->name, "external_call8");
    EXPECT_STREQ(Code_Function_Entry(perform + 22)->name, "window_handle");
    for (const char* name : {"external_define", "external_define8", "external_call8", "external_free"})
        EXPECT_TRUE(Code_Function_Find(name, &number)) << name;

    Register(false, true); // started by another game that waits for its return
    EXPECT_FALSE(Code_Function_Find("external_define", &number));
    // The index from the first registration still holds, because the entries up to
    // event_perform_object are the same either way.
    EXPECT_STREQ(Code_Function_Entry(perform + 1)->name, "window_handle");
}

TEST_F(MiscBuiltins, EventBuiltinsRunTheHandlersOfSelf)
{
    // The parents run 2 to 1 to 0, and object 3 stands outside that chain.
    CObject* base = AddObject(0);
    AddObject(1, 0);
    CObject* child = AddObject(2, 1);
    CObject* other = AddObject(3);
    std::vector<std::string> log;
    // The handler keeps a reference to log and its own copy of the text pointer, so log has to
    // outlive every event run here.
    auto note = [&](const char* what) { return [&log, what](CInstance*, CInstance*) { log.push_back(what); }; };
    // User event n is stored as sub-event 10 + n of EVENT_OTHER, so event_user with 3 reaches this
    // handler at 13.
    On(child, EVENT_OTHER, 13, note("user 3"));
    On(child, EVENT_ALARM, 2, note("alarm 2"));
    On(other, EVENT_STEP, 1, note("other's step"));
    On(base, EVENT_STEP, 0, note("base step"));
    // The middle object has no step handler: the inherited call reaches the grandparent's.
    On(child, EVENT_STEP, 0, [&](CInstance* self, CInstance*) {
        log.push_back("child step");
        CallOn(self, "event_inherited", {});
    });
    CInstance* self = Create(2);

    CallOn(self, "event_user", {Num(3)});
    CallOn(self, "event_perform", {Num(EVENT_ALARM), Num(2)});
    // Runs the handler of object 3 although self is an instance of object 2, which is not related
    // to it.
    CallOn(self, "event_perform_object", {Num(3), Num(EVENT_STEP), Num(1)});
    CallOn(self, "event_perform", {Num(EVENT_STEP), Num(0)});
    CallOn(self, "event_perform", {Num(EVENT_STEP), Num(7)}); // no handler: nothing runs
    CallOn(self, "event_perform_object", {Num(99), Num(EVENT_STEP), Num(0)}); // no such object
    CallOn(self, "event_inherited", {});                       // outside any event: nothing runs
    // The child's entry comes before the base's because its handler logs first and only then calls
    // event_inherited. The last three calls add nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"user 3", "alarm 2", "other's step", "child step", "base step"}));
}

TEST_F(MiscBuiltins, AlarmsOutsideZeroToElevenAreIgnored)
{
    AddObject(0);
    CInstance* self = Create(0);
    CallOn(self, "alarm_set", {Num(0), Num(5)});
    // The fraction is dropped: 8.9 steps read back as 8.
    CallOn(self, "alarm_set", {Num(11), Num(8.9)});
    CallOn(self, "alarm_set", {Num(12), Num(5)});
    CallOn(self, "alarm_set", {Num(-1), Num(5)});
    struct Case {
        double alarm, steps;
    };
    // -1 stands both for an alarm that was never set, such as 1, and for a number outside the
    // range, such as 12.
    for (const Case& c : {Case{0, 5}, Case{11, 8}, Case{1, -1}, Case{12, -1}, Case{-1, -1}}) {
        SCOPED_TRACE(c.alarm);
        EXPECT_EQ(CallOn(self, "alarm_get", {Num(c.alarm)}).real(), c.steps);
    }
}

TEST_F(MiscBuiltins, GameSpeedIsFramesPerSecondOrMicrosecondsPerFrame)
{
    struct Case {
        double value, type;
        double rate, fps, micros; // the clock's rate after the call and what the two types read back
    };
    // Type 0 is frames per second and type 1 is microseconds per frame, each being a million
    // divided by the other: 60 frames give about 16666.67 µs, and 30 µs give about 33333.33
    // frames. A speed of 0 reads back as 0 in both, so nothing is divided by zero.
    const Case cases[] = {
        {60, 0, 60, 60, 16666.666666666668},
        {30, 1, 33333.333333333336, 33333.333333333336, 30},
        {0, 1, 0, 0, 0},  // real time, whatever the type
        {60, 2, 0, 0, 0}, // an unknown type changes nothing (the clock stays in real time)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // Every case starts in real time, so the rate of the case before cannot pass for a result.
        g_Core.game.clock.SetFPS(0);
        Call("game_set_speed", {Num(c.value), Num(c.type)});
        EXPECT_DOUBLE_EQ(g_Core.game.clock.rate, c.rate);
        EXPECT_DOUBLE_EQ(Real("game_get_speed", {Num(0)}), c.fps);
        EXPECT_DOUBLE_EQ(Real("game_get_speed", {Num(1)}), c.micros);
    }
}

TEST_F(MiscBuiltins, NegativeGameSpeedIsShownAndKeepsTheSpeed)
{
    ErrorCapture capture;
    // A speed other than 0 shows that the refused call keeps the old rate and does not fall back
    // to real time.
    g_Core.game.clock.SetFPS(45);
    Call("game_set_speed", {Num(-1), Num(0)});
    EXPECT_NE(capture.text().find("game_set_speed() - game time can't run backwards"), std::string::npos);
    EXPECT_EQ(g_Core.game.clock.rate, 45);
    EXPECT_EQ(g_Core.pendingRoom, ROOM_NONE); // the game goes on
}

TEST_F(MiscBuiltins, DebugMessagesPrintTheValueTextAndANewline)
{
    ScriptValue array = Value_MakeUndefined();
    ScriptValue one = Num(1), two = Num(2.25);
    // The first indexed write turns the undefined value into an array.
    Value_SetIndexed(&array, &one, 0);
    Value_SetIndexed(&array, &two, 1);
    struct Case {
        ScriptValue value;
        const char* printed;
    };
    // Whole numbers print without decimals and 2.5 as 2.50, yet inside an array 2.25 stands as it
    // is. The percent signs must come out unchanged, so the text cannot serve as a format.
    const Case cases[] = {
        {Num(3), "3\n"},
        {Num(2.5), "2.50\n"},
        {Str("50% of %s"), "50% of %s\n"},
        {Undef(), "undefined\n"},
        {Ref(array), "{ { 1,2.25 },  }\n"},
    };
    for (const Case& c : cases) {
        ConsoleCapture console;
        Call("show_debug_message", {c.value});
        EXPECT_EQ(console.text(), c.printed);
    }
    // Freed only after the loop, because the last case refers to this array.
    Value_Free(&array);
}

TEST_F(MiscBuiltins, DebugOverlaySwitchesOnlyTheTimingBit)
{
    // A bit that is already set shows that the call touches only 0x02: 0x10 becomes 0x12 and then
    // 0x10 again.
    g_DebugOverlayOptions = 0x10;
    Call("show_debug_overlay", {Num(1)});
    EXPECT_EQ(g_DebugOverlayOptions, 0x12u);
    Call("show_debug_overlay", {Num(0.5)}); // not above 0.5: false
    EXPECT_EQ(g_DebugOverlayOptions, 0x10u);
}

TEST_F(MiscBuiltins, DebugEventReportsTheMemoryTotalForDumpMemory)
{
    // Both texts start with the six letters DumpMe, and that is enough for the report; DumpM below
    // is one letter short and reports nothing.
    for (const char* text : {"DumpMemory", "DumpMe now"}) {
        ConsoleCapture console;
        Call("debug_event", {Str(text)});
        EXPECT_NE(console.text().find("Total memory used = "), std::string::npos) << text;
    }
    ConsoleCapture console;
    Call("debug_event", {Str("Dump %s%n")}); // never used as a format
    Call("debug_event", {Str("DumpM")});
    EXPECT_EQ(console.text().find("Total memory used"), std::string::npos);
}

} // namespace
