// The HUD's scripts: the objective pointer drawn in the game's window (arrow, marker and the older form, by
// their draw calls), and the controls: buttons, alphas, game pads and the cursor.
#include "tests/game/harness/GameHarness.h"

#include <cmath>
#include <string>
#include <vector>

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

// One draw_sprite_ext call: sprite, sub-image, x, y, x scale, y scale, rotation, colour, alpha.
using Draw = std::vector<double>;

// The pointer scripts run by the harness instance (the drawing instance) in the game's window, with view 0
// half the window's width at (300, 200): scale 2. The player is at (400, 250), on the screen at (200, 100).
class ObjectivePointer : public Hud {
protected:
    void SetUp() override
    {
        Hud::SetUp();
        FixtureObject(obj_Player_Wasp, "obj_Player_Wasp");
        FixtureObject(obj_Crate, "obj_Crate");
        SpyOn("draw_sprite_ext");
        for (int sprite : {spr_HUD_arrow_green, spr_Objective_Pickup, spr_Objective_Land, spr_Objective_Eye, spr_Objective_Dropoff,
                           spr_Objective_Highlight, spr_Hud_Obj_Arrow})
            FixtureSprite(sprite, 32, 32, 16, 16);
        Drawing();
    }
    // Runs the script once per call of `between` (which sets the scene first) and gives the draws.
    std::vector<Draw> Pointer(const char* script, int times, std::function<void(int, const Value& objective)> between)
    {
        OnCreate([=, this] {
            window = window_get_width().Real();
            view_xview[0] = 300;
            view_yview[0] = 200;
            view_wview[0] = window / 2;
            global.g_player_id = instance_create(400, 250, obj_Player_Wasp);
            global.player_pos_x = 400;
            global.player_pos_y = 250;
            Value objective = instance_create(0, 0, obj_Crate);
            global.nearest_objective_id = objective;
            spr_ind = 0, of_rot = 0, oh_scale = 1, SCALE_UP = 1; // as the control panel starts them
            for (int i = 0; i < times; ++i) {
                between(i, objective);
                CallScript(script);
            }
        });
        EXPECT_EQ(Run(), 0) << console;
        std::vector<Draw> draws;
        for (const harness::SpiedCall& call : SpiedCalls()) {
            Draw d;
            for (const std::string& arg : call.args) d.push_back(std::stod(arg));
            draws.push_back(d);
        }
        return draws;
    }
    static void ExpectDraw(const Draw& got, const Draw& expected, const std::string& what)
    {
        ASSERT_EQ(got.size(), expected.size()) << what;
        for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], expected[i], 0.01) << what << ", argument " << i;
    }
    double window = 0;
};

TEST_F(ObjectivePointer, ArrowStands128ScreenPixelsFromTheShipTowardsTheObjective)
{
    std::vector<Draw> draws = Pointer("draw_objective_arrow_new", 2, [](int i, const Value& objective) {
        of(objective)[x] = 400 + 300, of(objective)[y] = 250 + 400; // 500 away, at 306.87 degrees
        if (i == 1) global.g_player_id = -4;                     // no ship: nothing drawn
    });
    EXPECT_GE(window, 640); // the window as the game opens it, held to the screen
    ASSERT_EQ(draws.size(), 1u);
    ExpectDraw(draws[0], {355, 0, 200 + 128 * 0.6, 100 + 128 * 0.8, 1, 1, 306.87, 16777215, 1}, "arrow");
}

