// Line breaking and measuring: '#' and its escape, CR and LF pairs, wrapping at spaces and inside long words,
// widths too small for the first character, and the block measures string_width and string_height.
#include "tests/assets/FontTestSupport.h"
#include "tests/core/CallByName.h"

#include "runner/assets/AssetsState.h"
#include "runner/assets/TextLayout.h"
#include "runner/assets/builtins/TextBuiltins.h"

#include <gtest/gtest.h>

using namespace fonttest;

namespace {

// Runs the line breaker and the measuring calls on the loaded test fonts, with font 0 selected and
// the text state reset before each test. Lines turns the broken list into plain strings, so that a
// case can state its expected lines as a brace list. TearDown drops the text state, the font table
// and the texture pages again, so nothing carries over to the next test.
class TextLayout : public ::testing::Test {
protected:
    void SetUp() override
    {
        BuiltinImages_Install();
        // Held in a member, so the bytes live as long as the test and not just as long as SetUp.
        file_ = FontFile();
        ASSERT_TRUE(LoadFonts(file_));
        Text_ResetState();
        Text_SetFont(0);
    }
    void TearDown() override
    {
        Text_Shutdown();
        Font_Init();
        TexturePage_Reset();
    }
    std::vector<std::string> Lines(const char* text, int32_t wrap)
    {
        TStringList list;
        Text_BreakLines(Font_Get(0), text, wrap, &list);
        std::vector<std::string> out;
        for (int32_t i = 0; i < list.Count(); ++i) out.push_back(Narrow(list.Line(i)));
        return out;
    }
    std::vector<uint8_t> file_;
};

using LineList = std::vector<std::string>;

TEST_F(TextLayout, LineBreaksWithoutWrapping)
{
    // A CR and LF pair in either order is one break, while two of the same character are two
    // breaks with an empty line between. A break at the very end adds no further line, so "a\r\n"
    // gives one line; "#" gives one empty line, the text before the break.
    struct Case {
        const char* text;
        LineList lines;
    } cases[] = {
        {"a\r\rb", {"a", "", "b"}},
        {"a\n\rb", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},
        {"a\n\nb", {"a", "", "b"}},
        {"a\r\n", {"a"}},
        {"A\\#B", {"A#B"}},
        {"A#B", {"A", "B"}},
        {"A##B", {"A", "", "B"}},
        {"", {}},
        {"#", {""}},
        {"no break at all", {"no break at all"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Lines(c.text, -1), c.lines);
    }
    TStringList list;
    EXPECT_EQ(Text_BreakLines(Font_Get(0), nullptr, -1, &list), 0);
}

// Every glyph of fnt_Test is 10 wide.
TEST_F(TextLayout, WrappingAtSpacesAndInsideLongWords)
{
    // A line exactly as wide as the limit still fits: at 50 five glyphs of 10 stay together. At 75
    // "one two" takes 70, and adding " three" would make 130, so the break falls at the second
    // space.
    struct Case {
        const char* text;
        int32_t wrap;
        LineList lines;
    } cases[] = {
        {"hello world", 50, {"hello", "world"}},
        {"abcdefghij", 50, {"abcde", "fghij"}},
        {"aa  bb", 30, {"aa", " bb"}},     // the extra space stays, unmeasured
        {"ab#cd", 100, {"ab", "cd"}},
        {"ab\n", 100, {"ab\n"}},          // a line feed is measured, not a break, when wrapping
        {"abc", 5, {}},                    // narrower than the first character: nothing
        {" abc", 5, {}},                   // the leading space is not measured
        {"ab cdefgh", 25, {"ab", "cd", "ef", "gh"}},
        {"ab   ", 100, {"ab"}},
        {"one two three", 75, {"one two", "three"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(c.wrap));
        EXPECT_EQ(Lines(c.text, c.wrap), c.lines);
    }
}

TEST_F(TextLayout, BlockMeasures)
{
    EXPECT_EQ(Text_Height("", -1, -1), 0);
    EXPECT_EQ(Text_Height("a", -1, -1), kLineHeight);
    // Every line but the last counts the separation and the last its full line height: 20 + 20 +
    // kLineHeight. A separation of -1 steps by the line height.
    EXPECT_EQ(Text_Height("a#b#c", 20, -1), kLineHeight + 40);
    EXPECT_EQ(Text_Height("a#b", -1, -1), 2 * kLineHeight);
    // The widest line decides: "abcd" is 4 x 10.
    EXPECT_EQ(Text_Width("ab#abcd#a", -1), 40);
    EXPECT_EQ(Text_Width("abcd efgh", 45), 40);
    EXPECT_EQ(Text_Width("~", -1), 7);

    Code_Function_Free();
    Text_RegisterBuiltins();
    auto str = [](const char* t) {
        ScriptValue v = Value_MakeUndefined();
        Value_SetString(&v, t);
        return v;
    };
    EXPECT_EQ(RealResult(CallBuiltinByName("string_width", {str("abc#a")})), 30);
    EXPECT_EQ(RealResult(CallBuiltinByName("string_height", {str("abc#a")})), 2 * kLineHeight);
    // At a limit of 35 the text splits into two lines of 30; the separation of 99 has no effect on
    // the width.
    EXPECT_EQ(RealResult(CallBuiltinByName("string_width_ext", {str("abc def"), Value_MakeReal(99),
                                                                  Value_MakeReal(35)})), 30);
    EXPECT_EQ(RealResult(CallBuiltinByName("string_height_ext", {str("abc def"), Value_MakeReal(20),
                                                                   Value_MakeReal(35)})), kLineHeight + 20);
    Code_Function_Free();
}

TEST_F(TextLayout, FontChoiceFallsBackToTheDefaultFont)
{
    Text_SetFont(2);
    EXPECT_EQ(Text_FontInUse(), Font_Get(2));
    Text_SetFont(1); // an empty slot
    // The stored index becomes -1, not the empty slot that was asked for.
    EXPECT_EQ(g_Assets.text.currentFont, -1);
    CFontKV* fallback = Text_FontInUse();
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback, g_Assets.text.defaultFont.get());
    EXPECT_STREQ(fallback->faceName.data(), "debug");
    // The range 32 to 136 has no gaps: 136 - 32 + 1 = 105.
    EXPECT_EQ(fallback->glyphs.size(), 105u);
    EXPECT_EQ(fallback->first, 32);
    EXPECT_EQ(fallback->last, 136);
    const FontGlyph* bang = fallback->FindGlyph('!');
    ASSERT_NE(bang, nullptr);
    EXPECT_EQ(bang->x, 7);
    EXPECT_EQ(bang->y, 2);
    EXPECT_EQ(bang->width, 7);
    EXPECT_EQ(bang->height, 13);
    EXPECT_EQ(bang->shift, 7);
    // A current font that is deleted later falls back as well.
    Text_SetFont(0);
    ASSERT_TRUE(Font_Delete(0));
    // No Text_SetFont follows the deletion, so the fallback has to come from the lookup itself.
    EXPECT_EQ(Text_FontInUse(), fallback);
    Text_SetHAlign(5);
    Text_SetVAlign(2);
    // 5 is no valid alignment and becomes 0, while the 2 given for the vertical one is kept.
    EXPECT_EQ(g_Assets.text.halign, 0);
    EXPECT_EQ(g_Assets.text.valign, 2);
    Text_ResetState();
    EXPECT_EQ(g_Assets.text.valign, 0);
}

} // namespace
