// What one picture of the window shows the pilot, in window pixels: its ship (by the hull and the nose, or
// by its own health bar where a machine's body hides them), a tutorial message, a result screen, live
// targets (by their rings), guns that fight (by their health bars), the HUD's objective pointer and marker,
// the stars, and the rock.
#pragma once
#include <utility>
#include <vector>

#include "tests/game/window/WindowPicture.h"

struct PilotSight {
    bool ship = false;
    double shipX = 0, shipY = 0, headingX = 0, headingY = -1; // the heading: from the hull's middle to the nose
    // The ship's own health bar (drawn over everything, so seen where a machine's body hides the hull), and
    // where it puts the ship: under its middle.
    bool shipBar = false;
    double barShipX = 0, barShipY = 0;
    bool message = false;       // a tutorial message stands on the screen (the game waits for Space)
    bool resultScreen = false;  // the light grey of the screens between the missions
    std::vector<std::pair<double, double>> targets;
    bool pointer = false, marker = false;
    double pointerX = 0, pointerY = 0, markerX = 0, markerY = 0;
    std::vector<std::pair<int, int>> stars;
    std::vector<std::pair<int, int>> walls; // wall pixels, one in every few
    std::vector<std::pair<double, double>> cells; // a power cell's glowing band
    std::vector<std::pair<double, double>> bars;  // the green of a gun's health bar (shown while it fights)
};

PilotSight Pilot_See(const WindowPicture& picture);
