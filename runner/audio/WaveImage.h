// Checks a sound file image before the decoder sees it.
#pragma once
#include <cstddef>
#include <cstdint>

// True when the decoder can read the image without going past its end: a RIFF image's chunks up to and
// including its samples ("fmt " before "data") lie inside it, an AU image's header and data too. The
// decoder sizes its buffers from these lengths and reads on until it finds the samples, so an image that
// claims more, or has no samples to find, is refused first. Images of other kinds are left to the decoder.
bool Audio_WaveImageFits(const uint8_t* data, size_t size);
