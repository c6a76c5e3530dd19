// The runner's temporary folder: made at start-up, removed with its contents at shut-down.
#include "runner/shell/TempDirectory.h"

#include "runner/core/ProcessState.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

namespace {
std::string SystemTempFolder()
{
    for (const char* name : {"temp", "tmp", "TMPDIR"}) {
        const char* value = getenv(name);
        if (value && *value) return value;
    }
    return "/tmp";
}
}

void TempDirectory_Init()
{
    TempDirectory_Clean();
    std::string base = SystemTempFolder();
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    std::string pattern = base + "/vexa-XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (mkdtemp(buffer.data())) {
        g_Process.tempDirectory = buffer.data();
        g_Process.ownTempFolder = true;
        // A fatal error ends the process without the shut-down; the folder still goes.
        if (!g_Process.tempCleanAtExit) g_Process.tempCleanAtExit = atexit(TempDirectory_Clean) == 0;
    } else {
        g_Process.tempDirectory = base;
        g_Process.ownTempFolder = false;
    }
}

const std::string& TempDirectory_Get() { return g_Process.tempDirectory; }

void TempDirectory_Clean()
{
    if (g_Process.ownTempFolder) {
        // remove_all does not follow links inside the folder, so nothing outside it is touched.
        std::error_code error;
        std::filesystem::remove_all(g_Process.tempDirectory, error);
    }
    g_Process.tempDirectory.clear();
    g_Process.ownTempFolder = false;
}
