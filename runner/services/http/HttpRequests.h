// HTTP requests: records of the asynchronous request list carried out on worker threads (at most 8 at
// once; the rest wait queued) over libcurl, http and https only. The main thread starts, reaps and
// delivers; a worker writes only its own record's worker fields.
#pragma once
#include <cstdint>

#include "runner/instance/AsyncRequests.h"

constexpr int32_t kHttpMaxWorkers = 8;
constexpr int32_t kHttpDataSize = 0x20000;
// Queued states of the request kinds.
constexpr int32_t kHttpQueuedPost = 8, kHttpQueuedGet = 9, kHttpQueuedFull = 10;
constexpr int32_t kHttpSentGetState = 5, kHttpSentPostState = 6;

// True for a URL that begins with "http://" or "https://".
bool Http_UrlAllowed(const char* url);

// Each starts a request whose id is the request counter read just before the call; false when nothing
// was made. The body is copied; bodyLength -1 means a zero-terminated text.
bool Http_Get(const char* url, AsyncCompleteCallback complete, AsyncCleanupCallback cleanup, void* user);
bool Http_Post(const char* url, const char* body, AsyncCompleteCallback complete, AsyncCleanupCallback cleanup,
               void* user);
// headers: "Key: Value\r\n" lines; a key or value holding CR or LF must have been refused by the caller.
bool Http_Request(const char* url, const char* method, const char* headers, const void* body,
                  AsyncCompleteCallback complete, AsyncCleanupCallback cleanup, void* user, int32_t bodyLength);

// Once per frame, before the delivery walk: collects ended workers (the record becomes finished, its
// response headers go into headerMap and its body into data) and starts the oldest queued request.
void Http_ReapThreads();
int32_t Http_RunningWorkers();
// Aborts and joins every worker (before the request list is emptied), then drops the asset downloads: the
// area's state assigned fresh.
void Http_Reset();
