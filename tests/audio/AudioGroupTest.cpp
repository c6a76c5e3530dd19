// Audio groups: the AGRP table, loading "audiogroup1.dat" on its loader thread, the load event, unloading.
#include "tests/audio/AudioTestSupport.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "runner/audio/AudioGroup.h"
#include "runner/audio/AudioSound.h"
#include "runner/audio/AudioVoice.h"
#include "runner/files/FilesReset.h"
#include "runner/files/FilesState.h"

using namespace audiotest;

namespace {
// Takes an audio group through loading, refused loads and unloading, with a real file in a
// temporary folder. A data file built in memory defines sound 0 and the four sounds of group 1,
// whose audio comes from audiogroup1.dat. A load starts the group's loader, the test waits until
// it stops running, and the next sound tick makes the group count as loaded and leads to the load
// event. Progress reports can come from the loader's thread, so the list they fill is guarded by
// this mutex.
std::mutex g_ProgressLock;
std::vector<int32_t> g_Progress;

class AudioGroupTest : public AudioTest {
protected:
    void SetUp() override
    {
        // The process id keeps test runs that overlap in time out of each other's folder, which
        // matters because teardown deletes the whole tree.
        root_ = std::filesystem::temp_directory_path() / ("vexa_audiogroup_" + std::to_string(::getpid()));
        std::filesystem::create_directories(root_ / "save");
        std::filesystem::create_directories(root_ / "bundle");
        Files_SetFolders((root_ / "save").c_str(), (root_ / "bundle").c_str());
        AudioGroup_SetPreparedTestSeam([](int32_t, int32_t progress) {
            std::lock_guard<std::mutex> g(g_ProgressLock);
            g_Progress.push_back(progress);
        });
        // The list is global and outlasts a test, so percentages from an earlier one would
        // otherwise stand in front of the expected four.
        g_Progress.clear();
    }
    void TearDown() override
    {
        // The base teardown goes first, while the seam, the folders and the files are still in
        // place; the tree is deleted last.
        AudioTest::TearDown();
        AudioGroup_SetPreparedTestSeam(nullptr);
        Async_ResetRequests();
        Files_Reset();
        std::filesystem::remove_all(root_);
    }
    // Sound 0 in the data file; sounds 1..4 in group 1 ("player"), entries 0..3 of its file.
    void SetUpGame()
    {
        StartEngine();
        datafile::DataFileWriter w;
        std::vector<datafile::SoundDef> sounds = {datafile::sound("tone0")};
        for (int32_t i = 0; i < 4; ++i) {
            datafile::SoundDef s = datafile::sound("tone" + std::to_string(i + 1), 101, i);
            s.audioGroup = 1;
            sounds.push_back(s);
        }
        datafile::writeSoundChunk(w, sounds);
        datafile::ChunkWriter& agrp = w.chunk("AGRP");
        datafile::RecordList list = agrp.recordList(2);
        for (size_t g = 0; g < 2; ++g) {
            agrp.markRecord(list, g);
            agrp.string(g == 0 ? "audiogroup_default" : "player");
        }
        // The data file carries a single tone, for sound 0. The sounds of group 1 have no audio
        // until their own file is attached.
        datafile::writeAudioChunk(w, {datafile::entry(Tone())});
        // Stored in the fixture because the chunks passed on below point into these bytes.
        file_ = w.build();
        // Chunks follow the 8-byte FORM header, each with a 4-byte tag, a 4-byte size and a body.
        // A first chunk with a 100-byte body starts at 8, so the next one starts at 8 + 8 + 100 =
        // 116. The bound makes sure a whole header can be read.
        for (size_t at = 8; at + 8 <= file_.size();) {
            std::string tag(reinterpret_cast<const char*>(&file_[at]), 4);
            // Put together from single bytes, lowest first, so the result does not depend on the
            // machine's byte order or on alignment.
            size_t size = file_[at + 4] | size_t(file_[at + 5]) << 8 | size_t(file_[at + 6]) << 16 | size_t(file_[at + 7]) << 24;
            AudioChunk c{file_.data(), file_.size(), at + 8, size};
            if (tag == "SOND") {
                ASSERT_TRUE(Audio_Load(c));
            }
            if (tag == "AGRP") {
                ASSERT_TRUE(AudioGroup_Load(c));
            }
            if (tag == "AUDO") {
                ASSERT_TRUE(Audio_WAVs(c, file_.data(), file_.size(), 0));
            }
            at += 8 + size;
        }
        Audio_Prepare();
    }
    static std::vector<uint8_t> Tone() { return datafile::wavFile(kRate, 1, datafile::sineTone(kRate, 1, kRate, 440)); }
    static std::vector<uint8_t> GroupFile()
    {
        datafile::DataFileWriter w;
        datafile::writeAudioChunk(w, {datafile::entry(Tone()), datafile::entry(Tone()), datafile::entry(Tone()),
                                      datafile::entry(Tone())});
        return w.build();
    }
    void WriteGroupFile(const std::vector<uint8_t>& bytes)
    {
        std::ofstream out(root_ / "bundle" / "audiogroup1.dat", std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    void LoadAndFinish()
    {
        WriteGroupFile(GroupFile());
        ASSERT_TRUE(AudioGroup_LoadFile(1));
        ASSERT_TRUE(WaitFor([] { return !g_Audio.groups[1]->loader->running; }));
        // A loader that has finished is not enough; the group counts as loaded after the tick that
        // notices it.
        SoundTick();
        ASSERT_TRUE(AudioGroup_IsLoaded(1));
    }
    std::filesystem::path root_;
    std::vector<uint8_t> file_;
};

TEST_F(AudioGroupTest, LoadingRunsOnTheLoaderAndPostsOneEvent)
{
    SetUpGame();
    EXPECT_STREQ(AudioGroup_GetName(1), "player");
    EXPECT_STREQ(AudioGroup_GetName(7), "<undefined>");
    EXPECT_EQ(AudioGroup_GetProgress(1), 0);
    // Group 0 has its audio in the data file, so it is complete without a load of its own.
    EXPECT_EQ(AudioGroup_GetProgress(0), 100);
    ConsoleLines console;
    EXPECT_EQ(Audio_PlaySound(1, 1, false), -1);
    EXPECT_TRUE(console.has("tone1: Audio Group 1 is not loaded\n"));

    WriteGroupFile(GroupFile());
    ASSERT_TRUE(AudioGroup_LoadFile(1));
    EXPECT_TRUE(console.has("Audio group 1 -> Loading...\n"));
    ASSERT_TRUE(WaitFor([] { return !g_Audio.groups[1]->loader->running; }));
    EXPECT_FALSE(AudioGroup_LoadFile(1)); // still loading until the next frame notices
    {
        std::lock_guard<std::mutex> g(g_ProgressLock);
        // The group has four sounds, and each one prepared adds 100 / 4 = 25.
        EXPECT_EQ(g_Progress, (std::vector<int32_t>{25, 50, 75, 100}));
    }
    // The loader is done by now, but the event has to wait for a tick on this side.
    EXPECT_TRUE(PostedEvents().empty());

    SoundTick();
    EXPECT_TRUE(console.has("Audio group 1 -> Loaded\n"));
    EXPECT_EQ(AudioGroup_GetProgress(1), 100);
    EXPECT_FALSE(AudioGroup_LoadFile(1));
    // A further tick would bring a second event if the finished load were noticed twice.
    SoundTick();
    std::vector<Posted> events = PostedEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].subtype, 72);
    EXPECT_EQ(MapText(events[0].map, "type"), "audiogroup_load");
    EXPECT_EQ(MapReal(events[0].map, "group_id"), 1.0);
    EXPECT_GT(Audio_PlaySound(1, 1, false), kVoiceIdBase);
}

TEST_F(AudioGroupTest, RefusedLoadsLeaveTheGroupUnloaded)
{
    SetUpGame();
    std::vector<uint8_t> wrongTag = GroupFile();
    // Byte 8 holds the first chunk's tag, straight after the FORM header, and byte 12 begins its
    // length, which the next variant sets to zero.
    memcpy(&wrongTag[8], "AUDX", 4);
    std::vector<uint8_t> emptyChunk = GroupFile();
    memset(&emptyChunk[12], 0, 4);
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        bool write;
        int32_t group;
        const char* message;
    } cases[] = {
        {"tag", wrongTag, true, 1, "Format error loading audiogroup1.dat\n"},
        {"length 0", emptyChunk, true, 1, "Format error loading audiogroup1.dat\n"},
        {"short file", {'F', 'O', 'R', 'M'}, true, 1, "Format error loading audiogroup1.dat\n"},
        {"no file", {}, false, 1, "Failed to load audiogroup1.dat\n"},
        {"group 0", GroupFile(), true, 0, nullptr},
        {"no such group", GroupFile(), true, 2, nullptr},
    };
    for (const Case& c : cases) {
        // The cases share one folder, so without this the "no file" case would find the bytes
        // written by the case before it.
        std::filesystem::remove(root_ / "bundle" / "audiogroup1.dat");
        if (c.write) WriteGroupFile(c.bytes);
        ConsoleLines console;
        EXPECT_FALSE(AudioGroup_LoadFile(c.group)) << c.what;
        // The cases for groups 0 and 2 name no message; for them the refusal itself is what
        // counts.
        if (c.message) {
            EXPECT_TRUE(console.has(c.message)) << c.what << ": " << console.text();
        }
        // Group 1 is looked at even when another group was asked for, so a refused index must not
        // disturb it either.
        EXPECT_EQ(g_Audio.groups[1]->state, GROUP_UNLOADED) << c.what;
        EXPECT_FALSE(console.has("Loading...")) << c.what;
    }
    EXPECT_TRUE(PostedEvents().empty());
}

