// What the sight pilot holds down until its next look, and the one-off presses it asks for: the keys and
// the mouse a player has, in window pixels.
#pragma once

struct PilotHands {
    bool thrust = false, left = false, right = false, fire = false;
    bool dismiss = false; // tap Space
    bool letGo = false;   // tap Down: the chain's hook lets its load go
    int mouseX = 640, mouseY = 360;
};
