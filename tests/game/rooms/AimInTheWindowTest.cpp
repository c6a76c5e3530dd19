// The guns turn to the pointer where the window shows it: in the first mission's first room, in a window whose
// size differs from the view's (the tests' screen is narrower than the view, so the view's picture is drawn
// into a narrower application surface and that surface fitted into the window), the pointer is put over
// room points around the ship, at the window pixels where the picture shows them, and the ship's aim and
// every turret's turn to each point in the next step.
#include "tests/game/harness/GameHarness.h"

#include "platform/window/Window.h"
#include "runner/graphics/GraphicsState.h"
#include "runner/input/InputState.h"
#include "runner/rooms/RoomTable.h"
#include "runner/shell/ShellState.h"
#include "runner/core/ProcessState.h"
#include "tests/game/harness/TestVariables.h"

#include <cmath>

namespace {

constexpr double kAimPi = 3.14159265358979323846;
constexpr int kAimPoints = 16;

// An aim in the ship's convention (degrees clockwise from straight up the screen) folded into -180..180.
double AimFolded(double degrees) { return std::remainder(degrees, 360.0); }

struct AimRun {
    int frame = 0, inRoom = 0, point = 0, aimed = 0;
    bool jumped = false, spaceHeld = false, pending = false;
    int32_t lastRoom = -1;
    // The view's picture in the window: its top-left corner and window pixels a room pixel, across and down.
    double left = 0, top = 0, across = 0, down = 0;
    // The room point the pointer was put over, and where the ship was then.
    double wantX = 0, wantY = 0, shipX = 0, shipY = 0;
    double worst = 0; // the largest miss, in the misses allowed
    std::string worstAt;
};
AimRun* g_aim = nullptr;

// Where the window shows the view's picture: the view (1280 x 720, its port the whole surface) drawn into the
// application surface, and the surface drawn into the window with its aspect kept, centred.
void AimPicture(AimRun& a)
{
    int w = 0, h = 0;
    Window_GetClientSize(&w, &h);
    double surfaceW = g_AppSurface.width, surfaceH = g_AppSurface.height;
    double fit = std::min(w / surfaceW, h / surfaceH);
    a.left = (w - surfaceW * fit) / 2, a.top = (h - surfaceH * fit) / 2;
    a.across = surfaceW * fit / 1280, a.down = surfaceH * fit / 720;
}

void AimFrame()
{
    using namespace kit;
    AimRun& a = *g_aim;
    if (++a.frame > 3000) g_Process.run.run = false;
    if (a.spaceHeld) IO_OnKeyUp(vk_space), a.spaceHeld = false;
    int32_t room = Room_CurrentIndex();
    if (room != a.lastRoom) a.lastRoom = room, a.inRoom = 0;
    ++a.inRoom;
    if (!a.jumped) {
        if (room == FrontEnd) g_Core.pendingRoom = rm_Mar_2_a, a.jumped = true;
        return;
    }
    if (room != rm_Mar_2_a || !instance_exists(obj_Player)) return;
    if (Value(global.PAUSED).Real() > 0.5) {
        // A tutorial message stands: Space takes it away; the ship aims only while the game runs.
        if (a.inRoom % 10 == 5) IO_OnKeyDown(vk_space, false), a.spaceHeld = true;
        a.pending = false;
        return;
    }
    Value ship = instance_find(obj_Player, 0);
    if (a.pending) {
        double want = AimFolded(std::atan2(a.wantY - a.shipY, a.wantX - a.shipX) * 180 / kAimPi + 90);
        // The pointer lands on whole window pixels and is mapped to whole room pixels: the aim may miss the
        // point by two and a half room pixels.
        double allowed = std::atan2(2.5, std::hypot(a.wantX - a.shipX, a.wantY - a.shipY)) * 180 / kAimPi;
        std::vector<double> aims = {Value(of(ship)[gun_target_Angle]).Real()};
        Value turrets = of(ship)[turret_list];
        for (int i = 0; i < array_length_1d(turrets).Int(); ++i) aims.push_back(Value(of(turrets[i])[gun_target_Angle]).Real());
        for (size_t i = 0; i < aims.size(); ++i) {
            double off = std::fabs(AimFolded(aims[i] - want)) / allowed;
            if (off > a.worst)
                a.worst = off, a.worstAt = "point " + std::to_string(a.point - 1) + (i ? ", turret " + std::to_string(i - 1) : ", the ship") +
                                           ": aim " + std::to_string(aims[i]) + " for " + std::to_string(want);
        }
        a.aimed += aims.size() > 1 ? 1 : 0;
        a.pending = false;
    }
    if (a.point == kAimPoints) g_Process.run.run = false;
    if (a.inRoom < 60 || a.point == kAimPoints) return;
    // The next point, 160 or 320 pixels across from the ship in one of eight directions (and 0.6 of that up
    // or down, inside the view); the pointer over it as this frame's picture shows it.
    AimPicture(a);
    a.shipX = Value(of(ship)[x]).Real(), a.shipY = Value(of(ship)[y]).Real();
    double angle = (a.point % 8) * kAimPi / 4, reach = a.point < 8 ? 160 : 320;
    a.wantX = a.shipX + reach * std::cos(angle), a.wantY = a.shipY + reach * 0.6 * std::sin(angle);
    double vx = Value(view_xview[0]).Real(), vy = Value(view_yview[0]).Real();
    IO_OnMouseMove(int(std::lround(a.left + (a.wantX - vx) * a.across)), int(std::lround(a.top + (a.wantY - vy) * a.down)));
    a.pending = true;
    ++a.point;
}

} // namespace

class AimInTheWindow : public GameHarness {};

TEST_F(AimInTheWindow, TheGunsTurnToThePointerOverTheScaledPicture)
{
    Drawing();
    AimRun run;
    g_aim = &run;
    g_MainLoopTestSeam.frameEnd = AimFrame;
    RunFile(VEXA_BINARY_DIR "/game/data.win");
    g_aim = nullptr;
    // The window differs from the view: the test is about a scaled picture.
    EXPECT_TRUE(run.across != 1 || run.down != 1) << "the picture is not scaled";
    EXPECT_EQ(run.aimed, kAimPoints) << "points aimed at with the turrets there";
    EXPECT_LE(run.worst, 1.0) << run.worstAt;
}
