// A script value that holds its references: released when another value is moved over it and when it goes,
// so a record holding one is put back, and lets go of what it held, by one assignment of a fresh record.
#pragma once
#include "runner/core/ScriptValue.h"

struct HeldValue {
    ScriptValue value = Value_MakeUndefined();

    HeldValue() = default;
    HeldValue(const HeldValue&) = delete;
    HeldValue& operator=(const HeldValue&) = delete;
    HeldValue(HeldValue&& other) noexcept : value(other.value) { other.value = Value_MakeUndefined(); }
    HeldValue& operator=(HeldValue&& other) noexcept
    {
        if (this != &other) {
            Value_Release(&value);
            value = other.value;
            other.value = Value_MakeUndefined();
        }
        return *this;
    }
    ~HeldValue() { Value_Release(&value); }
};
