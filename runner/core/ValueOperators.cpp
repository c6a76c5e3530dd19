// Value operators of compiled code: arithmetic by the left operand's kind, string joining, and the type error.
#include "runner/core/ValueOperators.h"

#include "runner/core/MemoryManager.h"
#include "runner/core/RuntimeError.h"
#include "runner/core/ScriptValue.h"
#include "runner/core/ValueConversion.h"
#include "runner/core/ValueText.h"

namespace {
// Computes the arithmetic of script values, with the left operand's kind choosing between double
// and wrapping integer math. The two-value routines copy the left operand into a local value,
// change that copy in place and pass it on through HandOver; `result` is written last and may
// therefore be one of the operands. Addition runs through Value_AddAssign, which also joins
// strings, while the other operators go straight to ApplyByLeftKind. A constant on the right of
// minus, times or divide is wrapped as a real value and takes the same path; plus has its own
// switch. Minus, times and divide with the constant on the left compute directly on doubles.
enum class Arith { Add, Subtract, Multiply, Divide };

// Integer arithmetic wraps as two's complement; division truncates and gives 0 for a zero divisor.
template <typename Int, typename UInt>
Int IntegerOp(Arith op, Int a, Int b)
{
    switch (op) {
    // The sum is formed unsigned because signed overflow is undefined in C++; for int32,
    // 2147483647 + 1 gives -2147483648.
    case Arith::Add: return static_cast<Int>(static_cast<UInt>(a) + static_cast<UInt>(b));
    case Arith::Subtract: return static_cast<Int>(static_cast<UInt>(a) - static_cast<UInt>(b));
    case Arith::Multiply: return static_cast<Int>(static_cast<UInt>(a) * static_cast<UInt>(b));
    case Arith::Divide:
        // Must come before the division, since an integer division by zero is undefined and traps
        // on common processors.
        if (b == 0) return 0;
        if (b == -1) return static_cast<Int>(UInt{0} - static_cast<UInt>(a)); // the minimum divided by -1 wraps
        // Truncates toward zero: -7 / 2 gives -3.
        return a / b;
    }
    return a;
}

double RealOp(Arith op, double a, double b)
{
    switch (op) {
    case Arith::Add: return a + b;
    case Arith::Subtract: return a - b;
    case Arith::Multiply: return a * b;
    // No zero check as in IntegerOp: with IEEE doubles 1 / 0 gives infinity and 0 / 0 gives NaN.
    case Arith::Divide: return a / b;
    }
    return a;
}

// target op= right by target's kind; false when the kind takes no arithmetic.
bool ApplyByLeftKind(Arith op, ScriptValue* target, ScriptValue* right)
{
    // The right operand is converted to the target's kind before the math, so order matters: int32
    // 5 + real 2.7 gives int32 7, while real 2.7 + int32 5 gives real 7.7.
    switch (target->Kind()) {
    case VALUE_REAL:
    // A bool target keeps its kind but not a 0 or 1 payload: true + true leaves a bool holding
    // 2.0.
    case VALUE_BOOL: target->real = RealOp(op, target->real, Value_ToReal(right)); return true;
    case VALUE_INT32: target->i32 = IntegerOp<int32_t, uint32_t>(op, target->i32, Value_ToInt32(right)); return true;
    case VALUE_INT64: target->i64 = IntegerOp<int64_t, uint64_t>(op, target->i64, Value_ToInt64(right)); return true;
    // Neither operand has been touched at this point, so the caller can still print both in its
    // error.
    default: return false;
    }
}

// result := value (a full copy), releasing what result held first; `value` is released afterwards.
ScriptValue* HandOver(ScriptValue* result, ScriptValue* value)
{
    // `value` must be a separate object from `result`, or this release would drop it before the
    // copy. The callers pass a local temp that is already fully computed, which is what lets
    // `result` be an operand as well.
    Value_Release(result);
    Value_CopyInto(result, value);
    // `result` has its own copy by now, so the temp gives up what it holds.
    Value_Release(value);
    return result;
}

// Callers convert the right operand in the argument expression, before `result` is written;
// `result` may therefore be that same operand.
ScriptValue* SetRealResult(ScriptValue* result, double real)
{
    Value_SetReal(result, real);
    return result;
}

ScriptValue* BinaryByLeftKind(Arith op, const char* operatorText, ScriptValue* result, const ScriptValue* left,
                              ScriptValue* right)
{
    ScriptValue temp;
    Value_CopyInto(&temp, left);
    // After a type error the temp is still the plain copy of the left operand, and that copy is
    // handed over if the report returns.
    if (!ApplyByLeftKind(op, &temp, right)) Value_TypeError(operatorText, &temp, right);
    return HandOver(result, &temp);
}

ScriptValue* ValueByConstant(Arith op, const char* operatorText, ScriptValue* result, const ScriptValue* left,
                             double constant)
{
    // The constant travels as a double and is truncated again for an integer left operand: int32 7
    // divided by 2.5 computes 7 / 2 and gives 3. An int32 constant passes through the double
    // exactly.
    ScriptValue wrapped = Value_MakeReal(constant);
    return BinaryByLeftKind(op, operatorText, result, left, &wrapped);
}

bool IsNumberKind(uint32_t kind)
{
    return kind == VALUE_REAL || kind == VALUE_INT32 || kind == VALUE_INT64 || kind == VALUE_BOOL;
}

// Value plus a constant, the constant given both as a double and, when it is an integer, as an int64.
ScriptValue* ValuePlusConstant(ScriptValue* result, const ScriptValue* left, double real, int64_t integer)
{
    ScriptValue temp;
    Value_CopyInto(&temp, left);
    switch (temp.Kind()) {
    case VALUE_REAL:
    case VALUE_BOOL: temp.real += real; break;
    // Uses the already truncated constant, so int32 10 plus 2.9 gives 12. A constant beyond 32
    // bits keeps its low half.
    case VALUE_INT32: temp.i32 = IntegerOp<int32_t, uint32_t>(Arith::Add, temp.i32, static_cast<int32_t>(integer)); break;
    case VALUE_INT64: temp.i64 = IntegerOp<int64_t, uint64_t>(Arith::Add, temp.i64, integer); break;
    case VALUE_STRING: Code_RuntimeError("unable to add a number to string"); break;
    default: break;
    }
    return HandOver(result, &temp);
}

ScriptValue* ConstantPlusValue(ScriptValue* result, double constant, ScriptValue* right)
{
    // The constant becomes the left operand, which makes the sum a real whatever number kind is on
    // the right.
    ScriptValue temp = Value_MakeReal(constant);
    Value_AddAssign(&temp, right);
    return HandOver(result, &temp);
}

ScriptValue* StepByOne(ScriptValue* value, ScriptValue* result, int32_t step, const char* operatorText)
{
    // The old value is saved into `result` before `value` steps. The two must be different
    // objects, as releasing `result` comes first.
    Value_Release(result);
    Value_CopyInto(result, value);
    switch (value->Kind()) {
    case VALUE_REAL:
    case VALUE_BOOL: value->real += step; break;
    // A step of -1 works through unsigned wrapping, so decrementing -2147483648 gives 2147483647.
    case VALUE_INT32: value->i32 = IntegerOp<int32_t, uint32_t>(Arith::Add, value->i32, step); break;
    case VALUE_INT64: value->i64 = IntegerOp<int64_t, uint64_t>(Arith::Add, value->i64, step); break;
    // There is no second operand, so the value is reported on both sides.
    default: Value_TypeError(operatorText, value, value); break;
    }
    return result;
}
}

