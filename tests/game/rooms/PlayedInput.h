// Key and mouse input played in as the window would report it, for the tests that walk the game's menus: a
// key or the left button pressed now and let go at the frame's end, the window pixel under a room point, the
// menu of a chain that has the control, and the steps of the road a new player takes (a new campaign from
// the title, the map's first region and its mission pop-up, the ship at the touch objective).
#pragma once
#include "tests/game/harness/GameHarness.h"

#include "runner/input/InputState.h"
#include "tests/game/harness/TestVariables.h"

#include <algorithm>
#include <utility>

// What is held down until the frame's end.
struct PlayedInput {
    int keyHeld = -1;
    bool buttonHeld = false;
    int32_t heldX = 0, heldY = 0;
};

// The window pixel under the room point, found by stepping through the runner's own mapping from a first
// guess, for at most `rounds` steps.
inline std::pair<int32_t, int32_t> WindowPixelOf(int32_t atX, int32_t atY, int32_t fromX, int32_t fromY, int rounds)
{
    using namespace kit;
    int32_t dx = fromX, dy = fromY;
    for (int k = 0; k < rounds; ++k) {
        g_Input.io.deviceX[0] = dx;
        g_Input.io.deviceY[0] = dy;
        int32_t rx = Value(mouse_x).Int(), ry = Value(mouse_y).Int();
        if (rx == atX && ry == atY) break;
        dx += atX > rx ? std::max(1, (atX - rx) / 2) : atX < rx ? std::min(-1, (atX - rx) / 2) : 0;
        dy += atY > ry ? std::max(1, (atY - ry) / 2) : atY < ry ? std::min(-1, (atY - ry) / 2) : 0;
    }
    return {dx, dy};
}

// The same, guessed first at the room point itself.
inline std::pair<int32_t, int32_t> PlayedPixel(int32_t atX, int32_t atY) { return WindowPixelOf(atX, atY, atX, atY, 16); }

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

// The title's confirm, then down the menu chain: the new-campaign entry of the main menu, then the first
// entry of each choice (the save slot, the easy difficulty, the first campaign). `inRoom` counts the frames
// since the title room began.
inline void PlayedNewCampaign(PlayedInput& in, int inRoom)
{
    using namespace kit;
    if (inRoom == 10) PlayedClick(in, 640, 360);
    if (inRoom < 16 || inRoom % 4 != 0) return;
    for (int32_t object : {obj_Menu_Save_Slot_Select, obj_Menu_Difficulty, obj_Menu_Campaign_Select})
        if (PlayedMenuOn(object) != noone) return PlayedKey(in, vk_enter);
    Value main = PlayedMenuOn(obj_Main_Menu);
    if (main == noone) return;
    PlayedKey(in, Value(of(main)[selected]).Real() + Value(of(main)[menu_offset]).Real() == 1 ? vk_enter : vk_down);
}

// On the campaign map: the mission pop-up's launch where one is open (gives true), else nothing.
inline bool PlayedMissionPopUp(PlayedInput& in)
{
    using namespace kit;
    if (!instance_exists(obj_Campaign_Message_Mission)) return false;
    Value popUp = instance_find(obj_Campaign_Message_Mission, 0);
    PlayedClick(in, (Value(of(popUp)[miss_x1]).Int() + Value(of(popUp)[miss_x2]).Int()) / 2,
                (Value(of(popUp)[miss_y1]).Int() + Value(of(popUp)[miss_y2]).Int()) / 2);
    return true;
}

// On the campaign map: the first region (its placed instance) clicked.
inline void PlayedFirstRegion(PlayedInput& in)
{
    using namespace kit;
    if (instance_exists(108394)) PlayedClick(in, Value(of(108394)[x]).Int(), Value(of(108394)[y]).Int());
}

// The ship placed on the touch objective (a mission room's far end), where there is one.
inline void PlayedShipToTouch()
{
    using namespace kit;
    if (!instance_exists(obj_Objective_Touch)) return;
    Value touch = instance_find(obj_Objective_Touch, 0);
    WITH(obj_Player)
    {
        phy_position_x = of(touch)[x];
        phy_position_y = of(touch)[y];
    }
}
