// Name-keyed mode as a game file selects it: general-information flag bit 15 starts the object model,
// the global object and new instances get their lists, instances their built-in variables as accessor
// properties, and the options' flag 0x400000 decides what an absent variable reads.
#include <gtest/gtest.h>

#include "runner/core/BuiltinRegistry.h"
#include "runner/core/BuiltinVariables.h"
#include "runner/core/Console.h"
#include "runner/core/SaveStream.h"
#include "runner/instance/Instance.h"
#include "runner/instance/RoomInstances.h"
#include "runner/instance/VariableNames.h"
#include "runner/instance/Variables.h"
#include "runner/scriptobj/GarbageCollector.h"
#include "runner/scriptobj/ObjectModel.h"
#include "runner/scriptobj/Properties.h"
#include "runner/scriptobj/ScriptObject.h"
#include "runner/scriptobj/VariableList.h"
#include "runner/gamefile/ChunkDispatch.h"
#include "runner/gamefile/GeneralInfo.h"
#include "runner/shell/LibraryTable.h"
#include "runner/shell/Wiring.h"
#include "runner/shell/gameload/GameRun.h"
#include "tools/datafile/GeneralChunkWriter.h"

using namespace datafile;

namespace {

// Bit 15 as a mask, combined below with the base flags 0x890, which do not contain it.
constexpr uint32_t kScriptObjects = 0x8000;

// Answers with a value derived from self, so a reader can tell both that the getter ran and on
// which instance: x = 3 gives 3.5, and no instance gives -1.
bool ProbeGet(CInstance* self, int32_t, ScriptValue* out)
{
    Value_SetReal(out, self ? self->x + 0.5 : -1.0);
    return true;
}

// Loads small game files built in memory through the runner's own chunk processing. Each test
// picks the general and option flags, then looks at the global object and at instances made
// afterwards.
class NameKeyedGame : public ::testing::Test {
protected:
    void SetUp() override
    {
        Runner_ResetPassTables();
        Runner_WireUpCalls();
        // The table is emptied first, so the two variables registered next are the ones that the
        // tests find in it.
        Variable_FreeBuiltinTable();
        Variable_RegisterBuiltin("probe", ProbeGet, nullptr);
        Variable_RegisterBuiltin("score", ProbeGet, nullptr); // a global built-in: no accessor on instances
        // The listener appends to log_ through the user pointer, so TearDown has to remove it
        // before the fixture and its string are gone.
        Console_SetListenerTestSeam([](const char* text, void* user) { *static_cast<std::string*>(user) += text; },
                                    &log_);
    }
    void TearDown() override
    {
        Console_SetListenerTestSeam(nullptr, nullptr);
        Runner_ResetPassTables();
        Variable_FreeBuiltinTable();
    }
    // Writes the flags into a general and an options definition, builds the file bytes and
    // processes them. The bytes stay in a member, so they outlast the call.
    bool Load(uint32_t generalFlags, uint32_t optionFlags)
    {
        GeneralDef general;
        general.flags = generalFlags;
        OptionsDef options;
        options.flags = optionFlags;
        file_ = buildGeneralFile(general, options);
        return Runner_ProcessChunks(file_.data(), file_.size());
    }
    std::vector<uint8_t> file_;
    std::string log_;
};

TEST_F(NameKeyedGame, FlagBit15StartsTheModelAndOnlyIt)
{
    ASSERT_TRUE(Load(0x890, 0));
    EXPECT_FALSE(ObjectModel_Active());
    EXPECT_EQ(Variable_GlobalObject()->varList, nullptr);
    EXPECT_EQ(JS_ObjectPrototype(), nullptr);

    // Drops what the first load set up, so the second one shows the effect of the added bit alone.
    Runner_ResetPassTables();
    ASSERT_TRUE(Load(0x890 | kScriptObjects, 0));
    EXPECT_TRUE(ObjectModel_Active());
    EXPECT_NE(Variable_GlobalObject()->varList, nullptr);
    ASSERT_NE(JS_ObjectPrototype(), nullptr);
    EXPECT_FALSE(VM_CollectGarbage(JS_ObjectPrototype())); // a root while the mode runs
}

TEST_F(NameKeyedGame, AbsentVariablesReadZeroOrTheUnsetMarkerByTheOptions)
{
    // Holds the option flags with the value and the return code expected when an unset variable is
    // read.
    struct Case {
        uint32_t optionFlags;
        double reads;
        bool result;
    };
    for (const Case& c : {Case{0, 0.0, true}, Case{0x400000, 12345678.9, false}}) {
        // Each case starts from reset tables, so the option of the case before cannot carry over.
        Runner_ResetPassTables();
        ASSERT_TRUE(Load(0x890 | kScriptObjects, c.optionFlags));
        // The global object of a game without global slots keeps its variables in its list.
        ASSERT_EQ(Variable_GlobalObject()->slotCount, 0);
        ScriptValue out = Value_MakeUndefined();
        // Nothing has set this id yet. Without the flag the read succeeds with 0; with it the read
        // returns false and leaves the marker in the output.
        EXPECT_EQ(Variable_GetGlobal(VARIABLE_USER_BASE + 7, ARRAY_INDEX_NONE, &out), c.result);
        EXPECT_EQ(out.Kind(), VALUE_REAL);
        EXPECT_DOUBLE_EQ(out.real, c.reads);

        ScriptValue five = Value_MakeReal(5.0);
        // Once stored, the variable reads back as 5 under either option.
        Variable_SetGlobal(VARIABLE_USER_BASE + 7, ARRAY_INDEX_NONE, &five);
        EXPECT_TRUE(Variable_GetGlobal(VARIABLE_USER_BASE + 7, ARRAY_INDEX_NONE, &out));
        EXPECT_DOUBLE_EQ(out.real, 5.0);
    }
}

// Leaves its arguments alone, so the test can call it with null instances and no argument array.
void AnswerSeven(ScriptValue& result, CInstance*, CInstance*, int, ScriptValue*) { Value_SetReal(&result, 7.0); }

// A global with slots reads its slot; left unset, its name is looked up in the global object's list, then
// among the built-in functions (a callable object), and otherwise stays unset.
TEST_F(NameKeyedGame, AnUnsetGlobalSlotFallsBackToItsNameInTheListThenToABuiltin)
{
    ASSERT_TRUE(Load(0x890 | kScriptObjects, 0));
    // The loaded file brings no global slots, so the names and globals are set up again by hand
    // with four slots, one for each step of the lookup.
    Variable_ResetNames();
    Variable_SetFormatVersion(15);
    Variable_InitNameTables(4, 4);
    const char* names[4] = {"held", "listed", "answer_seven", "nothing"};
    for (int32_t i = 0; i < 4; ++i) Variable_AddName(names[i], VARIABLE_SCOPE_GLOBAL, i);
    Variable_InitGlobals(4, 4);
    QZObjectBase* global = Variable_GlobalObject();
    ASSERT_NE(global->varList, nullptr);
    ASSERT_GT(global->slotCount, 3);
    int32_t number = Code_Function_Add("answer_seven", AnswerSeven, 0, 0);
    ASSERT_GE(number, 0);

    ScriptValue four = Value_MakeReal(4.0);
    // Only slot 0 receives a value. Slots 1 to 3 stay unset and have to take the fallback path.
    Variable_SetGlobal(VARIABLE_USER_BASE + 0, ARRAY_INDEX_NONE, &four);
    auto* list = static_cast<CVariableList*>(global->varList);
    Value_InitString(&list->Insert(CVariableList_NewNode("listed"))->value, "from the list");
    // The slot's own name is put in the list too, to show that a slot with a value wins and the
    // list is not asked.
    Value_InitString(&list->Insert(CVariableList_NewNode("held"))->value, "shadowed by the slot");

    ScriptValue out = Value_MakeUndefined();
    EXPECT_TRUE(Variable_GetGlobal(VARIABLE_USER_BASE + 0, ARRAY_INDEX_NONE, &out));
    EXPECT_DOUBLE_EQ(out.real, 4.0);

    EXPECT_TRUE(Variable_GetGlobal(VARIABLE_USER_BASE + 1, ARRAY_INDEX_NONE, &out));
    ASSERT_EQ(out.Kind(), VALUE_STRING);
    EXPECT_STREQ(Value_GetStringText(&out), "from the list");
    Value_Free(&out); // a counted copy: the entry keeps its text
    EXPECT_STREQ(Value_GetStringText(&list->FindByName("listed")->value), "from the list");

    // Slot 2 is unset and its name is not in the list, so the function registered under that name
    // is wrapped in an object.
    EXPECT_TRUE(Variable_GetGlobal(VARIABLE_USER_BASE + 2, ARRAY_INDEX_NONE, &out));
    ASSERT_EQ(out.Kind(), VALUE_OBJECT);
    ASSERT_NE(out.obj, nullptr);
    const ScriptValue* call = JS_FindInternal(out.obj, "[[Call_Cpp]]");
    ASSERT_NE(call, nullptr);
    // The native routine's address is kept under the internal name, and calling through it gives
    // the 7 checked below.
    EXPECT_EQ(call->ptr, reinterpret_cast<void*>(&AnswerSeven));
    ScriptValue result = Value_MakeUndefined();
    reinterpret_cast<BuiltinFunction>(call->ptr)(result, nullptr, nullptr, 0, nullptr);
    EXPECT_DOUBLE_EQ(result.real, 7.0);
    Value_Free(&out);

    // The name is found nowhere. Just the kind is checked here, not the return value.
    Variable_GetGlobal(VARIABLE_USER_BASE + 3, ARRAY_INDEX_NONE, &out);
    EXPECT_EQ(out.Kind(), VALUE_UNSET);
}

TEST_F(NameKeyedGame, InstancesCarryAccessorsForTheirBuiltinVariables)
{
    ASSERT_TRUE(Load(0x890 | kScriptObjects, 0));
    CInstance* inst = RoomList_CreateInstance(3.0f, 4.0f, -1);
    ASSERT_NE(inst->varList, nullptr);
    ScriptValue own = Value_MakeUndefined();
    // The output starts as undefined and must come back as unset, which is how a missing own
    // property is reported.
    JS_DefaultGetOwnProperty(inst, &own, "score");
    EXPECT_EQ(own.Kind(), VALUE_UNSET); // global built-ins are reached elsewhere

    auto* list = static_cast<CVariableList*>(inst->varList);
    CVariableListNode* node = list->FindByName("probe");
    ASSERT_NE(node, nullptr);
    EXPECT_TRUE(Value_IsAccessorPair(&node->value));
    // Enumerable is the only flag set on the entry.
    EXPECT_EQ(node->value.flags, VALUE_FLAG_ENUMERABLE);
    ScriptValue read = Value_MakeUndefined();
    JS_DefaultGetOwnProperty(inst, &read, "probe");
    ASSERT_EQ(read.Kind(), VALUE_REAL);
    EXPECT_DOUBLE_EQ(read.real, 3.5); // the getter ran with the instance as self

    // The pair and its functions live as long as the instance does.
    QZObjectBase* pair = node->value.obj;
    // False means that the object was kept: the instance still holds its accessor pair.
    EXPECT_FALSE(VM_CollectGarbage(pair));
    // Marking and then purging destroys the instance, after which the pair can be collected.
    // Neither inst nor node may be used from here on.
    inst->marked = true;
    RoomList_PurgeDestroyed();
    EXPECT_TRUE(VM_CollectGarbage(pair));
    VM_CollectGarbage(nullptr);
}

TEST_F(NameKeyedGame, ACopyKeepsItsListWhenTheSourceAlsoHasIdKeyedCells)
{
    ASSERT_TRUE(Load(0x890 | kScriptObjects, 0));
    int32_t hp = Variable_AddUserName("hp");
    CInstance* source = RoomList_CreateInstance(1.0f, 2.0f, -1);
    ScriptValue seven = Value_MakeReal(7.0);
    ASSERT_TRUE(Variable_SetValue(source, hp, ARRAY_INDEX_NONE, &seven));
    // The instance has no compiled slot 40, so this creates a sparse cell. The assertion after it
    // makes sure that both kinds of storage exist before the copy.
    Value_SetReal(source->GetVariableSlot(40), 2.0); // a cell by slot number beside the list
    ASSERT_TRUE(source->HasSparseView());

    CInstance* copy = RoomList_CreateInstance(0.0f, 0.0f, -1);
    // Copying has to bring over the list and the sparse cells together; taking one must not drop
    // the other, and the accessor for probe must still be there.
    copy->CopyFrom(*source, false);
    ASSERT_NE(copy->varList, nullptr);
    ScriptValue out = Value_MakeUndefined();
    EXPECT_TRUE(Variable_GetValue(copy, hp, ARRAY_INDEX_NONE, &out));
    EXPECT_DOUBLE_EQ(out.real, 7.0);
    EXPECT_TRUE(Value_IsAccessorPair(&static_cast<CVariableList*>(copy->varList)->FindByName("probe")->value));
    EXPECT_DOUBLE_EQ(copy->GetVariableSlot(40)->real, 2.0);
}

TEST_F(NameKeyedGame, AnInstanceListIsCopiedAndSavedWithTheInstance)
{
    ASSERT_TRUE(Load(0x890 | kScriptObjects, 0));
    int32_t hp = Variable_AddUserName("hp");
    CInstance* source = RoomList_CreateInstance(1.0f, 2.0f, -1);
    ASSERT_EQ(source->slotCount, 0); // no compiled slots: the list holds the variables by id
    ScriptValue seven = Value_MakeReal(7.0);
    ASSERT_TRUE(Variable_SetValue(source, hp, ARRAY_INDEX_NONE, &seven));

    CInstance* copy = RoomList_CreateInstance(0.0f, 0.0f, -1);
    copy->CopyFrom(*source, false);
    ScriptValue out = Value_MakeUndefined();
    EXPECT_TRUE(Variable_GetValue(copy, hp, ARRAY_INDEX_NONE, &out));
    EXPECT_DOUBLE_EQ(out.real, 7.0);

    SaveWriter w;
    source->WriteToBuffer(w);
    // Created at 0, 0, so the x of 1 checked later can only come from the saved data.
    CInstance* loaded = RoomList_CreateInstance(0.0f, 0.0f, -1);
    SaveReader r(w.Bytes().data(), w.Bytes().size());
    ASSERT_TRUE(loaded->ReadFromBuffer(r, false));
    // All saved bytes must be used up, those of the passed-over accessors included.
    EXPECT_TRUE(r.AtEnd());
    // Clears the 7 left from reading the copy, so that a failed read cannot pass as a good one.
    Value_SetReal(&out, 0.0);
    EXPECT_TRUE(Variable_GetValue(loaded, hp, ARRAY_INDEX_NONE, &out));
    EXPECT_DOUBLE_EQ(out.real, 7.0);
    EXPECT_FLOAT_EQ(loaded->x, 1.0f);
    // The loaded instance keeps its own built-in accessors; the saved ones are passed over quietly.
    CVariableListNode* probe = static_cast<CVariableList*>(loaded->varList)->FindByName("probe");
    ASSERT_NE(probe, nullptr);
    EXPECT_TRUE(Value_IsAccessorPair(&probe->value));
    EXPECT_EQ(log_.find("WARNING"), std::string::npos) << log_;
}

} // namespace
