// Voices: choosing one for a sound (reuse, growth, stealing by priority), starting, stopping and pausing.
#include "runner/audio/AudioVoice.h"

#include <AL/al.h>

#include "runner/audio/AudioBufferSound.h"
#include "runner/audio/AudioEngine.h"
#include "runner/audio/AudioGroup.h"
#include "runner/audio/AudioState.h"
#include "runner/audio/AudioStream.h"
#include "runner/audio/OggAudio.h"
#include "runner/core/Console.h"

namespace {
// Ranks a voice in its faded stop below ordinary priorities, so Audio_AllocVoice steals it first.
constexpr float kStoppingPriority = -1000000000.0f;

ALuint SourceOf(const AudioVoice* voice) { return Audio_VoiceSource(voice); }

ALint SourceState(const AudioVoice* voice)
{
    // OpenAL leaves the variable alone when the query fails, so a voice without a valid source
    // reads as AL_INITIAL.
    ALint state = AL_INITIAL;
    alGetSourcei(SourceOf(voice), AL_SOURCE_STATE, &state);
    return state;
}

bool SoundIsStreamed(int32_t soundId)
{
    const AudioSoundAsset* sound = Audio_GetSound(soundId);
    return sound && sound->IsStreamed();
}

AudioVoice* QueueVoice(int32_t soundId)
{
    // `active` is not tested: a queue's voice may hold buffers without playing. A voice in its
    // faded stop is passed over.
    for (auto& v : g_Audio.voices)
        if (v->stopCounter == 0 && v->soundId == soundId) return v.get();
    return nullptr;
}

// The sound's group must be loaded before it plays.
bool GroupReady(int32_t soundId, const AudioSoundAsset* sound)
{
    if (AudioGroup_IsLoaded(sound->audioGroup)) return true;
    Console_Output("%s: Audio Group %d is not loaded\n", Audio_GetName(soundId), sound->audioGroup);
    return false;
}
}

unsigned Audio_VoiceSource(const AudioVoice* voice)
{
    // An index outside the pool gives 0, also when the pool is empty, so callers need no check of
    // their own.
    int32_t i = voice->sourceIndex;
    return i >= 0 && size_t(i) < g_Audio.sources.size() ? g_Audio.sources[size_t(i)] : 0;
}

bool Audio_VoiceHasSource(const AudioVoice* voice) { return Audio_VoiceSource(voice) != 0; }

float Audio_VoiceEffectiveGain(const AudioVoice* voice)
{
    // With audio disabled the sound is not looked up and counts as 1. Example: voice 0.5, sound
    // 0.8 and emitter 0.5 give 0.2.
    const AudioSoundAsset* sound = g_Audio.disabled ? nullptr : Audio_GetSound(voice->soundId);
    return voice->gain * (sound ? sound->gain : 1.0f) * (voice->emitter ? voice->emitter->gain : 1.0f);
}

void Audio_TakeVoice(AudioVoice* voice, int32_t soundId, bool loop, float priority)
{
    // The new id cuts off whoever still holds the old one, as Audio_GetVoice no longer finds it.
    // `active` is left to Audio_StartVoice, and the emitter, pitch and listener mask stay as they
    // are.
    voice->voiceId = g_AudioNextVoiceId++;
    voice->soundId = soundId;
    voice->gain = 1.0f;
    voice->fadeFrames = 0;
    voice->loop = loop;
    voice->priority = priority;
}

AudioVoice* Audio_GetVoice(int32_t voiceId)
{
    // A voice in its faded stop is already gone for callers, though it is still active and its
    // source still runs.
    for (auto& v : g_Audio.voices)
        if (v->active && v->stopCounter == 0 && v->voiceId == voiceId) return v.get();
    return nullptr;
}

