// Page images decoded ahead of their textures: each worker takes the next job the window allows.
#include "runner/graphics/texture/PageDecode.h"

#include "runner/graphics/RasterThreads.h"

#include <algorithm>

// The machine's core count overstates a run pinned to fewer cores (taskset, a cpuset): each worker
// more than the cores it may run on only holds one more decoded page waiting.
size_t PageDecode_BatchSize() { return Graphics_UsableCores(); }

PageDecodeQueue::PageDecodeQueue(std::vector<PageDecodeJob> jobs, size_t window)
    : jobs_(std::move(jobs)), done_(new bool[jobs_.size() + 1]()), window_(std::max<size_t>(window, 1))
{
    size_t workers = std::min(PageDecode_BatchSize(), jobs_.size());
    workers_.reserve(workers);
    for (size_t t = 0; t < workers; ++t) workers_.emplace_back([this] { Work(); });
}

PageDecodeQueue::~PageDecodeQueue()
{
    {
        std::lock_guard<std::mutex> hold(lock_);
        stop_ = true;
    }
    changed_.notify_all();
    for (std::thread& worker : workers_) worker.join();
}

void PageDecodeQueue::Work()
{
    std::unique_lock<std::mutex> hold(lock_);
    for (;;) {
        changed_.wait(hold, [this] { return stop_ || next_ >= jobs_.size() || next_ < released_ + window_; });
        if (stop_ || next_ >= jobs_.size()) return;
        size_t i = next_++;
        // Only this worker touches job i until it is marked done.
        PageDecodeJob& job = jobs_[i];
        if (!spare_.empty()) {
            job.image.pixels = std::move(spare_.back());
            spare_.pop_back();
        }
        hold.unlock();
        if (job.data) job.ok = TextureImage_Decode(job.data, job.size, &job.image, &job.reason);
        if (job.ok && job.image.kind == TextureKind_ARGB8) {
            job.opaque = OpaqueTexels_Of(job.image.pixels.data(), job.image.width, job.image.height, size_t(job.image.width) * 4);
            job.opaqueFound = true;
        }
        hold.lock();
        done_[i] = true;
        changed_.notify_all();
    }
}

bool PageDecodeQueue::Ready(size_t i)
{
    std::lock_guard<std::mutex> hold(lock_);
    return done_[i];
}

PageDecodeJob& PageDecodeQueue::Take(size_t i)
{
    std::unique_lock<std::mutex> hold(lock_);
    changed_.wait(hold, [&] { return done_[i]; });
    return jobs_[i];
}

void PageDecodeQueue::Release(size_t i)
{
    std::vector<uint8_t> pixels = std::move(jobs_[i].image.pixels);
    jobs_[i] = PageDecodeJob{};
    {
        std::lock_guard<std::mutex> hold(lock_);
        if (pixels.capacity() > 0) spare_.push_back(std::move(pixels));
        released_ = std::max(released_, i + 1);
    }
    changed_.notify_all();
}
