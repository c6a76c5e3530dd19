// The save area as a started game finds it: its root named by XDG_DATA_HOME or HOME exactly as the system
// gives it (a '\' is a letter of a folder's name there), and taken at the start, where a second copy asks.
#include "tests/shell/ChildProcess.h"

#include <fcntl.h>

namespace {

using SaveAreaProcess = ChildFolder;

const std::string kGame = VEXA_BINARY_DIR "/game/data.win";

// A backslash in the application-data root is a letter of a folder's name: the game saves in the folder it
// names on the console, and nowhere else.
TEST_F(SaveAreaProcess, ARootWithABackslashIsTheFolderTheGameNames)
{
    if (!std::filesystem::exists(kGame)) GTEST_SKIP() << "no game data file";
    struct Case {
        const char* name;
        std::vector<std::string> env;
        std::filesystem::path area;
    };
    const Case cases[] = {
        {"XDG_DATA_HOME", {"HOME=" + dir_.string(), "XDG_DATA_HOME=" + (dir_ / "x\\y").string()}, dir_ / "x\\y" / "RezuzadVexa"},
        {"HOME", {"HOME=" + (dir_ / "h\\o").string(), "XDG_DATA_HOME"}, dir_ / "h\\o" / ".local" / "share" / "RezuzadVexa"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> env = c.env;
        env.push_back("SDL_VIDEODRIVER=offscreen");
        ChildResult r = Run({"-game", kGame, "-headless"}, env);
        EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
        EXPECT_NE(r.err.find("SavePrePend = " + c.area.string() + "/\n"), std::string::npos) << r.err;
        EXPECT_TRUE(std::filesystem::is_regular_file(c.area / ".~area.lock")) << "taken at the start";
        EXPECT_FALSE(std::filesystem::exists(dir_ / "x")) << "no folder split at the backslash";
        EXPECT_FALSE(std::filesystem::exists(dir_ / "h"));
    }
}

// Another copy holds the save area: the game asks at its start whether to play without saving (a head-less
// run takes the No and plays on), and writes nothing there.
TEST_F(SaveAreaProcess, ASecondCopyAsksAtItsStart)
{
    if (!std::filesystem::exists(kGame)) GTEST_SKIP() << "no game data file";
    const std::filesystem::path area = dir_ / "data" / "RezuzadVexa";
    std::filesystem::create_directories(area);
    int lock = open((area / ".~area.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(lock, 0);
    struct flock whole = {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    ASSERT_EQ(fcntl(lock, F_SETLK, &whole), 0); // the first copy
    ChildResult r = Run({"-game", kGame, "-headless"}, {"HOME=" + dir_.string(), "XDG_DATA_HOME=" + (dir_ / "data").string()});
    close(lock);
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_NE(r.err.find("Another copy of the game is using the saves in " + area.string() +
                         ". This copy can play on without saving"),
              std::string::npos)
        << r.err;
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(area)) names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{".~area.lock"});
}

} // namespace
