// Code objects: the list and table, and what Code_Execute runs.
#include <gtest/gtest.h>

#include "runner/core/CodeObject.h"
#include "runner/core/CoreState.h"

#include <vector>

namespace {

// Written by Counted. SetUp zeroes only the count, so g_Self means something only once a test has
// seen the count rise.
int g_Calls = 0;
CInstance* g_Self = nullptr;

void Counted(CInstance* self, CInstance*)
{
    ++g_Calls;
    g_Self = self;
}

class CodeObjects : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Emptied before each test as well as after, so table indices start from 0 and a test can
        // expect exact ones.
        Code_ResetCodeObjects();
        CodeGameInfo game;
        game.compiled = true;
        // The table belongs to the fixture, so it is still there when TearDown resets the code
        // objects.
        game.functions = functions_;
        game.functionCount = 2;
        Code_SetGameInfo(game);
        g_Calls = 0;
    }
    void TearDown() override
    {
        Code_ResetCodeObjects();
        // One test turns execution off. Turning it on here keeps the tests that follow running
        // code.
        g_Core.codeExecutionEnabled = true;
    }
    // A code object's first argument picks its entry here: 0 gives Counted, 1 gives a name with no
    // function behind it.
    CompiledFunctionEntry functions_[2] = {{"rux_Script_a", Counted}, {"rux_Script_b", nullptr}};
};

} // namespace

TEST_F(CodeObjects, OnlyIndexedObjectsAreListed)
{
    // Counts are compared with this starting value, so objects listed before the test do not
    // matter.
    int32_t before = Code_ListedCount();
    // Index -1 keeps the object out of the list, so neither making nor deleting it moves the
    // count.
    auto* unlisted = new CCode(-1, 0);
    EXPECT_EQ(Code_ListedCount(), before);
    delete unlisted;
    EXPECT_EQ(Code_ListedCount(), before);
    auto* listed = new CCode(1, 1);
    EXPECT_EQ(Code_ListedCount(), before + 1);
    EXPECT_EQ(Code_FirstListed(), listed);
    // The second argument, 1, selects the flagged kind, while the name comes from entry 1 of the
    // fixture's table.
    EXPECT_EQ(listed->kind, CODE_KIND_CODE_FLAGGED);
    EXPECT_STREQ(listed->name, "rux_Script_b");
    delete listed;
    EXPECT_EQ(Code_ListedCount(), before);
}

// Objects leave the list from its middle, its end and its head, and the rest stay linked in order.
TEST_F(CodeObjects, ObjectsLeaveTheListFromAnyPlace)
{
    int32_t before = Code_ListedCount();
    CCode* oldest = new CCode(0, 0);
    CCode* middle = new CCode(1, 0);
    CCode* newest = new CCode(2, 0);
    auto listed = [] {
        std::vector<int32_t> indices;
        for (CCode* code = Code_FirstListed(); code; code = code->next) indices.push_back(code->index);
        return indices;
    };
    std::vector<int32_t> rest = listed();
    // New objects go in at the head, so the first three are the ones just made and the remainder
    // was there before.
    rest.erase(rest.begin(), rest.begin() + 3);
    auto with = [&](std::vector<int32_t> head) {
        head.insert(head.end(), rest.begin(), rest.end());
        return head;
    };
    // Index 2 lies past the two-entry table, yet the object is listed like the others.
    EXPECT_EQ(listed(), with({2, 1, 0}));
    delete middle;
    EXPECT_EQ(listed(), with({2, 0}));
    delete oldest;
    EXPECT_EQ(listed(), with({2}));
    delete newest;
    EXPECT_EQ(listed(), rest);
    EXPECT_EQ(Code_ListedCount(), before);
}

TEST_F(CodeObjects, TableLookupsOutsideTheTableGiveNull)
{
    EXPECT_EQ(Code_AddCodeObject(0, 0), 0);
    // The result is the position in the table, not the code index: an entry for -1 still takes
    // position 1.
    EXPECT_EQ(Code_AddCodeObject(-1, 0), 1);
    EXPECT_NE(Code_GetCodeObject(0), nullptr);
    EXPECT_EQ(Code_GetCodeObject(1), nullptr); // index -1 keeps a null entry
    EXPECT_EQ(Code_GetCodeObject(-1), nullptr);
    // The count is one past the last position, here 2, so this checks the upper bound exactly.
    EXPECT_EQ(Code_GetCodeObject(Code_CodeObjectCount()), nullptr);
    CCode beyond(7, 0); // past the compiled table: nothing to run
    EXPECT_EQ(beyond.compiled, nullptr);
    // Having nothing to run counts as success.
    EXPECT_TRUE(Code_Execute(nullptr, nullptr, &beyond, nullptr));
}

TEST_F(CodeObjects, ExecuteRunsTheCompiledFunctionUnlessOldExec)
{
    CCode code(0, 0);
    auto* self = reinterpret_cast<CInstance*>(&code); // only passed through
    EXPECT_TRUE(Code_ExecuteChecked(self, nullptr, &code, nullptr));
    EXPECT_EQ(g_Calls, 1);
    EXPECT_EQ(g_Self, self);
    g_Core.codeExecutionEnabled = false;
    // With execution off the call still returns true, and the count staying at 1 shows that the
    // function was not entered.
    EXPECT_TRUE(Code_ExecuteOrError(self, nullptr, &code, nullptr));
    EXPECT_EQ(g_Calls, 1);
}

TEST_F(CodeObjects, ConstantCodeCopiesItsValueWithAReference)
{
    CCode code(-1, 0);
    code.kind = CODE_KIND_CONSTANT;
    Value_SetString(&code.constant, "constant");
    // Starts as a real number, so the string seen afterwards can only have come from the call.
    ScriptValue result = Value_MakeReal(1);
    EXPECT_TRUE(Code_Execute(nullptr, nullptr, &code, &result));
    EXPECT_STREQ(Value_GetStringText(&result), "constant");
    EXPECT_EQ(result.str, code.constant.str);
    // The text is shared, not duplicated: one reference belongs to the code's constant and one to
    // the result.
    EXPECT_EQ(code.constant.str->refCount, 2);
    // Gives back the result's reference; the constant keeps its own.
    Value_Free(&result);
}
