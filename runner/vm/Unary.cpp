// The unary operators of the bytecode: neg and not, typed and in place on the top item.
#include "runner/core/ValueConversion.h"
#include "runner/vm/ScriptObjectOperators.h"
#include "runner/vm/VMOperands.h"

#include <cstring>

namespace {

// Bits 8 to 11 of the word. Modes 1 and 2 select the script-object forms; any other mode falls
// through to the typed work.
uint32_t ModeOf(uint32_t word) { return (word >> 8) & 0xF; }

// Unsigned arithmetic wraps, so 0x80000000 negates to itself where a signed negation would
// overflow.
uint32_t Negate32(uint32_t v) { return 0u - v; }

// Copying the bytes reads the stack word as a float without breaking the aliasing rules.
float FloatOf(uint32_t bits)
{
    float x;
    memcpy(&x, &bits, 4);
    return x;
}

uint32_t BitsOf(float x)
{
    uint32_t bits;
    memcpy(&bits, &x, 4);
    return bits;
}

// The kind word of the value on top (the caller has checked that one lies there).
uint32_t TopKind(const VMFrame& f) { return f.stack.WordAt(f.stack.Top() - 1); }

// Replaces the value on top by what `change` makes of it (its kind word unchanged).
template <typename Change>
void ChangeTopValue(VMFrame& f, Change change)
{
    // The value leaves the stack whole, so `change` works on a local copy and must leave a value
    // of the same kind behind.
    ScriptValue v = f.stack.PopValue();
    change(v);
    f.stack.PushValue(v); // the room it took is there
}

// Replaces a 4-byte item on top, keeping its tag.
void ChangeTopWord(VMFrame& f, uint32_t word)
{
    // The tag must be read before the pop, while the item still holds its place.
    VMTag tag = f.stack.TagAt(f.stack.Top() - 1);
    f.stack.PopWord();
    f.stack.PushWord(tag, word);
}

void NegValue(VMFrame& f)
{
    switch (TopKind(f)) {
    case VALUE_REAL:
    // Subtracting from -0.0 flips the sign of zero too: 0.0 gives -0.0, which 0.0 - 0.0 would not.
    // A bool keeps its number in `real`, so a true held as 1.0 becomes -1.0 and is still of kind
    // bool.
    case VALUE_BOOL: return ChangeTopValue(f, [](ScriptValue& v) { v.real = -0.0 - v.real; });
    case VALUE_INT32: return ChangeTopValue(f, [](ScriptValue& v) { v.i32 = static_cast<int32_t>(Negate32(uint32_t(v.i32))); });
    case VALUE_INT64: return ChangeTopValue(f, [](ScriptValue& v) { v.i64 = static_cast<int64_t>(0 - uint64_t(v.i64)); });
    case VALUE_STRING: return VM_RuntimeError(&f, VM_STRING_TEXT("DoNeg :1: "));
    case VALUE_ARRAY: return VM_RuntimeError(&f, "DoNeg :1: illegal array use");
    case VALUE_PTR: return VM_RuntimeError(&f, "DoNeg :1: illegal pointer use");
    case VALUE_UNDEFINED: return VM_RuntimeError(&f, "DoNeg :1: undefined value");
    default: return VM_RuntimeError(&f, "DoNeg :1: Malformed variable");
    }
}

void NotValue(VMFrame& f)
{
    switch (TopKind(f)) {
    case VALUE_REAL:
    case VALUE_BOOL:
        // The complement is taken on an int64 and stored back as a real: 5.0 becomes -6.0. A bool
        // is treated the same way, so 1.0 gives -2.0, not 0.
        return ChangeTopValue(f, [](ScriptValue& v) { v.real = static_cast<double>(~Real_TruncToInt64(v.real)); });
    case VALUE_INT32: return ChangeTopValue(f, [](ScriptValue& v) { v.i32 = ~v.i32; });
    case VALUE_INT64: return ChangeTopValue(f, [](ScriptValue& v) { v.i64 = ~v.i64; });
    case VALUE_STRING: return VM_RuntimeError(&f, VM_STRING_TEXT("DoNot :: "));
    case VALUE_ARRAY: return VM_RuntimeError(&f, "DoNot :: illegal array use");
    // Pointers and undefined values end here as well, having no message of their own as they do in
    // NegValue.
    default: return VM_RuntimeError(&f, "DoNot :: Malformed variable");
    }
}

} // namespace

void VM_DoNeg(VMFrame& f, uint32_t word)
{
    if (ModeOf(word) == 1 || ModeOf(word) == 2) return VM_JSUnary(f, word, true, ModeOf(word));
    uint32_t type = VM_Type1(word);
    if (type > VM_TYPE_STRING) return; // types 7..15 are left as they are
    if (type == VM_TYPE_STRING) return VM_RuntimeError(&f, VM_STRING_TEXT("DoNeg :: "));
    // The cases below read or pop the top unchecked, so this test has to come first.
    if (!VM_Need(f, type)) return;
    switch (type) {
    case VM_TYPE_DOUBLE: f.stack.PushReal(-0.0 - f.stack.PopReal()); return;
    case VM_TYPE_INT64: f.stack.PushInt64(static_cast<int64_t>(0 - uint64_t(f.stack.PopInt64()))); return;
    case VM_TYPE_FLOAT: return ChangeTopWord(f, BitsOf(-0.0f - FloatOf(f.stack.WordAt(f.stack.Top() - 1))));
    case VM_TYPE_INT32:
    // A bool is negated as a plain word: 1 becomes 0xFFFFFFFF under its bool tag.
    case VM_TYPE_BOOL: return ChangeTopWord(f, Negate32(f.stack.WordAt(f.stack.Top() - 1)));
    default: return NegValue(f);
    }
}

void VM_DoNot(VMFrame& f, uint32_t word)
{
    if (ModeOf(word) == 1 || ModeOf(word) == 2) return VM_JSUnary(f, word, false, ModeOf(word));
    uint32_t type = VM_Type1(word);
    if (type > VM_TYPE_STRING) return;
    if (type == VM_TYPE_STRING) return VM_RuntimeError(&f, VM_STRING_TEXT("DoNot :: "));
    if (!VM_Need(f, type)) return;
    // Only the one-word types use this; for a value it is the kind word.
    uint32_t top = f.stack.WordAt(f.stack.Top() - 1);
    switch (type) {
    case VM_TYPE_DOUBLE: f.stack.PushReal(static_cast<double>(~Real_TruncToInt64(f.stack.PopReal()))); return;
    case VM_TYPE_INT64: f.stack.PushInt64(~f.stack.PopInt64()); return;
    case VM_TYPE_FLOAT: return ChangeTopWord(f, BitsOf(static_cast<float>(~Real_TruncToInt32(FloatOf(top)))));
    case VM_TYPE_INT32: return ChangeTopWord(f, ~top);
    // Logical here, unlike the int32 case: 0 gives 1, and any other word gives 0.
    case VM_TYPE_BOOL: return ChangeTopWord(f, top == 0 ? 1 : 0);
    default: return NotValue(f);
    }
}
