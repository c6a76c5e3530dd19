// The streaming thread's cycle: take the commands, then start, seek, refill or stop each channel.
#include "runner/audio/OggThread.h"

#include <AL/alext.h>

#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "runner/audio/AudioSound.h"
#include "runner/audio/AudioState.h"
#include "runner/audio/OggThreadStart.h"
#include "runner/core/Console.h"

// Streams sounds on their own sources from one thread. The main thread leaves a command byte, a
// sound and a start position in a channel under the lock; about every 16 ms Run copies and clears
// the commands, and Cycle acts on the copies without holding the lock while it decodes. A
// channel's two buffers are refilled as the source finishes them. Its state goes from 1 or 2 to 3
// when the decoder has no more, and the channel ends once the source stops. Shutdown joins the
// thread before it frees the channels.
bool COggThread::Start(int32_t first, int32_t stride, int32_t count)
{
    if (count <= 0 || first + stride * (count - 1) >= int32_t(g_Audio.sources.size())) return false;
    channels.clear();
    for (int32_t k = 0; k < count; ++k) {
        auto c = std::make_unique<SOggChannel>();
        int32_t index = first + stride * k;
        c->Init(g_Audio.sources[size_t(index)], index);
        channels.push_back(std::move(c));
    }
    firstSource = first;
    ClearLog();
    quit_ = false;
    if (!Ogg_StartThread(thread_, running_, [this] { Run(); })) {
        channels.clear();
        return false;
    }
    started = true;
    return true;
}

void COggThread::Shutdown()
{
    if (!started) return;
    {
        std::lock_guard<std::mutex> guard(lock);
        quit_ = true;
    }
    if (thread_.joinable()) thread_.join();
    channels.clear();
    started = false;
}

// Replaces whatever command still waits, so the last call before a cycle wins. active is set here,
// not by the thread, so the channel counts as taken at once.
void COggThread::Play(int32_t channel, AudioSoundAsset* sound, bool loop, float startPosition)
{
    std::lock_guard<std::mutex> guard(lock);
    SOggChannel& c = *channels[size_t(channel)];
    c.command = uint8_t(loop ? kOggPlay | kOggLoop : kOggPlay);
    if (startPosition > 0) c.command |= kOggSeek;
    c.startPosition = startPosition > 0 ? startPosition : 0;
    c.pending = sound;
    c.active = 1;
}

void COggThread::SetPaused(int32_t channel, bool paused)
{
    std::lock_guard<std::mutex> guard(lock);
    SOggChannel& c = *channels[size_t(channel)];
    // Applies only to a play command the thread has not yet taken; afterwards the byte is 0 and
    // the call does nothing.
    if (!(c.command & kOggPlay)) return;
    if (paused) c.command |= kOggPauseBeforeStart;
    else c.command &= uint8_t(~kOggPauseBeforeStart);
}

void COggThread::SetCommand(int32_t channel, uint8_t command, bool orIn, float startPosition)
{
    std::lock_guard<std::mutex> guard(lock);
    SOggChannel& c = *channels[size_t(channel)];
    c.command = orIn ? uint8_t(c.command | command) : command;
    if (command & kOggSeek) c.startPosition = startPosition;
}

bool COggThread::ChannelActive(int32_t channel)
{
    std::lock_guard<std::mutex> guard(lock);
    return channels[size_t(channel)]->active != 0;
}

void COggThread::EndChannel(SOggChannel& c)
{
    // The channel is stopped before active drops, so the main thread does not see it free while
    // the source is still in use.
    c.Stop();
    std::lock_guard<std::mutex> guard(lock);
    c.active = 0;
}

void COggThread::Run()
{
    std::vector<uint8_t> snapshot(channels.size());
    for (;;) {
        auto begin = std::chrono::steady_clock::now();
        bool quit;
        {
            std::lock_guard<std::mutex> guard(lock);
            quit = quit_;
            ++cycles;
            for (size_t k = 0; k < channels.size(); ++k) {
                SOggChannel& c = *channels[k];
                // Command, sound and position are taken under one lock, so they belong to the same
                // request. A start of 1.5 seconds becomes 1500 ms.
                snapshot[k] = c.command;
                c.current = c.pending;
                c.seek = int32_t(c.startPosition * 1000.0f);
                c.command = 0;
            }
        }
        if (quit) {
            for (auto& c : channels)
                if (c->state != 0) EndChannel(*c);
            running_ = false;
            return;
        }
        Cycle(snapshot);
        auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - begin);
        int64_t wait = 16 - int64_t(double(elapsed.count()) * 0.001);
        if (wait > 0) std::this_thread::sleep_for(std::chrono::milliseconds(wait));
    }
}

