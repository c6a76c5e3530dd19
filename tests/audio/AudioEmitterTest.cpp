// Emitters, the listener and the falloff models, measured on the loopback render where it matters.
#include "tests/audio/AudioTestSupport.h"

#include "runner/audio/AudioEmitter.h"
#include "runner/audio/AudioGain.h"
#include "runner/audio/AudioSound.h"
#include "runner/audio/AudioVoice.h"

using namespace audiotest;

namespace {
// Plays a tone through emitters and reads the effect back from OpenAL: source and listener
// properties, the distance model and, for falloff, rendered peaks. Every test begins with the
// setup helper, which starts the engine, then loads and prepares the one sound they share. Some
// settings reach OpenAL at once and others with the next sound tick, so the place of a tick
// between a call and its check is part of what is tested.
class AudioEmitterTest : public AudioTest {
protected:
    // Sound 0: a 2 s mono WAV tone.
    void SetUpSounds()
    {
        StartEngine();
        file_ = BuildSounds({datafile::sound("tone", 101)},
                            {datafile::entry(datafile::wavFile(kRate, 1, datafile::sineTone(kRate, 1, kRate * 2, 440)))});
        ASSERT_TRUE(LoadSounds(file_));
        Audio_Prepare();
    }
    ALuint SourceOf(int32_t voiceId) { return Audio_VoiceSource(Audio_GetVoice(voiceId)); }
    float SourceFloat(int32_t voiceId, ALenum what)
    {
        // No gain or pitch read here can be -1, so a query that fails and writes nothing shows up
        // as a mismatch.
        ALfloat v = -1;
        alGetSourcef(SourceOf(voiceId), what, &v);
        return v;
    }
    SoundFile file_;
};

TEST_F(AudioEmitterTest, AFreedEmitterComesBackAtTheSameIndexWithItsSettings)
{
    SetUpSounds();
    int32_t first = Audio_CreateEmitter();
    int32_t second = Audio_CreateEmitter();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(g_Audio.emitters.size(), 8u); // the table grows by 8
    Audio_EmitterPosition(first, 5, 6, 7);
    Audio_EmitterFalloff(first, 20, 300, 2);
    Audio_EmitterGain(first, 0.25f);
    Audio_EmitterPitch(first, 1.5f);
    // Freeing keeps the slot and its values. The next create hands out index 0 again with the old
    // position, falloff, gain and pitch, so code that wants other settings has to set them after
    // creating.
    Audio_EmitterFree(first);
    EXPECT_FALSE(Audio_EmitterExists(first));

    EXPECT_EQ(Audio_CreateEmitter(), first);
    float at[3];
    Audio_EmitterGetPosition(first, at);
    EXPECT_EQ(at[0], 5);
    EXPECT_EQ(at[2], 7);
    AudioEmitter* e = Audio_EmitterAt(first);
    EXPECT_EQ(e->falloffReference, 20);
    EXPECT_EQ(e->falloffMaximum, 300);
    EXPECT_EQ(e->falloffFactor, 2);
    EXPECT_EQ(Audio_EmitterGetGain(first), 0.25f);
    EXPECT_EQ(Audio_EmitterGetPitch(first), 1.5f);

    // Bad handles answer the defaults.
    EXPECT_EQ(Audio_EmitterGetGain(99), 0.0f);
    EXPECT_EQ(Audio_EmitterGetPitch(-1), 1.0f);
    EXPECT_EQ(Audio_EmitterGetListenerMask(99), 1);
}

TEST_F(AudioEmitterTest, EmitterPitchAndGainReachItsVoices)
{
    SetUpSounds();
    Audio_SoundPitch(0, 0.5f);
    int32_t e = Audio_CreateEmitter();
    int32_t voice = Audio_PlaySoundOn(e, 0, true, 1);
    ASSERT_GT(voice, kVoiceIdBase);
    // The source gets the sound's pitch times the emitter's: 0.5 * 1 here, and 0.5 * 2 = 1 after
    // the change below, which needs no tick.
    EXPECT_FLOAT_EQ(SourceFloat(voice, AL_PITCH), 0.5f);
    Audio_EmitterPitch(e, 2);
    EXPECT_FLOAT_EQ(SourceFloat(voice, AL_PITCH), 1.0f);

    Audio_EmitterGain(e, -1); // refused
    EXPECT_EQ(Audio_EmitterGetGain(e), 1.0f);
    Audio_EmitterGain(e, 0);
    EXPECT_FLOAT_EQ(SourceFloat(voice, AL_GAIN), 1.0f); // applied by the next frame
    SoundTick();
    EXPECT_FLOAT_EQ(SourceFloat(voice, AL_GAIN), 0.0f);

    // Freeing the emitter fades its voices out.
    Audio_EmitterFree(e);
    // No tick has run since the free, so the id stops resolving at once.
    EXPECT_EQ(Audio_GetVoice(voice), nullptr);
}

TEST_F(AudioEmitterTest, PlayingOnAnInactiveEmitterIsRefused)
{
    SetUpSounds();
    ConsoleLines console;
    // No emitter has been created yet, so 3 lies outside the table. After a create and a free,
    // index 0 lies inside it but is inactive, and that case does print a line.
    EXPECT_EQ(Audio_PlaySoundOn(3, 0, false, 1), -1); // out of range: quietly
    int32_t e = Audio_CreateEmitter();
    Audio_EmitterFree(e);
    EXPECT_EQ(Audio_PlaySoundOn(e, 0, false, 1), -1);
    EXPECT_TRUE(console.has("Audio_PlaySound Attempting to play sound on inactive emitter 0\n"));
    Audio_CreateEmitter();
    // The emitter is active now and the sound is what is missing, which answers 0 instead of -1.
    // Callers have to treat both as no voice; the ids of started voices lie above kVoiceIdBase.
    EXPECT_EQ(Audio_PlaySoundOn(e, 42, false, 1), 0);
    EXPECT_TRUE(console.has("Error: no sound exists for soundid 42\n"));
}

TEST_F(AudioEmitterTest, FalloffModelsMapOntoTheDistanceModels)
{
    SetUpSounds();
    const std::pair<int32_t, ALenum> cases[] = {{0, AL_NONE},
                                                {1, AL_INVERSE_DISTANCE},
                                                {2, AL_INVERSE_DISTANCE_CLAMPED},
                                                {3, AL_LINEAR_DISTANCE},
                                                {4, AL_LINEAR_DISTANCE_CLAMPED},
                                                {5, AL_EXPONENT_DISTANCE},
                                                {6, AL_EXPONENT_DISTANCE_CLAMPED}};
    for (auto [model, al] : cases) {
        Audio_SetFalloffModel(model);
        EXPECT_EQ(alGetInteger(AL_DISTANCE_MODEL), al) << model;
    }
    // The loop ended on model 6, so choosing 5 first lets the last check tell a kept model from a
    // default or a leftover.
    Audio_SetFalloffModel(5);
    ConsoleLines console;
    Audio_SetFalloffModel(7);
    EXPECT_TRUE(console.has("Attempting to set audio falloff to unknown model\n"));
    EXPECT_EQ(alGetInteger(AL_DISTANCE_MODEL), AL_EXPONENT_DISTANCE);
}

TEST_F(AudioEmitterTest, InverseDistanceHalvesTheAmplitudeAtTwiceTheReferenceDistance)
{
    SetUpSounds();
    Audio_SetFalloffModel(1);
    int32_t e = Audio_CreateEmitter();
    // With reference 100 and factor 1 the inverse model gives 100 / (100 + 1 * (d - 100)), which
    // is 1 at distance 100 and 100 / 200 = 0.5 at distance 200.
    Audio_EmitterFalloff(e, 100, 100000, 1);
    auto peakAt = [&](float distance) {
        Audio_EmitterPosition(e, 0, 0, distance); // straight ahead of the listener: no panning
        int32_t voice = Audio_PlaySoundOn(e, 0, true, 1);
        int peak = PeakLeft(loopback_.render(kRate / 10), kRate / 50);
        // The voice loops, so it has to stop before the next measurement; otherwise the near tone
        // would still sound in the far render and raise its peak.
        Audio_StopVoice(Audio_GetVoice(voice), true);
        return peak;
    };
    int near = peakAt(100);
    int far = peakAt(200);
    // A silent near render would make the ratio below meaningless, so the test ends here in that
    // case.
    ASSERT_GT(near, 2000);
    EXPECT_NEAR(double(far) / near, 0.5, 0.03);
}

TEST_F(AudioEmitterTest, EmitterPassMovesVoicesAndDropsEndedOnes)
{
    SetUpSounds();
    int32_t e = Audio_CreateEmitter();
    int32_t voice = Audio_PlaySoundOn(e, 0, false, 1);
    // Fetched while the id still resolves, because the checks after the end read the voice object
    // itself.
    AudioVoice* v = Audio_GetVoice(voice);
    Audio_EmitterPosition(e, 1, 2, 3);
    SoundTick();
    ALfloat at[3] = {};
    alGetSourcefv(SourceOf(voice), AL_POSITION, at);
    EXPECT_EQ(at[1], 2.0f);
    // The source is stopped directly, without telling the engine. The next tick has to notice it,
    // mark the voice inactive and cut the link on both sides: the voice's emitter pointer and the
    // emitter's voice slot.
    alSourceStop(Audio_VoiceSource(v)); // the sound ends by itself
    SoundTick();
    EXPECT_FALSE(v->active);
    EXPECT_EQ(v->emitter, nullptr);
    EXPECT_EQ(Audio_EmitterAt(e)->voices[0], nullptr);
}

TEST_F(AudioEmitterTest, ListenerTakesOnlyIndexZero)
{
    SetUpSounds();
    Audio_SetListenerPosition(0, 1, 2, 3);
    // If index 1 were accepted, these values would replace 1, 2, 3 before the tick sends the
    // position.
    Audio_SetListenerPosition(1, 9, 9, 9);
    SoundTick();
    ALfloat at[3] = {};
    alGetListenerfv(AL_POSITION, at);
    EXPECT_EQ(at[0], 1.0f);
    EXPECT_EQ(at[2], 3.0f);
    EXPECT_EQ(Audio_GetListenerData(1), -1);
    int32_t map = Audio_GetListenerData(0);
    EXPECT_EQ(MapReal(map, "y"), 2.0);
    // The orientation was not set, so these are the defaults: looking along positive z with
    // positive y up. That is why the falloff test can move its emitter along z without panning.
    EXPECT_EQ(MapReal(map, "lookat_z"), 1.0);
    EXPECT_EQ(MapReal(map, "up_y"), 1.0);
    int32_t info = Audio_GetListenerInfo(0);
    EXPECT_EQ(MapText(info, "name"), "default");
    EXPECT_EQ(MapReal(info, "mask"), 1.0);
    // A negative master gain becomes 0 and reaches OpenAL without a tick, whereas an emitter
    // refuses a negative gain and keeps its old one.
    Audio_SetMasterGain(0, -2);
    EXPECT_EQ(Audio_GetMasterGain(0), 0.0f);
    EXPECT_EQ(alGetFloat(AL_GAIN), 0.0f);
}
} // namespace
