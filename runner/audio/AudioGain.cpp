// Gains and fades (run by Audio_Tick), pitches, and reading and moving track positions.
#include "runner/audio/AudioGain.h"

#include <AL/al.h>

#include <algorithm>
#include <cmath>

#include "runner/audio/AudioEngine.h"
#include "runner/audio/AudioState.h"
#include "runner/audio/OggAudio.h"
#include "runner/audio/OggChannel.h"
#include "runner/core/Console.h"
#include "runner/instance/EventRoom.h"


namespace {
// Changes gain, pitch and track position for an id that may name a voice or a sound: ids from
// kVoiceIdBase up are voices, lower ones sounds or queues. A change to a sound is stored in it and
// also passed to voices playing it. Gain changes with a duration only set up a step and a frame
// count here; Audio_FadeSounds and Audio_Tick then carry them out, one step per tick. Usable keeps
// gain updates away from voices that are ending or have no source.
bool Usable(const AudioVoice* voice) { return voice->active && voice->stopCounter == 0 && Audio_VoiceHasSource(voice); }

void ApplyGain(const AudioVoice* voice)
{
    if (Usable(voice)) alSourcef(Audio_VoiceSource(voice), AL_GAIN, Audio_VoiceEffectiveGain(voice));
}

// Starts a fade of (gain, step, frames) towards the target, or sets it at once; true when it changed at once.
bool SetGain(float& gain, float& step, int32_t& frames, float target, int32_t milliseconds)
{
    // A nonzero time starts a fade and leaves the gain as it is for now. Going from 1 to 0 in 1000
    // ms at 30 frames per second takes 30 frames with a step of -1/30. Audio_FadeFrames returns at
    // least 1, so the division is valid.
    if (milliseconds != 0) {
        frames = Audio_FadeFrames(milliseconds);
        step = (target - gain) / float(frames);
        return false;
    }
    // Setting the current gain again does nothing unless a fade is running; then it goes on and
    // cancels the fade.
    if (target == gain && frames <= 0) return false;
    gain = target;
    frames = 0;
    return true;
}

void Fade(AudioSoundAsset* sound)
{
    if (!sound || sound->fadeFrames <= 0) return;
    // The clamp holds a fading gain within 0 to 1, while a gain set at once is only kept from
    // going below 0.
    sound->gain = std::clamp(sound->gain + sound->gainStep, 0.0f, 1.0f);
    --sound->fadeFrames;
}
}

int32_t Audio_FadeFrames(int32_t milliseconds)
{
    int32_t fps = Event_RoomFrameRate(); // fades count frames of the running room
    if (fps <= 0) fps = 30;
    // Whole milliseconds per frame: 60 frames per second give 16, so 1000 ms become 62 frames.
    // Above 1000 frames per second this would be 0 and break the division below, so it is raised
    // to 1.
    int32_t step = 1000 / fps;
    if (step <= 0) step = 1;
    return std::max(milliseconds / step, 1);
}

void Audio_SoundGain(int32_t id, float gain, int32_t milliseconds)
{
    if (!Audio_EngineOn()) return;
    if (gain < 0) gain = 0;
    if (id >= kVoiceIdBase) {
        if (AudioVoice* voice = Audio_GetVoice(id)) Audio_SetVoiceGain(voice, gain, milliseconds);
        return;
    }
    AudioSoundAsset* sound = Audio_GetSound(id);
    // SetGain returns false for a fade, and the voices are then left to the tick, which sends the
    // moving gain.
    if (!sound || !SetGain(sound->gain, sound->gainStep, sound->fadeFrames, gain, milliseconds)) return;
    for (auto& v : g_Audio.voices)
        if (v->soundId == id) ApplyGain(v.get());
}

void Audio_SetVoiceGain(AudioVoice* voice, float gain, int32_t milliseconds)
{
    if (!Audio_EngineOn() || !voice) return;
    if (gain < 0) gain = 0;
    if (SetGain(voice->gain, voice->gainStep, voice->fadeFrames, gain, milliseconds)) ApplyGain(voice);
}

float Audio_SoundGetGain(int32_t id)
{
    if (!Audio_EngineOn()) return 0.0f;
    if (id >= kVoiceIdBase) {
        const AudioVoice* voice = Audio_GetVoice(id);
        return voice ? voice->gain : 0.0f;
    }
    const AudioSoundAsset* sound = Audio_GetSound(id);
    return sound ? sound->gain : 0.0f;
}

void Audio_GroupSetGain(int32_t group, float gain, int32_t milliseconds)
{
    if (!Audio_EngineOn()) return;
    // The table index is the sound id. Queues and buffer sounds have their own tables and are not
    // reached here.
    for (size_t i = 0; i < g_Audio.sounds.size(); ++i)
        if (g_Audio.sounds[i] && g_Audio.sounds[i]->audioGroup == group) Audio_SoundGain(int32_t(i), gain, milliseconds);
}

