// Runs the runner as a child process in a folder of its own and collects its output and exit code.
#pragma once
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

struct ChildResult {
    int exitCode = -1;     // a signal's end counts as 128 + the signal
    bool bySignal = false; // the process was ended by a signal (not by its own exit)
    std::string out, err;
};

inline std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void WriteFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// The smallest data file the start-up accepts: a "FORM" header with no chunks.
inline std::string EmptyForm() { return std::string("FORM\0\0\0\0", 8); }

// A fresh folder per test, removed afterwards.
class ChildFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = std::filesystem::temp_directory_path() /
               ("vexa-shell-" + std::string(info->name()) + "-" + std::to_string(getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override
    {
        std::error_code error;
        std::filesystem::permissions(dir_ / "r@o", std::filesystem::perms::owner_all, error);
        std::filesystem::remove_all(dir_, error);
    }

    // Runs build/vexa with the arguments in the folder; extraEnv entries are "NAME=value", or "NAME" to
    // leave the variable out. A run given test triggers (VEXA_TEST_TRIGGER) runs the test runner
    // (build/vexa_testing), which alone honours them, unless `shipped_` asks for the shipped one.
    // `whileRunning`, when given, is called with the child's id once it runs, before the wait.
    ChildResult Run(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv = {},
                    const std::function<void(pid_t)>& whileRunning = nullptr)
    {
        // Each run's own output files: a run started while another runs (a second copy) keeps its own.
        std::string run = std::to_string(runs_++);
        std::string outPath = (dir_ / (".stdout" + run)).string(), errPath = (dir_ / (".stderr" + run)).string();
        bool triggers = false;
        for (const std::string& extra : extraEnv) triggers = triggers || extra.rfind("VEXA_TEST_TRIGGER=", 0) == 0;
        std::string exe = triggers && !shipped_ ? VEXA_BINARY_DIR "/vexa_testing" : VEXA_BINARY_DIR "/vexa";
        std::vector<std::string> argv = {exe};
        argv.insert(argv.end(), args.begin(), args.end());
        std::vector<char*> argp;
        for (std::string& a : argv) argp.push_back(a.data());
        argp.push_back(nullptr);
        // An extraEnv entry replaces the variable of its name; a name without '=' removes it.
        auto overridden = [&extraEnv](const char* entry) {
            for (const std::string& extra : extraEnv) {
                size_t name = extra.find('=');
                if (name == std::string::npos) name = extra.size();
                if (strncmp(entry, extra.c_str(), name) == 0 && entry[name] == '=') return true;
            }
            return false;
        };
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e)
            if (strncmp(*e, "VEXA_TEST_TRIGGER=", 18) != 0 && !overridden(*e)) env.push_back(*e);
        for (const std::string& extra : extraEnv)
            if (extra.find('=') != std::string::npos) env.push_back(extra);
        std::vector<char*> envp;
        for (std::string& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addchdir_np(&actions, dir_.c_str());
        posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        pid_t pid = 0;
        ChildResult result;
        int spawned = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argp.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        EXPECT_EQ(spawned, 0);
        if (spawned != 0) return result;
        if (whileRunning) whileRunning(pid);
        int status = 0;
        waitpid(pid, &status, 0);
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        result.bySignal = WIFSIGNALED(status);
        result.out = ReadFile(outPath);
        result.err = ReadFile(errPath);
        std::filesystem::remove(outPath);
        std::filesystem::remove(errPath);
        return result;
    }

    std::string Path(const char* name) const { return (dir_ / name).string(); }
    // What the run started last has written so far (its output, then its errors): for `whileRunning`.
    std::string OutputSoFar() const
    {
        std::string run = std::to_string(runs_ - 1);
        return ReadFile(dir_ / (".stdout" + run)) + ReadFile(dir_ / (".stderr" + run));
    }

    std::filesystem::path dir_;
    bool shipped_ = false; // runs with test triggers still run the shipped runner
    int runs_ = 0;         // the runs started so far
};

inline int CountOf(const std::string& text, const std::string& what)
{
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}
