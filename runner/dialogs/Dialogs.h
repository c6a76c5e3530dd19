// The runner's own dialogs: the modal text input and yes/no question, the file-name dialogs, and the
// asynchronous input, question, message and log-in dialogs, queued and shown one at a time, whose answers
// reach game code as asynchronous Dialog events (Other 63) with an async_load map.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr size_t kDialogTextSize = 8194;
constexpr size_t kDialogFileNameSize = 260;
constexpr int32_t kDialogEventSubtype = 63;

enum DialogKind : int32_t { DIALOG_INPUT = 0, DIALOG_QUESTION = 1, DIALOG_MESSAGE = 2, DIALOG_LOGIN = 3 };

// One state for every dialog, since only one is open at a time.
struct DialogState {
    char text[kDialogTextSize];     // the default going in, the answer coming out (for the log-in "user#password")
    char password[kDialogTextSize]; // the log-in's password
    int32_t mode;                   // 3 while an asynchronous dialog is open
    int32_t requestId;              // of the open asynchronous dialog
};

// Empties the dialog queue, wipes both buffers and forgets the caption (the pass reset; the request list
// forgets the records).
void Dialog_Reset();

// Modal input: true for OK with *answer a new copy (free with MemoryManager_Free; the old one is freed);
// false for Cancel with *answer unchanged.
bool Dialog_InputQuery(const char* caption, const char* prompt, const char* defaultText, char** answer);
// Modal question: true for Yes.
bool Dialog_Question(const char* caption, const char* prompt);
// The chosen file's name (valid until the next call), or null when none was chosen.
const char* Dialog_GetOpenFileName(const char* filter, const char* name, const char* folder, const char* title);
const char* Dialog_GetSaveFileName(const char* filter, const char* name, const char* folder, const char* title);

// Asynchronous dialogs; each answers the new request's id.
int32_t Dialog_InputQueryAsync(const char* caption, const char* prompt, const char* defaultText);
int32_t Dialog_QuestionAsync(const char* caption, const char* prompt);
int32_t Dialog_MessageAsync(const char* caption, const char* text);
int32_t Dialog_LoginAsync(const char* user, const char* password);

// Copies text into out (size bytes), cut at a whole UTF-8 character.
void Dialog_CopyText(char* out, size_t size, const char* text);
// Overwrites the bytes so that the compiler cannot drop the writes.
void Dialog_Wipe(void* bytes, size_t size);
