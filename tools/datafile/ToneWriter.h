// Test tones: sine waves as 16-bit samples, wrapped as a WAV file image or encoded as Ogg Vorbis.
#pragma once
#include <cstdint>
#include <vector>

namespace datafile {

// `frames` frames of a sine of `hz` at `rate`, `channels` interleaved, peak `amplitude` (of 32767).
std::vector<int16_t> sineTone(int32_t rate, int32_t channels, int32_t frames, double hz, double amplitude = 0.5);
// The same sine with loud pseudo-random noise added: it encodes into many Ogg pages.
std::vector<int16_t> noisyTone(int32_t rate, int32_t channels, int32_t frames, double hz);
// A PCM WAV (RIFF) file image of 16-bit interleaved samples.
std::vector<uint8_t> wavFile(int32_t rate, int32_t channels, const std::vector<int16_t>& samples);
// An Ogg Vorbis file of the samples (variable bit rate at the quality, -0.1 .. 1).
std::vector<uint8_t> oggFile(int32_t rate, int32_t channels, const std::vector<int16_t>& samples, float quality = 0.4f);

} // namespace datafile

namespace datafile {
// The Ogg file with its last page claiming `granule` samples (its checksum made right again).
std::vector<uint8_t> oggWithFinalGranule(std::vector<uint8_t> ogg, uint64_t granule);
} // namespace datafile
