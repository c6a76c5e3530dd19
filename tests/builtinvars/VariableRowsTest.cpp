// Reads and writes of the built-in variables, row by row, and the setters that do more than store.
#include "runner/core/BuiltinRegistry.h"
#include "runner/core/CompiledHooks.h"
#include "runner/instance/AsyncPass.h"
#include "runner/instance/Instance.h"
#include "runner/instance/InstanceHooks.h"
#include "runner/instance/Script.h"
#include "runner/instance/builtinvars/BuiltinVariableState.h"
#include "runner/instance/builtinvars/BuiltinVariableTables.h"
#include "runner/core/RuntimeError.h"
#include "tests/core/ValueTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Reads and writes the built-in variables through the registered table and compares the results
// with the instance, room and global state behind them. Set, Get and GetText look a variable up by
// name and pass the fixture's instance to its accessor. Room variables reach the fixture's room
// through g_Instance.builtins.room, which a test may set to null to act as if no room were
// running. The tests at the end leave this fixture and exercise the hook functions that
// JS_RegisterHooks adds to the function table.
class VariableRowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Variable_FreeBuiltinTable();
        InitBuiltinVariables();
        Variable_ResetBuiltinState();
        g_Instance.builtins.room = &room;
        // Clearing the up-call table leaves the input variables unwired, which the input test
        // below relies on.
        g_InstanceHooks.variables = {};
    }
    void TearDown() override
    {
        // The room is a member of the fixture and dies with it, so the global pointer must not
        // outlive the test.
        g_Instance.builtins.room = nullptr;
        Variable_ResetBuiltinState();
        g_InstanceHooks.variables = {};
        Variable_FreeBuiltinTable();
    }
    bool Set(const char* name, double d, int32_t index = ARRAY_INDEX_NONE)
    {
        ScriptValue v = Value_MakeReal(d);
        return Variable_SetBuiltin(&inst, Variable_FindBuiltin(name), index, &v);
    }
    double Get(const char* name, int32_t index = ARRAY_INDEX_NONE)
    {
        // An improbable start value makes it visible when a getter reports success without writing
        // anything.
        ScriptValue out = Value_MakeReal(-99999);
        EXPECT_TRUE(Variable_GetBuiltin(&inst, Variable_FindBuiltin(name), index, &out)) << name;
        return out.real;
    }
    std::string GetText(const char* name)
    {
        ScriptValue out = Value_MakeUndefined();
        EXPECT_TRUE(Variable_GetBuiltin(&inst, Variable_FindBuiltin(name), ARRAY_INDEX_NONE, &out));
        // The text is copied before Value_Free gives up the reference that the getter put into
        // out.
        std::string text = out.Kind() == VALUE_STRING ? Value_GetStringText(&out) : "<not a string>";
        Value_Free(&out);
        return text;
    }
    RoomVariableFields room;
    CInstance inst{0, 0, 100001, 0, false};
};

// Every settable row of plain storage: the written value reads back after its conversion.
TEST_F(VariableRowsTest, StoredRowsReadBackTheirConversion)
{
    // Whole-number rows round to the nearest integer, with halves going to the even one: 800.5
    // gives 800, 601.5 gives 602 and 2.5 gives 2. Flags differ among themselves, since -1 turns
    // solid on but timeline_running off. The path positions are limited, 1.5 becoming 1 and -1
    // becoming 0, while image_alpha keeps 3. xprevious reads back as 0.1f because the value passes
    // through a float.
    const struct {
        const char* name;
        double written, read;
    } rows[] = {
        {"x", 3.5, 3.5}, {"y", -2, -2}, {"xprevious", 0.1, 0.1f}, {"ystart", 7, 7}, {"friction", 0.25, 0.25},
        {"gravity_direction", 90, 90}, {"solid", -1, 1}, {"solid", 0.4, 0}, {"visible", 0, 0},
        {"timeline_running", -1, 0}, {"timeline_running", 0.6, 1}, {"timeline_loop", 2, 1},
        {"image_index", 25.5, 25.5}, {"image_alpha", 3, 3}, {"image_blend", 255.5, 256}, {"image_speed", 0.5, 0.5},
        {"path_position", 1.5, 1}, {"path_positionprevious", -1, 0}, {"path_endaction", 2.5, 2},
        {"timeline_index", 3, 3}, {"depth", -100, -100}, {"score", 2.5, 2}, {"room_width", 800.5, 800},
        {"room_height", 601.5, 602}, {"room_persistent", 1, 1}, {"background_color", 255, 255},
        {"background_showcolour", 0, 0}, {"view_enabled", 1, 1}, {"cursor_sprite", 4, 4}, {"show_lives", 1, 1},
        {"error_occurred", 0.49, 0}, {"error_occurred", 0.5, 1}, {"transition_kind", 5, 0},
        {"transition_steps", 9, 0}, {"health", 50, 50},
    };
    ErrorCapture capture;
    for (const auto& r : rows) {
        EXPECT_TRUE(Set(r.name, r.written)) << r.name;
        EXPECT_DOUBLE_EQ(Get(r.name), r.read) << r.name << " = " << r.written;
    }
    // Writing the transition rows succeeds and reads back 0, and this message is the visible
    // effect of it.
    EXPECT_NE(capture.text().find("BUG: Room transitions don't function well"), std::string::npos);
    EXPECT_EQ(Get("background_colour"), 255); // twins share one accessor
}

