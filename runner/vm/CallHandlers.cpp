// Calls of built-ins and scripts, returns and exits.
#include "runner/core/BuiltinRegistry.h"
#include "runner/core/CodeObject.h"
#include "runner/core/CoreState.h"
#include "runner/core/profiler/Profiler.h"
#include "runner/core/ValueConversion.h"
#include "runner/vm/BuiltinInvoke.h"
#include "runner/vm/VMHandlers.h"
#include "runner/vm/VMState.h"
#include "runner/instance/Instance.h"
#include "runner/instance/Script.h"
#include "runner/scriptobj/Exceptions.h"

#include <algorithm>
#include <memory>

namespace {

// Sorts a call by its number into built-in, script or extension, and ends frames on return and
// exit. Arguments come off the stack into storage owned here. A built-in gets them as an array and
// finishes inside the call, while a script gets a vector that moves into its new frame, so its
// code runs after the handler is done.
constexpr size_t kInlineArguments = 16;

// Pops the arguments, the first at the top; false (after the error) when they are not all values.
bool PopArguments(VMFrame& f, int32_t count, std::vector<ScriptValue>* out)
{
    out->clear();
    for (int32_t i = 0; i < count; ++i) {
        if (!VM_Need(f, VM_TYPE_VALUE)) {
            for (ScriptValue& v : *out) Value_Release(&v);
            out->clear();
            return false;
        }
        out->push_back(f.stack.PopValue());
    }
    return true;
}

// Takes over the arguments: they move into the script's frame, or are released here when the index
// names no script, which is an error, or a script without code, which answers real 0.
void CallScript(VMFrame& f, int32_t index, std::vector<ScriptValue>&& arguments)
{
    CScript* script = Script_Data(index);
    if (!script) {
        for (ScriptValue& a : arguments) Value_Release(&a);
        VM_RuntimeError(&f, "call to non-existent script\n");
        return;
    }
    CCode* code = script->code;
    if (!code || !code->codeBuffer) {
        for (ScriptValue& a : arguments) Value_Release(&a);
        VM_PushValue(f, Value_MakeReal(0.0));
        return;
    }
    VM_EnterScript(f, code, std::move(arguments));
}

} // namespace

QZObjectBase* VM_WithheldSelf(bool other) { return other ? g_VM.withheld.other : g_VM.withheld.self; }

void VM_CallBuiltinApart(VMFrame& f, const BuiltinFunctionEntry* entry, int32_t count, ScriptValue* arguments,
                         ScriptValue* result)
{
    // The entry's distance from the start of the function table is its number, so it must point
    // into that table.
    ProfileScope sample(PROFILE_BUILTIN, uint32_t(entry - g_Core.functions.entries.get()));
    if (!g_VM.run.objectSelves) return entry->function(*result, f.self, f.other, count, arguments);
    // Calls nest: a built-in may run code that calls another, and after the inner call
    // VM_WithheldSelf must again give the outer one's objects.
    VMState::Withheld saved = g_VM.withheld;
    CInstance* self = VM_InstanceOnly(f.self, &g_VM.withheld.self);
    CInstance* other = VM_InstanceOnly(f.other, &g_VM.withheld.other);
    entry->function(*result, self, other, count, arguments);
    g_VM.withheld = saved;
}

void VM_CallBuiltin(VMFrame& f, int32_t number, int32_t count, bool keepResult)
{
    const BuiltinFunctionEntry* entry = Code_Function_Entry(number);
    if (!entry) {
        VM_RuntimeError(&f, "DoCall :: built-in function %d does not exist", number);
        return;
    }
    // A built-in reads as many arguments as it registered; the ones not given are unset.
    size_t slots = std::max<size_t>(size_t(count), size_t(std::max(entry->argumentCount, 0)));
    // With 2 arguments given and 5 registered there are 5 slots, the last 3 unset; more than 16
    // slots go to the heap.
    ScriptValue inlineArguments[kInlineArguments];
    std::unique_ptr<ScriptValue[]> heapArguments;
    ScriptValue* arguments = inlineArguments;
    if (slots > kInlineArguments) {
        heapArguments.reset(new ScriptValue[slots]);
        arguments = heapArguments.get();
    }
    // Commonly every argument is a whole value: they are taken at once. Otherwise they are taken one by one
    // up to the first that is not one, which is the error (the ones before it are gone from the stack).
    bool allValues = true;
    // Each value takes 4 stack units, so 3 arguments are tested at 4, 8 and 12 below the top, and
    // none may reach under the frame's floor.
    for (int32_t i = 1; i <= count && allValues; ++i)
        allValues = f.stack.Top() >= f.floor + 4 * size_t(i) && f.stack.IsValueBelow(4 * size_t(i));
    for (int32_t i = 0; i < count; ++i) {
        if (!allValues && !VM_Need(f, VM_TYPE_VALUE)) {
            for (int32_t k = 0; k < i; ++k) Value_Release(&arguments[k]);
            return;
        }
        arguments[i] = f.stack.PopValue();
    }
    for (size_t i = size_t(count); i < slots; ++i) arguments[i] = ScriptValue{{0}, 0, VALUE_UNSET};
    ScriptValue result;
    VM_InvokeBuiltin(f, entry, count, arguments, &result);
    // A throw leaves the stack to the run that catches it.
    if (JS_Unwinding()) return Value_Release(&result);
    // A result the next instruction would drop goes now, unless an error ends the run here.
    if (!keepResult && !f.ended) return Value_Release(&result);
    if (!f.stack.PushValue(result)) VM_StackOverflow(f);
}

