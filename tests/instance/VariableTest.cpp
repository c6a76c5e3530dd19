// Variables by id and slot: the of-target forms, the global object and the globals' save form.
#include "tests/instance/InstanceTestSupport.h"

#include "runner/core/SaveStream.h"
#include "runner/core/BuiltinVariables.h"
#include "runner/instance/VariableNames.h"
#include "runner/instance/builtinvars/BuiltinVariableTables.h"
#include "tests/core/ValueTestSupport.h"

namespace {

// Reads and writes user variables of instances and of the global object, then takes the globals
// through a save and back. A user variable's id is VARIABLE_USER_BASE plus its slot, so kVar and
// slot 1 are the same variable, and some tests set it with GetVariableRef(1) and read it by id. A
// target is an object index, an instance id or a negative constant such as TARGET_ALL, and it
// decides which instances a call reaches. Names get user ids in order of first use, unless a
// built-in variable of that name is registered.
constexpr int32_t kVar = VARIABLE_USER_BASE + 1;

// Returns -1 for anything but a real, an unwritten variable included, so tests must write values
// other than -1 to tell the two apart.
double Read(CInstance* instance, int32_t id = kVar)
{
    ScriptValue out = Value_MakeUndefined();
    Variable_GetValue(instance, id, ARRAY_INDEX_NONE, &out);
    return out.Kind() == VALUE_REAL ? out.real : -1;
}

} // namespace

TEST_F(InstanceWorld, WriteThroughObjectReachesDescendantsAndChangedInstances)
{
    AddObject(0);            // the target
    AddObject(1, 0);         // child
    AddObject(2, 1);         // grandchild
    AddObject(3);            // unrelated
    CInstance* own = Create(0);
    CInstance* child = Create(1);
    CInstance* grandchild = Create(2);
    CInstance* other = Create(3);
    CInstance* changed = Create(3);
    changed->ChangeObject(0); // still in the object-changed list, not yet in object 0's lists
    CInstance* destroyed = Create(0);
    // A marked instance is passed over by target writes although it still exists; Read goes to it
    // directly and so can show that nothing arrived.
    destroyed->marked = true;

    ScriptValue v = Value_MakeReal(8);
    EXPECT_TRUE(Variable_SetOfTarget(0, kVar, ARRAY_INDEX_NONE, &v));
    for (CInstance* i : {own, child, grandchild, changed}) EXPECT_EQ(Read(i), 8);
    EXPECT_EQ(Read(other), -1);
    EXPECT_EQ(Read(destroyed), -1);
}

TEST_F(InstanceWorld, DeactivatedInstanceIsFoundByIdButNotByObject)
{
    AddObject(0);
    CInstance* a = Create(0);
    Value_SetReal(a->GetVariableRef(1), 5);
    RoomList_SetActive(a, false);
    RoomList_ApplyStepChanges();

    ScriptValue out = Value_MakeUndefined();
    EXPECT_FALSE(Variable_GetOfTarget(0, kVar, ARRAY_INDEX_NONE, &out));
    // Tells how the latest lookup went: true after the failed search by object, false again once
    // the id finds the instance.
    EXPECT_TRUE(Variable_NotFound());
    EXPECT_TRUE(Variable_GetOfTarget(a->id, kVar, ARRAY_INDEX_NONE, &out));
    EXPECT_FALSE(Variable_NotFound());
    EXPECT_EQ(out.real, 5);
    EXPECT_EQ(RoomList_Inactive().head, a);
}

TEST_F(InstanceWorld, WritesThatFindNoInstanceReportTheTarget)
{
    AddObject(0);
    // No instance is created in this test, so all the targets fail. Object 0 exists and has a name
    // to show; 7 names no object, so its message ends after the index.
    Object_Get(0)->SetName("obj_wall");
    ErrorCapture errors;
    ScriptValue v = Value_MakeReal(1);
    struct Case {
        int32_t target;
        const char* message;
    } cases[] = {
        {TARGET_ALL, "Unable to find any instance for object index '-3'"},
        {0, "Unable to find any instance for object index '0' name 'obj_wall'"},
        {7, "Unable to find any instance for object index '7'"},
        {100999, "Unable to find any instance for object index '100999'"},
    };
    for (const Case& c : cases) {
        errors.reset();
        EXPECT_FALSE(Variable_SetOfTarget(c.target, kVar, ARRAY_INDEX_NONE, &v));
        EXPECT_NE(errors.text().find(c.message), std::string::npos) << c.target << ": " << errors.text();
    }
    errors.reset();
    Variable_SetSlotOfTarget(0, 1, ARRAY_INDEX_NONE, &v); // the slot form stays silent
    EXPECT_EQ(errors.text(), "");
}

