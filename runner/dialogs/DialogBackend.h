// The platform side of the runner's small dialogs: message, question, text input, log-in and file names.
// Real runs use SDL's message boxes for messages and questions, a panel of our own (DialogWindow) for
// text input and the log-in and our own file dialog (platform/filedialog) for file names; head-less runs answer each dialog's default button at once; tests install a
// scripted back-end. Texts are UTF-8; a '\r' in a prompt or message is a line break.
#pragma once
#include <SDL_messagebox.h>

#include <cstddef>

struct DialogBackend {
    // A topmost box with one OK button.
    void (*message)(const char* caption, const char* text);
    // Yes or No; true for Yes.
    bool (*question)(const char* caption, const char* prompt);
    // text holds the default on entry; on OK (true) it holds the answer, at most size - 1 bytes and a
    // terminator. On Cancel (false) it is left for the caller to empty.
    bool (*input)(const char* caption, const char* prompt, char* text, size_t size);
    // The same for the log-in: user and password hold the defaults on entry and the answers after OK.
    bool (*login)(char* user, char* password, size_t size);
    // A file name the player chose into chosen (size bytes); false when none was chosen.
    bool (*fileName)(bool save, const char* filter, const char* name, const char* folder, const char* title,
                     char* chosen, size_t size);
};

// The back-end in use: the test seam's when one is installed, else the head-less one in head-less runs,
// else SDL's.
const DialogBackend& Dialog_Backend();
// Test seam: a scripted back-end (null puts the real choice back).
void Dialog_SetBackendTestSeam(const DialogBackend* backend);

// The head-less answers: OK, Yes, the default texts, and no file.
extern const DialogBackend kHeadlessDialogs;

// SDL's message box, shown unless the run is ending; a quit signal while it is open closes it
// (the platform box up-calls, DialogUpCalls.h). 0 when shown and answered, as SDL_ShowMessageBox; -1 otherwise.
int Dialog_ShowSdlBox(const SDL_MessageBoxData& data, int* pressed);
