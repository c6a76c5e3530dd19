// Emitters: the table, their settings, playing on them and the frame's emitter pass.
#include "runner/audio/AudioEmitter.h"

#include <AL/al.h>

#include "runner/audio/AudioGroup.h"
#include "runner/audio/AudioState.h"
#include "runner/core/Console.h"

// Keeps a table of emitters whose index is the handle, and links each emitter with the voices
// playing on it. Audio_PlaySoundOn takes a voice, ties it to the emitter through AddVoice, sets up
// its source and starts it; Audio_UpdateEmitters later moves the sources along and unlinks ended
// voices. The links are raw pointers in both directions, so Audio_ForgetEmitterVoices must run
// before the voices are destroyed. Position and velocity reach playing sources in the next pass,
// while falloff and pitch are sent by their setters at once. Reset also takes over the current
// global listener mask.
void AudioEmitter::Reset()
{
    *this = AudioEmitter();
    listenerMask = g_Audio.listenerMask;
}

void AudioEmitter::AddVoice(AudioVoice* voice)
{
    voice->emitter = this;
    // The mask is copied, so a later change to the emitter's mask does not reach voices already on
    // it.
    voice->listenerMask = listenerMask;
    for (auto& entry : voices) {
        if (!entry || !entry->active) {
            entry = voice;
            return;
        }
    }
    voices.push_back(voice);
}

void AudioEmitter::RemoveVoice(AudioVoice* voice)
{
    // The entry is emptied and not erased, so a loop over the list keeps valid iterators.
    for (auto& entry : voices)
        if (entry == voice) entry = nullptr;
    voice->emitter = nullptr;
}

AudioEmitter* Audio_EmitterAt(int32_t index)
{
    return index >= 0 && size_t(index) < g_Audio.emitters.size() ? g_Audio.emitters[size_t(index)].get() : nullptr;
}

namespace {
// The emitter for a setter or getter: the engine on and the handle in range.
AudioEmitter* Usable(int32_t index) { return Audio_EngineOn() ? Audio_EmitterAt(index) : nullptr; }

void SendFalloff(ALuint source, const AudioEmitter& e)
{
    alSourcef(source, AL_MAX_DISTANCE, e.falloffMaximum);
    alSourcef(source, AL_REFERENCE_DISTANCE, e.falloffReference);
    alSourcef(source, AL_ROLLOFF_FACTOR, e.falloffFactor);
}
}

// Hands out the first slot that is empty or inactive, so a handle is used again after
// Audio_EmitterFree. Returns -1 while the engine is off.
int32_t Audio_CreateEmitter()
{
    if (!Audio_EngineOn()) return -1;
    auto& table = g_Audio.emitters;
    for (size_t i = 0; i < table.size(); ++i) {
        if (!table[i]) {
            table[i] = std::make_unique<AudioEmitter>();
            table[i]->Reset();
        } else if (table[i]->active) {
            continue;
        }
        table[i]->active = true; // a freed emitter comes back with its old settings
        return int32_t(i);
    }
    size_t first = table.size();
    // Grows by eight but builds only the first new emitter; the other seven stay null for later
    // calls. A full table of 8 becomes 16 and the new handle is 8.
    table.resize(first + 8);
    table[first] = std::make_unique<AudioEmitter>();
    table[first]->Reset();
    table[first]->active = true;
    return int32_t(first);
}

void Audio_EmitterFree(int32_t index)
{
    AudioEmitter* e = Usable(index);
    if (!e) return;
    // Voices already stopping are passed over, so their stop is not started twice.
    for (AudioVoice* voice : e->voices)
        if (voice && voice->active && voice->stopCounter == 0 && Audio_VoiceHasSource(voice)) Audio_StopSound(voice->voiceId);
    // The object stays in the table with its settings and voice list; the flag alone frees the
    // handle.
    e->active = false;
}

bool Audio_EmitterExists(int32_t index)
{
    // Needs only that audio is not disabled, unlike the setters and getters, which go through
    // Usable.
    AudioEmitter* e = g_Audio.disabled ? nullptr : Audio_EmitterAt(index);
    return e && e->active;
}

