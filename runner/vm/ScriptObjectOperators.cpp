// The script-object forms of the operators: the operands as values, converted as the object model's
// conversions convert them; an unset operand or a failed conversion throws instead of reporting.
#include "runner/vm/ScriptObjectOperators.h"

#include "runner/vm/VMHandlers.h"
#include "runner/vm/VMOperands.h"
#include "runner/scriptobj/Exceptions.h"
#include "runner/scriptobj/Exceptions.h"
#include "runner/scriptobj/FunctionInternals.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace {

// Error texts for one operator. The unset pair goes into a ReferenceError when an operand has no
// value at all; the failed pair goes into a TypeError when a conversion returns status 1.
struct JSBinaryTexts {
    const char* leftUnset;
    const char* rightUnset;
    const char* leftFailed;
    const char* rightFailed;
};

// One row per operator form, in the order of VMJSBinary.
const JSBinaryTexts kTexts[] = {
    {"could not find variable before '+' operator", "could not find variable after '+' operator",
     "Could not convert left-hand-side of add operator to a number", "Could not convert right-hand-side of add operator to a number"},
    {"could not find variable before '+'", "could not find variable after '+'",
     "Could not convert left-hand-side of add operator to a number # 2", "Could not convert right-hand-side of add operator to a number # 2"},
    {"could not find variable before '-'", "could not find variable after '-'",
     "Could not convert left-hand-side of subtraction operator to a number", "Could not convert right-hand-side of subtraction operator to a number"},
    {"could not find lhs variable on multiply", "could not find lhs variable on multiply",
     "Could not convert left-hand-side of '*' operator to a number", "Could not convert right-hand-side of '*' operator to a number"},
    {"could not find lhs variable on div", "could not find lhs variable on div",
     "Could not convert left-hand-side of '*' operator to a number", "Could not convert right-hand-side of '*' operator to a number"},
    {"could not find lhs variable on mod", "could not find lhs variable on mod",
     "Could not convert left-hand-side of '%' operator to a number", "Could not convert right-hand-side of '%' operator to a number"},
    {"could not find variable before '&'", "could not find variable after '&'",
     "DoAdd - could not convert lhs expr to a number", "DoAdd - could not convert rhs expr to a number"},
    {"could not find variable before '|'", "could not find variable after '|'",
     "DoOr - could not convert lhs expr to a number", "DoOr - could not convert rhs expr to a number"},
    {"could not find variable before '^'", "could not find variable after '^'",
     "DoXor - could not convert lhs expr to a number", "DoXor - could not convert rhs expr to a number"},
    {"could not find variable before '<<'", "could not find variable after '<<'",
     "DoOr - could not convert lhs expr to a number", "DoOr - could not convert rhs expr to a number"},
    {"could not find variable before '>>'", "could not find variable after '>>'",
     "DoOr - could not convert lhs expr to a number #2", "DoOr - could not convert rhs expr to a number #2"},
    {"could not find variable before '>>'", "could not find variable after '>>'",
     "DoOr - could not convert lhs expr to a number #1", "DoOr - could not convert rhs expr to a number #1"},
};

// Pops the top item of the declared type as a value; false (after the error) without one.
bool PopAsValue(VMFrame& f, uint32_t type, ScriptValue* out)
{
    // Types above VM_TYPE_STRING pop nothing from the stack. The operand becomes undefined rather
    // than unset, so callers go on to convert it instead of throwing a ReferenceError.
    if (type > VM_TYPE_STRING) {
        *out = Value_MakeUndefined();
        return true;
    }
    if (!VM_Need(f, type)) return false;
    *out = f.stack.PopAsValue(type);
    return true;
}

// The conversion's outcome: true done; false after a throw (status 1 throws `failed`, status 2 is pending).
bool Converted(int status, const char* failed)
{
    if (status == 0) return true;
    // Only status 1 throws here. With status 2 an exception is already pending, and throwing again
    // would put this generic text in place of the one the script raised.
    if (status == 1) JS_ThrowTypeError(failed);
    return false;
}

// Leaves NaN in out when the conversion yields no real, so out means something only when this
// returns true. The temporary is released before Converted may throw.
bool ToNumber(ScriptValue* v, double* out, const char* failed)
{
    ScriptValue n = Value_MakeUndefined();
    int status = JS_ToNumber(&n, v);
    *out = n.Kind() == VALUE_REAL ? n.real : std::numeric_limits<double>::quiet_NaN();
    Value_Release(&n);
    return Converted(status, failed);
}

