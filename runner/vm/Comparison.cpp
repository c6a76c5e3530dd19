// The comparison operator of the bytecode: set, the typed kinds 1..6 against the comparison epsilon.
#include "runner/core/ValueConversion.h"
#include "runner/vm/ScriptObjectOperators.h"
#include "runner/vm/VMInPlace.h"
#include "runner/vm/VMOperands.h"

#include <cmath>
#include <cstring>

namespace {

// Pops two operands, compares them and pushes a bool. VM_DoSet hands kinds from 7 up to
// VM_JSCompare and first tries two int32 items in place; otherwise Resolve unwraps value operands
// and Compare picks a rule by their kinds. Two strings go by strcmp, pairs with a difference are
// held against the epsilon, and pairs without a rule are true for not-equal alone. The numbers 1
// to 6 come from the instruction word, so the order of the names is fixed.
enum Kind : uint32_t { kLess = 1, kLessEqual, kEqual, kNotEqual, kGreaterEqual, kGreater };

// A value operand by its whole kind word: references compare by their low 32 payload bits.
bool Resolve(VMOperand* op)
{
    if (op->declared != VM_TYPE_VALUE) return true;
    const ScriptValue& v = op->value;
    switch (v.kind) {
    case VALUE_REAL:
    // A bool held in a value becomes a real here, so the bool rules in Difference apply to
    // operands declared as bool.
    case VALUE_BOOL: op->kind = VMK_REAL; op->real = v.real; return true;
    case VALUE_STRING: op->kind = VMK_STRING; op->str = v.str; return true;
    case VALUE_ARRAY:
    case VALUE_PTR:
    case VALUE_OBJECT:
    case VALUE_INT32: op->kind = VMK_INT32; op->i32 = v.i32; return true;
    case VALUE_UNDEFINED: op->kind = VMK_UNDEFINED; return true;
    case VALUE_INT64: op->kind = VMK_INT64; op->i64 = v.i64; return true;
    // The whole word must match, so unset and any kind word with further bits end here and become
    // the malformed-variable error.
    default: return false;
    }
}

bool Small(const VMOperand& op) { return op.kind == VMK_INT32 || op.kind == VMK_BOOL; }

// The difference left - right of two numbers; false for pairs that only compare unequal.
bool Difference(const VMOperand& l, const VMOperand& r, double* d)
{
    bool lReal = l.kind == VMK_REAL, rReal = r.kind == VMK_REAL;
    if ((lReal && r.kind == VMK_BOOL) || (rReal && l.kind == VMK_BOOL)) {
        // The fraction is dropped: 1.5 against true gives 0.5, then 0, so the two count as equal.
        // NaN has no integer form and is passed on as it is.
        double diff = (lReal ? l.real : l.i32) - (rReal ? r.real : r.i32);
        *d = std::isnan(diff) ? diff : Real_TruncToInt32(diff);
        return true;
    }
    if ((lReal && r.IsNumber()) || (rReal && l.IsNumber())) {
        *d = l.AsReal() - r.AsReal();
        return true;
    }
    // Subtracted unsigned, so the result wraps within 32 bits where a signed subtraction would be
    // undefined: 2147483647 against -1 gives -2147483648.
    if (Small(l) && Small(r)) {
        *d = static_cast<int32_t>(static_cast<uint32_t>(l.i32) - static_cast<uint32_t>(r.i32));
        return true;
    }
    if (l.IsInteger() && r.IsInteger()) {
        *d = static_cast<double>(static_cast<int64_t>(static_cast<uint64_t>(l.AsInt64()) - static_cast<uint64_t>(r.AsInt64())));
        return true;
    }
    // A bool against a string: the string counts as 1 when it has a holder.
    if ((l.kind == VMK_BOOL && r.kind == VMK_STRING) || (l.kind == VMK_STRING && r.kind == VMK_BOOL)) {
        int32_t a = l.kind == VMK_BOOL ? l.i32 : (l.str ? 1 : 0), b = r.kind == VMK_BOOL ? r.i32 : (r.str ? 1 : 0);
        *d = static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
        return true;
    }
    return false;
}

bool ByOrder(uint32_t kind, int order)
{
    switch (kind) {
    case kLess: return order < 0;
    case kLessEqual: return order <= 0;
    case kEqual: return order == 0;
    case kNotEqual: return order != 0;
    case kGreaterEqual: return order >= 0;
    case kGreater: return order > 0;
    default: return false;
    }
}

bool Compare(uint32_t kind, const VMOperand& l, const VMOperand& r)
{
    double d = 0;
    if (l.kind == VMK_STRING && r.kind == VMK_STRING) return ByOrder(kind, strcmp(l.Text(), r.Text()));
    // Order 0 makes two undefined values equal, and so also true for less-or-equal and
    // greater-or-equal.
    if (l.kind == VMK_UNDEFINED && r.kind == VMK_UNDEFINED) return ByOrder(kind, 0);
    if (l.kind != VMK_FLOAT && r.kind != VMK_FLOAT && Difference(l, r, &d))
        return VM_CompareByDifference(kind, d, VM_Epsilon());
    return kind == kNotEqual;
}

} // namespace

void VM_DoSet(VMFrame& f, uint32_t word)
{
    uint32_t kind = (word >> 8) & 0xF;
    if (kind >= 7) return VM_JSCompare(f, word, kind);
    // Two int32 items compare in place.
    if (((word >> 16) & 0xFF) == 0x22 && VM_InPlaceSetInt32(f.stack, f.floor, kind, VM_Epsilon())) return;
    VMOperand right, left;
    // The right operand was pushed last and comes off first; if the left one then fails, the right
    // one must be released here.
    if (!VMOperand_Pop(f, VM_Type1(word), &right)) return;
    if (!VMOperand_Pop(f, VM_Type2(word), &left)) return VMOperand_Release(&right);
    bool set = false;
    // After an error the result stays false, and the steps below still release both operands and
    // push it.
    if (!Resolve(&right)) VM_RuntimeError(&f, "DoSet :1: Malformed variable");
    else if (!Resolve(&left)) VM_RuntimeError(&f, "DoSet :2: Malformed variable");
    else set = Compare(kind, left, right);
    VMOperand_Release(&left);
    VMOperand_Release(&right);
    VMResult_Push(f, VMResult_Bool(set), false);
}
