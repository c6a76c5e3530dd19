// Starting requests, the worker table of at most 8 threads, the queue, and the reap of ended workers.
#include "runner/services/http/HttpRequests.h"

#include <curl/curl.h>

#include <cstring>
#include <system_error>
#include <thread>

#include "runner/core/Console.h"
#include "runner/core/MemoryManager.h"
#include "runner/ds/DSHandles.h"
#include "runner/ds/DSServices.h"
#include "runner/services/ServicesState.h"
#include "runner/services/http/AssetDownload.h"
#include "runner/services/http/HttpRecord.h"

namespace {

// Carries requests from the main thread to worker threads and back. The start functions open
// libcurl, build an HttpRecord and give it to StartThread, or mark it queued when 8 workers run.
// Run performs the transfer and sets done; Http_ReapThreads, called each frame, joins such
// workers, lets Finish move their results into the record and refills the table from the queue.
// The first count entries of the worker table are the running ones, and a record's plain worker
// fields may be read only after its thread has been joined.
bool OpenLibrary()
{
    if (g_Services.httpOpened) return true;
    CURLcode code = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (code != CURLE_OK) {
        Console_Output("InternetOpen: %s\n", curl_easy_strerror(code));
        return false;
    }
    g_Services.httpOpened = true;
    return true;
}

// The progress fields a worker writes reach the record's own fields on the main thread.
void CopyProgress(HTTP_REQ_CONTEXT* request)
{
    auto* record = static_cast<HttpRecord*>(request);
    // Finish has already set the final values. Copying now would put the last live state over
    // ASYNC_FINISHED.
    if (record->state == ASYNC_FINISHED) return;
    int32_t live = record->liveState.load();
    // Zero means that the worker has not reported a state yet, so a queued or created state stays
    // in place.
    if (live != 0) record->state = live;
    record->received = record->liveReceived.load();
    record->bodyLength = record->liveBodyLength.load();
}

int32_t QueuedState(HttpKind kind)
{
    return kind == HttpKind::Get ? kHttpQueuedGet : kind == HttpKind::Post ? kHttpQueuedPost : kHttpQueuedFull;
}

void Run(HttpRecord* record)
{
    Http_Perform(record);
    // Stored last: once the main thread sees true, the worker has finished writing the status,
    // headers, body and error text.
    record->done.store(true);
}

// False when 8 workers run. A thread that cannot start deletes the record undelivered (true).
bool StartThread(HttpRecord* record)
{
    // Checked first, so a full table leaves the record untouched and the caller can queue it.
    if (g_Services.http.count >= kHttpMaxWorkers) return false;
    try {
        g_Services.http.workers[g_Services.http.count].thread = std::thread(Run, record);
    } catch (const std::system_error& error) {
        Console_Output("Create Http Thread: %s\n", error.what());
        Async_RemoveRequest(record);
        return true;
    }
    // The slot counts as used only after the thread exists, so a failed start leaves the table as
    // it was.
    g_Services.http.workers[g_Services.http.count].record = record;
    ++g_Services.http.count;
    return true;
}

void StartQueued()
{
    HttpRecord* oldest = nullptr;
    // The walk does not stop at a match, so the last queued record in the list wins. That is the
    // oldest one as long as newer requests are put in front.
    for (HTTP_REQ_CONTEXT* r = Async_FirstRequest(); r; r = r->next) {
        if (!r->active || (r->state != kHttpQueuedPost && r->state != kHttpQueuedGet && r->state != kHttpQueuedFull))
            continue;
        // Only HTTP records take these states.
        oldest = static_cast<HttpRecord*>(r);
    }
    if (!oldest) return;
    // Takes the record out of the queued states before its thread starts, so a later walk does not
    // pick it again.
    oldest->state = ASYNC_CREATED;
    StartThread(oldest);
}

bool Start(HttpRecord* record)
{
    // The record may be touched only when StartThread answers false, since true can also mean that
    // it was deleted. A queued request counts as started and stays in the request list until
    // StartQueued finds it.
    if (!StartThread(record)) record->state = QueuedState(record->kind);
    return true;
}

// Puts the body at the start of data (a larger body replaces the buffer with one of its length).
void CopyBody(HttpRecord* record, const void* body, int32_t length)
{
    // With no body postLength stays 0, which tells the worker that there is nothing to send.
    if (!body || length <= 0) return;
    // With a dataSize of 131072, a body of 100000 bytes goes into the existing buffer, while one
    // of 200000 gets a new buffer of exactly that length.
    if (length > record->dataSize) {
        MemoryManager_Free(record->data);
        record->data = static_cast<uint8_t*>(MEMORY_ALLOC(size_t(length), false));
        record->dataSize = length;
    }
    memcpy(record->data, body, size_t(length));
    record->postLength = length;
}

// The worker has ended: its results become the record's, and the record is finished.
void Finish(HttpRecord* record)
{
    if (!record->errorText.empty()) Console_Output("HttpError:%s\n", record->errorText.c_str());
    record->state = ASYNC_FINISHED;
    record->received = static_cast<int32_t>(record->body.size());
    record->bodyLength = record->liveBodyLength.load();
    record->httpStatus = record->status;
    for (const auto& header : record->responseHeaders)
        DS_MapAddString(record->headerMap, header.first.c_str(), header.second.c_str());
    // The body, zero-terminated so that text results can read it; as large as what arrived.
    MemoryManager_Free(record->data);
    // One more byte for the terminating zero. The worker stops a body at INT32_MAX - 1 bytes, so
    // the sum still fits.
    record->dataSize = record->received + 1;
    record->data = static_cast<uint8_t*>(MEMORY_ALLOC(size_t(record->dataSize), false));
    if (record->received > 0) memcpy(record->data, record->body.data(), record->body.size());
    record->data[record->received] = 0;
    // Swapping with an empty vector gives the memory back, which clear() need not do.
    std::vector<uint8_t>().swap(record->body);
}

} // namespace

HttpRecord::HttpRecord(const char* url, HttpKind kind_, AsyncCompleteCallback complete, AsyncCleanupCallback cleanup,
                       void* user)
    : HTTP_REQ_CONTEXT(url, kHttpDataSize, complete, cleanup, user, false), kind(kind_)
{
    onFrame = CopyProgress;
}

bool Http_UrlAllowed(const char* url)
{
    return url && (strncmp(url, "http://", 7) == 0 || strncmp(url, "https://", 8) == 0);
}

bool Http_Get(const char* url, AsyncCompleteCallback complete, AsyncCleanupCallback cleanup, void* user)
{
    // Opened before the record is made, so on false there is no record and the caller still owns
    // user.
    if (!OpenLibrary()) return false;
    return Start(new HttpRecord(url, HttpKind::Get, complete, cleanup, user));
}

bool Http_Post(const char* url, const char* body, AsyncCompleteCallback complete, AsyncCleanupCallback cleanup,
               void* user)
{
    if (!OpenLibrary()) return false;
    auto* record = new HttpRecord(url, HttpKind::Post, complete, cleanup, user);
    CopyBody(record, body, body ? static_cast<int32_t>(strlen(body)) : 0);
    return Start(record);
}

bool Http_Request(const char* url, const char* method, const char* headers, const void* body,
                  AsyncCompleteCallback complete, AsyncCleanupCallback cleanup, void* user, int32_t bodyLength)
{
    if (!OpenLibrary()) return false;
    auto* record = new HttpRecord(url, HttpKind::Full, complete, cleanup, user);
    record->method = method ? method : "GET";
    record->headers = headers ? headers : "";
    if (body && bodyLength < 0) bodyLength = static_cast<int32_t>(strlen(static_cast<const char*>(body)));
    CopyBody(record, body, bodyLength);
    return Start(record);
}

void Http_ReapThreads()
{
    for (int32_t i = 0; i < g_Services.http.count; ++i) {
        HttpWorker& worker = g_Services.http.workers[i];
        if (!worker.record->done.load()) continue;
        // done is already true, so the thread is at its end and the join hardly holds up the
        // frame. It must come before Finish, which reads the worker's plain fields.
        worker.thread.join();
        Finish(worker.record);
        // The last entry moves into this place and is looked at next frame.
        HttpWorker& last = g_Services.http.workers[g_Services.http.count - 1];
        // Keeps the running entries contiguous: with 3 workers, when entry 0 ends, entry 2 moves
        // there and count becomes 2. If the ended worker is itself the last, nothing needs to
        // move.
        if (&last != &worker) {
            worker.thread = std::move(last.thread);
            worker.record = last.record;
        }
        last.record = nullptr;
        --g_Services.http.count;
        // Requests queue only while 8 workers run, so the drop from 8 to 7 is the moment to look.
        // If two end in one frame, the first refill brings the count back to 8 and the second end
        // reaches 7 again.
        if (g_Services.http.count == kHttpMaxWorkers - 1) StartQueued();
    }
}

int32_t Http_RunningWorkers() { return g_Services.http.count; }

HttpState& HttpState::operator=(HttpState&& fresh) noexcept
{
    if (this == &fresh) return *this;
    // All workers are told to stop before the first join, so they wind down side by side and not
    // one after another.
    for (int32_t i = 0; i < count; ++i) workers[i].record->abort.store(true);
    for (int32_t i = 0; i < count; ++i) workers[i].thread.join(); // the workers are done with their records
    for (int32_t i = 0; i < kHttpMaxWorkers; ++i) {
        // The joins above are needed for this too: assigning to a thread that is still joinable
        // terminates the program.
        workers[i].thread = std::move(fresh.workers[i].thread);
        workers[i].record = fresh.workers[i].record;
    }
    count = fresh.count;
    // Destroys the old downloads, and each one frees its asset request.
    downloads = std::move(fresh.downloads);
    return *this;
}

void Http_Reset() { g_Services.http = HttpState{}; }