TEST_F(InstanceWorld, ReadThroughAllTakesTheFirstLiveInstance)
{
    AddObject(0, -1, 0);
    CInstance* gone = Create(0);
    CInstance* first = Create(0);
    // The older instance is marked and has no value, so a read that took it would not yield 3.
    gone->marked = true;
    Value_SetReal(first->GetVariableRef(1), 3);
    ScriptValue out = Value_MakeUndefined();
    EXPECT_TRUE(Variable_GetOfTarget(TARGET_ALL, kVar, ARRAY_INDEX_NONE, &out));
    EXPECT_EQ(out.real, 3);
    EXPECT_TRUE(Variable_GetSlotOfTarget(first->id, 1, ARRAY_INDEX_NONE, &out));
    EXPECT_STREQ(Variable_TargetObjectName(-99), "<unknown_object>");
}

TEST_F(InstanceWorld, GlobalSlotGetsFlagsSevenOnItsFirstWriteOnly)
{
    ScriptValue v = Value_MakeReal(1);
    Variable_SetGlobal(kVar, ARRAY_INDEX_NONE, &v);
    ScriptValue* slot = Variable_GlobalObject()->GetVariableSlot(1);
    EXPECT_EQ(slot->flags, VALUE_FLAGS_NEW_SLOT);
    // Differs from the first-write flags, so the second write would show if it set them again.
    slot->flags = VALUE_FLAG_ENUMERABLE;
    Variable_SetGlobal(kVar, ARRAY_INDEX_NONE, &v);
    EXPECT_EQ(slot->flags, VALUE_FLAG_ENUMERABLE);
    // Ids that name no slot of the global object are refused, not followed.
    EXPECT_FALSE(Variable_GetGlobal(VARIABLE_USER_BASE + kSlots, ARRAY_INDEX_NONE, &v));
    EXPECT_FALSE(Variable_GetGlobal(50000, ARRAY_INDEX_NONE, &v));
}

TEST_F(InstanceWorld, BuiltinIdsGoThroughTheRegistry)
{
    AddObject(0);
    CInstance* a = Create(0);
    ScriptValue out = Value_MakeUndefined();
    Variable_FreeBuiltinTable();
    EXPECT_FALSE(Variable_GetValue(a, 3, ARRAY_INDEX_NONE, &out)); // nothing registered yet
    EXPECT_EQ(Variable_IdFromName("x"), VARIABLE_USER_BASE);       // so the name is a user name
    // The lookup above gave x a user id. Names are cleared before the built-ins are registered, so
    // that x does not keep that id.
    Variable_ResetNames();
    InitBuiltinVariables();
    const int32_t x = Variable_FindBuiltin("x"), id = Variable_FindBuiltin("id");
    ASSERT_GE(x, 0);
    ASSERT_GE(id, 0);
    EXPECT_EQ(Variable_IdFromName("x"), x);
    EXPECT_STREQ(Variable_NameOfId("", VARIABLE_SCOPE_INSTANCE, x), "x");
    ScriptValue v = Value_MakeReal(10);
    EXPECT_FALSE(Variable_SetValue(a, id, ARRAY_INDEX_NONE, &v)); // read-only: refused silently
    EXPECT_TRUE(Variable_SetValue(a, x, ARRAY_INDEX_NONE, &v));
    EXPECT_EQ(a->x, 10);
    EXPECT_TRUE(Variable_GetValue(a, x, ARRAY_INDEX_NONE, &out));
    EXPECT_EQ(out.real, 10);
    Variable_FreeBuiltinTable();
    // NamesOfIds counts on its first name getting VARIABLE_USER_BASE, so no name may be left
    // behind.
    Variable_ResetNames();
}

