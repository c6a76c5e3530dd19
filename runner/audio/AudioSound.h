// The sound record every sound table holds, the id ranges of the four tables, and the look-ups by id and name.
#pragma once
#include <cstdint>
#include <string>

#include <AL/al.h>

constexpr int32_t kAudioTableLimit = 100000;     // entries per table: one id range each
constexpr int32_t kBufferSoundIdBase = 100000;
constexpr int32_t kQueueIdBase = 200000;
constexpr int32_t kStreamIdBase = 300000;
constexpr int32_t kVoiceIdBase = 400000;          // every id at or above it names a voice
constexpr ALuint kNoAlBuffer = 0xFFFFFFFFu;       // a fresh record's OpenAL buffer

// One sound of any table. Texts are owned copies; an empty text stands for none.
struct AudioSoundAsset {
    std::string fileName;
    float gain = 1.0f;
    float pitch = 1.0f;
    const uint8_t* data = nullptr; // the AUDO entry's bytes (after its length word); null while not loaded
    uint32_t dataSize = 0;
    int32_t bufferIndex = -1;
    int32_t audioIndex = -1;
    ALuint alBuffer = kNoAlBuffer;
    float gainStep = 0;
    int32_t fadeFrames = 0;
    bool streamedFromFile = false;
    bool compressed = false;
    bool decompressAtLoad = false;
    bool destroyed = false;
    const uint8_t* compressedData = nullptr;
    int32_t compressedSize = 0;
    std::string resolvedPath;
    float length = -1.0f;
    int32_t sampleRate = 0;
    int32_t channels = 1;
    int64_t sampleCount = 0;
    float startPosition = 0;
    int32_t audioGroup = 0;
    bool isQueue = false;    // a play queue: its voice is the one with its id as sound id and stop counter 0
    int32_t queueFormat = 0; // buffer_u8 (1) or buffer_s16 (4)
    int32_t queueLayout = 0; // audio_mono (0), audio_stereo (1) or audio_3d (2)

    bool IsStreamed() const { return streamedFromFile || compressed; }
    // Deletes the OpenAL buffer when it is a valid one.
    void ReleaseBuffer();
    ~AudioSoundAsset() { ReleaseBuffer(); }
};

bool Audio_IsQueueId(int32_t id);
bool Audio_IsStreamId(int32_t id);
// The sound of an id of the four sound tables, or null (voice ids name no sound).
AudioSoundAsset* Audio_GetSound(int32_t id);
// Index of the last sound of that exact name, or -1.
int32_t Audio_FindSoundIndex(const char* name);
int32_t Audio_SoundNameCount();
const char* Audio_SoundNameAt(int32_t index);
const char* Audio_GetName(int32_t id);
bool Audio_GetSystem();
int32_t Audio_GetType(int32_t id);
bool Audio_Exists(int32_t id);
float Audio_SoundLength(int32_t id);
