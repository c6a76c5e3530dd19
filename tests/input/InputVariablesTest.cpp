// The keyboard and mouse built-in variables, read and written through the instance library's table.
#include "InputTestSupport.h"

#include "runner/core/BuiltinVariables.h"
#include "runner/instance/builtinvars/BuiltinVariableTables.h"

#include <string>

namespace {

// Checks how the keyboard and mouse variables treat values they cannot hold, through the built-in
// variable table rather than the input state itself. The helpers look each name up and expect the
// access to succeed, so an unsuitable value has to be ignored or shortened without the set call
// reporting failure.
class InputVariables : public InputTest {
protected:
    void SetUp() override
    {
        InputTest::SetUp();
        // A negative index means the name has no row yet; a table that is already filled is not
        // built again.
        if (Variable_FindBuiltin("keyboard_key") < 0) InitBuiltinVariables();
    }
    static void SetReal(const char* name, double d)
    {
        ScriptValue v = Value_MakeReal(d);
        EXPECT_TRUE(Variable_SetBuiltin(nullptr, Variable_FindBuiltin(name), ARRAY_INDEX_NONE, &v)) << name;
    }
    static void SetText(const char* name, const std::string& text)
    {
        ScriptValue v = Value_MakeUndefined();
        Value_SetString(&v, text.c_str());
        EXPECT_TRUE(Variable_SetBuiltin(nullptr, Variable_FindBuiltin(name), ARRAY_INDEX_NONE, &v)) << name;
        Value_Free(&v);
    }
    static double GetReal(const char* name)
    {
        // A getter that succeeds without writing anything would show up as -99999.
        ScriptValue out = Value_MakeReal(-99999);
        EXPECT_TRUE(Variable_GetBuiltin(nullptr, Variable_FindBuiltin(name), ARRAY_INDEX_NONE, &out)) << name;
        return out.real;
    }
    static std::string GetText(const char* name)
    {
        ScriptValue out = Value_MakeUndefined();
        EXPECT_TRUE(Variable_GetBuiltin(nullptr, Variable_FindBuiltin(name), ARRAY_INDEX_NONE, &out)) << name;
        std::string text = out.Kind() == VALUE_STRING ? Value_GetStringText(&out) : "<not a string>";
        Value_Free(&out);
        return text;
    }
};

TEST_F(InputVariables, RowsIgnoreValuesOutsideTheirRange)
{
    SetReal("mouse_button", 2);
    // Button 4 is refused, so the earlier 2 stays.
    SetReal("mouse_button", 4);
    EXPECT_EQ(GetReal("mouse_button"), 2);
    SetReal("keyboard_key", 65);
    SetReal("keyboard_key", 300);
    SetReal("keyboard_key", -1);
    EXPECT_EQ(GetReal("keyboard_key"), 65);
    // Long text is shortened rather than refused: 2000 characters go in and the first 1024 stay.
    SetText("keyboard_string", std::string(2000, 'a'));
    EXPECT_EQ(GetText("keyboard_string").size(), 1024u);
    SetText("keyboard_lastchar", "Qx");
    EXPECT_EQ(GetText("keyboard_lastchar"), "Q");
    EXPECT_EQ(Variable_BuiltinCanSet(Variable_FindBuiltin("mouse_x")), false);
}

} // namespace
