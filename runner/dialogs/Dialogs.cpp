// The modal dialogs and the file-name dialogs over the dialog back-end, and the dialogs' shared state.
#include "runner/dialogs/Dialogs.h"

#include "runner/core/Console.h"
#include "runner/core/MemoryManager.h"
#include "runner/core/ScriptValue.h"
#include "runner/dialogs/DialogBackend.h"
#include "runner/dialogs/DialogsState.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

// Answers the blocking dialogs by handing them to Dialog_Backend() and bringing its answers into
// buffers kept here. The input query and the question share g_Dialogs.dialog.text, so each
// overwrites what the other left. The file dialogs have a buffer of their own and put the
// process's current folder back afterwards.
DialogsState g_Dialogs{}; // state: Dialog_Reset

void Dialog_CopyText(char* out, size_t size, const char* text)
{
    if (size == 0) return;
    size_t n = text ? std::strlen(text) : 0;
    // The last byte is kept for the terminator. With size 4, "abé" (61 62 C3 A9) starts at n = 3,
    // where A9 is a continuation byte, and steps back to 2, giving "ab" and not half a character.
    if (n >= size) {
        n = size - 1;
        while (n > 0 && (uint8_t(text[n]) & 0xC0) == 0x80) --n; // text[n] would start the cut character
    }
    if (n) std::memcpy(out, text, n);
    out[n] = '\0';
}

void Dialog_Wipe(void* bytes, size_t size)
{
    volatile uint8_t* p = static_cast<volatile uint8_t*>(bytes);
    for (size_t i = 0; i < size; ++i) p[i] = 0;
}

bool Dialog_InputQuery(const char* caption, const char* prompt, const char* defaultText, char** answer)
{
    DialogState& s = g_Dialogs.dialog;
    // One buffer serves both ways: the default goes in and the back-end writes the answer over it.
    Dialog_CopyText(s.text, sizeof s.text, defaultText);
    if (!Dialog_Backend().input(caption, prompt, s.text, sizeof s.text)) {
        s.text[0] = '\0';
        return false;
    }
    s.text[sizeof s.text - 1] = '\0';
    // The default was copied above, so it may be the very string freed here.
    MemoryManager_Free(*answer);
    *answer = String_Duplicate(s.text);
    return true;
}

bool Dialog_Question(const char* caption, const char* prompt)
{
    DialogState& s = g_Dialogs.dialog;
    bool yes = Dialog_Backend().question(caption, prompt);
    // The answer is also left as text, "1" for Yes and empty for No.
    Dialog_CopyText(s.text, sizeof s.text, yes ? "1" : "");
    Console_Output(yes ? "Finished dialog - IDOK\n" : "Finished dialog - IDCANCEL\n");
    return yes;
}

namespace {
char g_fileName[kDialogFileNameSize]; // kept: held only while a file dialog answers

// The process's current folder, which a file dialog leaves as it found it whatever is chosen.
struct CurrentFolderKept {
    CurrentFolderKept()
    {
        // Given null and 0, getcwd allocates the buffer itself, hence the free. If it fails,
        // folder stays empty and the destructor does nothing.
        if (char* here = getcwd(nullptr, 0)) {
            folder = here;
            free(here);
        }
    }
    ~CurrentFolderKept()
    {
        if (!folder.empty() && chdir(folder.c_str()) != 0) { /* gone meanwhile: nothing to go back to */ }
    }
    std::string folder;
};

const char* FileName(bool save, const char* filter, const char* name, const char* folder, const char* title)
{
    char given[kDialogFileNameSize];
    char chosen[kDialogFileNameSize] = {};
    // A null name becomes an empty one, and a long one is cut to fit.
    Dialog_CopyText(given, sizeof given, name);
    bool answered = false;
    {
        // The inner block ends this object's life right after the call, so the folder is back
        // before the answer is looked at.
        CurrentFolderKept kept;
        answered = Dialog_Backend().fileName(save, filter ? filter : "", given, folder, title, chosen, sizeof chosen);
    }
    if (!answered) return nullptr;
    chosen[sizeof chosen - 1] = '\0';
    // Written only for a real choice; a cancelled dialog leaves the earlier name in place.
    Dialog_CopyText(g_fileName, sizeof g_fileName, chosen);
    return g_fileName;
}
}

const char* Dialog_GetOpenFileName(const char* filter, const char* name, const char* folder, const char* title)
{
    return FileName(false, filter, name, folder, title);
}

const char* Dialog_GetSaveFileName(const char* filter, const char* name, const char* folder, const char* title)
{
    return FileName(true, filter, name, folder, title);
}
