// The asynchronous delivery pass and the async_load maps.
#include "runner/instance/AsyncPass.h"

#include "runner/ds/DSHandles.h"
#include "runner/ds/DSServices.h"
#include "runner/instance/Event.h"
#include "runner/instance/EventPerform.h"
#include "runner/instance/EventVisit.h"

int32_t g_AsyncLoad = -1;

namespace {

HTTP_REQ_CONTEXT* g_RequestHead = nullptr;

// Delivers subtype n with the map in async_load, then destroys the map: it lives as long as the event.
void Deliver(int32_t subtype)
{
    if (subtype >= OTHER_ASYNC_IMAGE_LOADED) Event_PerformOtherAll(subtype);
    if (g_AsyncLoad >= 0 && DS_GetMap(g_AsyncLoad)) DS_DestroyMap(g_AsyncLoad);
    g_AsyncLoad = -1;
}

bool IsAsyncSubtype(int32_t n)
{
    return (n >= OTHER_ASYNC_IMAGE_LOADED && n <= OTHER_ASYNC_DIALOG + 1) || // 64 has no name of its own
           n == OTHER_ASYNC_CLOUD ||
           (n >= OTHER_ASYNC_STEAM && n <= OTHER_ASYNC_SYSTEM);
}

void Unlink(HTTP_REQ_CONTEXT* request, HTTP_REQ_CONTEXT* previous)
{
    if (previous) previous->next = request->next;
    else g_RequestHead = request->next;
    request->next = nullptr;
}

} // namespace

void Async_AddRequest(HTTP_REQ_CONTEXT* request)
{
    request->next = nullptr;
    HTTP_REQ_CONTEXT** link = &g_RequestHead;
    while (*link) link = &(*link)->next;
    *link = request;
}

HTTP_REQ_CONTEXT* Async_FirstRequest() { return g_RequestHead; }

void Async_FreeRequests()
{
    while (HTTP_REQ_CONTEXT* request = g_RequestHead) {
        g_RequestHead = request->next;
        delete request;
    }
}

void Event_PerformOtherAll(int32_t subtype)
{
    if (!IsAsyncSubtype(subtype)) return;
    Event_VisitListed(EVENT_OTHER, subtype, Event_TakePassNumber(), [=](CInstance* instance) {
        Event_PerformCore(instance, instance, instance->object_index, EVENT_OTHER, subtype);
    });
}

int32_t Async_BuildProgressMap(HTTP_REQ_CONTEXT* request, void*, int32_t* asyncLoad)
{
    *asyncLoad = DS_CreateMapFromList(5, "id", double(request->id), nullptr, "status", 1.0, nullptr, "url", 0.0,
                                      request->url.c_str(), "contentLength", double(request->expected), nullptr,
                                      "sizeDownloaded", double(request->received), nullptr);
    return OTHER_ASYNC_HTTP;
}

void Event_HandleAsync()
{
    HTTP_REQ_CONTEXT* previous = nullptr;
    for (HTTP_REQ_CONTEXT* request = g_RequestHead; request;) {
        HTTP_REQ_CONTEXT* next = request->next;
        if (!request->active) {
            previous = request;
            request = next;
            continue;
        }
        if (request->perStep) request->perStep(request);
        if (request->state == ASYNC_IN_PROGRESS) {
            g_AsyncLoad = -1;
            if (request->completion) Deliver(Async_BuildProgressMap(request, request->callbackArgument, &g_AsyncLoad));
            g_AsyncLoad = -1;
        } else if (request->state == ASYNC_FINISHED) {
            Unlink(request, previous);
            g_AsyncLoad = -1;
            if (request->completion) Deliver(request->completion(request, request->callbackArgument, &g_AsyncLoad));
            g_AsyncLoad = -1;
            if (request->cleanup) request->cleanup(request);
            delete request;
            previous = nullptr;
            request = g_RequestHead;
            continue;
        }
        previous = request;
        request = request->next;
    }
}
