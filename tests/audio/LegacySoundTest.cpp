// The older sound layer: its table read from SOND and AUDO, the sound_* built-ins with the audio-engine
// bit clear (samples on four sources, stepped volumes) and with it set (an empty table).
#include "tests/audio/AudioTestSupport.h"
#include "tests/core/CallByName.h"

#include <filesystem>
#include <fstream>

#include "runner/audio/AudioState.h"
#include "runner/instance/InstanceState.h"
#include "runner/instance/builtinvars/BuiltinVariableState.h"
#include "runner/files/FilesReset.h"
#include "runner/files/FilesState.h"
#include "runner/audio/builtins/SoundBuiltins.h"
#include "runner/audio/legacy/LegacySound.h"
#include "runner/core/ErrorReport.h"
#include "runner/shell/builtins/RoomResourceBuiltins.h"

using namespace audiotest;

namespace {

// Runs the sound built-ins by name against either of two layers: StartOlder selects the older one,
// whose samples play on four sources, and StartEngine the audio engine. Results are read from the
// built-ins' answers, the layer's records, the OpenAL sources and the last reported error. In the
// older layer a volume set on a loaded sample arrives with SoundTick, so a test has to tick before
// it looks for the change. SetUp registers the built-ins and supplies a room; TearDown puts the
// process-wide state back.
double LegacyCall(const char* name, std::vector<ScriptValue> args = {}) { return RealResult(CallBuiltinByName(name, std::move(args))); }

// Builds a SOND record as the older layer reads it. That layer finds pan and preload in the words
// the writer calls pitch and audioGroup, so the values go in through those fields. Volume is full,
// which lets the gains checked later read as plain fractions.
datafile::SoundDef Legacy(const std::string& name, uint32_t kind, int32_t audioIndex, float pan, int32_t preload,
                          const std::string& fileName = "a.wav", const std::string& type = ".wav")
{
    datafile::SoundDef d = datafile::sound(name, kind, audioIndex, fileName);
    d.pitch = pan;          // word 24
    d.audioGroup = preload; // word 28
    d.extension = type;
    d.volume = 1.0f;
    return d;
}

class LegacySoundTest : public AudioTest {
protected:
    void SetUp() override
    {
        InitSoundFunctions();
        InitSoundResourceFunctions();
        InitRoomResourceFunctions(false);
        // The fade test counts its steps from this speed, so another value would change the 30
        // steps it expects.
        room_.speed = 30; // the running room's header
        g_Instance.builtins.room = &room_;
        g_Process.headless = true;
    }
    void TearDown() override
    {
        // The last error is process-wide and would otherwise still be there for the next test to
        // read.
        g_Core.errorDisplay = ErrorDisplayState{};
        g_Process.headless = false; // the switches as no command line set them
        g_Process.showErrors = true;
        // The pointer leads to a member of this fixture, so it must go before the fixture does.
        g_Instance.builtins.room = nullptr;
        Code_Function_Free();
        // The override replaces the base version, so it has to be called here; it resets the sound
        // layer and withdraws the loopback context before loopback_ destroys it.
        AudioTest::TearDown();
    }
    RoomVariableFields room_;
    // The older layer selected (bit clear) on the loopback device, with `sounds` read and prepared.
    void StartOlder(const std::vector<datafile::SoundDef>& sounds)
    {
        ASSERT_TRUE(loopback_.ok());
        // The context has to be provided before the hardware starts, or the start would not find
        // it.
        SoundHardware_TestSeam_ProvideContext(true, loopback_.context());
        // The second argument chooses the layer: false here, true in StartEngine.
        Sound_StartHardware(false, false);
        // There is a single AUDO entry, so 0 is the only audio index that finds wave data.
        file_ = BuildSounds(sounds, {datafile::entry(datafile::wavFile(kRate, 1, datafile::sineTone(kRate, 1, kRate * 2, 440)))});
        ASSERT_TRUE(Sound_Init(file_.sond));
        ASSERT_TRUE(Wave_Init(file_.audo));
        // Preparing comes last, because preloading needs both the records and their wave data.
        Sound_Prepare();
    }
    // An id outside the hardware list makes at() throw instead of reading past the end. The list
    // keeps ownership of the sample, and the pointer is null for a music entry.
    HardwareSample* Sample(int32_t sound) { return g_Audio.legacy.hardware.at(size_t(Sound_Get(sound)->GetSoundId())).sample.get(); }
    float Gain(ALuint source)
    {
        // No source has a negative gain, so a failed read cannot be mistaken for silence.
        ALfloat g = -1;
        alGetSourcef(source, AL_GAIN, &g);
        return g;
    }
    bool Playing(ALuint source)
    {
        ALint state = 0;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        return state == AL_PLAYING;
    }
    SoundFile file_;
};

TEST_F(LegacySoundTest, RecordsTakeWords24And28AsPanAndPreload)
{
    // Created before the load so that it catches the lines printed during it.
    ConsoleLines console;
    StartOlder({Legacy("held", 0, 0, 0.25f, 0), datafile::emptySound(), Legacy("loaded", 0, 0, -0.5f, 1),
                Legacy("lost", 0, 7, 0, 1)});
    EXPECT_TRUE(console.has("Sound_Init()\n"));
    EXPECT_TRUE(console.has("Wave_Init()\n"));
    ASSERT_EQ(Sound_GetCount(), 4);
    // An empty slot counts towards the 4 but does not exist, and "loaded" keeps index 2 behind it.
    EXPECT_FALSE(Sound_Exists(1));
    EXPECT_STREQ(Sound_GetName(1), "<undefined>");
    EXPECT_EQ(Sound_FindIndex("loaded"), 2);
    EXPECT_EQ(Sound_FindIndex("Loaded"), -1);
    LegacySoundAsset* held = Sound_Get(0);
    EXPECT_EQ(held->pan, 0.25);
    EXPECT_FALSE(held->preload);
    EXPECT_EQ(held->hardwareId, -1); // not preloaded: loads at its first use
    EXPECT_EQ(held->fileType, ".wav");
    EXPECT_NE(held->waveData, nullptr);
    EXPECT_EQ(Sound_Get(2)->pan, -0.5);
    EXPECT_GE(Sound_Get(2)->hardwareId, 0);
    EXPECT_EQ(Sound_Get(3)->waveData, nullptr); // its audio index lies outside the list
    EXPECT_EQ(Sound_Get(3)->hardwareId, -1);
}

TEST_F(LegacySoundTest, VolumeArrivesAtTheNextFrameAndAFadeStepsEqually)
{
    StartOlder({Legacy("s", 0, 0, 0, 1)});
    HardwareSample* s = Sample(0);
    SoundTick(); // the load's own volume step
    LegacyCall("sound_volume", {R(0), R(0.5)});
    // Still full: the call only records the request, and the tick below carries it out.
    EXPECT_EQ(s->volume, 1.0f);
    SoundTick();
    EXPECT_FLOAT_EQ(s->volume, 0.5f);
    EXPECT_EQ(Sound_Get(0)->volume, 0.5);

    LegacyCall("sound_fade", {R(0), R(0), R(1000)}); // 33 ms a frame at 30: 30 steps
    EXPECT_EQ(s->stepsLeft, 30);
    float before = s->volume;
    for (int i = 0; i < 30; ++i) {
        SoundTick();
        // Half volume over 30 frames is about 0.0167 a frame. Checking each difference, not just
        // the end, catches a fade that jumps.
        EXPECT_NEAR(before - s->volume, 0.5f / 30, 1e-6) << i;
        before = s->volume;
    }
    EXPECT_NEAR(s->volume, 0.0f, 1e-6);
    EXPECT_EQ(Sound_Get(0)->volume, 0.5); // the stored volume stays
}

TEST_F(LegacySoundTest, FivePlaysLeaveFourSourcesAndTheMasterVolumeReachesOnlyTheNextPlay)
{
    StartOlder({Legacy("s", 0, 0, 0, 1)});
    HardwareSample* s = Sample(0);
    SoundTick();
    LegacyCall("sound_play", {R(0)});
    EXPECT_EQ(LegacyCall("sound_isplaying", {R(0)}), 1);
    SoundTick(); // the play's own one-frame volume step
    LegacyCall("sound_global_volume", {R(0.5)});
    SoundTick();
    // The tick leaves a playing source alone while its sample's volume is not moving, so the
    // halved master volume does not show here.
    EXPECT_FLOAT_EQ(Gain(s->sources[0]), 1.0f); // playing at a steady volume
    LegacyCall("sound_play", {R(0)});
    // The second play takes the next source and multiplies the sample's 1.0 by the master's 0.5.
    EXPECT_FLOAT_EQ(Gain(s->sources[1]), 0.5f);
    for (int i = 0; i < 3; ++i) LegacyCall("sound_play", {R(0)});
    // Plays one to four used sources 0 to 3 and the fifth used 0, which leaves 1 as the next.
    EXPECT_EQ(s->nextSource, 1); // the fifth play took the first source again
    // Nothing has been rendered, so none of the four can have reached its end.
    for (ALuint source : s->sources) EXPECT_TRUE(Playing(source));
    LegacyCall("sound_stop", {R(0)});
    EXPECT_EQ(LegacyCall("sound_isplaying", {R(0)}), 0);
    EXPECT_EQ(LegacyCall("sound_isplaying", {R(9)}), 0); // no record: 0 without an error
    EXPECT_TRUE(g_Core.errorDisplay.lastError.empty());
}

TEST_F(LegacySoundTest, OnlyALowerCaseMp3NameIsMusic)
{
    // All three share the same WAV data, so only the file name, the kind and the type can make
    // them behave differently.
    StartOlder({Legacy("upper", 0, 0, 0, 1, "x.MP3"), Legacy("lower", 0, 0, 0, 1, "x.mp3"),
                Legacy("stream", 1, 0, 0, 1, "y.mp3", ".mp3")});
    LegacyCall("sound_play", {R(0)});
    LegacyCall("sound_play", {R(1)});
    EXPECT_TRUE(Playing(Sample(0)->sources[0])); // an upper-case ending plays as a sample
    // The sample was loaded, but the lower-case ending sent the play to music and its source
    // stayed idle.
    EXPECT_FALSE(Playing(Sample(1)->sources[0]));
    // A music kind of type ".mp3" gets an entry without a sample.
    EXPECT_EQ(g_Audio.legacy.hardware.at(size_t(Sound_Get(2)->hardwareId)).kind, 1);
    EXPECT_EQ(Sample(2), nullptr);
}

TEST_F(LegacySoundTest, WithTheEngineSelectedTheTableIsEmptyAndMostRowsReturnAtOnce)
{
    // No sound is loaded after this, so index 0 has no record in either layer. sound_play returns
    // before looking it up, while the three rows below do look and report it.
    StartEngine();
    LegacyCall("sound_play", {R(0)});
    EXPECT_TRUE(g_Core.errorDisplay.lastError.empty());
    for (const char* name : {"sound_3d_set_sound_cone", "sound_3d_set_sound_velocity", "sound_3d_set_sound_distance"}) {
        // Cleared on each round, so a message left by the previous name cannot satisfy the check.
        g_Core.errorDisplay.lastError.clear();
        CallBuiltinByName(name, {R(0), R(0), R(0)});
        EXPECT_NE(g_Core.errorDisplay.lastError.find("Sound does not exist."), std::string::npos) << name;
    }
}

TEST_F(LegacySoundTest, AMissingRecordIsReportedWithTheOlderLayerSelected)
{
    StartOlder({Legacy("s", 0, 0, 0, 1)});
    // Only record 0 exists, so index 3 makes each of these rows report the same error.
    for (const char* name : {"sound_play", "sound_volume", "sound_pan", "sound_effect_echo"}) {
        g_Core.errorDisplay.lastError.clear();
        CallBuiltinByName(name, {R(3), R(0)});
        EXPECT_NE(g_Core.errorDisplay.lastError.find("Sound does not exist."), std::string::npos) << name;
    }
}

TEST_F(LegacySoundTest, ResourceRowsAnswerFromTheSelectedTable)
{
    StartEngine();
    file_ = BuildSounds({datafile::sound("engine", 101)},
                        {datafile::entry(datafile::wavFile(kRate, 1, datafile::sineTone(kRate, 1, kRate / 10, 440)))});
    ASSERT_TRUE(LoadSounds(file_));
    // With the engine selected, existence and asset type are answered from the engine's own
    // sounds, although no older table was read.
    EXPECT_EQ(LegacyCall("sound_exists", {R(0)}), 1);
    EXPECT_EQ(LegacyCall("sound_exists", {R(1)}), 0);
    ScriptValue type = Value_MakeUndefined();
    Value_InitString(&type, "engine");
    EXPECT_EQ(LegacyCall("asset_get_type", {type}), 2);
    ScriptValue r = CallBuiltinByName("sound_delete", {R(0)});
    EXPECT_EQ(r.Kind(), VALUE_UNDEFINED); // an older-layer row: nothing with the engine in use
}

TEST_F(LegacySoundTest, DeletingFromTheOlderTable)
{
    StartOlder({Legacy("s", 0, 0, 0, 1)});
    EXPECT_EQ(LegacyCall("sound_exists", {R(0)}), 1);
    EXPECT_EQ(LegacyCall("sound_get_preload", {R(0)}), 1);
    EXPECT_EQ(LegacyCall("sound_delete", {R(0)}), 1);
    // The slot no longer holds a record, so the kind reads as -1 and a second delete answers 0
    // with an error.
    EXPECT_EQ(LegacyCall("sound_get_kind", {R(0)}), -1);
    EXPECT_EQ(LegacyCall("sound_delete", {R(0)}), 0);
    EXPECT_NE(g_Core.errorDisplay.lastError.find("Trying to delete non-existing sound."), std::string::npos);
}

const std::string& TempGameFolder()
{
    // Built once and kept, so the reference stays valid. The closing slash matters, because file
    // names are appended to it directly.
    static const std::string folder = (std::filesystem::temp_directory_path() / "vexa-legacy-game").string() + "/";
    return folder;
}

TEST_F(LegacySoundTest, AddingAFileReadsOnlyFromTheGameFolders)
{
    StartOlder({Legacy("s", 0, 0, 0, 1)});
    std::filesystem::create_directories(TempGameFolder());
    std::vector<uint8_t> wav = datafile::wavFile(kRate, 1, datafile::sineTone(kRate, 1, kRate / 10, 440));
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before sound_add reads it.
    std::ofstream(TempGameFolder() + "added.wav", std::ios::binary).write(reinterpret_cast<const char*>(wav.data()), std::streamsize(wav.size()));
    // One folder serves as both the game folder and the save area.
    Files_SetFolders(TempGameFolder().c_str(), TempGameFolder().c_str());
    ConsoleLines console;
    auto Text = [](const char* t) { ScriptValue v = Value_MakeUndefined(); Value_InitString(&v, t); return v; };

    // Record 0 is taken, so the added sound gets index 1.
    EXPECT_EQ(LegacyCall("sound_add", {Text("added.wav"), R(0), R(1)}), 1);
    EXPECT_NE(Sample(1), nullptr);
    EXPECT_STREQ(Sound_GetName(1), "added.wav");
    EXPECT_EQ(Sound_Get(1)->fileType, ".wav");
    EXPECT_EQ(LegacyCall("sound_add", {Text("missing.wav"), R(0), R(1)}), -1);
    // Original, added and failed make 3: a failed add still uses up a slot.
    EXPECT_EQ(Sound_GetCount(), 3); // the failed slot stays, reset
    // A missing file answers -1 as well, so the console line checked next is what proves the path
    // itself was refused.
    EXPECT_EQ(LegacyCall("sound_add", {Text("../added.wav"), R(0), R(1)}), -1);
    EXPECT_TRUE(console.has("lies outside the game folder and the save area\n"));
    // A failed replace is not undone: record 1 loses its old sound and its kind becomes -1, though
    // the name remains.
    EXPECT_EQ(LegacyCall("sound_replace", {R(1), Text("missing.wav"), R(0), R(1)}), 0);
    EXPECT_EQ(LegacyCall("sound_get_kind", {R(1)}), -1);
    EXPECT_STREQ(Sound_GetName(1), "added.wav");
    // The folders are process-wide, so later tests would otherwise go on reading from the
    // temporary one.
    Files_Reset();
}

} // namespace
