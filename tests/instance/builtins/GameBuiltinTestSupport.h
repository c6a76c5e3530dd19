// Test support for the instance built-ins: the families registered once per suite, an event world with a
// 640 x 480 room, and calls by name through the call gate with a self and an other, as compiled code makes.
#pragma once
#include <initializer_list>
#include <vector>

#include "runner/core/BuiltinRegistry.h"
#include "tests/core/CallByName.h"
#include "runner/core/ScriptValue.h"
#include "runner/instance/CommandInstance.h"
#include "runner/instance/builtins/InstanceBuiltins.h"
#include "tests/core/ValueTestSupport.h"
#include "tests/instance/events/EventTestSupport.h"
#include "tests/core/TestValues.h"


class GameBuiltins : public EventWorld {
protected:
    static void SetUpTestSuite()
    {
        Code_Function_Free();
        InitInstanceGameFunctions(false);
    }
    static void TearDownTestSuite() { Code_Function_Free(); }

    void SetUp() override
    {
        EventWorld::SetUp();
        g_Instance.destroyedCount = 0;
    }

    // Calls the built-in with self and other; the result is kept in `result` until the next call.
    ScriptValue& Call(const char* name, CInstance* self, std::initializer_list<ScriptValue> list, CInstance* other = nullptr)
    {
        Value_Free(&result);
        result = CallBuiltinByName(name, std::vector<ScriptValue>(list), self, other);
        return result;
    }
    double Real(const char* name, CInstance* self, std::initializer_list<ScriptValue> list, CInstance* other = nullptr)
    {
        ScriptValue& r = Call(name, self, list, other);
        EXPECT_EQ(r.Kind(), VALUE_REAL) << name;
        return r.real;
    }
    void TearDown() override
    {
        Value_Free(&result);
        EventWorld::TearDown();
    }

    // A square sprite of the given size with its origin at the top left.
    static constexpr int32_t kBox = 0;
    void AddBoxSprite(int32_t size) { TestSprites()[kBox] = MakeSprite(size, size, 0, 0); }

    ScriptValue result = Value_MakeUndefined();
};