// Every row, with and without a running room: reads give a value of the row's kind or refuse, writes of a
// number are taken or refused, and neither needs state that is not there.
TEST_F(VariableRowsTest, EveryRowReadsAndWritesWithoutAnyOtherState)
{
    ErrorCapture capture;
    // The second pass runs with no current room, so accessors of room variables have to cope with
    // a null pointer.
    for (RoomVariableFields* current : {&room, static_cast<RoomVariableFields*>(nullptr)}) {
        g_Instance.builtins.room = current;
        for (int32_t id = 0; id < Variable_BuiltinCount(); ++id) {
            SCOPED_TRACE(Variable_BuiltinName(id));
            ScriptValue out = Value_MakeUndefined();
            if (Variable_GetBuiltin(&inst, id, ARRAY_INDEX_NONE, &out)) {
                const uint32_t kind = out.Kind();
                EXPECT_TRUE(kind == VALUE_REAL || kind == VALUE_STRING || kind == VALUE_PTR ||
                            kind == VALUE_UNDEFINED || kind == VALUE_NULL)
                    << kind;
            }
            // Runs after refused reads too, since out is then still undefined. After a string read
            // it releases the reference.
            Value_Free(&out);
            ScriptValue one = Value_MakeReal(1);
            bool taken = Variable_SetBuiltin(&inst, id, ARRAY_INDEX_NONE, &one);
            // A settable row may still refuse the number, as caption_score does, so the result is
            // checked only for rows without a setter.
            if (!Variable_BuiltinCanSet(id)) {
                EXPECT_FALSE(taken);
            }
            capture.reset();
        }
    }
    g_Instance.builtins.room = &room;
}

TEST_F(VariableRowsTest, ArrayRowsTakeOutOfRangeIndicesAsElementZero)
{
    // Each pass writes a different number, so a value left over from the previous pass cannot
    // satisfy the check. In C++ the remainder keeps the sign: -1 gives 40 - 1 = 39, and 12 gives
    // 40 + 5 = 45.
    for (int32_t index : {ARRAY_INDEX_NONE, -1, 12}) {
        EXPECT_TRUE(Set("alarm", 40 + index % 7, index));
        EXPECT_EQ(inst.alarm[0], 40 + index % 7);
    }
    // 11 is the last alarm element, so this index is used as it is, whereas 12 above fell back to
    // element 0.
    EXPECT_TRUE(Set("alarm", 9, 11));
    EXPECT_EQ(Get("alarm", 11), 9);
    for (int32_t index : {ARRAY_INDEX_NONE, 9, -3}) {
        EXPECT_TRUE(Set("view_xview", 100 + index % 5, index));
        EXPECT_EQ(room.views[0].xview, 100 + index % 5);
    }
    // An index in range reaches its own view, and the half is rounded to the even 320.
    EXPECT_TRUE(Set("view_wport", 320.5, 7));
    EXPECT_EQ(room.views[7].wport, 320);
    EXPECT_TRUE(Set("background_htiled", 1, 3));
    EXPECT_TRUE(room.backgrounds[3].htiled);
}

