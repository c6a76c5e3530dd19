// The asynchronous request list: one record per operation whose result reaches game code later as an
// asynchronous event with its async_load map. Changed only on the main thread.
#pragma once
#include <cstdint>

enum AsyncRequestState : int32_t { ASYNC_CREATED = 1, ASYNC_IN_PROGRESS = 3, ASYNC_FINISHED = 7 };

struct HTTP_REQ_CONTEXT;
// Builds the result map (its index through *asyncLoad, or -1 for none) and returns the Other subtype to
// perform (below 60: no event). The delivery destroys the map, never the callback.
using AsyncCompleteCallback = int32_t (*)(HTTP_REQ_CONTEXT* request, void* userData, int32_t* asyncLoad);
using AsyncCleanupCallback = void (*)(HTTP_REQ_CONTEXT* request);
using AsyncFrameCallback = void (*)(HTTP_REQ_CONTEXT* request);

// Construction links the record into the list (posted results at the tail, the others at the head) and
// gives it the next request id; the list owns it from then on.
struct HTTP_REQ_CONTEXT {
    HTTP_REQ_CONTEXT(const char* url, int32_t bufferSize, AsyncCompleteCallback complete, AsyncCleanupCallback cleanup,
                     void* user, bool append);
    virtual ~HTTP_REQ_CONTEXT();
    HTTP_REQ_CONTEXT(const HTTP_REQ_CONTEXT&) = delete;
    HTTP_REQ_CONTEXT& operator=(const HTTP_REQ_CONTEXT&) = delete;

    HTTP_REQ_CONTEXT* next = nullptr;
    bool active = true;
    int32_t state = ASYNC_CREATED;
    AsyncCompleteCallback onComplete = nullptr;
    AsyncCleanupCallback onCleanup = nullptr;
    AsyncFrameCallback onFrame = nullptr;
    void* userData = nullptr;
    char* urlText = nullptr;  // private copy, or null
    int32_t requestId = 0;
    int32_t httpStatus = 200;
    int32_t headerMap = -1;   // a ds_map of the record's own
    int32_t dialogFlag = 0;
    uint8_t* data = nullptr;  // null when dataSize is 0
    int32_t dataSize = 0;
    int32_t received = 0;
    int32_t bodyLength = -1;  // -1 while no length is announced
};

// The result a posted record delivers.
struct PostedEvent {
    int32_t map;
    int32_t subtype;
    int32_t buffer; // deleted after delivery; -1 for none
};

// The head of the list (null when empty).
HTTP_REQ_CONTEXT* Async_FirstRequest();
// Replaces the head (the delivery walk unlinks through it).
void Async_SetFirstRequest(HTTP_REQ_CONTEXT* head);
// The id the next record will receive; taking one without a record advances it.
int32_t Async_PeekRequestId();
int32_t Async_TakeRequestId();
// Posts a finished result: the map (whose ownership passes to the list) is delivered with that subtype.
HTTP_REQ_CONTEXT* Async_PostEvent(int32_t map, int32_t subtype);
// The same, and the buffer is deleted after delivery (-1: none).
HTTP_REQ_CONTEXT* Async_PostEventWithBuffer(int32_t map, int32_t buffer, int32_t subtype);
int32_t Async_PostedEventComplete(HTTP_REQ_CONTEXT* request, void* posted, int32_t* asyncLoad);
void Async_PostedEventCleanup(HTTP_REQ_CONTEXT* request);
// Unlinks and deletes a record of the list; a record not in the list is left alone.
void Async_RemoveRequest(HTTP_REQ_CONTEXT* request);
// The first record with that id, or null.
HTTP_REQ_CONTEXT* Async_FindRequest(int32_t requestId);
// Deletes every record without calling its callbacks and starts the ids at 0 again (the pass reset).
void Async_ResetRequests();