// Strings are one-sided: a string on the left accepts only another string, but one on the right of
// a number is parsed, so real 1 += "2" gives 3.
ScriptValue* Value_AddAssign(ScriptValue* left, ScriptValue* right)
{
    if (left->Kind() != VALUE_STRING) {
        if (!ApplyByLeftKind(Arith::Add, left, right)) Value_TypeError("+=", left, right);
        return left;
    }
    uint32_t rightKind = right->Kind();
    if (rightKind == VALUE_STRING) {
        char* joined = String_Concat(Value_GetStringText(left), Value_GetStringText(right));
        // The joined text is built in its own buffer first because the left value's current text
        // is one of its inputs. The value does not take over that buffer, hence the free that
        // follows.
        Value_SetString(left, joined);
        MemoryManager_Free(joined);
    } else if (IsNumberKind(rightKind)) {
        Code_RuntimeError("unable to add a number to string");
    } else {
        // Neither text nor number: nothing to append, which is as wrong as any other kind pair.
        Value_TypeError("+=", left, right);
    }
    return left;
}

ScriptValue* Value_Add(ScriptValue* result, const ScriptValue* left, ScriptValue* right)
{
    ScriptValue temp;
    Value_CopyInto(&temp, left);
    // Goes through the in-place form to get string joining, so errors from a plain + also name the
    // operator "+=".
    Value_AddAssign(&temp, right);
    return HandOver(result, &temp);
}

ScriptValue* Value_Subtract(ScriptValue* result, const ScriptValue* left, ScriptValue* right)
{
    // Strings are not joined or parsed on the left here: a string left operand gives a type error.
    return BinaryByLeftKind(Arith::Subtract, "-=", result, left, right);
}
ScriptValue* Value_Multiply(ScriptValue* result, const ScriptValue* left, ScriptValue* right)
{
    return BinaryByLeftKind(Arith::Multiply, "*=", result, left, right);
}
ScriptValue* Value_Divide(ScriptValue* result, const ScriptValue* left, ScriptValue* right)
{
    return BinaryByLeftKind(Arith::Divide, "/=", result, left, right);
}

