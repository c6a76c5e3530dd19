// The menu framework: the list loaded from its text file and laid out, the selection moved and wrapped by
// keys, pad and stick, scrolling, choices raising user events, the arrows, the hand-over to a sub-menu,
// and an idle menu deaf and undrawn.
#include "tests/game/frontend/FrontEndFixture.h"

namespace {

struct Pos {
    double selected, offset;
    bool operator==(const Pos& o) const { return selected == o.selected && offset == o.offset; }
};
std::ostream& operator<<(std::ostream& out, const Pos& p) { return out << "(" << p.selected << ", " << p.offset << ")"; }

struct MoveCase {
    const char* name;
    int entries;
    std::vector<int> keys; // one key a step
    std::vector<Pos> after; // selected and menu_offset after each key
};

} // namespace

class MenuMoves : public FrontEndTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MenuMoves, KeysMoveWrapAndScrollTheSelection)
{
    const MoveCase& c = GetParam();
    MenuFile("menu_base", Labels(c.entries));
    SpyOn("audio_play_sound");
    Value menu;
    std::vector<Pos> seen;
    double size = 0, max = 0, large = -1, diff = -1, rows = -1;
    OnCreate([] {
        StartSettings();
        global.MOUSE_CONTROLS = 1;
        global.GAMEPAD_CONTROLS = 0;
    });
    Steps([&](int step) {
        if (step == 1) {
            menu = instance_create(100, 50, obj_Menu_Base);
            of(menu)[AM_ON] = 1;
            size = Value(of(menu)[fe::menu_size]).Real();
            max = Value(of(menu)[fe::menu_max]).Real();
            large = Value(of(menu)[fe::MENU_LARGE]).Real();
            diff = Value(of(menu)[fe::menu_diff]).Real();
            rows = Value(array_length_1d(of(menu)[fe::active_lx])).Real();
            return;
        }
        if (step > 2 && seen.size() < c.keys.size()) seen.push_back({Value(of(menu)[fe::selected]).Real(), Value(of(menu)[fe::menu_offset]).Real()});
        if (size_t(step - 2) < c.keys.size()) Press(c.keys[size_t(step - 2)]);
    });
    RunCatalogue(int(c.keys.size()) + 3);
    EXPECT_EQ(size, c.entries);
    EXPECT_EQ(max, std::min(c.entries, 6));
    EXPECT_EQ(large, c.entries > 6 ? 1 : 0);
    EXPECT_EQ(diff, std::max(c.entries - 6, 0));
    EXPECT_EQ(rows, std::min(c.entries, 6));
    EXPECT_EQ(seen, c.after);
    EXPECT_EQ(Sounds(snd_FE_Menu_Tick), int(c.keys.size())); // every move ticks, wraps included
}