TEST_F(VariableRowsTest, MotionRowsStayCoupled)
{
    Set("hspeed", 3);
    Set("vspeed", 4);
    // Speed is the length of the (3, 4) vector, the square root of 9 + 16.
    EXPECT_NEAR(Get("speed"), 5, 1e-5);
    // The vertical axis points down while angles run counter-clockwise, so moving right and down
    // lies below the horizontal: 360 - 53.13 = 306.87.
    EXPECT_NEAR(Get("direction"), 306.87, 0.01);
    // Directions are brought back into one turn: 450 - 360 = 90.
    Set("direction", 450);
    EXPECT_NEAR(Get("direction"), 90, 1e-5);
}

TEST_F(VariableRowsTest, ImageSingleFreezesAndReleasesTheAnimation)
{
    // One write changes two fields: the frame is set to 2 and the animation speed to 0.
    Set("image_single", 2);
    EXPECT_EQ(inst.image_index, 2);
    EXPECT_EQ(inst.image_speed, 0);
    EXPECT_EQ(Get("image_single"), 2);
    // A negative value sets the speed back to 1, and from then on the variable reads -1 instead of
    // a frame number.
    Set("image_single", -1);
    EXPECT_EQ(inst.image_speed, 1);
    EXPECT_EQ(Get("image_single"), -1);
}

TEST_F(VariableRowsTest, RoomSpeedRefusesZeroOrLessWithTheMessage)
{
    ErrorCapture capture;
    // 0.4 is above zero but becomes 0 as a whole number, so it is refused and the room keeps its
    // speed of 30.
    EXPECT_FALSE(Set("room_speed", 0.4));
    EXPECT_NE(capture.text().find("Trying to set the room speed to a value <= 0."), std::string::npos);
    EXPECT_EQ(room.speed, 30);
    EXPECT_TRUE(Set("room_speed", 59.9));
    // The fraction is cut off here, unlike the room size rows, where 601.5 was rounded up to 602.
    EXPECT_EQ(Get("room_speed"), 59);
    g_Instance.builtins.room = nullptr;
    // Without a current room the getter answers 30, even though the fixture's room now holds 59.
    EXPECT_EQ(Get("room_speed"), 30);
}

// The input rows reach the input library through the up-call table: unwired, they read nothing and take
// every write (their values: tests/input/InputVariablesTest.cpp).
TEST_F(VariableRowsTest, InputRowsWithoutTheInputLibraryReadNothing)
{
    for (const char* name : {"mouse_x", "mouse_button", "keyboard_key", "keyboard_string"}) {
        ScriptValue out = Value_MakeReal(-99999);
        EXPECT_FALSE(Variable_GetBuiltin(&inst, Variable_FindBuiltin(name), ARRAY_INDEX_NONE, &out)) << name;
        // The read is refused and the output keeps its start value, so a caller has to check the
        // result before using it.
        EXPECT_EQ(out.real, -99999) << name;
    }
    EXPECT_TRUE(Set("keyboard_key", 65));
}

TEST_F(VariableRowsTest, CaptionsShareStringsAndRefuseOtherKinds)
{
    EXPECT_EQ(GetText("caption_score"), "Score: ");
    ScriptValue text = Value_MakeUndefined();
    Value_SetString(&text, "Points: ");
    EXPECT_TRUE(Variable_SetBuiltin(&inst, Variable_FindBuiltin("caption_score"), ARRAY_INDEX_NONE, &text));
    // One reference belongs to the local value and the other to the stored caption. The string is
    // shared, not copied.
    EXPECT_EQ(text.str->refCount, 2);
    // Gives up only the local reference. The caption read further down shows that the stored one
    // keeps the text alive.
    Value_Free(&text);
    // A number is refused and the previous caption stays in place.
    EXPECT_FALSE(Set("caption_score", 5));
    EXPECT_EQ(GetText("caption_score"), "Points: ");
    // room_caption behaves differently from caption_score: it takes the number, yet still reads as
    // an empty text.
    EXPECT_TRUE(Set("room_caption", 5));
    EXPECT_EQ(GetText("room_caption"), "");
}

