// A streaming thread: serves every fourth source of the pool, one channel each, in 16 ms cycles.
#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "runner/audio/OggChannel.h"

class COggThread : public OggLogger {
public:
    COggThread() : OggLogger(lock) {}
    COggThread(const COggThread&) = delete;
    COggThread& operator=(const COggThread&) = delete;
    ~COggThread() { Shutdown(); }

    // Sets up `count` channels on sources first, first + 4, ... of the pool and starts the thread.
    bool Start(int32_t first, int32_t stride, int32_t count);
    void Shutdown();
    void Play(int32_t channel, AudioSoundAsset* sound, bool loop, float startPosition);
    void SetPaused(int32_t channel, bool paused);
    // Prints what the thread logged since the last flush, after "(%d): " with its first source.
    void FlushLog() { OggLogger::FlushLog(firstSource); }

    bool started = false;
    int32_t firstSource = -1;
    std::vector<std::unique_ptr<SOggChannel>> channels;
    std::mutex lock; // "OggMutex": commands, pending sounds, start positions, active bytes, quit and log
    uint32_t cycles = 0; // under the lock: command snapshots taken so far (lets a caller wait for whole cycles)

    bool ChannelActive(int32_t channel);
    void SetCommand(int32_t channel, uint8_t command, bool orIn, float startPosition = 0);

private:
    void Run();
    void Cycle(const std::vector<uint8_t>& snapshot);
    void StartChannel(SOggChannel& c, bool loop, int32_t seekMs);
    void ServiceChannel(SOggChannel& c, bool loop);
    void SeekChannel(SOggChannel& c, int32_t seekMs);
    void EndChannel(SOggChannel& c); // stops it and clears its active byte

    bool quit_ = false;
    std::atomic<bool> running_{false};
    std::thread thread_;
};
