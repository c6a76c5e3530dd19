// Value operators of compiled code: + - * /, +=, postfix ++ and --, on two values or a value and a constant.
//
// The left operand's kind decides the result kind (real and bool compute on the double and keep their kind,
// int32 and int64 compute as wrapping integers); the right operand is converted to match. Kinds that take no
// arithmetic report "invalid type for <op> lhs=... (type=k), rhs=... (type=k)". Routines that yield a value
// write it into `result` (releasing what it held) and return it; the in-place ones return their left value.
// Integer division by zero gives 0; nothing here traps.
#pragma once
#include <cstdint>

struct ScriptValue;

ScriptValue* Value_Add(ScriptValue* result, const ScriptValue* left, ScriptValue* right);
ScriptValue* Value_Subtract(ScriptValue* result, const ScriptValue* left, ScriptValue* right);
ScriptValue* Value_Multiply(ScriptValue* result, const ScriptValue* left, ScriptValue* right);
ScriptValue* Value_Divide(ScriptValue* result, const ScriptValue* left, ScriptValue* right);

// left += right in place: strings concatenate with strings; a number added to a string is an error.
ScriptValue* Value_AddAssign(ScriptValue* left, ScriptValue* right);

// result := value, then value changes by one.
ScriptValue* Value_PostIncrement(ScriptValue* value, ScriptValue* result);
ScriptValue* Value_PostDecrement(ScriptValue* value, ScriptValue* result);

// Value and constant: the result keeps the left kind (a string plus a constant is an error, other kinds
// that take no sum come back unchanged without one).
ScriptValue* Value_ValuePlusInt(ScriptValue* result, const ScriptValue* left, int32_t constant);
ScriptValue* Value_ValuePlusReal(ScriptValue* result, const ScriptValue* left, double constant);
ScriptValue* Value_ValuePlusFloat(ScriptValue* result, const ScriptValue* left, float constant);
ScriptValue* Value_ValueMinusInt(ScriptValue* result, const ScriptValue* left, int32_t constant);
ScriptValue* Value_ValueMinusReal(ScriptValue* result, const ScriptValue* left, double constant);
ScriptValue* Value_ValueTimesInt(ScriptValue* result, const ScriptValue* left, int32_t constant);
// kept uncalled: one of the forms compiled code is given for a product with a real constant; this game's kit
// multiplies two values (Value_Multiply) instead.
ScriptValue* Value_ValueTimesReal(ScriptValue* result, const ScriptValue* left, double constant);
ScriptValue* Value_ValueDividedByReal(ScriptValue* result, const ScriptValue* left, double constant);

// Constant and value: always a real, the constant op the value converted to a real. (kept uncalled: compiled
// code is given the whole set, a constant on the left of each operator; this game's kit adds and multiplies
// two values, Value_Add and Value_Multiply, and calls only the int minus value form, for its negation.)
ScriptValue* Value_IntPlusValue(ScriptValue* result, int32_t constant, ScriptValue* right);
ScriptValue* Value_RealPlusValue(ScriptValue* result, double constant, ScriptValue* right);
ScriptValue* Value_FloatPlusValue(ScriptValue* result, float constant, ScriptValue* right);
ScriptValue* Value_IntMinusValue(ScriptValue* result, int32_t constant, ScriptValue* right);
ScriptValue* Value_RealMinusValue(ScriptValue* result, double constant, ScriptValue* right);
ScriptValue* Value_RealMinusValue2(ScriptValue* result, double constant, ScriptValue* right);
ScriptValue* Value_IntTimesValue(ScriptValue* result, int32_t constant, ScriptValue* right);
ScriptValue* Value_RealTimesValue(ScriptValue* result, double constant, ScriptValue* right);
ScriptValue* Value_RealDividedByValue(ScriptValue* result, double constant, ScriptValue* right);

// Reports the operator and both operands (text and kind) as a runtime error.
void Value_TypeError(const char* operatorText, ScriptValue* left, ScriptValue* right);
