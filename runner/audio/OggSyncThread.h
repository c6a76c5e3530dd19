// A sync group: streamed layers decoded on one thread, mixed sample by sample into one 16-bit stream and
// played on the group's own source, each layer following its sound's gain over one block.
#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <AL/al.h>

#include "runner/audio/OggChannel.h"

enum SyncRequest : int32_t { kSyncStop = 0, kSyncStart = 1, kSyncPause = 2, kSyncResume = 3 };
constexpr int32_t kSyncMixBytes = 32895; // two halves of kOggBlockBytes on a 128-byte boundary

class COggSyncThread : public OggLogger {
public:
    COggSyncThread() : OggLogger(lock) {}
    COggSyncThread(const COggSyncThread&) = delete;
    COggSyncThread& operator=(const COggSyncThread&) = delete;
    ~COggSyncThread() { Shutdown(); }

    // The channels, mix memory, source and buffers, then the thread; false (and nothing kept) on failure.
    bool Start(int32_t index, int32_t stride, int32_t capacity);
    // Everything Start makes but the thread (tests drive the mix themselves).
    bool Prepare(int32_t index, int32_t capacity);
    void Shutdown();
    // The sound's slot; past the capacity the sound is dropped (its slot number is still the answer).
    int32_t AddSound(AudioSoundAsset* sound, bool loop, float start);
    void RequestPlay();
    void RequestStop();
    void RequestPause();
    void RequestResume();
    // Prints the pending log after the group's index; answers the failed byte.
    bool FlushLog();

    // The thread's own steps, public for the tests that drive them.
    void OpenChannels(int32_t n, bool looping);
    void MixBlocks(int32_t n, int32_t blocks, bool loop);
    int16_t* MixHalf(int32_t half) { return half_[half]; }

    bool failed = false;
    bool endRequest = false;
    bool started = false;
    std::vector<std::unique_ptr<SOggChannel>> channels;
    int32_t capacity = 0;
    int32_t soundCount = 0;
    int32_t groupIndex = -1;
    std::atomic<int64_t> position{0};
    int32_t fails = 0;
    std::mutex lock; // "OggMutex"
    bool isGroup = true;
    bool requests[4] = {}; // stop, start, pause, resume
    bool loop = false;
    bool playing = false;
    ALuint buffers[2] = {0, 0};
    ALuint source = 0;
    int32_t currentHalf = 0;

private:
    void Run();
    // One cycle; false when the thread is to end.
    bool Cycle(int32_t& n, bool& skipSleep);
    void Start_(int32_t& n);
    void Refill(int32_t n, bool ranDry);
    void CloseChannel(SOggChannel& c);
    void Exit();

    std::unique_ptr<uint8_t[]> mix_;
    int16_t* half_[2] = {nullptr, nullptr};
    std::vector<uint8_t> snapshot_;
    std::atomic<bool> running_{false};
    std::thread thread_;
    bool madeAl_ = false;
};

// Mixes b bytes of 16-bit samples into `mix`, the gain ramping from g0 to g1 over the block, clamped to
// -32767..32767.
void Ogg_MixBlock(int16_t* mix, const int16_t* samples, int32_t bytes, float g0, float g1);
// Decodes the channel's next block and mixes it into the group's current mix half from the channel's mix
// gain to its sound's gain; the bytes decoded (0: none).
int32_t Ogg_ReadMix(SOggChannel& channel, COggSyncThread& group, bool loop);
