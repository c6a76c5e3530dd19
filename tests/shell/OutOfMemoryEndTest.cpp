// The runner out of memory as a process: head-less on the game's data file under address-space caps, and in a
// window, where the box comes first and a box that cannot be shown is passed over.
#include "runner/core/SanitizerAllocator.h"
#include "tests/shell/ChildProcess.h"
#include "tests/support/VirtualXServer.h"

#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <regex>
#include <sstream>
#include <thread>

namespace {

struct CappedEnd {
    int status = -1; // the wait status; -1 when the run was still going at its deadline (then killed)
    double seconds = 0;
    std::string out, err;
};

class OutOfMemoryEnd : public ChildFolder {
protected:
    // Runs the runner (the test runner with triggers) in the folder, its address space capped at `capMegabytes`
    // (0: none), with the environment changed as ChildFolder::Run does; while `whileRunning` is given it is
    // called every 100 ms with the child's id and the time since the start, and the run is killed at `deadline`.
    CappedEnd RunCapped(const std::vector<std::string>& args, long capMegabytes, const std::vector<std::string>& env,
                        double deadline, const std::function<void(pid_t, double)>& whileRunning = nullptr)
    {
        std::string outPath = (dir_ / ".stdout").string(), errPath = (dir_ / ".stderr").string();
        bool triggers = false;
        for (const std::string& e : env) triggers = triggers || e.rfind("VEXA_TEST_TRIGGER=", 0) == 0;
        std::string exe = triggers ? VEXA_BINARY_DIR "/vexa_testing" : VEXA_BINARY_DIR "/vexa";
        auto start = std::chrono::steady_clock::now();
        pid_t pid = fork();
        if (pid == 0) {
            if (chdir(dir_.c_str()) != 0) _exit(126);
            if (!freopen(outPath.c_str(), "w", stdout) || !freopen(errPath.c_str(), "w", stderr)) _exit(126);
            for (const std::string& e : env) {
                size_t equals = e.find('=');
                if (equals == std::string::npos) unsetenv(e.c_str());
                else setenv(e.substr(0, equals).c_str(), e.substr(equals + 1).c_str(), 1);
            }
            if (!triggers) unsetenv("VEXA_TEST_TRIGGER");
            if (capMegabytes > 0) {
                rlimit cap{rlim_t(capMegabytes) << 20, rlim_t(capMegabytes) << 20};
                setrlimit(RLIMIT_AS, &cap);
            }
            std::vector<std::string> argv = {exe};
            argv.insert(argv.end(), args.begin(), args.end());
            std::vector<char*> argp;
            for (std::string& a : argv) argp.push_back(a.data());
            argp.push_back(nullptr);
            execv(exe.c_str(), argp.data());
            _exit(127);
        }
        CappedEnd end;
        for (;;) {
            int status = 0;
            end.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            if (waitpid(pid, &status, WNOHANG) == pid) {
                end.status = status;
                break;
            }
            if (end.seconds > deadline) {
                kill(pid, SIGKILL);
                waitpid(pid, nullptr, 0);
                break;
            }
            if (whileRunning) whileRunning(pid, end.seconds);
            std::this_thread::sleep_for(std::chrono::milliseconds(whileRunning ? 100 : 20));
        }
        end.out = ReadFile(outPath);
        end.err = ReadFile(errPath);
        return end;
    }
};

bool ExitedWith(int status, int code) { return status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == code; }

// However little room the cap leaves, the run ends within seconds: it finishes, or the line and -1 end it
// wherever the allocation failed (inside the sound library's buffer call among them, whose lock the
// shut-down's first sound call would wait on), or what cannot be had before the game's code runs is said (the
// program's libraries, the data file's mapping).
TEST_F(OutOfMemoryEnd, HeadlessTheEndComesWithinSecondsUnderEveryCap)
{
    if (kSanitizerAllocator) GTEST_SKIP() << "the sanitizer's allocator reports a failed allocation itself";
    const std::regex line("(^|\n)Out of Memory allocating [0-9]+ bytes\n$");
    int endsOutOfMemory = 0, finishes = 0;
    for (long cap = 48; cap <= 160; cap += 8) {
        SCOPED_TRACE(std::to_string(cap) + " MB");
        CappedEnd end = RunCapped({"-headless", "-game", VEXA_BINARY_DIR "/game/data.win"}, cap, {}, 20);
        ASSERT_NE(end.status, -1) << "still running after 20 s\n" << end.out << end.err;
        if (std::regex_search(end.out, line)) {
            ++endsOutOfMemory;
            EXPECT_TRUE(ExitedWith(end.status, 255)) << end.status;
        } else if (ExitedWith(end.status, 0)) {
            ++finishes;
        } else if (ExitedWith(end.status, 127)) {
            EXPECT_NE(end.err.find("error while loading shared libraries"), std::string::npos) << end.err;
        } else {
            EXPECT_TRUE(ExitedWith(end.status, 1)) << end.status << "\n" << end.out << end.err;
            EXPECT_NE(end.err.find("Unable to find game!!: "), std::string::npos) << end.err;
        }
    }
    EXPECT_GT(endsOutOfMemory, 0);
    EXPECT_GT(finishes, 0);
}

// In a window the box comes first, shown by a process of its own: closed with its OK (or by a quit signal)
// it lets the line and -1 end the run at once; where it cannot be shown the end comes without it.
TEST_F(OutOfMemoryEnd, InAWindowTheBoxComesFirstAndCannotHoldTheEnd)
{
    if (kSanitizerAllocator) GTEST_SKIP() << "the sanitizer's allocator reports a failed allocation itself";
    VEXA_NEED_TOOLS("Xvfb", "xdotool");
    VirtualXServer server;
    ASSERT_TRUE(server.Start("1024x768x24"));
    const std::string display = "DISPLAY=" + server.Display();
    const std::string said = "Out of Memory allocating " + std::to_string(size_t(1) << 50) + " bytes\n";
    // The box's window, by its title (a UTF-8 name, which xdotool's search by name passes over).
    auto boxOnScreen = [&server] {
        std::istringstream windows(server.Output("xdotool search --classname ''"));
        for (std::string window; windows >> window;)
            if (server.Output("xdotool getwindowname " + window) == "Fatal Memory Error") return window;
        return std::string();
    };
    struct Case {
        const char* what;
        std::vector<std::string> env;
        const char* closeWith; // "Return", "SIGTERM", or null where no box can be shown
    };
    const Case cases[] = {
        {"closed with its OK", {display, "SDL_VIDEODRIVER=x11"}, "Return"},
        {"closed by a quit signal", {display, "SDL_VIDEODRIVER=x11"}, "SIGTERM"},
        // The game's window off the screen and no display for the box.
        {"no display for the box", {"DISPLAY", "WAYLAND_DISPLAY"}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> env = c.env;
        env.push_back("VEXA_TEST_TRIGGER=outofmemory");
        std::string box;
        double boxAt = -1, closedAt = -1;
        CappedEnd end = RunCapped({"-game", VEXA_BINARY_DIR "/sample/data.win"}, 0, env, 40, [&](pid_t pid, double now) {
            if (!c.closeWith || closedAt >= 0) return;
            box = boxOnScreen();
            if (box.empty()) return;
            boxAt = now;
            // The run waits on the box: nothing of the end yet.
            EXPECT_EQ(ReadFile(dir_ / ".stdout").find("Out of Memory allocating"), std::string::npos);
            if (std::string(c.closeWith) == "SIGTERM") kill(pid, SIGTERM);
            else server.Output("xdotool key --window " + box + " " + c.closeWith);
            closedAt = now;
        });
        ASSERT_NE(end.status, -1) << "still running after 40 s\n" << end.out << end.err;
        EXPECT_TRUE(ExitedWith(end.status, 255)) << end.status << "\n" << end.out << end.err;
        EXPECT_GE(end.out.size(), said.size());
        EXPECT_EQ(end.out.substr(end.out.size() - std::min(end.out.size(), said.size())), said) << end.out;
        if (c.closeWith) {
            EXPECT_GE(boxAt, 0) << "no box";
            EXPECT_LT(end.seconds - closedAt, 5.0) << "the end came " << end.seconds - closedAt << " s after the box";
        }
        EXPECT_TRUE(boxOnScreen().empty()) << "a box stayed";
    }
}

} // namespace
