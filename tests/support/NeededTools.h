// The outside programs a test runs: one that is missing skips the test, or fails it under CI.
// (Xvfb, xdotool, xwininfo, xvfb-run: under CI, CI set, tools/install-deps.sh has installed every one, so that
// no check of CI's is left out unseen.)
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <string>

// The first tool named that is not on the path, or the empty text.
inline std::string Tests_MissingTool(std::initializer_list<const char*> tools)
{
    for (const char* tool : tools)
        if (std::system(("command -v " + std::string(tool) + " > /dev/null 2>&1").c_str()) != 0) return tool;
    return "";
}

inline bool Tests_UnderCi()
{
    const char* ci = std::getenv("CI");
    return ci && *ci;
}

// In a test's body or its fixture's SetUp: the test ends here, skipped or failed, when a tool is missing.
#define VEXA_NEED_TOOLS(...)                                                                                   \
    do {                                                                                                       \
        const std::string missingTool = Tests_MissingTool({__VA_ARGS__});                                      \
        if (missingTool.empty()) break;                                                                        \
        if (Tests_UnderCi()) FAIL() << missingTool << " is missing: tools/install-deps.sh installs it";        \
        GTEST_SKIP() << "no " << missingTool;                                                                  \
    } while (false)
