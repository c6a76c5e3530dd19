// The asynchronous delivery pass and the async_load maps.
#include "runner/instance/AsyncPass.h"

#include "runner/ds/DSHandles.h"
#include "runner/ds/DSServices.h"
#include "runner/instance/Event.h"
#include "runner/instance/EventPerform.h"
#include "runner/instance/EventVisit.h"

// Walks the request list, runs the per-frame callbacks of active records and turns records in
// progress or finished into Other events on the listed instances. The map's index is stored in
// this variable before the event starts; afterwards the map is destroyed and the variable returns
// to -1. A finished record leaves the list before its event and is cleaned up and deleted after
// it.
int32_t g_AsyncLoad = -1; // kept: async_load, held only while an asynchronous event runs

namespace {

// Delivers subtype n with the map in async_load, then destroys the map: it lives as long as the event.
void Deliver(int32_t subtype)
{
    if (subtype >= OTHER_ASYNC_IMAGE_LOADED) Event_PerformOtherAll(subtype);
    // Runs for subtypes below 60 too, so a map built without an event is still freed; the lookup
    // skips a map that the event has already destroyed.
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
    else Async_SetFirstRequest(request->next);
    request->next = nullptr;
}

} // namespace

void Event_PerformOtherAll(int32_t subtype)
{
    if (!IsAsyncSubtype(subtype)) return;
    Event_VisitListed(EVENT_OTHER, subtype, Event_TakePassNumber(), [=](CInstance* instance) {
        Event_PerformCore(instance, instance, instance->object_index, EVENT_OTHER, subtype);
    });
}

int32_t Async_BuildProgressMap(HTTP_REQ_CONTEXT* request, void*, int32_t* asyncLoad)
{
    *asyncLoad = DS_CreateMapFromList(5, "id", double(request->requestId), nullptr, "status", 1.0, nullptr, "url", 0.0,
                                      request->urlText ? request->urlText : "", "contentLength",
                                      double(request->bodyLength), nullptr,
                                      "sizeDownloaded", double(request->received), nullptr);
    return OTHER_ASYNC_HTTP;
}

void Event_HandleAsync()
{
    HTTP_REQ_CONTEXT* previous = nullptr;
    for (HTTP_REQ_CONTEXT* request = Async_FirstRequest(); request;) {
        HTTP_REQ_CONTEXT* next = request->next;
        if (!request->active) {
            previous = request;
            request = next;
            continue;
        }
        // Runs before the state is read, so a record that finishes here is delivered in the same
        // pass.
        if (request->onFrame) request->onFrame(request);
        if (request->state == ASYNC_IN_PROGRESS) {
            g_AsyncLoad = -1;
            if (request->onComplete) Deliver(Async_BuildProgressMap(request, request->userData, &g_AsyncLoad));
            g_AsyncLoad = -1;
        } else if (request->state == ASYNC_FINISHED) {
            // Unlinked first, so that code run by the event cannot find this record in the list or
            // delete it through Async_RemoveRequest.
            Unlink(request, previous);
            g_AsyncLoad = -1;
            if (request->onComplete) Deliver(request->onComplete(request, request->userData, &g_AsyncLoad));
            g_AsyncLoad = -1;
            if (request->onCleanup) request->onCleanup(request);
            delete request;
            // The event may have added or removed records, so the saved neighbours cannot be
            // relied on and the walk starts again at the head.
            previous = nullptr;
            request = Async_FirstRequest();
            continue;
        }
        previous = request;
        request = request->next;
    }
}
