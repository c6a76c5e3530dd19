// The cores this process may run on, and the software rasteriser's thread count chosen from them.
#include "runner/graphics/RasterThreads.h"

#include <sched.h>
#include <stdlib.h>

#include <algorithm>
#include <string>
#include <thread>

size_t Graphics_UsableCores()
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0 && CPU_COUNT(&allowed) > 0)
        return size_t(CPU_COUNT(&allowed));
    return std::max(1u, std::thread::hardware_concurrency());
}

int Graphics_RasterThreadsFor(size_t) { return 1; }

void Graphics_ChooseRasterThreads()
{
    if (getenv("LP_NUM_THREADS")) return;
    setenv("LP_NUM_THREADS", std::to_string(Graphics_RasterThreadsFor(Graphics_UsableCores())).c_str(), 0);
}
