// The geo3d fixture with the newer half of the 3D family registered too, helpers for array results, built-in
// entries and console capture, and a clean light set, model table and file folders after each test.
#pragma once
#include "tests/graphics/geo3d/Geo3DFixture.h"

#include "runner/core/Console.h"
#include "runner/graphics/GPUStateManager.h"
#include "runner/graphics/builtins/Builtins3D.h"
#include "runner/graphics/model/LightSet.h"
#include "runner/graphics/model/Model3D.h"
#include "runner/files/FilesReset.h"
#include "runner/files/FilesState.h"

#include <string>
#include <vector>

inline void RegisterNewer3DOnce()
{
    static bool done = false;
    if (done) return;
    done = true;
    RegisterGeo3DOnce();
    GpuState_RegisterBuiltins();
    Light_RegisterNewerBuiltins();
}

// The reals of a one-row array result (a real result as one value).
inline std::vector<double> Row(ScriptValue result)
{
    std::vector<double> out;
    if (result.Kind() == VALUE_REAL) out.push_back(result.real);
    if (result.Kind() == VALUE_ARRAY && result.arr && result.arr->rowCount > 0)
        for (int i = 0; i < result.arr->rows[0].length; ++i) out.push_back(result.arr->rows[0].items[i].real);
    Value_Free(&result);
    return out;
}

inline std::vector<double> CallRow(const char* name, std::vector<ScriptValue> args = {})
{
    return Row(CallBuiltinByName(name, std::move(args)));
}

// A script array of one row.
inline ScriptValue Array(std::vector<double> values)
{
    ScriptValue a = Value_MakeUndefined();
    for (int i = int(values.size()) - 1; i >= 0; --i) {
        ScriptValue v = Value_MakeReal(values[size_t(i)]);
        Value_SetIndexed(&a, &v, i);
    }
    return a;
}


inline BuiltinFunction FunctionOf(const char* name)
{
    int32_t number = -1;
    BuiltinFunction function = nullptr;
    if (Code_Function_Find(name, &number)) Code_Function_GetInfo(number, nullptr, &function, nullptr, nullptr);
    return function;
}

class Builtins3DTest : public Geo3DTest {
protected:
    void SetUp() override
    {
        Geo3DTest::SetUp();
        RegisterNewer3DOnce();
        Call("draw_set_colour", {N(0xFFFFFF)});  // shapes take the draw colour: white shows them
        Console_SetListenerTestSeam([](const char* text, void* user) { static_cast<Builtins3DTest*>(user)->console_ += text; },
                                    this);
    }
    void TearDown() override
    {
        Console_SetListenerTestSeam(nullptr, nullptr);
        GR_Set3DMode(false);
        Lights_Reset();
        Model_FreeAll();
        Files_Reset();
        GraphicsFlush();
        Geo3DTest::TearDown();
    }
    std::string console_;
};
