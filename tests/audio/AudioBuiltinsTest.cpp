// The audio_* built-ins called through the call gate: their registered counts, the "-noaudio" gate, the
// result conversions and the rows the game leans on (play, emitters, listener, falloff, stop, gain).
#include "tests/audio/AudioTestSupport.h"
#include "tests/core/CallByName.h"

#include "runner/audio/AudioDebugOverlay.h"
#include "runner/audio/AudioEmitter.h"
#include "runner/audio/AudioVoice.h"
#include "runner/audio/OggSyncGroup.h"
#include "runner/audio/OggSyncThread.h"
#include "runner/audio/builtins/SoundBuiltins.h"
#include "runner/core/RuntimeError.h"
#include "runner/graphics/overlay/DebugOverlay.h"

using namespace audiotest;

namespace {

// Calls the audio built-ins by their script names and checks both the answers and what reaches the
// voices, the OpenAL sources and the engine state. AudioCall is the short way in for rows that
// answer a number; where the kind of the result matters, a test uses CallBuiltinByName and looks
// at the value itself. SetUp registers the rows, StartWithTone starts the engine with one tone as
// sound 0, and the voice, emitter or group id a row returns is passed on to later rows.
double AudioCall(const char* name, std::vector<ScriptValue> args = {}) { return RealResult(CallBuiltinByName(name, std::move(args))); }

class AudioBuiltinsTest : public AudioTest {
protected:
    // Registers the rows only. Each test starts the engine itself, since some need it under
    // "-noaudio" and the count check needs no engine at all.
    void SetUp() override { InitSoundFunctions(); }
    void TearDown() override
    {
        // Error state is global, and the sync group test turns suppression on, so it is put back
        // before another test runs.
        g_Core.runtimeErrors = RuntimeErrorState{};
        // Drops the registered rows; the next SetUp fills the table again.
        Code_Function_Free();
        AudioTest::TearDown();
    }
    // Sound 0: a 2 s mono WAV tone.
    void StartWithTone(bool noAudio = false)
    {
        StartEngine(noAudio);
        // The file image is kept in the fixture, so its bytes outlive this helper while the test
        // uses the sounds loaded from it.
        file_ = BuildSounds({datafile::sound("tone", 101)},
                            {datafile::entry(datafile::wavFile(kRate, 1, datafile::sineTone(kRate, 1, kRate * 2, 440)))});
        // A failed assertion leaves only this helper: Audio_Prepare is skipped, but the calling
        // test carries on.
        ASSERT_TRUE(LoadSounds(file_));
        Audio_Prepare();
    }
    // Reads the gain from the OpenAL source behind a voice, so a test can tell a value that was
    // merely stored from one that reached the mixer. Voice ids come back from scripts as doubles,
    // hence the cast. The start value of -1 is no valid gain, so a failed read cannot pass for a
    // real one.
    float SourceGain(double voice)
    {
        ALfloat v = -1;
        alGetSourcef(Audio_VoiceSource(Audio_GetVoice(int32_t(voice))), AL_GAIN, &v);
        return v;
    }
    SoundFile file_;
};

TEST_F(AudioBuiltinsTest, EachRowIsRegisteredWithItsOwnCount)
{
    // Script name and registered argument count. A count here can be larger than what the row
    // reads: audio_play_in_sync_group takes four but fetches no wrong-kind error from its last
    // two, as a later test shows.
    const std::pair<const char*, int32_t> rows[] = {
        {"audio_play_sound", 3}, {"audio_play_sound_on", 4}, {"audio_play_sound_at", 9}, {"audio_stop_sound", 1},
        {"audio_pause_sound", 1}, {"audio_resume_sound", 1}, {"audio_pause_all", 0}, {"audio_resume_all", 0},
        {"audio_stop_all", 0}, {"audio_is_playing", 1}, {"audio_is_paused", 1}, {"audio_exists", 1},
        {"audio_get_type", 1}, {"audio_get_name", 1}, {"audio_sound_length", 1}, {"audio_sound_gain", 3},
        {"audio_sound_get_gain", 1}, {"audio_sound_pitch", 2}, {"audio_sound_get_pitch", 1},
        {"audio_sound_set_track_position", 2}, {"audio_sound_get_track_position", 1}, {"audio_master_gain", 1},
        {"audio_set_master_gain", 2}, {"audio_get_master_gain", 1}, {"audio_channel_num", 1}, {"audio_system", 0},
        {"audio_listener_position", 3}, {"audio_listener_velocity", 3}, {"audio_listener_orientation", 6},
        {"audio_listener_set_position", 4}, {"audio_listener_set_velocity", 4}, {"audio_listener_set_orientation", 7},
        {"audio_listener_get_data", 1}, {"audio_get_listener_count", 0}, {"audio_get_listener_info", 1},
        {"audio_get_listener_mask", 0}, {"audio_set_listener_mask", 1}, {"audio_sound_get_listener_mask", 1},
        {"audio_sound_set_listener_mask", 2}, {"audio_emitter_get_listener_mask", 1},
        {"audio_emitter_set_listener_mask", 2}, {"audio_emitter_create", 0}, {"audio_emitter_free", 1},
        {"audio_emitter_exists", 1}, {"audio_emitter_position", 4}, {"audio_emitter_velocity", 4},
        {"audio_emitter_get_x", 1}, {"audio_emitter_get_y", 1}, {"audio_emitter_get_z", 1}, {"audio_emitter_get_vx", 1},
        {"audio_emitter_get_vy", 1}, {"audio_emitter_get_vz", 1}, {"audio_emitter_gain", 2}, {"audio_emitter_pitch", 2},
        {"audio_emitter_get_gain", 1}, {"audio_emitter_get_pitch", 1}, {"audio_emitter_falloff", 4},
        {"audio_falloff_set_model", 1}, {"audio_group_load", 1}, {"audio_group_unload", 1},
        {"audio_group_is_loaded", 1}, {"audio_group_load_progress", 1}, {"audio_group_name", 1},
        {"audio_group_stop_all", 1}, {"audio_group_set_gain", 3}, {"audio_create_buffer_sound", 6},
        {"audio_free_buffer_sound", 1}, {"audio_create_play_queue", 3}, {"audio_free_play_queue", 1},
        {"audio_queue_sound", 4}, {"audio_start_recording", 1}, {"audio_stop_recording", 1},
        {"audio_get_recorder_count", 0}, {"audio_get_recorder_info", 1}, {"audio_create_sync_group", 1},
        {"audio_destroy_sync_group", 1}, {"audio_play_in_sync_group", 4}, {"audio_start_sync_group", 1},
        {"audio_stop_sync_group", 1}, {"audio_pause_sync_group", 1}, {"audio_resume_sync_group", 1},
        {"audio_sync_group_get_track_pos", 1}, {"audio_sync_group_is_playing", 1}, {"audio_sync_group_debug", 1},
        {"audio_create_stream", 1}, {"audio_destroy_stream", 1}, {"audio_debug", 1}, {"audio_play_music", 2},
        {"audio_stop_music", 0}, {"audio_pause_music", 0}, {"audio_resume_music", 0}, {"audio_music_is_playing", 0},
        {"audio_music_gain", 2},
    };
    for (const auto& [name, count] : rows) {
        // Neither start value appears in the table, so a look-up that writes nothing cannot match
        // by luck.
        int32_t number = -1, registered = -2;
        // Stops the test at an unknown name, because the number would not be valid for the info
        // call.
        ASSERT_TRUE(Code_Function_Find(name, &number)) << name;
        // Only the argument count is wanted; the other outputs are passed as null.
        Code_Function_GetInfo(number, nullptr, nullptr, &registered, nullptr);
        EXPECT_EQ(registered, count) << name;
    }
}

TEST_F(AudioBuiltinsTest, PlayPauseResumeGainAndStopReachTheVoice)
{
    StartWithTone();
    // The answer is a voice id, not the sound's index. The pause, gain and stop rows below are
    // given this id, while audio_exists and audio_get_name take sound 0.
    double voice = AudioCall("audio_play_sound", {R(0), R(5), R(0)});
    ASSERT_GE(voice, 0);
    EXPECT_EQ(AudioCall("audio_is_playing", {R(voice)}), 1);
    AudioCall("audio_pause_sound", {R(voice)});
    EXPECT_EQ(AudioCall("audio_is_paused", {R(voice)}), 1);
    AudioCall("audio_resume_sound", {R(voice)});
    EXPECT_EQ(AudioCall("audio_is_paused", {R(voice)}), 0);

    AudioCall("audio_sound_gain", {R(voice), R(0.5), R(0)});
    EXPECT_FLOAT_EQ(AudioCall("audio_sound_get_gain", {R(voice)}), 0.5f);
    // The change has to be on the source at once: no SoundTick runs between setting the gain and
    // reading it.
    EXPECT_FLOAT_EQ(SourceGain(voice), 0.5f);
    // The master gain of listener 0 is one setting under either name.
    AudioCall("audio_master_gain", {R(0.25)});
    EXPECT_FLOAT_EQ(AudioCall("audio_get_master_gain", {R(0)}), 0.25f);
    // The second write uses the other row and another value, so a stale 0.25 would be noticed.
    AudioCall("audio_set_master_gain", {R(0), R(0.75)});
    EXPECT_FLOAT_EQ(AudioCall("audio_get_master_gain", {R(0)}), 0.75f);

    AudioCall("audio_stop_sound", {R(voice)});
    EXPECT_EQ(AudioCall("audio_is_playing", {R(voice)}), 0);
    // Stopping ends the voice only; the sound it played is still in the table.
    EXPECT_EQ(AudioCall("audio_exists", {R(0)}), 1);
    EXPECT_EQ(AudioCall("audio_system"), 1);
    ScriptValue name = CallBuiltinByName("audio_get_name", {R(0)});
    // The text may be read only once the kind is known to be a string, so this check ends the test
    // otherwise.
    ASSERT_EQ(name.Kind(), VALUE_STRING);
    EXPECT_STREQ(name.str->text, "tone");
    // The string result belongs to the caller and is released after its last use.
    Value_Free(&name);
}

TEST_F(AudioBuiltinsTest, PlaySoundAtAndOnAnEmitterCarryTheirPlaceAndFalloff)
{
    StartWithTone();
    // After the sound come the position (10, 20, 30), then the reference distance 50, the maximum
    // distance 400 and the falloff factor 2. All six differ, so arguments passed on in the wrong
    // order show up below.
    double at = AudioCall("audio_play_sound_at", {R(0), R(10), R(20), R(30), R(50), R(400), R(2), R(1), R(3)});
    ASSERT_GE(at, 0);
    ALfloat where[3] = {0, 0, 0}, reference = 0, maximum = 0, factor = 0;
    ALint looping = 0;
    ALuint source = Audio_VoiceSource(Audio_GetVoice(int32_t(at)));
    alGetSourcefv(source, AL_POSITION, where);
    alGetSourcef(source, AL_REFERENCE_DISTANCE, &reference);
    alGetSourcef(source, AL_MAX_DISTANCE, &maximum);
    alGetSourcef(source, AL_ROLLOFF_FACTOR, &factor);
    alGetSourcei(source, AL_LOOPING, &looping);
    EXPECT_EQ(where[0], 10);
    EXPECT_EQ(where[1], 20);
    EXPECT_EQ(where[2], 30);
    EXPECT_EQ(reference, 50);
    EXPECT_EQ(maximum, 400);
    EXPECT_EQ(factor, 2);

    // The emitter gets its place and falloff before anything plays on it, and the voice is then
    // expected to start with them.
    double emitter = AudioCall("audio_emitter_create");
    EXPECT_EQ(AudioCall("audio_emitter_exists", {R(emitter)}), 1);
    // Position and velocity use 1 to 6 once each, so a getter that reads the wrong axis or the
    // wrong vector fails.
    AudioCall("audio_emitter_position", {R(emitter), R(1), R(2), R(3)});
    AudioCall("audio_emitter_velocity", {R(emitter), R(4), R(5), R(6)});
    AudioCall("audio_emitter_falloff", {R(emitter), R(20), R(300), R(1.5)});
    AudioCall("audio_emitter_gain", {R(emitter), R(0.5)});
    const std::pair<const char*, double> reads[] = {
        {"audio_emitter_get_x", 1}, {"audio_emitter_get_y", 2}, {"audio_emitter_get_z", 3}, {"audio_emitter_get_vx", 4},
        {"audio_emitter_get_vy", 5}, {"audio_emitter_get_vz", 6}, {"audio_emitter_get_gain", 0.5},
        {"audio_emitter_get_pitch", 1}};
    // Exact comparison is fine here, as small whole numbers and 0.5 have exact floating-point
    // forms. The pitch was never set and reads its default of 1.
    for (const auto& [name, expected] : reads) EXPECT_EQ(AudioCall(name, {R(emitter)}), expected) << name;

    double on = AudioCall("audio_play_sound_on", {R(emitter), R(0), R(0), R(1)});
    ASSERT_GE(on, 0);
    ALuint onSource = Audio_VoiceSource(Audio_GetVoice(int32_t(on)));
    // The array still holds the first voice's (10, 20, 30), so finding 1 and 3 in it proves a new
    // read.
    alGetSourcefv(onSource, AL_POSITION, where);
    alGetSourcef(onSource, AL_REFERENCE_DISTANCE, &reference);
    EXPECT_EQ(where[0], 1);
    EXPECT_EQ(where[2], 3);
    EXPECT_EQ(reference, 20);

    AudioCall("audio_listener_position", {R(7), R(8), R(9)});
    // Read from the engine's listener and not from OpenAL.
    EXPECT_EQ(g_Audio.listener->position[1], 8);
    AudioCall("audio_emitter_free", {R(emitter)});
    EXPECT_EQ(AudioCall("audio_emitter_exists", {R(emitter)}), 0);
}

TEST_F(AudioBuiltinsTest, MasksWithTheTopBitSetComeBackPositive)
{
    StartWithTone();
    double voice = AudioCall("audio_play_sound", {R(0), R(1), R(0)});
    double emitter = AudioCall("audio_emitter_create");
    // -1 sets all 32 bits. Read back as a signed number it would be -1 again; the script must see
    // 4294967295, which is 2^32 - 1 and fits a double exactly.
    AudioCall("audio_set_listener_mask", {R(-1)});
    AudioCall("audio_sound_set_listener_mask", {R(voice), R(-1)});
    AudioCall("audio_emitter_set_listener_mask", {R(emitter), R(-1)});
    EXPECT_EQ(AudioCall("audio_get_listener_mask"), 4294967295.0);
    EXPECT_EQ(AudioCall("audio_sound_get_listener_mask", {R(voice)}), 4294967295.0);
    EXPECT_EQ(AudioCall("audio_emitter_get_listener_mask", {R(emitter)}), 4294967295.0);
}

TEST_F(AudioBuiltinsTest, SyncGroupRowsReadOnlyTheirArgumentsAndAnswerZero)
{
    StartWithTone();
    g_Core.runtimeErrors.suppressed = true; // a wrong-kind fetch would mark the error
    struct Case { double flag; bool loops; };
    // Only 1 turns looping on. Both -1 and 0.5 leave it off, so the flag is not a plain test for
    // non-zero.
    for (Case c : {Case{1, true}, Case{0, false}, Case{-1, false}, Case{0.5, false}}) {
        double group = AudioCall("audio_create_sync_group", {R(c.flag)});
        ASSERT_GE(group, 0);
        EXPECT_EQ(COggAudio_SyncGroup(int32_t(group))->loop, c.loops) << c.flag;
        // Strings in the third and fourth places would be fetch errors if they were read.
        AudioCall("audio_play_in_sync_group", {R(group), R(0), S("x"), S("y")});
        // Still unset after the call, which shows that the two strings were never fetched as
        // numbers.
        EXPECT_FALSE(g_Core.runtimeErrors.occurred);
        // Destroying comes last, since the other rows need the group to exist.
        for (const char* name : {"audio_start_sync_group", "audio_pause_sync_group", "audio_resume_sync_group",
                                 "audio_stop_sync_group", "audio_destroy_sync_group"})
            EXPECT_EQ(AudioCall(name, {R(group)}), 0) << name;
    }
}

TEST_F(AudioBuiltinsTest, RetiredMusicRowsSayTheirNameAndCallNothing)
{
    StartWithTone();
    ConsoleLines console;
    for (const char* name : {"audio_play_music", "audio_stop_music", "audio_pause_music", "audio_resume_music",
                             "audio_music_gain"}) {
        // No arguments are given, not even to audio_play_music, which is registered with two.
        ScriptValue r = CallBuiltinByName(name, {});
        EXPECT_EQ(r.Kind(), VALUE_UNDEFINED) << name;
    }
    // Unlike the five rows above, this one answers a number, though it prints the same kind of
    // line.
    EXPECT_EQ(AudioCall("audio_music_is_playing"), 0);
    // The whole text is compared, so the order of the calls matters and no other line may appear.
    EXPECT_EQ(console.text(), "audio_play_music :: deprecated function\naudio_stop_music :: deprecated function\n"
                              "audio_pause_music :: deprecated function\naudio_resume_music :: deprecated function\n"
                              "audio_music_gain :: deprecated function\naudio_music_is_playing :: deprecated function\n");
}

TEST_F(AudioBuiltinsTest, UnderNoAudioTheRowsAnswerUndefinedAndSayNothing)
{
    StartWithTone(true);
    // Made after the start-up, so that only lines printed by the rows are caught.
    ConsoleLines console;
    // Rows of different kinds are tried, among them audio_system and audio_music_is_playing, which
    // answer numbers when audio is on. Under "-noaudio" even those give undefined.
    for (const char* name : {"audio_sound_get_pitch", "audio_is_playing", "audio_music_is_playing", "audio_system",
                             "audio_play_sound"}) {
        ScriptValue r = CallBuiltinByName(name, {R(0), R(0), R(0)});
        EXPECT_EQ(r.Kind(), VALUE_UNDEFINED) << name;
        Value_Free(&r);
    }
    EXPECT_EQ(console.text(), "");
    // Stopping a recording still reaches the engine, which answers a real.
    ScriptValue stop = CallBuiltinByName("audio_stop_recording", {R(0)});
    // The kind alone is checked, since undefined is what the gated rows above give.
    EXPECT_EQ(stop.Kind(), VALUE_REAL);
    Value_Free(&stop);
}

TEST_F(AudioBuiltinsTest, AudioSystemFollowsTheEngineFlag)
{
    StartEngine();
    EXPECT_EQ(AudioCall("audio_system"), 1);
    // The engine is taken down and started again with a different set-up. The answer going from 1
    // to 0 shows that the row reads the engine's present state and not a value fixed at
    // registration.
    Sound_ResetPass();
    SoundHardware_TestSeam_ProvideContext(true, loopback_.context());
    Sound_StartHardware(false, false);
    EXPECT_EQ(AudioCall("audio_system"), 0);
}

TEST_F(AudioBuiltinsTest, DebugRowsSetTheOverlayFlags)
{
    StartWithTone();
    // The 0 after the 1 proves that the flag is cleared as well as set. -2 and 0.7 leave it off,
    // while 2 works like 1.
    const std::pair<double, uint32_t> cases[] = {{1, kDebugOverlayAudio}, {0, 0}, {-2, 0}, {0.7, 0}, {2, kDebugOverlayAudio}};
    for (const auto& [arg, flags] : cases) {
        EXPECT_EQ(AudioCall("audio_debug", {R(arg)}), 0);
        // Compares the whole word, so no other overlay flag may change.
        EXPECT_EQ(g_DebugOverlayOptions, flags) << arg;
    }
    // The last case leaves the flag on, and this global would carry over into later tests.
    g_DebugOverlayOptions = 0;
}

} // namespace