TEST_F(InstanceWorld, NamesOfIds)
{
    EXPECT_EQ(Variable_IdFromName("score_total"), VARIABLE_USER_BASE);
    EXPECT_EQ(Variable_IdFromName("lives_left"), VARIABLE_USER_BASE + 1);
    EXPECT_EQ(Variable_IdFromName("score_total"), VARIABLE_USER_BASE);
    EXPECT_STREQ(Variable_NameOfId("", VARIABLE_SCOPE_INSTANCE, VARIABLE_USER_BASE + 1), "lives_left");
    // An id outside the user range is reported as an unknown built-in, one within it that no name
    // holds as an unknown variable.
    EXPECT_STREQ(Variable_NameOfId("", VARIABLE_SCOPE_INSTANCE, 99999), "<unknown built-in variable>");
    EXPECT_STREQ(Variable_NameOfId("", VARIABLE_SCOPE_INSTANCE, VARIABLE_USER_BASE + 5), "<unknown variable>");
}

namespace {

std::vector<uint8_t> SaveGlobals()
{
    SaveWriter out;
    Variable_WriteGlobals(out);
    return out.Bytes();
}

} // namespace

TEST_F(InstanceWorld, GlobalsSaveFormRoundTrips)
{
    ScriptValue v = Value_MakeReal(2.5);
    Variable_SetGlobal(VARIABLE_USER_BASE, ARRAY_INDEX_NONE, &v);
    ScriptValue s = Value_MakeUndefined();
    Value_SetString(&s, "saved text");
    Variable_SetGlobal(VARIABLE_USER_BASE + 3, ARRAY_INDEX_NONE, &s);
    // Freed before the save is written, so the global must hold the text on its own account.
    Value_Free(&s);
    std::vector<uint8_t> bytes = SaveGlobals();

    Variable_InitGlobals(kSlots, kSlots);
    SaveReader in(bytes.data(), bytes.size());
    ASSERT_TRUE(Variable_ReadGlobals(in));
    EXPECT_TRUE(in.AtEnd());
    ScriptValue out = Value_MakeUndefined();
    Variable_GetGlobal(VARIABLE_USER_BASE, ARRAY_INDEX_NONE, &out);
    EXPECT_EQ(out.real, 2.5);
    Variable_GetGlobal(VARIABLE_USER_BASE + 3, ARRAY_INDEX_NONE, &out);
    EXPECT_STREQ(Value_GetStringText(&out), "saved text");
    Value_Free(&out);
    EXPECT_EQ(Variable_IsGlobalMarked(VARIABLE_USER_BASE), 0);
}

TEST_F(InstanceWorld, GlobalsFromAnotherSlotCountReportAndStopAtTheEnd)
{
    std::vector<uint8_t> bytes = SaveGlobals(); // 4 slots, then 10,000 marks
    ErrorCapture errors;

    // Fewer running slots: the error is raised, the extra stored value is read and dropped, and the
    // marks are still found in their own place.
    Variable_InitGlobals(2, 2);
    SaveReader fewer(bytes.data(), bytes.size());
    // A differing slot count is reported but does not fail the read: with 4 stored and 2 running,
    // slots 2 and 3 are read past and the result is still true.
    EXPECT_TRUE(Variable_ReadGlobals(fewer));
    EXPECT_NE(errors.text().find("Save game format has changed"), std::string::npos);
    EXPECT_TRUE(fewer.AtEnd());

    // More running slots than stored, and a buffer cut short: reading stops at its end.
    errors.reset();
    Variable_InitGlobals(8, 8);
    SaveReader cut(bytes.data(), 40);
    // The read fails because the 40 bytes run out before the 10,000 marks do, not because of the
    // slot count.
    EXPECT_FALSE(Variable_ReadGlobals(cut));
    EXPECT_NE(errors.text().find("Save game format has changed"), std::string::npos);
    EXPECT_LE(cut.Position(), 40u);

    // A stored mark count larger than the buffer holds.
    SaveWriter bogus;
    // Eight slots match the running count, so only the mark count is wrong. The buffer is 4 + 8 *
    // 4 + 4 = 40 bytes and ends there, so a claim of 0x7FFFFFFF marks has to fail with none of
    // them present.
    bogus.WriteI32(8);
    for (int i = 0; i < 8; ++i) bogus.WriteI32(VALUE_UNDEFINED);
    bogus.WriteI32(0x7FFFFFFF);
    SaveReader huge(bogus.Bytes().data(), bogus.Bytes().size());
    EXPECT_FALSE(Variable_ReadGlobals(huge));
}