void VM_DoCall(VMFrame& f, uint32_t word, const uint32_t* operand)
{
    uint32_t type = VM_Type1(word);
    if (type == VM_TYPE_VALUE) return VM_CallThroughValue(f, std::max(VM_Immediate(word), 0));
    if (type != VM_TYPE_INT32 || !operand) {
        VM_RuntimeError(&f, "DoCall :: Execution Engine type error");
        return;
    }
    int32_t number = static_cast<int32_t>(*operand);
    int32_t count = VM_Immediate(word);
    if (count < 0) {
        VM_RuntimeError(&f, "DoCall :: negative argument count %d", count);
        return;
    }
    // Numbers go by range: from 0 a built-in, from VM_CALL_SCRIPT_BASE a script, from
    // VM_CALL_EXTENSION_BASE an extension. A negative one ends in the error below.
    if (number >= 0 && number < VM_CALL_SCRIPT_BASE) return VM_CallBuiltin(f, number, count);
    if (number >= VM_CALL_EXTENSION_BASE || number < 0) {
        std::vector<ScriptValue> arguments;
        if (number >= VM_CALL_EXTENSION_BASE && PopArguments(f, count, &arguments)) {
            ScriptValue result = Value_MakeReal(0.0);
            bool routed = Code_CallExtension(number, count, arguments.data(), &result);
            // The call may have left another frame current.
            VM_MakeCurrent(f);
            for (ScriptValue& a : arguments) Value_Release(&a);
            if (routed) return VM_PushValue(f, result);
            Value_Free(&result);
        }
        VM_RuntimeError(&f, "DoCall :: extension function %d is not available", number - VM_CALL_EXTENSION_BASE);
        return;
    }
    std::vector<ScriptValue> arguments;
    if (!PopArguments(f, count, &arguments)) return;
    if (number != VM_CALL_SCRIPT_EXECUTE) return CallScript(f, number - VM_CALL_SCRIPT_BASE, std::move(arguments));
    if (arguments.empty()) {
        VM_RuntimeError(&f, "call to non-existent script\n");
        return;
    }
    // The first argument is the script's index and is not passed on: 7, a, b runs script 7 with a
    // and b. It is read before the release, which may free what it holds.
    int32_t index = Value_ToInt32(&arguments[0]);
    Value_Release(&arguments[0]);
    arguments.erase(arguments.begin());
    CallScript(f, index, std::move(arguments));
}

// The value comes off before the call frame goes and is then pushed for the caller; an immediate
// type means none was given, so undefined is returned. At depth 0 there is no caller: pc moves to
// the end of the code, which ends the run, and the value stays on the stack.
void VM_Return(VMFrame& f, uint32_t word)
{
    uint32_t type = VM_Type1(word);
    ScriptValue value = Value_MakeUndefined();
    if (type != VM_TYPE_IMMEDIATE) {
        if (!VM_Need(f, type)) return;
        value = f.stack.PopAsValue(type);
    }
    if (f.Depth() == 0) {
        f.pc = f.Length();
    } else {
        VM_PopCallFrame(f);
    }
    VM_PushValue(f, value);
}

// A script left this way gives its caller real 0, where a return without a value gives undefined.
// At depth 0 nothing is pushed.
void VM_Exit(VMFrame& f)
{
    if (f.Depth() == 0) {
        f.pc = f.Length();
        return;
    }
    VM_PopCallFrame(f);
    VM_PushValue(f, Value_MakeReal(0.0));
}
