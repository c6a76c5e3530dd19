// The instance's place and speeds (x, y, hspeed, vspeed): floats that read and write where the value lies, in
// the field's own four bytes or, while the instance holds a row of its object's dense block, in the row's
// column. Every reader of the instance's fields (the runner's setters and built-in variables, the collision
// pass, the draw, the motion step, physics, the debugger and saves) goes through them unchanged.
#pragma once
#include <cstddef>
#include <cstdint>

#include "runner/instance/DenseRow.h"

// Field K of the four, laid out in that order right after the instance's variable key, whose row mark says
// where the values are (DenseRow.h). A field is never copied out of its instance: `float v = inst->x` reads it.
template <size_t K> class MotionField {
public:
    MotionField() = default;
    MotionField(const MotionField&) = delete;
    MotionField& operator=(const MotionField& other) { return *this = static_cast<float>(other); }

    operator float() const { return *Where(); }
    MotionField& operator=(float v)
    {
        *Where() = v;
        return *this;
    }
    MotionField& operator+=(float v)
    {
        *Where() += v;
        return *this;
    }
    MotionField& operator-=(float v)
    {
        *Where() -= v;
        return *this;
    }
    MotionField& operator*=(float v)
    {
        *Where() *= v;
        return *this;
    }

    // The value's place now (valid until the instance takes or leaves a row).
    float* Where() { return const_cast<float*>(static_cast<const MotionField*>(this)->Where()); }
    const float* Where() const
    {
        const char* motion = reinterpret_cast<const char*>(this) - K * sizeof(float);
        uint32_t key;
        __builtin_memcpy(&key, motion - sizeof key, sizeof key);
        if (key & kDenseRowMark) [[unlikely]] {
            const DenseRowPlace place = DenseRow_Read(motion);
            return DenseChunk_Motion(place.chunk, K) + place.row;
        }
        return &value_;
    }
    // The field's own four bytes: the value while the instance holds no row (the dense block's to use).
    float& Own() { return value_; }

private:
    float value_ = 0;
};
