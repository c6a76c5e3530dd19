// The interaction family's registrar and its settings.
#include "runner/shell/builtins/InteractionBuiltins.h"

#include "runner/dialogs/DialogBuiltins.h"
#include "runner/dialogs/DialogsState.h"
#include "runner/input/InputBuiltins.h"
#include "runner/shell/ShellState.h"

// Puts the family's settings back by replacing the whole state object, and registers its groups in
// order.
void Interaction_Reset() { g_Shell.interaction = InteractionState{}; }

void InitInteractionFunctions()
{
    // The caption lives in the dialogs' state, which Interaction_Reset does not touch, so it is
    // set here.
    g_Dialogs.caption = kDefaultDialogCaption;
    Interaction_RegisterSplashBuiltins();
    Interaction_RegisterDialogBuiltins();
    Interaction_RegisterMessageBuiltins();
    Interaction_RegisterHighScoreBuiltins();
    InitInputFunctions();
}
