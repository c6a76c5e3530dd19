// SOND and AUDO into the sound tables: the kinds, the id ranges, the look-ups and bad offsets.
#include "tests/audio/AudioTestSupport.h"

#include <vorbis/vorbisfile.h>

#include "runner/audio/AudioSound.h"
#include "runner/audio/OggChannel.h"
#include "runner/audio/OggDecode.h"

using namespace audiotest;
using datafile::AudioEntryDef;
using datafile::SoundDef;

namespace {
// Builds small SOND and AUDO images in memory, loads them into the sound table and checks what
// each slot ends up holding. Work is split in two steps: loading fills slots, names and data
// pointers, and Audio_Prepare then makes OpenAL buffers or probes streams. Tests of ids and names
// therefore stop after the load, while those of buffers and lengths need both steps. Damaged
// counts, offsets and lengths should end in an empty slot, null data or buffer 0, with the rest of
// the table still usable. The ogg memory callbacks are tested directly, with no engine.
class AudioChunksTest : public AudioTest {};

// One channel of 16-bit samples, so the decoded size is twice the frame count.
std::vector<uint8_t> Wav(int32_t frames, int32_t rate = kRate) { return datafile::wavFile(rate, 1, datafile::sineTone(rate, 1, frames, 440)); }
std::vector<uint8_t> Ogg(int32_t frames, int32_t channels = 1)
{
    return datafile::oggFile(kRate, channels, datafile::sineTone(kRate, channels, frames, 440));
}

TEST_F(AudioChunksTest, EachKindIsPreparedAsItsTableSays)
{
    StartEngine();
    const int32_t frames = 5000;
    // One row for each sound kind. 101 and 104 load WAV data into a buffer, 103 decodes ogg data
    // into one, 102 stays compressed in memory, and 100 is streamed from its file. The flags are
    // what the prepared sound should report.
    struct Case {
        uint32_t kind;
        bool wavData;
        bool buffer, streamedFromFile, compressed, decoded;
        int64_t alSize; // expected AL_SIZE of the buffer (0: not checked)
    } cases[] = {
        {101, true, true, false, false, false, frames * 2},
        {102, false, false, false, true, false, 0},
        {103, false, true, false, false, true, frames * 2},
        {100, false, false, true, true, false, 0},
        {104, true, true, false, false, false, frames * 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // A new capture for each kind, as the missing "Decoding ogg" line is checked too.
        ConsoleLines log;
        SoundFile f = BuildSounds({datafile::sound("snd", c.kind, 0, "snd.ogg")}, {datafile::entry(c.wavData ? Wav(frames) : Ogg(frames))});
        ASSERT_TRUE(LoadSounds(f));
        Audio_Prepare();
        EXPECT_TRUE(log.has("Audio_Load()\n"));
        EXPECT_TRUE(log.has("Audio_WAVs()\n"));
        EXPECT_EQ(log.has("Decoding ogg snd.ogg ...\n"), c.decoded);
        AudioSoundAsset* s = Audio_GetSound(0);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->streamedFromFile, c.streamedFromFile);
        EXPECT_EQ(s->compressed, c.compressed);
        // Both 0 and kNoAlBuffer mean that there is no buffer, so they are ruled out before OpenAL
        // is asked about the name.
        EXPECT_EQ(s->alBuffer != 0 && s->alBuffer != kNoAlBuffer && alIsBuffer(s->alBuffer), c.buffer);
        if (c.alSize) {
            ALint size = 0;
            alGetBufferi(s->alBuffer, AL_SIZE, &size);
            // 5000 mono frames of 16 bits take 10000 bytes.
            EXPECT_EQ(size, c.alSize);
        }
        if (c.kind == 102 || c.kind == 103) {
            EXPECT_EQ(s->compressedSize, int32_t(s->dataSize));
        }
        // The next kind reuses slot 0, so the table is emptied and the hardware started again
        // between rows.
        Audio_FreeSounds();
        Sound_StartHardware(false, true);
    }
}

TEST_F(AudioChunksTest, DecodedBufferHoldsTheWholeStreamInItsChannelLayout)
{
    StartEngine();
    for (int32_t channels : {1, 2}) {
        SCOPED_TRACE(channels);
        std::vector<uint8_t> ogg = Ogg(7777, channels);
        SoundFile f = BuildSounds({datafile::sound("a", 103, 0, "a.ogg")}, {datafile::entry(ogg)});
        ASSERT_TRUE(LoadSounds(f));
        Audio_Prepare();
        // What vorbisfile says the stream holds.
        OggVorbis_File vf;
        // vorbisfile gets the same bytes through a memory FILE. ov_open takes the FILE over and
        // ov_clear closes it, so there is no fclose here.
        FILE* memory = fmemopen(ogg.data(), ogg.size(), "rb");
        ASSERT_EQ(ov_open(memory, &vf, nullptr, 0), 0);
        // The total counts samples per channel, so it is 7777 for mono and stereo alike.
        ogg_int64_t total = ov_pcm_total(&vf, -1);
        ov_clear(&vf);
        ALint size = 0, bufferChannels = 0;
        alGetBufferi(Audio_GetSound(0)->alBuffer, AL_SIZE, &size);
        alGetBufferi(Audio_GetSound(0)->alBuffer, AL_CHANNELS, &bufferChannels);
        EXPECT_EQ(total, 7777);
        // Two bytes per sample and channel: 15554 for mono, 31108 for stereo. A smaller size would
        // mean that decoding stopped early.
        EXPECT_EQ(size, total * 2 * channels);
        EXPECT_EQ(bufferChannels, channels);
    }
}

TEST_F(AudioChunksTest, IdsResolveOnlyInsideTheirOwnTable)
{
    StartEngine();
    SoundFile f = BuildSounds({datafile::sound("a"), datafile::emptySound(), datafile::sound("b")}, {datafile::entry(Wav(100))});
    ASSERT_TRUE(LoadSounds(f));
    // Slot 1 is empty and 3 is one past the end. The ids from 100000 up lie beyond this table;
    // 200000, for one, is where play queue ids start. Nothing has been created there, so none of
    // them may resolve or read outside the table.
    struct Case {
        int32_t id;
        bool found;
    } cases[] = {{0, true}, {1, false}, {2, true}, {3, false}, {-1, false}, {99999, false},
                 {100000, false}, {200000, false}, {300000, false}, {400001, false}};
    for (const Case& c : cases) EXPECT_EQ(Audio_GetSound(c.id) != nullptr, c.found) << c.id;
    EXPECT_EQ(Audio_SoundNameAt(1), nullptr); // an empty slot has no name either
    EXPECT_STREQ(Audio_GetName(2), "b");
    // Audio_GetName always has text to give, unlike Audio_SoundNameAt, which answers null for an
    // empty slot.
    EXPECT_STREQ(Audio_GetName(3), "<undefined>");
}

TEST_F(AudioChunksTest, NamesLookUpTheLaterOfTwoAndEverySoundIsGroupZeroWithoutGroups)
{
    StartEngine();
    SoundDef other = datafile::sound("dup");
    other.audioGroup = 3; // no AGRP chunk: ignored
    SoundFile f = BuildSounds({datafile::sound("dup"), datafile::sound("x"), other}, {datafile::entry(Wav(100))});
    ASSERT_TRUE(LoadSounds(f));
    // Both slot 0 and slot 2 are named "dup", and the higher index wins.
    EXPECT_EQ(Audio_FindSoundIndex("dup"), 2);
    EXPECT_EQ(Audio_FindSoundIndex("x"), 1);
    // Names are matched by case, and -1 means not found.
    EXPECT_EQ(Audio_FindSoundIndex("Dup"), -1);
    EXPECT_EQ(Audio_GetSound(2)->audioGroup, 0);
    // The data is found as well, so the ignored group number did not send the look-up elsewhere.
    EXPECT_NE(Audio_GetSound(2)->data, nullptr);
}

TEST_F(AudioChunksTest, WavLengthComesFromItsBuffer)
{
    StartEngine();
    SoundFile f = BuildSounds({datafile::sound("w")}, {datafile::entry(datafile::wavFile(8000, 1, datafile::sineTone(8000, 1, 12000, 300)))});
    ASSERT_TRUE(LoadSounds(f));
    Audio_Prepare();
    // 12000 frames at 8000 a second give 1.5 s.
    EXPECT_FLOAT_EQ(Audio_SoundLength(0), 1.5f);
    // An id with no sound answers -1, which cannot be mistaken for an empty sound's length.
    EXPECT_FLOAT_EQ(Audio_SoundLength(7), -1.0f);
}

// The decoder sizes its buffers from the lengths an image claims: an image that claims more than it holds
// gets no buffer and no allocation of what it claims; whole images in the same file still play.
TEST_F(AudioChunksTest, SoundImagesClaimingMoreThanTheyHoldGetNoBuffer)
{
    StartEngine();
    // Makes an .au image: magic, a data offset of 24, then four big-endian words, the first being
    // the claimed data length. That is 24 bytes of header, followed by 64 bytes of data whatever
    // was claimed.
    auto au = [](uint32_t claimed) {
        std::vector<uint8_t> image = {'.', 's', 'n', 'd', 0, 0, 0, 24};
        for (uint32_t word : {claimed, 3u, 8000u, 1u})
            for (int shift = 24; shift >= 0; shift -= 8) image.push_back(uint8_t(word >> shift));
        image.resize(image.size() + 64, 0x10);
        return image;
    };
    std::vector<uint8_t> riff = Wav(64);
    const size_t dataLength = 40; // the "data" chunk's length word
    // Stored low byte first, this claims 0x7FFFFFF0 bytes where 64 frames hold 128. The value is
    // still positive as a signed 32-bit number, so a check for negative lengths alone would miss
    // it.
    riff[dataLength] = 0xF0, riff[dataLength + 1] = 0xFF, riff[dataLength + 2] = 0xFF, riff[dataLength + 3] = 0x7F;
    // Whole and damaged images alternate, so a failure that stopped the preparation would also
    // cost sound 2 its buffer.
    SoundFile f = BuildSounds({datafile::sound("wav", 101, 0), datafile::sound("riff_claim", 101, 1),
                               datafile::sound("au", 101, 2), datafile::sound("au_claim", 101, 3)},
                              {datafile::entry(Wav(64)), datafile::entry(riff), datafile::entry(au(64)),
                               datafile::entry(au(0x80000000u))});
    ASSERT_TRUE(LoadSounds(f));
    Audio_Prepare();
    EXPECT_NE(Audio_GetSound(0)->alBuffer, 0u);
    EXPECT_EQ(Audio_GetSound(1)->alBuffer, 0u);
    EXPECT_NE(Audio_GetSound(2)->alBuffer, 0u);
    EXPECT_EQ(Audio_GetSound(3)->alBuffer, 0u);
}

TEST_F(AudioChunksTest, StreamedSoundLengthIsProbed)
{
    StartEngine();
    SoundFile f = BuildSounds({datafile::sound("o", 102)}, {datafile::entry(Ogg(kRate * 2))});
    ASSERT_TRUE(LoadSounds(f));
    Audio_Prepare();
    // The length is known after preparation, without the sound having been played.
    EXPECT_NEAR(Audio_SoundLength(0), 2.0f, 1e-4);
    EXPECT_EQ(Audio_GetSound(0)->sampleRate, kRate);
    EXPECT_EQ(Audio_GetSound(0)->sampleCount, kRate * 2);
}

TEST_F(AudioChunksTest, EntriesOutsideTheFileLeaveSoundsWithoutData)
{
    StartEngine();
    SoundDef outside = datafile::sound("far");
    // Only entries 0 to 2 exist.
    outside.audioIndex = 5;
    SoundFile f = BuildSounds({datafile::sound("ok"), datafile::sound("none", 101, 1, ""), outside, datafile::sound("big", 101, 2, "")},
                              {datafile::entry(Wav(64)), datafile::emptyEntry(), datafile::entry(Wav(64))});
    // Entry 2's length word claims more bytes than the file holds.
    const uint8_t* audoBody = f.bytes.data() + f.audo.offset;
    // The body starts with the count, then one offset word per entry, so entry 2's is at 4 + 4 * 2
    // = 12. Offsets count from the start of the file, which is why the result indexes f.bytes
    // directly.
    uint32_t entry2 = uint32_t(audoBody[12]) | uint32_t(audoBody[13]) << 8 | uint32_t(audoBody[14]) << 16 | uint32_t(audoBody[15]) << 24;
    // The top byte of the little-endian length: the claim is now at least 0x7F000000 bytes.
    f.bytes[entry2 + 3] = 0x7F;
    ASSERT_TRUE(LoadSounds(f));
    Audio_Prepare();
    EXPECT_NE(Audio_GetSound(0)->data, nullptr);
    EXPECT_EQ(Audio_GetSound(1)->data, nullptr);
    EXPECT_EQ(Audio_GetSound(2)->data, nullptr);
    EXPECT_EQ(Audio_GetSound(3)->data, nullptr);
    EXPECT_EQ(Audio_GetSound(3)->alBuffer, 0u);

    // A record count larger than the body fails the chunk; a record offset past the file is an empty slot.
    std::vector<uint8_t> body = {0xFF, 0xFF, 0, 0, 8, 0, 0, 0};
    // The count says 65535 records, but the body has room for one offset.
    EXPECT_FALSE(Audio_Load({body.data(), body.size(), 0, body.size()}));
    std::vector<uint8_t> one = {1, 0, 0, 0, 0xF0, 0xFF, 0xFF, 0xFF};
    // A bad offset costs only its own slot, so the load still succeeds.
    EXPECT_TRUE(Audio_Load({one.data(), one.size(), 0, one.size()}));
    EXPECT_EQ(Audio_GetSound(0), nullptr);
}

TEST_F(AudioChunksTest, BadOggDataGivesNoBufferAndALog)
{
    StartEngine();
    std::vector<uint8_t> junk(300, 0x5A);
    // The bytes hold no ogg page, yet loading succeeds; the damage is noticed only when
    // Audio_Prepare tries to decode.
    SoundFile f = BuildSounds({datafile::sound("bad", 103, 0, "bad.ogg")}, {datafile::entry(junk)});
    ConsoleLines log;
    ASSERT_TRUE(LoadSounds(f));
    Audio_Prepare();
    EXPECT_EQ(Audio_GetSound(0)->alBuffer, 0u);
    EXPECT_TRUE(log.has("opening ogg stream for bad.ogg\n"));
}

TEST_F(AudioChunksTest, DecoderRefusesAStreamClaimingAVastLength)
{
    StartEngine();
    // Lengths in samples, each two bytes when decoded. The first comes to twice the limit. The
    // second gives 2^48 - 2 bytes, whose low 32 bits read as -2, so a size cut to 32 bits would
    // slip under the limit. The third, doubled, only just fits a signed 64-bit number.
    struct Case {
        uint64_t granule;
    } cases[] = {{uint64_t(kMaxDecodedOggBytes)}, {0x7FFFFFFFFFFFull}, {0x3FFFFFFFFFFFFFFFull}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.granule);
        // Several audio pages, so that the last one alone sets the total.
        std::vector<uint8_t> many = datafile::oggFile(kRate, 1, datafile::noisyTone(kRate, 1, kRate, 300));
        std::vector<uint8_t> ogg = datafile::oggWithFinalGranule(many, c.granule);
        SoundFile f = BuildSounds({datafile::sound("vast", 103, 0, "vast.ogg")}, {datafile::entry(ogg)});
        ConsoleLines log;
        ASSERT_TRUE(LoadSounds(f));
        Audio_Prepare();
        EXPECT_EQ(Audio_GetSound(0)->alBuffer, 0u);
        EXPECT_TRUE(log.has("ERROR: failed to allocate buffer of ")) << log.text();
    }
}

