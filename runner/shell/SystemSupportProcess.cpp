// Starting programs without a shell, and sleeping.
#include "runner/shell/SystemSupport.h"

#include "runner/core/CoreUpCalls.h"
#include "runner/core/ErrorReport.h"
#include "runner/core/FailedAllocation.h"
#include "runner/core/ProcessExit.h"
#include "runner/shell/MessagePump.h"
#include "runner/core/ProcessState.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <chrono>
#include <cstdio>
#include <system_error>
#include <thread>
#include <vector>

extern char** environ;

namespace {
// White-space separated words; a double-quoted stretch stays one word (quotes removed).
std::vector<std::string> SplitParameters(const char* text)
{
    std::vector<std::string> words;
    if (!text) return words;
    std::string word;
    bool inWord = false, quoted = false;
    for (const char* p = text; *p; ++p) {
        if (*p == '"') {
            quoted = !quoted;
            inWord = true;
        } else if (!quoted && (*p == ' ' || *p == '\t')) {
            if (inWord) words.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += *p;
            inWord = true;
        }
    }
    if (inWord) words.push_back(word);
    return words;
}

bool Spawn(const std::vector<std::string>& args, const char* folder, pid_t* pid)
{
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (folder && *folder) posix_spawn_file_actions_addchdir_np(&actions, folder);
    int error = posix_spawnp(pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error == 0;
}

// A program nobody waits for is waited for by a thread of its own, so that it does not stay behind as a
// finished process once it ends.
void ReapWhenDone(pid_t pid)
{
    try {
        std::thread([pid] {
            int status;
            while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
        }).detach();
    } catch (const std::system_error&) {
        // No thread to spare: the finished program stays listed until the process ends.
    }
}
}

bool Process_Run(const char* program, const char* parameters, const char* folder, bool wait)
{
    if (!program || !*program) return false;
    std::vector<std::string> args = {program};
    for (std::string& word : SplitParameters(parameters)) args.push_back(std::move(word));
    pid_t pid;
    if (!Spawn(args, folder, &pid)) return false;
    if (!wait) {
        ReapWhenDone(pid);
        return true;
    }
    // Poll like the window loop does, so the window stays responsive while the program runs.
    int status;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        Runner_PumpMessages();
        Thread_Sleep(50);
    }
    return true;
}

bool Shell_Open(const char* file, const char* /*parameters*/, const char* folder)
{
    if (!file || !*file) return false;
    pid_t pid;
    if (!Spawn({"xdg-open", file}, folder, &pid)) return false;
    ReapWhenDone(pid);
    return true;
}

void Thread_Sleep(int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }
