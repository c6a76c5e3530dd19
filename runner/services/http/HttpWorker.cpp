// The worker side of a request: one easy handle, the request sent, the status, headers and body kept in
// the record. Only http and https are spoken, redirects included, with the TLS checks on.
#include <curl/curl.h>

#include <climits>
#include <cstring>

#include "runner/services/http/HttpRecord.h"

namespace {

// Performs one blocking transfer on a worker thread. Http_Perform sets up a curl handle whose
// callbacks share a Transfer: OnHeader gathers the latest response's headers, OnBody appends to
// the record's body and publishes progress through the atomics, and OnProgress watches the abort
// flag. The plain fields (status, headers, error text) are for the main thread to read after the
// join. The record's method, headers and data must stay unchanged while the transfer runs.
constexpr const char* kUserAgent = "Ambrel HTTP";
// One below INT32_MAX so that Finish can add a terminating zero and still count the size in 32
// bits.
constexpr int32_t kBodyLimit = INT32_MAX - 1; // received counts in 32 bits

void SetError(HttpRecord* record, const char* operation, CURLcode code)
{
    record->errorText = std::string(operation) + ": " + curl_easy_strerror(code) + "\n";
}

// The operation a failure belongs to, named as the log has always named them.
const char* OperationOf(CURLcode code, bool receiving)
{
    switch (code) {
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
        return "InternetCanonicalizeUrl";
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
        return "InternetConnect";
    default:
        return receiving ? "InternetReadFile" : "HttpSendRequest";
    }
}

// Lives on the stack of Http_Perform and reaches the callbacks as their user pointer, so it must
// outlast curl_easy_perform.
struct Transfer {
    HttpRecord* record;
    CURL* handle;
    bool receiving = false;
    std::vector<std::pair<std::string, std::string>> headers; // of the latest response
};

void StartReceiving(Transfer* t)
{
    // Later body chunks return here; the status and length are taken once, at the first chunk. A
    // response without a body does not come this way, and Http_Perform reads its status instead.
    if (t->receiving) return;
    t->receiving = true;
    long code = 0;
    if (curl_easy_getinfo(t->handle, CURLINFO_RESPONSE_CODE, &code) == CURLE_OK) t->record->status = int32_t(code);
    curl_off_t length = -1;
    if (curl_easy_getinfo(t->handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) != CURLE_OK) length = -1;
    // An unknown length is stored as -1, and one too large for 32 bits is capped: 3000000000
    // becomes 2147483647.
    t->record->liveBodyLength.store(length < 0 ? -1 : length > INT32_MAX ? INT32_MAX : int32_t(length));
    t->record->liveState.store(ASYNC_IN_PROGRESS);
}

size_t OnHeader(char* text, size_t size, size_t count, void* user)
{
    auto* t = static_cast<Transfer*>(user);
    // The text has no terminating zero, so this length bounds each read of it.
    size_t length = size * count;
    // A status line starts the headers of a new response (after a redirect or an interim answer).
    if (length >= 5 && memcmp(text, "HTTP/", 5) == 0) t->headers.clear();
    Http_ParseHeaders(&t->headers, text, length);
    // Any other count would make libcurl fail the transfer.
    return length;
}

size_t OnBody(char* bytes, size_t size, size_t count, void* user)
{
    auto* t = static_cast<Transfer*>(user);
    size_t length = size * count;
    StartReceiving(t);
    std::vector<uint8_t>& body = t->record->body;
    // Subtracting from the limit avoids the overflow that adding the sizes could cause; the body
    // never exceeds the limit, so the difference cannot wrap. Returning 0 for a nonempty chunk is
    // a write error to libcurl, and the bytes already stored are kept.
    if (length > size_t(kBodyLimit) - body.size()) return 0; // ends the transfer with what arrived
    body.insert(body.end(), bytes, bytes + length);
    t->record->liveReceived.store(int32_t(body.size()));
    return length;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    // A nonzero answer makes libcurl abort. It also calls this while no bytes arrive, so a stalled
    // transfer can be stopped.
    return static_cast<Transfer*>(user)->record->abort.load() ? 1 : 0;
}

// The request's header lines ("Key: Value" each), as the caller prepared them.
curl_slist* HeaderList(const HttpRecord* record)
{
    curl_slist* list = nullptr;
    if (record->kind == HttpKind::Post) list = curl_slist_append(list, "Content-Type: application/x-www-form-urlencoded");
    if (record->kind != HttpKind::Full) return list;
    const std::string& text = record->headers;
    for (size_t start = 0; start < text.size();) {
        // For "A: 1\r\nB: 2\r\n" the first cut is at CR; the LF after it then gives an empty
        // piece, which is skipped, and "B: 2" follows. libcurl copies each string, so the
        // temporary may go away.
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) end = text.size();
        if (end > start) list = curl_slist_append(list, text.substr(start, end - start).c_str());
        start = end + 1;
    }
    return list;
}

} // namespace

void Http_Perform(HttpRecord* record)
{
    CURL* handle = curl_easy_init();
    if (!handle) {
        record->errorText = "InternetConnect: no transfer handle\n";
        // Run still sets done after this return, so the record is reaped like any other, with an
        // empty body.
        return;
    }
    Transfer t{record, handle, false, {}};
    curl_slist* headers = HeaderList(record);
    curl_easy_setopt(handle, CURLOPT_URL, record->urlText ? record->urlText : "");
    curl_easy_setopt(handle, CURLOPT_USERAGENT, kUserAgent);
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps libcurl from using signals for timeouts, which would not suit a process with several
    // threads.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, &t);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &t);
    // Progress reporting is off by default, and OnProgress would not be called without this.
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &t);
    if (headers) curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);

    switch (record->kind) {
    case HttpKind::Get:
        record->liveState.store(kHttpSentGetState);
        break;
    case HttpKind::Post:
        record->liveState.store(kHttpSentPostState);
        break;
    case HttpKind::Full:
        // Replaces only the method word; whether a body goes along is decided by the post options
        // below. Methods other than POST and GET report no state until body bytes arrive.
        curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, record->method.c_str());
        if (record->method == "POST") record->liveState.store(kHttpSentPostState);
        else if (record->method == "GET") record->liveState.store(kHttpSentGetState);
        break;
    }
    if (record->kind != HttpKind::Get && record->postLength > 0) {
        // The explicit size lets a body with zero bytes in it go out whole. libcurl does not copy
        // the data, so the record's buffer must last until the transfer ends; Finish replaces it
        // only after the join.
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(record->postLength));
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, record->data);
    } else if (record->kind == HttpKind::Post) {
        // A Post sets no custom method, so without these options an empty one would go out as a
        // GET.
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(0));
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, "");
    }

    CURLcode result = curl_easy_perform(handle);
    if (!t.receiving) {
        long code = 0;
        // Covers answers without a body, such as a 204. A code of 0 means that no response came,
        // and the status is left alone.
        if (curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &code) == CURLE_OK && code > 0) record->status = int32_t(code);
    }
    if (result != CURLE_OK) SetError(record, OperationOf(result, t.receiving), result);
    record->responseHeaders = std::move(t.headers);
    // Freed only now because the handle uses the list during the transfer without copying it.
    curl_slist_free_all(headers);
    curl_easy_cleanup(handle);
}
