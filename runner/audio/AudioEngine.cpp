// Engine start and shut-down, the source pool, and Audio_Tick.
#include "runner/audio/AudioEngine.h"

#include <AL/al.h>

#include <algorithm>

#include "runner/audio/AudioBufferSound.h"
#include "runner/audio/AudioGain.h"
#include "runner/audio/AudioState.h"
#include "runner/audio/OggAudio.h"
#include "runner/core/Console.h"

namespace {
// Runs the engine's life from start to shut-down and advances it once per Audio_Tick. Audio_Init
// builds the source pool through Audio_CreateSources, and Audio_SetChannelNum tears the pool down
// and builds it again at another size. Tearing down has a fixed order: playback and the Ogg
// streams stop before the sources they use are deleted, and emitters forget their voices before
// the voices go.
void FreeSources()
{
    // Detaching comes first because OpenAL refuses to delete a buffer that a source still holds.
    for (ALuint source : g_Audio.sources) alSourcei(source, AL_BUFFER, 0);
    if (!g_Audio.sources.empty()) alDeleteSources(ALsizei(g_Audio.sources.size()), g_Audio.sources.data());
    g_Audio.sources.clear();
    alGetError(); // without a context every call fails; those failures were reported when the pool was made
}
}

void Audio_CheckError(const char* context)
{
    // The error is read before the device test, so it is cleared even when nothing is printed.
    ALenum error = alGetError();
    if (error == AL_NO_ERROR || g_Audio.noDevice) return;
    if (context) Console_Output("OpenAL error: %d (%s)\n", int(error), context);
    else Console_Output("OpenAL error: %d\n", int(error));
}

void Audio_Init(void* backEnd)
{
    g_Audio.backEnd = backEnd;
    if (g_Audio.disabled) {
        g_Audio.engineFlag = false;
        return;
    }
    if (!g_Audio.engineFlag) return;
    Audio_CreateSources(g_Audio.maxVoices + 1);
    g_Audio.listener = std::make_unique<AudioListener>();
    alDistanceModel(AL_INVERSE_DISTANCE);
    // The first three values are the looking direction, +z, and the last three the up direction,
    // +y.
    const ALfloat orientation[6] = {0, 0, 1, 0, 1, 0};
    alListener3f(AL_POSITION, 0, 0, 0);
    alListenerfv(AL_ORIENTATION, orientation);
    Audio_CheckError("Audio_Init");
}

void Audio_CreateSources(int32_t count)
{
    g_Audio.maxVoices = count - 1;
    g_Audio.sourceCount = count;
    g_Audio.sources.assign(size_t(count), 0);
    alGetError();
    alGenSources(ALsizei(count), g_Audio.sources.data());
    if (ALenum error = alGetError(); error != AL_NO_ERROR) {
        if (!g_Audio.noDevice) Console_Output("Error creating audio sources %d\n", int(error));
        // After a failure the pool keeps its size but holds zero handles, so indexing by voice
        // stays valid.
        std::fill(g_Audio.sources.begin(), g_Audio.sources.end(), 0u);
    }
    COggAudio_Init(4, count);
    // While COggAudio_Init runs, maxVoices is count - 1; from here on it equals count.
    g_Audio.maxVoices = count;
    Audio_CheckError("Audio_CreateSources");
}

void Audio_SetChannelNum(int32_t count)
{
    if (count < 2) count = 2;
    // Rounds up to a multiple of four: 5 becomes 8, 8 stays 8, and the minimum of 2 becomes 4.
    count = (count + 3) / 4 * 4;
    if (count == g_Audio.sourceCount) return;
    Console_Output("Audio setting channel count to %d\n", count);
    Audio_StopAll(true);
    COggAudio_Shutdown();
    FreeSources();
    Audio_ForgetEmitterVoices();
    g_Audio.voices.clear();
    Audio_CreateSources(count);
}

void Audio_Shutdown()
{
    Audio_StopAll(true);
    COggAudio_Shutdown();
    AudioGroup_DestroyAll();
    Audio_ForgetEmitterVoices();
    FreeSources();
    Audio_ResetTables();
    // Restores the starting sizes, so the next Audio_Init asks for 127 + 1 = 128 sources.
    g_Audio.sourceCount = 128;
    g_Audio.maxVoices = 127;
    g_Audio.backEnd = nullptr;
}

void Audio_Tick()
{
    if (!g_Audio.engineFlag) return;
    AudioGroup_Update();
    if (g_Audio.listener) Listener_Update();
    Audio_CheckError("Audio_Tick Start");
    COggAudio_Update();
    // Sound fades move before the voice loop, so the gains sent below already include this frame's
    // step.
    Audio_FadeSounds();
    for (size_t i = 0; i < g_Audio.voices.size(); ++i) {
        AudioVoice* voice = g_Audio.voices[i].get();
        if (!voice->active) continue;
        if (voice->stopCounter > 0) {
            // A counter set to 1 becomes 2 on the next tick, which stops the voice. If it is still
            // counting a tick later, it reaches 3 and returns to 0.
            ++voice->stopCounter;
            if (voice->stopCounter == 2) Audio_StopVoice(voice, true);
            else if (voice->stopCounter > 2) voice->stopCounter = 0;
            continue;
        }
        if (voice->fadeFrames > 0) {
            voice->gain = std::clamp(voice->gain + voice->gainStep, 0.0f, 1.0f);
            --voice->fadeFrames;
        }
        // Sent on each tick even without a voice fade, because the sound's own gain may have
        // moved.
        if (Audio_VoiceHasSource(voice)) alSourcef(Audio_VoiceSource(voice), AL_GAIN, Audio_VoiceEffectiveGain(voice));
    }
    Audio_UpdateEmitters();
    Audio_DeliverRecordings();
    Audio_ProcessQueues();
    Audio_CheckError("Audio_Tick End");
}
