// The save area as a started game finds it: its root named by XDG_DATA_HOME or HOME exactly as the system
// gives it (a '\' is a letter of a folder's name there), and taken at the start, where a second copy asks;
// its lock kept true while the game runs, and a second copy's end that saves over nothing newer unasked.
#include "tests/shell/ChildProcess.h"
#include "tests/support/LockHolder.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <chrono>
#include <csignal>
#include <map>
#include <thread>

namespace {

using SaveAreaProcess = ChildFolder;

const std::string kGame = VEXA_BINARY_DIR "/game/data.win";

// Waits up to the seconds given for the condition, a tenth of a second at a time.
bool WaitFor(const std::function<bool()>& done, int seconds = 60)
{
    for (int i = 0; i < seconds * 10; ++i) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return done();
}

// The area's files (below it, the lock's name left out) with their sizes and times.
std::map<std::string, std::string> Listing(const std::filesystem::path& area)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(area)) {
        struct stat st;
        std::string name = std::filesystem::relative(entry.path(), area).string();
        if (name == ".~area.lock" || lstat(entry.path().c_str(), &st) != 0 || S_ISDIR(st.st_mode)) continue;
        files[name] = std::to_string(st.st_size) + "@" + std::to_string(st.st_mtim.tv_sec) + "." + std::to_string(st.st_mtim.tv_nsec);
    }
    return files;
}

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

// The game at its title, its lock file removed or something else put in its place (a cleaner of dot-files,
// a sync tool, a player): a second copy started at once is asked and writes nothing there, and within a few
// seconds the running game holds its lock again, saying so on the console.
TEST_F(SaveAreaProcess, ALockFileTakenFromUnderTheRunningGameNeverLetsASecondCopyIn)
{
    if (!std::filesystem::exists(kGame)) GTEST_SKIP() << "no game data file";
    const std::filesystem::path area = dir_ / "data" / "RezuzadVexa", lock = area / ".~area.lock";
    const std::vector<std::string> env = {"HOME=" + dir_.string(), "XDG_DATA_HOME=" + (dir_ / "data").string(),
                                          "SDL_VIDEODRIVER=offscreen"};
    struct Case {
        const char* name;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"removed", [] {}},
        {"a folder", [&] { std::filesystem::create_directory(lock); }},
        {"a pipe", [&] { mkfifo(lock.c_str(), 0600); }},
        {"a link", [&] { std::filesystem::create_symlink(dir_ / "nothing", lock); }},
    };
    ChildResult first = Run({"-game", kGame}, env, [&](pid_t game) {
        // The front end's profile file is made as the title is reached, and that step's other files with it.
        ASSERT_TRUE(WaitFor([&] { return std::filesystem::exists(area / "save_data.ini"); }));
        std::map<std::string, std::string> settled;
        ASSERT_TRUE(WaitFor([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            std::map<std::string, std::string> now = Listing(area);
            bool same = now == settled;
            settled = now;
            return same;
        }));
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            std::map<std::string, std::string> before = Listing(area);
            std::filesystem::remove(lock);
            c.make();
            ChildResult second = Run({"-game", kGame, "-headless"}, env);
            EXPECT_EQ(second.exitCode, 0) << second.out << second.err;
            EXPECT_NE(second.err.find("Another copy of the game is using the saves in " + area.string() +
                                      ". This copy can play on without saving"),
                      std::string::npos)
                << second.err;
            EXPECT_EQ(Listing(area), before) << "the second copy wrote nothing";
            // The game looks at its lock once a second.
            EXPECT_TRUE(WaitFor([&] { return Tests_LockHolder(lock.string()) == game; }, 10)) << "the lock taken again";
        }
        kill(game, SIGTERM);
    });
    EXPECT_EQ(first.exitCode, 128 + SIGTERM) << first.out << first.err;
    EXPECT_EQ(CountOf(first.out + first.err, "The lock on the saves in " + area.string() +
                                                  " was removed or replaced: this copy has locked them again"),
              4)
        << first.out << first.err;
}

// A second copy that played on without saving (its question cannot be shown here: it plays on) ends after
// the first has closed, which changed a setting: its end saves the settings from what it read at its start,
// and finds the newer file first: it says it saves again, and keeps the first copy's setting (the question
// to save over it cannot be shown here either, which keeps them).
TEST_F(SaveAreaProcess, ASecondCopysEndKeepsASettingTheFirstSavedMeanwhile)
{
    if (!std::filesystem::exists(kGame)) GTEST_SKIP() << "no game data file";
    const std::filesystem::path area = dir_ / "data" / "RezuzadVexa", settings = area / "settings" / "cv_settings.ini";
    auto settingsWith = [](const char* shake) {
        return std::string("[camera]\r\ncam shake=\"") + shake + "\"\r\n[language]\r\nlang=\"EN\"\r\nlang_0=\"EN\"\r\n";
    };
    std::filesystem::create_directories(settings.parent_path());
    WriteFile(settings, settingsWith("1.000000"));
    // The first copy, holding the area.
    int lock = open((area / ".~area.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(lock, 0);
    struct flock whole = {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    ASSERT_EQ(fcntl(lock, F_SETLK, &whole), 0);
    ChildResult second = Run({"-game", kGame},
                             {"HOME=" + dir_.string(), "XDG_DATA_HOME=" + (dir_ / "data").string(), "SDL_VIDEODRIVER=offscreen"},
                             [&](pid_t game) {
                                 // At the title, the settings read: the first copy saves a setting changed
                                 // (a whole new file, as a save writes it), and closes.
                                 ASSERT_TRUE(WaitFor([&] { return OutputSoFar().find("Window width") != std::string::npos; }))
                                     << OutputSoFar();
                                 WriteFile(dir_ / "settings.new", settingsWith("0.000000"));
                                 std::filesystem::rename(dir_ / "settings.new", settings);
                                 close(lock);
                                 kill(game, SIGTERM);
                             });
    EXPECT_EQ(second.exitCode, 128 + SIGTERM) << second.out << second.err;
    EXPECT_NE((second.out + second.err).find("The other copy of the game has closed: this copy saves in " + area.string() + " again."),
              std::string::npos)
        << second.out << second.err;
    EXPECT_EQ(ReadFile(settings), settingsWith("0.000000"));
}

} // namespace
