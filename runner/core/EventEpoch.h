// The event state's epoch: one word that moves on at every write of the state an event range sets for its
// handlers or tests before each (the current event and the report's view of it, the code name,
// argument_relative, the error flag, the waiting room change, the handler generation, the profiler's
// sampling), so that a range sets that state once and, after each handler, tests this word alone.
#pragma once
#include <cstdint>

// Only grows (a range's epoch of an older write must never look current); starts above 0, which no
// range takes for current.
extern uint64_t g_EventEpoch;

// One value of that state: it reads as it stands, and every write moves the epoch on, so that no writer
// can leave it out. Copying one into another is a write.
template <class T> class EpochWord {
public:
    constexpr EpochWord(T value = T{}) : value_(value) {}
    constexpr EpochWord(const EpochWord&) = default;
    EpochWord& operator=(const EpochWord& other) { return *this = other.value_; }
    EpochWord& operator=(T value)
    {
        value_ = value;
        ++g_EventEpoch;
        return *this;
    }
    constexpr operator T() const { return value_; }
    constexpr T Get() const { return value_; }
    EpochWord& operator++() { return *this = static_cast<T>(value_ + 1); }
    EpochWord& operator--() { return *this = static_cast<T>(value_ - 1); }
    T operator++(int)
    {
        const T before = value_;
        ++*this;
        return before;
    }
    T operator--(int)
    {
        const T before = value_;
        --*this;
        return before;
    }

private:
    T value_;
};
