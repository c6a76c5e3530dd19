// A virtual X server of a test's own: it takes the first free display (no fixed number, so that tests on
// one machine never meet) and tells its number down a pipe; it goes with the object, however the test ends.
#pragma once
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/support/NeededTools.h" // a test that starts one names Xvfb among its tools

class VirtualXServer {
public:
    VirtualXServer() = default;
    VirtualXServer(const VirtualXServer&) = delete;
    VirtualXServer& operator=(const VirtualXServer&) = delete;
    ~VirtualXServer() { Stop(); }

    // Starts the server with one screen of `screen` ("1280x1024x24"); false when it gave no display.
    bool Start(const std::string& screen)
    {
        int number[2];
        if (pipe(number) != 0) return false;
        pid_ = fork();
        if (pid_ == 0) {
            close(number[0]);
            std::string fd = std::to_string(number[1]);
            if (!freopen("/dev/null", "w", stdout) || !freopen("/dev/null", "w", stderr)) _exit(127);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp", nullptr);
            _exit(127);
        }
        close(number[1]);
        std::string digits;
        char c = 0;
        while (read(number[0], &c, 1) == 1 && c != '\n') digits += c;
        close(number[0]);
        if (pid_ < 0 || digits.empty()) return false;
        display_ = ":" + digits;
        return true;
    }

    // Ends the server (a terminate signal: it removes its display's lock and socket as it goes).
    void Stop()
    {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        pid_ = 0;
    }

    // A shell command's output, run with this server as its display, its trailing blanks and line ends cut.
    std::string Output(const std::string& command) const
    {
        std::string text;
        if (FILE* pipe = popen(("DISPLAY=" + display_ + " " + command).c_str(), "r")) {
            char buffer[256];
            while (fgets(buffer, sizeof buffer, pipe)) text += buffer;
            pclose(pipe);
        }
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
        return text;
    }

    const std::string& Display() const { return display_; }
    pid_t Pid() const { return pid_; }

private:
    pid_t pid_ = 0;
    std::string display_;
};
