// One HTTP request record: the request as the main thread prepared it, and the worker's own results.
#pragma once
#include <atomic>
#include <string>
#include <utility>
#include <vector>

#include "runner/instance/AsyncRequests.h"
#include "runner/services/http/HttpRequests.h"

enum class HttpKind { Get, Post, Full };

struct HttpRecord final : HTTP_REQ_CONTEXT {
    HttpRecord(const char* url, HttpKind kind, AsyncCompleteCallback complete, AsyncCleanupCallback cleanup,
               void* user);

    // Set on the main thread before the worker starts; read by the worker.
    HttpKind kind;
    std::string method;
    std::string headers;
    int32_t postLength = 0; // the body sits at the start of data

    // Written by the worker; the main thread reads the atomics any time and the rest after the worker ended.
    std::atomic<int32_t> liveState{0};
    std::atomic<int32_t> liveReceived{0};
    std::atomic<int32_t> liveBodyLength{-1};
    std::atomic<bool> done{false};
    std::atomic<bool> abort{false};
    int32_t status = 200;
    std::vector<uint8_t> body;
    std::vector<std::pair<std::string, std::string>> responseHeaders; // the first of a repeated key only
    std::string errorText;
};

// The worker's whole transfer (runs on the worker thread).
void Http_Perform(HttpRecord* record);
// Adds a raw header block to the record's headers: lines cut at CR and LF, a key before the first ": ",
// the first of a repeated key kept; lines without ": " are skipped.
void Http_ParseHeaders(std::vector<std::pair<std::string, std::string>>* headers, const char* text, size_t length);
