// Gains, fades, pitches and track positions of sounds and voices.
#include "tests/audio/AudioTestSupport.h"

#include "runner/audio/AudioGain.h"
#include "runner/audio/AudioSound.h"
#include "runner/instance/InstanceState.h"
#include "runner/instance/builtinvars/BuiltinVariableState.h"
#include "runner/audio/AudioVoice.h"

using namespace audiotest;

namespace {

// Checks how gains, fades, pitches and track positions act on sounds and on the voices playing
// them. The same calls take a sound index or a voice id, and results are read from the getters and
// from the OpenAL source. Fades move on with each sound tick, and a voice is heard at its own gain
// times its sound's gain.
class AudioGainTest : public AudioTest {
protected:
    // Sound 0: a 2 s WAV; sound 1: a 0.5 s Ogg decoded while it plays.
    void SetUpSounds()
    {
        StartEngine();
        file_ = BuildSounds({datafile::sound("wav", 101), datafile::sound("ogg", 102, 1)},
                            {datafile::entry(datafile::wavFile(kRate, 1, datafile::sineTone(kRate, 1, kRate * 2, 440))),
                             datafile::entry(datafile::oggFile(kRate, 1, datafile::sineTone(kRate, 1, kRate / 2, 440)))});
        ASSERT_TRUE(LoadSounds(file_));
        Audio_Prepare();
    }
    void TearDown() override
    {
        // The room is a local of the fade test, so this pointer must not stay set once that test's
        // body has returned.
        g_Instance.builtins.room = nullptr;
        AudioTest::TearDown();
    }
    float SourceFloat(int32_t voiceId, ALenum what)
    {
        ALfloat v = -1;
        alGetSourcef(Audio_VoiceSource(Audio_GetVoice(voiceId)), what, &v);
        return v;
    }
    SoundFile file_;
};

TEST_F(AudioGainTest, FadesCountWholeFramesAtTheGameRate)
{
    RoomVariableFields room; // the running room's header: its speed
    g_Instance.builtins.room = &room;
    // The counts fit whole milliseconds per frame. At rate 60 a frame is 1000 / 60 = 16 ms and
    // 1000 / 16 = 62. At 2000 it is raised to 1 ms, giving 100. Rate 0 counts like 30, with 33 ms
    // frames, and a fade shorter than one frame still takes 1.
    const struct {
        int32_t rate, milliseconds, frames;
    } cases[] = {{60, 1000, 62}, {30, 10, 1}, {0, 1000, 30}, {2000, 100, 100}, {30, 0, 1}};
    for (auto c : cases) {
        room.speed = c.rate;
        EXPECT_EQ(Audio_FadeFrames(c.milliseconds), c.frames) << c.rate << " " << c.milliseconds;
    }
}

TEST_F(AudioGainTest, ImmediateGainsMayExceedOneAndFadesStopThere)
{
    SetUpSounds();
    int32_t voice = Audio_PlaySound(0, 1, true);
    Audio_SoundGain(0, 2, 0);
    EXPECT_FLOAT_EQ(SourceFloat(voice, AL_GAIN), 2.0f);
    SoundTick();
    EXPECT_FLOAT_EQ(SourceFloat(voice, AL_GAIN), 2.0f);

    // Drops to 0.5 first so the fade has a distance to cover. Its target of 2 ends at 1, although
    // the immediate 2 above was kept.
    Audio_SoundGain(0, 0.5f, 0);
    Audio_SoundGain(0, 2, 500); // 15 frames at 30 per second
    EXPECT_EQ(g_Audio.sounds[0]->fadeFrames, 15);
    // Twenty ticks outlast the 15 frames, so this also shows that the gain stays put after the
    // fade has ended.
    for (int i = 0; i < 20; ++i) SoundTick();
    EXPECT_FLOAT_EQ(Audio_SoundGetGain(0), 1.0f);
    EXPECT_FLOAT_EQ(SourceFloat(voice, AL_GAIN), 1.0f);

    // A voice's own fade runs in the same frames, multiplied with the sound's gain.
    Audio_SoundGain(voice, 0, 100);
    // 100 ms is 100 / 33 = 3 whole frames, so three ticks just complete the fade.
    for (int i = 0; i < 3; ++i) SoundTick();
    EXPECT_FLOAT_EQ(Audio_SoundGetGain(voice), 0.0f);
    EXPECT_FLOAT_EQ(SourceFloat(voice, AL_GAIN), 0.0f);
    Audio_SoundGain(voice, -3, 0); // below 0 is 0
    EXPECT_FLOAT_EQ(Audio_SoundGetGain(voice), 0.0f);
}

TEST_F(AudioGainTest, TheCurrentGainWithoutAFadeSendsNothing)
{
    SetUpSounds();
    int32_t voice = Audio_PlaySound(0, 1, true);
    // Puts a marker on the source behind the engine's back. The sound's gain is already 1, so a
    // call that sent it again would overwrite the 0.3.
    alSourcef(Audio_VoiceSource(Audio_GetVoice(voice)), AL_GAIN, 0.3f);
    Audio_SoundGain(0, 1, 0);
    EXPECT_FLOAT_EQ(SourceFloat(voice, AL_GAIN), 0.3f);
}

TEST_F(AudioGainTest, PitchesAreClamped)
{
    SetUpSounds();
    int32_t voice = Audio_PlaySound(0, 1, true);
    const std::pair<float, float> cases[] = {{0, 0.0039f}, {1000, 256}, {1.5f, 1.5f}};
    for (auto [asked, got] : cases) {
        Audio_SoundPitch(0, asked);
        EXPECT_FLOAT_EQ(Audio_SoundGetPitch(0), got) << asked;
        EXPECT_FLOAT_EQ(SourceFloat(voice, AL_PITCH), got) << asked;
        // This comes after the source check, and the next round sets the sound's pitch again. The
        // source then shows that pitch alone: 256 in round two, not 256 times the 0.0039 last
        // given to the voice.
        Audio_SoundPitch(voice, asked);
        EXPECT_FLOAT_EQ(Audio_SoundGetPitch(voice), got) << asked;
    }
    EXPECT_FLOAT_EQ(Audio_SoundGetPitch(77), 1.0f);
}

TEST_F(AudioGainTest, StartPositionsOfSoundsStayBelowTheirLength)
{
    SetUpSounds();
    Audio_SetTrackPos(0, 1.5f);
    EXPECT_FLOAT_EQ(Audio_GetTrackPos(0), 1.5f);
    // Positions from 0 up to, but not including, the length of 2 s are taken. Too large a value
    // leaves the old 1.5, while a negative one becomes 0.
    Audio_SetTrackPos(0, 2.0f); // the length itself is refused
    EXPECT_FLOAT_EQ(Audio_GetTrackPos(0), 1.5f);
    Audio_SetTrackPos(0, -4);
    EXPECT_FLOAT_EQ(Audio_GetTrackPos(0), 0.0f);
    ConsoleLines console;
    Audio_SetTrackPos(kQueueIdBase, 1);
    EXPECT_TRUE(console.has("Error: audio_sound_set_track_position not supported on sound queues.\n"));
}

TEST_F(AudioGainTest, ALoopingStreamedVoiceWrapsItsTrackPosition)
{
    SetUpSounds();
    int32_t voice = Audio_PlaySound(1, 1, true);
    int32_t source = Audio_GetVoice(voice)->sourceIndex;
    RenderStreamed(source, 1.2);
    // Two blocks are 0.74 s, so the sound has started over at least once. Without this check a
    // position below 0.5 might just mean that the first pass was still playing.
    ASSERT_GE(Channel(source)->consumed, 2); // blocks of 0.37 s: well past the 0.5 s length
    float at = Audio_GetTrackPos(voice);
    EXPECT_GT(at, 0.0f);
    EXPECT_LT(at, 0.5f);
}
} // namespace
