// Runs one test in a folder of its own, removed when it ends: its temporary files ($TMPDIR), its home and its
// save areas ($HOME, $XDG_DATA_HOME, $XDG_CONFIG_HOME, $XDG_CACHE_HOME) all lie inside it, for the test and every
// process it starts. So no test reads, writes or locks the player's saves, whoever else plays or tests on the
// machine, and no two tests meet in theirs. Every ctest test runs through it:
//
//     vexa_test_area COMMAND [ARGUMENT...]
//
// It ends as the command ended, with its exit code or by the signal that ended it. The folder is made in
// /dev/shm where that has room (the game tests' runs copy the game's files into theirs), else in $TMPDIR or
// /tmp; a folder left by a launcher that was killed (a test past its time limit) goes at the next start.
// With VEXA_TEST_CPU_LOG naming a file, a line with the processor seconds the command took (user, system)
// and the command itself is added to it.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr char kPrefix[] = "vexa-test-";
constexpr unsigned long long kRoomNeeded = 1ull << 30;

pid_t g_child = 0; // the command, for the signals passed on to it

// The folder the test folders go in.
std::string Base()
{
    struct statvfs disk;
    if (access("/dev/shm", W_OK | X_OK) == 0 && statvfs("/dev/shm", &disk) == 0 &&
        static_cast<unsigned long long>(disk.f_bavail) * disk.f_frsize >= kRoomNeeded)
        return "/dev/shm";
    const char* temp = getenv("TMPDIR");
    return temp && *temp ? temp : "/tmp";
}

// Removes the folders of launchers that are gone ("vexa-test-<pid>-...", no such process).
void SweepLeftOvers(const std::string& base)
{
    std::error_code error;
    for (fs::directory_iterator it(base, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.compare(0, sizeof kPrefix - 1, kPrefix) != 0) continue;
        char* rest = nullptr;
        const long pid = std::strtol(name.c_str() + sizeof kPrefix - 1, &rest, 10);
        if (pid <= 0 || *rest != '-' || pid == getpid()) continue;
        if (kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        std::error_code ignored;
        fs::remove_all(it->path(), ignored);
    }
}

bool SetFolder(const char* variable, const fs::path& folder)
{
    std::error_code error;
    fs::create_directories(folder, error);
    return !error && setenv(variable, folder.c_str(), 1) == 0;
}

void PassOn(int signal)
{
    if (g_child > 0) kill(g_child, signal);
}

void LogCpu(int argc, char** argv)
{
    const char* log = getenv("VEXA_TEST_CPU_LOG");
    if (!log || !*log) return;
    struct rusage usage;
    if (getrusage(RUSAGE_CHILDREN, &usage) != 0) return;
    std::string line = std::to_string(usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6) + " " +
                       std::to_string(usage.ru_stime.tv_sec + usage.ru_stime.tv_usec / 1e6);
    for (int i = 1; i < argc; ++i) line += std::string(" ") + argv[i];
    line += "\n";
    // One write of the whole line: tests end side by side.
    int fd = open(log, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return;
    if (write(fd, line.data(), line.size()) < 0) {}
    close(fd);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s COMMAND [ARGUMENT...]\n", argv[0]);
        return 2;
    }
    const std::string base = Base();
    SweepLeftOvers(base);
    std::string pattern = base + "/" + kPrefix + std::to_string(getpid()) + "-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        std::fprintf(stderr, "vexa_test_area: no folder in %s: %s\n", base.c_str(), std::strerror(errno));
        return 2;
    }
    // Others may pass through it but not list it: a test that drops to another user (a player's save area
    // owned by someone else, say) must still reach the files it made for that user in its temporary folder.
    chmod(pattern.c_str(), 0711);
    const fs::path folder = pattern, home = folder / "home";
    const bool set = SetFolder("TMPDIR", folder / "tmp") && SetFolder("HOME", home) &&
                     SetFolder("XDG_DATA_HOME", home / ".local/share") && SetFolder("XDG_CONFIG_HOME", home / ".config") &&
                     SetFolder("XDG_CACHE_HOME", home / ".cache");
    // The runner's own temporary folder reads these before $TMPDIR.
    unsetenv("temp");
    unsetenv("tmp");
    std::error_code ignored;
    if (!set) {
        std::fprintf(stderr, "vexa_test_area: cannot set up %s\n", folder.c_str());
        fs::remove_all(folder, ignored);
        return 2;
    }
    struct sigaction passOn = {};
    passOn.sa_handler = PassOn;
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaction(signal, &passOn, nullptr);
    g_child = fork();
    if (g_child == 0) {
        execvp(argv[1], argv + 1);
        std::fprintf(stderr, "vexa_test_area: cannot run %s: %s\n", argv[1], std::strerror(errno));
        _exit(127);
    }
    int status = 0;
    if (g_child < 0) {
        std::fprintf(stderr, "vexa_test_area: cannot start %s: %s\n", argv[1], std::strerror(errno));
        status = 2 << 8;
    } else {
        while (waitpid(g_child, &status, 0) < 0 && errno == EINTR) {}
    }
    LogCpu(argc, argv);
    fs::remove_all(folder, ignored);
    if (WIFSIGNALED(status)) {
        const int signal = WTERMSIG(status);
        struct sigaction plain = {};
        plain.sa_handler = SIG_DFL;
        sigaction(signal, &plain, nullptr);
        raise(signal);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