TEST_F(VariableRowsTest, ArgumentsReadWithinTheFrameOnly)
{
    ScriptValue frame[] = {Value_MakeReal(10), Value_MakeReal(11)};
    ScriptValue& a0 = frame[0];
    // The argument frame is global and is about to point at a local array, so the old value has to
    // be put back before this test returns.
    ScriptArguments previous = g_ScriptArguments;
    g_ScriptArguments = {frame, 2};
    EXPECT_EQ(Get("argument1"), 11);
    EXPECT_EQ(Get("argument", 1), 11);
    EXPECT_EQ(Get("argument_count"), 2);
    ScriptValue out = Value_MakeReal(1);
    // Reading a numbered argument beyond the frame succeeds and yields undefined. The indexed form
    // with the same number, tested further down, refuses and reports an error.
    EXPECT_TRUE(Variable_GetBuiltin(&inst, Variable_FindBuiltin("argument3"), ARRAY_INDEX_NONE, &out));
    EXPECT_EQ(out.Kind(), VALUE_UNDEFINED);
    EXPECT_TRUE(Set("argument", 5, 0));
    // Arguments are written in place, so the caller's own array changes.
    EXPECT_EQ(a0.real, 5);
    EXPECT_FALSE(Set("argument3", 5)); // past the caller's array
    {
        ErrorCapture capture;
        EXPECT_FALSE(Variable_GetBuiltin(&inst, Variable_FindBuiltin("argument"), 3, &out));
        EXPECT_NE(capture.text().find("illegal access of argument, argument is not provided to script"),
                  std::string::npos);
    }
    g_ScriptArguments = previous;
}

TEST_F(VariableRowsTest, PhysicsAndInstanceIdWithoutStateReadNothingOrNoone)
{
    ScriptValue out = Value_MakeReal(42);
    // The instance has no physics state here, so a physics read is refused and leaves the 42
    // alone. The write below is refused as well.
    EXPECT_FALSE(Variable_GetBuiltin(&inst, Variable_FindBuiltin("phy_mass"), ARRAY_INDEX_NONE, &out));
    EXPECT_EQ(out.real, 42);
    EXPECT_FALSE(Set("phy_rotation", 3));
    // -4 is the value of the script constant noone, given whether or not an index is supplied.
    EXPECT_EQ(Get("instance_id"), -4);
    EXPECT_EQ(Get("instance_id", 0), -4);
    EXPECT_EQ(Get("webgl_enabled"), 1);
    EXPECT_EQ(Get("os_device"), -1);
}

TEST_F(VariableRowsTest, AsyncLoadNamesTheMapOfTheEventBeingDelivered)
{
    EXPECT_EQ(Get("async_load"), -1);
    g_AsyncLoad = 7; // what the asynchronous pass sets around each event
    EXPECT_EQ(Get("async_load"), 7);
    // The value is global, so it goes back to -1, the reading outside any event.
    g_AsyncLoad = -1;
}

TEST(CompiledHooksTest, RegisteredAfterTheOtherFamiliesInOrder)
{
    Code_Function_Free();
    // This function takes number 0, so the test can tell that the hooks are appended after it
    // rather than placed at the start.
    Code_Function_Add("other_family", [](ScriptValue&, CInstance*, CInstance*, int, ScriptValue*) {}, 0, 0);
    JS_RegisterHooks();
    const struct {
        const char* name;
        int32_t argumentCount;
    } expected[] = {{"$ERROR", 1}, {"ERROR", 1}, {"testFailed", 1}, {"@@typeof@@", 1}, {"@@new@@", 1},
                    {"@@delete@@", 1}, {"@@try_hook@@", 2}, {"@@try_unhook@@", 0}, {"@@throw@@", 1},
                    {"@@finish_catch@@", 0}, {"@@finish_finally@@", 0}, {"@@script_ref@@", 0},
                    {"@@instanceof@@", 2}, {"@@This@@", 0}, {"@@Other@@", 0}, {"@@GlobalScope@@", 0},
                    {"@@NewRUXArray@@", 0}, {"@@NewArray@@", 0}, {"@@NewObject@@", 0}, {"@@NewProperty@@", 0},
                    {"@@ForInIterator@@", 0}, {"@@ForInIteratorGetNext@@", 0}, {"@@ForInIteratorDelete@@", 0}};
    // One function from above plus 23 hooks. The test stops here on a mismatch because the loop
    // fetches entries up to number 23.
    ASSERT_EQ(Code_Function_Count(), 24);
    for (int i = 0; i < 23; ++i) {
        const BuiltinFunctionEntry* e = Code_Function_Entry(i + 1);
        EXPECT_STREQ(e->name, expected[i].name);
        EXPECT_EQ(e->argumentCount, expected[i].argumentCount) << expected[i].name;
        EXPECT_EQ(e->flag, 1);
    }
    int32_t number = -1;
    ASSERT_TRUE(Code_Function_Find("@@typeof@@", &number));
    ScriptValue result = Value_MakeUndefined();
    const struct {
        ScriptValue value;
        const char* type;
    } cases[] = {{Value_MakeReal(1), "number"}, {Value_MakeUndefined(), "undefined"}};
    for (const auto& c : cases) {
        // The cases are const, while the call takes pointers to values it may modify, so each
        // argument is a local copy.
        ScriptValue arg = c.value;
        ScriptValue* args[] = {&arg};
        Code_CallBuiltin(nullptr, nullptr, result, 1, number, args);
        EXPECT_STREQ(Value_GetStringText(&result), c.type);
    }
    ASSERT_TRUE(Code_Function_Find("@@NewRUXArray@@", &number));
    ScriptValue a = Value_MakeReal(7), b = Value_MakeReal(8);
    ScriptValue* items[] = {&a, &b};
    // The hook is registered with an argument count of 0 but accepts two here, and they become the
    // elements of the array's first row in order.
    Code_CallBuiltin(nullptr, nullptr, result, 2, number, items);
    // Must stop the test on failure, because the next lines read the array pointer, which is
    // meaningful only for this kind.
    ASSERT_EQ(result.Kind(), VALUE_ARRAY);
    EXPECT_EQ(result.arr->rows[0].length, 2);
    EXPECT_EQ(result.arr->rows[0].items[1].real, 8);
    Value_Free(&result);
    // Empties the global function table so that the next test registers its hooks from number 0
    // again.
    Code_Function_Free();
}

