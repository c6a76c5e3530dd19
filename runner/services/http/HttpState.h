// The HTTP area's state: the worker table and the asset downloads not yet cleaned up.
#pragma once
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

#include "runner/services/http/AssetDownload.h"
#include "runner/services/http/HttpRequests.h"

struct HttpRecord;

struct HttpWorker {
    std::thread thread;
    HttpRecord* record = nullptr;
};

struct HttpState {
    bool opened = false; // the library, set up on the first request and kept for the run
    HttpWorker workers[kHttpMaxWorkers];
    int32_t count = 0;
    // Every download not yet cleaned up; a record deleted undelivered leaves its download here for the reset.
    std::vector<std::unique_ptr<AssetUrlDownload>> downloads;
};