// Hands the integer back as a double, which holds the whole int32 and uint32 ranges exactly: -1
// stays -1 in the signed form and becomes 4294967295 in the unsigned one.
bool ToInt(ScriptValue* v, bool unsignedForm, double* out, const char* failed)
{
    ScriptValue n = Value_MakeUndefined();
    int status = unsignedForm ? JS_ToUint32(&n, v) : JS_ToInt32(&n, v);
    *out = n.Kind() == VALUE_REAL ? n.real : n.Kind() == VALUE_INT32 ? n.i32 : n.Kind() == VALUE_INT64 ? double(n.i64) : 0;
    Value_Release(&n);
    return Converted(status, failed);
}

// The NaN these operators give: all payload bits set.
double NaN()
{
    const uint64_t bits = 0x7FFFFFFFFFFFFFFFull;
    double d;
    // Copying the bytes keeps the exact bit pattern; assigning the integer to the double would
    // convert its numeric value instead.
    memcpy(&d, &bits, sizeof d);
    return d;
}

// Remainder that takes the sign of the dividend, as fmod does: -7 and 3 give -1, 7 and -3 give 1.
// An infinite dividend or a zero divisor gives NaN.
double Mod(double l, double r)
{
    if (std::isnan(l) || std::isnan(r) || std::isinf(l) || r == 0) return NaN();
    // Returning l itself keeps a finite dividend unchanged against an infinite divisor, and keeps
    // the sign of a negative zero.
    if (std::isinf(r) || l == 0) return l;
    return std::fmod(l, r);
}

// The plus that may join text. Both operands become primitives first, and only then is the choice
// made: 1 and "2" give "12", while 1 and 2 give 3. The result is written only on success; on false
// an exception has been thrown or is pending.
bool AddPrimitives(ScriptValue* l, ScriptValue* r, const JSBinaryTexts& t, ScriptValue* result)
{
    ScriptValue pl = Value_MakeUndefined(), pr = Value_MakeUndefined();
    // The && matters: converting an object can run script code, so the right operand must not be
    // converted once the left has failed.
    bool ok = Converted(F_JS_ToPrimitive(&pl, l, JS_NO_PREFERENCE), "Could not convert left-hand-side of add operator to a primitive") &&
              Converted(F_JS_ToPrimitive(&pr, r, JS_NO_PREFERENCE), "Could not convert right-hand-side of add operator to a primitive");
    if (ok && (pl.Kind() == VALUE_STRING || pr.Kind() == VALUE_STRING)) {
        ScriptValue sl = Value_MakeUndefined(), sr = Value_MakeUndefined();
        // Works on the primitives, not on l and r, so an object's own conversion code is not run a
        // second time.
        ok = Converted(JS_ToString(&sl, &pl), t.leftFailed) && Converted(JS_ToString(&sr, &pr), t.rightFailed);
        if (ok) {
            const char* a = Value_GetStringText(&sl);
            const char* b = Value_GetStringText(&sr);
            // A null text pointer counts as an empty string, because building a std::string from
            // null is undefined.
            std::string joined = std::string(a ? a : "") + (b ? b : "");
            Value_SetString(result, joined.c_str());
        }
        Value_Release(&sl);
        Value_Release(&sr);
    } else if (ok) {
        double a = 0, b = 0;
        ok = ToNumber(&pl, &a, t.leftFailed) && ToNumber(&pr, &b, t.rightFailed);
        if (ok) Value_SetReal(result, a + b);
    }
    // Reached on success and failure alike, so the primitives are released on every path.
    Value_Release(&pl);
    Value_Release(&pr);
    return ok;
}

// Runs one operator on operands already known to be set. It returns false with an exception thrown
// or pending and leaves the result untouched; the caller keeps ownership of l and r.
bool Compute(VMJSBinary op, ScriptValue* l, ScriptValue* r, ScriptValue* result)
{
    // The operator value is the row index, so a new VMJSBinary entry needs a row at the same
    // position in kTexts.
    const JSBinaryTexts& t = kTexts[op];
    if (op == VMJS_ADD) return AddPrimitives(l, r, t, result);
    double a = 0, b = 0;
    // This range test relies on the enum listing the arithmetic operators up to VMJS_MOD before
    // the bitwise and shift ones.
    if (op <= VMJS_MOD) {
        if (!ToNumber(l, &a, t.leftFailed) || !ToNumber(r, &b, t.rightFailed)) return false;
        double v = op == VMJS_ADD_NUMERIC ? a + b : op == VMJS_SUB ? a - b : op == VMJS_MUL ? a * b : op == VMJS_DIV ? a / b : Mod(a, b);
        Value_SetReal(result, v);
        return true;
    }
    bool shr = op == VMJS_SHR || op == VMJS_SHR_UNSIGNED;
    if (!ToInt(l, op == VMJS_SHR_UNSIGNED, &a, t.leftFailed) || !ToInt(r, shr, &b, t.rightFailed)) return false;
    // The cast goes through int64 because a double such as 4294967295 does not fit int32, and
    // converting it directly would be undefined.
    int32_t x = static_cast<int32_t>(static_cast<int64_t>(a)), y = static_cast<int32_t>(static_cast<int64_t>(b));
    // Only the low five bits of the count are used, so shifting by 33 shifts by 1. A C++ shift by
    // 32 or more would be undefined.
    uint32_t shift = static_cast<uint32_t>(static_cast<int64_t>(b)) & 31;
    double v = 0;
    switch (op) {
    case VMJS_AND: v = x & y; break;
    case VMJS_OR: v = x | y; break;
    case VMJS_XOR: v = x ^ y; break;
    // Shifting as unsigned avoids overflow on a signed value; the cast back makes 1 << 31 come out
    // as -2147483648.
    case VMJS_SHL: v = static_cast<int32_t>(static_cast<uint32_t>(x) << (y & 31)); break;
    case VMJS_SHR: v = x >> shift; break;
    // The unsigned right shift fills with zeros: -1 arrives as 4294967295, and shifted by 28 gives
    // 15, where the signed shift gives -1.
    default: v = static_cast<uint32_t>(static_cast<int64_t>(a)) >> shift; break;
    }
    Value_SetReal(result, v);
    return true;
}

} // namespace

