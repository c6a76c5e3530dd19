// The listener, the master gain, the listener mask and the falloff models.
#include <AL/al.h>
#include <AL/alc.h>

#include "runner/audio/AudioEmitter.h"
#include "runner/audio/AudioState.h"
#include "runner/core/Console.h"
#include "runner/ds/DSServices.h"

// Reaches OpenAL at once, unlike position, velocity and orientation, which are only stored until
// Listener_Update sends them.
void AudioListener::SetGain(float value)
{
    gain = value;
    alListenerf(AL_GAIN, gain);
}

void Audio_SetFalloffModel(int32_t model)
{
    // The model number is the index into this table, so the order is part of the interface: 0 is
    // AL_NONE and 6 is AL_EXPONENT_DISTANCE_CLAMPED.
    static const ALenum kModels[] = {AL_NONE,
                                     AL_INVERSE_DISTANCE,
                                     AL_INVERSE_DISTANCE_CLAMPED,
                                     AL_LINEAR_DISTANCE,
                                     AL_LINEAR_DISTANCE_CLAMPED,
                                     AL_EXPONENT_DISTANCE,
                                     AL_EXPONENT_DISTANCE_CLAMPED};
    if (g_Audio.disabled) return;
    if (model < 0 || model > 6) {
        Console_Output("Attempting to set audio falloff to unknown model\n");
        return;
    }
    alDistanceModel(kModels[model]);
}

namespace {
// The gate for all per-listener calls. Any index but 0, or an engine that is off, gives null:
// setters then do nothing and getters return their fallback.
AudioListener* Listener(int32_t index) { return index == 0 && Audio_EngineOn() ? g_Audio.listener.get() : nullptr; }

void Store(float* to, float x, float y, float z) { to[0] = x, to[1] = y, to[2] = z; }
}

void Audio_SetListenerPosition(int32_t index, float x, float y, float z)
{
    if (AudioListener* l = Listener(index)) Store(l->position, x, y, z);
}

void Audio_SetListenerVelocity(int32_t index, float x, float y, float z)
{
    if (AudioListener* l = Listener(index)) Store(l->velocity, x, y, z);
}

void Audio_SetListenerOrientation(int32_t index, float lookX, float lookY, float lookZ, float upX, float upY, float upZ)
{
    AudioListener* l = Listener(index);
    if (!l) return;
    Store(l->orientation, lookX, lookY, lookZ);
    // The up vector goes behind the look vector in the same six floats, the layout that
    // AL_ORIENTATION expects.
    Store(l->orientation + 3, upX, upY, upZ);
}

// Sends the stored values to OpenAL. The error is read after each call because reading clears it,
// which lets each message name the attribute that failed.
void Listener_Update()
{
    const AudioListener* l = g_Audio.listener.get();
    // OpenAL calls need a current context, so without one nothing is sent and the stored values
    // wait for a later update.
    if (!l || !alcGetCurrentContext()) return;
    alListener3f(AL_POSITION, l->position[0], l->position[1], l->position[2]);
    if (ALenum e = alGetError(); e != AL_NO_ERROR) Console_Output("Error setting listener position %d\n", int(e));
    alListener3f(AL_VELOCITY, l->velocity[0], l->velocity[1], l->velocity[2]);
    if (ALenum e = alGetError(); e != AL_NO_ERROR) Console_Output("Error setting listener velocity %d\n", int(e));
    alListenerfv(AL_ORIENTATION, l->orientation);
    if (ALenum e = alGetError(); e != AL_NO_ERROR) Console_Output("Error setting listener orientation %d\n", int(e));
}

int32_t Audio_GetListenerData(int32_t index)
{
    const AudioListener* l = Listener(index);
    if (!l) return -1;
    const char* none = nullptr;
    // The leading 12 must equal the number of key, number, text triples that follow; change both
    // together.
    return DS_CreateMapFromList(12, "x", double(l->position[0]), none, "y", double(l->position[1]), none, "z",
                                double(l->position[2]), none, "vx", double(l->velocity[0]), none, "vy",
                                double(l->velocity[1]), none, "vz", double(l->velocity[2]), none, "lookat_x",
                                double(l->orientation[0]), none, "lookat_y", double(l->orientation[1]), none, "lookat_z",
                                double(l->orientation[2]), none, "up_x", double(l->orientation[3]), none, "up_y",
                                double(l->orientation[4]), none, "up_z", double(l->orientation[5]), none);
}

int32_t Audio_GetListenerInfo(int32_t index)
{
    if (!Listener(index)) return -1;
    const char* none = nullptr;
    // The mask has the bit of the listener's index. Index 0 is the only one that gets here, so it
    // is 1.
    return DS_CreateMapFromList(3, "name", 0.0, "default", "mask", double(1 << index), none, "index", double(index), none);
}

int32_t Audio_GetListenerCount() { return 1; }
int32_t Audio_GetListenerMask() { return g_Audio.listenerMask; }
void Audio_SetListenerMask(int32_t mask) { g_Audio.listenerMask = mask; }

void Audio_SetMasterGain(int32_t index, float gain)
{
    // OpenAL rejects a negative gain, so -0.5 becomes 0. Values above 1 pass unchanged.
    if (AudioListener* l = Listener(index)) l->SetGain(gain < 0 ? 0.0f : gain);
}

float Audio_GetMasterGain(int32_t index)
{
    const AudioListener* l = Listener(index);
    // A missing listener reads as 0, the same as a muted one.
    return l ? l->gain : 0.0f;
}
