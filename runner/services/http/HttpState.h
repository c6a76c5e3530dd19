// The HTTP area's state: the worker table and the asset downloads not yet cleaned up. Assigning it fresh
// aborts every running worker, then joins them all, before the table and the downloads take the fresh ones.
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
    HttpWorker workers[kHttpMaxWorkers];
    int32_t count = 0;
    // Every download not yet cleaned up; a record deleted undelivered leaves its download here for the reset.
    std::vector<std::unique_ptr<AssetUrlDownload>> downloads;

    HttpState() = default;
    HttpState& operator=(HttpState&& fresh) noexcept;
};
