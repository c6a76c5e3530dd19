// The operators' commonest pairs worked where the operands lie on the stack: int32 with int32, and two
// values both of kind real. Shared by the handlers and the run loop, so both give the same results.
#pragma once
#include <cstdint>
#include <cmath>
#include <cstring>

#include "runner/vm/VMStack.h"

enum class VMInPlaceOp { Add, Sub, Mul };

// The ordering kinds of set (1 less .. 6 greater) of a difference against the epsilon; NaN is never true.
inline bool VM_CompareByDifference(uint32_t kind, double d, double e)
{
    if (std::isnan(d)) return false;
    switch (kind) {
    case 1: return d < -e;
    case 2: return d <= e;
    case 3: return -e <= d && d <= e;
    case 4: return d < -e || d > e;
    case 5: return d >= -e;
    case 6: return d > e;
    default: return false;
    }
}

// Two int32 items above the floor: the result replaces them. False (nothing done) for any other items.
inline bool VM_InPlaceInt32(VMStack& s, size_t floor, VMInPlaceOp op)
{
    if (s.Top() < floor + 2 || s.TagBelow(1) != VM_TAG_INT32 || s.TagBelow(2) != VM_TAG_INT32) return false;
    uint32_t a = s.WordBelow(2), b = s.WordBelow(1);
    s.WordBelow(2) = op == VMInPlaceOp::Add ? a + b : op == VMInPlaceOp::Sub ? a - b : a * b;
    s.DropWords(1);
    return true;
}

// Two whole values of kind real above the floor: a real value with flags 0 replaces them.
inline bool VM_InPlaceReal(VMStack& s, size_t floor, VMInPlaceOp op)
{
    if (s.Top() < floor + 8 || !s.IsValueBelow(4) || !s.IsValueBelow(8)) return false;
    if (s.WordBelow(1) != VALUE_REAL || s.WordBelow(5) != VALUE_REAL) return false;
    double a, b;
    uint32_t halves[2] = {s.WordBelow(8), s.WordBelow(7)};
    memcpy(&a, halves, 8);
    halves[0] = s.WordBelow(4), halves[1] = s.WordBelow(3);
    memcpy(&b, halves, 8);
    double r = op == VMInPlaceOp::Add ? a + b : op == VMInPlaceOp::Sub ? a - b : a * b;
    memcpy(halves, &r, 8);
    s.WordBelow(8) = halves[0], s.WordBelow(7) = halves[1], s.WordBelow(6) = 0; // flags of the result
    s.DropWords(4);
    return true;
}

// set of two int32 items (kinds 0..6): a bool replaces them.
inline bool VM_InPlaceSetInt32(VMStack& s, size_t floor, uint32_t kind, double epsilon)
{
    if (s.Top() < floor + 2 || s.TagBelow(1) != VM_TAG_INT32 || s.TagBelow(2) != VM_TAG_INT32) return false;
    double d = static_cast<int32_t>(s.WordBelow(2) - s.WordBelow(1));
    s.WordBelow(2) = kind != 0 && VM_CompareByDifference(kind, d, epsilon) ? 1 : 0;
    s.SetTagBelow(2, VM_TAG_BOOL);
    s.DropWords(1);
    return true;
}
