// Page images decoded ahead of their textures, spread over the processor's cores.
#pragma once
#include "runner/graphics/TextureImage.h"

#include <cstddef>

// One image to decode and what came of it.
struct PageDecodeJob {
    const void*  data = nullptr;
    size_t       size = 0;
    DecodedImage image;
    bool         ok = false;
    const char*  reason = nullptr;
};

// Decodes every job that has data (TextureImage_Decode), on up to one thread a core; returns when all are
// done.
void PageDecode_Run(PageDecodeJob* jobs, size_t count);
// How many pages are worth decoding together: the number of cores, at least 1.
size_t PageDecode_BatchSize();