void Audio_SoundPitch(int32_t id, float pitch)
{
    if (!Audio_EngineOn()) return;
    // Keeps the pitch above zero, so a request for 0 becomes 0.0039.
    pitch = std::clamp(pitch, 0.0039f, 256.0f);
    if (id >= kVoiceIdBase) {
        AudioVoice* voice = Audio_GetVoice(id);
        if (!voice) return;
        voice->pitch = pitch;
        if (Audio_VoiceHasSource(voice)) alSourcef(Audio_VoiceSource(voice), AL_PITCH, pitch);
        return;
    }
    if (AudioSoundAsset* sound = Audio_GetSound(id)) sound->pitch = pitch;
    for (auto& v : g_Audio.voices) {
        if (v->soundId != id || !v->active || v->stopCounter != 0) continue;
        // The emitter's pitch is multiplied in as in Audio_EmitterPitch: 0.5 on an emitter at 2.0
        // gives 1.0. Without it, the change would cancel the emitter's pitch.
        alSourcef(Audio_VoiceSource(v.get()), AL_PITCH, pitch * (v->emitter ? v->emitter->pitch : 1.0f));
    }
}

float Audio_SoundGetPitch(int32_t id)
{
    if (!Audio_EngineOn()) return 1.0f;
    if (id >= kVoiceIdBase) {
        const AudioVoice* voice = Audio_GetVoice(id);
        return voice ? voice->pitch : 1.0f;
    }
    const AudioSoundAsset* sound = Audio_GetSound(id);
    return sound ? sound->pitch : 1.0f;
}

void Audio_SetTrackPos(int32_t id, float seconds)
{
    if (!Audio_EngineOn()) return;
    if (seconds < 0) seconds = 0;
    if (Audio_IsQueueId(id)) {
        Console_Output("Error: audio_sound_set_track_position not supported on sound queues.\n");
        return;
    }
    if (id >= 0 && id < kVoiceIdBase) {
        AudioSoundAsset* sound = Audio_GetSound(id);
        // For a sound this sets where later plays begin; a position at or past its length is
        // ignored.
        if (sound && seconds < Audio_SoundLength(id)) sound->startPosition = seconds;
        return;
    }
    AudioVoice* voice = Audio_GetVoice(id);
    const AudioSoundAsset* sound = voice ? Audio_GetSound(voice->soundId) : nullptr;
    if (!sound) return;
    // A streamed source holds just a few queued blocks, so the stream itself has to seek.
    // Otherwise the source has the whole sound and can move its own offset.
    if (sound->IsStreamed()) {
        COggAudio_SeekSound(voice->sourceIndex, seconds);
    } else if (Audio_IsVoicePlaying(voice)) {
        alSourcef(Audio_VoiceSource(voice), AL_SEC_OFFSET, seconds);
        Audio_CheckError("Set track position failed");
    }
}

float Audio_GetTrackPos(int32_t id)
{
    if (!Audio_EngineOn()) return 0.0f;
    AudioVoice* voice = nullptr;
    if (id >= kVoiceIdBase) {
        voice = Audio_GetVoice(id);
    } else if (Audio_IsQueueId(id)) {
        // A queue has no position of its own, so the first voice playing it that is not stopping
        // answers for it.
        for (auto& v : g_Audio.voices) {
            if (v->stopCounter != 0 || v->soundId != id) continue;
            voice = v.get();
            break;
        }
    } else if (id >= 0) {
        const AudioSoundAsset* sound = Audio_GetSound(id);
        // A sound id reports the stored start position, not that of a voice playing it.
        return sound ? sound->startPosition : 0.0f;
    }
    AudioSoundAsset* sound = voice ? Audio_GetSound(voice->soundId) : nullptr;
    if (!sound) return 0.0f;
    ALuint source = Audio_VoiceSource(voice);
    if (!sound->IsStreamed()) {
        ALfloat offset = 0;
        alGetSourcef(source, AL_SEC_OFFSET, &offset);
        return offset;
    }
    if (voice->stopped) return 0.0f;
    // The rate is needed to turn frames into seconds; if it stays unknown after the probe, the
    // result is 0.
    if (sound->sampleRate <= 0) COggAudio_ProbeSound(sound);
    ALint offset = 0;
    alGetSourcei(source, AL_SAMPLE_OFFSET, &offset);
    Audio_CheckError("Audio_GetTrackPos");
    const SOggChannel* channel = COggAudio_FindChannel(voice->sourceIndex);
    if (!channel || sound->sampleRate <= 0) return 0.0f;
    // Samples are 16-bit, so a frame takes two bytes per channel. A channel count of 0 is treated
    // as mono to avoid dividing by zero.
    int32_t framesPerBlock = kOggBlockBytes / (std::max(sound->channels, 1) * 2);
    // The source's offset counts from the start of its current queue, so blocks already consumed
    // are added back. With 4096 frames per block, 10 consumed blocks, offset 1000, 44100 Hz and a
    // start at 5 s, this is 41960 / 44100 + 5, about 5.95 s.
    double position = (double(framesPerBlock) * channel->consumed + offset) / sound->sampleRate + channel->startPosition;
    // With a length of 10 s, position 23 becomes 3 for a looping voice and 10 for one that does
    // not loop. An unknown length of 0 leaves the position unbounded.
    if (sound->length > 0 && position > sound->length)
        position = voice->loop ? std::fmod(position, double(sound->length)) : double(sound->length);
    return float(position);
}

void Audio_FadeSounds()
{
    // Empty slots are fine here, as Fade returns on null. Voices are missing because Audio_Tick
    // fades them itself.
    for (auto& s : g_Audio.sounds) Fade(s.get());
    for (auto& s : g_Audio.bufferSounds) Fade(s.get());
    for (auto& s : g_Audio.queues) Fade(s.get());
}
