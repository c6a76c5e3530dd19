// A pilot that flies a mission room with the ship's own controls: it reads where the ship, the targets and
// the touch objective are, and answers only with key and mouse events as the window would report them
// (thrust, turn, the mouse's aim and the left button's fire).
#pragma once
#include "tests/game/harness/GameHarness.h"

#include "runner/input/InputState.h"
#include "tests/game/harness/TestVariables.h"
#include "tests/game/rooms/PlayedInput.h"

#include <algorithm>
#include <cmath>
#include <utility>

// What the pilot holds down.
struct PilotControls {
    bool thrust = false, left = false, right = false, firing = false;
    int32_t mouseX = 0, mouseY = 0;
};

// The window pixel under the room point, guessed first where the mouse is now.
inline std::pair<int32_t, int32_t> PilotPixel(double atX, double atY)
{
    return WindowPixelOf(int32_t(std::lround(atX)), int32_t(std::lround(atY)), g_Input.io.deviceX[0], g_Input.io.deviceY[0], 24);
}

// A held key pressed or let go, only when it changes, as the window reports it.
inline void PilotHold(bool& held, bool want, int vk)
{
    if (held == want) return;
    if (want) IO_OnKeyDown(vk, false);
    else IO_OnKeyUp(vk);
    held = want;
}

inline void PilotLetGo(PilotControls& p)
{
    PilotHold(p.thrust, false, vk_up);
    PilotHold(p.left, false, vk_left);
    PilotHold(p.right, false, vk_right);
    if (p.firing) IO_OnMouseUp(1, p.mouseX, p.mouseY), p.firing = false;
}

// One step of flying: the nearest target left (else the touch objective) is the goal; the ship turns its
// nose along the push it needs and thrusts when it points there; the mouse rests on the target, the left
// button held once it is in range.
inline void PilotFly(PilotControls& p)
{
    using namespace kit;
    if (!instance_exists(obj_Player)) return PilotLetGo(p);
    Value ship = instance_find(obj_Player, 0);
    double sx = 0, sy = 0, vx = 0, vy = 0, rot = 0;
    WITH(ship)
    {
        sx = Value(phy_position_x).Real();
        sy = Value(phy_position_y).Real();
        vx = Value(phy_speed_x).Real();
        vy = Value(phy_speed_y).Real();
        rot = Value(phy_rotation).Real();
    }
    Value target = noone;
    if (instance_exists(obj_Target)) {
        double best = 1e18;
        WITH(obj_Target)
        {
            double d = std::hypot(Value(x).Real() - sx, Value(y).Real() - sy);
            if (d < best) best = d, target = id;
        }
    }
    double gx = sx, gy = sy;
    bool shoot = false;
    if (target != noone) {
        double tx = Value(of(target)[x]).Real(), ty = Value(of(target)[y]).Real();
        // A hovering point above the target and a little to the ship's side of it.
        gx = tx + (sx < tx ? -140 : 140);
        gy = ty - 160;
        shoot = std::hypot(tx - sx, ty - sy) < 640;
        auto [mx, my] = PilotPixel(tx, ty);
        p.mouseX = mx, p.mouseY = my;
    } else if (instance_exists(obj_Objective_Touch)) {
        Value touch = instance_find(obj_Objective_Touch, 0);
        gx = Value(of(touch)[x]).Real();
        gy = Value(of(touch)[y]).Real();
        auto [mx, my] = PilotPixel(gx, gy);
        p.mouseX = mx, p.mouseY = my;
    }
    IO_OnMouseMove(p.mouseX, p.mouseY);
    if (shoot && !p.firing) IO_OnMouseDown(1, p.mouseX, p.mouseY), p.firing = true;
    if (!shoot && p.firing) IO_OnMouseUp(1, p.mouseX, p.mouseY), p.firing = false;

    // The push wanted: towards the goal, against the speed, and up against the fall.
    double ex = std::clamp(gx - sx, -400.0, 400.0), ey = std::clamp(gy - sy, -400.0, 400.0);
    double ax = ex * 0.03 - vx * 0.5, ay = ey * 0.03 - vy * 0.5 - 1.0;
    double want = std::atan2(ax, -ay) * 180.0 / M_PI; // the nose (sin, -cos) along the push
    want = std::clamp(want, -60.0, 60.0);             // never further than a steep bank
    double err = std::remainder(want - rot, 360.0);
    PilotHold(p.right, err > 2, vk_right);
    PilotHold(p.left, err < -2, vk_left);
    bool along = std::fabs(err) < 35 && ay < 0.3;
    PilotHold(p.thrust, along, vk_up);
}
