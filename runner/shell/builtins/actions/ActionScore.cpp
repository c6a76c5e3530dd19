// Score, lives and health actions: setting and testing them, drawing them with their captions, the health
// bar, the caption settings and the high-score table.
#include "runner/shell/builtins/actions/ActionSupport.h"

#include <string>

#include "runner/assets/Sprite.h"
#include "runner/assets/SpriteDraw.h"
#include "runner/assets/SpriteTable.h"
#include "runner/assets/Text.h"
#include "runner/graphics/draw/Primitives.h"
#include "runner/instance/EventPerform.h"
#include "runner/instance/InstanceState.h"
#include "runner/instance/builtinvars/BuiltinVariableState.h"
#include "runner/shell/saves/HighScore.h"
#include "runner/dialogs/DialogText.h"
#include "runner/shell/builtins/InteractionBuiltins.h"
#include "runner/rooms/Room.h"
#include "runner/rooms/RoomTable.h"

using namespace actions;

namespace {

BuiltinVariableState& S() { return g_Instance.builtins; }

// The caption's text followed by the number, at (x, y) or relative to self.
void DrawCaptioned(CInstance* self, ScriptValue* args, const std::string& number)
{
    float x = F(args, 0), y = F(args, 1);
    RelativePosition(self, &x, &y);
    DialogText caption(&args[2], false);
    Text_Draw(x, y, (caption.Chars() + number).c_str(), -1, -1);
}

VEXA_BUILTIN(F_SetScore) { S().score = RelativeAmount(S().score, I(args, 0)); }
VEXA_BUILTIN(F_IfScore) { SetReal(result, CompareByOperation<double>(S().score, D(args, 0), I(args, 1)) ? 1 : 0); }
VEXA_BUILTIN(F_DrawScore) { DrawCaptioned(self, args, std::to_string(S().score)); }

// The table in the 200 x 200 box at the room's centre.
VEXA_BUILTIN(F_HighscoreShow)
{
    const CRoom* room = Room_Current();
    int32_t cx = room ? room->width / 2 : 0, cy = room ? room->height / 2 : 0;
    HighScore_Draw(cx - 100, cy - 100, cx + 100, cy + 100);
}
VEXA_BUILTIN(F_HighscoreClear) { HighScore_Clear(); }

// Going from above 0 to 0 or less performs the "no more" event on every instance, once.
VEXA_BUILTIN(F_SetLife)
{
    int32_t before = S().lives;
    S().lives = RelativeAmount(S().lives, I(args, 0));
    if (before > 0 && S().lives <= 0) Event_PerformAll(EVENT_OTHER, OTHER_NO_MORE_LIVES);
}
VEXA_BUILTIN(F_IfLife) { SetReal(result, CompareByOperation(S().lives, I(args, 0), I(args, 1)) ? 1 : 0); }
VEXA_BUILTIN(F_DrawLife) { DrawCaptioned(self, args, std::to_string(S().lives)); }
VEXA_BUILTIN(F_DrawLifeImages)
{
    float x = F(args, 0), y = F(args, 1);
    int32_t sprite = I(args, 2);
    RelativePosition(self, &x, &y);
    CSprite* s = Sprite_Exists(sprite) ? Sprite_Get(sprite) : nullptr;
    if (!s) return;
    for (int32_t i = 0; i < S().lives; ++i) SpriteDraw(s, 0, x + float(i * s->Shape().width), y, 1, 1, 0, 0xFFFFFF, 1);
}

VEXA_BUILTIN(F_SetHealth)
{
    double before = S().health;
    S().health = RelativeAmount(S().health, D(args, 0));
    if (before > 0 && S().health <= 0) Event_PerformAll(EVENT_OTHER, OTHER_NO_MORE_HEALTH);
}
VEXA_BUILTIN(F_IfHealth) { SetReal(result, CompareByOperation(S().health, D(args, 0), I(args, 1)) ? 1 : 0); }

// The colour list of the health bar's back and bars (blue-green-red), by index from 2.
constexpr uint32_t kNamedColours[] = {
    8421504,  12632256, 16777215, 128,      32768,    32896,    8388608, 8388736,
    8421376,  255,      65280,    65535,    16711680, 16711935, 16776960,
};
constexpr int32_t kNamedColourCount = int32_t(sizeof kNamedColours / sizeof kNamedColours[0]);

// Back index 2..16 names a colour; 0 (none), 1 and any other index are black.
uint32_t BackColour(int32_t index)
{
    return index >= 2 && index < 2 + kNamedColourCount ? kNamedColours[index - 2] : 0;
}
struct BarColours {
    uint32_t empty, half, full;
};
// 0 red to lime, 1 black to white, 2 black, 3..17 one named colour, others black.
BarColours BarColoursOf(int32_t index)
{
    if (index == 0) return {255, 65535, 65280};
    if (index == 1) return {0, 8421504, 16777215};
    if (index >= 3 && index < 3 + kNamedColourCount) {
        uint32_t c = kNamedColours[index - 3];
        return {c, c, c};
    }
    return {0, 0, 0};
}

VEXA_BUILTIN(F_DrawHealth)
{
    float x1 = F(args, 0), y1 = F(args, 1), x2 = F(args, 2), y2 = F(args, 3);
    int32_t back = I(args, 4), bar = I(args, 5);
    bool showBack = B(args, 4);
    RelativePosition(self, &x1, &y1);
    RelativePosition(self, &x2, &y2);
    BarColours c = BarColoursOf(bar);
    GR_DrawHealthbar(x1, y1, x2, y2, float(S().health), BackColour(back), c.empty, c.half, c.full, 0, showBack, true);
}

// A caption text argument replaces the old text; a value of another kind is taken by its text form.
void SetCaption(ScriptValue* caption, ScriptValue* arg)
{
    DialogText text(arg, false);
    Value_SetString(caption, text.Chars());
}
VEXA_BUILTIN(F_SetCaption)
{
    S().captionInUse = true;
    S().showScore = B(args, 0);
    SetCaption(&S().captionScore.value, &args[1]);
    S().showLives = B(args, 2);
    SetCaption(&S().captionLives.value, &args[3]);
    S().showHealth = B(args, 4);
    SetCaption(&S().captionHealth.value, &args[5]);
}

const BuiltinRegistration kScoreActions[] = {
    {"action_set_score", F_SetScore, 1, 0},
    {"action_if_score", F_IfScore, 2, 0},
    {"action_draw_score", F_DrawScore, 3, 0},
    {"action_highscore_show", F_HighscoreShow, 11, 0},
    {"action_highscore_clear", F_HighscoreClear, 0, 0},
    {"action_set_life", F_SetLife, 1, 0},
    {"action_if_life", F_IfLife, 2, 0},
    {"action_draw_life", F_DrawLife, 3, 0},
    {"action_draw_life_images", F_DrawLifeImages, 3, 0},
    {"action_set_health", F_SetHealth, 1, 0},
    {"action_if_health", F_IfHealth, 2, 0},
    {"action_draw_health", F_DrawHealth, 6, 0},
    {"action_set_caption", F_SetCaption, 6, 0},
};

} // namespace

ActionTable ActionScore_Table() { return Action_MakeTable(kScoreActions); }