// The failure hooks raise ordinary runtime errors: reported with the whole text, and only flagged while
// errors are suppressed.
TEST(CompiledHooksTest, FailureHooksRaiseRuntimeErrors)
{
    Code_Function_Free();
    JS_RegisterHooks();
    // Two of the cases point at this one string, so it is freed once after the loop and not inside
    // it.
    ScriptValue text = Value_MakeUndefined();
    Value_SetString(&text, "assertion 3 failed");
    // Any plain value will do for the iterator hooks: no for-in loop has been started, so they
    // fail with the stack message.
    ScriptValue real = Value_MakeReal(1);
    const struct {
        const char* hook;
        ScriptValue* argument;
        const char* message;
    } cases[] = {
        {"testFailed", &text, "assertion 3 failed"},
        {"$ERROR", &text, "assertion 3 failed"},
        {"@@ForInIteratorGetNext@@", &real,
         "For-in loop stack inbalance - expecting the iterator to be on top of the stack at this point"},
        {"@@ForInIteratorDelete@@", &real,
         "For-in loop stack inbalance - expecting the iterator to be on top of the stack at this point"},
    };
    // Each hook is called twice, first with errors reported and then with them suppressed, so both
    // outcomes are checked for the same input.
    for (const auto& c : cases) {
        int32_t number = -1;
        ASSERT_TRUE(Code_Function_Find(c.hook, &number)) << c.hook;
        ScriptValue result = Value_MakeUndefined();
        ScriptValue* args[] = {c.argument};
        {
            ErrorCapture capture;
            Code_CallBuiltin(nullptr, nullptr, result, 1, number, args);
            EXPECT_NE(capture.text().find(c.message), std::string::npos) << c.hook << ": " << capture.text();
            EXPECT_EQ(g_Core.pendingRoom, ROOM_END_GAME) << c.hook; // the runtime error's return-to-caller path
        }
        {
            ErrorCapture capture;
            // The whole error state is cleared before suppression is switched on. Otherwise a flag
            // left by the first call could make the check of occurred pass by itself.
            g_Core.runtimeErrors = {};
            g_Core.runtimeErrors.suppressed = true;
            Code_CallBuiltin(nullptr, nullptr, result, 1, number, args);
            EXPECT_TRUE(g_Core.runtimeErrors.occurred) << c.hook;
            // Suppressed errors are noticed only through the occurred flag, and no message is
            // shown.
            EXPECT_EQ(capture.text(), "") << c.hook;
            // g_Core is shared by all tests, so leaving suppression on would hide error messages
            // that later cases and tests look for.
            g_Core.runtimeErrors = {};
        }
        Value_Free(&result);
    }
    Value_Free(&text);
    Code_Function_Free();
}
}
