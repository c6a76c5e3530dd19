// The call forms of built-ins and scripts: `name(a, b, ...)` with any number of arguments, each taken as a
// value, and the caller's source line, which the call marks in the running function's frame.
#pragma once
#include <cstdint>
#include <type_traits>
#include <utility>

#include "game/kit/Value.h"

namespace kit {

// Stands between the arguments and the caller's line, so that no argument is ever taken for the line.
struct LineMark {
    explicit LineMark() = default;
};

#define KIT_LINE ::kit::LineMark = ::kit::LineMark{}, int32_t line = __builtin_LINE()

// The first argument of a call, which also carries the caller's line: the line is read where the argument
// is converted, which is the call itself.
struct FirstArg {
    template <class T>
        requires std::is_constructible_v<Value, T&&>
    FirstArg(T&& x, int32_t at = __builtin_LINE()) : v(std::forward<T>(x)), line(at) {}
    Value v;
    int32_t line;
};

// A callee that is handed the call's own values side by side (CallInPlace), not pointers to them (Call).
template <class Derived>
concept CallsInPlace = requires(const Derived& d, ScriptValue* args) { d.CallInPlace(0, 0, args); };

// Derived provides Value Call(int32_t line, int32_t argc, ScriptValue** args) const, or CallInPlace(int32_t line,
// int32_t argc, ScriptValue* args) const, which is handed the call's own values side by side.
template <class Derived> struct CallForms {
    Value operator()(KIT_LINE) const
    {
        if constexpr (CallsInPlace<Derived>) return static_cast<const Derived&>(*this).CallInPlace(line, 0, nullptr);
        else return static_cast<const Derived&>(*this).Call(line, 0, nullptr);
    }

    // Each argument is a value of its own (strings and arrays hold a reference until the call returns).
    template <class... Rest>
        requires(std::is_constructible_v<Value, Rest &&> && ...)
    Value operator()(FirstArg first, Rest&&... rest) const
    {
        constexpr int32_t kCount = 1 + static_cast<int32_t>(sizeof...(Rest));
        if constexpr (kCount == 1) {
            if constexpr (CallsInPlace<Derived>) {
                return static_cast<const Derived&>(*this).CallInPlace(first.line, 1, first.v.Raw());
            } else {
                ScriptValue* p[] = {first.v.Raw()};
                return static_cast<const Derived&>(*this).Call(first.line, 1, p);
            }
        } else if constexpr (CallsInPlace<Derived>) {
            // Side by side: a value is its runner value and nothing else, so the array is one of runner values.
            static_assert(sizeof(Value) == sizeof(ScriptValue) && std::is_standard_layout_v<Value>);
            Value held[] = {std::move(first.v), Value(std::forward<Rest>(rest))...};
            return static_cast<const Derived&>(*this).CallInPlace(first.line, kCount, held[0].Raw());
        } else {
            Value held[] = {Value(std::forward<Rest>(rest))...};
            ScriptValue* p[kCount];
            p[0] = first.v.Raw();
            for (int32_t i = 1; i < kCount; ++i) p[i] = held[i - 1].Raw();
            return static_cast<const Derived&>(*this).Call(first.line, kCount, p);
        }
    }
};

} // namespace kit
