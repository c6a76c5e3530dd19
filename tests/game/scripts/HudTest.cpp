// The HUD's control scripts: buttons, alphas, game pads and the cursor.
#include "tests/game/harness/GameHarness.h"

#include "game/kit/Kit.h"

namespace {

class Hud : public GameHarness {
protected:
    void SetUp() override
    {
        GameHarness::SetUp();
        FixtureObject(obj_ControlPanel, "obj_ControlPanel");
    }
};

TEST_F(Hud, ControlsButtonsAlphasPadsAndCursor)
{
    std::string buttons, grid, pads, cursors;
    OnCreate([&] {
        Value panel = instance_create(0, 0, obj_ControlPanel);
        global.control_panel = panel;
        CallScript("hud_buttons_set_state", {1});
        for (auto v : {hud_Thumb_ON, hud_Thumb_Inner_ON, hud_Bomb_ON, hud_Fire_ON, hud_Hover_ON}) buttons += Value(of(panel)[v]).Text();
        Value alphas = CallScript("hud_thumb_alpha", {3, 0, 2});
        for (int c = 0; c < 3; ++c)
            for (int r = 0; r < 3; ++r) grid += Value(alphas[c][r]).Text() + " ";
        global.g_pad_list[7] = 1;
        CallScript("check_game_pad", {7}); // an empty slot
        pads = Value(global.g_pad_list[7]).Text();
        global.GAMEPAD_CONTROLS = 1;
        CallScript("set_cursor");
        cursors = Value(cursor_sprite).Text();
        global.GAMEPAD_CONTROLS = 0;
        CallScript("set_cursor");
        cursors += " " + Value(cursor_sprite).Text();
    });
    EXPECT_EQ(Run(), 0) << console;
    EXPECT_EQ(buttons, "11111");
    EXPECT_EQ(grid, "0.10 0.10 1 0.10 0.10 0.10 0.10 0.10 0.10 ");
    EXPECT_EQ(pads, "0");
    EXPECT_EQ(cursors, "-4 " + std::to_string(spr_Cursor)); // os_type is 0 here
}

} // namespace
