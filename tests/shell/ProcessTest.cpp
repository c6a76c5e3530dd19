// The runner as a process: banner and missing game, output files, crashes, fatal errors, restart passes, tidy-up.
#include "tests/shell/ChildProcess.h"

#include "tools/datafile/GeneralChunkWriter.h"
#include "tools/datafile/ObjectChunkWriter.h"

#include <sys/stat.h>

#include <cstring>

namespace {

const std::string kStars(39, '*');
const std::string kBanner = "\n" + kStars + "\n*     Quenzel Labs Runner v1.0(999)[r32908]    *\n" + kStars + "\t \n";

using ProcessTest = ChildFolder;

// Each file that is no game, head-less and in a window: the banner, the system's line with the reason
// beside the name, exit code 1 and no signal; nothing past the load runs.
TEST_F(ProcessTest, UnusableDataFileEndsWithItsReasonAndCodeOne)
{
    std::vector<uint8_t> game = datafile::buildGeneralFile();
    std::vector<uint8_t> tooLong = game;
    const uint32_t claimed = uint32_t(game.size());  // the length word promises 8 bytes more than there are
    memcpy(&tooLong[4], &claimed, 4);
    struct Case {
        const char* name;
        const char* kind;  // "missing", "folder", or "file" with these contents
        std::string contents;
        const char* readLine;
        std::string reason;
    };
    const Case cases[] = {
        {"missing.win", "missing", "", "FAILED to load File ", "not found"},
        {"folder.win", "folder", "", "FAILED to load File ", "a folder, not a data file"},
        {"empty.win", "file", "", "Loaded File ", "the file is empty"},
        {"text.win", "file", "not a data file", "Loaded File ", "not a game data file"},
        {"cut.win", "file", std::string(game.begin(), game.begin() + 100), "Loaded File ",
         "the file is cut short: 100 of " + std::to_string(game.size()) + " bytes"},
        {"header.win", "file", "FORM", "Loaded File ", "the file is cut short: 4 of 8 bytes"},
        {"claims more.win", "file", std::string(tooLong.begin(), tooLong.end()), "Loaded File ",
         "the file is cut short: " + std::to_string(game.size()) + " of " + std::to_string(game.size() + 8) + " bytes"},
    };
    for (const Case& c : cases) {
        if (strcmp(c.kind, "folder") == 0) std::filesystem::create_directory(dir_ / c.name);
        if (strcmp(c.kind, "file") == 0) WriteFile(dir_ / c.name, c.contents);
    }
    for (bool headless : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (headless ? " head-less" : " in a window"));
            std::vector<std::string> args = {"-game", c.name};
            if (headless) args.insert(args.begin(), "-headless");
            ChildResult r = Run(args);
            EXPECT_EQ(r.exitCode, 1) << r.err; // ended by the runner, not by a signal
            // Head-less runs keep standard output clean and log on standard error; windowed ones log on
            // standard output.
            if (headless) {
                EXPECT_EQ(r.out, "");
            }
            const std::string& log = headless ? r.err : r.out;
            EXPECT_EQ(log.compare(0, kBanner.size(), kBanner), 0) << log;
            EXPECT_NE(log.find("RunnerLoadGame: " + Path(c.name) + "\n"), std::string::npos);
            EXPECT_NE(log.find(c.readLine + Path(c.name)), std::string::npos) << log;
            EXPECT_NE(log.find("Unable to find game!!: " + Path(c.name) + " (" + c.reason + ")\n"), std::string::npos)
                << log;
            EXPECT_EQ(log.find("Get Resolution"), std::string::npos);
        }
    }
}

