// The arithmetic operators of the bytecode: add, sub, mul, div, rem and mod on typed stack items.
#include "runner/core/ValueConversion.h"
#include "runner/vm/ScriptObjectOperators.h"
#include "runner/vm/VMInPlace.h"
#include "runner/vm/VMOperands.h"

#include <climits>
#include <cmath>
#include <cstring>

namespace {

// Carries out the six arithmetic opcodes on a pair of typed operands. Apart from rem, the VM_Do
// functions first look at the mode bits of the instruction word and hand script-object modes to
// VM_JSBinary. Add, sub and mul then try the in-place path, and whatever is left goes to
// VM_BinaryTyped with the operator's texts and its typed function. Those functions test the
// operand kinds from narrow to wide: two int32, two integers, a real with a number, and for add
// and mul also text. They report through an outcome code, with VMOUT_NO_ENTRY for a pair they do
// not handle.
const VMOpTexts kAdd = {"DoAdd", "DoAdd :1: ", "DoAdd :2: ", "Malformed variable", nullptr, nullptr, nullptr, nullptr,
                        "DoAdd :: Execution Error"};
const VMOpTexts kSub = {"DoSub", "DoSub :1: ", "DoSub :2: ", "Malformed variable", VM_STRING_TEXT("DoSub :: "),
                        VM_STRING_TEXT("DoSub :: "), VM_STRING_TEXT("DoSub :: "), VM_STRING_TEXT("DoSub :: "),
                        "DoSub:: Execution Error"};
const VMOpTexts kMul = {"DoMul", "", "", "Variable is malformed", nullptr, nullptr, nullptr, nullptr,
                        "DoMul :: Execution Error", true};
const VMOpTexts kDiv = {"DoDiv", "DoDiv :1: ", "DoDiv :2: ", "Malformed variable", VM_STRING_TEXT("DoDiv :1: "),
                        VM_STRING_TEXT("DoDiv :: "), VM_STRING_TEXT("DoDiv :: "), VM_STRING_TEXT("DoDiv :: "),
                        "DoDiv :: Execution Error"};
const VMOpTexts kRem = {"DoRem", "DoRem :1: ", "DoRem :2: ", "Malformed variable", VM_STRING_TEXT("DoRem :1: "),
                        VM_STRING_TEXT("DoRem :: "), VM_STRING_TEXT("DoRem :: "), VM_STRING_TEXT("DoRem :: "),
                        "DoRem :: Execution Error"};
const VMOpTexts kMod = {"DoMod", "DoMod :1: ", "DoMod :2: ", "Malformed variable", VM_STRING_TEXT("DoMod :1: "),
                        VM_STRING_TEXT("DoMod :: "), VM_STRING_TEXT("DoMod :: "), VM_STRING_TEXT("DoMod :: "),
                        "DoMod :: Execution Error"};

bool BothInt32(const VMOperand& l, const VMOperand& r) { return l.kind == VMK_INT32 && r.kind == VMK_INT32; }
// Also true for two int32, so BothInt32 has to be tested first wherever the result should stay 32
// bits wide.
bool IntegerPair(const VMOperand& l, const VMOperand& r) { return l.IsInteger() && r.IsInteger(); }
// A real with a real, int32 or int64 on the other side.
bool RealPair(const VMOperand& l, const VMOperand& r)
{
    return (l.kind == VMK_REAL && r.IsNumber()) || (r.kind == VMK_REAL && l.IsNumber());
}

// Keeps the low 32 bits: 2147483647 + 1 is worked out in 64 bits as 2147483648 and comes back as
// -2147483648.
int32_t Wrap32(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(v)); }
// Callers do the sum in uint64_t, where overflow wraps by definition; in int64_t it would be
// undefined.
int64_t Wrap64(uint64_t v) { return static_cast<int64_t>(v); }

VMOutcome Add(const VMOperand& l, const VMOperand& r, uint32_t, VMResult* out)
{
    if (BothInt32(l, r)) *out = VMResult_Int32(Wrap32(int64_t(l.i32) + r.i32));
    else if (IntegerPair(l, r)) *out = VMResult_Int64(Wrap64(uint64_t(l.AsInt64()) + uint64_t(r.AsInt64())));
    else if (RealPair(l, r)) *out = VMResult_Real(l.AsReal() + r.AsReal());
    else if (l.kind == VMK_STRING && r.kind == VMK_STRING) {
        // Lengths are in bytes, and the right text starts at offset a: "ab" and "cde" fill a
        // buffer of 5, the second from offset 2.
        int64_t a = l.Length(), b = r.Length();
        RefString* s = VM_NewStringBuffer(a + b);
        // A buffer that could not be had is reported as a text that is too long.
        if (!s) return VMOUT_TOO_LONG;
        memcpy(s->text, l.Text(), static_cast<size_t>(a));
        memcpy(s->text + a, r.Text(), static_cast<size_t>(b));
        *out = VMResult_String(s);
    } else {
        return VMOUT_NO_ENTRY;
    }
    return VMOUT_DONE;
}

