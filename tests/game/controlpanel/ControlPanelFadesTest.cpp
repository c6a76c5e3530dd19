// The mission controller's black screens in its GUI end event: the opening curtain's frames and what its
// end switches on, the fade to black held at full alpha, the stage cards of both curtains, and both
// curtains at once.
#include "tests/game/controlpanel/ControlPanelFixture.h"

namespace {

class ControlPanelFades : public ControlPanelTest {
protected:
    void SetUp() override
    {
        ControlPanelTest::SetUp();
        StandIn(obj_Message_Handler, {});
        FrontEnd();
        Drawing(); // drawing needs the window
    }
    std::vector<std::vector<std::string>> CallsOf(const std::string& name, size_t from = 0) const
    {
        std::vector<std::vector<std::string>> calls;
        for (size_t i = from; i < SpiedCalls().size(); ++i)
            if (SpiedCalls()[i].name == name) calls.push_back(SpiedCalls()[i].args);
        return calls;
    }
    // The GUI end event as the draw pass performs it: the controller as self and as other.
    static void GuiEnd(const Value& panel)
    {
        WITH(panel) {
            WITH(panel) { event_perform(ev_draw, 75); }
        }
    }
};

} // namespace

// 1280 pixels wide: the curtain's edge starts its frames at 0, 50, ..., 1300; the 27th frame is black over
// the whole width and switches the HUD on and the message handler's queue loose.
TEST_F(ControlPanelFades, TheOpeningCurtainTakesTwentySevenFramesAndThenSwitchesTheHudOn)
{
    SpyOn("draw_rectangle");
    struct Seen {
        double in = 0, pos = 0, hud = 0, clear = 0;
    };
    std::vector<Seen> seen{{}};
    Value handler;
    OnCreate([] { FrontEndSettings(); });
    Steps([&](int step, int) {
        Value p = Panel();
        if (step == 1) {
            handler = instance_create(0, 0, obj_Message_Handler);
            of(handler)[screen_clear] = 0;
            of(p)[screen_size_w] = 1280;
            of(p)[screen_size_h] = 720;
            of(p)[cross_fade_in] = 1;
            of(p)[cross_fade_pos] = 0;
            of(p)[hud_ON] = 0;
            of(p)[stage_num] = 0;
            global.g_player_id = noone; // no ship: the HUD that comes on draws no gauges
        }
        seen.push_back({Value(of(p)[cross_fade_in]).Real(), Value(of(p)[cross_fade_pos]).Real(),
                        Value(of(p)[hud_ON]).Real(), Value(of(handler)[screen_clear]).Real()});
    });
    RunCatalogue(30);
    // Step s sees the frames drawn after steps 1 to s - 1.
    EXPECT_EQ(seen[27].in, 1);
    EXPECT_EQ(seen[27].pos, 1300);
    EXPECT_EQ(seen[27].hud, 0);
    EXPECT_EQ(seen[27].clear, 0);
    EXPECT_EQ(seen[28].in, 0);
    EXPECT_EQ(seen[28].pos, 50);
    EXPECT_EQ(seen[28].hud, 1);
    EXPECT_EQ(seen[28].clear, 1);
    EXPECT_EQ(seen[30].pos, 50);
    auto rects = CallsOf("draw_rectangle");
    ASSERT_GE(rects.size(), 27u);
    EXPECT_EQ(rects[0], (std::vector<std::string>{"0", "0", "1280", "720", "0"}));
    EXPECT_EQ(rects[1][0], "50");
    EXPECT_EQ(rects[25][0], "1250");
    EXPECT_EQ(rects[26], (std::vector<std::string>{"0", "0", "1280", "720", "0"}));
    EXPECT_EQ(rects.size(), 27u);
    EXPECT_TRUE(ConsoleHasNoErrors()) << console;
}

// The first frame draws at alpha 0, each next one 0.075 more, held at 1 from the fifteenth; without the
// switch the alpha goes back to 0.
TEST_F(ControlPanelFades, TheFadeToBlackDarkensStepByStepAndHoldsAtFullAlpha)
{
    SpyOn("draw_set_alpha");
    std::vector<double> alphas;
    double after = -1;
    OnCreate([] { FrontEndSettings(); });
    Steps([&](int step, int) {
        if (step != 1) return;
        Value p = Panel();
        of(p)[fade_to_black] = 1;
        for (int frame = 0; frame < 17; ++frame) {
            size_t first = SpiedCalls().size();
            GuiEnd(p);
            auto calls = CallsOf("draw_set_alpha", first);
            alphas.push_back(calls.empty() ? -1 : std::stod(calls[0][0]));
            if (calls.size() != 2 || calls[1][0] != "1") alphas.back() = -2;
        }
        of(p)[fade_to_black] = 0;
        GuiEnd(p);
        after = Value(of(p)[fade_alpha]).Real();
    });
    RunCatalogue(1);
    ASSERT_EQ(alphas.size(), 17u);
    for (int frame = 0; frame < 17; ++frame) {
        SCOPED_TRACE(frame);
        EXPECT_NEAR(alphas[size_t(frame)], std::min(1.0, 0.075 * frame), 0.0051); // as spied: two decimals
    }
    EXPECT_EQ(after, 0);
}

