// The briefing screen's set-up: the button art and font by control scheme, and the HUD switches it turns
// off at room start, on again once set up, and hands on at room end when no tutorial follows.
#include "tests/game/frontend/briefing/BriefingFixture.h"

TEST_F(BriefingTest, ControlSchemeChoosesTheButtonArtAndFont)
{
    struct Case {
        double mouse, pad, touch;
        std::string letter;
        double font;
    };
    const std::vector<Case> cases = {
        {1, 0, 0, "k", fnt_Brief},
        {0, 1, 0, "g", fnt_Brief},
        {0, 0, 1, "t", fnt_Brief_Mob},
        {0, 1, 1, "g", fnt_Brief_Mob}, // the pad's letter wins, the touch font stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.letter);
        std::string letter;
        double font = -1;
        Screen({}, [&] {
            global.MOUSE_CONTROLS = c.mouse;
            global.GAMEPAD_CONTROLS = c.pad;
            global.MOBILE_CONTROLS = c.touch;
        });
        Steps([&](int step) {
            if (step != 1) return;
            letter = Value(of(screen)[br::button]).String();
            font = Value(of(screen)[br::briefing_font]).Real();
        });
        RunCatalogue(1);
        EXPECT_EQ(letter, c.letter);
        EXPECT_EQ(font, c.font);
        EXPECT_EQ(SlotWrites("ex_button").back(), "EX_" + c.letter);
    }
}

TEST_F(BriefingTest, HudSwitchesAreOffUntilTheSetUpAndHandedOnAtRoomEnd)
{
    struct Case {
        double tutorial; // the controller's tut_num when the room ends
        double hudAfter;
    };
    SpyOn("room_goto");
    EmptyRooms({rm_Hub});
    PersistentHarness();
    for (Case c : {Case{0, 1}, Case{3, 0}}) {
        SCOPED_TRACE(c.tutorial);
        std::vector<double> hud;
        double gun = -1, briefing = -1;
        Screen({});
        Steps([&](int step) {
            if (step <= 3) hud.push_back(Value(br::g_HUD_CREATE).Real());
            if (step == 3) {
                of(controller)[br::tut_num] = c.tutorial;
                br::g_HUD_CREATE = 0; // as a tutorial's rooms would leave it
                br::g_P_GUN_ON = 0;
                Press(vk_backspace);
            }
            if (step > 3 && !instance_exists(screen) && gun < 0) {
                hud.push_back(Value(br::g_HUD_CREATE).Real());
                gun = Value(br::g_P_GUN_ON).Real();
                briefing = Value(of(controller)[br::BRIEFING]).Real();
            }
        });
        RunCatalogue(7);
        EXPECT_EQ(hud, (std::vector<double>{0, 0, 1, c.hudAfter}));
        EXPECT_EQ(gun, 1);
        EXPECT_EQ(briefing, 0);
    }
}
