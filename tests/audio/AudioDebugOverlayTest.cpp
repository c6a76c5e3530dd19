// The audio overlay: what it asks the overlay to draw, and the flags word it sets.
#include "tests/audio/AudioTestSupport.h"

#include "runner/audio/AudioDebugOverlay.h"
#include "runner/audio/AudioVoice.h"
#include "runner/audio/OggSyncGroup.h"

using namespace audiotest;

namespace {
// Checks the audio debug overlay without a screen. A canvas made of callbacks appends every text
// and rectangle to a list of records, and the tests compare that list with the output they expect.
// The list belongs to the fixture and is reached through the canvas's user pointer, so draws add
// up within a test until it is cleared.
struct Call {
    bool text;
    float x, y;
    uint32_t colour;
    std::string what;
};

class AudioDebugOverlayTest : public AudioTest {
protected:
    DebugOverlayCanvas Canvas()
    {
        DebugOverlayCanvas c;
        // The callbacks capture nothing, so this pointer is their way to the list; the canvas must
        // not outlive the fixture.
        c.user = &calls_;
        c.DebugOverlay_Printf = [](void* u, float x, float y, uint32_t, uint32_t colour, const char* text) {
            static_cast<std::vector<Call>*>(u)->push_back({true, x, y, colour, text});
        };
        c.DebugOverlay_DrawRect = [](void* u, float x, float y, float, float, uint32_t colour) {
            static_cast<std::vector<Call>*>(u)->push_back({false, x, y, colour, ""});
        };
        // Ten units per character keeps widths predictable: eight letters give 80, which takes the
        // second column from x 10 to x 90.
        c.DebugOverlay_TextWidth = [](void*, const char* text) { return float(strlen(text) * 10); };
        c.lineHeight = 12;
        return c;
    }
    std::vector<Call> calls_;
};

TEST_F(AudioDebugOverlayTest, OnlyPlayingSourcesGetALine)
{
    StartEngine();
    SoundFile f = BuildSounds({datafile::sound("tone")},
                              {datafile::entry(datafile::wavFile(kRate, 1, datafile::sineTone(kRate, 1, kRate, 440)))});
    ASSERT_TRUE(LoadSounds(f));
    Audio_Prepare();
    Audio_DebugOverlay(Canvas());
    EXPECT_TRUE(calls_.empty());

    int32_t voice = Audio_PlaySound(0, 1, true);
    Audio_DebugOverlay(Canvas());
    // Stops the test here on a short list, because the lines below index up to element 6.
    ASSERT_GE(calls_.size(), 7u);
    EXPECT_TRUE(calls_[0].text);
    EXPECT_EQ(calls_[0].x, 10);
    EXPECT_EQ(calls_[0].y, 100);
    EXPECT_EQ(calls_[0].what, std::to_string(Audio_VoiceSource(Audio_GetVoice(voice))));
    EXPECT_EQ(calls_[1].x, 90); // one "MMMMMMMM" further
    EXPECT_EQ(calls_[4].what, "65536"); // gain 1
    EXPECT_EQ(calls_[5].what.size(), 8u); // the sample offset in hex
    EXPECT_FALSE(calls_[6].text);    // the buffer's bar
    EXPECT_EQ(calls_[6].colour, 0xFFFFFFFFu);
}

TEST_F(AudioDebugOverlayTest, FlagsWordAndTheSyncGroupPanel)
{
    StartEngine();
    // Starts with other bits set, so the 16 that follows shows that they are cleared and not kept.
    uint32_t flags = 0xFF;
    Audio_SetDebug(true, &flags);
    EXPECT_EQ(flags, 16u);
    Audio_SetDebug(false, &flags);
    EXPECT_EQ(flags, 0u);

    Audio_SyncGroupDebug(-1, &flags);
    EXPECT_EQ(flags, 0u);
    Audio_DrawSyncGroupDebug(Canvas());
    EXPECT_TRUE(calls_.empty());

    Audio_SyncGroupDebug(3, &flags); // names no group
    EXPECT_EQ(flags, 32u);
    Audio_DrawSyncGroupDebug(Canvas());
    ASSERT_EQ(calls_.size(), 1u);
    EXPECT_EQ(calls_[0].what, "Audio Sync Count 0");

    // Without this the line drawn above would still be in the list, and the next size would be 3.
    calls_.clear();
    int32_t group = Audio_CreateSyncGroup(false);
    Audio_SyncGroupDebug(group, &flags);
    Audio_DrawSyncGroupDebug(Canvas());
    ASSERT_EQ(calls_.size(), 2u); // nothing queued, no layers
    EXPECT_EQ(calls_[0].what, "Audio Sync Count 1 Debug 0, 0 channels, 0 fails");
    EXPECT_EQ(calls_[1].what, "0 buffers queued");
    EXPECT_EQ(calls_[1].y, 124);
}
} // namespace
