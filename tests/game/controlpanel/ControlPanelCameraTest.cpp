// The mission camera: bounds from the room and the view, the clamp, the ease towards the ship, the shake
// and its decay.
#include "tests/game/controlpanel/ControlPanelFixture.h"

namespace {

void View(fixtures::RoomDef& room, int width, int height)
{
    room.views[0].visible = true;
    room.views[0].width = room.views[0].portWidth = width;
    room.views[0].height = room.views[0].portHeight = height;
}

} // namespace

// Room 1 is 1000 wide under a view 1280 wide, room 2 is 3840 x 2560 under 800 x 480: the mission room's
// start arms alarm 3, which switches the camera on; the step keeps it inside the bounds.
TEST_F(ControlPanelTest, MissionRoomsBoundTheCameraByTheRoomAndTheView)
{
    FrontEnd(3, [](int index, fixtures::RoomDef& room) {
        if (index == 1) room.width = 1000, room.height = 720, View(room, 1280, 720);
        if (index == 2) room.width = 3840, room.height = 2560, View(room, 800, 480);
    });
    struct Seen {
        double alarm = 0, right = 0, bottom = 0;
        std::vector<double> cameraX, viewX;
        double bigRight = 0, bigBottom = 0, bigLeft = -1, bigTop = -1, centred = -1, moved = 0, still = 0;
    } seen;
    int entered = 0, big = 0;
    OnCreate([] { MissionRooms(); });
    Steps([&](int step, int in) {
        Value p = Panel();
        if (in == 0) {
            global.IN_MISSION = 1;
            global.player_pos_x = 500;
            global.player_pos_y = 360;
            global.Cam_Dir = 0;
            global.Cam_Dist = 0;
            room_goto(1);
            return;
        }
        if (in == 1) {
            if (++entered == 1) {
                seen.right = Value(of(p)[cam_bound_right]).Real();
                seen.bottom = Value(of(p)[cam_bound_bottom]).Real();
            }
            if (entered >= 2 && entered <= 4) {
                seen.cameraX.push_back(Value(of(p)[camera_x]).Real());
                seen.viewX.push_back(Value(view_xview[0]).Real());
            }
            if (entered == 4) {
                global.player_pos_x = 2000;
                global.player_pos_y = 1200;
                global.IN_MISSION = 1;
                room_goto(2);
            }
            return;
        }
        // Room 2: centred on the ship from the first step; then 100 pixels short of the target, the camera
        // closes 4.5 of them in a step, and within a pixel it stays.
        ++big;
        if (big == 1) {
            seen.bigRight = Value(of(p)[cam_bound_right]).Real();
            seen.bigBottom = Value(of(p)[cam_bound_bottom]).Real();
            seen.bigLeft = Value(of(p)[cam_bound_left]).Real();
            seen.bigTop = Value(of(p)[cam_bound_top]).Real();
        } else if (big == 2) {
            seen.centred = Value(of(p)[camera_x]).Real();
            of(p)[camera_x] = 1600 - 100;
        } else if (big == 3) {
            seen.moved = Value(of(p)[camera_x]).Real();
            of(p)[camera_x] = 1600 - 0.5;
        } else if (big == 4) {
            seen.still = Value(of(p)[camera_x]).Real();
        }
        (void)step;
    });
    RunCatalogue(12);
    EXPECT_EQ(seen.right, -280);
    EXPECT_EQ(seen.bottom, 0);
    EXPECT_EQ(seen.cameraX, (std::vector<double>{-280, -280, -280}));
    EXPECT_EQ(seen.viewX, (std::vector<double>{-280, -280, -280}));
    EXPECT_EQ(seen.bigLeft, 0);
    EXPECT_EQ(seen.bigTop, 0);
    EXPECT_EQ(seen.bigRight, 3040);
    EXPECT_EQ(seen.bigBottom, 2080);
    EXPECT_EQ(seen.centred, 1600);
    EXPECT_NEAR(seen.moved, 1504.5, 1e-3);
    EXPECT_NEAR(seen.still, 1599.5, 1e-3);
    EXPECT_TRUE(ConsoleHasNoErrors()) << console.substr(0, 3000);
}

// 10 less 0.35 a step passes 0 after 29 steps and is held at 0; the view's angle is 0 after it. With shake
// switched off in the settings the shake waits and the angle stays 0.
TEST_F(ControlPanelTest, CameraShakeDecaysToZeroAndTheSettingHoldsIt)
{
    struct Case {
        int canShake;
        int steps;   // steps until the shake is 0 (-1: it does not decay)
        double held; // the shake after 40 steps
    };
    const Case cases[] = {{1, 29, 0}, {0, -1, 10}};
    FrontEnd();
    struct Seen {
        int reached = -1, angleAfter = -1;
        double held = -1;
        bool angleHeld = true;
    } seen[2];
    OnCreate([] { FrontEndSettings(); });
    // The two cases one after the other: steps 1 to 41, then 42 to 82.
    Steps([&](int step, int) {
        int which = step <= 41 ? 0 : 1;
        int at = step - 41 * which;
        const Case& c = cases[which];
        Seen& s = seen[which];
        Value p = Panel();
        if (at == 1) {
            global.IN_MISSION = 1;
            global.player_pos_x = 640;
            global.player_pos_y = 360;
            global.CAN_SHAKE_ON = c.canShake;
            of(p)[CAMERA_ON] = 1;
            global.cam_shake = 10;
            return;
        }
        if (!c.canShake && Value(view_angle[0]) != 0) s.angleHeld = false;
        if (s.reached < 0 && Value(global.cam_shake) == 0) s.reached = at - 1;
        if (s.reached >= 0 && at == s.reached + 2) s.angleAfter = Value(view_angle[0]) == 0 ? 1 : 0;
        if (at == 41) s.held = Value(global.cam_shake).Real();
    });
    RunCatalogue(82);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seen[i].reached, cases[i].steps);
        EXPECT_NEAR(seen[i].held, cases[i].held, 1e-9);
        if (cases[i].canShake) {
            EXPECT_EQ(seen[i].angleAfter, 1);
        }
        EXPECT_TRUE(seen[i].angleHeld);
    }
}
