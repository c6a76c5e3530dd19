// The sync group's thread: start, stop, refill and pause requests, and the block-by-block mix of its layers.
#include "runner/audio/OggSyncThread.h"

#include <cstring>

#include "runner/audio/AudioSound.h"
#include "runner/audio/AudioState.h"
#include "runner/audio/OggThreadStart.h"
#include "runner/core/Console.h"


// Sets up and tears down a sync group, takes the main thread's requests and mixes the layers.
// AddSound and the Request methods only leave notes under the lock; the group's thread picks them
// up in a later cycle, calls OpenChannels on a start and MixBlocks for the blocks after it. Layers
// have no source of their own: their samples are added into two halves of shared memory that feed
// the group's single source. A layer's place follows from the group's position, which keeps layers
// together even when one was skipped while silent.
bool COggSyncThread::Prepare(int32_t index, int32_t count)
{
    groupIndex = index;
    capacity = count;
    channels.clear();
    for (int32_t k = 0; k < count; ++k) {
        auto c = std::make_unique<SOggChannel>();
        c->Init(0, -1);
        channels.push_back(std::move(c));
    }
    mix_ = std::make_unique<uint8_t[]>(size_t(kSyncMixBytes));
    uintptr_t at = reinterpret_cast<uintptr_t>(mix_.get());
    // Rounds up to a multiple of 128: 1000 becomes 1024. The 127 spare bytes in kSyncMixBytes pay
    // for the shift.
    uintptr_t aligned = (at + 127) & ~uintptr_t(127);
    half_[0] = reinterpret_cast<int16_t*>(aligned);
    half_[1] = reinterpret_cast<int16_t*>(aligned + kOggBlockBytes);
    alGenSources(1, &source);
    alSourcef(source, AL_GAIN, 0);
    alGenBuffers(2, buffers);
    madeAl_ = true;
    currentHalf = 0;
    snapshot_.assign(size_t(count), 0);
    ClearLog();
    return true;
}

bool COggSyncThread::Start(int32_t index, int32_t, int32_t count)
{
    Prepare(index, count);
    if (!Ogg_StartThread(thread_, running_, [this] { Run(); })) {
        Shutdown();
        return false;
    }
    started = true;
    return true;
}

void COggSyncThread::Shutdown()
{
    // When the thread failed to start, started is still false and only the memory and OpenAL
    // objects are released.
    if (started) {
        {
            std::lock_guard<std::mutex> guard(lock);
            endRequest = true;
        }
        if (thread_.joinable()) thread_.join();
        FlushLog();
        started = false;
    }
    channels.clear();
    snapshot_.clear();
    mix_.reset();
    half_[0] = half_[1] = nullptr;
    if (madeAl_) {
        alSourceStop(source);
        Ogg_UnqueueAll(source);
        // The source goes before the buffers, since OpenAL refuses to delete a buffer still
        // attached to one.
        alDeleteSources(1, &source);
        alDeleteBuffers(2, buffers);
        madeAl_ = false;
    }
}

int32_t COggSyncThread::AddSound(AudioSoundAsset* sound, bool looping, float start)
{
    // The count grows even for a dropped sound: with a capacity of 32 the 33rd gets slot 32 and
    // nothing is stored.
    int32_t slot = soundCount++;
    if (soundCount > capacity) {
        Console_Output("Too many sounds added to sync group, not adding this one.\n");
        return slot;
    }
    std::lock_guard<std::mutex> guard(lock);
    SOggChannel& c = *channels[size_t(slot)];
    c.command = uint8_t(looping ? kOggPlay | kOggLoop : kOggPlay);
    if (start > 0) c.command |= kOggSeek;
    c.startPosition = start;
    c.pending = sound;
    c.active = 1;
    c.consumed = 0;
    return slot;
}

void COggSyncThread::RequestPlay()
{
    std::lock_guard<std::mutex> guard(lock);
    if (soundCount <= 0) return;
    requests[kSyncStart] = true;
    playing = true;
}

void COggSyncThread::RequestStop()
{
    std::lock_guard<std::mutex> guard(lock);
    requests[kSyncStop] = true;
    playing = false;
}

void COggSyncThread::RequestPause()
{
    std::lock_guard<std::mutex> guard(lock);
    requests[kSyncPause] = true;
}

void COggSyncThread::RequestResume()
{
    std::lock_guard<std::mutex> guard(lock);
    requests[kSyncResume] = true;
}

bool COggSyncThread::FlushLog()
{
    OggLogger::FlushLog(groupIndex);
    std::lock_guard<std::mutex> guard(lock);
    return failed;
}

void COggSyncThread::CloseChannel(SOggChannel& c)
{
    c.Stop();
    std::lock_guard<std::mutex> guard(lock);
    c.active = 0;
}

void COggSyncThread::OpenChannels(int32_t n, bool)
{
    for (int32_t k = 0; k < n && k < int32_t(channels.size()); ++k) {
        SOggChannel& c = *channels[size_t(k)];
        AudioSoundAsset* s = c.current;
        if (!s) continue;
        if (c.state != 0) c.Stop();
        // Starting at the sound's own gain lets the first block play without a ramp.
        c.mixGain = s->gain;
        bool opened = s->streamedFromFile ? Ogg_OpenFile(s->resolvedPath.c_str(), c, this) : Ogg_OpenMemory(c, this);
        if (!opened) {
            Log("failed to open stream file!\n");
            std::lock_guard<std::mutex> guard(lock);
            // The next cycle sees this and ends the thread; the frame's upkeep then destroys the
            // group.
            failed = true;
            return;
        }
        c.state = 2;
        c.info = ov_info(&c.decoder, -1);
        c.consumed = 0;
        c.sampleCount = ov_pcm_total(&c.decoder, -1);
        // A silent layer stays open but undecoded; MixBlocks seeks it into place once its gain
        // rises.
        if (s->gain < 0.01f) continue;
        if (Ogg_ReadMix(c, *this, true) == 0) CloseChannel(c);
    }
}

void COggSyncThread::MixBlocks(int32_t n, int32_t blocks, bool looping)
{
    for (int32_t k = 0; k < n && k < int32_t(channels.size()); ++k) {
        SOggChannel& c = *channels[size_t(k)];
        if (c.state == 0 || c.sampleCount <= 0 || !c.current) continue;
        // Shorter layers wrap: at position 12288 a layer of 10000 frames plays from 2288.
        int64_t r = position % c.sampleCount;
        // Both gains must be low, so a layer just turned down still gets the block that fades it
        // out.
        if (c.mixGain < 0.01f && c.current->gain < 0.01f) continue; // silent layers cost no decoding
        {
            std::lock_guard<std::mutex> guard(lock);
            if (!c.active) continue;
        }
        for (int32_t b = 0; b < blocks; ++b) {
            ++c.consumed;
            if (ov_pcm_tell(&c.decoder) != r) ov_pcm_seek(&c.decoder, r);
            if (Ogg_ReadMix(c, *this, looping) == 0) c.state = 3;
        }
        if (c.state == 3) CloseChannel(c);
    }
}
