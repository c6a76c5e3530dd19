// The interaction family: splash settings and shows, dialogs, the message-styling names, the high-score
// built-ins and the input built-ins. InitInteractionFunctions registers them in the family's fixed order.
#pragma once
#include <cstdint>
#include <string>

// Written by the splash-setting built-ins; nothing else reads them.
struct SplashSettings {
    std::string caption;
    bool fullscreen = false, border = false, adapt = false, top = false, mainWindow = false, cursor = false;
    bool interrupt = false, stopKey = false, stopMouse = false;
    int32_t width = 0, height = 0, colour = 0;
    double scale = 0;
};

// The high-score table's display settings; kept only, since the table is never shown.
struct HighScoreDisplay {
    int32_t background = 0;
    bool border = false;
    int32_t backColour = 0, newColour = 0, otherColour = 0;
    std::string fontName;
    int32_t fontSize = 0;
    std::string caption, escape;
};

struct InteractionState {
    SplashSettings splash;
    HighScoreDisplay highScore;
};

// Puts every setting back (the pass reset).
void Interaction_Reset();

// Sets the default dialog caption (the dialogs' state), then registers the family.
void InitInteractionFunctions();

// The groups of the family, in the order InitInteractionFunctions registers them (the dialog and message
// groups between the splash and the high-score ones: runner/dialogs/DialogBuiltins.h).
void Interaction_RegisterSplashBuiltins();  // splash_set_*, splash_show_*, show_image, show_video, show_text
void Interaction_RegisterHighScoreBuiltins();

// The high-score table drawn as ten lines in the box (draw_highscore and the high-score action).
void HighScore_Draw(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
