// The asynchronous dialogs: one request of the asynchronous request list per dialog, queued and shown one
// at a time, oldest first; the answer finishes the request and its completion builds the async_load map
// and shows the next dialog. Log-in answers are wiped from every buffer once their map is made.
#include "runner/dialogs/Dialogs.h"

#include "runner/core/Console.h"
#include "runner/core/MemoryManager.h"
#include "runner/ds/DSServices.h"
#include "runner/instance/AsyncRequests.h"
#include "runner/dialogs/DialogBackend.h"
#include "runner/dialogs/DialogsState.h"

#include <cstdlib>
#include <cstring>
#include <deque>

namespace {

constexpr int32_t kModeAsyncOpen = 3;

char* OwnedCopy(const char* text)
{
    size_t n = text ? std::strlen(text) : 0;
    auto* copy = static_cast<char*>(MEMORY_ALLOC(n + 1, false));
    if (n) std::memcpy(copy, text, n);
    copy[n] = '\0';
    return copy;
}

void FreeWiped(char* text)
{
    if (!text) return;
    Dialog_Wipe(text, std::strlen(text));
    MemoryManager_Free(text);
}

int32_t CompleteDialog(HTTP_REQ_CONTEXT* request, void*, int32_t* asyncLoad);

// For the log-in, first is the default user name and second the default password; otherwise first is the
// caption, second the prompt and third the default text.
struct DIALOG_REQ_CONTEXT final : HTTP_REQ_CONTEXT {
    DIALOG_REQ_CONTEXT(DialogKind kind, const char* first, const char* second, const char* third)
        : HTTP_REQ_CONTEXT(nullptr, 0, CompleteDialog, nullptr, nullptr, false), kind(kind), first(OwnedCopy(first)),
          second(OwnedCopy(second)), third(OwnedCopy(third))
    {
    }
    ~DIALOG_REQ_CONTEXT() override
    {
        FreeWiped(first);
        FreeWiped(second);
        FreeWiped(third);
        if (data) Dialog_Wipe(data, size_t(dataSize));
    }
    DialogKind kind;
    char* first;
    char* second;
    char* third;
};


DIALOG_REQ_CONTEXT* FindDialog(int32_t id) { return dynamic_cast<DIALOG_REQ_CONTEXT*>(Async_FindRequest(id)); }

// The request's status, finished state and data: a copy of the text, of which dataLength bytes count.
void Finish(DIALOG_REQ_CONTEXT* request, int32_t status, const char* text, int32_t dataLength)
{
    size_t n = std::strlen(text);
    if (request->data) {
        Dialog_Wipe(request->data, size_t(request->dataSize));
        MemoryManager_Free(request->data);
    }
    request->data = static_cast<uint8_t*>(MEMORY_ALLOC(n + 1, false));
    std::memcpy(request->data, text, n + 1);
    request->dataSize = int32_t(n + 1);
    request->received = dataLength;
    request->httpStatus = status;
    request->state = ASYNC_FINISHED;
    g_Dialogs.dialog.mode = 0;
}

void FinishRequest(DIALOG_REQ_CONTEXT* request, int32_t status, const char* text)
{
    Finish(request, status, text, int32_t(std::strlen(text)));
}

// status L + 1 for a user name of L bytes (its '#' becomes the terminator), 0 for none; both buffers are
// wiped afterwards.
void FinishLogin(DIALOG_REQ_CONTEXT* request, int32_t userLength, const char* text)
{
    Finish(request, userLength, text, userLength);
    if (userLength > 0) {
        request->data[userLength] = '\0';
        request->httpStatus = userLength + 1;
    }
    Dialog_Wipe(g_Dialogs.dialog.text, sizeof g_Dialogs.dialog.text);
    Dialog_Wipe(g_Dialogs.dialog.password, sizeof g_Dialogs.dialog.password);
}

void ShowLogin(DIALOG_REQ_CONTEXT* request)
{
    DialogState& s = g_Dialogs.dialog;
    Dialog_CopyText(s.text, sizeof s.text, request->first);
    Dialog_CopyText(s.password, sizeof s.password, request->second);
    if (!Dialog_Backend().login(s.text, s.password, sizeof s.text)) {
        s.text[0] = '\0';
        FinishLogin(request, 0, s.text);
        return;
    }
    s.text[sizeof s.text - 1] = s.password[sizeof s.password - 1] = '\0';
    size_t user = std::strlen(s.text);
    if (user + 1 < sizeof s.text) {
        s.text[user] = '#';
        Dialog_CopyText(s.text + user + 1, sizeof s.text - user - 1, s.password);
    }
    FinishLogin(request, int32_t(user), s.text);
}

void Show(DIALOG_REQ_CONTEXT* request)
{
    DialogState& s = g_Dialogs.dialog;
    const DialogBackend& backend = Dialog_Backend();
    s.requestId = request->requestId;
    s.mode = kModeAsyncOpen;
    switch (request->kind) {
    case DIALOG_INPUT:
        Dialog_CopyText(s.text, sizeof s.text, request->third);
        if (backend.input(request->first, request->second, s.text, sizeof s.text)) {
            s.text[sizeof s.text - 1] = '\0';
            FinishRequest(request, 1, s.text);
        } else {
            s.text[0] = '\0';
            FinishRequest(request, 0, "");
        }
        break;
    case DIALOG_QUESTION: {
        bool yes = backend.question(request->first, request->second);
        Dialog_CopyText(s.text, sizeof s.text, yes ? "1" : "");
        FinishRequest(request, yes ? 1 : 0, s.text);
        Console_Output(yes ? "Finished dialog - IDOK\n" : "Finished dialog - IDCANCEL\n");
        break;
    }
    case DIALOG_MESSAGE:
        s.text[0] = '\0';
        backend.message(request->first, request->second);
        Dialog_CopyText(s.text, sizeof s.text, "OK");
        FinishRequest(request, 1, s.text);
        break;
    case DIALOG_LOGIN:
        ShowLogin(request);
        break;
    }
}

// Shows the oldest queued dialog whose request still exists.
void ShowNext()
{
    while (!g_Dialogs.queue.empty()) {
        if (DIALOG_REQ_CONTEXT* request = FindDialog(g_Dialogs.queue.front())) {
            Show(request);
            return;
        }
        g_Dialogs.queue.pop_front();
    }
}

int32_t Enqueue(DialogKind kind, const char* first, const char* second, const char* third)
{
    auto* request = new DIALOG_REQ_CONTEXT(kind, first, second, third); // the request list owns it
    int32_t id = request->requestId;
    g_Dialogs.queue.push_back(id);
    if (g_Dialogs.queue.size() == 1) ShowNext();
    return id;
}

int32_t CompleteDialog(HTTP_REQ_CONTEXT* base, void*, int32_t* asyncLoad)
{
    auto* request = static_cast<DIALOG_REQ_CONTEXT*>(base);
    const char* text = request->data ? reinterpret_cast<const char*>(request->data) : "";
    double id = request->requestId, status = request->httpStatus;
    switch (request->kind) {
    case DIALOG_INPUT:
    case DIALOG_QUESTION:
        *asyncLoad = DS_CreateMapFromList(4, "id", id, nullptr, "result", 0.0, text, "value", std::atof(text), nullptr,
                                          "status", status, nullptr);
        break;
    case DIALOG_MESSAGE:
        *asyncLoad = DS_CreateMapFromList(2, "id", id, nullptr, "status", status, nullptr);
        break;
    case DIALOG_LOGIN: {
        int32_t user = request->received;
        const char* password = user + 1 < request->dataSize ? text + user + 1 : "";
        *asyncLoad = DS_CreateMapFromList(4, "id", id, nullptr, "username", 0.0, user > 0 ? text : "", "password", 0.0,
                                          password, "status", status, nullptr);
        break;
    }
    }
    if (request->data) Dialog_Wipe(request->data, size_t(request->dataSize));
    for (auto at = g_Dialogs.queue.begin(); at != g_Dialogs.queue.end(); ++at) {
        if (*at != request->requestId) continue;
        g_Dialogs.queue.erase(at);
        break;
    }
    ShowNext();
    return kDialogEventSubtype;
}

} // namespace

void Dialog_Reset()
{
    // The open dialog's buffers are overwritten with zeros (stores to the record that lives on, never
    // dropped), the queue and the caption freed.
    g_Dialogs = DialogsState{};
}

int32_t Dialog_InputQueryAsync(const char* caption, const char* prompt, const char* defaultText)
{
    return Enqueue(DIALOG_INPUT, caption, prompt, defaultText);
}

int32_t Dialog_QuestionAsync(const char* caption, const char* prompt)
{
    return Enqueue(DIALOG_QUESTION, caption, prompt, nullptr);
}

int32_t Dialog_MessageAsync(const char* caption, const char* text) { return Enqueue(DIALOG_MESSAGE, caption, text, nullptr); }

int32_t Dialog_LoginAsync(const char* user, const char* password) { return Enqueue(DIALOG_LOGIN, user, password, nullptr); }
