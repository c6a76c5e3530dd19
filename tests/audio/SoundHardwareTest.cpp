// Device start-up and shut-down, the sound tick, "-noaudio", a run without a device, and the prepare step
// of a whole game file read by the chunk dispatcher.
#include "tests/audio/AudioTestSupport.h"

#include "runner/audio/AudioState.h"
#include "runner/audio/AudioEmitter.h"
#include "runner/audio/AudioSound.h"
#include "runner/audio/AudioStream.h"
#include "runner/audio/AudioVoice.h"
#include "runner/files/FilesReset.h"
#include "runner/files/FilesState.h"
#include "runner/core/BuiltinRegistry.h"
#include "runner/core/Constants.h"
#include "runner/gamefile/ChunkDispatch.h"
#include "runner/shell/gameload/FunctionRegistration.h"
#include "runner/shell/gameload/GameRun.h"
#include "runner/core/ProcessState.h"
#include "runner/shell/Wiring.h"
#include "runner/shell/builtins/AssetNames.h"
#include "runner/gamefile/PrepareAssets.h"
#include "tools/datafile/GeneralChunkWriter.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

using namespace audiotest;

namespace {
class SoundHardwareTest : public AudioTest {};

std::vector<uint8_t> Wav() { return datafile::wavFile(kRate, 1, datafile::sineTone(kRate, 1, 2000, 440)); }

void ExpectEngineOnCurrentContext()
{
    EXPECT_NE(alcGetCurrentContext(), nullptr);
    EXPECT_EQ(g_Audio.sources.size(), 128u);
    EXPECT_EQ(g_Audio.maxVoices, 128);
    for (ALuint s : g_Audio.sources) ASSERT_TRUE(alIsSource(s));
    EXPECT_EQ(alGetInteger(AL_DISTANCE_MODEL), AL_INVERSE_DISTANCE);
}

TEST_F(SoundHardwareTest, DefaultDeviceStartsTheEngineAndStopReleasesIt)
{
    // The real start: freealut opens the default (null) device.
    SoundHardware_TestSeam_ProvideContext(false, nullptr);
    Sound_StartHardware(false, true);
    ExpectEngineOnCurrentContext();
    ASSERT_NE(Sound_Hardware(), nullptr);
    EXPECT_TRUE(Sound_Hardware()->ownsContext);
    Sound_StopHardware();
    EXPECT_EQ(alcGetCurrentContext(), nullptr);
    EXPECT_EQ(Sound_Hardware(), nullptr);
    EXPECT_TRUE(g_Audio.sources.empty());
}

TEST_F(SoundHardwareTest, NoAudioOpensNoDeviceAndEveryPlayAnswersAtOnce)
{
    SoundHardware_TestSeam_ProvideContext(false, nullptr);
    Sound_StartHardware(true, true);
    EXPECT_EQ(alcGetCurrentContext(), nullptr);
    EXPECT_FALSE(Audio_GetSystem());
    EXPECT_TRUE(g_Audio.sources.empty());
    SoundFile f = BuildSounds({datafile::sound("w")}, {datafile::entry(Wav())});
    ASSERT_TRUE(LoadSounds(f));
    Audio_Prepare();
    EXPECT_EQ(Audio_GetSound(0)->alBuffer, 0u);
    EXPECT_EQ(Audio_PlaySound(0, 1, false), -1);
    SoundTick();
    Sound_StopHardware();
}

// A missing device is said once; the frames that follow say nothing of the OpenAL calls that fail.
TEST_F(SoundHardwareTest, WithoutADeviceOneLineSaysSoAndTheGameRunsOnSilent)
{
    ConsoleLines log;
    StartEngine(false, true);
    EXPECT_EQ(log.count("No sound device could be opened"), 1u);
    EXPECT_FALSE(log.has("Error creating audio sources "));
    SoundFile f = BuildSounds({datafile::sound("w")}, {datafile::entry(Wav())});
    ASSERT_TRUE(LoadSounds(f));
    Audio_Prepare();
    log.clear();
    // Every way of playing answers at once with no voice, and says nothing.
    EXPECT_EQ(Audio_PlaySound(0, 1, false), -1);
    EXPECT_EQ(Audio_PlaySoundAt(0, 10, 20, 0, 100, 300, 1, false, 1), -1);
    int32_t emitter = Audio_CreateEmitter();
    EXPECT_EQ(Audio_PlaySoundOn(emitter, 0, true, 1), -1);
    EXPECT_EQ(Audio_GetSound(0)->alBuffer, 0u);
    for (int i = 0; i < 3; ++i) SoundTick();
    Audio_StopAll(true);
    EXPECT_EQ(log.text(), "");
    Sound_StopHardware();
}

TEST_F(SoundHardwareTest, SoundTickRunsTheEngineUpdate)
{
    StartEngine();
    SoundFile f = BuildSounds({datafile::sound("w")}, {datafile::entry(Wav())});
    ASSERT_TRUE(LoadSounds(f));
    Audio_Prepare();
    int32_t id = Audio_PlaySound(0, 1, true);
    AudioVoice* voice = Audio_GetVoice(id);
    Audio_StopSound(id);
    EXPECT_TRUE(voice->active);
    SoundTick();
    EXPECT_FALSE(voice->active);
}

TEST_F(SoundHardwareTest, StreamsAreFoundOnlyInTheSaveAreaOrTheProgramFolder)
{
    StartEngine();
    namespace fs = std::filesystem;
    fs::path root = fs::temp_directory_path() / ("vexa_audio_" + std::to_string(getpid()));
    fs::create_directories(root / "save");
    fs::create_directories(root / "game");
    std::vector<uint8_t> ogg = datafile::oggFile(kRate, 1, datafile::sineTone(kRate, 1, 1000, 440));
    for (const fs::path& p : {root / "save" / "a.ogg", root / "game" / "b.ogg", root / "x.ogg"}) {
        std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(ogg.data()), std::streamsize(ogg.size()));
    }
    Files_SetFolders((root / "save").c_str(), (root / "game").c_str());
    ConsoleLines log;
    int32_t a = Audio_CreateStream("a.ogg");
    int32_t b = Audio_CreateStream("b.ogg");
    EXPECT_EQ(a, 300000);
    EXPECT_EQ(b, 300001);
    EXPECT_TRUE(log.has("create stream 300000\n"));
    std::string absolute = (root / "x.ogg").string();
    for (const char* bad : {"../x.ogg", "..\\x.ogg", absolute.c_str(), "c.ogg", ""}) EXPECT_EQ(Audio_CreateStream(bad), -1) << bad;
    EXPECT_TRUE(log.has("audio_create_stream : could not file file '../x.ogg'\n"));
    EXPECT_EQ(Audio_GetType(a), 1);