// No argument and no data.win beside the runner, head-less or where the chooser could show no window to
// anyone (a driver that draws off the screen, asked for or fallen back on, or no display at all): the
// chooser answers none at once, and the log says where it looked and how to name a file; the run ends with 1.
TEST_F(ProcessTest, NoDataFileSaysWhereItLookedAndHowToNameOne)
{
    if (std::filesystem::exists(VEXA_BINARY_DIR "/data.win")) GTEST_SKIP() << "a data.win lies beside the runner";
    struct Case {
        const char* what;
        std::vector<std::string> args, env;
    };
    const Case cases[] = {
        {"head-less", {"-headless"}, {}},
        {"the off-screen driver", {}, {"SDL_VIDEODRIVER=offscreen", "DISPLAY", "WAYLAND_DISPLAY"}},
        {"no driver named and no display", {}, {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}},
        {"the X11 driver without a display", {}, {"SDL_VIDEODRIVER=x11", "DISPLAY", "WAYLAND_DISPLAY"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool killed = false;
        ChildResult r = Run(c.args, c.env, [&killed](pid_t pid) {
            for (int tick = 0; tick < 200; ++tick) { // 20 s; the end is left for Run to collect
                siginfo_t info{};
                if (waitid(P_PID, pid, &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid) return;
                usleep(100000);
            }
            killed = true;
            kill(pid, SIGKILL);
        });
        ASSERT_FALSE(killed) << "still waiting after 20 s\n" << r.out << r.err;
        EXPECT_EQ(r.exitCode, 1) << r.err;
        const std::string log = r.out + r.err;
        EXPECT_NE(log.find("No data file: none was named and there is no "), std::string::npos) << log;
        EXPECT_NE(log.find("/data.win\n"), std::string::npos) << log;
        EXPECT_NE(log.find(" -game path/to/data.win\n"), std::string::npos) << log;
    }
}

TEST_F(ProcessTest, CorruptDataFileFailsTheLoadAndShutsDown)
{
    const std::vector<uint8_t> good = datafile::buildGeneralFile();
    size_t body = 0, size = 0;
    ASSERT_TRUE(datafile::locateChunk(good, "GEN8", &body, &size));
    struct Case {
        const char* name;
        size_t at; // the word to overwrite; 0: add bytes past the container instead
        uint32_t value;
    };
    const Case cases[] = {
        {"bytes past the container", 0, 0},
        {"room order count beyond the chunk", body + 128, 0x40000000},
        {"game name offset outside the file", body + 4, 0xFFFFFFF0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> bytes = good;
        if (c.at) memcpy(&bytes[c.at], &c.value, 4);
        else bytes.resize(bytes.size() + 5);
        WriteFile(dir_ / "game.win", std::string(bytes.begin(), bytes.end()));
        ChildResult r = Run({"-headless", "-game", "game.win"});
        EXPECT_EQ(r.exitCode, 1); // a failure, ended cleanly (not by a signal)
        EXPECT_NE(r.err.find("Failed to load the game\n"), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("Entering main loop."), std::string::npos);
    }
}

TEST_F(ProcessTest, OutputFilesAppendTheirConsolesLines)
{
    WriteFile(dir_ / "game.win", EmptyForm());
    WriteFile(dir_ / "out.txt", "earlier\n");
    ChildResult r = Run({"-headless", "-output", "out.txt", "-debugoutput", "debug.txt", "-game", "game.win"},
                        {"VEXA_TEST_TRIGGER=fatal"});
    EXPECT_EQ(r.exitCode, 1);
    std::string out = ReadFile(dir_ / "out.txt"), debug = ReadFile(dir_ / "debug.txt");
    // The game's console: kept what was there, then the error line.
    EXPECT_EQ(out.compare(0, 8, "earlier\n"), 0);
    EXPECT_EQ(CountOf(out, "ERROR!!! :: "), 1);
    EXPECT_EQ(out.find("Quenzel Labs Runner"), std::string::npos);
    // The runner's own log: every line the terminal got but the error line.
    EXPECT_EQ(debug.compare(0, kBanner.size(), kBanner), 0);
    EXPECT_NE(debug.find("Do The Work\n"), std::string::npos);
    EXPECT_EQ(debug.find("ERROR!!!"), std::string::npos);
    EXPECT_EQ(r.err, debug + out.substr(8));
}

// The shipped runner never reads the test triggers: its environment cannot make it fail or crash.
TEST_F(ProcessTest, TheShippedRunnerIgnoresTheTestTriggers)
{
    WriteFile(dir_ / "game.win", EmptyForm());
    shipped_ = true;
    for (const char* trigger : {"VEXA_TEST_TRIGGER=fatal", "VEXA_TEST_TRIGGER=crash", "VEXA_TEST_TRIGGER=run=other.win"}) {
        SCOPED_TRACE(trigger);
        ChildResult r = Run({"-headless", "-game", "game.win"}, {trigger});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.err.find("test trigger"), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("other.win"), std::string::npos) << r.err;
    }
}

TEST_F(ProcessTest, HeadlessCrashPrintsOneLineAndEndsWithCodeOne)
{
    WriteFile(dir_ / "game.win", EmptyForm());
    // A fault signal, and a stack overflow, which leaves the handler no stack of the game's own.
    for (const char* trigger : {"VEXA_TEST_TRIGGER=crash", "VEXA_TEST_TRIGGER=overflow"}) {
        SCOPED_TRACE(trigger);
        ChildResult r = Run({"-headless", "-game", "game.win"}, {trigger});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.out, "Exception detected during the unit tests!\n");
    }
}

TEST_F(ProcessTest, FatalErrorInCreateEventReportsAndEndsWithCodeOne)
{
    WriteFile(dir_ / "game.win", EmptyForm());
    struct Case {
        std::vector<std::string> args;
        bool dialog;
    };
    const Case cases[] = {
        {{"-headless", "-game", "game.win"}, false},
        {{"-noerrors", "-game", "game.win"}, false},
        {{"-game", "game.win"}, true},
    };
    const std::string hashes(92, '#');
    const std::string report = "ERROR!!! :: " + hashes + "\nFATAL ERROR in\naction number 0\nof Create Event\n"
                               "for object obj_TestTrigger:\n\n\ntest trigger: fatal error in the Create event\n"
                               "at rux_Object_obj_TestTrigger_Create_0\n" + hashes + "\n" + std::string(92, '-') +
                               "\ncalled from - rux_Object_obj_TestTrigger_Create_0 (line 3)\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0]);
        ChildResult r = Run(c.args, {"VEXA_TEST_TRIGGER=fatal,dialog"});
        EXPECT_EQ(r.exitCode, 1);
        std::string console = r.out + r.err;
        EXPECT_NE(console.find(report), std::string::npos) << console;
        EXPECT_EQ(CountOf(console, "Error dialog shown"), c.dialog ? 1 : 0);
        EXPECT_EQ(console.find("Entering main loop."), std::string::npos);
    }
}

TEST_F(ProcessTest, ExitOptionRunsTheNamedGameInASecondPass)
{
    WriteFile(dir_ / "first.win", EmptyForm());
    WriteFile(dir_ / "second one.win", EmptyForm());
    ChildResult r = Run({"-headless", "-game", "first.win", "-exit", "second one.win"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(CountOf(r.err, kBanner), 2);
    size_t first = r.err.find("RunnerLoadGame: " + Path("first.win") + "\n");
    size_t second = r.err.find("RunnerLoadGame: " + Path("second one.win") + "\n");
    ASSERT_NE(first, std::string::npos);
    ASSERT_NE(second, std::string::npos);
    EXPECT_LT(first, second);
    EXPECT_EQ(CountOf(r.err, "Entering main loop."), 2);
}

TEST_F(ProcessTest, GameThatRunsAnotherGameGetsItBackAfterwards)
{
    WriteFile(dir_ / "menu.win", EmptyForm());
    WriteFile(dir_ / "a \" -game x.win", EmptyForm()); // a quote in the name stays part of the name
    ChildResult r = Run({"-headless", "-game", "menu.win"},
                        {"VEXA_TEST_TRIGGER=run=" + Path("a \" -game x.win") + ",return=" + Path("menu.win")});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "-game \"" + Path("a \" -game x.win") + "\" -exit \"" + Path("menu.win") + "\"\n");
    std::vector<size_t> loads;
    for (const char* name : {"menu.win", "a \" -game x.win"}) {
        size_t at = r.err.find("RunnerLoadGame: " + Path(name) + "\n");
        ASSERT_NE(at, std::string::npos) << name;
        loads.push_back(at);
    }
    EXPECT_LT(loads[0], loads[1]);
    // Third pass: back to the game that asked, through "-exit".
    EXPECT_EQ(CountOf(r.err, "RunnerLoadGame: " + Path("menu.win") + "\n"), 2);
    EXPECT_EQ(CountOf(r.err, kBanner), 3);
    EXPECT_EQ(r.err.find("RunnerLoadGame: " + Path("x.win")), std::string::npos);
}

TEST_F(ProcessTest, AtSignFilesMoveIntoTheirFoldersButNeverOutOfTheWorkingFolder)
{
    std::filesystem::create_directories(dir_ / "inner");
    for (const char* name : {"a@b@c", "plain", ".hidden@x", "r@o", "@etc@abs", "..@up", "x@..@y", "end@",
                             "keep@exists", "a@..@..@x", "b\\c@d", "m@@n"})
        WriteFile(dir_ / name, name);
    std::filesystem::create_directories(dir_ / "keep");
    WriteFile(dir_ / "keep" / "exists", "old");
    chmod((dir_ / "r@o").c_str(), 0444);
    // Where the names that climb out would land, beside the working folder: other programs may keep
    // entries there, so the run must only leave them as they were.
    auto beside = [&](const char* name) {
        std::filesystem::path p = dir_.parent_path() / name;
        if (!std::filesystem::exists(p)) return std::string("(none)");
        return std::filesystem::is_regular_file(p) ? ReadFile(p) : std::string("(folder)");
    };
    const std::string upBefore = beside("up"), xBefore = beside("x");
    Run({"-headless", "-game", "missing.win"});
    EXPECT_EQ(ReadFile(dir_ / "a" / "b" / "c"), "a@b@c");
    EXPECT_FALSE(std::filesystem::exists(dir_ / "a@b@c"));
    EXPECT_EQ(ReadFile(dir_ / "m" / "n"), "m@@n"); // an empty middle part folds away
    for (const char* kept : {"plain", ".hidden@x", "r@o", "@etc@abs", "..@up", "x@..@y", "end@", "keep@exists",
                             "a@..@..@x", "b\\c@d"})
        EXPECT_TRUE(std::filesystem::exists(dir_ / kept)) << kept;
    EXPECT_EQ(ReadFile(dir_ / "keep" / "exists"), "old");
    EXPECT_FALSE(std::filesystem::exists(dir_ / "etc"));
    EXPECT_EQ(beside("up"), upBefore);
    EXPECT_EQ(beside("x"), xBefore);
}

// Started from a folder that is not the game's (a home folder), the user's own files stay as they are;
// in the game's folder a link on the way is never followed, so nothing is moved or made outside.
TEST_F(ProcessTest, AtSignTidyUpStaysInTheProgramFolderAndNeverFollowsALink)
{
    std::filesystem::create_directories(dir_ / "game");
    std::filesystem::create_directories(dir_ / "outside");
    WriteFile(dir_ / "notes@today.txt", "mine");
    WriteFile(dir_ / "game" / "game.win", "not a data file");
    Run({"-headless", "-game", "game/game.win"});
    EXPECT_EQ(ReadFile(dir_ / "notes@today.txt"), "mine");
    EXPECT_FALSE(std::filesystem::exists(dir_ / "notes"));

    // In the game's folder: a folder that is a link, and a file that is one.
    const std::filesystem::path game = dir_ / "game";
    std::filesystem::create_directory_symlink(dir_ / "outside", game / "maps");
    WriteFile(game / "maps@lvl", "level");
    WriteFile(game / "deep@maps@x", "deep");
    std::filesystem::create_directories(game / "real");
    std::filesystem::create_symlink(dir_ / "notes@today.txt", game / "real@link");
    WriteFile(game / "real@file", "moves");
    const std::filesystem::path top = dir_;
    dir_ = game; // started from the game's own folder
    ChildResult r = Run({"-headless", "-game", "game.win"});
    dir_ = top;
    EXPECT_EQ(r.exitCode, 1) << r.err;
    EXPECT_EQ(ReadFile(game / "maps@lvl"), "level");
    EXPECT_TRUE(std::filesystem::is_empty(dir_ / "outside"));
    EXPECT_EQ(ReadFile(game / "deep" / "maps" / "x"), "deep"); // a real folder named like the link
    EXPECT_TRUE(std::filesystem::is_symlink(game / "real@link"));
    EXPECT_EQ(ReadFile(game / "real" / "file"), "moves");
    EXPECT_EQ(ReadFile(dir_ / "notes@today.txt"), "mine");
}

TEST_F(ProcessTest, ShutDownRemovesOnlyTheRunnersOwnTemporaryFolder)
{
    WriteFile(dir_ / "game.win", EmptyForm());
    std::filesystem::create_directories(dir_ / "tmp");
    WriteFile(dir_ / "tmp" / "someone-elses.txt", "x");
    // A normal end and a fatal error that leaves without the shut-down.
    for (const char* trigger : {"VEXA_TEST_TRIGGER=", "VEXA_TEST_TRIGGER=fatal"}) {
        ChildResult r = Run({"-headless", "-game", "game.win"}, {"temp=" + Path("tmp"), trigger});
        EXPECT_EQ(r.exitCode, std::string(trigger).back() == '=' ? 0 : 1);
        std::vector<std::string> left;
        for (const auto& entry : std::filesystem::directory_iterator(dir_ / "tmp"))
            left.push_back(entry.path().filename().string());
        EXPECT_EQ(left, std::vector<std::string>{"someone-elses.txt"}) << trigger;
    }
}

} // namespace
