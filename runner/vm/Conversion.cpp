// The conversion operator of the bytecode: conv from the top item's data type (type 1) to type 2.
#include "runner/core/ArgFetch.h"
#include "runner/core/RuntimeError.h"
#include "runner/core/ValueConversion.h"
#include "runner/core/ValueText.h"
#include "runner/vm/ScriptObjectOperators.h"
#include "runner/vm/VMOperands.h"

#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Pops the top item, converts it to the word's second type and pushes the result. VM_DoConv first
// hands words with a script flag to VM_JSConv. An item of the value type then goes through
// ResolveSource, which turns it into a typed operand for Convert. If it does not resolve, the
// error has already ended the frame, yet ConvertUnresolved still makes a result. Once the pop has
// succeeded an item is pushed back, a zero of the target type if need be, so the item count stays
// the same.
constexpr uint32_t kScriptBool = 1u << 8, kScriptNumber = 1u << 9;

// A value source by its whole kind word; false (after the error) for kinds that do not resolve.
bool ResolveSource(VMFrame& f, VMOperand* op)
{
    const ScriptValue& v = op->value;
    switch (v.kind) {
    case VALUE_REAL:
    // Booleans carry their payload in the real field, so they follow the real rules in Convert: a
    // payload of 1.0 turns into the text "1", not "true".
    case VALUE_BOOL: op->kind = VMK_REAL; op->real = v.real; return true;
    case VALUE_STRING: op->kind = VMK_STRING; op->str = v.str; return true;
    case VALUE_INT32: op->kind = VMK_INT32; op->i32 = v.i32; return true;
    case VALUE_INT64: op->kind = VMK_INT64; op->i64 = v.i64; return true;
    case VALUE_UNDEFINED:
    case VALUE_NULL: op->kind = VMK_BOOL; op->i32 = v.i32; return true;
    case VALUE_ARRAY: VM_RuntimeError(&f, "DoConv :1: illegal array use"); return false;
    case VALUE_PTR: VM_RuntimeError(&f, "DoConv :1: illegal pointer use"); return false;
    default: VM_RuntimeError(&f, "DoConv :1: Malformed variable"); return false;
    }
}

// The C library's integer reading of a decimal prefix, held to 32 bits instead of overflowing.
int32_t TextToInt32(const char* text)
{
    // Reading stops at the first character that is no digit: "12.7" gives 12, "abc" gives 0.
    // "3000000000" is held to 2147483647, and text beyond 64 bits ends at the same limits because
    // strtoll saturates.
    long long v = strtoll(text, nullptr, 10);
    return v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : static_cast<int32_t>(v);
}

RefString* Formatted(const char* format, ...) __attribute__((format(printf, 1, 2)));
RefString* Formatted(const char* format, ...)
{
    // Room for the longest text asked for here: a 64-bit integer needs at most 20 characters and
    // the terminator.
    char text[64];
    va_list args;
    va_start(args, format);
    vsnprintf(text, sizeof text, format, args);
    va_end(args);
    return RefString_Create(text);
}

VMResult OfKind(VMKind kind)
{
    // Just the kind is set; the caller writes the payload field that belongs to it.
    VMResult r;
    r.kind = kind;
    return r;
}

