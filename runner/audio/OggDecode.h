// One-shot decoders: a whole Ogg sound into one OpenAL buffer, and the probe that measures a streamed sound.
#pragma once
#include <cstdint>

#include <AL/al.h>

struct AudioSoundAsset;

// Decoded sounds larger than this are refused.
constexpr int64_t kMaxDecodedOggBytes = int64_t(256) << 20;

// The OpenAL buffer holding the whole decoded sound, or 0.
ALuint DecompressOgg(AudioSoundAsset* sound);
// Fills the sound's length, sample rate, channels and sample count from its Ogg data or file.
void Ogg_ProbeSound(AudioSoundAsset* sound);
