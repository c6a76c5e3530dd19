// Where the older layer may read files from: the file layer's program folder and save area.
#include "runner/audio/legacy/GameFolders.h"

#include <filesystem>

#include "runner/files/FilesState.h"

namespace {
// Turns a file name into a path and decides whether that path may be read. Audio_GamePath only
// joins text, so its result still has to go through Audio_PathAllowed, which resolves it and tests
// it against both folders.
bool Inside(const std::filesystem::path& path, const std::string& folder)
{
    if (folder.empty()) return false;
    std::error_code e;
    std::filesystem::path root = std::filesystem::weakly_canonical(folder, e);
    if (e || root.empty()) return false;
    std::string r = root.string(), p = path.string();
    if (!r.empty() && r.back() == '/') r.pop_back();
    // The separator test stops a sibling from matching: for "/game", the path "/game2/a" shares
    // the prefix but has '2' at index 5.
    return p.size() > r.size() && p.compare(0, r.size(), r) == 0 && p[r.size()] == '/';
}
}

std::string Audio_GamePath(const std::string& file)
{
    if (!file.empty() && (file[0] == '/' || file[0] == '\\')) return file;
    if (g_Files.gameFolder.empty()) return file;
    return g_Files.gameFolder + "/" + file;
}

bool Audio_PathAllowed(const std::string& path)
{
    std::error_code e;
    std::filesystem::path resolved = std::filesystem::weakly_canonical(path, e);
    return !e && (Inside(resolved, g_Files.gameFolder) || Inside(resolved, g_Files.saveFolder));
}
