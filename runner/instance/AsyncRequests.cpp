// The asynchronous request list, its id counter and the posted results.
#include "runner/instance/AsyncRequests.h"
#include "runner/instance/InstanceState.h"

#include <cstring>

#include "runner/core/MemoryManager.h"
#include "runner/ds/DSHandles.h"
#include "runner/ds/DSServices.h"
#include "runner/ds/buffer/BufferTable.h"

namespace {
// A posted result owns its PostedEvent until the cleanup takes it, also when it is deleted undelivered.
struct PostedRecord final : HTTP_REQ_CONTEXT {
    using HTTP_REQ_CONTEXT::HTTP_REQ_CONTEXT;
    // Async_PostedEventCleanup sets userData to null after its own delete, so a delivered record
    // does not free the event twice.
    ~PostedRecord() override { delete static_cast<PostedEvent*>(userData); }
};
}

// The record links itself in, so it must be created with new: the list later deletes it. An append
// to an empty list takes the head branch, which gives the same result.
HTTP_REQ_CONTEXT::HTTP_REQ_CONTEXT(const char* url, int32_t bufferSize, AsyncCompleteCallback complete,
                                   AsyncCleanupCallback cleanup, void* user, bool append)
{
    if (bufferSize > 0) {
        data = static_cast<uint8_t*>(MEMORY_ALLOC(static_cast<size_t>(bufferSize), false));
        memset(data, 0xFF, static_cast<size_t>(bufferSize));
    }
    // A negative size is stored as 0, in step with data staying null.
    dataSize = bufferSize > 0 ? bufferSize : 0;
    if (append && g_Instance.requests.head) {
        HTTP_REQ_CONTEXT* last = g_Instance.requests.head;
        while (last->next) last = last->next;
        // Going to the tail keeps posted results in the order they were posted.
        last->next = this;
    } else {
        next = g_Instance.requests.head;
        g_Instance.requests.head = this;
    }
    onComplete = complete;
    onCleanup = cleanup;
    userData = user;
    if (url) {
        size_t length = strlen(url);
        urlText = static_cast<char*>(MEMORY_ALLOC(length + 1, false));
        memcpy(urlText, url, length + 1);
    }
    requestId = g_Instance.requests.nextId++;
    headerMap = DS_CreateMap();
}

HTTP_REQ_CONTEXT::~HTTP_REQ_CONTEXT()
{
    MemoryManager_Free(data);
    MemoryManager_Free(urlText);
    // The map may have been destroyed elsewhere by now, hence the lookup before destroying it.
    if (headerMap >= 0 && DS_GetMap(headerMap)) DS_DestroyMap(headerMap);
}

HTTP_REQ_CONTEXT* Async_FirstRequest() { return g_Instance.requests.head; }

void Async_SetFirstRequest(HTTP_REQ_CONTEXT* head) { g_Instance.requests.head = head; }

int32_t Async_PeekRequestId() { return g_Instance.requests.nextId; }

// Shares its counter with the constructor: if 7 is taken here, the next record gets 8.
int32_t Async_TakeRequestId() { return g_Instance.requests.nextId++; }

int32_t Async_PostedEventComplete(HTTP_REQ_CONTEXT*, void* posted, int32_t* asyncLoad)
{
    auto* event = static_cast<PostedEvent*>(posted);
    *asyncLoad = event->map;
    return event->subtype;
}

void Async_PostedEventCleanup(HTTP_REQ_CONTEXT* request)
{
    auto* event = static_cast<PostedEvent*>(request->userData);
    if (!event) return;
    // After a delivery the map's slot is already empty.
    if (event->map >= 0 && DS_GetMap(event->map)) DS_DestroyMap(event->map);
    // The buffer is deleted here rather than at completion because the event runs in between and
    // may still read it.
    if (event->buffer >= 0) Buffer_Delete(event->buffer);
    delete event;
    request->userData = nullptr;
}

HTTP_REQ_CONTEXT* Async_PostEventWithBuffer(int32_t map, int32_t buffer, int32_t subtype)
{
    // PostedEvent holds the subtype before the buffer, the reverse of this function's parameters.
    auto* event = new PostedEvent{map, subtype, buffer};
    auto* request = new PostedRecord(nullptr, 0, Async_PostedEventComplete, Async_PostedEventCleanup, event, true);
    // The constructor leaves the state at ASYNC_CREATED, which the delivery pass steps over;
    // marking it finished makes the pass deliver it.
    request->state = ASYNC_FINISHED;
    return request;
}

HTTP_REQ_CONTEXT* Async_PostEvent(int32_t map, int32_t subtype) { return Async_PostEventWithBuffer(map, -1, subtype); }

void Async_RemoveRequest(HTTP_REQ_CONTEXT* request)
{
    // link points at the pointer that leads to the current record, either the head or a
    // predecessor's next, so removing the first record needs no special case.
    for (HTTP_REQ_CONTEXT** link = &g_Instance.requests.head; *link; link = &(*link)->next) {
        if (*link != request) continue;
        *link = request->next;
        delete request;
        return;
    }
}

HTTP_REQ_CONTEXT* Async_FindRequest(int32_t requestId)
{
    for (HTTP_REQ_CONTEXT* request = g_Instance.requests.head; request; request = request->next)
        if (request->requestId == requestId) return request;
    return nullptr;
}

namespace {
// Each record leaves the list before it is deleted, so that the list stays whole while a record's destructor
// runs.
void DeleteRequests(HTTP_REQ_CONTEXT*& head)
{
    while (HTTP_REQ_CONTEXT* request = head) {
        head = request->next;
        delete request;
    }
}
}

// Frees this list's own records before taking over the other's. The other head is then cleared,
// because its destructor would otherwise delete the records just moved.
InstancePass::Requests& InstancePass::Requests::operator=(Requests&& other) noexcept
{
    if (this == &other) return *this;
    DeleteRequests(head);
    head = other.head;
    nextId = other.nextId;
    other.head = nullptr;
    return *this;
}

InstancePass::Requests::~Requests() { DeleteRequests(head); }

// Assigning a fresh object deletes the old records through the move assignment and takes over the
// fresh id counter.
void Async_ResetRequests() { g_Instance.requests = InstancePass::Requests{}; }