VMOutcome Sub(const VMOperand& l, const VMOperand& r, uint32_t, VMResult* out)
{
    if (BothInt32(l, r)) *out = VMResult_Int32(Wrap32(int64_t(l.i32) - r.i32));
    else if (IntegerPair(l, r)) *out = VMResult_Int64(Wrap64(uint64_t(l.AsInt64()) - uint64_t(r.AsInt64())));
    else if (RealPair(l, r)) *out = VMResult_Real(l.AsReal() - r.AsReal());
    else return VMOUT_NO_ENTRY;
    return VMOUT_DONE;
}

// The right operand's text repeated by the left operand (a count of 0 or less gives the empty text).
VMOutcome RepeatText(const VMOperand& l, const VMOperand& r, VMResult* out)
{
    // Mul sends only a real or an int32 on the left, so i32 is the field to read when it is not a
    // real. A real count is cut toward zero: 2.9 repeats twice.
    int64_t count = l.kind == VMK_REAL ? Real_TruncToInt64(l.real) : l.i32;
    int64_t length = r.Length();
    // Setting the count to 0 for an empty text also keeps the next line from dividing by a zero
    // length.
    if (count <= 0 || length == 0) count = 0;
    // Divides the limit instead of multiplying the count, as count * length could overflow. With a
    // limit of 10 and a length of 3, a count of 3 passes and 4 does not.
    if (count > 0 && count > VM_MAX_STRING_BYTES / length) return VMOUT_TOO_LONG;
    RefString* s = VM_NewStringBuffer(count * length);
    if (!s) return VMOUT_TOO_LONG;
    for (int64_t i = 0; i < count; ++i) memcpy(s->text + i * length, r.Text(), static_cast<size_t>(length));
    *out = VMResult_String(s);
    return VMOUT_DONE;
}

VMOutcome Mul(const VMOperand& l, const VMOperand& r, uint32_t, VMResult* out)
{
    // The product of two int32 fits in 64 bits, so only the final cut wraps: 65536 * 65536 gives
    // 0.
    if (BothInt32(l, r)) *out = VMResult_Int32(Wrap32(int64_t(l.i32) * r.i32));
    else if (IntegerPair(l, r)) *out = VMResult_Int64(Wrap64(uint64_t(l.AsInt64()) * uint64_t(r.AsInt64())));
    else if (RealPair(l, r)) *out = VMResult_Real(l.AsReal() * r.AsReal());
    else if ((l.kind == VMK_REAL || l.kind == VMK_INT32) && r.kind == VMK_STRING) return RepeatText(l, r, out);
    else return VMOUT_NO_ENTRY;
    return VMOUT_DONE;
}

// Quotient and remainder that never trap: the smallest integer by -1 gives itself and 0.
int32_t Quotient32(int32_t a, int32_t b) { return b == -1 ? Wrap32(-int64_t(a)) : a / b; }
// The negation is unsigned because the smallest int64 has no positive partner and negating it as
// signed would be undefined.
int64_t Quotient64(int64_t a, int64_t b) { return b == -1 ? Wrap64(0 - uint64_t(a)) : a / b; }
// Every number leaves 0 when divided by -1, so the shortcut is exact and avoids the undefined
// smallest % -1. Otherwise the sign follows the left side: -7 and 3 give -1.
int32_t Remainder32(int32_t a, int32_t b) { return b == -1 ? 0 : a % b; }
int64_t Remainder64(int64_t a, int64_t b) { return b == -1 ? 0 : a % b; }

// For integer operands only: whatever is not an int32 is read as an int64.
bool IntegerZero(const VMOperand& r) { return r.kind == VMK_INT32 ? r.i32 == 0 : r.i64 == 0; }

// div and rem of two integers: the truncated quotient.
VMOutcome IntegerQuotient(const VMOperand& l, const VMOperand& r, VMResult* out)
{
    // Must come before the quotient helpers, which guard against -1 but not against 0.
    if (IntegerZero(r)) return VMOUT_DIVIDE_BY_ZERO;
    if (BothInt32(l, r)) *out = VMResult_Int32(Quotient32(l.i32, r.i32));
    else *out = VMResult_Int64(Quotient64(l.AsInt64(), r.AsInt64()));
    return VMOUT_DONE;
}

VMOutcome Div(const VMOperand& l, const VMOperand& r, uint32_t, VMResult* out)
{
    // Two integers give an integer: 7 by 2 is 3 and -7 by 2 is -3. With a real on either side the
    // result is 3.5 or -3.5.
    if (IntegerPair(l, r)) return IntegerQuotient(l, r, out);
    if (!RealPair(l, r)) return VMOUT_NO_ENTRY;
    *out = VMResult_Real(l.AsReal() / r.AsReal()); // a zero divisor gives an infinity or NaN
    return VMOUT_DONE;
}

