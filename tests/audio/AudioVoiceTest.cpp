// Voices: ids, faded stops, stealing by priority, missing sounds, pause and resume.
#include "tests/audio/AudioTestSupport.h"

#include "runner/audio/AudioSound.h"
#include "runner/audio/AudioVoice.h"

using namespace audiotest;
using datafile::SoundDef;

namespace {
// Drives the voice engine through its play, stop, pause and query calls, and checks the outcome
// both in the engine's voice records and in the OpenAL source behind a voice. Each test starts
// with SetUpSounds, since a play needs a started engine and loaded sounds. The loopback device
// moves only as it is rendered and no test here renders, so a voice cannot play to its end between
// two checks.
class AudioVoiceTest : public AudioTest {
protected:
    // Sound 0: a 2 s WAV; sound 1: a 2 s streamed Ogg (kind 102).
    void SetUpSounds()
    {
        StartEngine();
        // The third argument picks the AUDO entry: "ogg" takes entry 1, the second one. Both tones
        // have kRate * 2 = 44100 frames at the device's own rate.
        file_ = BuildSounds({datafile::sound("wav", 101), datafile::sound("ogg", 102, 1, "ogg.ogg")},
                            {datafile::entry(datafile::wavFile(kRate, 1, datafile::sineTone(kRate, 1, kRate * 2, 440))),
                             datafile::entry(datafile::oggFile(kRate, 1, datafile::sineTone(kRate, 1, kRate * 2, 440)))});
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(LoadSounds(file_));
        Audio_Prepare();
    }
    // The id must still answer to a voice: the lookup is used without a null test, so fetch the
    // source before stopping the sound.
    ALuint SourceOfVoice(int32_t id) { return g_Audio.sources[size_t(Audio_GetVoice(id)->sourceIndex)]; }
    // The chunks point into bytes, so a copied SoundFile would still refer to the first one's
    // buffer.
    SoundFile file_;
};

TEST_F(AudioVoiceTest, IdsRiseByOneAndNeverRepeatAcrossARestart)
{
    SetUpSounds();
    int32_t first = Audio_PlaySound(0, 1, false);
    EXPECT_GT(first, kVoiceIdBase);
    EXPECT_EQ(Audio_PlaySound(0, 1, false), first + 1);
    // With true the stop is immediate, so the voices are free for the next play without a tick.
    Audio_StopAll(true);
    EXPECT_EQ(Audio_PlaySound(0, 1, false), first + 2); // a reused voice gets a new id

    // The next pass of the restart loop starts over with every table, but not with the ids.
    Sound_ResetPass();
    // The reset emptied the tables, so the engine has to be started and the sounds loaded again.
    SetUpSounds();
    EXPECT_EQ(Audio_PlaySound(0, 1, false), first + 3);
}

TEST_F(AudioVoiceTest, FadedStopMutesAtOnceAndStopsAtTheNextTick)
{
    SetUpSounds();
    int32_t id = Audio_PlaySound(0, 1, false);
    // Taken before the stop, because the id no longer finds the voice afterwards.
    AudioVoice* voice = Audio_GetVoice(id);
    ASSERT_NE(voice, nullptr);
    ALuint source = SourceOfVoice(id);
    Audio_StopSound(id);
    // Starts at 1 so that a read that fails cannot pass for a muted source.
    ALfloat gain = 1;
    alGetSourcef(source, AL_GAIN, &gain);
    ALint state = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    EXPECT_EQ(gain, 0.0f);
    EXPECT_EQ(state, AL_PLAYING);
    EXPECT_EQ(voice->stopCounter, 1);
    EXPECT_EQ(Audio_GetVoice(id), nullptr); // a stopping voice no longer answers to its id

    // A second faded stop in between changes nothing.
    Audio_StopVoice(voice, false);
    EXPECT_EQ(voice->stopCounter, 1);
    // So low that a new play of ordinary priority ranks strictly above a voice that is stopping.
    EXPECT_FLOAT_EQ(voice->priority, -1000000000.0f);

    SoundTick();
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    EXPECT_EQ(state, AL_STOPPED);
    EXPECT_FALSE(voice->active);
    EXPECT_EQ(voice->stopCounter, 0);
}

TEST_F(AudioVoiceTest, StealingNeedsAStrictlyLowerPriorityAndTakesTheEarliest)
{
    SetUpSounds();
    std::vector<int32_t> ids;
    for (int i = 0; i < g_Audio.maxVoices; ++i) ids.push_back(Audio_PlaySound(0, 5, true));
    ASSERT_EQ(int32_t(g_Audio.voices.size()), 128);
    // Equal priority is not enough. A refusal answers -1, while a sound that does not exist
    // answers 0.
    EXPECT_EQ(Audio_PlaySound(0, 5, false), -1);
    int32_t stolen = Audio_PlaySound(0, 6, false);
    EXPECT_GT(stolen, ids.back());
    // All 128 voices had priority 5, so 6 beats each of them; index 0 shows that the first was
    // taken.
    EXPECT_EQ(Audio_GetVoice(stolen)->sourceIndex, 0);
    EXPECT_EQ(Audio_GetVoice(ids[0]), nullptr);
    EXPECT_NE(Audio_GetVoice(ids[1]), nullptr);
}

TEST_F(AudioVoiceTest, StreamedVoicesYieldOnlyToStreamedSounds)
{
    SetUpSounds();
    for (int i = 0; i < g_Audio.maxVoices; ++i) Audio_PlaySound(1, 1, true);
    // Priority 100 against 1 still fails, since sound 0 is a WAV and every voice holds a stream.
    EXPECT_EQ(Audio_PlaySound(0, 100, false), -1);
    int32_t streamed = Audio_PlaySound(1, 100, false);
    ASSERT_GT(streamed, 0);
    EXPECT_EQ(Audio_GetVoice(streamed)->sourceIndex, 0);
    Audio_StopAll(true);
}

TEST_F(AudioVoiceTest, MissingSoundsAndDisabledAudio)
{
    SetUpSounds();
    ConsoleLines log;
    EXPECT_EQ(Audio_PlaySound(7, 1, false), 0);
    EXPECT_TRUE(log.has("Error: no sound exists for soundid 7\n"));
    EXPECT_EQ(Audio_PlaySoundAt(300000, 0, 0, 0, 1, 10, 1, false, 1), 0);
    EXPECT_TRUE(log.has("Error: no sound exists for soundid 300000\n"));
    EXPECT_FALSE(Audio_IsPlaying(7));
    EXPECT_FALSE(Audio_Exists(400000 + 99999));
}

TEST_F(AudioVoiceTest, PauseResumeAndTheQueries)
{
    SetUpSounds();
    int32_t id = Audio_PlaySound(0, 1, true);
    EXPECT_TRUE(Audio_IsPlaying(id));
    EXPECT_TRUE(Audio_IsPlaying(0)); // by sound id
    EXPECT_TRUE(Audio_Exists(id));
    Audio_PauseSound(0);
    EXPECT_TRUE(Audio_IsPaused(id));
    EXPECT_TRUE(Audio_IsPlaying(id)); // a paused voice still plays
    Audio_ResumeAll();
    EXPECT_FALSE(Audio_IsPaused(id));
    Audio_StopAll(true);
    EXPECT_FALSE(Audio_IsPlaying(id));
    EXPECT_FALSE(Audio_Exists(id));
}

TEST_F(AudioVoiceTest, PlaySoundAtPlacesTheSourceInTheWorld)
{
    SetUpSounds();
    // After the position come reference distance 5, maximum distance 500 and rolloff 2, as read
    // back below.
    int32_t id = Audio_PlaySoundAt(0, 10, 20, 30, 5, 500, 2, false, 1);
    ALuint source = SourceOfVoice(id);
    ALfloat position[3] = {}, reference = 0, maximum = 0, rolloff = 0;
    ALint relative = 1;
    alGetSourcefv(source, AL_POSITION, position);
    alGetSourcef(source, AL_REFERENCE_DISTANCE, &reference);
    alGetSourcef(source, AL_MAX_DISTANCE, &maximum);
    alGetSourcef(source, AL_ROLLOFF_FACTOR, &rolloff);
    alGetSourcei(source, AL_SOURCE_RELATIVE, &relative);
    EXPECT_EQ(position[0], 10);
    EXPECT_EQ(position[2], 30);
    EXPECT_EQ(reference, 5);
    EXPECT_EQ(maximum, 500);
    EXPECT_EQ(rolloff, 2);
    EXPECT_EQ(relative, AL_FALSE);
    // A plain play afterwards on the same voice is relative to the listener again.
    Audio_StopAll(true);
    // The source still carries the world placement of the earlier play, so a plain play has to set
    // the relative flag itself.
    id = Audio_PlaySound(0, 1, false);
    alGetSourcei(SourceOfVoice(id), AL_SOURCE_RELATIVE, &relative);
    EXPECT_EQ(relative, AL_TRUE);
}

TEST_F(AudioVoiceTest, ChannelCountRoundsUpToFour)
{
    SetUpSounds();
    // 5 goes up to 8 and 1 to 4, while multiples of four stay. The 128 case comes last so that the
    // call after the loop asks for the count already set.
    struct Case {
        int32_t asked, sources;
    } cases[] = {{5, 8}, {1, 4}, {8, 8}, {128, 128}};
    for (const Case& c : cases) {
        Audio_SetChannelNum(c.asked);
        EXPECT_EQ(g_Audio.sourceCount, c.sources) << c.asked;
        EXPECT_EQ(int32_t(g_Audio.sources.size()), c.sources);
        EXPECT_EQ(g_Audio.maxVoices, c.sources);
    }
    ConsoleLines log;
    Audio_SetChannelNum(128);
    EXPECT_FALSE(log.has("Audio setting channel count"));
}
} // namespace
