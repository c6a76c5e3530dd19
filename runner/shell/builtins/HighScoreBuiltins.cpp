// The high-score built-ins over the score table, its display settings (kept only) and draw_highscore.
#include "runner/shell/builtins/InteractionBuiltins.h"

#include "runner/assets/Text.h"
#include "runner/builtins/BuiltinDefine.h"
#include "runner/core/ArgFetch.h"
#include "runner/instance/InstanceState.h"
#include "runner/instance/builtinvars/BuiltinVariableState.h"
#include "runner/input/IOState.h"
#include "runner/shell/saves/HighScore.h"
#include "runner/shell/ShellState.h"

#include <string>

namespace {

// Gives game code the high-score table: adding, reading, clearing, showing and drawing scores. The
// setters write display settings into the shell's interaction state through D(), where they stay
// until Interaction_Reset replaces that state. HighScore_Draw does not consult them; it takes
// names and values straight from the score table and serves both draw_highscore and the high-score
// action.
HighScoreDisplay& D() { return g_Shell.interaction.highScore; }

VEXA_BUILTIN(F_HighscoreShow)
{
    HighScore_Show();
    // Clears the input state once the show returns, so that input from that time does not carry
    // over into the game.
    IO_Clear();
}
VEXA_BUILTIN(F_HighscoreSetBackground) { D().background = Arg_GetInt32(args, 0); }
VEXA_BUILTIN(F_HighscoreSetBorder) { D().border = Arg_GetBool(args, 0); }
VEXA_BUILTIN(F_HighscoreSetColors)
{
    D().backColour = Arg_GetInt32(args, 0);
    D().newColour = Arg_GetInt32(args, 1);
    D().otherColour = Arg_GetInt32(args, 2);
}

// Without a name (an undefined or non-text argument) the font and its size stay.
VEXA_BUILTIN(F_HighscoreSetFont)
{
    if (args[0].Kind() != VALUE_STRING) return;
    const char* name = Arg_GetString(args, 0);
    // A string value can still yield null text; leaving here keeps the old name and size together
    // as a pair.
    if (!name) return;
    D().fontName = name;
    D().fontSize = Arg_GetInt32(args, 1);
}

VEXA_BUILTIN(F_HighscoreSetStrings)
{
    D().caption = Builtin_TextArg(args, 0);
    // The name for empty places is handed to the score table's code, while the caption and escape
    // texts go into the display settings.
    HighScore_SetEmptyName(Builtin_TextArg(args, 1));
    D().escape = Builtin_TextArg(args, 2);
}

// Stores its settings before showing, so they also hold for later calls of highscore_show. The
// background colour keeps its earlier value, and the font name is replaced without the text check
// that highscore_set_font makes.
VEXA_BUILTIN(F_HighscoreShowExt)
{
    D().background = Arg_GetInt32(args, 1);
    D().border = Arg_GetBool(args, 2);
    D().newColour = Arg_GetInt32(args, 3);
    D().otherColour = Arg_GetInt32(args, 4);
    D().fontName = Builtin_TextArg(args, 5);
    D().fontSize = Arg_GetInt32(args, 6);
    HighScore_Show();
    IO_Clear();
}

VEXA_BUILTIN(F_HighscoreClear) { HighScore_Clear(); }
VEXA_BUILTIN(F_HighscoreAdd) { HighScore_Add(Builtin_TextArg(args, 0), Arg_GetInt32(args, 1)); }
VEXA_BUILTIN(F_HighscoreAddCurrent)
{
    // Enters the built-in score variable as it stands now, under a fixed name; the player is not
    // asked for one.
    HighScore_Add("DEFAULT", g_Instance.builtins.score);
    IO_Clear();
}
// The argument is passed on unchanged as the place, which HighScore_Draw counts from 1.
VEXA_BUILTIN(F_HighscoreValue) { Value_SetReal(&result, HighScore_Value(Arg_GetInt32(args, 0))); }
VEXA_BUILTIN(F_HighscoreName) { Value_SetString(&result, HighScore_Name(Arg_GetInt32(args, 0))); }

VEXA_BUILTIN(F_DrawHighscore)
{
    HighScore_Draw(Arg_GetInt32(args, 0), Arg_GetInt32(args, 1), Arg_GetInt32(args, 2), Arg_GetInt32(args, 3));
}

const BuiltinRegistration kHighScoreBuiltins[] = {
    {"highscore_show", F_HighscoreShow, 1, 0},
    {"highscore_set_background", F_HighscoreSetBackground, 1, 0},
    {"highscore_set_border", F_HighscoreSetBorder, 1, 0},
    {"highscore_set_colors", F_HighscoreSetColors, 3, 0},
    {"highscore_set_font", F_HighscoreSetFont, 3, 0},
    {"highscore_set_strings", F_HighscoreSetStrings, 3, 0},
    {"highscore_show_ext", F_HighscoreShowExt, 7, 0},
    {"highscore_clear", F_HighscoreClear, 0, 0},
    {"highscore_add", F_HighscoreAdd, 2, 0},
    {"highscore_add_current", F_HighscoreAddCurrent, 0, 0},
    {"highscore_value", F_HighscoreValue, 1, 0},
    {"highscore_name", F_HighscoreName, 1, 0},
    {"draw_highscore", F_DrawHighscore, 4, 0},
};

} // namespace

// Ten lines from y1, (y2 - y1) / 10 apart: the name at x1, the score ending at x2.
void HighScore_Draw(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    // Whole-number division: y1 = 10 and y2 = 215 give 205 / 10 = 20, so the lines start at 10, 30
    // and so on to 190. A box less than ten high gives step 0 and draws every line at y1.
    int32_t step = (y2 - y1) / 10;
    int32_t y = y1;
    // The step divides by a fixed 10 while the loop runs to kHighScorePlaces, so the two have to
    // change together.
    for (int place = 1; place <= kHighScorePlaces; ++place, y += step) {
        Text_Draw(float(x1), float(y), HighScore_Name(place), -1, -1);
        std::string score = std::to_string(HighScore_Value(place));
        // Starting the score its own width left of x2 lines up the right edges: with x2 = 300, a
        // score 48 wide starts at 252.
        Text_Draw(float(x2 - Text_Width(score.c_str(), -1)), float(y), score.c_str(), -1, -1);
    }
}

void Interaction_RegisterHighScoreBuiltins() { Code_Function_AddTable(kHighScoreBuiltins); }
