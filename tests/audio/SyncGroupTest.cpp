// Sync groups: the layer limit, start requests, the block mix and layers of different lengths.
#include "tests/audio/AudioTestSupport.h"

#include "runner/audio/AudioSound.h"
#include "runner/audio/OggSyncGroup.h"
#include "runner/audio/OggSyncThread.h"

using namespace audiotest;

namespace {
// Checks how layers of a sync group are added, started and mixed. Some tests go through the Audio_
// calls with the group's thread running, while others drive a COggSyncThread by hand, so that each
// block can be read from its mix half. A hand-driven group must be prepared, given its layers,
// have their pending state made current and its mix cleared before OpenChannels mixes the first
// block.
constexpr int32_t kShort = 3000; // frames of the short layer

// A burst of tone over the first 200 frames, silence after.
std::vector<int16_t> Burst(int32_t frames)
{
    // The loud start followed by silence makes each restart of the layer visible as one onset in
    // the mix.
    std::vector<int16_t> s = datafile::sineTone(kRate, 1, frames, 1000, 0.8);
    for (int32_t i = 200; i < frames; ++i) s[size_t(i)] = 0;
    return s;
}

class SyncGroupTest : public AudioTest {
protected:
    // Sound 0: a 2 s Ogg tone; sound 1: the short burst layer; sound 2: a WAV.
    void SetUpSounds()
    {
        StartEngine();
        file_ = BuildSounds({datafile::sound("long", 102, 0), datafile::sound("short", 102, 1), datafile::sound("wav", 101, 2)},
                            {datafile::entry(datafile::oggFile(kRate, 1, datafile::sineTone(kRate, 1, kRate * 2, 440))),
                             datafile::entry(datafile::oggFile(kRate, 1, Burst(kShort))),
                             datafile::entry(datafile::wavFile(kRate, 1, datafile::sineTone(kRate, 1, kRate, 440)))});
        ASSERT_TRUE(LoadSounds(file_));
        Audio_Prepare();
    }
    SoundFile file_;
};

TEST_F(SyncGroupTest, MixBlockRampsOverTheBlockAndClamps)
{
    // In the ramp case sample i of n gets the gain g0 + (g1 - g0) * i / n, so 10000 becomes 2500
    // at i = 1 of 4 and 7500 at i = 3. The end gain itself is not reached inside the block.
    const struct {
        const char* what;
        std::vector<int16_t> samples, mix;
        float g0, g1;
        std::vector<int16_t> expected;
    } cases[] = {
        {"ramp", {10000, 10000, 10000, 10000}, {0, 0, 0, 0}, 0, 1, {0, 2500, 5000, 7500}},
        {"adds to the mix", {100, -100}, {50, 50}, 1, 1, {150, -50}},
        {"clamps high", {10000}, {30000}, 1, 1, {32767}},
        {"clamps low at -32767", {-10000}, {-30000}, 1, 1, {-32767}},
        {"truncates toward zero", {3, -3}, {0, 0}, 0.5f, 0.5f, {1, -1}},
    };
    for (const auto& c : cases) {
        std::vector<int16_t> mix = c.mix;
        // The length is given in bytes, two for each sample, so four samples pass 8.
        Ogg_MixBlock(mix.data(), c.samples.data(), int32_t(c.samples.size() * 2), c.g0, c.g1);
        EXPECT_EQ(mix, c.expected) << c.what;
    }
}

TEST_F(SyncGroupTest, TheThirtyThirdLayerIsDropped)
{
    SetUpSounds();
    int32_t group = Audio_CreateSyncGroup(false);
    EXPECT_EQ(group, 0);
    ConsoleLines console;
    for (int32_t i = 0; i < 32; ++i) EXPECT_EQ(Audio_PlayInSyncGroup(group, 0), i);
    EXPECT_FALSE(console.has("Too many"));
    // The dropped layer still answers 32, so the return value alone does not show the refusal; the
    // console line does.
    EXPECT_EQ(Audio_PlayInSyncGroup(group, 0), 32);
    EXPECT_TRUE(console.has("Too many sounds added to sync group, not adding this one.\n"));
    EXPECT_EQ(Audio_PlayInSyncGroup(group, 2), -1);
    EXPECT_TRUE(console.has("Error: cannot play uncompressed sounds in a sync group\n"));
    // An unknown group answers 0, the same number as the first layer of a real group.
    EXPECT_EQ(Audio_PlayInSyncGroup(5, 0), 0); // no such group
    Audio_DestroySyncGroup(group);
    EXPECT_EQ(COggAudio_SyncGroup(group), nullptr);
}

TEST_F(SyncGroupTest, AStartWhilePlayingIsIgnored)
{
    SetUpSounds();
    int32_t group = Audio_CreateSyncGroup(true);
    Audio_PlayInSyncGroup(group, 0);
    EXPECT_FALSE(Audio_SyncGroupIsPlaying(group));
    Audio_StartSyncGroup(group);
    EXPECT_TRUE(Audio_SyncGroupIsPlaying(group));
    COggSyncThread* g = COggAudio_SyncGroup(group);
    // The group already counts as playing once the start is requested, so the test waits for the
    // source itself before it asks a second time.
    ASSERT_TRUE(WaitFor([&] {
        ALint state = 0;
        alGetSourcei(g->source, AL_SOURCE_STATE, &state);
        return state == AL_PLAYING;
    }));
    ConsoleLines console;
    Audio_StartSyncGroup(group);
    // The refusal reaches the console through the sound tick, so the wait has to keep ticking.
    EXPECT_TRUE(WaitFor([&] {
        SoundTick();
        return console.has("(0): OggSyncThread already playing, ignoring new play request\n");
    }));
    EXPECT_GT(Audio_SyncGroupGetTrackPos(group), 0.0);
    EXPECT_EQ(Audio_SyncGroupGetTrackPos(3), -1.0);
    Audio_StopSyncGroup(group);
    EXPECT_FALSE(Audio_SyncGroupIsPlaying(group));
}

TEST_F(SyncGroupTest, AShorterLayerRestartsAtEveryMultipleOfItsLength)
{
    SetUpSounds();
    COggSyncThread g; // driven here, without its thread
    ASSERT_TRUE(g.Prepare(0, 4));
    g.loop = true;
    g.AddSound(g_Audio.sounds[0].get(), false, 0);
    g.AddSound(g_Audio.sounds[1].get(), false, 0);
    g_Audio.sounds[0]->gain = 0; // the long layer stays silent, so it is skipped
    // No thread runs here to take over the pending state, so the test does it by hand.
    for (auto& c : g.channels) c->current = c->pending;
    memset(g.MixHalf(0), 0, 2 * kOggBlockBytes);
    std::vector<int16_t> out;
    g.OpenChannels(2, true);
    const int32_t frames = kOggBlockBytes / 2;
    for (int32_t block = 0; block < 4; ++block) {
        if (block > 0) {
            // Blocks alternate between the two halves. Mixing adds to what is there, so the half
            // is cleared first or the block from two rounds ago would sound again.
            g.currentHalf = block % 2;
            memset(g.MixHalf(g.currentHalf), 0, kOggBlockBytes);
            g.MixBlocks(2, 1, g.loop);
        }
        out.insert(out.end(), g.MixHalf(g.currentHalf), g.MixHalf(g.currentHalf) + frames);
        g.position += frames;
    }
    EXPECT_EQ(g.channels[0]->consumed, 0); // the silent layer decoded nothing
    // Onsets of the bursts: the first loud frame after a quiet stretch.
    std::vector<int64_t> onsets;
    // Starting at 1000 lets the burst at frame 0 count as an onset. Within a burst the tone drops
    // below the threshold only briefly, so its zero crossings do not count as new onsets.
    int64_t quiet = 1000;
    for (size_t f = 0; f < out.size(); ++f) {
        if (std::abs(out[f]) > 3000 && quiet >= 1000) onsets.push_back(int64_t(f));
        quiet = std::abs(out[f]) > 3000 ? 0 : quiet + 1;
    }
    // The division rounds up because a burst that has begun counts even if its layer is cut off:
    // 7000 frames would give 3 onsets, at 0, 3000 and 6000.
    ASSERT_EQ(onsets.size(), size_t((out.size() + kShort - 1) / kShort));
    for (size_t i = 0; i < onsets.size(); ++i) EXPECT_NEAR(double(onsets[i]), double(i) * kShort, 64) << i;
}

TEST_F(SyncGroupTest, AFadedLayerRampsDownWithinOneBlockAndIsThenSkipped)
{
    SetUpSounds();
    COggSyncThread g;
    ASSERT_TRUE(g.Prepare(0, 4));
    g.AddSound(g_Audio.sounds[0].get(), false, 0);
    for (auto& c : g.channels) c->current = c->pending;
    memset(g.MixHalf(0), 0, 2 * kOggBlockBytes);
    g.OpenChannels(1, true);
    // The first block was opened at the old gain, so the next one has to ramp from there down to 0
    // instead of cutting off.
    g_Audio.sounds[0]->gain = 0;
    g.currentHalf = 1;
    g.position += kOggBlockBytes / 2;
    g.MixBlocks(1, 1, true);
    const int16_t* block = g.MixHalf(1);
    auto peak = [&](int32_t from, int32_t to) {
        int p = 0;
        for (int32_t i = from; i < to; ++i) p = std::max(p, std::abs(int(block[i])));
        return p;
    };
    EXPECT_GT(peak(0, 500), 8000);
    EXPECT_LT(peak(8000, 8192), 500); // the gain is below 0.025 there
    EXPECT_EQ(g.channels[0]->consumed, 1);
    // The previous block ended at gain 0, so both ends of this one are silent and the consumed
    // count stays at 1.
    g.MixBlocks(1, 1, true);
    EXPECT_EQ(g.channels[0]->consumed, 1); // now below 0.01 on both ends: skipped
}
} // namespace
