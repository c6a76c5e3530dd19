// Folders the runner hands out: computed on first use and cached.
#include "runner/gamefile/Directories.h"

#include "runner/core/Console.h"
#include "runner/core/ProcessState.h"
#include "runner/gamefile/GameFileState.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace {
// How a variable that names a base folder is unusable ("" when it is usable). A path that is not full is
// invalid and passed over (the XDG base-directory rule); so is one that names something other than a folder.
// A folder that is not there yet is made when first written, as the rule asks.
std::string Unusable(const char* name)
{
    const char* value = getenv(name);
    if (!value) return std::string(name) + " is not set";
    if (!*value) return std::string(name) + " is empty";
    if (value[0] != '/') return std::string(name) + " is \"" + value + "\", not a full path";
    struct stat st;
    bool there = stat(value, &st) == 0;
    if (there && !S_ISDIR(st.st_mode)) return std::string(name) + " (" + value + ") is not a folder";
    return "";
}

// The application-data base: the XDG variable when it is usable, else its default below the home folder
// when that is usable; empty when neither is. `note` says what was passed over, and why there is no base.
std::string AppDataBase(bool roaming, std::string* note)
{
    const char* variable = roaming ? "XDG_CONFIG_HOME" : "XDG_DATA_HOME";
    const char* below = roaming ? "/.config" : "/.local/share";
    std::string xdg = Unusable(variable);
    if (xdg.empty()) return getenv(variable);
    std::string home = Unusable("HOME");
    bool xdgSet = getenv(variable) && *getenv(variable);
    if (home.empty()) {
        // An unset or empty variable is the rule's own way of asking for the default: nothing to say.
        if (xdgSet) *note = xdg;
        return std::string(getenv("HOME")) + below;
    }
    *note = xdg + " and " + home;
    return "";
}
} // namespace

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
    bool roaming = (g_GameFile.paths.generalFlags & kGeneralFlagRoamingSave) != 0;
    g_GameFile.paths.saveDirectoryNote.clear();
    std::string note;
    std::string base = AppDataBase(roaming, &note);
    std::string folder = Runner_SaveFolderName(g_GameFile.paths.projectName) + "/";
    if (base.empty()) {
        const char* variable = roaming ? "XDG_CONFIG_HOME" : "XDG_DATA_HOME";
        g_GameFile.paths.saveDirectoryNote =
            "The game cannot save: it saves in $" + std::string(variable) + "/" + folder + " or, without that, in $HOME/" +
            (roaming ? ".config/" : ".local/share/") + folder + ", and " + note +
            ". It plays on without saving; start it with HOME (or " + variable + ") naming a folder of yours to save.";
        return cached;
    }
    cached = base + "/" + folder;
    if (!note.empty()) g_GameFile.paths.saveDirectoryNote = note + ": the game passes it over and saves in " + cached + ".";
    Console_Output("SavePrePend = %s\n", cached.c_str());
    return cached;
}

const std::string& Runner_SaveDirectoryNote() { return g_GameFile.paths.saveDirectoryNote; }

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
