// The value of game code: a ScriptValue that releases what it holds exactly once, with the operators,
// comparisons, truth and conversions of compiled code, and arrays indexed [i] and [i][j].
#pragma once
#include <cstdint>
#include <string>

#include "runner/builtins/BuiltinsState.h"
#include "runner/core/ScriptValue.h"

namespace kit {

class Value;

// One element of an array held by a value or a variable slot: reads copy the element, writes grow the
// array (a value that is not an array becomes one). [i] is row 0, column i; [i][j] is row i, column j.
// Without a target (a variable of a missing instance) reads give undefined and writes do nothing.
class Element {
public:
    Element(ScriptValue* target, int32_t index) : target_(target), index_(index) {}
    Element operator[](const Value& column) const;
    Element& operator=(const Value& value);
    Element& operator=(const Element& other);
    Value Get() const;
    int32_t Int() const;
    double Real() const;
    std::string String() const;

private:
    ScriptValue* target_;
    int32_t index_;
};

class Value {
public:
    Value() : v_(Value_MakeUndefined()) {}
    Value(double d) : v_(Value_MakeReal(d)) {}
    Value(int i) : v_(Value_MakeReal(i)) {}
    Value(int64_t i) : v_(Value_MakeReal(static_cast<double>(i))) {}
    Value(bool b) : v_(Value_MakeReal(b ? 1.0 : 0.0)) {}
    Value(const char* text);
    Value(const std::string& text) : Value(text.c_str()) {}
    Value(const Element& element) : Value(element.Get()) {}
    // A copy of the runner's value (strings and arrays gain a reference).
    static Value Copy(const ScriptValue* raw)
    {
        Value v;
        if (raw->Kind() == VALUE_REAL) v.v_ = *raw;
        else Value_CopyInto(&v.v_, raw);
        return v;
    }
    // Takes over the runner's value, which must not be released by anyone else.
    static Value Adopt(ScriptValue raw);

    // A real is copied and moved as it stands; the other kinds through the runner's routines.
    Value(const Value& other)
    {
        if (other.v_.Kind() == VALUE_REAL) v_ = other.v_;
        else Value_CopyInto(&v_, &other.v_);
    }
    Value(Value&& other) noexcept
    {
        if (other.v_.Kind() == VALUE_REAL) {
            v_ = other.v_;
            other.v_ = Value_MakeUndefined();
        } else {
            Take(other.v_);
        }
    }
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value() { Value_Free(&v_); }

    ScriptValue* Raw() const { return &v_; }
    uint32_t Kind() const { return v_.Kind(); }
    bool IsString() const { return Kind() == VALUE_STRING; }
    bool IsArray() const { return Kind() == VALUE_ARRAY; }
    bool IsUndefined() const { return Kind() == VALUE_UNDEFINED; }

    // Conversions of compiled code (a kind that has none is reported and gives 0).
    double Real() const { return v_.Kind() == VALUE_REAL ? v_.real : RealAny(); }
    int32_t Int() const;
    // The value's text as string() would give it.
    std::string Text() const;
    std::string String() const { return Text(); }
    // Above 0.5 is true.
    explicit operator bool() const { return Real() > 0.5; }

    Element operator[](const Value& index) const;

    Value& operator+=(const Value& right);
    Value& operator-=(const Value& right);
    Value& operator*=(const Value& right);
    Value& operator/=(const Value& right);
    Value& operator++();
    Value& operator--();
    Value operator++(int);
    Value operator--(int);

private:
    double RealAny() const;
    void Take(ScriptValue& from) noexcept;
    mutable ScriptValue v_; // conversions of an array touch its element [0, 0]
};

namespace detail {
// The operators' forms for any kinds (the runner's routines, with their reports).
Value AddAny(const Value& left, const Value& right);
Value SubtractAny(const Value& left, const Value& right);
Value NegateAny(const Value& value);
int32_t CompareAny(const Value& left, const Value& right);

inline bool BothReal(const Value& left, const Value& right)
{
    return left.Kind() == VALUE_REAL && right.Kind() == VALUE_REAL;
}

// -1, 0 or 1: two reals within the tolerance are equal.
inline int32_t Compare(const Value& left, const Value& right)
{
    if (BothReal(left, right)) {
        const double d = left.Raw()->real - right.Raw()->real;
        const double epsilon = g_Builtins.mathEpsilon;
        const bool within = epsilon >= __builtin_fabs(d);
        const int32_t sign = d < 0 ? -1 : 1;
        return within ? 0 : sign;
    }
    return CompareAny(left, right);
}
} // namespace detail

// Two reals are added and subtracted here, in the caller; every other pair through the runner.
inline Value operator+(const Value& left, const Value& right)
{
    if (detail::BothReal(left, right)) return Value(left.Raw()->real + right.Raw()->real);
    return detail::AddAny(left, right);
}
inline Value operator-(const Value& left, const Value& right)
{
    if (detail::BothReal(left, right)) return Value(left.Raw()->real - right.Raw()->real);
    return detail::SubtractAny(left, right);
}
Value operator*(const Value& left, const Value& right);
Value operator/(const Value& left, const Value& right);
// Negation is 0 minus the value, as compiled code gives it (so -0 of a real 0 is 0).
inline Value operator-(const Value& value)
{
    if (value.Kind() == VALUE_REAL) return Value(0.0 - value.Raw()->real);
    return detail::NegateAny(value);
}
bool operator!(const Value& value);

// Comparisons: reals equal within the runner's tolerance (math_set_epsilon), strings by text.
inline bool operator==(const Value& left, const Value& right) { return detail::Compare(left, right) == 0; }
inline bool operator!=(const Value& left, const Value& right) { return detail::Compare(left, right) != 0; }
inline bool operator<(const Value& left, const Value& right) { return detail::Compare(left, right) < 0; }
inline bool operator<=(const Value& left, const Value& right) { return detail::Compare(left, right) <= 0; }
inline bool operator>(const Value& left, const Value& right) { return detail::Compare(left, right) > 0; }
inline bool operator>=(const Value& left, const Value& right) { return detail::Compare(left, right) >= 0; }

// An array index from a value: the real truncated toward zero.
int32_t IndexOf(const Value& index);

} // namespace kit
