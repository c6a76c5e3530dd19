// The sync group thread's 16 ms cycle.
#include <chrono>
#include <cstring>

#include "runner/audio/OggSyncThread.h"

namespace {
// Runs a sync group's thread: about every 16 ms it takes the main thread's requests, then starts,
// stops, refills, pauses or resumes the group's one source. Requests are copied and cleared under
// the lock, and the slow decoding and OpenAL work follows on the copies. Two blocks circulate:
// they are cleared, mixed from the layers, uploaded and queued, while position counts the frames
// handed over and tells the layers where to decode. A failure or an end request leads to Exit.
int32_t FramesPerBlock(const SOggChannel& first)
{
    int32_t channels = first.info ? first.info->channels : 2;
    // 0x4000 bytes hold 4096 stereo frames or 8192 mono ones.
    return kOggBlockBytes / ((channels > 0 ? channels : 1) * 2);
}
}

void COggSyncThread::Run()
{
    int32_t n = -1;
    for (;;) {
        auto begin = std::chrono::steady_clock::now();
        bool skipSleep = false;
        if (!Cycle(n, skipSleep)) break;
        if (skipSleep) continue;
        auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - begin);
        // A cycle that took 3500 microseconds sleeps 13 ms; one of 16 ms or more does not sleep.
        int64_t wait = 16 - int64_t(double(elapsed.count()) * 0.001);
        if (wait > 0) std::this_thread::sleep_for(std::chrono::milliseconds(wait));
    }
    Exit();
}

bool COggSyncThread::Cycle(int32_t& n, bool& skipSleep)
{
    bool req[4];
    bool end;
    {
        std::lock_guard<std::mutex> guard(lock);
        memcpy(req, requests, sizeof req);
        // Clearing under the same lock as the copy keeps a request posted meanwhile for the next
        // cycle instead of losing it.
        memset(requests, 0, sizeof requests);
        end = failed || endRequest;
        for (size_t k = 0; k < channels.size(); ++k) {
            SOggChannel& c = *channels[k];
            snapshot_[k] = c.command;
            c.current = c.pending;
            c.seek = int32_t(c.startPosition * 1000.0f);
            c.command = 0;
        }
    }
    if (end) return false;
    ALint state = AL_INITIAL;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    bool startedNow = false;
    if (req[kSyncStart]) {
        if (state == AL_PLAYING) {
            Log("OggSyncThread already playing, ignoring new play request\n");
            skipSleep = true;
            return true;
        }
        Start_(n);
        startedNow = true;
    }
    if (req[kSyncStop]) {
        alSourceStop(source);
        // Stopping first marks the queued buffers as processed, which OpenAL requires before they
        // can be unqueued.
        Ogg_UnqueueAll(source);
        n = 0;
    }
    // A start has just queued fresh blocks: nothing has played yet.
    if (!startedNow && (state == AL_PLAYING || (!req[kSyncStop] && n > 0 && state == AL_STOPPED)))
        Refill(n, state == AL_STOPPED);
    if (req[kSyncPause] && state == AL_PLAYING) alSourcePause(source);
    if (req[kSyncResume] && state == AL_PAUSED) alSourcePlay(source);
    return true;
}

void COggSyncThread::Start_(int32_t& n)
{
    memset(half_[0], 0, 2 * kOggBlockBytes);
    position = 0;
    // Becomes one past the highest slot with a sound: sounds in slots 0 and 2 give 3, and the
    // empty slot 1 is skipped later.
    n = 0;
    for (size_t k = 0; k < channels.size(); ++k)
        if (channels[k]->current) n = int32_t(k) + 1;
    currentHalf = 0;
    // This mixes the first block into half 0, so currentHalf must be 0 before it.
    OpenChannels(n, true);
    {
        std::lock_guard<std::mutex> guard(lock);
        if (failed) return;
    }
    const SOggChannel& first = *channels[0];
    ALenum format = first.info && first.info->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
    ALsizei rate = first.info ? ALsizei(first.info->rate) : 44100;
    int32_t frames = FramesPerBlock(first);
    alBufferData(buffers[0], format, half_[0], kOggBlockBytes, rate);
    currentHalf = 1;
    position += frames;
    MixBlocks(n, 1, loop);
    alBufferData(buffers[1], format, half_[1], kOggBlockBytes, rate);
    position += frames;
    alSourceQueueBuffers(source, 2, buffers);
    alSourcePlay(source);
    alSourcef(source, AL_GAIN, 1.0f);
    currentHalf = 0;
}

void COggSyncThread::Refill(int32_t n, bool ranDry)
{
    const SOggChannel& first = *channels[0];
    ALenum format = first.info && first.info->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
    ALsizei rate = first.info ? ALsizei(first.info->rate) : 44100;
    ALint processed = 0;
    alGetSourcei(source, AL_BUFFERS_PROCESSED, &processed);
    for (ALint i = 0; i < processed; ++i) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source, 1, &buffer);
        // Mixing adds to the half, so the previous block must be wiped first.
        memset(half_[currentHalf], 0, kOggBlockBytes);
        MixBlocks(n, 1, loop);
        alBufferData(buffer, format, half_[currentHalf], kOggBlockBytes, rate);
        position += FramesPerBlock(first);
        currentHalf ^= 1;
        alSourceQueueBuffers(source, 1, &buffer);
    }
    if (ranDry && processed > 0) {
        // A source that played out its queue stays stopped until it is played again.
        alSourcePlay(source);
        ++fails;
    }
}

void COggSyncThread::Exit()
{
    alSourceStop(source);
    Ogg_UnqueueAll(source);
    for (auto& c : channels)
        if (c->state != 0) CloseChannel(*c);
    running_ = false;
}
