// The runner started with no data file named and none beside it, in a real window: it asks for one with
// the file dialog, and the file the player types in is the game it loads; cancelled, it says where it looked
// and ends with 1.
#include "tests/platform/filedialog/XServerFixture.h"

#include <fstream>
#include <sstream>

namespace {

class GameFileChooserWindow : public XServerFixture {
protected:
    void SetUp() override
    {
        if (std::filesystem::exists(VEXA_BINARY_DIR "/data.win")) GTEST_SKIP() << "a data.win lies beside the runner";
        XServerFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        games_ = folder_ / "games";
        std::filesystem::create_directories(games_);
        std::filesystem::copy_file(VEXA_BINARY_DIR "/sample/data.win", games_ / "sample.win");
        std::ofstream(games_ / "notes.txt") << "not a game";
    }

    // The runner, head-on, from the games folder, with no argument.
    void StartRunner()
    {
        std::string games = games_.string(), log = (folder_ / "run.log").string();
        child_ = Start([&] {
            if (chdir(games.c_str()) != 0) _exit(127);
            ChildEnvironment();
            if (!freopen(log.c_str(), "w", stdout) || !freopen(log.c_str(), "a", stderr)) _exit(127);
            execl(VEXA_BINARY_DIR "/vexa", VEXA_BINARY_DIR "/vexa", nullptr);
        });
    }
    std::string Log() const
    {
        std::ifstream in(folder_ / "run.log");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::filesystem::path games_;
};

TEST_F(GameFileChooserWindow, TheFileChosenIsTheGameLoaded)
{
    StartRunner();
    std::string dialog = WaitForWindow("Open");
    ASSERT_FALSE(dialog.empty()) << "no file dialog\n" << Log();
    // It opens in the current folder, every file shown: the one typed is the game.
    TypeText("sample.win");
    Keys("Return");
    // The sample's own window follows.
    std::string game = Output("timeout 30 xdotool search --sync --onlyvisible --pid " + std::to_string(child_) +
                              " --name 'Vexa Sample' | head -1");
    std::string log = Log();
    EXPECT_FALSE(game.empty()) << log;
    EXPECT_NE(log.find("RunnerLoadGame: (null)\n"), std::string::npos) << log;
    EXPECT_NE(log.find("RunnerLoadGame() - " + (games_ / "sample.win").string() + "\n"), std::string::npos) << log;
    EXPECT_NE(log.find("IFF wad found\n"), std::string::npos) << log;
    EXPECT_EQ(log.find("No data file"), std::string::npos) << log;
}

TEST_F(GameFileChooserWindow, CancelledItSaysWhereItLookedAndEndsWithOne)
{
    StartRunner();
    std::string dialog = WaitForWindow("Open");
    ASSERT_FALSE(dialog.empty()) << "no file dialog\n" << Log();
    Keys("Escape");
    int status = WaitForEnd(20);
    std::string log = Log();
    ASSERT_NE(status, -1) << "still running\n" << log;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << log;
    EXPECT_NE(log.find("No data file: none was named and there is no "), std::string::npos) << log;
    EXPECT_EQ(log.find("RunnerLoadGame() - "), std::string::npos) << log;
}

} // namespace
