// Test support for the value operators, conversions, fetchers and the call gate: values that free themselves
// and the runtime-error text of one step.
#pragma once
#include "runner/core/MemoryManager.h"
#include "runner/core/ScriptValue.h"
#include "runner/core/ValueText.h"
#include "tests/core/ValueTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <limits>
#include <string>

inline const double kNaN = std::numeric_limits<double>::quiet_NaN();
inline const double kInf = std::numeric_limits<double>::infinity();

// Owns the values a test makes (released at the end) and checks that every pool block came back.
class ValueScope {
public:
    ValueScope() : baseline_(MemoryManager_PoolBlocksInUse()) {}
    ~ValueScope()
    {
        for (ScriptValue& v : values_) Value_Free(&v);
        EXPECT_EQ(MemoryManager_PoolBlocksInUse(), baseline_) << "a holder or text leaked";
    }
    ScriptValue* Real(double d) { return Add(Value_MakeReal(d)); }
    ScriptValue* Bool(double d) { return Kind(VALUE_BOOL, [d](ScriptValue& v) { v.real = d; }); }
    ScriptValue* Int32(int32_t i) { return Kind(VALUE_INT32, [i](ScriptValue& v) { v.i32 = i; }); }
    ScriptValue* Int64(int64_t i) { return Kind(VALUE_INT64, [i](ScriptValue& v) { v.i64 = i; }); }
    ScriptValue* Undefined() { return Add(Value_MakeUndefined()); }
    ScriptValue* Of(uint32_t kind) { return Kind(kind, [](ScriptValue& v) { v.i64 = 0; }); }
    ScriptValue* String(const char* text)
    {
        ScriptValue* v = Undefined();
        Value_InitString(v, text);
        return v;
    }
    // A one-row array of the given reals.
    ScriptValue* Array(std::initializer_list<double> items)
    {
        ScriptValue* v = Undefined();
        int32_t i = 0;
        for (double d : items) {
            ScriptValue item = Value_MakeReal(d);
            Value_SetIndexed(v, &item, i++);
        }
        if (items.size() == 0) {
            v->kind = VALUE_ARRAY;
            v->arr = RefArray_Create(v);
        }
        return v;
    }

private:
    template <typename F>
    ScriptValue* Kind(uint32_t kind, F fill)
    {
        ScriptValue v = Value_MakeUndefined();
        v.kind = kind;
        fill(v);
        return Add(v);
    }
    ScriptValue* Add(ScriptValue v)
    {
        values_.push_back(v);
        return &values_.back();
    }
    std::deque<ScriptValue> values_; // stable addresses: arrays remember their owner
    size_t baseline_;
};

// Runs one step with runtime errors returning, and gives what it reported ("" when nothing).
template <typename F>
std::string ErrorOf(F step)
{
    ErrorCapture capture;
    step();
    const std::string& text = capture.text();
    // The report's message line sits between the heading and the closing line of hashes.
    size_t at = text.find(":\n\n\n");
    if (at == std::string::npos) return text;
    size_t end = text.find('\n', at + 4);
    return text.substr(at + 4, end == std::string::npos ? std::string::npos : end - (at + 4));
}

// The text a value converts to, as string() and the console show it.
inline std::string TextOf(ScriptValue* v)
{
    TextBuffer buffer{};
    Value_ToText(&buffer, v);
    std::string text = buffer.start ? buffer.start : "";
    TextBuffer_Free(&buffer);
    return text;
}
