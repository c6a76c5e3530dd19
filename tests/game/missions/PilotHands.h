// The mission pilot's only way to act on the game: keys held or tapped, the mouse moved over a room point
// and its buttons pressed, all reported to the runner's input layer as the window reports them. A cut
// (test-only) drops the ship's thrust keys or its fire buttons before they reach the game, or leaves the
// doors unable to open (DoorsCut.h), so that a run shows which missions need them.
#pragma once
#include <cstdint>
#include <map>

#include "tests/game/missions/PilotWorld.h"

namespace pilot {

// The keys the pilot plays (the codes the game's code uses).
namespace key {
constexpr int32_t kEnter = 13, kEscape = 27, kSpace = 32, kLeft = 37, kUp = 38, kRight = 39, kDown = 40, kW = 87;
}

struct Cut {
    bool thrust = false; // the thrust keys never reach the game
    bool guns = false;   // nor do the fire buttons
    bool doors = false;  // no door a puzzle opens can open (the hands are whole)
};

class Hands {
public:
    explicit Hands(Cut cut = {}) : cut_(cut) {}

    // Held down from now until let go (a change is reported once).
    void Hold(int32_t vk, bool down);
    // Pressed now and let go at the next frame's end.
    void Tap(int32_t vk);
    // The mouse moved to the window pixel over the room point.
    void Point(pilot::Point room);
    // The mouse moved there and the left button pressed, let go at the next frame's end.
    void Click(pilot::Point room);
    // The fire buttons held or let go (left: the guns, right: the secondary weapon) where the mouse is.
    void Fire(bool left, bool right);
    // Every key and button let go.
    void LetGo();
    // At each frame's end, before anything new is pressed: what was tapped or clicked is let go.
    void EndFrame();

    bool Held(int32_t vk) const;
    bool Firing() const { return fireLeft_; } // the guns' button held
    const Cut& cut() const { return cut_; }

private:
    bool Blocked(int32_t vk) const;
    Cut cut_;
    std::map<int32_t, bool> held_;
    int32_t tapped_ = -1;
    bool clicked_ = false;
    bool fireLeft_ = false, fireRight_ = false;
    int32_t mouseX_ = 0, mouseY_ = 0;
};

// The window pixel under a room point, by the runner's own mapping of the mouse.
void WindowPixel(pilot::Point room, int32_t* x, int32_t* y);

} // namespace pilot
