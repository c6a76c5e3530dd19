// The asynchronous delivery pass: once per frame it walks the request list (AsyncRequests.h) and turns
// finished records into Other events with their async_load maps.
#pragma once
#include <cstdint>

#include "runner/instance/AsyncRequests.h"

// The index of the ds_map describing the event being delivered, -1 at all other times.
extern int32_t g_AsyncLoad;

void Event_HandleAsync();
// Other event n (asynchronous subtypes 60-64, 67, 69-75 only) on every listed instance.
void Event_PerformOtherAll(int32_t subtype);
// The progress map of a request in progress into *asyncLoad; returns 62 (HTTP).
int32_t Async_BuildProgressMap(HTTP_REQ_CONTEXT* request, void* argument, int32_t* asyncLoad);