// Handler body for the two-operand forms. Outside name-keyed mode it hands over to
// VM_ScriptObjectForm before touching the stack. Otherwise it pops two operands and pushes one
// result, or pushes nothing when an exception was raised.
void VM_JSBinary(VMFrame& f, uint32_t word, VMJSBinary op, const char* handler)
{
    if (!JS_NameKeyedMode()) return VM_ScriptObjectForm(f, handler);
    ScriptValue right, left;
    // The right operand was pushed last, so it comes off first, with its type in the word's first
    // type field. If the left one then can't be popped, the right is already owned here and must
    // be released.
    if (!PopAsValue(f, VM_Type1(word), &right)) return;
    if (!PopAsValue(f, VM_Type2(word), &left)) return Value_Release(&right);
    ScriptValue result = Value_MakeUndefined();
    bool ok = false;
    // Both operands are tested before any conversion, left first, so an unset operand throws
    // before script conversion code can run.
    if (left.Kind() == VALUE_UNSET) JS_ThrowReferenceError(kTexts[op].leftUnset);
    else if (right.Kind() == VALUE_UNSET) JS_ThrowReferenceError(kTexts[op].rightUnset);
    else ok = Compute(op, &left, &right, &result);
    Value_Release(&left);
    Value_Release(&right);
    // A pushed result is not released here; only the failure path releases it.
    if (ok) VM_PushValue(f, result);
    else Value_Release(&result);
}

namespace {

void PushBoolItem(VMFrame& f, bool b) { VM_PushWord(f, VM_TAG_BOOL, b ? 1u : 0u); }

struct CompareTexts {
    const char* leftUnset;
    const char* rightUnset;
};

} // namespace