TEST_F(ObjectivePointer, MarkerByObjectiveTypeSpinsOnlyTheRotatingOnes)
{
    const struct {
        int type;
        double sprite, rotation; // of_rot starts at 10 each time
    } cases[] = {{0, 336, 12}, {1, 333, 0}, {2, 331, 0}, {3, 335, 0}, {4, 334, 0}, {7, 336, 12}};
    std::vector<Draw> draws = Pointer("draw_objective_highlight", int(std::size(cases)), [&](int i, const Value& objective) {
        of(objective)[x] = 500, of(objective)[y] = 260;
        of(objective)[oh_type] = cases[i].type;
        of(objective)[oh_offest_x] = 10, of(objective)[oh_offest_y] = 5;
        of_rot = 10;
    });
    ASSERT_EQ(draws.size(), std::size(cases));
    for (size_t i = 0; i < draws.size(); ++i)
        ExpectDraw(draws[i], {cases[i].sprite, double(i + 1), (500 - 300 + 10) * 2, (260 - 200 + 5) * 2, 1, 1, cases[i].rotation, 16777215, 1},
                   "oh_type " + std::to_string(cases[i].type));
}

// A race gate is the nearest objective as well, with no marker settings of its own: the plain spinning
// marker, on the gate itself.
TEST_F(ObjectivePointer, MarkerOfATargetWithNoMarkerSettingsIsThePlainOne)
{
    std::vector<Draw> draws = Pointer("draw_objective_highlight", 1, [&](int, const Value& objective) {
        of(objective)[x] = 500, of(objective)[y] = 260;
        of_rot = 10;
    });
    ASSERT_EQ(draws.size(), 1u);
    ExpectDraw(draws[0], {336, 1, (500 - 300) * 2, (260 - 200) * 2, 1, 1, 12, 16777215, 1}, "no oh_type");
}

TEST_F(ObjectivePointer, OlderPointerGrowsWithDistanceAndPulsesNearby)
{
    const struct {
        double dx, dy, highlight;
    } scene[] = {
        {300, 400, 1},   // 500 away: the arrow, scale 2 at radius 105
        {600, 800, 0},   // 1000: scale 3 at radius 180
        {1500, 2000, 0}, // 2500 counts as 1000
        {60, 80, 0},     // 100 with the marker off: scale 1.2 at radius 45
        {60, 80, 1},     // the marker over the objective, pulsing
        {60, 80, 1},
    };
    std::vector<double> times;
    std::string after;
    std::vector<Draw> draws = Pointer("draw_objective_arrow", int(std::size(scene)) + 1, [&](int i, const Value& objective) {
        if (i == int(std::size(scene))) { // after the last: the pulse's state
            after = Value(oh_scale).Text() + " " + Value(SCALE_UP).Text() + " " + Value(of_rot).Text();
            global.g_player_id = -4;
            return;
        }
        of(objective)[x] = 400 + scene[i].dx, of(objective)[y] = 250 + scene[i].dy;
        global.OBJECTIVE_HIGHLIGHT = scene[i].highlight;
        if (i == 4) oh_scale = 3.95, SCALE_UP = 1, of_rot = 0;
        times.push_back(Value(current_time).Real());
    });
    ASSERT_EQ(draws.size(), std::size(scene));
    const double radii[] = {105, 180, 180, 45}, scales[] = {2, 3, 3, 1.2};
    for (int i = 0; i < 4; ++i)
        ExpectDraw(draws[i], {318, 0, 200 + radii[i] * 0.6, 100 + radii[i] * 0.8, scales[i], scales[i], 306.87, 16777215, 1},
                   "arrow " + std::to_string(i));
    // The marker steps its sub-image with current_time and turns 2 degrees a frame; past 4 its pulse turns.
    const double markerX = (460 - 300) * 2, markerY = (330 - 200) * 2, scalesNear[] = {3.95, 4.05}, rotations[] = {0, 2};
    for (int k = 0; k < 2; ++k) {
        Draw d = draws[4 + k];
        const int64_t now = int64_t(times[4 + k]);
        EXPECT_TRUE(d[1] == double(now % 4) || d[1] == double((now + 1) % 4)) << d[1] << " at " << now;
        d[1] = 0;
        ExpectDraw(d, {336, 0, markerX, markerY, scalesNear[k], scalesNear[k], rotations[k], 16777215, 1},
                   "marker " + std::to_string(k));
    }
    EXPECT_EQ(after, "3.95 0 4");
}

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