// Tries in turn the queue's own voice, an idle or finished voice, a new voice while under
// `maxVoices`, and last the theft of a voice with lower priority. Null means the sound does not
// play.
AudioVoice* Audio_AllocVoice(int32_t soundId, float priority)
{
    // Without a device (said once at the start) nothing plays, and so nothing fails to play.
    if (g_Audio.disabled || g_Audio.noDevice) return nullptr;
    bool streamed = SoundIsStreamed(soundId);
    // A queue stays on one voice, so that its buffers gather on a single source.
    if (Audio_IsQueueId(soundId))
        if (AudioVoice* voice = QueueVoice(soundId)) return voice;
    for (auto& v : g_Audio.voices) {
        AudioVoice* voice = v.get();
        if (Audio_IsQueueId(voice->soundId)) {
            // Buffers still on the source keep a queue's voice taken even when it is inactive or
            // its source has stopped; another sound would push them out.
            ALint queued = 0;
            alGetSourcei(SourceOf(voice), AL_BUFFERS_QUEUED, &queued);
            if (queued > 0) continue;
        }
        if (!voice->active) return voice;
        if (!voice->streamed) {
            // Nothing clears `active` at the moment a plain sound runs out, so the source's state
            // tells. The reset detaches the old buffer and the emitter before the voice is handed
            // on.
            ALint state = SourceState(voice);
            if (state == AL_STOPPED || state == AL_INITIAL) {
                Audio_ResetVoice(voice);
                return voice;
            }
        } else if (voice->stopped && streamed && voice->stopCounter == 0) {
            // The streaming channel may not have ended yet, so only another streamed sound may
            // take this voice: it goes to the same channel, while a plain sound would compete with
            // the thread for the source.
            if (voice->emitter) voice->emitter->RemoveVoice(voice);
            return voice;
        }
    }
    if (int32_t(g_Audio.voices.size()) < g_Audio.maxVoices) {
        auto voice = std::make_unique<AudioVoice>();
        // Voice i plays on sources[i], and COggAudio_Update finds a voice by its channel's source
        // index. Voices may therefore only be appended, never reordered or erased singly.
        voice->sourceIndex = int32_t(g_Audio.voices.size());
        voice->listenerMask = g_Audio.listenerMask;
        g_Audio.voices.push_back(std::move(voice));
        return g_Audio.voices.back().get();
    }
    AudioVoice* victim = nullptr;
    for (auto& v : g_Audio.voices) {
        if (v->streamed && !streamed) continue; // a streamed voice yields only to a streamed sound
        // The comparison is strict, so equal priority never steals. With voices at 3, 1 and 5, a
        // request at 5 takes the one at 1, while a request at 1 gets none. On a tie the earlier
        // voice goes.
        if (v->priority < priority && (!victim || v->priority < victim->priority)) victim = v.get();
    }
    // A plain victim is reset at once. A streamed one is only sent a stop, and the new sound then
    // follows on the same channel.
    if (victim) Audio_StopVoice(victim, true);
    return victim;
}

// Starts the voice in one of three ways: a queue plays the buffers already on its source, a
// streamed sound goes to the streaming manager, and a plain sound has its buffer attached and
// played. The voice's flags change only when one of them started.
bool Audio_StartVoice(AudioSoundAsset* sound, AudioVoice* voice)
{
    ALuint source = SourceOf(voice);
    bool started = false;
    if (sound->isQueue) {
        alSourcePlay(source);
        started = true;
    } else if (sound->IsStreamed()) {
        if (sound->streamedFromFile && sound->resolvedPath.empty()) AudioStream_ResolveInProgramFolder(sound);
        // The source index selects both the streaming thread and the channel. An answer of -1
        // means a file-streamed sound has no resolved path.
        started = COggAudio_PlaySound(voice->sourceIndex, sound, voice->loop, sound->startPosition, voice->listenerMask, -1) != -1;
    } else if (sound->alBuffer != kNoAlBuffer && sound->alBuffer > 0) {
        alSourcei(source, AL_BUFFER, ALint(sound->alBuffer));
        if (alGetError() != AL_NO_ERROR) Console_Output("Error setting sample buffer\n");
        alSourcei(source, AL_LOOPING, voice->loop ? AL_TRUE : AL_FALSE);
        if (sound->startPosition > 0) {
            // The offset refers to the attached buffer, so it is set after the buffer and before
            // play.
            alSourcef(source, AL_SEC_OFFSET, sound->startPosition);
            Audio_CheckError("set track position offset failed");
        }
        alSourcePlay(source);
        started = true;
    }
    if (started) {
        voice->stopped = false;
        // Remembered on the voice, so that Audio_StopVoice still reaches the channel after the
        // sound itself is gone.
        voice->streamed = sound->IsStreamed();
        voice->active = true;
    }
    return started;
}

