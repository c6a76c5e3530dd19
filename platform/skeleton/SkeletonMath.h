// Small numeric helpers shared by the skeleton runtime (degrees, angle wrapping).
#pragma once

#include <cmath>

namespace skel {

inline constexpr float kDegRad = 3.14159265358979323846f / 180.0f;
inline constexpr float kRadDeg = 180.0f / 3.14159265358979323846f;

// Brings an angle in degrees into [-180, 180]; a non-finite angle stays non-finite (no endless loop).
inline float WrapAngle(float degrees)
{
    float a = std::fmod(degrees, 360.0f);
    if (a > 180.0f) a -= 360.0f;
    else if (a < -180.0f) a += 360.0f;
    return a;
}

} // namespace skel
