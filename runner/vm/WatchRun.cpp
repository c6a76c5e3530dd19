// Debugger watch code: verified and run in the interpreter with errors suppressed, at the break's place
// when the interpreter stands at one.
#include "runner/core/CodeObject.h"
#include "runner/core/RuntimeError.h"
#include "runner/vm/Interpreter.h"
#include "runner/vm/VMDebug.h"
#include "runner/vm/VMHandlers.h"
#include "runner/vm/Verifier.h"
#include "runner/vm/VMState.h"

// Runs a piece of debugger code as if it stood at the current break, then puts the interpreter's
// state back. The bytes become words, pass the verifier and run under their own instruction
// budget, with tracing off and errors suppressed. While they run, the depth and string table in
// g_VM.watch tell the rest of the interpreter that a watch is under way; both nest.
bool VM_InWatch() { return g_VM.watch.depth > 0; }
const std::vector<std::string>* VM_WatchStrings() { return g_VM.watch.strings; }

// On failure the caller's value is left untouched; on success it is released first, so it must
// hold a valid value on entry.
bool VM_EvaluateWatch(const std::vector<uint8_t>& code, const std::vector<std::string>& strings, CInstance* fallback,
                      ScriptValue* out)
{
    if (code.empty() || code.size() % 4 != 0 || code.size() > size_t(INT32_MAX) || strings.size() > size_t(INT32_MAX))
        return false;
    std::vector<uint32_t> words(code.size() / 4);
    // Bytes are joined lowest first: 01 02 00 00 gives 0x0201.
    for (size_t i = 0; i < words.size(); ++i)
        words[i] = uint32_t(code[4 * i]) | uint32_t(code[4 * i + 1]) << 8 | uint32_t(code[4 * i + 2]) << 16 |
                   uint32_t(code[4 * i + 3]) << 24;
    VMBuffer buffer;
    buffer.words = words.data();
    buffer.length = int32_t(code.size());
    if (!VM_VerifyBuffer(buffer, 0, int32_t(strings.size())).ok) return false;
    CCode watch(-1, 0);
    watch.codeBuffer = &buffer;
    watch.name = "watch";

    const VMBreakPlace& at = VM_CurrentBreak();
    CInstance* self = at.frame ? at.frame->self : fallback;
    CInstance* other = at.frame ? at.frame->other : fallback;
    QZObjectBase* locals = at.frame ? at.frame->locals : nullptr;

    RuntimeErrorState errors = g_Core.runtimeErrors;
    g_Core.runtimeErrors.occurred = false;
    g_Core.runtimeErrors.suppressed = true;
    const std::vector<std::string>* outerStrings = g_VM.watch.strings;
    g_VM.watch.strings = &strings;
    ++g_VM.watch.depth;
    bool trace = VM_Trace();
    VM_SetTrace(false);
    uint64_t budget = VM_SwapInstructionBudget(VM_WATCH_BUDGET);
    // An interrupted run may have left this flag set. It is taken now so it cannot be mistaken for
    // the watch's own, and noted again afterwards.
    bool ranOutBefore = VM_TakeBudgetRanOut();
    // A watch that leaves no value has not evaluated to anything.
    ScriptValue result{};
    result.kind = VALUE_UNSET;
    bool ok = VM_ExecCode(&watch, self, other, &result, locals);
    bool ranOut = VM_TakeBudgetRanOut();
    if (ranOutBefore) VM_NoteBudgetRanOut();
    VM_SwapInstructionBudget(budget);
    VM_SetTrace(trace);
    --g_VM.watch.depth;
    g_VM.watch.strings = outerStrings;
    // Must read the error flag before the saved error state overwrites it on the next line.
    ok = ok && !ranOut && !g_Core.runtimeErrors.occurred && result.Kind() != VALUE_UNSET;
    g_Core.runtimeErrors = errors;
    if (ok) {
        Value_Release(out);
        *out = result;
    } else {
        Value_Release(&result);
    }
    return ok;
}
