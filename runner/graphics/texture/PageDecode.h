// Page images decoded ahead of their textures, spread over the processor's cores.
#pragma once
#include "runner/graphics/TextureImage.h"
#include "runner/graphics/texture/OpaqueTexels.h"

#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

struct DevTexture;

// One image to decode and what came of it.
struct PageDecodeJob {
    const void*  data = nullptr;
    size_t       size = 0;
    DecodedImage image;
    bool         ok = false;
    const char*  reason = nullptr;
    DevTexture*  made = nullptr;  // device storage made for it ahead (DeviceTexture_MakePageStorage), or none
    OpaqueTexels opaque;          // the image's opaque rectangles, found beside its decoding
    bool         opaqueFound = false;
};

// How many threads decode together: the number of cores this thread may run on, at least 1.
size_t PageDecode_BatchSize();

// Decodes a run of jobs (TextureImage_Decode on those with data) on one worker a core while the caller
// takes the results in order. A worker starts a job only while fewer than `window` jobs past the last one
// released are decoded or under way, so at most that many decoded images wait at any time.
class PageDecodeQueue {
public:
    PageDecodeQueue(std::vector<PageDecodeJob> jobs, size_t window);
    // Stops the workers after the jobs they are on.
    ~PageDecodeQueue();
    PageDecodeQueue(const PageDecodeQueue&) = delete;
    PageDecodeQueue& operator=(const PageDecodeQueue&) = delete;

    size_t Count() const { return jobs_.size(); }
    // Where job i's image lies (set before the workers start, never changed).
    struct Span {
        const void* data;
        size_t      size;
    };
    Span Image(size_t i) const { return {jobs_[i].data, jobs_[i].size}; }
    // Whether job i is decoded (Take would not wait).
    bool Ready(size_t i);
    // Job i once it is decoded; jobs are taken in order.
    PageDecodeJob& Take(size_t i);
    // Done with job i: its pixel buffer goes to the next job a worker starts (memory already touched, so
    // no fresh pages to fault in), and the workers may go one further.
    void Release(size_t i);

private:
    void Work();

    std::vector<PageDecodeJob> jobs_;
    std::unique_ptr<bool[]>    done_;
    std::vector<std::vector<uint8_t>> spare_;  // pixel buffers of released jobs
    size_t                     next_ = 0, released_ = 0, window_;
    bool                       stop_ = false;
    std::mutex                 lock_;
    std::condition_variable    changed_;
    std::vector<std::thread>   workers_;
};