void Audio_EmitterPosition(int32_t index, float x, float y, float z)
{
    if (AudioEmitter* e = Usable(index)) {
        e->position[0] = x, e->position[1] = y, e->position[2] = z;
    }
}

void Audio_EmitterVelocity(int32_t index, float x, float y, float z)
{
    if (AudioEmitter* e = Usable(index)) {
        e->velocity[0] = x, e->velocity[1] = y, e->velocity[2] = z;
    }
}

void Audio_EmitterGetPosition(int32_t index, float out[3])
{
    AudioEmitter* e = Usable(index);
    for (int k = 0; k < 3; ++k) out[k] = e ? e->position[k] : 0.0f;
}

void Audio_EmitterGetVelocity(int32_t index, float out[3])
{
    AudioEmitter* e = Usable(index);
    for (int k = 0; k < 3; ++k) out[k] = e ? e->velocity[k] : 0.0f;
}

void Audio_EmitterFalloff(int32_t index, float reference, float maximum, float factor)
{
    AudioEmitter* e = Usable(index);
    if (!e) return;
    e->falloffReference = reference;
    e->falloffMaximum = maximum;
    e->falloffFactor = factor;
    // Playing voices are told here because the frame's pass resends only position and velocity.
    for (AudioVoice* voice : e->voices) {
        if (!voice || !Audio_IsVoicePlaying(voice)) continue;
        SendFalloff(Audio_VoiceSource(voice), *e);
        if (alGetError() != AL_NO_ERROR) Console_Output("Error updating emitter\n");
    }
}

void Audio_EmitterGain(int32_t index, float gain)
{
    AudioEmitter* e = Usable(index);
    // A negative gain or NaN fails the comparison and keeps the old value. No source is touched
    // here.
    if (e && gain >= 0) e->gain = gain;
}

float Audio_EmitterGetGain(int32_t index)
{
    AudioEmitter* e = Usable(index);
    return e ? e->gain : 0.0f;
}

void Audio_EmitterPitch(int32_t index, float pitch)
{
    AudioEmitter* e = Usable(index);
    // Written as a negated comparison so that NaN is refused along with negative values; 0 is
    // accepted.
    if (!e || !(pitch >= 0)) return;
    e->pitch = pitch;
    for (AudioVoice* voice : e->voices) {
        if (!voice || !voice->active || voice->stopCounter != 0 || !Audio_VoiceHasSource(voice)) continue;
        // The source gets the product of both pitches, so an emitter at 2.0 and a sound at 0.5
        // play at 1.0.
        if (const AudioSoundAsset* sound = Audio_GetSound(voice->soundId))
            alSourcef(Audio_VoiceSource(voice), AL_PITCH, e->pitch * sound->pitch);
    }
}

float Audio_EmitterGetPitch(int32_t index)
{
    AudioEmitter* e = Usable(index);
    return e ? e->pitch : 1.0f;
}

int32_t Audio_EmitterGetListenerMask(int32_t index)
{
    AudioEmitter* e = Usable(index);
    return e ? e->listenerMask : 1;
}

void Audio_EmitterSetListenerMask(int32_t index, int32_t mask)
{
    if (AudioEmitter* e = Usable(index)) e->listenerMask = mask;
}

