// The pilot's flying: a velocity loop over the ship's turn keys and its engine, the engine's push learnt
// from the frames it was held.
#include "tests/game/missions/PilotFlight.h"

#include "runner/instance/Instance.h"
#include "runner/physics/PhysicsVariables.h"
#include "runner/physics/PhysicsWorld.h"
#include "runner/rooms/Room.h"
#include "runner/rooms/RoomTable.h"

#include <algorithm>
#include <cmath>

namespace pilot {

namespace {
constexpr double kPi = 3.14159265358979;
constexpr double kTurnStep = 6;    // degrees a frame the turn keys give
constexpr double kVelocityGain = 4; // per second: how hard a velocity error is answered

double FrameTime()
{
    int32_t speed = Room_Current() ? Room_Current()->speed : 30;
    return 1.0 / std::max(1, speed);
}
} // namespace

double Gravity()
{
    CRoom* room = Room_Current();
    if (!room || !room->physicsWorld) return 0;
    return room->gravityY * room->physicsWorld->PixelsPerMetre();
}

double DampingOf(CInstance* instance)
{
    double damping = 0;
    if (!Physics_GetVariable(instance, PHY_LINEAR_DAMPING, PhysicsWorld(), 30, &damping)) return 0;
    return damping;
}

void Flight::Learn(CInstance* ship, const Body& now)
{
    if (haveLast_ && thrusting_) {
        // v' = (v + dt (g + push)) / (1 + dt c): the push the engine gave in the last frame.
        double dt = FrameTime(), c = DampingOf(ship), g = Gravity();
        double ax = (now.velocity.x * (1 + dt * c) - last_.velocity.x) / dt;
        double ay = (now.velocity.y * (1 + dt * c) - last_.velocity.y) / dt - g;
        double push = std::hypot(ax, ay);
        double r = last_.rotation * kPi / 180;
        double along = ax * std::sin(r) - ay * std::cos(r);
        // Only a push along the nose teaches (a knock against a wall does not).
        if (push > 100 && push < 3000 && along > 0.9 * push) engine_ = 0.8 * engine_ + 0.2 * push;
    }
    last_ = now;
    haveLast_ = true;
}

void Flight::Turn(Hands& hands, double rotation, double wanted)
{
    double error = std::remainder(wanted - rotation, 360.0);
    hands.Hold(key::kRight, error > kTurnStep / 2);
    hands.Hold(key::kLeft, error < -kTurnStep / 2);
}

void Flight::Follow(Hands& hands, CInstance* ship, Point wanted, const FlightLimits& limits)
{
    Body now;
    if (!BodyOf(ship, &now)) return Release(hands);
    Learn(ship, now);
    double speed = std::hypot(wanted.x, wanted.y);
    if (speed > limits.speed) wanted = {wanted.x / speed * limits.speed, wanted.y / speed * limits.speed};
    double ax = kVelocityGain * (wanted.x - now.velocity.x), ay = kVelocityGain * (wanted.y - now.velocity.y);
    double a = std::hypot(ax, ay);
    if (a > limits.accel) ax *= limits.accel / a, ay *= limits.accel / a;
    // The engine must give the acceleration, hold the ship up and make up for the damping.
    double c = DampingOf(ship);
    double tx = ax + c * now.velocity.x, ty = ay - Gravity() + c * now.velocity.y;
    double heading = std::atan2(tx, -ty) * 180 / kPi;
    heading = std::clamp(heading, -limits.tilt, limits.tilt);
    Turn(hands, now.rotation, heading);
    double r = now.rotation * kPi / 180;
    double along = tx * std::sin(r) - ty * std::cos(r);
    duty_ = std::clamp(duty_ + std::max(0.0, along) / engine_, -1.0, 2.0);
    thrusting_ = duty_ >= 0.5;
    if (thrusting_) duty_ -= 1;
    hands.Hold(key::kUp, thrusting_);
}

Point Flight::Approach(CInstance* ship, Point to, const FlightLimits& limits) const
{
    Body now;
    if (!BodyOf(ship, &now)) return {};
    double ex = to.x - now.at.x, ey = to.y - now.at.y, d = std::hypot(ex, ey);
    if (d < 0.5) return {};
    double speed = std::min({limits.speed, std::sqrt(2 * limits.brake * d), 2.5 * d});
    return {ex / d * speed, ey / d * speed};
}

double Flight::Towards(Hands& hands, CInstance* ship, Point to, const FlightLimits& limits)
{
    Follow(hands, ship, Approach(ship, to, limits), limits);
    Body now;
    return BodyOf(ship, &now) ? Distance(now.at, to) : 1e9;
}

void Flight::Rest(Hands& hands, CInstance* ship)
{
    Body now;
    if (BodyOf(ship, &now)) Learn(ship, now), Turn(hands, now.rotation, 0);
    thrusting_ = false;
    duty_ = 0;
    hands.Hold(key::kUp, false);
}

void Flight::Release(Hands& hands)
{
    hands.Hold(key::kUp, false);
    hands.Hold(key::kLeft, false);
    hands.Hold(key::kRight, false);
    thrusting_ = false;
    haveLast_ = false;
    duty_ = 0;
}

} // namespace pilot
