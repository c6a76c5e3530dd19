// A virtual X server of the test's own (VirtualXServer), a scratch folder with its own home and
// save area, and xdotool to play keys and clicks into a window on it.
#pragma once
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "tests/support/VirtualXServer.h"

class XServerFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        VEXA_NEED_TOOLS("Xvfb", "xdotool");
        std::string pattern = (std::filesystem::temp_directory_path() / "vexa_xserver_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = std::filesystem::path(pattern).lexically_normal();
        std::filesystem::create_directories(folder_ / "home");
        ASSERT_TRUE(xserver_.Start("1024x768x24")) << "the X server did not start";
        display_ = xserver_.Display();
    }

    void TearDown() override
    {
        if (child_ > 0) {
            kill(child_, SIGKILL);
            waitpid(child_, nullptr, 0);
            child_ = 0;
        }
        xserver_.Stop();
        std::error_code ignored;
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
    }

    static pid_t Start(const std::function<void()>& child)
    {
        pid_t pid = fork();
        if (pid == 0) {
            child();
            _exit(127);
        }
        return pid;
    }

    // What a child on this X server needs: the display, SDL's X11 driver, and a home and save area of the
    // test's own.
    void ChildEnvironment() const
    {
        std::string home = (folder_ / "home").string();
        setenv("DISPLAY", display_.c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("ALSOFT_DRIVERS", "none", 1);
        setenv("HOME", home.c_str(), 1);
        setenv("XDG_DATA_HOME", home.c_str(), 1);
    }

    std::string Output(const std::string& command) const { return xserver_.Output(command); }
    void Xdo(const std::string& args) const { Output("xdotool " + args); }

    // The child's window with this title, once it shows (empty after the time-out).
    std::string WaitForWindow(const std::string& title) const
    {
        return Output("timeout 30 xdotool search --sync --onlyvisible --pid " + std::to_string(child_) + " --name '^" +
                      title + "$' | head -1");
    }
    // The pointer into the window (keys go where it is) and the window focused; SDL takes the focus and the
    // pointer's window as its own a moment after the server moves them.
    void Focus(const std::string& window) const
    {
        Xdo("mousemove --window " + window + " 320 30 windowfocus --sync " + window);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    void Click(const std::string& window, int x, int y, int clicks = 1) const
    {
        Xdo("mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(y) + " click --repeat " +
            std::to_string(clicks) + " --delay 80 1");
    }
    void Keys(const std::string& keys) const { Xdo("key --delay 30 " + keys); }
    void TypeText(const std::string& text) const { Xdo("type --delay 30 '" + text + "'"); }

    // Waits (up to `seconds`) for the child to end: its wait status, or -1 while it still runs.
    int WaitForEnd(double seconds)
    {
        int status = 0;
        for (int tick = 0; tick < int(seconds * 10); ++tick) {
            if (waitpid(child_, &status, WNOHANG) == child_) {
                child_ = 0;
                return status;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return -1;
    }

    std::filesystem::path folder_;
    VirtualXServer xserver_;
    std::string display_;
    pid_t child_ = 0;
};
