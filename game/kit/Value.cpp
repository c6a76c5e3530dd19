// The game-code value: ownership, the operators through the runner's value routines, comparisons.
#include "game/kit/Value.h"

#include <cmath>

#include "runner/builtins/MathBuiltins.h"
#include "runner/core/ValueConversion.h"
#include "runner/core/ValueOperators.h"
#include "runner/core/ValueText.h"
#include "runner/ds/ValueCompare.h"

namespace kit {

namespace {
// The element index of [row][column] as one 32-bit array index.
int32_t Joined(int32_t row, int32_t column) { return row * ARRAY_ROW_STRIDE + column; }
} // namespace

// 2.9 gives 2 and -0.5 gives 0; a value that is not a real goes through the runner's conversion
// first.
int32_t IndexOf(const Value& index) { return Real_TruncToInt32(index.Real()); }

// The index held so far becomes the row: a[2][5] starts as index 2 and ends as 2 *
// ARRAY_ROW_STRIDE + 5, on the same target.
Element Element::operator[](const Value& column) const { return Element(target_, Joined(index_, IndexOf(column))); }

Element& Element::operator=(const Value& value)
{
    if (target_) Value_SetIndexed(target_, value.Raw(), index_);
    return *this;
}

// Writes the other element's value into this one's array; the implicit assignment would only point
// this Element at the other's slot.
Element& Element::operator=(const Element& other)
{
    // The copy is held before the write, since both elements may lie in one array and the write
    // may grow it.
    Value held = other.Get();
    return *this = held;
}

Value Element::Get() const
{
    // An element outside the array is the runner's index error; the read then gives undefined.
    ScriptValue* element = target_ ? Value_ArrayElement(target_, index_) : nullptr;
    return element ? Value::Copy(element) : Value();
}

int32_t Element::Int() const { return Get().Int(); }
double Element::Real() const { return Get().Real(); }
std::string Element::String() const { return Get().Text(); }

Value::Value(const char* text) { Value_InitString(&v_, text); }

Value Value::Adopt(ScriptValue raw)
{
    Value v;
    v.Take(raw);
    return v;
}

// Overwrites v_ without releasing it, so the caller must have freed it or left it undefined.
void Value::Take(ScriptValue& from) noexcept
{
    v_ = from;
    // The array's owner moves with the value, so that a write through it is not taken for a shared copy.
    if (v_.Kind() == VALUE_ARRAY && v_.arr && v_.arr->owner == &from) v_.arr->owner = &v_;
    // The contents now belong to v_; resetting the source keeps its destructor from releasing them
    // a second time.
    from = Value_MakeUndefined();
}

Value& Value::operator=(const Value& other)
{
    Value_Assign(&v_, &other.v_);
    return *this;
}

Value& Value::operator=(Value&& other) noexcept
{
    // Moving a value onto itself would free its contents and then take them back.
    if (this != &other) {
        Value_Free(&v_);
        Take(other.v_);
    }
    return *this;
}

double Value::RealAny() const { return Value_ToReal(&v_); }

int32_t Value::Int() const { return Value_ToInt32(&v_); }

std::string Value::Text() const
{
    if (v_.Kind() == VALUE_STRING) return Value_GetStringText(&v_);
    TextBuffer buffer{};
    Value_ToText(&buffer, &v_);
    // The text is copied out before the buffer is freed; a buffer with no start gives an empty
    // string.
    std::string text = buffer.start ? buffer.start : "";
    TextBuffer_Free(&buffer);
    return text;
}

// The Element points into this value, which must outlive it; v_ is mutable, so writes through it
// work even on a const Value.
Element Value::operator[](const Value& index) const { return Element(&v_, IndexOf(index)); }

Value& Value::operator+=(const Value& right)
{
    Value_AddAssign(&v_, right.Raw());
    return *this;
}

// The result is complete before the old contents are freed, so x -= x works.
Value& Value::operator-=(const Value& right) { return *this = *this - right; }
Value& Value::operator*=(const Value& right) { return *this = *this * right; }
Value& Value::operator/=(const Value& right) { return *this = *this / right; }

Value& Value::operator++()
{
    // Receives the value from before the step, which the prefix form drops.
    Value old;
    Value_PostIncrement(&v_, old.Raw());
    return *this;
}

Value& Value::operator--()
{
    Value old;
    Value_PostDecrement(&v_, old.Raw());
    return *this;
}

Value Value::operator++(int)
{
    Value old;
    Value_PostIncrement(&v_, old.Raw());
    return old;
}

Value Value::operator--(int)
{
    Value old;
    Value_PostDecrement(&v_, old.Raw());
    return old;
}

Value detail::AddAny(const Value& left, const Value& right)
{
    Value result;
    Value_Add(result.Raw(), left.Raw(), right.Raw());
    return result;
}

Value detail::SubtractAny(const Value& left, const Value& right)
{
    Value result;
    Value_Subtract(result.Raw(), left.Raw(), right.Raw());
    return result;
}

Value operator*(const Value& left, const Value& right)
{
    Value result;
    Value_Multiply(result.Raw(), left.Raw(), right.Raw());
    return result;
}

Value operator/(const Value& left, const Value& right)
{
    Value result;
    Value_Divide(result.Raw(), left.Raw(), right.Raw());
    return result;
}

Value detail::NegateAny(const Value& value)
{
    Value result;
    Value_IntMinusValue(result.Raw(), 0, value.Raw());
    return result;
}

// Follows the 0.5 threshold of operator bool: !0.5 is true, !0.6 is false.
bool operator!(const Value& value) { return !static_cast<bool>(value); }

int32_t detail::CompareAny(const Value& left, const Value& right)
{
    // The same tolerance as the inline path for two reals.
    return Value_Compare(left.Raw(), right.Raw(), g_Builtins.mathEpsilon);
}

} // namespace kit