    // A destroyed stream no longer resolves; its slot is reused once the update has freed it.
    EXPECT_EQ(Audio_DestroyStream(a), 1);
    EXPECT_EQ(Audio_GetSound(a), nullptr);
    EXPECT_EQ(Audio_DestroyStream(12), -1);
    Audio_Tick();
    EXPECT_EQ(Audio_CreateStream("a.ogg"), 300000);

    // A stream plays from its file.
    int32_t voice = Audio_PlaySound(b, 1, false);
    ASSERT_GT(voice, kVoiceIdBase);
    EXPECT_TRUE(WaitFor([&] { return Channel(Audio_GetVoice(voice)->sourceIndex) && ChannelActive(Audio_GetVoice(voice)->sourceIndex); }));
    Sound_StopHardware();
    Files_Reset();
    fs::remove_all(root);
}

// The whole path: the dispatcher reads SOND and AUDO of a game file, and the prepare step starts the
// device, the engine and the sounds in that order.
TEST_F(SoundHardwareTest, PrepareStepStartsTheDeviceThenTheEngineThenTheSounds)
{
    SoundHardware_TestSeam_ProvideContext(false, nullptr);
    datafile::DataFileWriter w;
    datafile::writeGeneralChunk(w, {});
    datafile::writeOptionsChunk(w, {});
    datafile::writeSoundChunk(w, {datafile::sound("snd_a"), datafile::sound("snd_b", 102, 1, "b.ogg")});
    datafile::writeAudioChunk(w, {datafile::entry(Wav()), datafile::entry(datafile::oggFile(kRate, 1, datafile::sineTone(kRate, 1, 1000, 440)))});
    std::vector<uint8_t> file = w.build();
    ConsoleLines log;
    ASSERT_TRUE(Runner_ProcessChunks(file.data(), file.size()));
    EXPECT_EQ(Audio_FindSoundIndex("snd_b"), 1);
    // Game code's name look-ups reach the sound table.
    Runner_WireUpCalls();
    ScriptValue found;
    ASSERT_TRUE(Runner_ResolveAssetName("snd_b", &found));
    EXPECT_EQ(found.real, 1.0);
    Code_Function_Free();
    EXPECT_EQ(alcGetCurrentContext(), nullptr); // nothing opened before the prepare step
    g_Process.options.audioOff = false;
    ASSERT_TRUE(Runner_PrepareAssets());
    ExpectEngineOnCurrentContext();
    EXPECT_TRUE(alIsBuffer(Audio_GetSound(0)->alBuffer));
    EXPECT_NE(Audio_GetSound(1)->compressedData, nullptr);
    EXPECT_LT(log.text().find("Audio_Load()"), log.text().find("Sound_Prepare()"));
    EXPECT_GT(Audio_PlaySound(1, 1, false), kVoiceIdBase);
    Sound_StopHardware();
    EXPECT_TRUE(g_Audio.ogg.threads.empty());
}
} // namespace

// Without sound cards the ALSA back-end is not tried; a machine with cards, or a driver list the user
// gave, is left as it is.
TEST(SoundCards, WithNoCardsTheAlsaBackEndIsLeftOut)
{
    const char* before = getenv("ALSOFT_DRIVERS");
    const std::string kept = before ? before : "";
    unsetenv("ALSOFT_DRIVERS");
    EXPECT_FALSE(SoundHardware_SkipMissingCards("/")) << "a folder that exists stands for a machine with cards";
    EXPECT_EQ(getenv("ALSOFT_DRIVERS"), nullptr);
    EXPECT_TRUE(SoundHardware_SkipMissingCards("/no/such/cards"));
    ASSERT_NE(getenv("ALSOFT_DRIVERS"), nullptr);
    EXPECT_STREQ(getenv("ALSOFT_DRIVERS"), "-alsa");
    setenv("ALSOFT_DRIVERS", "pulse", 1);
    EXPECT_FALSE(SoundHardware_SkipMissingCards("/no/such/cards")) << "the user's list wins";
    EXPECT_STREQ(getenv("ALSOFT_DRIVERS"), "pulse");
    if (before) setenv("ALSOFT_DRIVERS", kept.c_str(), 1);
    else unsetenv("ALSOFT_DRIVERS");
}
