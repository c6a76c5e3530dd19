// The runner's temporary folder: made at start-up, removed with its contents at shut-down.
#include "runner/shell/TempDirectory.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

namespace {
std::string g_tempDirectory; // kept: the process's temporary folder
// kept: the process's temporary folder
bool g_ownFolder = false; // true when g_tempDirectory is a folder the runner made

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
        g_tempDirectory = buffer.data();
        g_ownFolder = true;
        // A fatal error ends the process without the shut-down; the folder still goes.
        static bool registered = false; // kept: the exit handler is the process's, registered once
        if (!registered) registered = atexit(TempDirectory_Clean) == 0;
    } else {
        g_tempDirectory = base;
        g_ownFolder = false;
    }
}

const std::string& TempDirectory_Get() { return g_tempDirectory; }

void TempDirectory_Clean()
{
    if (g_ownFolder) {
        // remove_all does not follow links inside the folder, so nothing outside it is touched.
        std::error_code error;
        std::filesystem::remove_all(g_tempDirectory, error);
    }
    g_tempDirectory.clear();
    g_ownFolder = false;
}
