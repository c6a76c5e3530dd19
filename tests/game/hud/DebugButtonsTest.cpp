// The shader switch and the shield toggle: each press of the left button over them flips their flag once
// (holding and releasing do nothing), and their drawing shows the flag.
#include "tests/game/hud/HudFixture.h"

TEST_F(HudTest, EachPressOverTheButtonsFlipsTheirFlagsOnce)
{
    Controllers();
    Drawing();
    SpyOn("draw_set_colour");
    std::vector<double> shaders, shields, alphas;
    std::vector<std::string> labels;
    Value shader, shield;
    auto label = [&] {
        size_t from = SpiedCalls().size();
        WITH(shader) { event_perform(ev_draw, 0); }
        for (size_t i = from; i < SpiedCalls().size(); ++i) labels.push_back(SpiedCalls()[i].args.at(0));
    };
    // The window may be smaller than the room (held to the offscreen screen): room points to window pixels.
    auto at = [](double rx, double ry) {
        double wx = rx * Value(window_get_width()).Real() / Value(room_width).Real();
        double wy = ry * Value(window_get_height()).Real() / Value(room_height).Real();
        return std::pair<int, int>{int(wx), int(wy)};
    };
    OnCreate([] { global.SHADERS_ON = 0.8; }); // any value above 0.5 counts as on
    Steps([&](int step) {
        if (step == 1) {
            shader = instance_create(528, 272, obj_Shader_Switch);
            shield = instance_create(900, 400, obj_Toggle_Shield);
            of(obj_Player_Info)[HAS_SHIELD] = 0;
            label();
        }
        // Presses at steps 2 and 6, held through 4, released at 5 and 7; the flags read a step later.
        if (step == 2 || step == 6) {
            auto [wx, wy] = at(560, 300);
            IO_OnMouseMove(wx, wy);
            IO_OnMouseDown(1, wx, wy);
        }
        if (step == 5 || step == 7) IO_OnMouseUp(1, 560, 300);
        if (step >= 3) shaders.push_back(Value(global.SHADERS_ON).Real());
        if (step == 3) label();
        if (step == 8) label();
        if (step == 10) {
            auto [wx, wy] = at(900, 400);
            IO_OnMouseMove(wx, wy);
            IO_OnMouseDown(1, wx, wy);
        }
        if (step == 11) {
            IO_OnMouseUp(1, 900, 400);
            shields.push_back(Value(of(obj_Player_Info)[HAS_SHIELD]).Real());
            WITH(shield) { event_perform(ev_draw, 0); }
            alphas.push_back(Value(of(shield)[image_alpha]).Real());
        }
        if (step == 12) {
            auto [wx, wy] = at(900, 400);
            IO_OnMouseDown(1, wx, wy);
        }
        if (step == 13) {
            IO_OnMouseUp(1, 900, 400);
            shields.push_back(Value(of(obj_Player_Info)[HAS_SHIELD]).Real());
            WITH(shield) { event_perform(ev_draw, 0); }
            alphas.push_back(Value(of(shield)[image_alpha]).Real());
        }
    });
    RunCatalogue(13);
    ASSERT_GE(shaders.size(), 6u);
    EXPECT_EQ(shaders[0], 0); // pressed at 2: off
    EXPECT_EQ(shaders[1], 0); // held
    EXPECT_EQ(shaders[2], 0); // released
    EXPECT_EQ(shaders[3], 0);
    EXPECT_EQ(shaders[4], 1); // pressed again at 6: on
    EXPECT_EQ(shaders[5], 1);
    EXPECT_EQ(labels, (std::vector<std::string>{"65280", "255", "65280"}));
    EXPECT_EQ(shields, (std::vector<double>{1, 0}));
    EXPECT_NEAR(alphas.at(0), 1, 1e-6);
    EXPECT_NEAR(alphas.at(1), 0.2, 1e-6);
}