// The kind selects the test: 7 to 10 order the operands, 12 and 13 are equality and its negation,
// 14 and 15 the strict pair. A kind that none of those branches takes falls through to the "in"
// test at the end.
void VM_JSCompare(VMFrame& f, uint32_t word, uint32_t kind)
{
    if (!JS_NameKeyedMode()) return VM_ScriptObjectForm(f, "DoSet");
    ScriptValue right, left;
    if (!PopAsValue(f, VM_Type1(word), &right)) return;
    if (!PopAsValue(f, VM_Type2(word), &left)) return Value_Release(&right);
    CompareTexts t{"could not find lhs variable on assignment", "could not find lhs variable on assignment"};
    if (kind == 11) t = {"could not find variable before 'in'", "could not find variable after 'in'"};
    if (kind == 12 || kind == 13) t = {"could not find variable before comparison", "could not find variable after comparison"};
    if (kind == 14 || kind == 15) t = {"could not find variable before '==='/'!=='", "could not find variable after '==='/'!=='"};
    // Every exit after both pops goes through this once, and only after the last use of left and
    // right.
    auto done = [&]() {
        Value_Release(&left);
        Value_Release(&right);
    };
    if (left.Kind() == VALUE_UNSET || right.Kind() == VALUE_UNSET) {
        JS_ThrowReferenceError(left.Kind() == VALUE_UNSET ? t.leftUnset : t.rightUnset);
        return done();
    }
    if (kind >= 7 && kind <= 10) {
        // 1 true, 0 false, anything else undefined (a NaN took part): false in all four.
        ScriptValue r = Value_MakeUndefined();
        // One less-than test serves four kinds by swapping operands and negating. Kind 9 on 3 and
        // 5 asks whether 5 is below 3, gets false and negates it, so 3 <= 5 holds. The last
        // argument tells the comparison that the operands are swapped, so the left one is still
        // converted first.
        int status = kind == 7 || kind == 10 ? JS_RelationalCompare(&r, &left, &right, true)
                                             : JS_RelationalCompare(&r, &right, &left, false);
        bool undefined = r.Kind() == VALUE_UNDEFINED;
        bool truth = !undefined && r.real != 0;
        // Undefined has to be ruled out before negating, or kinds 9 and 10 would turn a NaN
        // comparison into true.
        bool set = !undefined && (kind == 7 || kind == 8 ? truth : !truth);
        Value_Release(&r);
        done();
        // Nothing is pushed while an exception unwinds, even if the comparison itself returned
        // status 0.
        if (status == 0 && !JS_Unwinding()) PushBoolItem(f, set);
        return;
    }
    if (kind == 12 || kind == 13) {
        ScriptValue r = Value_MakeUndefined();
        int status = JS_AbstractEquals(&r, &left, &right);
        bool equal = r.real != 0;
        done();
        if (status == 0) PushBoolItem(f, kind == 12 ? equal : !equal);
        return;
    }
    if (kind == 14 || kind == 15) {
        // Strict equality reports no status, so unlike the branches above it has no failure path
        // and always pushes.
        bool equal = JS_StrictEquals(&left, &right);
        done();
        return PushBoolItem(f, kind == 14 ? equal : !equal);
    }
    // in
    QZObjectBase* object = right.Kind() == VALUE_OBJECT ? right.obj : nullptr;
    // Checked before the left operand is turned into a property name, so a wrong right-hand side
    // throws without running conversion code.
    if (!object) {
        JS_ThrowTypeError("right-hand side of in operator must be an object");
        return done();
    }
    ScriptValue name = Value_MakeUndefined();
    int status = JS_ToString(&name, &left);
    if (status == 1) JS_ThrowTypeError("could not convert left-hand side of in operator to a string");
    bool found = false;
    if (status == 0) {
        ScriptValue d;
        JS_GetProperty(object, &d, Value_GetStringText(&name));
        // Only an unset value means the property is missing. One that exists but holds undefined
        // still counts as found.
        found = d.Kind() != VALUE_UNSET;
    }
    Value_Release(&name);
    done();
    if (status == 0) PushBoolItem(f, found);
}

// Converts the top item to a bool item or to a real. The bool form can't fail; the number form
// pushes nothing when its conversion throws.
void VM_JSConv(VMFrame& f, uint32_t word, bool toBool)
{
    if (!JS_NameKeyedMode()) return VM_ScriptObjectForm(f, "DoConv");
    ScriptValue v;
    if (!PopAsValue(f, VM_Type1(word), &v)) return;
    if (v.Kind() == VALUE_UNSET) return JS_ThrowReferenceError("could not find lhs variable on conv");
    if (toBool) {
        bool b = JS_ToBoolean(&v);
        Value_Release(&v);
        return PushBoolItem(f, b);
    }
    double n = 0;
    bool ok = ToNumber(&v, &n, "DoConv - could not convert expr to a number");
    Value_Release(&v);
    if (ok) VM_PushValue(f, Value_MakeReal(n));
}

// With negate off, mode 1 is logical not, which pushes a bool item; other modes are bitwise not,
// which pushes a real.
void VM_JSUnary(VMFrame& f, uint32_t word, bool negate, uint32_t mode)
{
    if (!JS_NameKeyedMode()) return VM_ScriptObjectForm(f, negate ? "DoNeg" : "DoNot");
    ScriptValue v;
    if (!PopAsValue(f, VM_Type1(word), &v)) return;
    if (v.Kind() == VALUE_UNSET) {
        if (negate) return JS_ThrowReferenceError(mode == 1 ? "could not find lhs variable in unary-" : "could not find lhs variable in unary - #2");
        return JS_ThrowReferenceError(mode == 1 ? "could not find lhs variable in logical not" : "could not find lhs variable in binary not");
    }
    if (!negate && mode == 1) {
        bool b = JS_ToBoolean(&v);
        Value_Release(&v);
        return PushBoolItem(f, !b);
    }
    double n = 0;
    // Bitwise not takes the signed 32-bit form: 5 gives -6, and 4294967295 wraps to -1 and gives
    // 0.
    bool ok = negate ? ToNumber(&v, &n, "Unary - could not convert expr to a number")
                     : ToInt(&v, false, &n, "Unary ~ could not convert expr to a number");
    Value_Release(&v);
    if (!ok) return;
    if (negate) n = std::isnan(n) ? NaN() : (mode == 1 ? -n : n);
    else n = ~static_cast<int32_t>(static_cast<int64_t>(n));
    VM_PushValue(f, Value_MakeReal(n));
}
