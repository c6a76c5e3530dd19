// Typed operands of the operator handlers: popping, value resolution and the result items.
#include "runner/vm/VMOperands.h"

#include "runner/builtins/BuiltinsState.h"
#include "runner/core/ValueConversion.h"

#include <cstring>

// Carries a two-operand operator from stack items to a pushed result. VM_BinaryTyped pops the
// right operand and then the left by the types in the instruction word, resolves whole values to a
// number or string kind, and lets the operator's function fill a VMResult. That result goes back
// as a whole value or as an item of its own type. An operand that does not resolve, or an operator
// that gives no result, leads to one runtime error and a placeholder item. Operands own what they
// popped, so both are released after the function has run and before the push.
int64_t VMOperand::AsInt64() const
{
    switch (kind) {
    case VMK_REAL: return Real_TruncToInt64(real);
    case VMK_INT64: return i64;
    default: return i32;
    }
}

RefString* VMOperand::TakeString()
{
    RefString* s = str;
    str = nullptr;
    // For a value operand, str only points at the string inside value. Clearing value as well
    // keeps a later VMOperand_Release from dropping the reference the caller now holds.
    if (declared == VM_TYPE_VALUE) value = Value_MakeUndefined();
    kind = VMK_NONE;
    return s;
}

bool VMOperand_Pop(VMFrame& f, uint32_t declared, VMOperand* op)
{
    // Recorded before anything can fail, because VMOperand_Release goes by the declared type to
    // tell what is owned.
    op->declared = declared;
    if (declared > VM_TYPE_STRING) return true; // types 7..15 occupy nothing
    if (!VM_Need(f, declared)) return false;
    VMStack& s = f.stack;
    switch (declared) {
    case VM_TYPE_DOUBLE:
        op->kind = VMK_REAL;
        // An int64 item also passes the check for a double and is converted by the pop, so an
        // int64 5 arrives here as 5.0. The int64 case below works the same way in the other
        // direction.
        op->real = s.PopReal();
        break;
    case VM_TYPE_INT64:
        op->kind = VMK_INT64;
        op->i64 = s.PopInt64();
        break;
    case VM_TYPE_FLOAT: {
        uint32_t bits = s.PopWord();
        op->kind = VMK_FLOAT;
        // The word holds the float's bits, so they are copied and not converted as a number.
        memcpy(&op->f, &bits, 4);
        break;
    }
    case VM_TYPE_INT32:
        op->kind = VMK_INT32;
        op->i32 = static_cast<int32_t>(s.PopWord());
        break;
    case VM_TYPE_BOOL:
        op->kind = VMK_BOOL;
        op->i32 = static_cast<int32_t>(s.PopWord());
        break;
    case VM_TYPE_STRING:
        op->kind = VMK_STRING;
        op->str = s.PopString();
        break;
    case VM_TYPE_VALUE:
        // The kind stays VMK_NONE until VMOperand_ResolveArithmetic looks into the value.
        op->value = s.PopValue();
        break;
    }
    return true;
}

void VMOperand_Release(VMOperand* op)
{
    // The declared type decides the owner. A resolved string value has str pointing into value, so
    // releasing both would drop one reference twice. Both fields are cleared afterwards, so a
    // second call finds nothing to release.
    if (op->declared == VM_TYPE_VALUE) {
        Value_Release(&op->value);
        op->value = Value_MakeUndefined();
    } else if (op->str) {
        RefString_Release(op->str);
    }
    op->str = nullptr;
}

void VMOperand_ResolveArithmetic(VMOperand* op, bool takesStrings)
{
    // The popped string stays in str, so the operand must still be released after this error.
    if (op->declared == VM_TYPE_STRING && !takesStrings) {
        op->error = VMERR_STRING;
        op->kind = VMK_NONE;
        return;
    }
    // Items of the other types got their kind when they were popped.
    if (op->declared != VM_TYPE_VALUE) return;
    const ScriptValue& v = op->value;
    // The whole kind word decides: a real marked as a data structure's counts as any other kind.
    switch (v.kind) {
    case VALUE_REAL:
    case VALUE_BOOL:
        op->kind = VMK_REAL;
        // Bool values keep their number in the real field, so true takes part in arithmetic as
        // 1.0.
        op->real = v.real;
        return;
    case VALUE_STRING:
        if (!takesStrings) break;
        op->kind = VMK_STRING;
        // Borrowed from the value without adding a reference; it is valid only as long as the
        // value is held.
        op->str = v.str;
        return;
    case VALUE_INT32:
        op->kind = VMK_INT32;
        op->i32 = v.i32;
        return;
    case VALUE_INT64:
        op->kind = VMK_INT64;
        op->i64 = v.i64;
        return;
    default:
        break;
    }
    // Every kind that gave no number or string ends here, and the second switch only picks the
    // reason. A string value comes this far only when the operator takes no strings.
    op->kind = VMK_NONE;
    switch (v.kind) {
    case VALUE_STRING: op->error = VMERR_STRING; break;
    case VALUE_ARRAY: op->error = VMERR_ARRAY; break;
    case VALUE_PTR: op->error = VMERR_POINTER; break;
    case VALUE_UNDEFINED: op->error = VMERR_UNDEFINED; break;
    default: op->error = VMERR_MALFORMED; break;
    }
}

