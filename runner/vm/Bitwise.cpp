// The bitwise operators of the bytecode: and, or, xor, shl and shr on typed stack items.
#include "runner/core/ValueConversion.h"
#include "runner/vm/ScriptObjectOperators.h"
#include "runner/vm/VMOperands.h"

namespace {

// Carries out and, or, xor and the two shifts on a pair of typed operands. A non-zero mode in the
// instruction word goes to VM_JSBinary; otherwise VM_BinaryTyped receives the operator's texts
// with a version of Logic or Shift fixed at compile time. Two int32 give an int32, other integer
// pairs an int64, and a real paired with a number gives a real. Bits are worked on as integers, so
// a real loses its fraction first. Logic also takes booleans, and a pair with no rule returns
// VMOUT_NO_ENTRY.
const VMOpTexts kAnd = {"DoAnd", "DoAnd :1: ", "DoAnd :2: ", "Malformed variable", VM_STRING_TEXT("DoAnd :1: "),
                        VM_STRING_TEXT("DoAnd :: "), VM_STRING_TEXT("DoAnd :2: "), VM_STRING_TEXT("DoAnd :: "),
                        "DoAnd :: Execution Error"};
const VMOpTexts kOr = {"DoOr", "DoOr :1: ", "DoOr :2: ", "Malformed variable", VM_STRING_TEXT("DoOr :1: "),
                       VM_STRING_TEXT("DoOr :: "), VM_STRING_TEXT("DoOr :2: "), VM_STRING_TEXT("DoOr :2: "),
                       "DoOr :: Execution Error"};
const VMOpTexts kXor = {"DoXor", "DoXor :1: ", "DoXor :2: ", "Malformed variable", VM_STRING_TEXT("DoXor :1: "),
                        VM_STRING_TEXT("DoXor :1: "), VM_STRING_TEXT("DoXor :2: "), VM_STRING_TEXT("DoXor :2: "),
                        "DoXor :: Execution Error"};
const VMOpTexts kShl = {"DoShl", "DoShl :: ", "DoShl :2: ", "Malformed variable", VM_STRING_TEXT("DoShl :: "),
                        VM_STRING_TEXT("DoShl :: "), VM_STRING_TEXT("DoShl :2: "), VM_STRING_TEXT("DoShl :2: "),
                        "DoShl :: Execution Error"};
const VMOpTexts kShr = {"DoShr", "DoShr :1: ", "DoShr :2: ", "Malformed variable", VM_STRING_TEXT("DoShr :1: "),
                        VM_STRING_TEXT("DoShr :1: "), VM_STRING_TEXT("DoShr :2: "), VM_STRING_TEXT("DoShr :2: "),
                        "DoShr :: Execution Error"};

// Bit 15 asks for a right shift that fills with zeros. It lies outside the mode bits 8 to 11, so
// setting it does not by itself select script-object mode.
constexpr uint32_t kUnsignedShift = 1u << 15;

enum class Bits { And, Or, Xor };

// Also used for int32 pairs: both sides are sign-extended, so the result fits in 32 bits again.
// For example, -1 & 255 gives 255.
int64_t Combine(Bits op, int64_t a, int64_t b) { return op == Bits::And ? (a & b) : op == Bits::Or ? (a | b) : (a ^ b); }

bool RealPair(const VMOperand& l, const VMOperand& r)
{
    return (l.kind == VMK_REAL && r.IsNumber()) || (r.kind == VMK_REAL && l.IsNumber());
}

// The order of the tests sets the result type, from the narrowest pair up. Reals are cut to whole
// numbers: 6.7 or 1 becomes 6 | 1 and gives 7.0.
template <Bits op>
VMOutcome Logic(const VMOperand& l, const VMOperand& r, uint32_t, VMResult* out)
{
    if (l.kind == VMK_INT32 && r.kind == VMK_INT32) {
        *out = VMResult_Int32(static_cast<int32_t>(Combine(op, l.i32, r.i32)));
    } else if (l.IsInteger() && r.IsInteger()) {
        *out = VMResult_Int64(Combine(op, l.AsInt64(), r.AsInt64()));
    } else if (RealPair(l, r)) {
        *out = VMResult_Real(static_cast<double>(Combine(op, l.AsInt64(), r.AsInt64())));
    } else if (l.kind == VMK_BOOL && r.kind == VMK_BOOL) {
        // And and or take only the value 1 as true, while xor compares zero with non-zero.
        bool set = op == Bits::And ? (l.i32 == 1 && r.i32 == 1)
                 : op == Bits::Or  ? (l.i32 == 1 || r.i32 == 1)
                                   : ((l.i32 != 0) != (r.i32 != 0));
        *out = VMResult_Bool(set);
    } else if (op != Bits::Xor && ((l.kind == VMK_BOOL && r.kind == VMK_REAL) || (l.kind == VMK_REAL && r.kind == VMK_BOOL))) {
        // Sorts the pair into the boolean and the real whichever side each came from; swapping is
        // harmless because and and or give the same result in either order.
        const VMOperand& b = l.kind == VMK_BOOL ? l : r;
        const VMOperand& d = l.kind == VMK_BOOL ? r : l;
        // For and, the boolean's stored number is used as it is; for or, anything but 1 counts as
        // 0. True and 3.5 gives 1 & 3 = 1.0, true or 4.0 gives 1 | 4 = 5.0.
        int64_t bits = op == Bits::And ? int64_t(b.i32) : (b.i32 == 1 ? 1 : 0);
        *out = VMResult_Real(static_cast<double>(Combine(op, bits, Real_TruncToInt64(d.real))));
    } else {
        return VMOUT_NO_ENTRY;
    }
    return VMOUT_DONE;
}

// A 64-bit shift by a count of 0..255: past 63 a left or logical shift gives 0, an arithmetic one the sign.
int64_t Shift64(int64_t v, int64_t count, bool left, bool logical)
{
    // Must be tested before shifting, since C++ leaves a shift by the full width or more
    // undefined.
    if (count >= 64) return left || logical ? 0 : (v < 0 ? -1 : 0);
    // Shifted as unsigned so that bits leaving at the top are simply dropped: 1 by 63 gives the
    // smallest int64.
    if (left) return static_cast<int64_t>(static_cast<uint64_t>(v) << count);
    if (logical) return static_cast<int64_t>(static_cast<uint64_t>(v) >> count);
    return v >> count;
}

// The count must already be 0 to 31, which the callers ensure by masking. Right by 1, -8 gives -4
// with the sign kept and 2147483644 when logical.
int32_t Shift32(int32_t v, int32_t count, bool left, bool logical)
{
    if (left) return static_cast<int32_t>(static_cast<uint32_t>(v) << count);
    if (logical) return static_cast<int32_t>(static_cast<uint32_t>(v) >> count);
    return v >> count;
}

// The count is masked by width: for two int32 a count of 33 acts as 1. Wider pairs keep 8 bits, so
// 33 stays 33, 70 shifts everything out and 256 acts as 0.
template <bool left>
VMOutcome Shift(const VMOperand& l, const VMOperand& r, uint32_t word, VMResult* out)
{
    // A left shift ignores bit 15, as it fills with zeros either way.
    bool logical = !left && (word & kUnsignedShift);
    if (l.kind == VMK_INT32 && r.kind == VMK_INT32) {
        *out = VMResult_Int32(Shift32(l.i32, r.i32 & 31, left, logical));
    } else if (l.IsInteger() && r.IsInteger()) {
        *out = VMResult_Int64(Shift64(l.AsInt64(), r.AsInt64() & 0xFF, left, logical));
    } else if (RealPair(l, r) && l.kind == VMK_INT32) {
        // An int32 on the left stays 32 bits wide even with a real count, and 2.9 shifts by 2. A
        // logical result is read as unsigned, so -1 shifted by 0 gives 4294967295.0.
        int32_t v = Shift32(l.i32, static_cast<int32_t>(r.AsInt64() & 31), left, logical);
        *out = VMResult_Real(logical ? double(static_cast<uint32_t>(v)) : double(v));
    } else if (RealPair(l, r)) {
        // Reached with a real on the left, or an int64 with a real count. A logical shift of -1.0
        // by 60 gives 15.0.
        int64_t v = Shift64(l.AsInt64(), r.AsInt64() & 0xFF, left, logical);
        *out = VMResult_Real(logical ? double(static_cast<uint64_t>(v)) : double(v));
    } else {
        return VMOUT_NO_ENTRY;
    }
    return VMOUT_DONE;
}

// Any non-zero mode counts here, unlike the arithmetic operators, which look for particular
// values.
bool ScriptObjectMode(uint32_t word) { return ((word >> 8) & 0xF) != 0; }

} // namespace