TEST_F(AudioChunksTest, SoundTableStopsAtItsIdRange)
{
    StartEngine();
    // The count word and five offsets more than the table takes, so the body really holds every
    // record it claims.
    std::vector<uint8_t> body(4 + 4 * size_t(kAudioTableLimit + 5), 0);
    uint32_t count = uint32_t(kAudioTableLimit + 5);
    memcpy(body.data(), &count, 4);
    EXPECT_TRUE(Audio_Load({body.data(), body.size(), 0, body.size()}));
    // Too many records are not an error: the load succeeds and those past the limit are dropped.
    EXPECT_EQ(Audio_SoundNameCount(), kAudioTableLimit);
}

// The memory callbacks stay inside the compressed bytes whatever vorbisfile asks.
TEST(OggMemoryCallbacks, NeverLeaveTheData)
{
    uint8_t bytes[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    AudioSoundAsset sound;
    sound.compressedData = bytes;
    sound.compressedSize = 10;
    SOggChannel c;
    c.current = &sound;
    // The seeks run in order and each starts where the last one ended: 4, then 4 + 3 = 7, then 10
    // - 2 = 8. A refused seek answers -1 and moves to the end, 10, instead of staying put. The
    // INT64 rows would overflow if the offset were added before it is checked, and 7 is no known
    // origin. The last row goes back to 0 for the reads below.
    struct Seek {
        int64_t offset;
        int origin;
        int result;
        int32_t position;
    } seeks[] = {{4, SEEK_SET, 0, 4}, {3, SEEK_CUR, 0, 7}, {-2, SEEK_END, 0, 8}, {5, SEEK_END, -1, 10},
                 {-20, SEEK_CUR, -1, 10}, {INT64_MAX, SEEK_SET, -1, 10}, {INT64_MIN, SEEK_END, -1, 10},
                 {0, 7, -1, 10}, {0, SEEK_SET, 0, 0}};
    for (const Seek& s : seeks) {
        EXPECT_EQ(OggMem_Seek(&c, s.offset, s.origin), s.result) << s.offset;
        EXPECT_EQ(OggMem_Tell(&c), s.position) << s.offset;
    }
    uint8_t out[32] = {};
    EXPECT_EQ(OggMem_Read(out, 1, 6, &c), 6u);
    // Six bytes are gone, so 6 to 9 remain, and out[3] is the last of them.
    EXPECT_EQ(OggMem_Read(out, 1, 32, &c), 4u); // the rest only
    EXPECT_EQ(out[3], 9);
    EXPECT_EQ(OggMem_Read(out, 1, 32, &c), 0u);
    OggMem_Seek(&c, 0, SEEK_SET);
    // The product of the two sizes does not fit size_t, so it cannot be trusted as a byte count.
    EXPECT_EQ(OggMem_Read(out, SIZE_MAX / 2, 4, &c), 0u); // an item larger than the data
    EXPECT_EQ(OggMem_Read(out, 4, 3, &c), 2u);            // whole items: 8 bytes of 10
    EXPECT_EQ(OggMem_Close(&c), 0);
}
} // namespace
