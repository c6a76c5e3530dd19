// The cores this process may run on, and the software rasteriser's thread count chosen from them.
#pragma once
#include <cstddef>

// The number of cores this thread may run on (its affinity: taskset, a cpuset), at least 1.
size_t Graphics_UsableCores();

// The raster threads a software GL driver starts when the user has not set LP_NUM_THREADS: one, beside the
// thread that runs the game. The driver's own default, one a core, spends more in handing work between
// threads than it gains: at 30 frames a second the first mission's flight took 0.33-0.38 of a core with one
// raster thread, 0.40-0.41 with two and 0.45-0.47 with four on every core (on the pad 0.19-0.26, 0.26-0.27,
// 0.27-0.29; on two cores one thread as little as two or less), the frame rate held each way. More threads
// pay only where the picture's work does not fit one thread's frame (a scene of tens of thousands of
// sprites), which the user's setting gives.
int Graphics_RasterThreadsFor(size_t cores);

// Sets LP_NUM_THREADS for the driver before the window's context is made, unless the user set it.
void Graphics_ChooseRasterThreads();
