// The mission controller's pad watch: a pad lost in a mission pauses the game and tells the pause menu;
// outside missions a pulled pad falls back to the mouse, and one plugged in at device 0 is taken up again.
#include "tests/game/controlpanel/ControlPanelFixture.h"

#include "runner/input/Gamepad.h"

TEST_F(ControlPanelTest, APadLostInAMissionPausesAndTellsThePauseMenu)
{
    struct Case {
        int mobile;
        double paused, error;
    };
    const Case cases[] = {{0, 1, 1}, {1, 0, 0}}; // under touch controls nothing happens
    PhysicsWorld(); // a mission room's
    FrontEnd();
    struct Seen {
        double paused = -1, error = -1;
        std::string message;
    } seen[2];
    Value menu;
    OnCreate([] { FrontEndSettings(); });
    Steps([&](int step, int) {
        int which = (step - 1) / 2;
        if (which > 1) return;
        const Case& c = cases[which];
        if (step % 2 == 1) {
            menu = instance_create(0, 0, obj_Pause_Menu);
            of(menu)[kit::vars::ERROR] = 0;
            of(menu)[error_msg] = "";
            global.PAUSED = 0;
            global.MOBILE_CONTROLS = c.mobile;
            global.IN_MISSION = 1;
            global.GAMEPAD_CONTROLS = 1;
            global.GAMEPAD = 0;
        } else {
            seen[which].paused = Value(global.PAUSED).Real();
            seen[which].error = Value(of(menu)[kit::vars::ERROR]).Real();
            seen[which].message = Value(of(menu)[error_msg]).Text();
            WITH(menu) { instance_destroy(); }
        }
    });
    RunCatalogue(4);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seen[i].paused, cases[i].paused);
        EXPECT_EQ(seen[i].error, cases[i].error);
        EXPECT_EQ(seen[i].message, cases[i].error ? "Gamepad has become disconnected." : "");
    }
}

// Pulled: the mouse, with the pad remembered; plugged in at device 0 again: found, and back to the pad.
TEST_F(ControlPanelTest, OutsideMissionsThePadFallsBackToTheMouseAndIsTakenUpAgain)
{
    FrontEnd();
    struct Seen {
        double gamepadControls = -1, mouse = -1, had = -1, found = -1;
    } pulled, plugged;
    double gamepad = 0, profilePad = 0, canGamepad = 0;
    // The pad in slot 0 is there while `padIn` holds: the runner's polling drops a pad that no device
    // backs, so it is plugged in again whenever the game asks.
    bool padIn = false;
    SpyOn("gamepad_is_connected", [&] { Gamepad_Get(0)->SetConnected(padIn); });
    OnCreate([] { FrontEndSettings(); });
    Steps([&](int step, int) {
        Value p = Panel();
        if (step == 1) {
            global.IN_MISSION = 0;
            global.GAMEPAD_CONTROLS = 1;
            global.MOUSE_CONTROLS = 0;
            global.GAMEPAD = 0;
        } else if (step == 2) {
            pulled = {Value(global.GAMEPAD_CONTROLS).Real(), Value(global.MOUSE_CONTROLS).Real(),
                      Value(of(p)[HAD_GAMEPAD]).Real(), Value(of(p)[PAD_FOUND]).Real()};
            global.GAMEPAD = -1;
            padIn = true;
        } else if (step == 4) {
            plugged = {Value(global.GAMEPAD_CONTROLS).Real(), Value(global.MOUSE_CONTROLS).Real(),
                       Value(of(p)[HAD_GAMEPAD]).Real(), Value(of(p)[PAD_FOUND]).Real()};
            gamepad = Value(global.GAMEPAD).Real();
            profilePad = Value(of(obj_Player_Info)[player_pad]).Real();
            canGamepad = Value(global.CAN_GAMEPAD).Real();
            padIn = false;
            Gamepad_Get(0)->SetConnected(false);
        }
    });
    RunCatalogue(4);
    EXPECT_EQ(pulled.gamepadControls, 0);
    EXPECT_EQ(pulled.mouse, 1);
    EXPECT_EQ(pulled.had, 1);
    EXPECT_EQ(pulled.found, 0);
    EXPECT_EQ(plugged.gamepadControls, 1);
    EXPECT_EQ(plugged.mouse, 0);
    EXPECT_EQ(plugged.found, 1);
    EXPECT_EQ(gamepad, 0);
    EXPECT_EQ(profilePad, 0);
    EXPECT_EQ(canGamepad, 1);
}
