// The sight pilot's flying: from the ship's place in the room look after look (and so its speed) and its
// nose, the turn and thrust keys that take it towards a point and stop it there. The ship turns a fixed
// step a frame while a turn key is held, its engine pushes along the nose while thrust is held, and the
// room pulls it down.
#pragma once
#include "tests/game/window/SightHands.h"

struct FlightPace {
    double speed = 260; // pixels a second, at most
    double tilt = 60;   // degrees off upright, at most
    double brake = 200; // pixels a second per second to stop with
    double accel = 400; // pixels a second per second to change the velocity by, at most
};

class SightFlight {
public:
    // The ship's place (room pixels) and its nose's direction this look, `seconds` after the last look.
    void Seen(double x, double y, double noseX, double noseY, double seconds);
    // No place this look (a message, a fade): the speed is learnt afresh.
    void Lost() { places_ = 0; }
    // The keys towards the point this look; the distance left.
    double Towards(PilotHands& hands, double x, double y, const FlightPace& pace = {});
    // The keys that make the ship's velocity the one wanted (pixels a second).
    void Follow(PilotHands& hands, double wantX, double wantY, const FlightPace& pace = {});
    double X() const { return x_; }
    double Y() const { return y_; }
    double SpeedX() const { return vx_; }
    double SpeedY() const { return vy_; }

private:
    double lookSeconds_ = 0.1; // the time between the last two looks
    int places_ = 0;
    double x_ = 0, y_ = 0, vx_ = 0, vy_ = 0, noseX_ = 0, noseY_ = -1;
    double duty_ = 0;
};
