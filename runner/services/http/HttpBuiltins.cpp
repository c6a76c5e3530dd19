// The four HTTP built-ins: each starts a request and answers its id, or -1 for a URL that is neither
// http nor https; the completion builds the async_load map.
#include "runner/services/http/HttpBuiltins.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "runner/core/ArgFetch.h"
#include "runner/core/BuiltinRegistry.h"
#include "runner/core/ScriptValue.h"
#include "runner/ds/DSHandles.h"
#include "runner/ds/DSMap.h"
#include "runner/ds/DSServices.h"
#include "runner/ds/buffer/BufferTable.h"
#include "runner/ds/buffer/IBuffer.h"
#include "runner/instance/Event.h"
#include "runner/files/FilesState.h"
#include "runner/files/LoadSave.h"
#include "runner/files/LoadSaveResolve.h"
#include "runner/files/saves/FileReplace.h"
#include "runner/services/http/HttpRequests.h"

namespace {

// Turns script calls into HTTP requests and their outcomes into async_load maps. Each built-in
// checks the URL, allocates a ResultTarget that says where the body goes, reads the coming request
// id and starts the transfer with Complete and Cleanup as callbacks. Complete picks the map's
// layout by the target's form, and Cleanup deletes the target afterwards. If the start fails,
// Started deletes the target instead and the script gets -1.
enum class ResultForm { Text, Buffer, File };

// Carried as the request's user data from the built-in to Complete. The buffer index has a use in
// the Buffer form and the two names in the File form; the other forms leave them at their
// defaults.
struct ResultTarget {
    ResultForm form = ResultForm::Text;
    int32_t buffer = -1;
    std::string localName; // the name game code gave (written through the save area)
    std::string localPath; // its save-area path
};

// Judges by bytes received, not by the HTTP status: a 404 with an error page gives 0, and an
// answer with an empty body gives -1. Scripts tell the two apart through http_status.
double Status(const HTTP_REQ_CONTEXT* r) { return r->received > 0 ? 0.0 : -1.0; }

int32_t Complete(HTTP_REQ_CONTEXT* r, void* user, int32_t* asyncLoad)
{
    auto* target = static_cast<ResultTarget*>(user);
    const char* url = r->urlText ? r->urlText : "";
    double id = r->requestId, status = r->httpStatus, headers = r->headerMap;
    switch (target->form) {
    case ResultForm::Text:
        *asyncLoad = DS_CreateMapFromList(6, "id", id, nullptr, "url", 0.0, url, "result", 0.0,
                                          r->data ? reinterpret_cast<const char*>(r->data) : "", "http_status", status,
                                          nullptr, "response_headers", headers, nullptr, "status", Status(r), nullptr);
        break;
    case ResultForm::Buffer: {
        double position = 0;
        // The target holds an index rather than a pointer because the script can delete the buffer
        // while the request runs. When the lookup finds nothing, the bytes are dropped and the
        // map's result stays 0.
        if (IBuffer* buffer = Buffer_Get(target->buffer)) {
            if (r->received > 0)
                Buffer_CopyMemory(buffer, r->data, r->received, 0, r->received, buffer->position, true, false, false);
            buffer->position += r->received > 0 ? r->received : 0;
            // In this form the map's result is the buffer's position after the copy, not the body
            // itself.
            position = buffer->position;
        }
        *asyncLoad = DS_CreateMapFromList(8, "id", id, nullptr, "url", 0.0, url, "result", position, nullptr,
                                          "http_status", status, nullptr, "response_headers", headers, nullptr,
                                          "contentLength", double(r->received), nullptr, "sizeDownloaded",
                                          double(r->received), nullptr, "status", Status(r), nullptr);
        break;
    }
    case ResultForm::File: {
        // With no bytes received the write is skipped, so an empty answer does not touch the save
        // file. The map still names the local path in that case, with status -1.
        bool written = r->received > 0 &&
                       LoadSave_WriteSaveFile(target->localName.c_str(), r->data, r->received);
        *asyncLoad = DS_CreateMapFromList(6, "id", id, nullptr, "url", 0.0, url, "result", 0.0,
                                          target->localPath.c_str(), "http_status", status, nullptr,
                                          "response_headers", headers, nullptr, "status", written ? 0.0 : -1.0,
                                          nullptr);
        break;
    }
    }
    return OTHER_ASYNC_HTTP;
}

void Cleanup(HTTP_REQ_CONTEXT* r)
{
    delete static_cast<ResultTarget*>(r->userData);
    // Cleared so that the record does not keep a pointer to the deleted target.
    r->userData = nullptr;
}

// The id the request got, or -1 when nothing was started (the target is then dropped).
double Started(bool started, int32_t id, ResultTarget* target)
{
    // On success the target now belongs to the request and must not be touched here; Cleanup
    // deletes it.
    if (started) return id;
    delete target;
    return -1;
}

void F_HttpGet(ScriptValue& result, CInstance*, CInstance*, int, ScriptValue* args)
{
    const char* url = Arg_GetString(args, 0);
    // Set before the checks so that each early return answers -1.
    Value_SetReal(&result, -1.0);
    if (!Http_UrlAllowed(url)) return;
    // Read before the start, because creating the request moves the counter on; read afterwards it
    // would no longer name this request.
    int32_t id = Async_PeekRequestId();
    auto* target = new ResultTarget;
    Value_SetReal(&result, Started(Http_Get(url, Complete, Cleanup, target), id, target));
}

void F_HttpPostString(ScriptValue& result, CInstance*, CInstance*, int, ScriptValue* args)
{
    const char* url = Arg_GetString(args, 0);
    Value_SetReal(&result, -1.0);
    if (!Http_UrlAllowed(url)) return;
    int32_t id = Async_PeekRequestId();
    auto* target = new ResultTarget;
    // The post text is copied into the record during the call, so the script's string need not
    // outlive it.
    Value_SetReal(&result, Started(Http_Post(url, Arg_GetString(args, 1), Complete, Cleanup, target), id, target));
}

void F_HttpGetFile(ScriptValue& result, CInstance*, CInstance*, int, ScriptValue* args)
{
    const char* url = Arg_GetString(args, 0);
    const char* local = Arg_GetString(args, 1);
    Value_SetReal(&result, -1.0);
    if (!Http_UrlAllowed(url)) return;
    auto* target = new ResultTarget;
    target->form = ResultForm::File;
    // A null name becomes an empty one, so the path lookup gets a valid string.
    target->localName = local ? local : "";
    target->localPath = LoadSave_WritablePath(target->localName.c_str());
    if (target->localPath.empty()) { // the body could never be written: nothing is sent
        delete target;
        return;
    }
    FileReplace_MakeFolders(target->localPath, g_Files.saveFolder);
    int32_t id = Async_PeekRequestId();
    Value_SetReal(&result, Started(Http_Get(url, Complete, Cleanup, target), id, target));
}

// strcspn gives the index of the first CR or LF, or of the terminating zero if there is none. For
// "ab\r\n" it gives 2 and finds CR, so true; for "ab" it also gives 2 but finds the zero, so
// false. Null counts as having no break.
bool HasLineBreak(const char* text) { return text && text[strcspn(text, "\r\n")] != 0; }

// The header lines of a map of string keys and values; false for a key or value that holds CR or LF
// (it would add lines of its own) or a map that does not exist.
bool HeaderText(int32_t map, std::string* text, int32_t* contentLength)
{
    CDS_Map* headers = DS_GetMap(map);
    if (!headers) return false;
    for (MapEntry* e = headers->FindFirst(); e; e = headers->FindNext(&e->key)) {
        const char* key = Value_GetStringText(&e->key);
        const char* value = Value_GetStringText(&e->value);
        // One bad entry refuses the whole map. The text may already hold earlier lines then, so a
        // caller must discard it when the answer is false.
        if (!key || !value || HasLineBreak(key) || HasLineBreak(value)) return false;
        *text += std::string(key) + ": " + value + "\r\n";
        // The name is compared exactly, case included. Without such a key contentLength keeps the
        // caller's value, which is -1 for http_request.
        if (strcmp(key, "Content-Length") == 0) *contentLength = atoi(value);
    }
    return true;
}

// The fourth argument decides both what is sent and where the answer goes. A string is sent as the
// body, a buffer with a nonzero position is sent from its start, and both get a text result. A
// buffer at position 0 sends no body and receives the answer instead.
void F_HttpRequest(ScriptValue& result, CInstance*, CInstance*, int, ScriptValue* args)
{
    Value_SetReal(&result, -1.0);
    const char* url = Arg_GetString(args, 0);
    const char* method = Arg_GetString(args, 1);
    const char* text = args[3].Kind() == VALUE_STRING ? Value_GetStringText(&args[3]) : nullptr;
    std::string headers;
    int32_t contentLength = -1;
    // The header map and the URL are checked before the target is allocated, so these returns have
    // nothing to release.
    if (!HeaderText(Arg_GetInt32(args, 2), &headers, &contentLength)) return;
    if (!Http_UrlAllowed(url)) return;

    auto* target = new ResultTarget;
    const void* body = nullptr;
    // Stays -1 for a string body, which makes Http_Request measure the text up to its terminating
    // zero.
    int32_t length = -1;
    if (text) {
        body = text;
    } else {
        target->buffer = Arg_GetInt32(args, 3);
        IBuffer* buffer = Buffer_Get(target->buffer);
        if (!buffer) {
            delete target;
            return;
        }
        if (buffer->position != 0) {
            // The buffer's bytes from its start: as many as Content-Length names, never past the buffer.
            body = buffer->GetData();
            // For a buffer of 100 bytes, a Content-Length of 40 sends 40 and one of 200 sends 100.
            // Without the header, the next line sends the bytes up to the first zero byte, or all
            // 100 if there is none.
            length = contentLength >= 0 && contentLength <= buffer->size ? contentLength : buffer->size;
            if (contentLength < 0) length = int32_t(strnlen(reinterpret_cast<const char*>(body), size_t(buffer->size)));
        } else {
            target->form = ResultForm::Buffer;
        }
    }
    int32_t id = Async_PeekRequestId();
    bool started = Http_Request(url, method ? method : "GET", headers.c_str(), body, Complete, Cleanup, target, length);
    Value_SetReal(&result, Started(started, id, target));
}

// The first number in each row equals the count of arguments the function reads, so it must change
// together with the args indexes used above.
const BuiltinRegistration kHttpBuiltins[] = {
    {"http_get", F_HttpGet, 1, 0},
    {"http_post_string", F_HttpPostString, 2, 0},
    {"http_get_file", F_HttpGetFile, 2, 0},
    {"http_request", F_HttpRequest, 4, 0},
};

} // namespace

void HttpBuiltins_Register() { Code_Function_AddTable(kHttpBuiltins); }
