// The pilot's keys and mouse, reported to the runner's input layer.
#include "tests/game/missions/PilotHands.h"

#include "runner/input/InputState.h"
#include "tests/game/rooms/PlayedInput.h"

#include <cmath>

namespace pilot {

void WindowPixel(pilot::Point room, int32_t* x, int32_t* y)
{
    // The search moves the frame's mouse to read the room point it maps to: it is put back, so that the
    // game sees only what the input layer reports.
    int32_t keepX = g_Input.io.deviceX[0], keepY = g_Input.io.deviceY[0];
    auto [px, py] = WindowPixelOf(int32_t(std::lround(room.x)), int32_t(std::lround(room.y)), keepX, keepY, 24);
    g_Input.io.deviceX[0] = keepX;
    g_Input.io.deviceY[0] = keepY;
    *x = px;
    *y = py;
}

// Checked on presses and releases alike, so a cut key reaches the game as neither.
bool Hands::Blocked(int32_t vk) const { return cut_.thrust && (vk == key::kUp || vk == key::kW); }

void Hands::Hold(int32_t vk, bool down)
{
    // A key never held starts as false here, so letting it go first reports nothing.
    bool& held = held_[vk];
    if (held == down) return;
    // Recorded before the cut is looked at, so Held answers true even for a thrust key the game
    // never sees.
    held = down;
    if (Blocked(vk)) return;
    if (down) IO_OnKeyDown(vk, false);
    else IO_OnKeyUp(vk);
}

bool Hands::Held(int32_t vk) const
{
    auto it = held_.find(vk);
    return it != held_.end() && it->second;
}

void Hands::Tap(int32_t vk)
{
    // One tap a frame; a held key is left alone, since EndFrame's release would lift it while
    // held_ still had it down.
    if (Held(vk) || tapped_ >= 0) return;
    if (!Blocked(vk)) IO_OnKeyDown(vk, false);
    tapped_ = vk;
}

void Hands::Point(pilot::Point room)
{
    WindowPixel(room, &mouseX_, &mouseY_);
    IO_OnMouseMove(mouseX_, mouseY_);
}

void Hands::Click(pilot::Point room)
{
    // Click and Fire share the left button, so a click is dropped while either has it down.
    if (clicked_ || fireLeft_) return;
    Point(room);
    IO_OnMouseDown(1, mouseX_, mouseY_);
    clicked_ = true;
}

void Hands::Fire(bool left, bool right)
{
    // Under the cut a request to fire becomes a release, so Firing stays false.
    left = left && !cut_.guns;
    right = right && !cut_.guns;
    // During a click fireLeft_ keeps its old value, so a Fire call after EndFrame still finds the
    // change and reports it.
    if (left != fireLeft_ && !clicked_) {
        if (left) IO_OnMouseDown(1, mouseX_, mouseY_);
        else IO_OnMouseUp(1, mouseX_, mouseY_);
        fireLeft_ = left;
    }
    if (right != fireRight_) {
        if (right) IO_OnMouseDown(2, mouseX_, mouseY_);
        else IO_OnMouseUp(2, mouseX_, mouseY_);
        fireRight_ = right;
    }
}

void Hands::LetGo()
{
    // Hold only rewrites entries already in the map, so the loop stays valid.
    for (auto& [vk, down] : held_)
        if (down) Hold(vk, false);
    Fire(false, false);
}

void Hands::EndFrame()
{
    if (tapped_ >= 0) {
        if (!Blocked(tapped_)) IO_OnKeyUp(tapped_);
        tapped_ = -1;
    }
    if (clicked_) {
        IO_OnMouseUp(1, mouseX_, mouseY_);
        clicked_ = false;
    }
}

} // namespace pilot