// Gives the whole quotient, not what is left over; that comes from Mod. When a real takes part the
// quotient is returned as a real: 7.9 by 2.5 becomes 7 / 2 and gives 3.0.
VMOutcome Rem(const VMOperand& l, const VMOperand& r, uint32_t, VMResult* out)
{
    if (IntegerPair(l, r)) return IntegerQuotient(l, r, out);
    if (!RealPair(l, r)) return VMOUT_NO_ENTRY;
    // Both truncated toward zero; a right real between -1 and 1 (or NaN) truncates to the zero divisor.
    if (l.kind == VMK_INT32) {
        // The left side is an int32 here, so RealPair guarantees that the right one is a real and
        // its real field can be read directly.
        int32_t b = Real_TruncToInt32(r.real);
        // The divisor has to be non-zero in both widths, since the division below uses the 32-bit
        // one.
        if (Real_TruncToInt64(r.real) == 0 || b == 0) return VMOUT_DIVIDE_BY_ZERO;
        *out = VMResult_Real(Quotient32(l.i32, b));
        return VMOUT_DONE;
    }
    // The left side is now a real or an int64, so both are taken to 64 bits: -7.5 by 2 becomes -7
    // / 2 and gives -3.0.
    int64_t b = r.AsInt64();
    if (b == 0) return VMOUT_DIVIDE_BY_ZERO;
    *out = VMResult_Real(static_cast<double>(Quotient64(l.AsInt64(), b)));
    return VMOUT_DONE;
}

VMOutcome Mod(const VMOperand& l, const VMOperand& r, uint32_t, VMResult* out)
{
    if (IntegerPair(l, r)) {
        if (IntegerZero(r)) return VMOUT_DIVIDE_BY_ZERO;
        if (BothInt32(l, r)) *out = VMResult_Int32(Remainder32(l.i32, r.i32));
        else *out = VMResult_Int64(Remainder64(l.AsInt64(), r.AsInt64()));
        return VMOUT_DONE;
    }
    if (!RealPair(l, r)) return VMOUT_NO_ENTRY;
    // A real divisor closer to zero than 1e-10 counts as zero here, though Div would still divide
    // by it. A NaN fails the comparison and goes on to fmod, which returns NaN.
    bool zero = r.kind == VMK_REAL ? std::fabs(r.real) < 1e-10 : IntegerZero(r);
    if (zero) return VMOUT_DIVIDE_BY_ZERO;
    *out = VMResult_Real(std::fmod(l.AsReal(), r.AsReal()));
    return VMOUT_DONE;
}

// The mode sits in bits 8 to 11: a word of 0x00220105 has mode 1.
uint32_t ModeOf(uint32_t word) { return (word >> 8) & 0xF; }

// The commonest pairs in place (the general form runs for anything else).
bool InPlace(VMFrame& f, uint32_t word, VMInPlaceOp op)
{
    // One hex digit for each operand's type, so only pairs of the same kind match below; a mixed
    // 0x25 returns false.
    uint32_t types = (word >> 16) & 0xFF;
    if (types == 0x22) return VM_InPlaceInt32(f.stack, f.floor, op);
    if (types == 0x55) return VM_InPlaceReal(f.stack, f.floor, op);
    return false;
}

} // namespace

void VM_DoAdd(VMFrame& f, uint32_t word)
{
    uint32_t mode = ModeOf(word);
    // Add has two script-object modes, the second for the numeric-only form; sub, mul, div and mod
    // test for mode 1 alone.
    if (mode == 1 || mode == 2) return VM_JSBinary(f, word, mode == 1 ? VMJS_ADD : VMJS_ADD_NUMERIC, "DoAdd");
    // After a false from InPlace the general form takes the same two operands, so the in-place
    // path must leave them on the stack when it declines.
    if (!InPlace(f, word, VMInPlaceOp::Add)) VM_BinaryTyped(f, word, kAdd, true, Add);
}

void VM_DoSub(VMFrame& f, uint32_t word)
{
    if (ModeOf(word) == 1) return VM_JSBinary(f, word, VMJS_SUB, "DoSub");
    if (!InPlace(f, word, VMInPlaceOp::Sub)) VM_BinaryTyped(f, word, kSub, false, Sub);
}

void VM_DoMul(VMFrame& f, uint32_t word)
{
    if (ModeOf(word) == 1) return VM_JSBinary(f, word, VMJS_MUL, "DoMul");
    if (!InPlace(f, word, VMInPlaceOp::Mul)) VM_BinaryTyped(f, word, kMul, true, Mul);
}

void VM_DoDiv(VMFrame& f, uint32_t word)
{
    if (ModeOf(word) == 1) return VM_JSBinary(f, word, VMJS_DIV, "DoDiv");
    // There is no in-place attempt: every typed pair goes through Div, which turns an integer zero
    // divisor into an outcome code.
    VM_BinaryTyped(f, word, kDiv, false, Div);
}

void VM_DoRem(VMFrame& f, uint32_t word) { VM_BinaryTyped(f, word, kRem, false, Rem); }

void VM_DoMod(VMFrame& f, uint32_t word)
{
    if (ModeOf(word) == 1) return VM_JSBinary(f, word, VMJS_MOD, "DoMod");
    VM_BinaryTyped(f, word, kMod, false, Mod);
}
