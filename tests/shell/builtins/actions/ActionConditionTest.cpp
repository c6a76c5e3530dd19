// The condition actions (if ...), lives and health with their "no more" events, captions and the relative
// flag as argument_relative shows it.
#include "tests/shell/builtins/actions/ActionTestSupport.h"

#include "runner/core/Random.h"
#include "runner/instance/InstanceState.h"
#include "runner/instance/builtinvars/BuiltinVariableState.h"
#include "runner/core/BuiltinVariables.h"
#include "runner/instance/builtinvars/BuiltinVariableTables.h"

namespace {

// Checks the condition actions by the 1 or 0 they answer for a value and an operation code, then
// the actions that change score, lives, health, captions and the relative flag. The fixture makes
// one instance of object 0 and resets the built-in variable state around each test. Score, lives
// and health are kept in g_Instance.builtins, which the tests set directly and the actions read or
// change. Handlers attached with On need Object_BuildEventLists before the action that should fire
// them.
class ActionConditions : public ActionWorld {
protected:
    void SetUp() override
    {
        ActionWorld::SetUp();
        object = AddObject(0);
        self = Create(0, 0, 0);
        Variable_ResetBuiltinState();
        Variable_InitCaptions();
    }
    void TearDown() override
    {
        // The captions are freed while the state that holds them is still intact; the reset comes
        // after.
        Variable_FreeCaptions();
        Variable_ResetBuiltinState();
        ActionWorld::TearDown();
    }
    CObject* object = nullptr;
    CInstance* self = nullptr;
};

TEST_F(ActionConditions, IfVariableComparesStringsAndNumbersButNotOneWithTheOther)
{
    struct Case {
        ScriptValue a, b;
        int operation;
        double want;
    };
    // Operation 1 asks for smaller, 2 for larger and 4 for larger or equal. A code outside the
    // known ones tests equality, so 2 against 2.5 with code 9 gives 0.
    Case cases[] = {
        {Num(1), Num(2), 1, 1},   {Num(1), Num(2), 2, 0},   {Num(2), Num(2), 3, 1}, {Num(2), Num(2), 4, 1},
        {Num(3), Num(2), 4, 1},   {Num(2), Num(2), 0, 1},   {Num(2), Num(2.5), 9, 0},
        {Str("abc"), Str("abd"), 1, 1}, {Str("b"), Str("abc"), 2, 1}, {Str("same"), Str("same"), 0, 1},
        {Str("\xC3\xA9"), Str("z"), 2, 1}, // bytes compare unsigned: 0xC3 is above 'z'
    };
    for (Case& c : cases) EXPECT_EQ(Real("action_if_variable", self, {c.a, c.b, Num(c.operation)}), c.want) << c.operation;

    ErrorCapture errors;
    // Nothing is converted between kinds: "1" against 1 is an error that answers 0, and so is
    // undefined against 0 or an empty string.
    for (std::pair<ScriptValue, ScriptValue> pair :
         {std::pair{Str("1"), Num(1)}, std::pair{Num(0), Value_MakeUndefined()}, std::pair{Value_MakeUndefined(), Str("")}}) {
        errors.reset();
        EXPECT_EQ(Real("action_if_variable", self, {pair.first, pair.second, Num(0)}), 0);
        EXPECT_TRUE(Has(errors.text(), "Cannot compare arguments."));
    }
}

TEST_F(ActionConditions, CountsAndDiceCompareAsTheOperationSays)
{
    // Together with self this makes four instances of object 0.
    for (int i = 0; i < 3; ++i) Create(0);
    struct Case {
        double number;
        int operation;
        double want;
    };
    // Four instances of object 0: 1 asks "smaller", 2 "larger", anything else "equal".
    const Case cases[] = {{5, 1, 1}, {4, 1, 0}, {3, 2, 1}, {4, 2, 0}, {4, 0, 1}, {4, 7, 1}, {3, 3, 0}};
    // The count stands on the left of the comparison: number 5 with operation 1 asks whether 4 <
    // 5.
    for (const Case& c : cases)
        EXPECT_EQ(Real("action_if_number", self, {Num(0), Num(c.number), Num(c.operation)}), c.want)
            << c.number << " " << c.operation;

    // A fixed seed gives the same rolls in every run, so the bounds below cannot fail now and
    // then.
    Random_SetSeed(5);
    // One side or fewer must hit on every roll, fractions and negative numbers included.
    for (double sides : {1.0, 0.5, -3.0})
        for (int roll = 0; roll < 20; ++roll) EXPECT_EQ(Real("action_if_dice", self, {Num(sides)}), 1) << sides;
    int hits = 0;
    for (int roll = 0; roll < 400; ++roll) hits += int(Real("action_if_dice", self, {Num(4)}));
    // A four-sided die should hit about 400 / 4 = 100 times. The standard deviation is about 8.7,
    // so the bounds lie more than four deviations away on each side.
    EXPECT_GT(hits, 60);
    EXPECT_LT(hits, 140);
}

TEST_F(ActionConditions, ScoreLivesAndHealthTestsFollowTheSameOperations)
{
    // Three different values, so an action that reads the wrong one gives a wrong answer.
    g_Instance.builtins.score = 10;
    g_Instance.builtins.lives = 3;
    g_Instance.builtins.health = 50;
    struct Case {
        const char* name;
        double value;
        int operation;
        double want;
    };
    // The stored value is on the left, as with the count above. The halves show that the argument
    // is not rounded: 49.5 taken as 50 would make "larger" fail and "equal" hold.
    const Case cases[] = {
        {"action_if_score", 11, 1, 1}, {"action_if_score", 10, 2, 0}, {"action_if_score", 10, 0, 1},
        {"action_if_life", 2, 2, 1},   {"action_if_life", 3, 1, 0},   {"action_if_life", 3, 5, 1},
        {"action_if_health", 50.5, 1, 1}, {"action_if_health", 49.5, 2, 1}, {"action_if_health", 49.5, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Real(c.name, self, {Num(c.value), Num(c.operation)}), c.want) << c.name << " " << c.value;
}

TEST_F(ActionConditions, LivesAndHealthReachingZeroPerformTheirEventOnce)
{
    int noLives = 0, noHealth = 0;
    On(object, EVENT_OTHER, OTHER_NO_MORE_LIVES, [&](CInstance*, CInstance*) { ++noLives; });
    On(object, EVENT_OTHER, OTHER_NO_MORE_HEALTH, [&](CInstance*, CInstance*) { ++noHealth; });
    Object_BuildEventLists();
    // The first call goes from 1 to 0 and fires the event; the second starts at 0 and must not
    // fire it again.
    g_Instance.builtins.lives = 1;
    Call("action_set_life", self, {Num(0)});
    Call("action_set_life", self, {Num(0)});
    EXPECT_EQ(noLives, 1);
    Action_SetRelative(true);
    Call("action_set_life", self, {Num(2)}); // 0 + 2
    // 2 - 3 = -1: passing below zero fires the event too, and lives are not held at 0.
    Call("action_set_life", self, {Num(-3)});
    EXPECT_EQ(g_Instance.builtins.lives, -1);
    EXPECT_EQ(noLives, 2);
    g_Instance.builtins.health = 10;
    Call("action_set_health", self, {Num(-10)});
    EXPECT_EQ(noHealth, 1);
    Call("action_set_score", self, {Num(7)});
    Call("action_set_score", self, {Num(7)});
    EXPECT_EQ(g_Instance.builtins.score, 14);
}

TEST_F(ActionConditions, CaptionSettingsReplaceTheTexts)
{
    // The arguments are pairs of show flag and text for score, lives and health. A flag of 0 hides
    // the score, but its text is still replaced.
    Call("action_set_caption", self, {Num(0), Str("Points: "), Num(1), Str("Ships: "), Num(1), Str("Shield: ")});
    EXPECT_TRUE(g_Instance.builtins.captionInUse);
    EXPECT_FALSE(g_Instance.builtins.showScore);
    EXPECT_TRUE(g_Instance.builtins.showLives);
    EXPECT_TRUE(g_Instance.builtins.showHealth);
    EXPECT_STREQ(Value_GetStringText(&g_Instance.builtins.captionScore.value), "Points: ");
    EXPECT_STREQ(Value_GetStringText(&g_Instance.builtins.captionLives.value), "Ships: ");
    EXPECT_STREQ(Value_GetStringText(&g_Instance.builtins.captionHealth.value), "Shield: ");
}

double ArgumentRelative(CInstance* inst)
{
    // Starts at -1, so a read that stores nothing cannot pass for a flag of 0 or 1.
    ScriptValue v = Value_MakeReal(-1);
    EXPECT_TRUE(Variable_GetBuiltin(inst, Variable_FindBuiltin("argument_relative"), ARRAY_INDEX_NONE, &v));
    return v.real;
}

TEST_F(ActionConditions, ArgumentRelativeShowsTheFlagAndEventsClearItWhileTheyRun)
{
    // ArgumentRelative looks its variable up by name, so the built-in variable table must be
    // filled first.
    Variable_FreeBuiltinTable();
    InitBuiltinVariables();
    double inside = -1;
    On(object, EVENT_CREATE, 0, [&](CInstance* me, CInstance*) { inside = ArgumentRelative(me); });
    Object_BuildEventLists();
    EXPECT_EQ(ArgumentRelative(self), 0);
    Call("action_set_relative", self, {Num(1)});
    EXPECT_EQ(ArgumentRelative(self), 1);
    // The flag is 1 at this point, yet the Create handler must read 0. Had the handler not run,
    // inside would still be -1.
    Builtin_ActionCreateObject(self, 0, 0, 0);
    EXPECT_EQ(inside, 0);
    EXPECT_TRUE(g_Core.argumentRelative); // put back after the event
    Variable_FreeBuiltinTable();
}

} // namespace
