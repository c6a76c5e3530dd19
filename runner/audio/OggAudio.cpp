// The streaming manager's threads, commands and per-frame upkeep.
#include "runner/audio/OggAudio.h"

#include "runner/audio/AudioSound.h"
#include "runner/audio/AudioState.h"
#include "runner/audio/AudioStream.h"
#include "runner/audio/OggDecode.h"
#include "runner/audio/OggSyncGroup.h"
#include "runner/audio/OggSyncThread.h"
#include "runner/audio/OggThread.h"
#include "runner/core/Console.h"


void COggAudio_Init(int32_t threadCount, int32_t sourceCount)
{
    // Joins the threads of an earlier start first, so a second call replaces them instead of
    // adding to them.
    COggAudio_Shutdown();
    g_Audio.ogg.threadCount = threadCount;
    // Rounds down to a whole number of channels per thread: 4 threads and 130 sources give 4 x 32
    // = 128. `threadCount` must not be 0, as it divides.
    g_Audio.ogg.channelTotal = threadCount * (sourceCount / threadCount);
    // Only the objects are made; COggAudio_GetThread starts each thread when a source of its own
    // first plays.
    for (int32_t t = 0; t < threadCount; ++t) g_Audio.ogg.threads.push_back(std::make_unique<COggThread>());
}

COggThread* COggAudio_GetThread(int32_t source, int32_t* channel)
{
    int32_t count = g_Audio.ogg.threadCount;
    if (count <= 0 || source < 0) return nullptr;
    // With 4 threads, source 10 belongs to thread 2 as its channel 2.
    COggThread* thread = g_Audio.ogg.threads[size_t(source % count)].get();
    *channel = source / count;
    if (!thread->started && !thread->Start(source % count, count, g_Audio.ogg.channelTotal / count)) return nullptr;
    // Catches the sources lost in the rounding: of 130 sources, number 129 would be channel 32 of
    // a thread that has channels 0 to 31.
    if (*channel >= int32_t(thread->channels.size())) return nullptr;
    return thread;
}

int32_t COggAudio_PlaySound(int32_t source, AudioSoundAsset* sound, bool loop, float startPosition, int32_t, int32_t)
{
    if (sound->streamedFromFile && sound->resolvedPath.empty()) {
        Console_Output("COggAudio::PlaySound- could not find audio file for sound %s\n", sound->fileName.c_str());
        return -1;
    }
    int32_t channel = 0;
    COggThread* thread = COggAudio_GetThread(source, &channel);
    if (!thread) return 0;
    thread->Play(channel, sound, loop, startPosition);
    return channel;
}

namespace {
// Finds the thread as COggAudio_GetThread does but never starts it: a stop, seek or pause has
// nothing to act on where nothing has played.
COggThread* StartedThread(int32_t source, int32_t* channel)
{
    int32_t count = g_Audio.ogg.threadCount;
    if (count <= 0 || source < 0) return nullptr;
    COggThread* thread = g_Audio.ogg.threads[size_t(source % count)].get();
    *channel = source / count;
    return thread->started && *channel < int32_t(thread->channels.size()) ? thread : nullptr;
}
}

void COggAudio_StopSound(int32_t source)
{
    int32_t channel = 0;
    // This is a command to the thread, not a finished stop. The voice is given back later, by
    // COggAudio_Update.
    if (COggThread* thread = StartedThread(source, &channel)) thread->SetCommand(channel, kOggStop, false);
}

void COggAudio_SeekSound(int32_t source, float seconds)
{
    int32_t channel = 0;
    if (COggThread* thread = StartedThread(source, &channel)) thread->SetCommand(channel, kOggSeek, true, seconds);
}

void COggAudio_PauseSound(int32_t source)
{
    int32_t channel = 0;
    COggThread* thread = StartedThread(source, &channel);
    if (!thread) return;
    ALint state = 0;
    alGetSourcei(g_Audio.sources[size_t(source)], AL_SOURCE_STATE, &state);
    // A playing source is paused directly. One that is neither playing nor paused may be waiting
    // for data, so the pause is put on the channel instead.
    if (state == AL_PLAYING) alSourcePause(g_Audio.sources[size_t(source)]);
    else if (state != AL_PAUSED) thread->SetPaused(channel, true);
}

void COggAudio_ResumeSound(int32_t source)
{
    int32_t channel = 0;
    COggThread* thread = StartedThread(source, &channel);
    if (!thread) return;
    ALint state = 0;
    alGetSourcei(g_Audio.sources[size_t(source)], AL_SOURCE_STATE, &state);
    // Mirrors the pause: a paused source plays on, and otherwise the channel's pause is lifted
    // unless the source already plays.
    if (state == AL_PAUSED) alSourcePlay(g_Audio.sources[size_t(source)]);
    else if (state != AL_PLAYING) thread->SetPaused(channel, false);
}

SOggChannel* COggAudio_FindChannel(int32_t source)
{
    int32_t channel = 0;
    COggThread* thread = StartedThread(source, &channel);
    return thread ? thread->channels[size_t(channel)].get() : nullptr;
}

void COggAudio_ProbeSound(AudioSoundAsset* sound)
{
    if (sound->streamedFromFile && sound->resolvedPath.empty()) AudioStream_ResolveInProgramFolder(sound);
    Ogg_ProbeSound(sound);
}

void COggAudio_Update()
{
    COggAudio_UpdateSyncGroups();
    for (auto& thread : g_Audio.ogg.threads) {
        if (!thread->started) continue;
        thread->FlushLog();
        for (size_t k = 0; k < thread->channels.size(); ++k) {
            int32_t index = thread->channels[k]->sourceIndex;
            // Voices are made on demand, so there may be fewer than sources. The source numbers
            // rise along a thread's channels, so the rest have no voice either.
            if (index >= int32_t(g_Audio.voices.size())) break;
            AudioVoice* voice = g_Audio.voices[size_t(index)].get();
            // The `streamed` test spares a plain sound, which uses the source without the channel
            // and so always finds it idle.
            if (voice->active && voice->streamed && !thread->ChannelActive(int32_t(k))) Audio_ResetVoice(voice);
        }
    }
    for (size_t i = g_Audio.streams.size(); i-- > 0;) {
        AudioSoundAsset* stream = g_Audio.streams[i].get();
        if (!stream || !stream->destroyed) continue;
        int32_t playing = 0;
        for (auto& thread : g_Audio.ogg.threads) {
            if (!thread->started) continue;
            // The streaming thread changes these fields too, so they are read under its lock. A
            // pending sound counts as well, as the channel is about to read it.
            std::lock_guard<std::mutex> guard(thread->lock);
            for (auto& c : thread->channels)
                if ((c->current == stream || c->pending == stream) && c->active) ++playing;
        }
        // The slot is emptied but not erased, because the ids of the later streams are made from
        // their slots.
        if (playing == 0) g_Audio.streams[i].reset();
    }
}

void COggAudio_Shutdown()
{
    COggAudio_DestroySyncGroups();
    g_Audio.ogg.debugGroup = -1;
    for (auto& thread : g_Audio.ogg.threads) thread->Shutdown();
    g_Audio.ogg.threads.clear();
    // A count of 0 makes both thread look-ups return null, so a late stop or pause does nothing
    // instead of indexing the emptied list.
    g_Audio.ogg.threadCount = 0;
}
