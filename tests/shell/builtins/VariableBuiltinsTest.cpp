// Variables reached by name: globals and the calling instance's variables, whole or by array element, the
// index limit and the existence tests.
#include "tests/shell/builtins/ShellBuiltinTestSupport.h"

#include "runner/core/BuiltinVariables.h"
#include "runner/instance/VariableNames.h"
#include "runner/instance/builtinvars/BuiltinVariableTables.h"
#include "runner/shell/builtins/MiscBuiltins.h"
#include "tests/core/ValueTestSupport.h"
#include "tests/instance/InstanceTestSupport.h"

namespace {

// Reads and writes variables through the built-ins that take a name, and compares the outcome with
// the global store and the instance's own fields. For each test the fixture resets the name,
// built-in variable and function tables, then creates one instance at (12, 34). Global built-ins
// are mostly called through Call, Real and Text, while local ones go through CallOn, which passes
// that instance as self. ErrorCapture gathers the report that a rejected index makes.
constexpr int32_t kUserSlots = 32;

class VariableBuiltins : public InstanceWorld {
protected:
    void SetUp() override
    {
        InstanceWorld::SetUp();
        // Names keep their ids once used, so a name left by an earlier test would break the checks
        // that expect an unknown one.
        Variable_ResetNames();
        Instance_SetSlotCount(kUserSlots);
        Variable_InitGlobals(kUserSlots, kUserSlots);
        Variable_FreeBuiltinTable();
        InitBuiltinVariables();
        Code_Function_Free();
        Misc_RegisterVariableBuiltins();
        AddObject(0);
        self = Create(0, 12, 34);
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp, with the instance world last.
        Code_Function_Free();
        Variable_FreeBuiltinTable();
        Variable_ResetNames();
        InstanceWorld::TearDown();
    }
    double Global(const char* name)
    {
        // Reads the global store directly, past the built-ins under test. A value that is not a
        // real comes back as -999, so a string or undefined fails the comparison instead of
        // passing as some number.
        ScriptValue out = Value_MakeUndefined();
        EXPECT_TRUE(Variable_GetGlobal(Variable_IdFromName(name), ARRAY_INDEX_NONE, &out));
        double value = out.Kind() == VALUE_REAL ? out.real : -999;
        Value_Free(&out);
        return value;
    }
    CInstance* self = nullptr;
};

TEST_F(VariableBuiltins, GlobalsSetByNameAreTheGlobalsCompiledCodeReads)
{
    EXPECT_EQ(Real("variable_global_exists", {Str("n")}), 0);
    Call("variable_global_set", {Str("n"), Num(3)});
    EXPECT_EQ(Global("n"), 3);
    EXPECT_EQ(Real("variable_global_get", {Str("n")}), 3);
    EXPECT_EQ(Real("variable_global_exists", {Str("n")}), 1);
    Call("variable_global_set", {Str("name"), Str("vexa")});
    EXPECT_EQ(Text("variable_global_get", {Str("name")}), "vexa");
    // A global is not a variable of the instance.
    EXPECT_EQ(CallOn(self, "variable_local_exists", {Str("n")}).real(), 0);
}

TEST_F(VariableBuiltins, ArrayFormsAddressOneElementByRowAndColumn)
{
    // The one-index form addresses row 0: element 5 written here is read back below as row 0,
    // column 5.
    Call("variable_global_array_set", {Str("a"), Num(5), Num(7)});
    Call("variable_global_array2_set", {Str("a"), Num(2), Num(3), Num(9)});
    // 31999 is the highest column the limit lets through.
    Call("variable_global_array2_set", {Str("a"), Num(0), Num(31999), Num(4)});
    EXPECT_EQ(Real("variable_global_array2_get", {Str("a"), Num(0), Num(5)}), 7);
    EXPECT_EQ(Real("variable_global_array_get", {Str("a"), Num(5)}), 7);
    EXPECT_EQ(Real("variable_global_array2_get", {Str("a"), Num(2), Num(3)}), 9);
    EXPECT_EQ(Real("variable_global_array_get", {Str("a"), Num(31999)}), 4);

    CallOn(self, "variable_local_array2_set", {Str("grid"), Num(1), Num(2), Num(6)});
    EXPECT_EQ(CallOn(self, "variable_local_array2_get", {Str("grid"), Num(1), Num(2)}).real(), 6);
    CallOn(self, "variable_local_array_set", {Str("grid"), Num(0), Num(8)});
    EXPECT_EQ(CallOn(self, "variable_local_array_get", {Str("grid"), Num(0)}).real(), 8);
}

TEST_F(VariableBuiltins, IndicesOf32000OrMoreAreReportedAndTouchNothing)
{
    Call("variable_global_array_set", {Str("a"), Num(0), Num(1)});
    struct Case {
        const char* name;
        std::vector<double> indices;
    };
    // Row and column are checked separately: {32000, 0} and {0, 32000} are both refused, though
    // the other index is 0.
    const Case cases[] = {
        {"variable_global_array_set", {32000}},     {"variable_global_array2_set", {32000, 0}},
        {"variable_global_array2_set", {0, 32000}}, {"variable_local_array_set", {40000}},
        {"variable_local_array2_set", {32000, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture on each pass, so the report of one case cannot satisfy the next.
        ErrorCapture capture;
        if (c.indices.size() == 1) CallOn(self, c.name, {Str("a"), Num(c.indices[0]), Num(5)});
        else CallOn(self, c.name, {Str("a"), Num(c.indices[0]), Num(c.indices[1]), Num(5)});
        EXPECT_NE(capture.text().find("Array index >= 32000"), std::string::npos);
        EXPECT_EQ(g_Core.pendingRoom, ROOM_NONE); // not fatal
    }
    ErrorCapture capture;
    // A refused read is reported as well, and answers undefined rather than 0.
    Result got = Call("variable_global_array2_get", {Str("a"), Num(32000), Num(0)});
    EXPECT_EQ(got.kind(), VALUE_UNDEFINED);
    EXPECT_NE(capture.text().find("Array index >= 32000"), std::string::npos);
    // The element set at the start still holds 1, and the refused local writes did not even create
    // a local of that name.
    EXPECT_EQ(Real("variable_global_array_get", {Str("a"), Num(0)}), 1);
    EXPECT_EQ(CallOn(self, "variable_local_exists", {Str("a")}).real(), 0);
}

TEST_F(VariableBuiltins, FarNegativeRowsStayOutsideTheArray)
{
    Call("variable_global_array_set", {Str("a"), Num(0), Num(1)});
    // -67109 rows would wrap past the 32-bit range onto a valid element or the whole-variable marker.
    for (double row : {-1.0, -67109.0, -2147483648.0}) {
        SCOPED_TRACE(row);
        Result got = Call("variable_global_array2_get", {Str("a"), Num(row), Num(0)});
        // Element 0 holds 1, so a read that wrapped onto it would show up as 1, and one that hit
        // the whole-variable marker as an array. Both 0 and undefined are accepted.
        EXPECT_NE(got.kind(), VALUE_ARRAY);
        EXPECT_EQ(got.kind() == VALUE_REAL ? got.value().real : 0, 0);
    }
}

TEST_F(VariableBuiltins, LocalsReachBuiltinInstanceVariablesAndOwnSlots)
{
    EXPECT_EQ(CallOn(self, "variable_local_get", {Str("x")}).real(), 12);
    CallOn(self, "variable_local_set", {Str("y"), Num(50)});
    EXPECT_EQ(self->y, 50);
    EXPECT_EQ(CallOn(self, "variable_local_exists", {Str("x")}).real(), 1);

    // A second instance of the same object shows that hp, set below on self, belongs to that
    // instance and not to the object.
    CInstance* second = Create(0);
    EXPECT_EQ(CallOn(self, "variable_local_exists", {Str("hp")}).real(), 0);
    CallOn(self, "variable_local_set", {Str("hp"), Num(10)});
    EXPECT_EQ(CallOn(self, "variable_local_get", {Str("hp")}).real(), 10);
    EXPECT_EQ(CallOn(self, "variable_local_exists", {Str("hp")}).real(), 1);
    EXPECT_EQ(CallOn(second, "variable_local_exists", {Str("hp")}).real(), 0);
    EXPECT_EQ(Real("variable_global_exists", {Str("hp")}), 0);
}

TEST_F(VariableBuiltins, ANewNameGetsOneIdAtItsFirstUse)
{
    // Variable_FindUserName only looks a name up and answers -1 for an unknown one. It is the
    // existence test below that gives the name its id, although the variable has no value yet.
    EXPECT_EQ(Variable_FindUserName("fresh"), -1);
    Call("variable_global_exists", {Str("fresh")});
    int32_t id = Variable_FindUserName("fresh");
    EXPECT_GE(id, VARIABLE_USER_BASE);
    Call("variable_global_set", {Str("fresh"), Num(2)});
    EXPECT_EQ(Variable_FindUserName("fresh"), id);
    EXPECT_EQ(Variable_IdFromName("fresh"), id);
    EXPECT_EQ(Global("fresh"), 2);
}

TEST_F(VariableBuiltins, BuiltinVariableNamesHaveNoGlobalSlot)
{
    // A built-in variable's name has no global slot.
    Call("variable_global_set", {Str("x"), Num(5)});
    // The write was dropped: it neither made a global nor reached the x of self, which stays at
    // 12.
    EXPECT_EQ(Call("variable_global_get", {Str("x")}).kind(), VALUE_UNDEFINED);
    EXPECT_EQ(Real("variable_global_exists", {Str("x")}), 0);
    EXPECT_EQ(self->x, 12);
}

} // namespace
