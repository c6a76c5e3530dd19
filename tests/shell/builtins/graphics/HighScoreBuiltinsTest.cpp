// The high-score built-ins: where a new score goes, the display settings they keep, the current score,
// and the table drawn as ten lines with the scores ending at the right edge.
#include "tests/assets/FontTestSupport.h"
#include "runner/instance/InstanceState.h"
#include "tests/builtins/BuiltinTestSupport.h"

#include "runner/instance/builtinvars/BuiltinVariableState.h"
#include "runner/shell/saves/HighScore.h"
#include "runner/shell/builtins/InteractionBuiltins.h"
#include "runner/shell/builtins/actions/ActionBuiltins.h"
#include "runner/rooms/Room.h"
#include "runner/rooms/RoomTable.h"
#include "runner/shell/ShellState.h"

namespace {

Result HighScoreCall(const char* name, std::initializer_list<ScriptValue> args)
{
    Result r;
    r.value() = CallBuiltinByName(name, std::vector<ScriptValue>(args));
    return r;
}

// Places 1..10 named "A".."J" with the scores 90, 85 .. 45.
void FillTable()
{
    for (int place = 1; place <= kHighScorePlaces; ++place) {
        const char name[2] = {char('A' + place - 1), '\0'};
        HighScore_SetPlace(place, name, 95 - 5 * place);
    }
}

class HighScoreBuiltins : public ::testing::Test {
protected:
    void SetUp() override
    {
        Code_Function_Free();
        InitInteractionFunctions();
        FillTable();
    }
    void TearDown() override
    {
        Code_Function_Free();
        Interaction_Reset();
        HighScore_SetEmptyName("<nobody>");
        HighScore_Init();
        g_Instance.builtins.score = 0;
    }
};

TEST_F(HighScoreBuiltins, NewScoresGoBelowEqualOnesAndDropTheLast)
{
    HighScoreCall("highscore_add", {Str("new"), Num(80)}); // equal to place 3
    const std::pair<int, const char*> expected[] = {{3, "C"}, {4, "new"}, {5, "D"}, {10, "I"}};
    for (const auto& [place, name] : expected) EXPECT_EQ(HighScoreCall("highscore_name", {Num(place)}).text(), name) << place;
    EXPECT_EQ(HighScoreCall("highscore_value", {Num(4)}).real(), 80);

    HighScoreCall("highscore_add", {Str("low"), Num(10)}); // below all ten: nothing changes
    EXPECT_EQ(HighScoreCall("highscore_name", {Num(10)}).text(), "I");

    g_Instance.builtins.score = 1000;
    HighScoreCall("highscore_add_current", {});
    EXPECT_EQ(HighScoreCall("highscore_name", {Num(1)}).text(), "DEFAULT");
    EXPECT_EQ(HighScoreCall("highscore_value", {Num(1)}).real(), 1000);
}

TEST_F(HighScoreBuiltins, SettingsAreKeptAndClearUsesTheEmptyPlaceText)
{
    HighScoreCall("highscore_set_font", {Str("Serif"), Num(14), Num(0)});
    HighScoreCall("highscore_set_font", {Undef(), Num(30), Num(0)}); // no name: font and size stay
    EXPECT_EQ(g_Shell.interaction.highScore.fontName, "Serif");
    EXPECT_EQ(g_Shell.interaction.highScore.fontSize, 14);

    HighScoreCall("highscore_set_strings", {Str("Best"), Str("---"), Str("Esc")});
    HighScoreCall("highscore_clear", {});
    EXPECT_EQ(HighScoreCall("highscore_name", {Num(1)}).text(), "---");
    EXPECT_EQ(HighScoreCall("highscore_value", {Num(1)}).real(), 0);
    EXPECT_EQ(g_Shell.interaction.highScore.caption, "Best");
    EXPECT_EQ(g_Shell.interaction.highScore.escape, "Esc");

    HighScoreCall("highscore_show_ext", {Num(1), Num(4), Num(1), Num(255), Num(65280), Str("Mono"), Num(9)});
    const HighScoreDisplay& d = g_Shell.interaction.highScore;
    EXPECT_EQ(d.background, 4);
    EXPECT_TRUE(d.border);
    EXPECT_EQ(d.newColour, 255);
    EXPECT_EQ(d.otherColour, 65280);
    EXPECT_EQ(d.fontName, "Mono");
    EXPECT_EQ(d.fontSize, 9);
}

class HighScoreDraw : public fonttest::TextDrawTest {
protected:
    void SetUp() override
    {
        TextDrawTest::SetUp();
        Code_Function_Free();
        InitInteractionFunctions();
        FillTable();
    }
    void TearDown() override
    {
        Code_Function_Free();
        HighScore_Init();
        TextDrawTest::TearDown();
    }
};

// fnt_Test: every glyph 8 wide, 10 apart, 1 to the right of its pen. Each line is a one-letter name and a
// two-digit score: three quads of six vertices.
TEST_F(HighScoreDraw, TenLinesOneStepApartWithScoresEndingAtTheRightEdge)
{
    Text_SetFont(0);
    HighScoreCall("draw_highscore", {Num(10), Num(20), Num(300), Num(115)}); // (115 - 20) / 10 = 9
    std::vector<Vertex24> v = Pending();
    ASSERT_EQ(v.size(), size_t(kHighScorePlaces * 18));
    for (int line = 0; line < kHighScorePlaces; ++line) {
        const Vertex24* name = &v[size_t(line) * 18];
        EXPECT_FLOAT_EQ(name[0].y, float(20 + 9 * line)) << line;
        EXPECT_FLOAT_EQ(name[0].x, 11) << line;
        EXPECT_FLOAT_EQ(name[6].y, float(20 + 9 * line)) << line;
        EXPECT_FLOAT_EQ(name[6].x, 300 - 20 + 1) << line; // the score's two glyphs end at x2
    }
}

// The action draws the table in the 200 x 200 box at the centre of the room: 640 x 480 gives
// (220, 140) to (420, 340), lines 20 apart.
TEST_F(HighScoreDraw, TheActionCentresTheTableInTheRoom)
{
    InitActionFunctions();
    CRoom room;
    room.width = 640;
    room.height = 480;
    Room_SetCurrent(0, &room);
    Text_SetFont(0);
    HighScoreCall("action_highscore_show", {});
    Room_SetCurrent(-1, nullptr);
    std::vector<Vertex24> v = Pending();
    ASSERT_EQ(v.size(), size_t(kHighScorePlaces * 18));
    for (int line = 0; line < kHighScorePlaces; ++line) {
        const Vertex24* name = &v[size_t(line) * 18];
        EXPECT_FLOAT_EQ(name[0].x, 221) << line;
        EXPECT_FLOAT_EQ(name[0].y, float(140 + 20 * line)) << line;
        EXPECT_FLOAT_EQ(name[6].x, 420 - 20 + 1) << line;
    }
}

} // namespace
