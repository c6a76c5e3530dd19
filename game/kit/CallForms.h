// The call forms of built-ins and scripts: `name(a, b, ...)` with up to 16 arguments, each taken as a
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

// One argument: a value of its own (strings and arrays hold a reference until the call returns).
struct Arg {
    template <class T>
        requires std::is_constructible_v<Value, T&&>
    Arg(T&& x) : v(std::forward<T>(x)) {}
    Value v;
};

#define KIT_LINE ::kit::LineMark = ::kit::LineMark{}, int32_t line = __builtin_LINE()

// Derived provides Value Call(int32_t line, int32_t argc, ScriptValue** args) const.
template <class Derived> struct CallForms {
    Value operator()(KIT_LINE) const { return static_cast<const Derived&>(*this).Call(line, 0, nullptr); }
    Value operator()(Arg a0, KIT_LINE) const
    {
        ScriptValue* p[] = {a0.v.Raw()};
        return static_cast<const Derived&>(*this).Call(line, 1, p);
    }
    Value operator()(Arg a0, Arg a1, KIT_LINE) const
    {
        ScriptValue* p[] = {a0.v.Raw(), a1.v.Raw()};
        return static_cast<const Derived&>(*this).Call(line, 2, p);
    }
    Value operator()(Arg a0, Arg a1, Arg a2, KIT_LINE) const
    {
        ScriptValue* p[] = {a0.v.Raw(), a1.v.Raw(), a2.v.Raw()};
        return static_cast<const Derived&>(*this).Call(line, 3, p);
    }
    Value operator()(Arg a0, Arg a1, Arg a2, Arg a3, KIT_LINE) const
    {
        ScriptValue* p[] = {a0.v.Raw(), a1.v.Raw(), a2.v.Raw(), a3.v.Raw()};
        return static_cast<const Derived&>(*this).Call(line, 4, p);
    }
    Value operator()(Arg a0, Arg a1, Arg a2, Arg a3, Arg a4, KIT_LINE) const
    {
        ScriptValue* p[] = {a0.v.Raw(), a1.v.Raw(), a2.v.Raw(), a3.v.Raw(), a4.v.Raw()};
        return static_cast<const Derived&>(*this).Call(line, 5, p);
    }
    Value operator()(Arg a0, Arg a1, Arg a2, Arg a3, Arg a4, Arg a5, KIT_LINE) const
    {
        ScriptValue* p[] = {a0.v.Raw(), a1.v.Raw(), a2.v.Raw(), a3.v.Raw(), a4.v.Raw(), a5.v.Raw()};
        return static_cast<const Derived&>(*this).Call(line, 6, p);
    }
    Value operator()(Arg a0, Arg a1, Arg a2, Arg a3, Arg a4, Arg a5, Arg a6, KIT_LINE) const
    {
        ScriptValue* p[] = {a0.v.Raw(), a1.v.Raw(), a2.v.Raw(), a3.v.Raw(), a4.v.Raw(), a5.v.Raw(), a6.v.Raw()};
        return static_cast<const Derived&>(*this).Call(line, 7, p);
    }
    Value operator()(Arg a0, Arg a1, Arg a2, Arg a3, Arg a4, Arg a5, Arg a6, Arg a7, KIT_LINE) const
    {
        ScriptValue* p[] = {a0.v.Raw(), a1.v.Raw(), a2.v.Raw(), a3.v.Raw(), a4.v.Raw(), a5.v.Raw(), a6.v.Raw(), a7.v.Raw()};
        return static_cast<const Derived&>(*this).Call(line, 8, p);
    }
    Value operator()(Arg a0, Arg a1, Arg a2, Arg a3, Arg a4, Arg a5, Arg a6, Arg a7, Arg a8, KIT_LINE) const
    {
        ScriptValue* p[] = {a0.v.Raw(), a1.v.Raw(), a2.v.Raw(), a3.v.Raw(), a4.v.Raw(), a5.v.Raw(), a6.v.Raw(), a7.v.Raw(), a8.v.Raw()};
        return static_cast<const Derived&>(*this).Call(line, 9, p);
    }
    Value operator()(Arg a0, Arg a1, Arg a2, Arg a3, Arg a4, Arg a5, Arg a6, Arg a7, Arg a8, Arg a9, KIT_LINE) const
    {
        ScriptValue* p[] = {a0.v.Raw(), a1.v.Raw(), a2.v.Raw(), a3.v.Raw(), a4.v.Raw(), a5.v.Raw(), a6.v.Raw(), a7.v.Raw(), a8.v.Raw(), a9.v.Raw()};
        return static_cast<const Derived&>(*this).Call(line, 10, p);
    }
    Value operator()(Arg a0, Arg a1, Arg a2, Arg a3, Arg a4, Arg a5, Arg a6, Arg a7, Arg a8, Arg a9, Arg a10, KIT_LINE) const
    {
        ScriptValue* p[] = {a0.v.Raw(), a1.v.Raw(), a2.v.Raw(), a3.v.Raw(), a4.v.Raw(), a5.v.Raw(), a6.v.Raw(), a7.v.Raw(), a8.v.Raw(), a9.v.Raw(), a10.v.Raw()};
        return static_cast<const Derived&>(*this).Call(line, 11, p);
    }
    Value operator()(Arg a0, Arg a1, Arg a2, Arg a3, Arg a4, Arg a5, Arg a6, Arg a7, Arg a8, Arg a9, Arg a10, Arg a11, KIT_LINE) const
    {
        ScriptValue* p[] = {a0.v.Raw(), a1.v.Raw(), a2.v.Raw(), a3.v.Raw(), a4.v.Raw(), a5.v.Raw(), a6.v.Raw(), a7.v.Raw(), a8.v.Raw(), a9.v.Raw(), a10.v.Raw(), a11.v.Raw()};
        return static_cast<const Derived&>(*this).Call(line, 12, p);
    }
    Value operator()(Arg a0, Arg a1, Arg a2, Arg a3, Arg a4, Arg a5, Arg a6, Arg a7, Arg a8, Arg a9, Arg a10, Arg a11, Arg a12, KIT_LINE) const
    {
        ScriptValue* p[] = {a0.v.Raw(), a1.v.Raw(), a2.v.Raw(), a3.v.Raw(), a4.v.Raw(), a5.v.Raw(), a6.v.Raw(), a7.v.Raw(), a8.v.Raw(), a9.v.Raw(), a10.v.Raw(), a11.v.Raw(), a12.v.Raw()};
        return static_cast<const Derived&>(*this).Call(line, 13, p);
    }
    Value operator()(Arg a0, Arg a1, Arg a2, Arg a3, Arg a4, Arg a5, Arg a6, Arg a7, Arg a8, Arg a9, Arg a10, Arg a11, Arg a12, Arg a13, KIT_LINE) const
    {
        ScriptValue* p[] = {a0.v.Raw(), a1.v.Raw(), a2.v.Raw(), a3.v.Raw(), a4.v.Raw(), a5.v.Raw(), a6.v.Raw(), a7.v.Raw(), a8.v.Raw(), a9.v.Raw(), a10.v.Raw(), a11.v.Raw(), a12.v.Raw(), a13.v.Raw()};
        return static_cast<const Derived&>(*this).Call(line, 14, p);
    }
    Value operator()(Arg a0, Arg a1, Arg a2, Arg a3, Arg a4, Arg a5, Arg a6, Arg a7, Arg a8, Arg a9, Arg a10, Arg a11, Arg a12, Arg a13, Arg a14, KIT_LINE) const
    {
        ScriptValue* p[] = {a0.v.Raw(), a1.v.Raw(), a2.v.Raw(), a3.v.Raw(), a4.v.Raw(), a5.v.Raw(), a6.v.Raw(), a7.v.Raw(), a8.v.Raw(), a9.v.Raw(), a10.v.Raw(), a11.v.Raw(), a12.v.Raw(), a13.v.Raw(), a14.v.Raw()};
        return static_cast<const Derived&>(*this).Call(line, 15, p);
    }
    Value operator()(Arg a0, Arg a1, Arg a2, Arg a3, Arg a4, Arg a5, Arg a6, Arg a7, Arg a8, Arg a9, Arg a10, Arg a11, Arg a12, Arg a13, Arg a14, Arg a15, KIT_LINE) const
    {
        ScriptValue* p[] = {a0.v.Raw(), a1.v.Raw(), a2.v.Raw(), a3.v.Raw(), a4.v.Raw(), a5.v.Raw(), a6.v.Raw(), a7.v.Raw(), a8.v.Raw(), a9.v.Raw(), a10.v.Raw(), a11.v.Raw(), a12.v.Raw(), a13.v.Raw(), a14.v.Raw(), a15.v.Raw()};
        return static_cast<const Derived&>(*this).Call(line, 16, p);
    }
};

} // namespace kit
