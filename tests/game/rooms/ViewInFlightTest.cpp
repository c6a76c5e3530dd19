// The view in flight, as a player sees it: the ship of the old draft of rm_Cer_4_a dives to the room's
// lower part and climbs back at full thrust with the keys, and every drawn frame shows it well inside the
// view, which moves with it without jumps.
#include "tests/game/harness/GameHarness.h"

#include "runner/input/InputState.h"
#include "runner/rooms/RoomTable.h"
#include "runner/shell/ShellState.h"
#include "runner/core/ProcessState.h"
#include "tests/game/harness/TestVariables.h"

#include <cmath>

namespace {

// The room flown: one open from the spawn straight down to its lower part and back, the old draft of
// rm_Cer_4_a, which no mission offers and nobody lays out (the laid-out mission rooms have rock under their spawns).
const int32_t kRoom = rm_Cer_4_a_OLD;

// What the flight holds down.
struct PilotControls {
    bool thrust = false, left = false;
};

// A held key pressed or let go, only when it changes, as the window reports it.
void PilotHold(bool& held, bool want, int vk)
{
    if (held == want) return;
    if (want) IO_OnKeyDown(vk, false);
    else IO_OnKeyUp(vk);
    held = want;
}

void PilotLetGo(PilotControls& p)
{
    PilotHold(p.thrust, false, vk_up);
    PilotHold(p.left, false, vk_left);
}

// The way into the room flown, a frame at a time: from the front end straight to the room, and there the
// frames counted and every tutorial message dismissed with Space; true in the room's frames.
struct RoomJump {
    int inRoom = 0;
    bool jumped = false, spaceHeld = false;
    int32_t lastRoom = -1;

    bool InRoom(int32_t flown)
    {
        using namespace kit;
        if (spaceHeld) IO_OnKeyUp(vk_space), spaceHeld = false;
        int32_t room = Room_CurrentIndex();
        if (room != lastRoom) lastRoom = room, inRoom = 0;
        ++inRoom;
        if (!jumped) {
            if (room == FrontEnd) g_Core.pendingRoom = flown, jumped = true;
            return false;
        }
        if (room != flown) return false;
        if (inRoom % 10 == 5) IO_OnKeyDown(vk_space, false), spaceHeld = true; // a tutorial message's dismissal
        return true;
    }
};

struct ViewFlight : PilotControls, RoomJump {
    int frame = 0, phase = 0;
    double lastViewX = 0, lastViewY = 0, lastShipX = 0, lastShipY = 0;
    int checked = 0, outside = 0, jumps = 0;
    double fastestClimb = 0, lowest = 0;
    std::string firstOutside, firstJump, trace;
};
ViewFlight* g_flight = nullptr;

// The ship's angle folded into 0..360 (0 nose up, 180 nose down).
double Heading(double rotation) { return std::fmod(std::fmod(rotation, 360.0) + 360.0, 360.0); }

void ViewFlightFrame()
{
    using namespace kit;
    ViewFlight& f = *g_flight;
    if (++f.frame > 4000) g_Process.run.run = false;
    if (!f.InRoom(kRoom)) return;
    if (!instance_exists(obj_Player)) return PilotLetGo(f);
    Value ship = instance_find(obj_Player, 0);
    double x = Value(of(ship)[phy_position_x]).Real(), y = Value(of(ship)[phy_position_y]).Real();
    double heading = Heading(Value(of(ship)[phy_rotation]).Real());
    double vx = Value(view_xview[0]).Real(), vy = Value(view_yview[0]).Real();
    double w = Value(view_wview[0]).Real(), h = Value(view_hview[0]).Real();
    // What this frame drew: the ship's place in the view (its body reaches about 25 pixels from its
    // centre), and how far the view moved against how far the ship did.
    if (f.inRoom > 10) {
        ++f.checked;
        if (x - vx < 25 || x - vx > w - 25 || y - vy < 25 || y - vy > h - 25) {
            if (!f.outside++) f.firstOutside = "frame " + std::to_string(f.inRoom) + " ship at " + std::to_string(int(x - vx)) + "," + std::to_string(int(y - vy)) + " in the view";
        }
        double viewStep = std::hypot(vx - f.lastViewX, vy - f.lastViewY), shipStep = std::hypot(x - f.lastShipX, y - f.lastShipY);
        if (viewStep > shipStep + 30 && !f.jumps++)
            f.firstJump = "frame " + std::to_string(f.inRoom) + ": the view moved " + std::to_string(int(viewStep)) + ", the ship " + std::to_string(int(shipStep));
        if (f.phase == 3) f.fastestClimb = std::max(f.fastestClimb, f.lastShipY - y);
    }
    f.lastViewX = vx, f.lastViewY = vy, f.lastShipX = x, f.lastShipY = y;
    f.lowest = std::max(f.lowest, y);
    if (f.inRoom < 20) return;
    // The flight: nose down, a dive with thrust, nose up, a climb with thrust to the top.
    bool left = false, thrust = false;
    switch (f.phase) {
    case 0: // turning down
        left = true;
        if (std::fabs(heading - 180) < 8) f.phase = 1;
        break;
    case 1: // diving
        thrust = true;
        if (y > Value(room_height).Real() - 1300) f.phase = 2;
        break;
    case 2: // turning up, still falling
        left = true;
        if (heading < 8 || heading > 352) f.phase = 3;
        break;
    case 3: // climbing
        thrust = true;
        if (y < 500) f.phase = 4;
        break;
    default: g_Process.run.run = false;
    }
    PilotHold(f.left, left, vk_left);
    PilotHold(f.thrust, thrust, vk_up);
}

} // namespace

