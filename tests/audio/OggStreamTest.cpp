// Streaming threads: which thread serves a source, commands within one cycle, formats, logs, and a
// whole streamed tone rendered on the loopback device.
#include "tests/audio/AudioTestSupport.h"

#include "runner/audio/AudioState.h"
#include "runner/audio/AudioSound.h"
#include "runner/audio/AudioVoice.h"

using namespace audiotest;

namespace {
class OggStreamTest : public AudioTest {
protected:
    // Sound 0: a streamed (kind 102) tone of `seconds` with `channels`.
    void SetUpTone(double seconds, int32_t channels = 1, std::vector<uint8_t>* edit = nullptr)
    {
        StartEngine();
        std::vector<uint8_t> ogg = datafile::oggFile(kRate, channels, datafile::sineTone(kRate, channels, int32_t(seconds * kRate), 441, 0.6));
        if (edit) {
            // A noisy tone spans many pages; one damaged byte in the middle drops a page: a hole in the stream.
            ogg = datafile::oggFile(kRate, channels, datafile::noisyTone(kRate, channels, int32_t(seconds * kRate), 441));
            ogg[ogg.size() / 2] ^= 0xFF;
            *edit = ogg;
        }
        file_ = BuildSounds({datafile::sound("tone", 102, 0, "tone.ogg")}, {datafile::entry(ogg)});
        ASSERT_TRUE(LoadSounds(file_));
        Audio_Prepare();
    }
    SoundFile file_;
};

TEST_F(OggStreamTest, SourceIsServedByThreadModFourAsChannelDivFour)
{
    StartEngine();
    for (int32_t s : {0, 1, 2, 3, 4, 5, 126, 127}) {
        int32_t channel = -1;
        COggThread* thread = COggAudio_GetThread(s, &channel);
        ASSERT_NE(thread, nullptr) << s;
        EXPECT_EQ(thread, g_Audio.ogg.threads[size_t(s % 4)].get());
        EXPECT_EQ(thread->firstSource, s % 4);
        EXPECT_EQ(channel, s / 4);
        EXPECT_EQ(thread->channels[size_t(channel)]->sourceIndex, s);
        EXPECT_EQ(thread->channels[size_t(channel)]->source, g_Audio.sources[size_t(s)]);
    }
    EXPECT_EQ(g_Audio.ogg.threads[0]->channels.size(), 32u);
}

TEST_F(OggStreamTest, PlayAndStopInOneFrameEndTheVoiceAtTheNextUpdate)
{
    SetUpTone(1.0);
    int32_t id = Audio_PlaySound(0, 1, false);
    AudioVoice* voice = Audio_GetVoice(id);
    ASSERT_NE(voice, nullptr);
    Audio_StopVoice(voice, true); // replaces the play before the thread has seen it
    EXPECT_TRUE(voice->active);
    ASSERT_TRUE(WaitFor([&] { return !ChannelActive(voice->sourceIndex); }));
    EXPECT_EQ(Channel(voice->sourceIndex)->state, 0);
    Audio_Tick();
    EXPECT_FALSE(voice->active);
}

TEST_F(OggStreamTest, StopThenSeekInOneCycleSeeksAndASeekOnAnIdleChannelIsDropped)
{
    SetUpTone(3.0);
    int32_t id = Audio_PlaySound(0, 1, false);
    AudioVoice* voice = Audio_GetVoice(id);
    int32_t channel = 0;
    COggThread* thread = COggAudio_GetThread(voice->sourceIndex, &channel);
    ASSERT_TRUE(WaitFor([&] {
        ALint queued = 0;
        alGetSourcei(g_Audio.sources[size_t(voice->sourceIndex)], AL_BUFFERS_QUEUED, &queued);
        return queued == 2;
    }));
    uint32_t cycles = 0;
    {
        // Both commands inside one cycle: the thread cannot take its snapshot between them.
        std::lock_guard<std::mutex> hold(thread->lock);
        SOggChannel& c = *thread->channels[size_t(channel)];
        c.command = kOggStop;
        c.command |= kOggSeek;
        c.startPosition = 2.5f;
        EXPECT_EQ(c.command, 0x18);
        cycles = thread->cycles;
    }
    // The cycle after the next snapshot has done whatever the command asked.
    ASSERT_TRUE(WaitFor([&] {
        std::lock_guard<std::mutex> hold(thread->lock);
        return thread->cycles >= cycles + 2;
    }));
    // A seek plays on from 2.5 s: about half a second is left, where a stop would have ended it at once.
    std::vector<int16_t> out = RenderStreamed(voice->sourceIndex, 1.5);
    auto [first, last] = LoudSpan(out);
    EXPECT_GE(first, 0);
    EXPECT_NEAR(double(last - first) / kRate, 0.5, 0.1);
    ASSERT_TRUE(WaitFor([&] { return !ChannelActive(voice->sourceIndex); }));

    // The channel is idle now: a seek alone is dropped and starts nothing.
    COggAudio_SeekSound(voice->sourceIndex, 1.0f);
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    EXPECT_FALSE(ChannelActive(voice->sourceIndex));
    ALint state = 0;
    alGetSourcei(g_Audio.sources[size_t(voice->sourceIndex)], AL_SOURCE_STATE, &state);
    EXPECT_NE(state, AL_PLAYING);
}

TEST_F(OggStreamTest, MonoIsQueuedAsMono16AndMoreChannelsAsStereo16)
{
    struct Case {
        int32_t channels, bufferChannels;
    } cases[] = {{1, 1}, {2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channels);
        SetUpTone(0.5, c.channels);
        int32_t id = Audio_PlaySound(0, 1, true);
        int32_t source = Audio_GetVoice(id)->sourceIndex;
        ALuint name = g_Audio.sources[size_t(source)];
        ASSERT_TRUE(WaitFor([&] {
            ALint queued = 0;
            alGetSourcei(name, AL_BUFFERS_QUEUED, &queued);
            return queued == 2;
        }));
        for (ALuint buffer : Channel(source)->buffers) {
            ALint channels = 0, bits = 0;
            alGetBufferi(buffer, AL_CHANNELS, &channels);
            alGetBufferi(buffer, AL_BITS, &bits);
            EXPECT_EQ(channels, c.bufferChannels);
            EXPECT_EQ(bits, 16);
        }
        Sound_ResetPass();
    }
}

TEST_F(OggStreamTest, ThreadErrorsArePrintedByTheMainThreadAtTheNextUpdate)
{
    std::vector<uint8_t> damaged;
    SetUpTone(3.0, 1, &damaged);
    ConsoleLines log;
    int32_t id = Audio_PlaySound(0, 1, false);
    int32_t source = Audio_GetVoice(id)->sourceIndex;
    bool seen = WaitFor([&] {
        RenderStreamed(source, 0.05);
        Audio_Tick();
        return log.has("ov_read error: ");
    }, 5.0);
    ASSERT_TRUE(seen) << log.text();
    std::string prefix = "(" + std::to_string(source % 4) + "): ";
    EXPECT_NE(log.text().find(prefix), std::string::npos) << log.text();
    EXPECT_LT(log.text().find(prefix), log.text().find("ov_read error: "));
    EXPECT_TRUE(log.allOnMainThread());
}

TEST_F(OggStreamTest, StreamedToneSoundsForItsFullLengthThenTheVoiceEnds)
{
    SetUpTone(3.0);
    int32_t id = Audio_PlaySound(0, 1, false);
    AudioVoice* voice = Audio_GetVoice(id);
    int32_t source = voice->sourceIndex;
    std::vector<int16_t> out = RenderStreamed(source, 3.6);
    auto [first, last] = LoudSpan(out);
    ASSERT_GE(first, 0) << StreamState(source);
    // Loud from the start to 3 s, with no gap where a block boundary lies, and silent after.
    EXPECT_LT(first, kRate / 100 + 100) << StreamState(source);
    EXPECT_NEAR(double(last - first) / kRate, 3.0, 0.02);
    int64_t quietRun = 0, longestQuiet = 0;
    for (int64_t f = first; f <= last; ++f) {
        quietRun = std::abs(out[size_t(2 * f)]) < 50 ? quietRun + 1 : 0;
        longestQuiet = std::max(longestQuiet, quietRun);
    }
    EXPECT_LT(longestQuiet, 20); // a sine at 441 Hz crosses zero, it does not stop
    ASSERT_TRUE(WaitFor([&] { return !ChannelActive(source); }));
    EXPECT_TRUE(voice->active);
    Audio_Tick();
    EXPECT_FALSE(voice->active);
}

TEST_F(OggStreamTest, ShutdownJoinsEveryThread)
{
    SetUpTone(1.0);
    for (int i = 0; i < 8; ++i) Audio_PlaySound(0, 1, true);
    ASSERT_EQ(g_Audio.ogg.threads.size(), 4u);
    for (auto& thread : g_Audio.ogg.threads) EXPECT_TRUE(thread->started);
    Sound_StopHardware();
    EXPECT_TRUE(g_Audio.ogg.threads.empty());
    EXPECT_TRUE(g_Audio.sources.empty());
}
} // namespace
