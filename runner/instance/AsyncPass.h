// The asynchronous delivery pass: the list of pending requests (HTTP and the other services post into
// it), the async_load map each result is delivered with, and the Other events of asynchronous subtypes.
#pragma once
#include <cstdint>
#include <string>

enum AsyncRequestState : int32_t { ASYNC_IN_PROGRESS = 3, ASYNC_FINISHED = 7 };

struct HTTP_REQ_CONTEXT;
using AsyncStepCallback = void (*)(HTTP_REQ_CONTEXT* request);
// Fills *asyncLoad with a new ds_map and returns the Other subtype to deliver.
using AsyncCompletionCallback = int32_t (*)(HTTP_REQ_CONTEXT* request, void* argument, int32_t* asyncLoad);
using AsyncCleanupCallback = void (*)(HTTP_REQ_CONTEXT* request);

// A request of the asynchronous list; the list owns it and deletes it once its finished state is delivered.
struct HTTP_REQ_CONTEXT {
    virtual ~HTTP_REQ_CONTEXT() = default;
    HTTP_REQ_CONTEXT* next = nullptr;
    bool active = true;
    int32_t state = ASYNC_IN_PROGRESS;
    AsyncStepCallback perStep = nullptr;
    AsyncCompletionCallback completion = nullptr;
    AsyncCleanupCallback cleanup = nullptr;
    void* callbackArgument = nullptr;
    std::string url;
    int32_t id = 0;
    int32_t received = 0, expected = 0;
};

// The index of the ds_map describing the event being delivered, -1 at all other times.
extern int32_t g_AsyncLoad;

// Appends a request at the tail of the list, which takes it over.
void Async_AddRequest(HTTP_REQ_CONTEXT* request);
HTTP_REQ_CONTEXT* Async_FirstRequest();
// Deletes every request (shut-down and tests).
void Async_FreeRequests();


void Event_HandleAsync();
// Other event n (asynchronous subtypes 60-64, 67, 69-75 only) on every listed instance.
void Event_PerformOtherAll(int32_t subtype);
// The progress map of a request in progress into *asyncLoad; returns 62 (HTTP).
int32_t Async_BuildProgressMap(HTTP_REQ_CONTEXT* request, void* argument, int32_t* asyncLoad);
