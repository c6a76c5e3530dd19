// The error dialog, shown with SDL's message boxes, and the topmost message box of the dialog back-end.
#include "runner/dialogs/ErrorDialog.h"

#include "runner/core/Console.h"
#include "runner/services/debugger/DebugLink.h"
#include "runner/dialogs/BoxWrap.h"
#include "runner/dialogs/DialogBackend.h"
#include "runner/core/ProcessState.h"

#include <SDL.h>

#include <string>

namespace {
enum DialogButton { kAbort = 1, kIgnore = 0, kCopy = 1063, kClear = 1064 };
}

// "Copy" and "Clear" act and show the dialog again; a dialog that cannot be shown answers "Ignore"
// when the error may continue and "Abort" when it may not. A connected debugger takes the dialog's place:
// it gets the text and holds the game in its pause loop until it resumes, and the answer is "Ignore".
bool Runner_ShowErrorDialog(const char* text, bool mayContinue)
{
    if (Debug_IsConnected()) {
        Debug_SetErrorText(text);
        Debug_PauseLoop();
        return false;
    }
    if (Process_TestTrigger("dialog")) {
        Console_Output("Error dialog shown\n");
        return !mayContinue;
    }
    std::string shown = text ? text : "";
    for (;;) {
        std::string wrapped = Dialog_WrapText(shown, Dialog_BoxColumns()); // the box never outgrows the screen
        SDL_MessageBoxButtonData buttons[4];
        int count = 0;
        buttons[count++] = {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kAbort, "Abort"};
        if (mayContinue) buttons[count++] = {0, kIgnore, "Ignore"};
        buttons[count++] = {0, kCopy, "Copy"};
        buttons[count++] = {0, kClear, "Clear"};
        SDL_MessageBoxData data = {};
        data.flags = SDL_MESSAGEBOX_ERROR;
        data.title = "Code Error";
        data.message = wrapped.c_str();
        data.numbuttons = count;
        data.buttons = buttons;
        int pressed = -1;
        // Not shown while the run is ending; closed as cancelled by a quit signal.
        if (Dialog_ShowSdlBox(data, &pressed) != 0 || pressed < 0) return !mayContinue;
        if (pressed == kAbort) return true;
        if (pressed == kIgnore) return false;
        if (pressed == kCopy) SDL_SetClipboardText(shown.c_str());
        if (pressed == kClear) shown.assign(1, ' ');
    }
}

int Runner_ShowMessageBox(const char* text, const char* caption)
{
    Dialog_Backend().message(caption ? caption : "", text ? text : "");
    return 1; // the OK button
}

bool Runner_ShowQuestion(const char* text, const char* caption)
{
    return Dialog_Backend().question(caption ? caption : "", text ? text : "");
}