int32_t Audio_PlaySound(int32_t soundId, float priority, bool loop)
{
    if (g_Audio.disabled || !g_Audio.engineFlag) return -1;
    AudioSoundAsset* sound = Audio_GetSound(soundId);
    if (!sound) {
        Console_Output("Error: no sound exists for soundid %d\n", soundId);
        return 0;
    }
    if (!GroupReady(soundId, sound)) return -1;
    AudioVoice* voice = Audio_AllocVoice(soundId, priority);
    if (!voice) return -1;
    // Audio_AllocVoice gave back the queue's own voice. Leaving before Audio_TakeVoice lets the
    // running play keep its id.
    if (sound->isQueue && SourceState(voice) == AL_PLAYING) return -1;
    // Reading the error also clears it, so the check after the start reports only what this play
    // caused.
    if (alGetError() != AL_NO_ERROR) Console_Output("Error before playing sample %d\n", soundId);
    Audio_TakeVoice(voice, soundId, loop, priority);
    voice->listenerMask = g_Audio.listenerMask;
    ALuint source = SourceOf(voice);
    alSourcef(source, AL_MAX_DISTANCE, g_Audio.defaultMaxDistance);
    alSourcef(source, AL_GAIN, sound->gain);
    alSourcef(source, AL_PITCH, sound->pitch);
    // Sources are reused, so a position left by Audio_PlaySoundAt must be overwritten. Relative to
    // the listener at 0, 0, 0, the sound is neither panned nor weakened by distance.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0, 0, 0);
    alSource3f(source, AL_VELOCITY, 0, 0, 0);
    Audio_StartVoice(sound, voice);
    if (ALenum error = alGetError(); error != AL_NO_ERROR) Console_Output("Error playing simple sound %d\n", int(error));
    return voice->voiceId;
}

int32_t Audio_PlaySoundAt(int32_t soundId, float x, float y, float z, float falloffRef, float falloffMax,
                          float falloffFactor, bool loop, float priority)
{
    if (g_Audio.disabled || !g_Audio.engineFlag) return -1;
    AudioSoundAsset* sound = Audio_GetSound(soundId);
    if (!sound) {
        Console_Output("Error: no sound exists for soundid %d\n", soundId);
        return 0;
    }
    if (!GroupReady(soundId, sound)) return 0;
    AudioVoice* voice = Audio_AllocVoice(soundId, priority);
    if (!voice) return -1;
    Audio_TakeVoice(voice, soundId, loop, priority);
    ALuint source = SourceOf(voice);
    // Each check clears the error it reads, so a message covers the calls since the check before
    // it.
    auto check = [](const char* text) {
        if (alGetError() != AL_NO_ERROR) Console_Output("%s", text);
    };
    check("Error prior to playing sample\n");
    // The position is in world coordinates here, and a reused source may still be relative from
    // Audio_PlaySound.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_FALSE);
    alSourcef(source, AL_GAIN, sound->gain);
    alSourcef(source, AL_PITCH, sound->pitch);
    check("Error setting sample buffer\n");
    alSourcef(source, AL_MAX_DISTANCE, falloffMax);
    check("Error playing sample\n");
    alSourcef(source, AL_REFERENCE_DISTANCE, falloffRef);
    alSourcef(source, AL_ROLLOFF_FACTOR, falloffFactor);
    alSource3f(source, AL_POSITION, x, y, z);
    alSource3f(source, AL_VELOCITY, 0, 0, 0);
    check("Error updating sample position\n");
    Audio_StartVoice(sound, voice);
    return voice->voiceId;
}

void Audio_StopVoice(AudioVoice* voice, bool immediate)
{
    // A queue's voice passes even when inactive, since its source may still hold buffers that the
    // reset has to hand back.
    if (!voice || (!voice->active && !Audio_IsQueueId(voice->soundId))) return;
    if (immediate) {
        voice->stopped = true;
        AudioSoundAsset* sound = Audio_GetSound(voice->soundId);
        // The voice's own flag is asked first, because the sound may no longer be found.
        if (voice->streamed || (sound && sound->IsStreamed())) {
            COggAudio_StopSound(voice->sourceIndex);
            return; // the voice stays active until its channel has ended
        }
        // Drops an older error, so that the message below speaks of this stop alone.
        alGetError();
        alSourceStop(SourceOf(voice));
        if (ALenum error = alGetError(); error != AL_NO_ERROR)
            Console_Output("Error stopping sound %d error code %d\n", voice->soundId, int(error));
        Audio_ResetVoice(voice);
        return;
    }
    // A second faded stop must not set the counter back while the first one is under way.
    if (voice->stopCounter != 0) return;
    // The voice stays active and its source plays on in silence; the counter marks it for the tick
    // to finish. Until then it cannot be found by its voice id.
    voice->stopCounter = 1;
    voice->gain = 0;
    voice->priority = kStoppingPriority;
    alSourcef(SourceOf(voice), AL_GAIN, 0);
}

void Audio_ResetVoice(AudioVoice* voice)
{
    voice->active = false;
    voice->stopCounter = 0;
    voice->stopped = false;
    if (voice->emitter) voice->emitter->RemoveVoice(voice);
    // Runs while the buffers are still attached: once the buffer is set to 0 below, the source no
    // longer holds the queue's buffers. The voice must also still carry the queue's id here.
    if (Audio_IsQueueId(voice->soundId)) Audio_ProcessQueue(voice, voice->soundId, true);
    alSourcei(SourceOf(voice), AL_BUFFER, 0);
}