void VM_DoAnd(VMFrame& f, uint32_t word)
{
    if (ScriptObjectMode(word)) return VM_JSBinary(f, word, VMJS_AND, "DoAnd");
    VM_BinaryTyped(f, word, kAnd, false, Logic<Bits::And>);
}

void VM_DoOr(VMFrame& f, uint32_t word)
{
    if (ScriptObjectMode(word)) return VM_JSBinary(f, word, VMJS_OR, "DoOr");
    VM_BinaryTyped(f, word, kOr, false, Logic<Bits::Or>);
}

void VM_DoXor(VMFrame& f, uint32_t word)
{
    if (ScriptObjectMode(word)) return VM_JSBinary(f, word, VMJS_XOR, "DoXor");
    VM_BinaryTyped(f, word, kXor, false, Logic<Bits::Xor>);
}

void VM_DoShl(VMFrame& f, uint32_t word)
{
    if (ScriptObjectMode(word)) return VM_JSBinary(f, word, VMJS_SHL, "DoShl");
    VM_BinaryTyped(f, word, kShl, false, Shift<true>);
}

void VM_DoShr(VMFrame& f, uint32_t word)
{
    // The script-object path takes its choice of fill from the operator code, so bit 15 is turned
    // into one here; on the typed path Shift reads the bit itself.
    if (ScriptObjectMode(word)) return VM_JSBinary(f, word, (word & 0x8000) ? VMJS_SHR_UNSIGNED : VMJS_SHR, "DoShr");
    VM_BinaryTyped(f, word, kShr, false, Shift<false>);
}