// The opening curtain shows the stage now starting, the closing one the stage that follows it (or the
// failed card of a lost race); stages count by their whole part, and a stage that holds no number is 0.
TEST_F(ControlPanelFades, EachCurtainShowsItsStageCard)
{
    SpyOn("draw_sprite");
    struct Case {
        Value stage;
        int opening, closing; // -1: no card
    };
    const std::vector<Case> cases = {
        {0, -1, spr_Stage_1},          {1, spr_Stage_1, spr_Stage_2}, {2, spr_Stage_2, spr_Stage_3},
        {3, spr_Stage_3, spr_Stage_4}, {4, spr_Stage_4, spr_Stage_5}, {5, spr_Stage_5, spr_Stage_5},
        {6, spr_Stage_B, spr_Stage_B}, {7, spr_Stage_S, spr_Stage_S}, {8, -1, spr_Stage_1},
        {2.5, spr_Stage_2, spr_Stage_3}, {"two", -1, spr_Stage_1},     {Value(), -1, spr_Stage_1},
    };
    std::vector<std::string> failures;
    std::string failedCard, centre;
    OnCreate([] { FrontEndSettings(); });
    Steps([&](int step, int) {
        if (step != 1) return;
        Value p = Panel();
        of(p)[screen_size_w] = 1280;
        of(p)[screen_size_h] = 720;
        of(p)[race_failed] = 0;
        auto card = [&](const char* curtain) {
            size_t first = SpiedCalls().size();
            of(p)[cross_fade_in] = std::string(curtain) == "in" ? 1 : 0;
            of(p)[cross_fade_out] = std::string(curtain) == "out" ? 1 : 0;
            of(p)[cross_fade_pos] = 0;
            GuiEnd(p);
            auto calls = CallsOf("draw_sprite", first);
            if (calls.size() == 1) centre = calls[0][2] + "," + calls[0][3];
            return calls.empty() ? -1 : std::stoi(calls[0][0]);
        };
        for (const Case& c : cases) {
            of(p)[stage_num] = c.stage;
            int in = card("in"), out = card("out");
            if (in != c.opening || out != c.closing)
                failures.push_back("stage " + c.stage.Text() + ": " + std::to_string(in) + ", " + std::to_string(out));
        }
        of(p)[stage_num] = 3;
        of(p)[race_failed] = 1;
        failedCard = std::to_string(card("out"));
    });
    RunCatalogue(1);
    for (const std::string& failure : failures) ADD_FAILURE() << failure;
    EXPECT_EQ(failedCard, std::to_string(spr_MissionFailed));
    EXPECT_EQ(centre, "640,360");
}

// Both switches: the opening curtain is drawn first, the closing one over it, and the shared edge moves
// by 100 pixels a frame.
TEST_F(ControlPanelFades, BothCurtainsAtOnceShareTheirEdge)
{
    SpyOn("draw_rectangle");
    std::vector<std::vector<std::string>> rects;
    double pos = -1;
    OnCreate([] { FrontEndSettings(); });
    Steps([&](int step, int) {
        if (step != 1) return;
        Value p = Panel();
        of(p)[screen_size_w] = 1280;
        of(p)[screen_size_h] = 720;
        of(p)[race_failed] = 0;
        of(p)[stage_num] = 1;
        of(p)[cross_fade_in] = 1;
        of(p)[cross_fade_out] = 1;
        of(p)[cross_fade_pos] = 200;
        size_t first = SpiedCalls().size();
        GuiEnd(p);
        rects = CallsOf("draw_rectangle", first);
        pos = Value(of(p)[cross_fade_pos]).Real();
    });
    RunCatalogue(1);
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(rects[0], (std::vector<std::string>{"200", "0", "1280", "720", "0"}));
    EXPECT_EQ(rects[1], (std::vector<std::string>{"250", "0", "0", "720", "0"}));
    EXPECT_EQ(pos, 300);
}