// The typed conversion of a resolved source to the target type; false for a pair without an entry.
bool Convert(VMOperand& src, uint32_t target, VMResult* out)
{
    // The double serves the real targets and real sources. A double holds integers exactly only up
    // to 2^53, so the integer and boolean targets below read integer sources from their own
    // fields.
    double d = 0;
    switch (src.kind) {
    case VMK_REAL: d = src.real; break;
    case VMK_FLOAT: d = src.f; break;
    case VMK_INT32: d = src.i32; break;
    case VMK_INT64: d = static_cast<double>(src.i64); break;
    case VMK_BOOL: d = src.i32 != 0 ? 1.0 : 0.0; break;
    case VMK_STRING: d = atof(src.Text()); break;
    default: return false;
    }
    switch (target) {
    case VM_TYPE_DOUBLE: *out = VMResult_Real(d); return true;
    case VM_TYPE_FLOAT: *out = OfKind(VMK_FLOAT); out->f = static_cast<float>(d); return true;
    case VM_TYPE_INT32:
        // A 64-bit source keeps its low 32 bits, so 4294967297 becomes 1, while text is clamped by
        // TextToInt32.
        if (src.kind == VMK_INT32) *out = VMResult_Int32(src.i32);
        else if (src.kind == VMK_INT64) *out = VMResult_Int32(static_cast<int32_t>(src.i64));
        else if (src.kind == VMK_BOOL) *out = VMResult_Int32(src.i32 != 0);
        else if (src.kind == VMK_STRING) *out = VMResult_Int32(TextToInt32(src.Text()));
        else *out = VMResult_Int32(Real_TruncToInt32(d));
        return true;
    case VM_TYPE_INT64:
        if (src.kind == VMK_INT32) *out = VMResult_Int64(src.i32);
        else if (src.kind == VMK_INT64) *out = VMResult_Int64(src.i64);
        else if (src.kind == VMK_BOOL) *out = VMResult_Int64(src.i32 != 0);
        else if (src.kind == VMK_STRING) *out = VMResult_Int64(TextToInt32(src.Text()));
        else *out = VMResult_Int64(Real_TruncToInt64(d));
        return true;
    case VM_TYPE_BOOL:
        // Truth depends on the source: a real must exceed 0.5 (0.5 is false, 0.6 true), an integer
        // must be above zero (-1 is false), and text must be exactly "true".
        if (src.kind == VMK_REAL || src.kind == VMK_FLOAT) *out = VMResult_Bool(d > 0.5);
        else if (src.kind == VMK_INT32) *out = VMResult_Bool(src.i32 > 0);
        else if (src.kind == VMK_INT64) *out = VMResult_Bool(src.i64 > 0);
        else if (src.kind == VMK_BOOL) *out = VMResult_Bool(src.i32 != 0);
        else *out = VMResult_Bool(strcmp(src.Text(), "true") == 0);
        return true;
    case VM_TYPE_VALUE:
        // A 32-bit integer has no branch of its own and ends up as a real through d; a 64-bit one
        // stays an integer.
        if (src.kind == VMK_STRING) *out = VMResult_String(src.TakeString());
        else if (src.kind == VMK_INT64) *out = VMResult_Int64(src.i64);
        else if (src.kind == VMK_BOOL) *out = VMResult_Bool(src.i32 != 0);
        else *out = VMResult_Real(d);
        return true;
    case VM_TYPE_STRING:
        switch (src.kind) {
        case VMK_REAL:
        // %g keeps six significant digits: 0.1 gives "0.1", 1234567 gives "1.23457e+06".
        case VMK_FLOAT: *out = VMResult_String(Formatted("%g", d)); break;
        case VMK_INT32: *out = VMResult_String(Formatted("%d", src.i32)); break;
        case VMK_INT64: *out = VMResult_String(Formatted("%lld", static_cast<long long>(src.i64))); break;
        case VMK_BOOL: *out = VMResult_String(RefString_Create(src.i32 != 0 ? "true" : "false")); break;
        default: *out = VMResult_String(src.TakeString()); break;
        }
        return true;
    default:
        return false;
    }
}

// A value source that did not resolve still converts through the argument fetchers (to a number) or its
// text; the error that ended the run was reported, so what these would report is not.
bool ConvertUnresolved(VMOperand& src, uint32_t target, VMResult* out)
{
    // The whole error state is put back at the end, so an occurred flag raised while errors are
    // suppressed does not outlive this call.
    RuntimeErrorState saved = g_Core.runtimeErrors;
    g_Core.runtimeErrors.suppressed = true;
    const ScriptValue* arg = &src.value;
    bool done = true;
    switch (target) {
    case VM_TYPE_DOUBLE: *out = VMResult_Real(Arg_GetReal(arg, 0)); break;
    case VM_TYPE_FLOAT: *out = OfKind(VMK_FLOAT); out->f = Arg_GetFloat(arg, 0); break;
    case VM_TYPE_INT32: *out = VMResult_Int32(Arg_GetInt32(arg, 0)); break;
    case VM_TYPE_INT64: *out = VMResult_Int64(Arg_GetInt64(arg, 0)); break;
    case VM_TYPE_BOOL: *out = VMResult_Bool(Arg_GetBool(arg, 0)); break;
    case VM_TYPE_STRING: {
        TextBuffer text{};
        Value_ToText(&text, &src.value);
        *out = VMResult_String(RefString_Create(text.start ? text.start : ""));
        TextBuffer_Free(&text);
        break;
    }
    default: done = false; break;
    }
    g_Core.runtimeErrors = saved;
    return done;
}

} // namespace

void VM_DoConv(VMFrame& f, uint32_t word)
{
    // With both flags set the boolean conversion wins, as the last argument tests that bit alone.
    if (word & (kScriptBool | kScriptNumber)) return VM_JSConv(f, word, (word & kScriptBool) != 0);
    uint32_t source = VM_Type1(word), target = VM_Type2(word);
    // An unset value is refused where it lies: the stack stays as it was.
    if (source == VM_TYPE_VALUE && f.stack.HasItem(VM_TYPE_VALUE, f.floor) &&
        f.stack.WordAt(f.stack.Top() - 1) == VALUE_UNSET) {
        VM_RuntimeError(&f, "DoConv :1: Could not find variable");
        return;
    }
    VMOperand src;
    // A failed pop leaves without pushing anything.
    if (!VMOperand_Pop(f, source, &src)) return;
    bool resolved = source != VM_TYPE_VALUE || ResolveSource(f, &src);
    VMResult result;
    bool done = resolved ? Convert(src, target, &result) : ConvertUnresolved(src, target, &result);
    // An unresolved source has had its error from ResolveSource, so this one is for type pairs
    // that Convert does not know.
    if (!done && resolved) VM_RuntimeError(&f, "DoConv :: Execution Error");
    // Released only now because Convert and ConvertUnresolved read the text and value held by the
    // operand.
    VMOperand_Release(&src);
    if (done) VMResult_Push(f, result, target == VM_TYPE_VALUE);
    else VMResult_PushZeroOf(f, target);
}
