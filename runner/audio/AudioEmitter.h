// Emitters: points in space whose voices follow them, each with its own falloff, gain and pitch.
#pragma once
#include <cstdint>
#include <vector>

struct AudioVoice;

struct AudioEmitter {
    float position[3] = {0, 0, 0};
    float velocity[3] = {0, 0, 0};
    bool active = false;
    float falloffReference = 100.0f;
    float falloffMaximum = 100000.0f;
    float falloffFactor = 1.0f;
    float gain = 1.0f;
    float pitch = 1.0f;
    int32_t listenerMask = 1;
    std::vector<AudioVoice*> voices; // an entry may be empty

    // The defaults, an empty list and the current listener mask.
    void Reset();
    // Takes the first empty entry or one holding an inactive voice, else appends.
    void AddVoice(AudioVoice* voice);
    void RemoveVoice(AudioVoice* voice);
};

// The emitter of a handle, or null for a handle outside the table.
AudioEmitter* Audio_EmitterAt(int32_t index);
int32_t Audio_CreateEmitter();
void Audio_EmitterFree(int32_t index);
bool Audio_EmitterExists(int32_t index);
void Audio_EmitterPosition(int32_t index, float x, float y, float z);
void Audio_EmitterVelocity(int32_t index, float x, float y, float z);
// (0, 0, 0) for a bad handle or while the engine is off.
void Audio_EmitterGetPosition(int32_t index, float out[3]);
void Audio_EmitterGetVelocity(int32_t index, float out[3]);
void Audio_EmitterFalloff(int32_t index, float reference, float maximum, float factor);
void Audio_EmitterGain(int32_t index, float gain);
float Audio_EmitterGetGain(int32_t index);
void Audio_EmitterPitch(int32_t index, float pitch);
float Audio_EmitterGetPitch(int32_t index);
int32_t Audio_EmitterGetListenerMask(int32_t index);
void Audio_EmitterSetListenerMask(int32_t index, int32_t mask);
int32_t Audio_PlaySoundOn(int32_t emitter, int32_t soundId, bool loop, float priority);
int32_t Audio_SoundGetListenerMask(int32_t voiceId);
void Audio_SoundSetListenerMask(int32_t voiceId, int32_t mask);
// The frame's emitter pass: voices follow their emitter, ended voices leave it.
void Audio_UpdateEmitters();
// Empties every emitter's voice list (the voices are about to go).
void Audio_ForgetEmitterVoices();

// The single listener, index 0.
struct AudioListener {
    float position[3] = {0, 0, 0};
    float velocity[3] = {0, 0, 0};
    float orientation[6] = {0, 0, 1, 0, 1, 0};
    float gain = 1.0f;
    void SetGain(float value);
};

// Maps the game's falloff models 0..6 onto OpenAL's distance models; any other value is refused.
void Audio_SetFalloffModel(int32_t model);
void Audio_SetListenerPosition(int32_t index, float x, float y, float z);
void Audio_SetListenerVelocity(int32_t index, float x, float y, float z);
void Audio_SetListenerOrientation(int32_t index, float lookX, float lookY, float lookZ, float upX, float upY, float upZ);
// Sends the listener to OpenAL (only while a context is current).
void Listener_Update();
int32_t Audio_GetListenerData(int32_t index);
int32_t Audio_GetListenerInfo(int32_t index);
int32_t Audio_GetListenerCount();
int32_t Audio_GetListenerMask();
void Audio_SetListenerMask(int32_t mask);
void Audio_SetMasterGain(int32_t index, float gain);
float Audio_GetMasterGain(int32_t index);