class ViewInFlight : public GameHarness {};

TEST_F(ViewInFlight, ADivingAndClimbingShipStaysWellInsideTheViewThatMovesWithIt)
{
    Drawing();
    ViewFlight flight;
    g_flight = &flight;
    g_MainLoopTestSeam.frameEnd = ViewFlightFrame;
    RunFile(VEXA_BINARY_DIR "/game/data.win");
    g_flight = nullptr;
    EXPECT_EQ(flight.phase, 4) << "lowest " << flight.lowest << "\n" << console.substr(console.size() > 3000 ? console.size() - 3000 : 0);
    EXPECT_GT(flight.checked, 200);
    EXPECT_GT(flight.fastestClimb, 14); // pixels a frame: faster than the camera alone keeps up with
    EXPECT_EQ(flight.outside, 0) << flight.firstOutside;
    EXPECT_EQ(flight.jumps, 0) << flight.firstJump;
}

namespace {

// The first mission's first room with the pointer thrown about: the ship lifts off, hovers and sinks, while
// the pointer jumps from corner to corner of the window every half second, which swings the camera's look
// towards it. Each drawn frame's view step is measured against the ship's.
struct PointerSweep : RoomJump {
    int frame = 0, checked = 0, jumps = 0, corner = 0;
    bool thrust = false;
    double lastViewX = 0, lastViewY = 0, lastShipX = 0, lastShipY = 0, largest = 0;
    std::string firstJump;
};
PointerSweep* g_sweep = nullptr;

void PointerSweepFrame()
{
    using namespace kit;
    PointerSweep& f = *g_sweep;
    if (++f.frame > 3000) g_Process.run.run = false;
    if (!f.InRoom(rm_Mar_2_a)) return;
    if (!instance_exists(obj_Player)) return;
    Value ship = instance_find(obj_Player, 0);
    double x = Value(of(ship)[phy_position_x]).Real(), y = Value(of(ship)[phy_position_y]).Real();
    double vx = Value(view_xview[0]).Real(), vy = Value(view_yview[0]).Real();
    if (f.inRoom > 10 && !Value(global.PAUSED).Real()) {
        ++f.checked;
        double viewStep = std::hypot(vx - f.lastViewX, vy - f.lastViewY), shipStep = std::hypot(x - f.lastShipX, y - f.lastShipY);
        f.largest = std::max(f.largest, viewStep - shipStep);
        if (viewStep > shipStep + 12 && !f.jumps++)
            f.firstJump = "frame " + std::to_string(f.inRoom) + ": the view moved " + std::to_string(int(viewStep)) + ", the ship " + std::to_string(int(shipStep));
    }
    f.lastViewX = vx, f.lastViewY = vy, f.lastShipX = x, f.lastShipY = y;
    if (f.inRoom % 15 == 0) {
        const int corners[4][2] = {{40, 40}, {1240, 680}, {1240, 40}, {40, 680}};
        ++f.corner;
        IO_OnMouseMove(corners[f.corner % 4][0], corners[f.corner % 4][1]);
    }
    // Up for a second, then let fall for a second, over and over.
    bool thrust = (f.inRoom / 30) % 2 == 0;
    if (thrust != f.thrust) (thrust ? IO_OnKeyDown(vk_up, false) : IO_OnKeyUp(vk_up)), f.thrust = thrust;
    if (f.inRoom > 900) g_Process.run.run = false;
}

} // namespace

TEST_F(ViewInFlight, ThePointerThrownAboutSwingsTheViewWithoutAJump)
{
    Drawing();
    PointerSweep sweep;
    g_sweep = &sweep;
    g_MainLoopTestSeam.frameEnd = PointerSweepFrame;
    RunFile(VEXA_BINARY_DIR "/game/data.win");
    g_sweep = nullptr;
    EXPECT_GT(sweep.checked, 300);
    EXPECT_GT(sweep.corner, 20);
    EXPECT_EQ(sweep.jumps, 0) << sweep.firstJump;
    std::printf("the view's largest step beyond the ship's: %.1f pixels\n", sweep.largest);
}
