// The cores this process may run on, and the software rasteriser's thread count chosen from them.
#pragma once
#include <cstddef>

// The number of cores this thread may run on (its affinity: taskset, a cpuset), at least 1.
size_t Graphics_UsableCores();

// The raster threads a software GL driver starts when the user has not set LP_NUM_THREADS: the driver's
// own default, one a core, spends more in handing work between threads than it gains past a few.
int Graphics_RasterThreadsFor(size_t cores);

// Sets LP_NUM_THREADS for the driver before the window's context is made, unless the user set it.
void Graphics_ChooseRasterThreads();
