// Folders the runner hands out: computed on first use and cached.
#include "runner/gamefile/Directories.h"

#include "runner/core/Console.h"
#include "runner/core/ProcessState.h"
#include "runner/gamefile/GameFileState.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace {
// The application-data base: the XDG variable, else its default below the home folder.
std::string AppDataBase(bool roaming)
{
    const char* value = getenv(roaming ? "XDG_CONFIG_HOME" : "XDG_DATA_HOME");
    if (value && *value) return value;
    const char* home = getenv("HOME");
    if (!home || !*home) return "";
    return std::string(home) + (roaming ? "/.config" : "/.local/share");
}
}

std::string Runner_SaveFolderName(const std::string& projectName)
{
    // One folder, whatever the data file says: no separator, drive colon or control byte survives, and a
    // name of dots alone (".", "..") would name the base or its parent.
    std::string name = projectName;
    for (char& c : name)
        if (c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20) c = '_';
    if (name.find_first_not_of('.') == std::string::npos) name.assign(name.size(), '_');
    return name;
}

const std::string& Runner_GetGameDirectory()
{
    std::string& cached = g_GameFile.paths.gameDirectory;
    if (!cached.empty()) return cached;
    const std::string& path = g_GameFile.paths.dataFilePath;
    size_t cut = path.find_last_of('/');
    if (cut == std::string::npos) cut = path.find_last_of('\\');
    cached = cut == std::string::npos ? std::string("/") : path.substr(0, cut) + "/";
    return cached;
}

const std::string& Runner_GetSaveDirectory()
{
    std::string& cached = g_GameFile.paths.saveDirectory;
    if (!cached.empty() || g_GameFile.paths.projectName.empty()) return cached;
    std::string base = AppDataBase((g_GameFile.paths.generalFlags & kGeneralFlagRoamingSave) != 0);
    if (base.empty()) return cached;
    cached = base + "/" + Runner_SaveFolderName(g_GameFile.paths.projectName) + "/";
    Console_Output("SavePrePend = %s\n", cached.c_str());
    return cached;
}

const std::string& Runner_GetExePath()
{
    if (g_Process.programPath.empty()) {
        std::error_code error;
        std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
        if (!error) g_Process.programPath = path.string();
    }
    return g_Process.programPath;
}

std::string Runner_FullPath(const std::string& path)
{
    std::error_code error;
    std::filesystem::path full = std::filesystem::absolute(path, error);
    if (error) return path;
    return full.lexically_normal().string();
}
