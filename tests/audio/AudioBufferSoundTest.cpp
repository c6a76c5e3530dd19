// Buffer sounds, play queues and their events, and recorders on a capture seam.
#include "tests/audio/AudioTestSupport.h"

#include <cstring>

#include "runner/audio/AudioBufferSound.h"
#include "runner/audio/AudioRecorder.h"
#include "runner/audio/AudioSound.h"
#include "runner/audio/AudioVoice.h"
#include "runner/core/ErrorReport.h"
#include "runner/ds/buffer/BufferTable.h"

using namespace audiotest;

namespace {
// Checks sounds and play queues made from script buffers, and recorders fed by fake capture
// callbacks. The tests start the engine, drive it with SoundTick, then read back posted events,
// console lines and each buffer's use count. That count links sounds, queues and buffers: making a
// sound or queueing an entry raises it, and freeing or finishing lowers it. The recorder tests
// work through kFakeCapture, whose counters are globals that outlive a test, so a test sets the
// ones it reads.
class AudioBufferSoundTest : public AudioTest {
protected:
    void TearDown() override
    {
        // The base teardown runs while the buffers and the capture seam still exist, because
        // sounds hold buffers in use and recorders call through the seam.
        AudioTest::TearDown();
        Async_ResetRequests();
        Buffer_ResetTable();
        AudioRecorder_SetCaptureTestSeam(nullptr);
    }
    // A buffer of `bytes` bytes holding a loud square wave, all of it used.
    int32_t MakeBuffer(int32_t bytes, bool u8)
    {
        int32_t index = Buffer_Create(bytes, 1, 1);
        IBuffer* b = Buffer_Get(index);
        // Unsigned 8-bit samples swing 92 either side of the 128 midpoint, switching every 20
        // bytes, which is 200 Hz at 8000 samples a second. The 16-bit form alternates between
        // 0x4040 and 0.
        for (int32_t i = 0; i < bytes; ++i) b->data[i] = u8 ? uint8_t((i / 20) % 2 ? 220 : 36) : uint8_t(i % 4 < 2 ? 0x40 : 0);
        // The bytes are written straight into the data, so the used size must be set by hand;
        // sounds are measured by it and not by the allocated size.
        b->usedSize = bytes;
        return index;
    }
};

TEST_F(AudioBufferSoundTest, CreationChecksAndLengths)
{
    StartEngine();
    int32_t u8 = MakeBuffer(8000, true);
    int32_t s16 = MakeBuffer(44100, false);
    int32_t empty = Buffer_Create(16, 1, 1);
    // Sixteen bytes are allocated but none used, which has to be refused like missing data.
    Buffer_Get(empty)->usedSize = 0;
    // Length is bytes / sample size / channels / rate: 44100 bytes of s16 stereo give 11025
    // frames, 0.25 s. A length of 0 takes the rest of the buffer, a negative offset counts as 0,
    // and rates are held to 1000 to 48000, so 8000 bytes at rate 500 last 8 s. In "wrapping end",
    // 100 + INT32_MAX does not fit in 32 bits and must still be refused.
    const struct {
        const char* what;
        int32_t buffer, format, rate, offset, length, layout;
        bool made;
        float seconds;
        int32_t usedRate;
        const char* message;
    } cases[] = {
        {"u8 stereo", u8, 1, 8000, 0, 0, 1, true, 0.5f, 8000, nullptr},
        {"s16 mono", s16, 4, 44100, 0, 0, 0, true, 0.5f, 44100, nullptr},
        {"s16 stereo", s16, 4, 44100, 0, 0, 1, true, 0.25f, 44100, nullptr},
        {"3d is mono", s16, 4, 44100, 0, 0, 2, true, 0.5f, 44100, nullptr},
        {"rate 500", u8, 1, 500, 0, 0, 0, true, 8.0f, 1000, nullptr},
        {"rate 96000", u8, 1, 96000, 0, 0, 0, true, 8000.0f / 48000, 48000, nullptr},
        {"offset -10, length 0", u8, 1, 8000, -10, 0, 0, true, 1.0f, 8000, nullptr},
        {"a range", u8, 1, 8000, 4000, 2000, 0, true, 0.25f, 8000, nullptr},
        {"format 2", u8, 2, 8000, 0, 0, 0, false, 0, 0, "audio_create_buffer_sound: unsupported format (use buffer_u8,buffer_s16)"},
        {"no buffer", 99, 1, 8000, 0, 0, 0, false, 0, 0, "audio_create_buffer_sound: Invalid buffer id: 99\n"},
        {"empty", empty, 1, 8000, 0, 0, 0, false, 0, 0, "not queueing data, buffer"},
        {"layout 3", u8, 1, 8000, 0, 0, 3, false, 0, 0, "channels should be audio_mono, audio_stereo, or audio_3d"},
        {"too long", u8, 1, 8000, 7000, 2000, 0, false, 0, 0, "not enough data in buffer to create sound with offset 7000 length 2000"},
        {"wrapping end", u8, 1, 8000, 100, INT32_MAX, 0, false, 0, 0, "not enough data"},
        {"negative length", u8, 1, 8000, 100, -50, 0, false, 0, 0, "not enough data"},
        {"offset past the end", u8, 1, 8000, 9000, 0, 0, false, 0, 0, "not enough data"},
    };
    for (const auto& c : cases) {
        ConsoleLines console;
        // Cleared per row, so that a message left by an earlier refusal cannot satisfy this one.
        g_Core.errorDisplay.lastError.clear();
        int32_t id = Audio_CreateBufferSound(c.buffer, c.format, c.rate, c.offset, c.length, c.layout);
        if (!c.made) {
            EXPECT_EQ(id, -1) << c.what;
            // Some refusals print to the console and others are raised as errors, so either place
            // counts.
            bool shown = console.has(c.message) || g_Core.errorDisplay.lastError.find(c.message) != std::string::npos;
            EXPECT_TRUE(shown) << c.what;
            continue;
        }
        ASSERT_GE(id, kBufferSoundIdBase) << c.what;
        AudioSoundAsset* sound = Audio_GetSound(id);
        EXPECT_NEAR(Audio_SoundLength(id), c.seconds, 1e-4) << c.what;
        EXPECT_EQ(sound->sampleRate, c.usedRate) << c.what;
        EXPECT_EQ(sound->gain, 1.0f);
        // Freed on each pass, so no row leaves the shared buffers in use for the next.
        Audio_FreeBufferSound(id);
    }
}

TEST_F(AudioBufferSoundTest, BufferSoundsHoldTheirBufferInUse)
{
    StartEngine();
    int32_t buffer = MakeBuffer(800, true);
    int32_t a = Audio_CreateBufferSound(buffer, 1, 8000, 0, 0, 0);
    int32_t b = Audio_CreateBufferSound(buffer, 1, 8000, 0, 400, 0);
    // Sounds made one after the other take neighbouring slots, and each counts as a user of the
    // buffer even when their ranges overlap.
    EXPECT_EQ(b, a + 1);
    EXPECT_EQ(Buffer_Get(buffer)->useCount, 2);
    EXPECT_EQ(Audio_FreeBufferSound(a), 1);
    // A second free finds nothing and answers 0; it must not lower the count again, which would
    // drop b's hold on the buffer.
    EXPECT_EQ(Audio_FreeBufferSound(a), 0);
    EXPECT_EQ(Buffer_Get(buffer)->useCount, 1);
    EXPECT_EQ(Audio_CreateBufferSound(buffer, 1, 8000, 0, 0, 0), a); // the slot is reused
}

TEST_F(AudioBufferSoundTest, AQueueReportsEachBufferInTheOrderTheyFinish)
{
    StartEngine();
    ConsoleLines console;
    int32_t queue = Audio_CreatePlayQueue(1, 8000, 0);
    EXPECT_EQ(queue, kQueueIdBase);
    EXPECT_TRUE(console.has("create queue 200000\n"));
    // 400 bytes of u8 mono at 8000 Hz last 50 ms each.
    int32_t buffers[3] = {MakeBuffer(400, true), MakeBuffer(400, true), MakeBuffer(400, true)};
    int32_t voice = -1;
    for (int32_t b : buffers) {
        int32_t v = Audio_QueueSound(queue, b, 0, 0);
        if (voice < 0) voice = v;
        EXPECT_EQ(v, voice); // one voice plays the whole queue
    }
    EXPECT_EQ(Buffer_Get(buffers[0])->useCount, 1);
    SoundTick();
    EXPECT_TRUE(PostedEvents().empty()); // queueing does not start it
    int32_t playing = Audio_PlaySound(queue, 1, false);
    EXPECT_GT(playing, voice); // the queue's voice, under a new id
    EXPECT_EQ(Audio_GetVoice(playing)->sourceIndex, 0);
    EXPECT_EQ(Audio_PlaySound(queue, 1, false), -1); // already playing
    // Ten rounds of 50 ms are well over the 150 ms queued, so a queue that stalls ends the loop
    // and fails the count below instead of hanging.
    for (int i = 0; i < 10 && PostedEvents().size() < 3; ++i) {
        loopback_.render(kRate / 20); // each sound is 50 ms
        SoundTick();
    }
    std::vector<Posted> events = PostedEvents();
    ASSERT_EQ(events.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(events[i].subtype, 74);
        EXPECT_EQ(MapReal(events[i].map, "queue_id"), double(queue));
        EXPECT_EQ(MapReal(events[i].map, "buffer_id"), double(buffers[i]));
        // 0 marks a buffer that played to its end; freeing the queue early reports 1.
        EXPECT_EQ(MapReal(events[i].map, "queue_shutdown"), 0.0);
        EXPECT_EQ(Buffer_Get(buffers[i])->useCount, 0);
    }
    EXPECT_TRUE(g_Audio.bufferSounds[0] == nullptr && g_Audio.bufferSounds[2] == nullptr);
}

TEST_F(AudioBufferSoundTest, FreeingAQueueReportsWhatIsLeftAsShutDown)
{
    StartEngine();
    int32_t queue = Audio_CreatePlayQueue(4, 8000, 1);
    int32_t buffer = MakeBuffer(4000, false);
    Audio_QueueSound(queue, buffer, 0, 0);
    // The same buffer may be queued twice; each entry holds its own use and gets its own event.
    Audio_QueueSound(queue, buffer, 0, 0);
    EXPECT_EQ(Buffer_Get(buffer)->useCount, 2);
    EXPECT_EQ(Audio_FreePlayQueue(queue), 1);
    EXPECT_EQ(Audio_FreePlayQueue(queue), 0);
    std::vector<Posted> events = PostedEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(MapReal(events[1].map, "queue_shutdown"), 1.0);
    EXPECT_EQ(Buffer_Get(buffer)->useCount, 0);
    EXPECT_EQ(Audio_QueueSound(queue, buffer, 0, 0), -1);
}

// Two capture devices whose waiting sample count the test sets; the closes are counted.
int32_t g_Waiting = 0;
// Its address is the handle for every opened device, so the handle is never null and both devices
// share it. The other callbacks ignore it.
int32_t g_Opened = 0;
int32_t g_Closed = 0;
// The device names form one string with a null after each name and an empty name at the end.
// Lambdas without captures convert to plain function pointers, which is why their state lives in
// globals.
const AudioCaptureOps kFakeCapture = {
    [] { return "mic one\0mic two\0\0"; },
    [](const char*, int32_t, int32_t, int32_t) -> void* { return &++g_Opened; },
    [](void*) {},
    [](void*) {},
    [](void*) { ++g_Closed; },
    [](void*) { return g_Waiting; },
    [](void*, void* out, int32_t samples) {
        // Samples are 16 bits wide, hence two bytes for each.
        memset(out, 0x11, size_t(samples) * 2);
        // Reading drains the device, so the next tick finds nothing waiting.
        g_Waiting = 0;
    },
};

TEST_F(AudioBufferSoundTest, RecordersPostOnlyMoreThanATenthOfASecond)
{
    StartEngine();
    AudioRecorder_SetCaptureTestSeam(&kFakeCapture);
    ConsoleLines console;
    EXPECT_EQ(Audio_EnumerateRecorders(), 2);
    // Two devices make 0 and 1 valid. Index 2 and index 3 both answer -1 but with different
    // messages.
    EXPECT_EQ(Audio_GetRecorderInfo(2), -1);
    EXPECT_TRUE(console.has("audio_get_recorder_info: device 2 no longer attached\n"));
    EXPECT_EQ(Audio_GetRecorderInfo(3), -1);
    EXPECT_TRUE(console.has("audio_get_recorder_info: device 3 not available\n"));
    EXPECT_EQ(MapText(Audio_GetRecorderInfo(1), "name"), "mic two");

    int32_t recorder = Audio_StartRecording(1);
    // Recorder ids are not device indices: device 1 gets recorder 0 as the first to start.
    EXPECT_EQ(recorder, 0);
    EXPECT_EQ(Audio_StartRecording(1), -1);
    EXPECT_TRUE(console.has("audio_start_recording: device 1 already recording\n"));
    // Exactly 1600 waiting samples post nothing; one more does, and 1601 samples make 3202 bytes.
    g_Waiting = 1600;
    SoundTick();
    EXPECT_TRUE(PostedEvents().empty());
    g_Waiting = 1601;
    SoundTick();
    std::vector<Posted> events = PostedEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].subtype, 73);
    EXPECT_EQ(MapReal(events[0].map, "data_len"), 3202.0);
    EXPECT_EQ(MapReal(events[0].map, "channel_index"), 0.0);
    IBuffer* data = Buffer_Get(events[0].buffer);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->usedSize, 3202);
    // The last byte shows that the whole block was filled.
    EXPECT_EQ(data->data[3201], 0x11);

    EXPECT_EQ(Audio_StopRecording(recorder), 0);
    EXPECT_EQ(Audio_StopRecording(recorder), -1);
    EXPECT_TRUE(console.has("audio_stop_recording : recorder 0 is not currently recording\n"));
}

TEST_F(AudioBufferSoundTest, APassResetClosesEveryRecordingDeviceOnceWithOrWithoutTheSoundDevice)
{
    for (bool noDevice : {false, true}) {
        SCOPED_TRACE(noDevice ? "no sound device" : "a sound device");
        StartEngine(false, noDevice);
        AudioRecorder_SetCaptureTestSeam(&kFakeCapture);
        ASSERT_EQ(Audio_EnumerateRecorders(), 2);
        ASSERT_EQ(Audio_StartRecording(0), 0);
        ASSERT_EQ(Audio_StartRecording(1), 1);
        // Zeroed after both devices are open, so that only closes made by the reset count; a total
        // of 2 rules out closing one twice.
        g_Closed = 0;
        Sound_ResetPass();
        EXPECT_EQ(g_Closed, 2);
        EXPECT_TRUE(g_Audio.recorders.empty() && g_Audio.recorderNames.empty());
        EXPECT_FALSE(g_Audio.hardware);
        EXPECT_FALSE(g_Audio.listener);
    }
}
} // namespace