TEST_F(AudioGroupTest, AnEntryOutsideTheFileLeavesItsSoundWithoutData)
{
    SetUpGame();
    std::vector<uint8_t> bytes = GroupFile();
    // The second entry's offset (after FORM, AUDO headers and the count) points past the end.
    uint32_t past = uint32_t(bytes.size() + 4);
    // Two 8-byte headers, the 4-byte count and the first 4-byte offset put the second offset at
    // byte 24.
    memcpy(&bytes[16 + 4 + 4], &past, 4);
    // Attaches the bytes directly, without a loader to wait for. The call still succeeds, as a bad
    // entry costs its own sound the data while the sounds before and after it keep theirs.
    ASSERT_TRUE(AudioGroup_AttachFile(1, bytes.data(), bytes.size()));
    EXPECT_NE(g_Audio.sounds[1]->data, nullptr);
    EXPECT_EQ(g_Audio.sounds[2]->data, nullptr);
    EXPECT_NE(g_Audio.sounds[3]->data, nullptr);
}

TEST_F(AudioGroupTest, UnloadingFadesPlayingSoundsThenReleasesTheirBuffers)
{
    SetUpGame();
    LoadAndFinish();
    int32_t voice = Audio_PlaySound(1, 1, true);
    AudioVoice* v = Audio_GetVoice(voice);
    ASSERT_NE(v, nullptr);
    // The OpenAL names are noted before the unload, since the voice and the sound may not lead to
    // them afterwards.
    ALuint source = Audio_VoiceSource(v);
    ALuint buffer = g_Audio.sounds[1]->alBuffer;
    ConsoleLines console;
    EXPECT_TRUE(AudioGroup_Unload(1));
    EXPECT_TRUE(console.has("Audio group 1 -> Unloading...\n"));
    // An unload that is already under way is not started again.
    EXPECT_FALSE(AudioGroup_Unload(1));
    EXPECT_EQ(alGetError(), AL_NO_ERROR);
    // Starts at 1 so that a query that writes nothing cannot pass for the expected 0. The gain has
    // to be 0 already, before a tick has run.
    ALfloat gain = 1;
    alGetSourcef(source, AL_GAIN, &gain);
    EXPECT_EQ(gain, 0.0f);

    SoundTick(); // the faded voice stops; the group still waits
    ALint state = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    EXPECT_EQ(state, AL_STOPPED);
    EXPECT_EQ(g_Audio.groups[1]->state, GROUP_UNLOADING);
    // OpenAL refuses to delete a buffer that is still attached to a source, so the buffers have to
    // outlive the voices that play them. This tick stops the voice, and the next one finds the
    // group idle and releases them.
    EXPECT_TRUE(alIsBuffer(buffer));

    SoundTick(); // idle: buffers and file data go
    EXPECT_TRUE(console.has("Audio group 1 -> Unloaded\n"));
    EXPECT_FALSE(alIsBuffer(buffer));
    EXPECT_EQ(g_Audio.sounds[1]->data, nullptr);
    EXPECT_TRUE(g_Audio.groups[1]->fileData.empty());
    // The group is back to unloaded, so playing is refused just as it was before the first load.
    EXPECT_EQ(Audio_PlaySound(1, 1, false), -1);

    LoadAndFinish(); // and it loads again
    EXPECT_GT(Audio_PlaySound(1, 1, false), kVoiceIdBase);
}
} // namespace
