// A pilot that flies a mission by what the window shows, as a new player would: it finds its ship by the
// hull and the nose, the walls by their rock, the live targets by their red and white rings, the objective by
// the HUD's pointer and marker, and its own motion by the stars going by; it answers only with keys and the
// mouse: thrust, turn, aim at a target and hold the gun, and Space for a tutorial message. It reads nothing
// of the game but the pixels.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "tests/game/window/WindowPicture.h"

// What the pilot holds down until its next look, and the one-off presses it asks for.
struct PilotHands {
    bool thrust = false, left = false, right = false, fire = false;
    bool dismiss = false; // tap Space
    int mouseX = 640, mouseY = 360;
};

// What one picture shows the pilot, in window pixels.
struct PilotSight {
    bool ship = false;
    double shipX = 0, shipY = 0, headingX = 0, headingY = -1; // the heading: from the hull's middle to the nose
    bool message = false;       // a tutorial message stands on the screen (the game waits for Space)
    bool outOfFlight = false;   // no mission room: a light screen (a result screen) or a dark one (a fade)
    bool resultScreen = false;  // the light grey of the screens between the missions
    std::vector<std::pair<double, double>> targets;
    bool pointer = false, marker = false;
    double pointerX = 0, pointerY = 0, markerX = 0, markerY = 0;
    std::vector<std::pair<int, int>> stars;
    std::vector<std::pair<int, int>> walls; // wall pixels, one in every few
};

PilotSight Pilot_See(const WindowPicture& picture);

class SightPilot {
public:
    // The pilot looks once every so many frames.
    explicit SightPilot(int framesPerLook) : framesPerLook_(framesPerLook) {}

    // One look: what to hold until the next one.
    PilotHands Look(const WindowPicture& picture);
    // What the last look made of the picture, for a failure's message.
    std::string Status() const;
    const PilotSight& Sight() const { return sight_; }

private:
    void Track(const PilotSight& now);
    void Fly(PilotHands& hands);

    int framesPerLook_;
    PilotSight sight_, last_;
    bool tracking_ = false;
    int lastShiftX_ = 0, lastShiftY_ = 0, guessed_ = 0; // the stars' last shift, looks it was guessed
    double camX_ = 0, camY_ = 0;                    // the view's travel since tracking began (room pixels)
    std::vector<std::pair<double, double>> trail_; // the ship's last places in room pixels
    bool goalKnown_ = false;
    double goalX_ = 0, goalY_ = 0; // the objective last seen, in room pixels
    int looks_ = 0, messageLooks_ = 0;
    PilotHands held_;
    std::string doing_;
};
