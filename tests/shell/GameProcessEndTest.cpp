// The game's own data file (skeleton sprites, atlas pages and all) run as a process in a window: a fatal
// error's exit and a termination signal both end through the shut-down, with no crash at exit.
#include "tests/shell/ChildProcess.h"

#include <csignal>
#include <thread>

namespace {

using GameProcessEnd = ChildFolder;

const std::string kGameFile = VEXA_BINARY_DIR "/game/data.win";

// The save area of the run, in the test's folder.
std::vector<std::string> SaveArea(const std::filesystem::path& dir)
{
    return {"HOME=" + dir.string(), "XDG_DATA_HOME=" + (dir / "data").string(), "SDL_VIDEODRIVER=offscreen"};
}

TEST_F(GameProcessEnd, AFatalErrorInAWindowEndsWithCodeOneAndNoCrash)
{
    if (!std::filesystem::exists(kGameFile)) GTEST_SKIP() << "no game data file";
    std::vector<std::string> env = SaveArea(dir_);
    env.push_back("VEXA_TEST_TRIGGER=fatal");
    ChildResult r = Run({"-game", kGameFile}, env);
    EXPECT_FALSE(r.bySignal) << r.out << r.err;
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.out.find("test trigger: fatal error in the Create event"), std::string::npos) << r.out;
}

TEST_F(GameProcessEnd, SigtermRunsTheGameEndSavesAndEndsWithTheSignalsCode)
{
    if (!std::filesystem::exists(kGameFile)) GTEST_SKIP() << "no game data file";
    const std::filesystem::path area = dir_ / "data" / "RezuzadVexa";
    const std::filesystem::path settings = area / "settings" / "cv_settings.ini";
    bool reachedFrontEnd = false;
    ChildResult r = Run({"-game", kGameFile}, SaveArea(dir_), [&](pid_t pid) {
        // The profile's file is made when the front end is first entered: the settings are saved at the
        // game's end from there on. At most 60 s.
        for (int i = 0; i < 600 && !reachedFrontEnd; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            reachedFrontEnd = std::filesystem::exists(area / "save_data.ini");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        EXPECT_FALSE(std::filesystem::exists(settings)); // not written before the end
        kill(pid, SIGTERM);
    });
    ASSERT_TRUE(reachedFrontEnd) << r.out;
    EXPECT_FALSE(r.bySignal);
    EXPECT_EQ(r.exitCode, 128 + SIGTERM) << r.out << r.err;
    std::string text = ReadFile(settings);
    EXPECT_NE(text.find("[settings]"), std::string::npos) << text;
}

} // namespace
