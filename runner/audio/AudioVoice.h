// Voices: one sound playing on one OpenAL source; choosing, starting, stopping, pausing and their queries.
#pragma once
#include <cstdint>

struct AudioSoundAsset;
struct AudioEmitter;

struct AudioVoice {
    bool loop = false;
    bool active = false;
    int32_t stopCounter = 0; // 1 from a faded stop until the next tick, 2 while that tick stops it
    bool streamed = false;
    bool stopped = false;    // a stop was sent to a streamed voice whose channel has not ended yet
    int32_t sourceIndex = -1;
    int32_t voiceId = 0;
    int32_t soundId = 0;
    float priority = 1.0f;
    float pitch = 1.0f;
    float gain = 1.0f;
    float gainStep = 0;
    int32_t fadeFrames = 0;
    int32_t syncGroup = -1;
    int32_t listenerMask = 1;
    AudioEmitter* emitter = nullptr;
};

AudioVoice* Audio_GetVoice(int32_t voiceId);
// The voice's OpenAL source (0 when it has none), and whether it has one.
unsigned Audio_VoiceSource(const AudioVoice* voice);
bool Audio_VoiceHasSource(const AudioVoice* voice);
// The gain the voice's source gets: voice gain x sound gain (1 once the sound is gone) x emitter gain.
float Audio_VoiceEffectiveGain(const AudioVoice* voice);
// Sets the voice up for a new play: a new id, the sound, loop and priority, gain 1 and no fade.
void Audio_TakeVoice(AudioVoice* voice, int32_t soundId, bool loop, float priority);
AudioVoice* Audio_AllocVoice(int32_t soundId, float priority);
int32_t Audio_PlaySound(int32_t soundId, float priority, bool loop);
int32_t Audio_PlaySoundAt(int32_t soundId, float x, float y, float z, float falloffRef, float falloffMax,
                          float falloffFactor, bool loop, float priority);
bool Audio_StartVoice(AudioSoundAsset* sound, AudioVoice* voice);
void Audio_StopVoice(AudioVoice* voice, bool immediate);
void Audio_ResetVoice(AudioVoice* voice);
void Audio_StopSound(int32_t id);
void Audio_StopAll(bool immediate);
void Audio_GroupStopAll(int32_t group);
void Audio_PauseVoice(AudioVoice* voice);
void Audio_ResumeVoice(AudioVoice* voice);
void Audio_PauseSound(int32_t id);
void Audio_ResumeSound(int32_t id);
void Audio_PauseAll();
void Audio_ResumeAll();
bool Audio_IsVoicePlaying(const AudioVoice* voice);
bool Audio_IsVoicePaused(const AudioVoice* voice);
bool Audio_IsPlaying(int32_t id);
bool Audio_IsPaused(int32_t id);
