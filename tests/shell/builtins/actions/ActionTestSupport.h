// Test support for the action built-ins: the family registered once per suite, an event world with a
// 640 x 480 room, calls by name with a self (also other), and the relative flag and the actions' particle
// slots put back for every test.
#pragma once
#include <initializer_list>
#include <string>
#include <vector>

#include "runner/core/BuiltinRegistry.h"
#include "runner/core/CoreState.h"
#include "runner/shell/builtins/actions/ActionBuiltins.h"
#include "tests/core/CallByName.h"
#include "tests/core/ValueTestSupport.h"
#include "tests/instance/events/EventTestSupport.h"
#include "tests/core/TestValues.h"


class ActionWorld : public EventWorld {
protected:
    static void SetUpTestSuite()
    {
        Code_Function_Free();
        InitActionFunctions();
    }
    static void TearDownTestSuite() { Code_Function_Free(); }

    void SetUp() override
    {
        EventWorld::SetUp();
        Action_Reset();
        g_Core.argumentRelative = false;
    }
    void TearDown() override
    {
        Value_Free(&result);
        Action_Reset();
        g_Core.argumentRelative = false;
        EventWorld::TearDown();
    }

    // Calls the action with self (and other); the result stays in `result` until the next call.
    ScriptValue& Call(const char* name, CInstance* self, std::initializer_list<ScriptValue> list)
    {
        Value_Free(&result);
        result = CallBuiltinByName(name, std::vector<ScriptValue>(list), self, self);
        return result;
    }
    double Real(const char* name, CInstance* self, std::initializer_list<ScriptValue> list)
    {
        ScriptValue& r = Call(name, self, list);
        EXPECT_EQ(r.Kind(), VALUE_REAL) << name;
        return r.real;
    }
    static bool Has(const std::string& text, const std::string& needle) { return text.find(needle) != std::string::npos; }

    ScriptValue result = Value_MakeUndefined();
};
