// The hub set's room buttons and console, the hub button, the set-up plates, the race debriefing, the
// mission cards and markers, and the curve builder.
#include "tests/game/hubset/HubSetFixture.h"

namespace {
// The button's link to its console (a name the harness keeps for its own log).
inline ::kit::VariableName name_hubConsole{"console"};
constexpr ::kit::InstanceVar hubConsole{name_hubConsole};
} // namespace

// A button fades in over 20 drawn frames and then names itself; a press picks its console line at once, and
// the Briefing button also leaves for the level select.
TEST_F(HubSetTest, HubSetButtonsPickTheirConsoleLine)
{
    Drawing();
    SpyOn("action_another_room");
    SpyOn("draw_text_colour");
    EmptyRooms({rm_level_select});
    struct Case {
        int32_t object;
        double state;
    };
    const std::vector<Case> cases = {{obj_Hub_Bar, 1}, {obj_Hub_Quarters, 2}, {obj_Hub_Challenge, 3},
                                     {obj_Hub_FlightDeck, 4}, {obj_Hub_Briefing, 5}};
    kit::Value panel;
    std::vector<kit::Value> buttons;
    std::vector<double> states;
    int shownAt = -1;
    double glint = -1;
    OnCreate([&] {
        panel = instance_create(100, 500, obj_Hub_Console);
        for (size_t i = 0; i < cases.size(); ++i) {
            buttons.push_back(instance_create(200 + 200 * double(i), 100, cases[i].object));
            of(buttons.back())[hubConsole] = panel;
        }
    });
    Steps([&](int step) {
        if (shownAt < 0 && Real(buttons[0], text_On) > 0.5) {
            shownAt = step;
            glint = Real(buttons[0], text_Col_Count);
        }
        if (step == 22)
            for (const Value& button : buttons) {
                Perform(button, ev_mouse, ev_left_press);
                states.push_back(Real(panel, display_State));
            }
    });
    RunCatalogue(23);
    std::vector<double> expected;
    for (const Case& c : cases) expected.push_back(c.state);
    EXPECT_EQ(states, expected);
    EXPECT_EQ(shownAt, 21); // the fade reaches 1 on the twentieth drawn frame, seen in the next step
    EXPECT_EQ(glint, 1);    // drawn once with phase 0
    EXPECT_EQ(CallsOf("action_another_room"), (std::vector<std::vector<std::string>>{{std::to_string(rm_level_select)}}));
    EXPECT_TRUE(NoErrors()) << console;
}