INSTANTIATE_TEST_SUITE_P(
    Lists, MenuMoves,
    ::testing::Values(
        MoveCase{"FourWrapBothWays", 4, {vk_down, vk_down, vk_down, vk_down, vk_up}, {{1, 0}, {2, 0}, {3, 0}, {0, 0}, {3, 0}}},
        MoveCase{"EightScrollsDownAndWraps",
                 8,
                 {vk_down, vk_down, vk_down, vk_down, vk_down, vk_down, vk_down, vk_down},
                 {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {5, 1}, {5, 2}, {0, 0}}},
        MoveCase{"EightUpFromTheFirstGoesToTheLast", 8, {vk_up, vk_up}, {{5, 2}, {4, 2}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FrontEndTest, MenuChoicesRaiseUserEventsAndHandOverToASubMenu)
{
    MenuFile("menu_base", Labels(8));
    SpyOn("audio_play_sound");
    Value menu, sub;
    double subParent = 0, subOn = -1, menuOn = -1, count = 0, subX = 0, subY = 0, backCount = 0;
    double clickedArrowOffset = -1, hiddenArrowOffset = -1, downArrowSelected = 0, downArrowOffset = -1;
    OnCreate([] {
        StartSettings();
        global.MOUSE_CONTROLS = 1;
        global.GAMEPAD_CONTROLS = 0;
    });
    Steps([&](int step) {
        Value h = step > 1 ? Value(of(menu)[fe::text_step]).Real() + 5 : 0;
        switch (step) {
        case 1:
            menu = instance_create(100, 50, obj_Menu_Base);
            of(menu)[AM_ON] = 1;
            break;
        case 2:
            // Before any drawn frame: at offset 0 there is no up arrow to click.
            Click(164, 50 - 6 - 4);
            break;
        case 3:
            hiddenArrowOffset = Value(of(menu)[fe::menu_offset]).Real();
            // The down arrow below the sixth row: scrolls, and the selected entry stays the same.
            Click(164, int(50 + h.Real() * 6 + 2 + 4));
            break;
        case 4:
            downArrowSelected = Value(of(menu)[fe::selected]).Real();
            downArrowOffset = Value(of(menu)[fe::menu_offset]).Real();
            of(menu)[fe::DRAW_UP_ARROW] = 1; // as the frame drawn at offset 1 leaves it
            Click(164, 50 - 6 - 4);
            break;
        case 5:
            clickedArrowOffset = Value(of(menu)[fe::menu_offset]).Real();
            of(menu)[fe::selected] = 0;
            // Backspace with no back entry does nothing; then a click on the third row chooses entry 2.
            Press(vk_backspace);
            Click(150, int(50 + h.Real() * 2 + 3));
            break;
        case 6:
            count = Value(instance_number(obj_Menu_Base)).Real();
            sub = instance_find(obj_Menu_Base, 1);
            if (sub == menu) sub = instance_find(obj_Menu_Base, 0);
            subParent = Value(of(sub)[parent]).Real();
            subOn = Value(of(sub)[AM_ON]).Real();
            menuOn = Value(of(menu)[AM_ON]).Real();
            // The idle opener is deaf: Enter reaches the sub-menu only.
            of(menu)[kit::vars::x] = 300;
            of(menu)[kit::vars::y] = 200;
            Press(vk_enter);
            break;
        case 7:
            subX = Value(of(sub)[kit::vars::x]).Real();
            subY = Value(of(sub)[kit::vars::y]).Real();
            backCount = Value(instance_number(obj_Menu_Base)).Real();
            break;
        }
    });
    RunCatalogue(8);
    EXPECT_EQ(hiddenArrowOffset, 0);
    EXPECT_EQ(downArrowOffset, 1);
    EXPECT_EQ(downArrowSelected, -1);
    EXPECT_EQ(clickedArrowOffset, 0);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(subParent, menu.Real());
    EXPECT_EQ(subOn, 1);
    EXPECT_EQ(menuOn, 0);
    EXPECT_EQ(subX, 300); // a sub-menu follows its parent
    EXPECT_EQ(subY, 200);
    EXPECT_EQ(backCount, 3); // Enter on the sub-menu's entry 0 opened one more; the idle opener did nothing
    EXPECT_EQ(Sounds(snd_FE_Button_Press), 2); // the row click and the Enter; arrows and Backspace are silent
}

TEST_F(FrontEndTest, MenuInputFollowsTheControlSchemeAndTheStickRepeats)
{
    MenuFile("menu_base", Labels(10));
    SpyOn("audio_play_sound");
    Value menu, idle;
    std::vector<double> selectedAt;
    double idleSelected = -1;
    OnCreate([] {
        StartSettings();
        global.MOUSE_CONTROLS = 0;
        global.GAMEPAD_CONTROLS = 1;
    });
    Steps([&](int step) {
        if (step == 1) {
            menu = instance_create(0, 0, obj_Menu_Base);
            of(menu)[AM_ON] = 1;
            idle = instance_create(0, 0, obj_Menu_Base);
            Pad({}, {{gp_axislv, 0.9f}});
            return;
        }
        selectedAt.push_back(Value(of(menu)[fe::selected]).Real());
        Press(vk_down); // the keyboard is not the scheme in force
        if (step == 12) Pad({}, {{gp_axislv, 0.4f}});
        if (step == 18) idleSelected = Value(of(idle)[fe::selected]).Real();
    });
    RunCatalogue(18);
    // The stick held down moves at once (step 2, the menu's first) and then every 5 steps; back inside
    // -0.5..0.5 after the move of step 12, it moves nothing at step 17.
    std::vector<double> expected = {1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3};
    EXPECT_EQ(selectedAt, expected);
    EXPECT_EQ(idleSelected, 0);
}

TEST_F(FrontEndTest, AnIdleMenuDrawsNothingAndAnActiveOneDrawsItsRows)
{
    Drawing();
    MenuFile("menu_base", {"First", "Second", "Third"});
    SpyOn("draw_text");
    SpyOn("draw_triangle");
    Value shown, idle;
    OnCreate([] {
        StartSettings();
        global.MOUSE_CONTROLS = 1;
        global.GAMEPAD_CONTROLS = 0;
    });
    Steps([&](int step) {
        if (step == 1) {
            shown = instance_create(100, 50, obj_Menu_Base);
            of(shown)[AM_ON] = 1;
            idle = instance_create(500, 50, obj_Menu_Base);
        }
    });
    RunCatalogue(2);
    std::vector<std::vector<std::string>> texts = CallsOf("draw_text");
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts[0], (std::vector<std::string>{"114", "50", "First"}));
    EXPECT_EQ(texts[2][2], "Third");
    for (const auto& args : texts) EXPECT_NE(args[0], "514");
    EXPECT_TRUE(CallsOf("draw_triangle").empty()); // a list that fits its rows has no arrows
}

// A menu text with a line of a million characters: the line is measured once, when the menu loads it, and
// each frame draws only what a window can show of it, from its start.
TEST_F(FrontEndTest, AVeryLongMenuLineIsMeasuredOnceAndDrawnAsFarAsItShows)
{
    Drawing();
    const std::string longLine = std::string(1 << 20, 'W');
    MenuFile("menu_base", {"First", longLine, "Last"});
    SpyOn("draw_text");
    SpyOn("string_width");
    OnCreate([] { StartSettings(); });
    Steps([&](int step) {
        if (step != 1) return;
        Value menu = instance_create(100, 50, obj_Menu_Base);
        of(menu)[AM_ON] = 1;
    });
    RunCatalogue(4);
    size_t drawn = 0, longest = 0, measured = 0;
    bool fromItsStart = true;
    for (const auto& args : CallsOf("draw_text")) {
        if (args.size() < 3 || args[2].empty() || args[2][0] != 'W') continue;
        ++drawn;
        longest = std::max(longest, args[2].size());
        fromItsStart = fromItsStart && longLine.compare(0, args[2].size(), args[2]) == 0;
    }
    for (const auto& args : CallsOf("string_width")) measured += !args.empty() && args[0].size() > 64 ? 1 : 0;
    EXPECT_GE(drawn, 3u) << "drawn every frame";
    EXPECT_LE(longest, 8192u);
    EXPECT_TRUE(fromItsStart);
    EXPECT_LE(measured, 10u) << "measured once, at the load, not each frame";
}
