// The CD built-ins and MCI_command on the in-memory interpreter: the strings sent, in order, and the
// answers read back, on a machine without a drive and with a scripted disc.
#include <gtest/gtest.h>

#include "platform/mci/MciStrings.h"
#include "runner/audio/AudioState.h"
#include "runner/audio/cd/CdAudio.h"
#include "tests/core/CallByName.h"

namespace {

// Calls the CD built-ins by name and checks the strings they send to the in-memory interpreter and
// what they make of its answers. Disc scripts the answers of a drive, and Sent takes the strings
// logged so far, so calling it between steps shows each step's strings alone. The interpreter's
// state is global, which is why it is reset both before and after a test.
double CdCall(const char* name, std::vector<ScriptValue> args = {}) { return RealResult(CallBuiltinByName(name, std::move(args))); }
using Log = std::vector<std::string>;

class CdAudioTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Mci_Reset();
        InitCdFunctions();
    }
    void TearDown() override
    {
        Code_Function_Free();
        Mci_Reset();
        // One test sets this process-wide flag, and it must not carry over to the next.
        g_Audio.disabled = false;
    }
    // A disc of `tracks` tracks in the drive, in `mode`.
    void Disc(int tracks, const char* mode = "playing")
    {
        Mci_TestSeam_Answer("status cdaudio media present", "true");
        Mci_TestSeam_Answer("status cdaudio number of tracks", std::to_string(tracks));
        Mci_TestSeam_Answer("status cdaudio mode", mode);
    }
    Log Sent()
    {
        Log out;
        // The swap leaves the global log empty, so the next call sees only newer strings.
        out.swap(g_Mci.log);
        return out;
    }
};

TEST_F(CdAudioTest, PlayChoosesItsFormFromTheTrackCount)
{
    Disc(5);
    CdCall("cd_play", {R(3), R(2)});
    // The first call also opens the device and sets the time format; for tracks 3 to 2 no play
    // string follows.
    EXPECT_EQ(Sent(), (Log{"open cdaudio", "status cdaudio media present", "set cdaudio time format tmsf wait"}));
    struct Case { double first, last; const char* play; };
    // Track 5 is the last of the disc, so no end is sent. In the second case 0 is raised to 1, and
    // playing through track 2 means stopping where track 3 begins.
    for (Case c : {Case{2, 5, "play cdaudio from 2"}, Case{0, 2, "play cdaudio from 1 to 3"}}) {
        CdCall("cd_play", {R(c.first), R(c.last)});
        Log sent = Sent();
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(sent.back(), c.play) << c.first << "," << c.last;
    }
}

TEST_F(CdAudioTest, PositionsAreReadFromTheTimeFormatAnswer)
{
    Disc(5);
    Mci_TestSeam_Answer("status cdaudio position", "02:03:45:10");
    // Track 2 at 3 min 45 s: 225 s make 225000 ms, and the 10 frames are left out.
    EXPECT_EQ(CdCall("cd_track_position"), 225000);
    EXPECT_EQ(CdCall("cd_track"), 2);
    Sent();
    // The position was scripted last, so this removes that answer and the next line replaces it.
    g_Mci.script.pop_back();
    Mci_TestSeam_Answer("status cdaudio position", "03:01:00:00");
    CdCall("cd_set_track_position", {R(125000)});
    Log sent = Sent();
    ASSERT_GE(sent.size(), 2u);
    // The track comes from the position answer, 3, and 125000 ms is 2 min 5 s.
    EXPECT_EQ(sent[sent.size() - 2], "play cdaudio from 3:2:5");
    EXPECT_EQ(sent.back(), "set cdaudio time format tmsf");
}

TEST_F(CdAudioTest, WithoutADriveTheQueriesAnswerZeroAndSendNothingAfterThePresenceTest)
{
    EXPECT_EQ(CdCall("cd_track_length", {R(0)}), 0);
    EXPECT_EQ(Sent(), (Log{"open cdaudio"}));
    for (const char* name : {"cd_present", "cd_number", "cd_playing", "cd_paused", "cd_length", "cd_position"})
        EXPECT_EQ(CdCall(name), 0) << name;
    CdCall("cd_stop");
    EXPECT_EQ(Sent().back(), "status cdaudio media present");
    // "-noaudio" does not reach the CD rows.
    g_Audio.disabled = true;
    CdCall("cd_stop");
    EXPECT_FALSE(Sent().empty());
}

TEST_F(CdAudioTest, AStoppedDiscCountsAsPaused)
{
    Disc(4, "stopped");
    EXPECT_EQ(CdCall("cd_paused"), 1);
    EXPECT_EQ(CdCall("cd_playing"), 0);
}

TEST_F(CdAudioTest, MciCommandAnswersTheTextAndTheInterpreterRefusesWhatItDoesNotKnow)
{
    ScriptValue mode = CallBuiltinByName("MCI_command", {[] { ScriptValue v = Value_MakeUndefined(); Value_InitString(&v, "status cdaudio mode"); return v; }()});
    ASSERT_EQ(mode.Kind(), VALUE_STRING);
    EXPECT_STREQ(mode.str->text, "not ready");
    Value_Free(&mode);
    // Not empty at first, so the first refused command must clear it to pass.
    char answer[64] = "x";
    for (const char* command : {"open c:\\windows\\system32\\cmd.exe", "open waveaudio", "sysinfo all quantity", "play MediaFile1"}) {
        EXPECT_NE(Mci_SendString(command, answer, sizeof answer), kMciOk) << command;
        EXPECT_STREQ(answer, "") << command;
    }
    EXPECT_TRUE(g_Mci.openAliases.empty());
}

} // namespace