void Audio_StopSound(int32_t id)
{
    if (g_Audio.disabled) return;
    // One id space serves both: from `kVoiceIdBase` up an id names one voice, below it a sound,
    // and then every voice playing that sound is stopped.
    if (id >= kVoiceIdBase) {
        Audio_StopVoice(Audio_GetVoice(id), false);
        return;
    }
    for (auto& v : g_Audio.voices)
        if (v->active && v->soundId == id && !v->stopped) Audio_StopVoice(v.get(), false);
}

void Audio_StopAll(bool immediate)
{
    // Inactive voices are passed in too; Audio_StopVoice lets them go unless they belong to a
    // queue.
    for (auto& v : g_Audio.voices) Audio_StopVoice(v.get(), immediate);
}

void Audio_GroupStopAll(int32_t group)
{
    for (auto& v : g_Audio.voices) {
        const AudioSoundAsset* sound = Audio_GetSound(v->soundId);
        if (v->active && sound && sound->audioGroup == group) Audio_StopVoice(v.get(), false);
    }
}

void Audio_PauseVoice(AudioVoice* voice)
{
    if (!voice || !voice->active) return;
    const AudioSoundAsset* sound = Audio_GetSound(voice->soundId);
    if (!sound) return;
    // A streamed voice may be active before its source plays, so the streaming manager decides
    // whether to pause the source or the channel.
    if (sound->IsStreamed()) {
        COggAudio_PauseSound(voice->sourceIndex);
    } else if (SourceState(voice) == AL_PLAYING) {
        alGetError();
        alSourcePause(SourceOf(voice));
        if (ALenum error = alGetError(); error != AL_NO_ERROR)
            Console_Output("Error pausing sound %d error code %d\n", voice->soundId, int(error));
    }
}

void Audio_ResumeVoice(AudioVoice* voice)
{
    if (!voice || !voice->active) return;
    const AudioSoundAsset* sound = Audio_GetSound(voice->soundId);
    if (!sound) return;
    if (sound->IsStreamed()) {
        COggAudio_ResumeSound(voice->sourceIndex);
    } else if (SourceState(voice) == AL_PAUSED) {
        alGetError();
        alSourcePlay(SourceOf(voice));
        if (ALenum error = alGetError(); error != AL_NO_ERROR)
            Console_Output("Error resuming sound %d error code %d\n", voice->soundId, int(error));
    }
}

namespace {
// `f` must accept null, which is what an unknown or stopping voice id gives. For a sound id it
// also gets inactive voices that last played the sound, so `f` has to test `active` itself.
template <typename F>
void ForVoicesOf(int32_t id, F f)
{
    if (g_Audio.disabled) return;
    if (id >= kVoiceIdBase) {
        f(Audio_GetVoice(id));
        return;
    }
    for (auto& v : g_Audio.voices)
        if (v->soundId == id) f(v.get());
}
}

void Audio_PauseSound(int32_t id) { ForVoicesOf(id, Audio_PauseVoice); }
void Audio_ResumeSound(int32_t id) { ForVoicesOf(id, Audio_ResumeVoice); }

void Audio_PauseAll()
{
    for (auto& v : g_Audio.voices) Audio_PauseVoice(v.get());
}

void Audio_ResumeAll()
{
    for (auto& v : g_Audio.voices) Audio_ResumeVoice(v.get());
}

bool Audio_IsVoicePlaying(const AudioVoice* voice)
{
    if (!voice || !voice->active || !Audio_GetSound(voice->soundId)) return false;
    // The source of a stream can stand still before its first block or when it runs dry, so its
    // state proves nothing. The voice counts as playing until COggAudio_Update sees the channel
    // end and resets it.
    if (voice->streamed) return true;
    ALint state = SourceState(voice);
    // A paused voice still counts as playing, so Audio_IsPlaying and Audio_IsPaused can both be
    // true for one id.
    return state == AL_PLAYING || state == AL_PAUSED;
}

bool Audio_IsVoicePaused(const AudioVoice* voice) { return voice && voice->active && SourceState(voice) == AL_PAUSED; }

bool Audio_IsPlaying(int32_t id)
{
    bool any = false;
    ForVoicesOf(id, [&](AudioVoice* v) { any = any || Audio_IsVoicePlaying(v); });
    return any;
}

bool Audio_IsPaused(int32_t id)
{
    bool any = false;
    ForVoicesOf(id, [&](AudioVoice* v) { any = any || Audio_IsVoicePaused(v); });
    return any;
}
