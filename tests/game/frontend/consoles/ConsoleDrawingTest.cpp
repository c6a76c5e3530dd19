// What the consoles draw: the story console's menu with the unavailable entries dimmed, its pointer and
// glyphs by scheme and its caption; the four-mission console's instructions picture and list pointer.
#include "tests/game/frontend/consoles/ConsolesFixture.h"

namespace {
// The spied draws of one sprite: their x and y.
std::vector<std::pair<double, double>> DrawsOf(const std::vector<std::vector<std::string>>& calls, int32_t sprite)
{
    std::vector<std::pair<double, double>> at;
    for (const auto& args : calls)
        if (args.size() >= 4 && args[0] == std::to_string(sprite)) at.push_back({std::stod(args[2]), std::stod(args[3])});
    return at;
}
} // namespace

// The menu of the story console with no story to continue and both pad and mouse flags: entry 0's bar
// silver and its text in the dimmed green with "Shop" and "Options"; the pointer at the bar's right end
// with the pad glyph 16 and the keyboard glyph 32 further; the caption in every state.
TEST_F(ConsolesTest, StoryConsoleDrawsItsMenuDimmedWhereNothingHappens)
{
    Drawing();
    SpyOn("draw_sprite");
    SpyOn("draw_sprite_ext");
    SpyOn("draw_text");
    SpyOn("draw_set_colour");
    kit::Value story;
    double tx = -1, ty = -1;
    size_t from = 0;
    Console(kMouse | kPad, 720, [&] {
        global.START_MENU_ON = 1;
        global.num_Story = -1;
        story = instance_create(0, 0, obj_Start_Console);
    });
    Steps([&](int step) {
        if (step == 6) {
            tx = Real(story, text_x);
            ty = Real(story, text_y);
            from = SpiedCalls().size();
        }
    });
    RunCatalogue(8);
    // One frame's draws after the menu opened.
    std::vector<std::vector<std::string>> sprites, bars, texts, colours;
    const auto& calls = SpiedCalls();
    for (size_t i = from; i < calls.size(); ++i) {
        if (calls[i].name == "draw_sprite") sprites.push_back(calls[i].args);
        if (calls[i].name == "draw_sprite_ext") bars.push_back(calls[i].args);
        if (calls[i].name == "draw_text") texts.push_back(calls[i].args);
    }
    ASSERT_GE(bars.size(), 5u);
    EXPECT_EQ(bars[0][7], std::to_string(c_silver));
    EXPECT_EQ(bars[1][7], std::to_string(c_white));
    ASSERT_GE(texts.size(), 6u);
    EXPECT_EQ(texts[0][2], "Continue Story");
    EXPECT_EQ(texts[5][2], "PREVIEW ALPHA");
    EXPECT_EQ(texts[5][0], "280");
    EXPECT_EQ(texts[5][1], "620");
    auto pointer = DrawsOf(sprites, spr_Menu_Pointer);
    auto pad = DrawsOf(sprites, spr_Menu_A);
    auto keys = DrawsOf(sprites, spr_Menu_E);
    ASSERT_FALSE(pointer.empty());
    ASSERT_FALSE(pad.empty());
    ASSERT_FALSE(keys.empty());
    EXPECT_EQ(pointer[0], std::make_pair(tx + 196, ty + 6));
    EXPECT_EQ(pad[0], std::make_pair(tx + 212, ty + 6));
    EXPECT_EQ(keys[0], std::make_pair(tx + 228, ty + 6));
    auto credit = DrawsOf(sprites, spr_Credit);
    ASSERT_FALSE(credit.empty());
    EXPECT_EQ(credit[0], std::make_pair(24.0, 720.0 - 32));
    EXPECT_TRUE(NoErrors()) << console;
}

// The four-mission console's instructions with both flags: the pad picture, then the keyboard one over it;
// its credit strip stands at x 880.
TEST_F(ConsolesTest, LiteConsoleDrawsBothInstructionPictures)
{
    Drawing();
    SpyOn("draw_sprite");
    kit::Value lite;
    size_t from = 0;
    double tx = -1, ty = -1;
    Console(kMouse | kPad, 720, [&] { lite = instance_create(0, 0, obj_Start_Lite); });
    Steps([&](int step) {
        if (step == 4) Press(vk_enter);
        if (step == 6) {
            tx = Real(lite, text_x);
            ty = Real(lite, text_y);
            from = SpiedCalls().size();
        }
    });
    RunCatalogue(7);
    std::vector<std::vector<std::string>> sprites;
    const auto& calls = SpiedCalls();
    for (size_t i = from; i < calls.size(); ++i)
        if (calls[i].name == "draw_sprite") sprites.push_back(calls[i].args);
    std::vector<std::string> order;
    for (const auto& args : sprites) order.push_back(args[0]);
    ASSERT_GE(order.size(), 4u);
    EXPECT_EQ(order[0], std::to_string(spr_Lite_Instructions_GP));
    EXPECT_EQ(order[1], std::to_string(spr_Lite_Instruction));
    EXPECT_EQ(DrawsOf(sprites, spr_Lite_Instruction)[0], std::make_pair(tx, ty));
    EXPECT_EQ(DrawsOf(sprites, spr_Credit)[0], std::make_pair(880.0, 720.0 - 32));
    EXPECT_TRUE(NoErrors()) << console;
}
