// The interaction family: splash settings and shows, dialogs, the message-styling names, the high-score
// built-ins and the input built-ins. InitInteractionFunctions registers them in the family's fixed order.
#pragma once
#include "runner/shell/ShellState.h" // InteractionState
#include <cstdint>
#include <string>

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