// Hands the result's string reference to the stack. At the stack's cap the push itself releases
// it, and the run ends.
void VMResult_Push(VMFrame& f, const VMResult& r, bool asValue)
{
    if (asValue) {
        ScriptValue v{};
        switch (r.kind) {
        case VMK_INT32: v.i32 = r.i32; v.kind = VALUE_INT32; break;
        case VMK_INT64: v.i64 = r.i64; v.kind = VALUE_INT64; break;
        case VMK_STRING: v.str = r.str; v.kind = VALUE_STRING; break;
        // A bool inside a value is stored as 1.0 or 0.0 in real, where VMOperand_ResolveArithmetic
        // reads it, while a bare bool item further down is an int32 word.
        case VMK_BOOL: v.real = r.i32 ? 1.0 : 0.0; v.kind = VALUE_BOOL; break;
        case VMK_FLOAT: v.real = r.f; v.kind = VALUE_REAL; break;
        case VMK_REAL: v.real = r.real; v.kind = VALUE_REAL; break;
        default: v = Value_MakeUndefined(); break;
        }
        return VM_PushValue(f, v);
    }
    bool pushed = true;
    switch (r.kind) {
    case VMK_REAL: pushed = f.stack.PushReal(r.real); break;
    case VMK_INT64: pushed = f.stack.PushInt64(r.i64); break;
    case VMK_INT32: pushed = f.stack.PushWord(VM_TAG_INT32, static_cast<uint32_t>(r.i32)); break;
    case VMK_BOOL: pushed = f.stack.PushWord(VM_TAG_BOOL, static_cast<uint32_t>(r.i32)); break;
    case VMK_FLOAT: {
        uint32_t bits;
        memcpy(&bits, &r.f, 4);
        pushed = f.stack.PushWord(VM_TAG_FLOAT, bits);
        break;
    }
    // A null string still gets a holder of its own, since a string item is only recognised while
    // its handle leads to a holder.
    case VMK_STRING: pushed = r.str ? f.stack.PushString(r.str) : f.stack.PushString(RefString_Create("")); break;
    default: break;
    }
    if (!pushed) VM_StackOverflow(f);
}

void VMResult_PushZeroOf(VMFrame& f, uint32_t type)
{
    switch (type) {
    // A fresh VMResult has kind VMK_NONE, which becomes an undefined value when pushed as a value.
    case VM_TYPE_VALUE: return VMResult_Push(f, VMResult{}, true);
    case VM_TYPE_DOUBLE: return VMResult_Push(f, VMResult_Real(0), false);
    case VM_TYPE_INT64: return VMResult_Push(f, VMResult_Int64(0), false);
    case VM_TYPE_FLOAT: {
        VMResult r;
        r.kind = VMK_FLOAT;
        return VMResult_Push(f, r, false);
    }
    case VM_TYPE_INT32: return VMResult_Push(f, VMResult_Int32(0), false);
    case VM_TYPE_BOOL: return VMResult_Push(f, VMResult_Bool(false), false);
    case VM_TYPE_STRING: return VMResult_Push(f, VMResult_String(nullptr), false);
    default: return;
    }
}

void VMResult_PushPlaceholder(VMFrame& f, uint32_t t1, uint32_t t2)
{
    // The order of the tests below is the ranking of the types. Float with int32 leaves a double
    // 0, int64 with bool an int64 0, and bool with int32 an int32 0. String and bool count only
    // when both sides have that type.
    auto either = [&](uint32_t t) { return t1 == t || t2 == t; };
    if (either(VM_TYPE_VALUE)) return VMResult_PushZeroOf(f, VM_TYPE_VALUE);
    if (either(VM_TYPE_DOUBLE) || either(VM_TYPE_FLOAT)) return VMResult_PushZeroOf(f, VM_TYPE_DOUBLE);
    if (either(VM_TYPE_INT64)) return VMResult_PushZeroOf(f, VM_TYPE_INT64);
    if (t1 == VM_TYPE_STRING && t2 == VM_TYPE_STRING) return VMResult_PushZeroOf(f, VM_TYPE_STRING);
    if (t1 == VM_TYPE_BOOL && t2 == VM_TYPE_BOOL) return VMResult_PushZeroOf(f, VM_TYPE_BOOL);
    VMResult_PushZeroOf(f, VM_TYPE_INT32);
}