void COggThread::Cycle(const std::vector<uint8_t>& snapshot)
{
    for (size_t k = 0; k < channels.size(); ++k) {
        SOggChannel& c = *channels[k];
        uint8_t command = snapshot[k];
        if (command == 0 && c.state == 0) continue;
        // A play on a busy channel first ends the old sound, whose decoder must be closed before
        // another is opened in its place.
        if (((command & kOggPlay) || command == kOggStop) && c.state != 0) c.Stop();
        if (command == kOggStop) {
            std::lock_guard<std::mutex> guard(lock);
            c.active = 0;
        }
        // Command 0x13 is play, loop and seek, so the sound starts at c.seek; 0x10 alone moves a
        // running channel.
        if (command & kOggPlay) StartChannel(c, (command & kOggLoop) != 0, (command & kOggSeek) ? c.seek : 0);
        else if (command & kOggSeek) SeekChannel(c, c.seek);
        if (c.state != 0) ServiceChannel(c, c.state == 2);
    }
}

namespace {
// Queues the blocks just decoded (the second only when it holds data) and plays the source.
void QueueAndPlay(SOggChannel& c, bool second)
{
    alSourceQueueBuffers(c.source, second ? 2 : 1, c.buffers);
    alSourcePlay(c.source);
}
}

void COggThread::StartChannel(SOggChannel& c, bool loop, int32_t seekMs)
{
    AudioSoundAsset* s = c.current;
    bool opened = s && (s->streamedFromFile ? Ogg_OpenFile(s->resolvedPath.c_str(), c, this) : Ogg_OpenMemory(c, this));
    if (!opened) {
        std::lock_guard<std::mutex> guard(lock);
        c.active = 0;
        return;
    }
    c.state = loop ? 2 : 1;
    c.info = ov_info(&c.decoder, -1);
    c.consumed = 0;
    // Clears an older error so that the checks below report only their own calls.
    alGetError();
    alSourcei(c.source, AL_BUFFER, 0);
    if (ALenum e = alGetError(); e != AL_NO_ERROR) Log("AL Error %x detaching buffer", unsigned(e));
    // Looping is done by the decoder; a looping source would not report its buffers as processed,
    // and refills would stop.
    alSourcei(c.source, AL_LOOPING, AL_FALSE);
    if (ALenum e = alGetError(); e != AL_NO_ERROR) Log("AL Error %x set looping to false", unsigned(e));
    if (seekMs > 0) ov_time_seek(&c.decoder, seekMs / 1000.0);
    c.half = 0;
    if (Ogg_Read(c, this, c.buffers[0], loop) == 0) {
        EndChannel(c);
        return;
    }
    // A one-shot sound that fits in one block gives nothing for the second buffer, and only the
    // first is queued.
    QueueAndPlay(c, Ogg_Read(c, this, c.buffers[1], loop) > 0);
}

void COggThread::ServiceChannel(SOggChannel& c, bool loop)
{
    ALint processed = 0;
    alGetSourcei(c.source, AL_BUFFERS_PROCESSED, &processed);
    for (ALint i = 0; i < processed; ++i) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(c.source, 1, &buffer);
        ++c.consumed;
        if (c.state == 3) continue; // the decoder has run dry: what is queued plays out
        // An empty read leaves the buffer off the queue; state 3 then lets the remaining one play
        // out.
        if (Ogg_Read(c, this, buffer, loop) == 0) c.state = 3;
        else alSourceQueueBuffers(c.source, 1, &buffer);
    }
    ALint playing = 0;
    alGetSourcei(c.source, AL_SOURCE_STATE, &playing);
    if (playing == AL_STOPPED) {
        if (c.state == 3) EndChannel(c);
        else alSourcePlay(c.source); // it ran dry before a refill
    }
}

void COggThread::SeekChannel(SOggChannel& c, int32_t seekMs)
{
    if (c.state == 0) return;
    ALint sourceState = 0;
    alGetSourcei(c.source, AL_SOURCE_STATE, &sourceState);
    // Remembered before the stop, which loses it; the pause is put back after the new blocks are
    // queued.
    bool paused = sourceState == AL_PAUSED;
    // A stop makes the queued buffers processed; without it those not yet played could not be
    // unqueued.
    alSourceStop(c.source);
    ALint queued = 0;
    alGetSourcei(c.source, AL_BUFFERS_QUEUED, &queued);
    for (ALint i = 0; i < queued; ++i) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(c.source, 1, &buffer);
    }
    c.consumed = 0;
    ov_time_seek(&c.decoder, seekMs / 1000.0);
    if (c.state == 3) c.state = 1; // a seek back from the end has blocks to decode again
    bool loop = c.state == 2;
    c.half = 0;
    if (Ogg_Read(c, this, c.buffers[0], loop) == 0) {
        EndChannel(c);
        return;
    }
    QueueAndPlay(c, Ogg_Read(c, this, c.buffers[1], loop) > 0);
    alSourcei(c.source, AL_SAMPLE_OFFSET, 0);
    if (paused) alSourcePause(c.source);
}
