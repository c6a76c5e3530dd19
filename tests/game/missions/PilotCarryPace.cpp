// How the pilot flies with cargo on the hook past corners and rock edges: the ship's drift across its way
// taken out before it speeds on along it, and the ship drawn off the rock the cargo has come near.
#include "tests/game/missions/MissionPilot.h"

#include "runner/instance/Instance.h"

#include <algorithm>
#include <cmath>

namespace pilot {

namespace {
constexpr double kCargoBerth = 8; // pixels kept between the cargo's box and the rock
constexpr double kDrawOff = 70;   // pixels a second the ship is drawn off the rock the cargo is near
} // namespace

Point Pilot::Steady(Point wanted, const FlightLimits& limits) const
{
    // The engine's push is shared between the velocity along the way and across it: a ship come out of a
    // passage fast, turned down a shaft, given the whole push for speed down it, drifts on across into the
    // far wall with the cargo swung out ahead of it. Across first; along only with the push left over.
    double speed = std::hypot(wanted.x, wanted.y);
    if (speed < 1) return wanted;
    double ux = wanted.x / speed, uy = wanted.y / speed;
    double along = body_.velocity.x * ux + body_.velocity.y * uy;
    double across = std::hypot(body_.velocity.x - along * ux, body_.velocity.y - along * uy);
    double budget = limits.accel / Flight::kVelocityGain;
    double spare = across < budget ? std::sqrt(budget * budget - across * across) : 0;
    double allowed = std::max(0.0, along) + spare;
    if (speed <= allowed) return wanted;
    return {ux * allowed, uy * allowed};
}

Point Pilot::OffTheRock() const
{
    CInstance* cargo = Find(GlobalReal("carried_object_id"));
    if (!cargo) return {};
    Box box = BodyBox(cargo);
    Point middle = box.Centre();
    double reach = std::max(box.right - box.left, box.bottom - box.top) / 2 + kCargoBerth;
    if (map.Clearance(middle) >= reach) return {};
    Point free = map.Free(middle, reach, 64);
    double dx = free.x - middle.x, dy = free.y - middle.y, d = std::hypot(dx, dy);
    if (d < 1) return {};
    return {dx / d * kDrawOff, dy / d * kDrawOff};
}

} // namespace pilot
