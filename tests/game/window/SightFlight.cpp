// A velocity loop over the turn keys and the engine, a look at a time.
#include "tests/game/window/SightFlight.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kFrame = 1.0 / 30;  // the mission rooms' speed
constexpr double kGravity = 100;     // pixels a second per second
constexpr double kDamping = 1.0;     // the ship's linear damping, a second
constexpr double kEngine = 600;      // the engine's push, pixels a second per second
constexpr double kTurnStep = 6;      // degrees a frame
constexpr double kGain = 3;          // per second: how hard a velocity error is answered
} // namespace

void SightFlight::Seen(double x, double y, double noseX, double noseY, double seconds)
{
    double dt = lookSeconds_ = std::clamp(seconds, kFrame, 1.0);
    if (places_ > 0) {
        double vx = (x - x_) / dt, vy = (y - y_) / dt;
        // Smoothed over two looks: a place is good to a pixel or two.
        vx_ = places_ > 1 ? 0.5 * vx_ + 0.5 * vx : vx;
        vy_ = places_ > 1 ? 0.5 * vy_ + 0.5 * vy : vy;
    } else {
        vx_ = vy_ = 0;
    }
    x_ = x, y_ = y, noseX_ = noseX, noseY_ = noseY;
    ++places_;
}

void SightFlight::Follow(PilotHands& hands, double wantX, double wantY, const FlightPace& pace)
{
    double speed = std::hypot(wantX, wantY);
    if (speed > pace.speed) wantX *= pace.speed / speed, wantY *= pace.speed / speed;
    double ax = kGain * (wantX - vx_), ay = kGain * (wantY - vy_);
    double a = std::hypot(ax, ay);
    if (a > pace.accel) ax *= pace.accel / a, ay *= pace.accel / a;
    // The engine gives the acceleration, holds the ship up and makes up for the damping.
    double tx = ax + kDamping * vx_, ty = ay - kGravity + kDamping * vy_;
    double want = std::clamp(std::atan2(tx, -ty) * 180 / M_PI, -pace.tilt, pace.tilt);
    double heading = std::atan2(noseX_, -noseY_) * 180 / M_PI;
    double error = std::remainder(want - heading, 360.0);
    // A look's turn is a few frames' steps (as many as the last look took): turned only where the error is
    // more than half of it.
    double step = kTurnStep * lookSeconds_ / kFrame;
    hands.right = error > step / 2;
    hands.left = error < -step / 2;
    double along = tx * noseX_ + ty * noseY_;
    if (std::fabs(error) > 45) along = 0;
    duty_ = std::clamp(duty_ + std::max(0.0, along) / kEngine, -1.0, 2.0);
    hands.thrust = duty_ >= 0.5;
    if (hands.thrust) duty_ -= 1;
}

double SightFlight::Towards(PilotHands& hands, double x, double y, const FlightPace& pace)
{
    double ex = x - x_, ey = y - y_, d = std::hypot(ex, ey);
    double speed = d < 0.5 ? 0 : std::min({pace.speed, std::sqrt(2 * pace.brake * d), 2.0 * d});
    Follow(hands, d < 0.5 ? 0 : ex / d * speed, d < 0.5 ? 0 : ey / d * speed, pace);
    return d;
}