ScriptValue* Value_PostIncrement(ScriptValue* value, ScriptValue* result) { return StepByOne(value, result, 1, "++"); }
ScriptValue* Value_PostDecrement(ScriptValue* value, ScriptValue* result) { return StepByOne(value, result, -1, "--"); }

ScriptValue* Value_ValuePlusInt(ScriptValue* result, const ScriptValue* left, int32_t constant)
{
    return ValuePlusConstant(result, left, constant, constant);
}
ScriptValue* Value_ValuePlusReal(ScriptValue* result, const ScriptValue* left, double constant)
{
    // Both forms of the constant are passed since the left kind is not yet known: 2.9 is added as
    // 2.9 to a real and as 2 to an int64.
    return ValuePlusConstant(result, left, constant, Real_TruncToInt64(constant));
}
ScriptValue* Value_ValuePlusFloat(ScriptValue* result, const ScriptValue* left, float constant)
{
    return ValuePlusConstant(result, left, constant, Real_TruncToInt64(constant));
}

ScriptValue* Value_ValueMinusInt(ScriptValue* result, const ScriptValue* left, int32_t constant)
{
    // Takes the shared operator path, so a left kind without arithmetic is reported here, where
    // the plus form returns most such values silently.
    return ValueByConstant(Arith::Subtract, "-=", result, left, constant);
}
ScriptValue* Value_ValueMinusReal(ScriptValue* result, const ScriptValue* left, double constant)
{
    return ValueByConstant(Arith::Subtract, "-=", result, left, constant);
}
ScriptValue* Value_ValueTimesInt(ScriptValue* result, const ScriptValue* left, int32_t constant)
{
    return ValueByConstant(Arith::Multiply, "*=", result, left, constant);
}
ScriptValue* Value_ValueTimesReal(ScriptValue* result, const ScriptValue* left, double constant)
{
    return ValueByConstant(Arith::Multiply, "*=", result, left, constant);
}
ScriptValue* Value_ValueDividedByReal(ScriptValue* result, const ScriptValue* left, double constant)
{
    // With an integer on the left, a constant between -1 and 1 truncates to 0 and the result is 0;
    // a real on the left divides by the constant as it is.
    return ValueByConstant(Arith::Divide, "/=", result, left, constant);
}

ScriptValue* Value_IntPlusValue(ScriptValue* result, int32_t constant, ScriptValue* right)
{
    return ConstantPlusValue(result, constant, right);
}
ScriptValue* Value_RealPlusValue(ScriptValue* result, double constant, ScriptValue* right)
{
    return ConstantPlusValue(result, constant, right);
}
ScriptValue* Value_FloatPlusValue(ScriptValue* result, float constant, ScriptValue* right)
{
    return ConstantPlusValue(result, constant, right);
}
ScriptValue* Value_IntMinusValue(ScriptValue* result, int32_t constant, ScriptValue* right)
{
    // The result is a real even for two integers: 10 minus the int32 3 gives 7.0, and so does 10
    // minus the string "3".
    return SetRealResult(result, constant - Value_ToReal(right));
}
ScriptValue* Value_RealMinusValue(ScriptValue* result, double constant, ScriptValue* right)
{
    return SetRealResult(result, constant - Value_ToReal(right));
}
ScriptValue* Value_RealMinusValue2(ScriptValue* result, double constant, ScriptValue* right)
{
    return Value_RealMinusValue(result, constant, right);
}
ScriptValue* Value_IntTimesValue(ScriptValue* result, int32_t constant, ScriptValue* right)
{
    return SetRealResult(result, constant * Value_ToReal(right));
}
ScriptValue* Value_RealTimesValue(ScriptValue* result, double constant, ScriptValue* right)
{
    return SetRealResult(result, constant * Value_ToReal(right));
}
ScriptValue* Value_RealDividedByValue(ScriptValue* result, double constant, ScriptValue* right)
{
    // Division is on doubles, so a right operand that converts to 0 gives an infinity or NaN, not
    // the 0 of the integer rule.
    return SetRealResult(result, constant / Value_ToReal(right));
}

void Value_TypeError(const char* operatorText, ScriptValue* left, ScriptValue* right)
{
    JS_StringBuilder leftText{}, rightText{};
    // Arrays are written out with their items. An unset operand triggers its own "STRING argument
    // is unset" report while its text is made, before the message below.
    leftText.AppendValueText(left);
    rightText.AppendValueText(right);
    // The message reads straight from the builders' buffers, so they are freed only afterwards. A
    // buffer is null when its allocation failed, and an empty text then stands in because %s needs
    // a valid string.
    Code_RuntimeError("invalid type for %s lhs=%s (type=%d), rhs=%s (type=%d)", operatorText,
                      leftText.buffer ? leftText.buffer : "", left->Kind(), rightText.buffer ? rightText.buffer : "",
                      right->Kind());
    leftText.Free();
    rightText.Free();
}
