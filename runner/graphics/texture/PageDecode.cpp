// Page images decoded ahead of their textures: each worker takes the next job until none is left.
#include "runner/graphics/texture/PageDecode.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

size_t PageDecode_BatchSize() { return std::max(1u, std::thread::hardware_concurrency()); }

void PageDecode_Run(PageDecodeJob* jobs, size_t count)
{
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i; (i = next.fetch_add(1)) < count;)
            if (jobs[i].data) jobs[i].ok = TextureImage_Decode(jobs[i].data, jobs[i].size, &jobs[i].image, &jobs[i].reason);
    };
    size_t helpers = std::min(PageDecode_BatchSize(), count);
    std::vector<std::thread> threads;
    threads.reserve(helpers > 0 ? helpers - 1 : 0);
    for (size_t t = 1; t < helpers; ++t) threads.emplace_back(work);
    work();
    for (std::thread& thread : threads) thread.join();
}
