// Key and mouse input played in as the window would report it, for the tests that walk the game's menus: a
// key or the left button pressed now and let go at the frame's end, the window pixel under a room point, and
// the menu of a chain that has the control.
#pragma once
#include "tests/game/harness/GameHarness.h"

#include "runner/instance/input/IOState.h"
#include "tests/game/harness/TestVariables.h"

#include <algorithm>
#include <utility>

// What is held down until the frame's end.
struct PlayedInput {
    int keyHeld = -1;
    bool buttonHeld = false;
    int32_t heldX = 0, heldY = 0;
};

// The window pixel under the room point, found by stepping through the runner's own mapping.
inline std::pair<int32_t, int32_t> PlayedPixel(int32_t atX, int32_t atY)
{
    using namespace kit;
    int32_t dx = atX, dy = atY;
    for (int k = 0; k < 16; ++k) {
        g_IO.deviceX[0] = dx;
        g_IO.deviceY[0] = dy;
        int32_t rx = Value(mouse_x).Int(), ry = Value(mouse_y).Int();
        if (rx == atX && ry == atY) break;
        dx += atX > rx ? std::max(1, (atX - rx) / 2) : atX < rx ? std::min(-1, (atX - rx) / 2) : 0;
        dy += atY > ry ? std::max(1, (atY - ry) / 2) : atY < ry ? std::min(-1, (atY - ry) / 2) : 0;
    }
    return {dx, dy};
}

// A key pressed now.
inline void PlayedKey(PlayedInput& in, int vk)
{
    IO_OnKeyDown(vk, false);
    in.keyHeld = vk;
}

// The left button pressed over the room point now.
inline void PlayedClick(PlayedInput& in, int32_t atX, int32_t atY)
{
    auto [dx, dy] = PlayedPixel(atX, atY);
    IO_OnMouseMove(dx, dy);
    IO_OnMouseDown(1, dx, dy);
    in.buttonHeld = true;
    in.heldX = dx;
    in.heldY = dy;
}

// What was pressed in the last frame let go.
inline void PlayedRelease(PlayedInput& in)
{
    if (in.keyHeld >= 0) IO_OnKeyUp(in.keyHeld), in.keyHeld = -1;
    if (in.buttonHeld) IO_OnMouseUp(1, in.heldX, in.heldY), in.buttonHeld = false;
}

// The menu that has the control, if any: the last of the chain that is on.
inline kit::Value PlayedMenuOn(int32_t object)
{
    using namespace kit;
    Value on = noone;
    WITH(object)
    {
        if (Value(AM_ON).Real() == 1) on = id;
    }
    return on;
}
