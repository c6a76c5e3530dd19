// Test support for the object model: name tables with four instance slots, Object.prototype, captured errors.
#pragma once
#include "runner/core/ScriptValue.h"
#include "runner/instance/ObjectBase.h"
#include "runner/instance/VariableNames.h"
#include "runner/scriptobj/Exceptions.h"
#include "runner/scriptobj/ObjectModel.h"
#include "tests/core/ValueTestSupport.h"

#include <gtest/gtest.h>

#include <string>

// Gives each test four named instance slots, a running object model and an ErrorCapture that
// collects printed errors.
class ScriptObjectTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Variable_ResetNames();
        Variable_SetFormatVersion(15);
        Variable_InitNameTables(4, 4);
        const char* slots[4] = {"s0", "s1", "s2", "s3"};
        for (int i = 0; i < 4; ++i) Variable_AddName(slots[i], VARIABLE_SCOPE_INSTANCE, i);
        // The name tables are filled before the model starts, and teardown undoes the two in the
        // opposite order.
        ObjectModel_Start();
        JS_InitBuiltinObjects();
    }
    void TearDown() override
    {
        ObjectModel_Reset();
        Variable_ResetNames();
    }
    static std::string Text(const ScriptValue& v)
    {
        const char* t = v.Kind() == VALUE_STRING ? Value_GetStringText(&v) : nullptr;
        // The marker keeps std::string from being built from null, so a wrong kind shows as a
        // failed comparison.
        return t ? t : "<not a string>";
    }
    ErrorCapture errors;
};
