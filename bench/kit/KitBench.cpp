// A Step body written with the game-code kit against the same body written on the runner's raw API:
// four instance variables read and written, one built-in call, one comparison. The kit's cost is the
// ratio of the two in the same run.
#include "game/kit/Kit.h"
#include "runner/core/ArgFetch.h"
#include "runner/core/BuiltinRegistry.h"
#include "runner/core/ValueConversion.h"
#include "runner/core/ValueOperators.h"
#include "runner/ds/ValueCompare.h"
#include "runner/instance/Instance.h"
#include "runner/instance/Variables.h"

#include <benchmark/benchmark.h>

VARIABLES(first_Char, new_Line, point, text_Line);

namespace {

[[gnu::noinline]] void Builtin_Max(ScriptValue& result, CInstance*, CInstance*, int, ScriptValue* args)
{
    double a = Arg_GetReal(args, 0), b = Arg_GetReal(args, 1);
    Value_SetReal(&result, a > b ? a : b);
}

// One instance, the built-in registered and the kit's names bound to it.
struct World {
    CInstance* instance;
    int32_t max;
    World()
    {
        Code_Function_Free();
        max = Code_Function_Add("max", Builtin_Max, 2, 0) - 1;
        for (CompiledNameRecord* r = kit::BuiltinNameTable(); r->name; ++r)
            if (!Code_Function_Find(r->name, &r->id)) r->id = -1;
        Variable_InitGlobals(kit::GlobalSlotCount(), kit::InstanceSlotCount());
        // Instances hold the link's instance slots, as the loaded game's do.
        Instance_SetSlotCount(kit::InstanceSlotCount());
        instance = new CInstance(0, 0, 100001, -1, false);
        instance->MakeSlots();
        for (const char* name : {"text_Line", "first_Char", "new_Line", "point"})
            Value_SetReal(instance->GetVariableRef(kit::SlotOfName(name)), 1);
    }
};
World& TheWorld()
{
    static World world;
    return world;
}

// The body on the raw API as compiled code writes it: each access of a variable fetches its slot, the
// call gate takes the resolved index, the value routines do the rest.
[[gnu::noinline]] void RawStep(CInstance* self, CInstance* other, int32_t max)
{
    const int32_t a = kit::vars::text_Line.Slot(), b = kit::vars::first_Char.Slot();
    const int32_t c = kit::vars::new_Line.Slot(), d = kit::vars::point.Slot();
    StackFrameScope frame("rux_Object_obj_Bench_Step_0", -1);
    // text_Line = text_Line + first_Char
    ScriptValue sum = Value_MakeUndefined();
    Value_Add(&sum, self->GetVariableRef(a), self->GetVariableRef(b));
    Value_Assign(self->GetVariableRef(a), &sum);
    Value_Free(&sum);
    // first_Char = max(new_Line, point)
    frame.SetStatement(2);
    ScriptValue result = Value_MakeUndefined();
    ScriptValue* args[2] = {self->GetVariableRef(c), self->GetVariableRef(d)};
    Code_CallBuiltin(self, other, result, 2, max, args);
    Value_Assign(self->GetVariableRef(b), &result);
    Value_Free(&result);
    // if (text_Line > 1e9) { text_Line = 0; new_Line = 0; } else point += 1;
    ScriptValue limit = Value_MakeReal(1e9);
    if (Value_Compare(self->GetVariableRef(a), &limit, 1e-10) > 0) {
        Value_SetReal(self->GetVariableRef(a), 0);
        Value_SetReal(self->GetVariableRef(c), 0);
    } else {
        ScriptValue one = Value_MakeReal(1);
        Value_AddAssign(self->GetVariableRef(d), &one);
    }
}

// The same body with the kit, as game code writes it.
[[gnu::noinline]] void KitStep(CInstance* self, CInstance* other)
{
    kit::FunctionScope scope("rux_Object_obj_Bench_Step_0", self, other);
    text_Line = text_Line + first_Char;
    first_Char = max(new_Line, point);
    if (text_Line > 1e9) {
        text_Line = 0;
        new_Line = 0;
    } else {
        point += 1;
    }
}

void BM_RawStep(benchmark::State& state)
{
    World& world = TheWorld();
    for (auto _ : state) RawStep(world.instance, world.instance, world.max);
}
BENCHMARK(BM_RawStep);

void BM_KitStep(benchmark::State& state)
{
    World& world = TheWorld();
    for (auto _ : state) KitStep(world.instance, world.instance);
}
BENCHMARK(BM_KitStep);

} // namespace
