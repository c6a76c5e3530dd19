// One streamed source: its decoder, its two OpenAL buffers and the command bytes the main thread sends it.
#pragma once
#include <cstdint>
#include <memory>
#include <mutex>

#include <AL/al.h>
#include <vorbis/vorbisfile.h>

struct AudioSoundAsset;

// The log a streaming thread keeps for the main thread to print: lines are appended under the owner's lock
// (at most 255 characters a line, 2047 in all) and printed after "(%d): " with the owner's number.
class OggLogger {
public:
    explicit OggLogger(std::mutex& guard) : guard_(guard) {}
    void Log(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // Prints and empties what was logged since the last flush.
    void FlushLog(int32_t owner);
    void ClearLog();

private:
    std::mutex& guard_;
    char log_[2048] = {};
    bool logPending_ = false;
};

constexpr int32_t kOggBlockBytes = 0x4000; // one half of the decode block
constexpr int32_t kOggPlay = 1, kOggLoop = 2, kOggPauseBeforeStart = 4, kOggStop = 8, kOggSeek = 0x10;

struct SOggChannel {
    OggVorbis_File decoder{};
    vorbis_info* info = nullptr;
    std::unique_ptr<char[]> block; // two halves of kOggBlockBytes
    int32_t half = 0;
    ALuint buffers[2] = {0, 0};
    ALuint source = 0;
    int32_t sourceIndex = -1;
    AudioSoundAsset* current = nullptr;
    int32_t memoryPosition = 0;
    int32_t state = 0; // 0 idle, 1 playing once, 2 looping, 3 ending
    bool buffersMade = false;
    // Under the thread's lock:
    uint8_t active = 0;
    uint8_t command = 0;
    AudioSoundAsset* pending = nullptr;
    float startPosition = 0;
    // The thread's own:
    int32_t consumed = 0;
    int32_t seek = 0; // milliseconds
    // A sync group's layer:
    float mixGain = 0;
    int64_t sampleCount = 0;

    SOggChannel() = default;
    SOggChannel(const SOggChannel&) = delete;
    SOggChannel& operator=(const SOggChannel&) = delete;
    ~SOggChannel();

    void Init(ALuint sourceName, int32_t index);
    void Stop();
};

// Decoding on a channel; `log` receives the failures (null: they are not reported).
bool Ogg_OpenFile(const char* path, SOggChannel& channel, OggLogger* log);
bool Ogg_OpenMemory(SOggChannel& channel, OggLogger* log);
// Decodes the next block into the current half (wrapping to the start with `loop`); the bytes decoded, or
// -1 on a decoder error. The half does not flip.
int32_t Ogg_Decode(SOggChannel& channel, OggLogger* log, bool loop);
// Decodes the next block into the current half and hands it to `buffer`; the bytes decoded (0: none).
int32_t Ogg_Read(SOggChannel& channel, OggLogger* log, ALuint buffer, bool loop);
ALenum Ogg_Format(const vorbis_info* info);
// Takes every queued buffer off the source.
void Ogg_UnqueueAll(ALuint source);

// The vorbisfile callbacks over the channel's current sound's compressed bytes.
size_t OggMem_Read(void* destination, size_t size, size_t count, void* channel);
int OggMem_Seek(void* channel, ogg_int64_t offset, int origin);
int OggMem_Close(void* channel);
long OggMem_Tell(void* channel);
