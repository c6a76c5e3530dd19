// Local files and folders through the resolvers.
#include "runner/services/steam/SteamLocalFiles.h"

#include <sys/stat.h>

#include "runner/files/LoadSave.h"
#include "runner/files/LoadSaveResolve.h"

namespace {
// Turns script names into local paths, trying the save area before the program folder, so a saved
// file or folder hides a shipped one of the same name.
bool IsFolder(const std::string& path)
{
    struct stat info;
    return !path.empty() && stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}
} // namespace

std::string Steam_FindLocalFile(const char* name)
{
    if (!name) return {};
    std::string save = LoadSave_SavePath(name, false);
    if (!save.empty()) {
        // A save path can resolve although no file is there, so only a located file ends the
        // search.
        std::string found = LoadSave_Locate(save);
        if (!found.empty()) return found;
    }
    std::string bundle = LoadSave_BundlePath(name);
    return bundle.empty() ? std::string() : LoadSave_Locate(bundle);
}

std::string Steam_FindLocalFolder(const char* name)
{
    if (!name) return {};
    std::string save = LoadSave_SavePath(name, false);
    if (IsFolder(save)) return save;
    std::string bundle = LoadSave_BundlePath(name);
    return IsFolder(bundle) ? bundle : std::string();
}

std::string Steam_DownloadDestination(const char* name)
{
    if (!name || !*name) return {};
    std::string path = LoadSave_SavePath(name); // a refusal is reported
    // A path of 2047 characters is still returned; one of 2048 gives the same empty result as a
    // refused name.
    return path.size() > 2047 ? std::string() : path;
}
