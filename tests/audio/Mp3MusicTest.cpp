// Music files of the older layer through the media control strings: the commands in order, the alias
// reuse, the error lines, and files outside the game's folders refused before anything is sent.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/mci/MciStrings.h"
#include "runner/audio/AudioState.h"
#include "runner/files/FilesReset.h"
#include "runner/files/FilesState.h"
#include "runner/audio/legacy/LegacySound.h"
#include "runner/audio/legacy/Mp3Music.h"
#include "runner/core/Console.h"

namespace {

// Plays MP3 files through Sound_PlayHardware and MP3_Play and compares the command strings
// recorded in g_Mci.log with the expected ones. Answers given beforehand decide which commands
// succeed, and the console text is gathered beside the log. The recorded commands, the music
// state, the folders and the listener are global, so the fixture resets them around each test.
const std::string& GameFolder()
{
    static const std::string folder = (std::filesystem::temp_directory_path() / "vexa-mp3-game").string() + "/";
    return folder;
}
const std::string& SaveFolder()
{
    static const std::string folder = (std::filesystem::temp_directory_path() / "vexa-mp3-save").string() + "/";
    return folder;
}

class Mp3MusicTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(GameFolder());
        std::filesystem::create_directories(SaveFolder());
        game_ = std::filesystem::weakly_canonical(GameFolder()).string() + "/";
        Mci_Reset();
        g_Audio.music = MusicState{};
        Files_SetFolders(SaveFolder().c_str(), GameFolder().c_str());
        // The listener gets the address of console_ as its user pointer, so it has to be taken off
        // again before the fixture is destroyed.
        Console_SetListenerTestSeam([](const char* text, void* user) { *static_cast<std::string*>(user) += text; }, &console_);
    }
    void TearDown() override
    {
        Console_SetListenerTestSeam(nullptr, nullptr);
        Files_Reset();
        g_Audio.music = MusicState{};
        Mci_Reset();
    }
    // The text must match the sent command exactly, as it serves both as the key of a prepared
    // answer and as an expected log entry.
    std::string OpenOf(const std::string& file, int alias)
    {
        return "open \"" + GameFolder() + file + "\" type mpegvideo alias MediaFile" + std::to_string(alias);
    }
    std::string game_, console_;
};

TEST_F(Mp3MusicTest, ASecondPlayClosesTheFirstAliasAndOpensNumberOneAgain)
{
    // An open without a prepared answer fails, so both files need one. Both use alias 1, because
    // the second play closes the first before it opens.
    Mci_TestSeam_Answer(OpenOf("a.mp3", 1), "");
    Mci_TestSeam_Answer(OpenOf("b.mp3", 1), "");
    Mci_TestSeam_Answer("status MediaFile1 mode", "Playing");
    Sound_PlayHardware("a.mp3", -1, true);
    EXPECT_TRUE(Sound_HardwarePlaying("a.mp3", -1));
    Sound_PlayHardware("b.mp3", -1, false);
    // The two status lines come from the playing test and the second play. Only the looped first
    // play carries "repeat".
    const std::vector<std::string> expected = {
        OpenOf("a.mp3", 1), "set MediaFile1 time format milliseconds", "set MediaFile1 seek exactly on",
        "play MediaFile1 repeat", "setaudio MediaFile1 volume to 1000", "status MediaFile1 mode",
        "status MediaFile1 mode", "seek MediaFile1 to start", "stop MediaFile1", "close MediaFile1",
        OpenOf("b.mp3", 1), "set MediaFile1 time format milliseconds", "set MediaFile1 seek exactly on",
        "play MediaFile1", "setaudio MediaFile1 volume to 1000"};
    EXPECT_EQ(g_Mci.log, expected);
    EXPECT_EQ(g_Audio.music.current, "b.mp3");
    EXPECT_EQ(console_, "");
}

TEST_F(Mp3MusicTest, AMidiNamePlaysTheMp3OfTheSameNameAndAFailedOpenIsOnlyALine)
{
    Sound_PlayHardware("x.mid", -1, false);
    ASSERT_FALSE(g_Mci.log.empty());
    EXPECT_EQ(g_Mci.log[0], OpenOf("x.mp3", 1));
    EXPECT_EQ(g_Mci.log.size(), 1u); // nothing more after the failed open
    EXPECT_EQ(console_, "error opening mp3 file " + GameFolder() + "x.mp3 - " + Mci_ErrorText(kMciNoDevice) + "\n");
    // The name as asked for is kept, not the .mp3 name, even though the open failed.
    EXPECT_EQ(g_Audio.music.current, "x.mid");
}

TEST_F(Mp3MusicTest, FilesOutsideTheGameFolderAndTheSaveAreaAreRefused)
{
    // The last path enters a folder and then climbs two levels, so it reduces to ../x.mp3.
    for (const std::string& file : {std::string("/etc/x.mp3"), std::string("../x.mp3"), std::string("a/../../x.mp3")}) {
        console_.clear();
        g_Mci.log.clear();
        MP3_Play(file, false);
        EXPECT_TRUE(g_Mci.log.empty()) << file;
        EXPECT_EQ(console_.rfind("error opening mp3 file ", 0), 0u) << file;
    }
    g_Mci.log.clear();
    MP3_Play(SaveFolder() + "s.mp3", false); // the save area is allowed
    ASSERT_FALSE(g_Mci.log.empty());
    // No answer is prepared, so only the attempt to open is checked.
    EXPECT_EQ(g_Mci.log[0].rfind("open \"", 0), 0u);
}

} // namespace
