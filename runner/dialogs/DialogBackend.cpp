// The dialog back-ends: SDL's message boxes, the head-less answers and the test seam's choice.
#include "runner/dialogs/DialogBackend.h"

#include "runner/core/Console.h"
#include "runner/core/ProcessState.h"
#include "runner/dialogs/BoxWrap.h"
#include "runner/dialogs/DialogForm.h"
#include "runner/dialogs/DialogWindow.h"
#include "runner/dialogs/Dialogs.h"
#include "runner/core/QuitSignal.h"
#include "runner/dialogs/DialogUpCalls.h"
#include "platform/filedialog/FileDialog.h"
#include "platform/window/Window.h"

#include <SDL.h>

#include <string>

namespace {

// Message boxes break lines at '\n' only, and size themselves to their longest line: the text is wrapped to
// the screen (BoxWrap.h).
std::string BoxText(const char* text)
{
    std::string shown = text ? text : "";
    for (char& c : shown)
        if (c == '\r') c = '\n';
    return Dialog_WrapText(shown, Dialog_BoxColumns());
}

// A box with two buttons; true for the first (the Return key's), false for the second, a closed box or
// a box that cannot be shown.
bool TwoButtons(const char* caption, const char* text, const char* first, const char* second)
{
    std::string shown = BoxText(text);
    SDL_MessageBoxButtonData buttons[2] = {{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, first}, {0, 0, second}};
    SDL_MessageBoxData data = {};
    data.flags = SDL_MESSAGEBOX_INFORMATION;
    data.title = caption ? caption : "";
    data.message = shown.c_str();
    data.numbuttons = 2;
    data.buttons = buttons;
    int pressed = -1;
    return Dialog_ShowSdlBox(data, &pressed) == 0 && pressed == 1;
}

void SdlMessage(const char* caption, const char* text)
{
    std::string shown = BoxText(text);
    SDL_MessageBoxButtonData ok = {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "OK"};
    SDL_MessageBoxData data = {};
    data.flags = SDL_MESSAGEBOX_INFORMATION;
    data.title = caption ? caption : "";
    data.message = shown.c_str();
    data.numbuttons = 1;
    data.buttons = &ok;
    int pressed = -1;
    if (Dialog_ShowSdlBox(data, &pressed) != 0) Console_Output("%s\n", text ? text : "");
}

bool SdlQuestion(const char* caption, const char* prompt) { return TwoButtons(caption, prompt, "Yes", "No"); }

// The text field is our own panel over the game's window; without a device to draw it with, a message box
// whose OK keeps the default text as the answer.
bool SdlInput(const char* caption, const char* prompt, char* text, size_t size)
{
    if (size == 0) return false;
    DialogForm form(caption, prompt, size - 1);
    form.AddField("", text, false);
    if (!DialogWindow_Run(form)) return TwoButtons(caption, prompt, "OK", "Cancel");
    if (form.outcome != DialogOutcome::Ok) return false;
    Dialog_CopyText(text, size, form.fields[0].text.c_str());
    return true;
}

bool SdlLogin(char* user, char* password, size_t size)
{
    if (size == 0) return false;
    DialogForm form("Login", "", size - 1);
    form.AddField("Username", user, false);
    form.AddField("Password", password, true);
    if (!DialogWindow_Run(form)) return TwoButtons("Login", "", "OK", "Cancel");
    if (form.outcome != DialogOutcome::Ok) return false;
    Dialog_CopyText(user, size, form.fields[0].text.c_str());
    Dialog_CopyText(password, size, form.fields[1].text.c_str());
    return true;
}

// Head-less: nothing is chosen.
bool NoFile(bool, const char*, const char*, const char*, const char*, char*, size_t) { return false; }

// Our own file dialog, in a window of its own; the game's window goes on hearing its size and exposure
// meanwhile, and a quit signal or the game's window closed cancels the dialog.
bool DialogFile(bool save, const char* filter, const char* name, const char* folder, const char* title,
                char* chosen, size_t size)
{
    if (size == 0) return false;
    FileDialogRequest request;
    request.save = save;
    request.filter = filter ? filter : "";
    request.name = name ? name : "";
    request.folder = folder ? folder : "";
    request.title = title ? title : "";
    request.limit = size;
    request.ending = [] { return g_Window.quitRequested || Runner_Ending(); };
    request.otherEvent = [](const SDL_Event& event) {
        if (event.type == SDL_QUIT) g_Window.quitRequested = true;
        else if (event.type == SDL_WINDOWEVENT) Window_Proc(event);
    };
    std::optional<std::string> path = FileDialog_Run(request);
    if (!path) return false;
    Dialog_CopyText(chosen, size, path->c_str());
    return true;
}

const DialogBackend kSdlDialogs = {SdlMessage, SdlQuestion, SdlInput, SdlLogin, DialogFile};

const DialogBackend* g_testBackend = nullptr; // kept: test seam

} // namespace

DialogUpCalls g_DialogUpCalls; // kept: the up-call table, constant in practice: the wiring step fills it alike every pass

const DialogBackend kHeadlessDialogs = {
    [](const char*, const char*) {},
    [](const char*, const char*) { return true; },
    [](const char*, const char*, char*, size_t) { return true; },
    [](char*, char*, size_t) { return true; },
    NoFile,
};

int Dialog_ShowSdlBox(const SDL_MessageBoxData& data, int* pressed)
{
    if (g_DialogUpCalls.beginPlatformBox && !g_DialogUpCalls.beginPlatformBox()) return -1;
    int shown = SDL_ShowMessageBox(&data, pressed);
    if (g_DialogUpCalls.endPlatformBox) g_DialogUpCalls.endPlatformBox();
    return shown;
}

const DialogBackend& Dialog_Backend()
{
    if (g_testBackend) return *g_testBackend;
    bool headless = g_Process.options.headless; // the command line's switch (core's process record)
    return headless ? kHeadlessDialogs : kSdlDialogs;
}

void Dialog_SetBackendTestSeam(const DialogBackend* backend) { g_testBackend = backend; }