// Returns the new voice's id. It gives -1 when the engine, device, emitter or a free voice is
// missing, and 0 when the sound does not exist or its group is not loaded.
int32_t Audio_PlaySoundOn(int32_t emitter, int32_t soundId, bool loop, float priority)
{
    if (!Audio_EngineOn() || g_Audio.noDevice) return -1; // without a device nothing plays, and nothing is said
    // Reading the error also clears it, so the later checks do not blame this sound for an older
    // failure.
    if (ALenum error = alGetError(); error != AL_NO_ERROR) Console_Output("Error prior to playing sample 2 %d\n", int(error));
    if (emitter < 0 || size_t(emitter) >= g_Audio.emitters.size()) return -1;
    AudioEmitter* e = g_Audio.emitters[size_t(emitter)].get();
    if (!e || !e->active) {
        Console_Output("Audio_PlaySound Attempting to play sound on inactive emitter %d\n", emitter);
        return -1;
    }
    AudioSoundAsset* sound = Audio_GetSound(soundId);
    if (!sound) {
        Console_Output("Error: no sound exists for soundid %d\n", soundId);
        return 0;
    }
    if (!AudioGroup_IsLoaded(sound->audioGroup)) {
        Console_Output("%s: Audio Group %d is not loaded\n", Audio_GetName(soundId), sound->audioGroup);
        return 0;
    }
    AudioVoice* voice = Audio_AllocVoice(soundId, priority);
    if (!voice) return -1;
    Audio_TakeVoice(voice, soundId, loop, priority);
    e->AddVoice(voice);
    if (alGetError() != AL_NO_ERROR) Console_Output("Error prior to playing sample %d\n", soundId);
    ALuint source = Audio_VoiceSource(voice);
    // Positions are world coordinates here, not offsets from the listener. All the source settings
    // go in before Audio_StartVoice, so the first samples are already placed and scaled.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_FALSE);
    alSourcef(source, AL_MAX_DISTANCE, e->falloffMaximum);
    // A sound at 0.5 on an emitter at 0.8 starts with gain 0.4.
    alSourcef(source, AL_GAIN, sound->gain * e->gain);
    alSourcef(source, AL_PITCH, e->pitch * sound->pitch);
    alSourcef(source, AL_REFERENCE_DISTANCE, e->falloffReference);
    alSourcef(source, AL_ROLLOFF_FACTOR, e->falloffFactor);
    alSourcefv(source, AL_POSITION, e->position);
    alSourcefv(source, AL_VELOCITY, e->velocity);
    Audio_StartVoice(sound, voice);
    if (alGetError() != AL_NO_ERROR) Console_Output("Error playing sample %d\n", soundId);
    return voice->voiceId;
}

int32_t Audio_SoundGetListenerMask(int32_t voiceId)
{
    AudioVoice* voice = Audio_GetVoice(voiceId);
    return voice ? voice->listenerMask : 1;
}

void Audio_SoundSetListenerMask(int32_t voiceId, int32_t mask)
{
    if (AudioVoice* voice = Audio_GetVoice(voiceId)) voice->listenerMask = mask;
}

void Audio_UpdateEmitters()
{
    for (auto& e : g_Audio.emitters) {
        if (!e || !e->active) continue;
        // The loop variable refers to the list entry itself, so setting it to null below empties
        // the slot for AddVoice.
        for (AudioVoice*& voice : e->voices) {
            if (!voice) continue;
            const AudioSoundAsset* sound = Audio_GetSound(voice->soundId);
            bool going = false;
            if (voice->active && sound) {
                // Starts as stopped, so a failed query counts as an ended voice.
                ALint state = AL_STOPPED;
                alGetSourcei(Audio_VoiceSource(voice), AL_SOURCE_STATE, &state);
                // A streaming source stops by itself when its queue runs dry although the stream
                // goes on, so its state does not end the voice. Other sounds must be playing or
                // paused to stay.
                going = sound->IsStreamed() || state == AL_PLAYING || state == AL_PAUSED;
            }
            if (going) {
                alSourcefv(Audio_VoiceSource(voice), AL_POSITION, e->position);
                alSourcefv(Audio_VoiceSource(voice), AL_VELOCITY, e->velocity);
                if (alGetError() != AL_NO_ERROR) Console_Output("Error updating emitter\n");
                continue;
            }
            // The voice is made inactive and loses its emitter before the slot is emptied, since
            // the slot is the way to reach it in this loop.
            voice->active = false;
            voice->stopCounter = 0;
            voice->stopped = false;
            voice->emitter = nullptr;
            voice = nullptr;
        }
    }
}

void Audio_ForgetEmitterVoices()
{
    // Only the pointers go; the voices belong to g_Audio.voices.
    for (auto& e : g_Audio.emitters)
        if (e) e->voices.clear();
}
