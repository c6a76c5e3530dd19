// The pilot's flying: the ship's real controls (its nose turned a fixed step a frame by the turn keys, its
// engine pushing along the nose while the thrust key is held) steered so that its velocity follows the one
// wanted. What the engine gives is learnt from what the ship does; gravity and damping are the room's and
// the body's own.
#pragma once
#include "tests/game/missions/PilotHands.h"

class CInstance;

namespace pilot {

struct FlightLimits {
    double speed = 320;    // pixels a second, at most
    double tilt = 150;     // degrees off upright, at most (past 90 the engine pushes the ship down)
    double brake = 260;    // pixels a second per second the pilot plans to stop with
    double accel = 520;    // pixels a second per second asked of the engine beyond holding the ship up, at most
};

class Flight {
public:
    // One frame: the keys held so that the ship's velocity goes towards `wanted` (pixels a second).
    void Follow(Hands& hands, CInstance* ship, Point wanted, const FlightLimits& limits = {});
    // One frame towards a point, arriving at rest; the distance left.
    double Towards(Hands& hands, CInstance* ship, Point to, const FlightLimits& limits = {});
    // The velocity that flies towards a point and stops on it.
    Point Approach(CInstance* ship, Point to, const FlightLimits& limits = {}) const;
    // Nose up and the engine off: what the pilot does once set down.
    void Rest(Hands& hands, CInstance* ship);
    // The keys let go (a new room, a pause).
    void Release(Hands& hands);

private:
    void Learn(CInstance* ship, const Body& now);
    void Turn(Hands& hands, double rotation, double wanted);
    double engine_ = 600; // the engine's push in pixels a second per second, learnt
    double duty_ = 0;     // the thrust owed, carried from frame to frame
    bool thrusting_ = false;
    bool haveLast_ = false;
    Body last_;
};

// The world's downward pull on a body in pixels a second per second, and its linear damping.
double Gravity();
double DampingOf(CInstance* instance);

} // namespace pilot
