// The SOND and AUDO chunks of the audio engine, and preparing the sounds they describe.
#pragma once
#include <cstddef>
#include <cstdint>

struct AudioSoundAsset;

// A chunk body inside the loaded data file; every offset inside it counts from the file's first byte.
struct AudioChunk {
    const uint8_t* file = nullptr;
    size_t fileSize = 0;
    size_t offset = 0;
    size_t size = 0;
};

// SOND: fills the sound and name tables (at most kAudioTableLimit records are read). False when the
// record list does not fit the body.
bool Audio_Load(const AudioChunk& chunk);
// AUDO (group g's entry list): attaches each sound of group g to its entry. `base` is where the entry
// offsets count from; an entry that does not lie inside [base, base + baseSize) leaves the sound without data.
bool Audio_WAVs(const AudioChunk& list, const uint8_t* base, size_t baseSize, int32_t group);
// Empties the sound tables before a new walk.
void Audio_FreeSounds();

// Prepares every sound of group 0 (nothing unless the engine runs and audio is on).
void Audio_Prepare();
void Audio_PrepareSound(AudioSoundAsset* sound, int32_t group);