void VM_ScriptObjectForm(VMFrame& f, const char* handler)
{
    VM_RuntimeError(&f, "%s :: Execution Error - the script-object form at %08x in %s needs name-keyed script objects, "
                        "which this runner does not run",
                    handler, f.current, f.name);
}

RefString* VM_NewStringBuffer(int64_t length)
{
    // Tested before the narrowing to int32: the cap of 64 << 20 is 67,108,864 and fits, while a
    // length worked out in 64 bits need not.
    if (length < 0 || length > VM_MAX_STRING_BYTES) return nullptr;
    return RefString_CreateBuffer(static_cast<int32_t>(length));
}

double VM_Epsilon() { return g_Builtins.mathEpsilon; }

namespace {

void ReportOperand(VMFrame& f, const VMOpTexts& t, const VMOperand& op, bool right)
{
    const char* tag = right ? t.rightTag : t.leftTag;
    switch (op.error) {
    case VMERR_STRING: {
        // A string found inside a value and one declared by the instruction have separate texts
        // for each side. These texts are complete, so the tag is not put before them.
        bool value = op.declared == VM_TYPE_VALUE;
        const char* text = right ? (value ? t.rightStringValue : t.rightStringDeclared)
                                 : (value ? t.leftStringValue : t.leftStringDeclared);
        return VM_RuntimeError(&f, "%s", text);
    }
    case VMERR_ARRAY:
        // Only the left side has this exception, for handlers that report an array there with
        // their malformed text.
        if (!right && t.leftArrayIsMalformed) return VM_RuntimeError(&f, "%s%s", tag, t.malformed);
        return VM_RuntimeError(&f, "%sillegal array use", tag);
    case VMERR_POINTER: return VM_RuntimeError(&f, "%sillegal pointer use", tag);
    case VMERR_UNDEFINED: return VM_RuntimeError(&f, "%sundefined value", tag);
    default: return VM_RuntimeError(&f, "%s%s", tag, t.malformed);
    }
}

} // namespace

void VM_BinaryTyped(VMFrame& f, uint32_t word, const VMOpTexts& texts, bool takesStrings, VMBinaryFn fn)
{
    uint32_t t1 = VM_Type1(word), t2 = VM_Type2(word);
    VMOperand right, left;
    if (!VMOperand_Pop(f, t1, &right)) return;
    // The right operand has already left the stack, so it must be released here. No placeholder is
    // pushed, because the failed check has ended the run.
    if (!VMOperand_Pop(f, t2, &left)) return VMOperand_Release(&right);
    VMOperand_ResolveArithmetic(&right, takesStrings);
    VMOperand_ResolveArithmetic(&left, takesStrings);
    // Only the first error is reported: it is the one that ended the run.
    bool failed = true;
    VMResult result;
    // The right operand is looked at first, so when both are bad its error is the one reported.
    if (right.error != VMERR_NONE) {
        ReportOperand(f, texts, right, true);
    } else if (left.error != VMERR_NONE) {
        ReportOperand(f, texts, left, false);
    } else {
        // The operands are released right after this, so a string in the result needs a reference
        // of its own.
        switch (fn(left, right, word, &result)) {
        case VMOUT_DONE: failed = false; break;
        case VMOUT_NO_ENTRY: VM_RuntimeError(&f, "%s", texts.noEntry); break;
        case VMOUT_DIVIDE_BY_ZERO: VM_RuntimeError(&f, "%s :: Divide by zero", texts.name); break;
        case VMOUT_TOO_LONG:
            VM_RuntimeError(&f, "%s :: Execution Error - a text longer than %lld bytes", texts.name,
                            static_cast<long long>(VM_MAX_STRING_BYTES));
            break;
        }
    }
    VMOperand_Release(&left);
    VMOperand_Release(&right);
    // Whichever error occurred, the stack gets one valid item in place of the two operands.
    if (failed) return VMResult_PushPlaceholder(f, t1, t2);
    // One value operand is enough to make the result a value: an int32 item with a value gives a
    // whole value, two int32 items a bare item.
    VMResult_Push(f, result, t1 == VM_TYPE_VALUE || t2 == VM_TYPE_VALUE);
}
