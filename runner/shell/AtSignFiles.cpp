// Working-folder tidy-up: at signs in file names become folder separators.
#include "runner/shell/AtSignFiles.h"

#include "runner/services/files/FileNames.h"

#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

namespace {
constexpr size_t kNameLimit = 2048;

// The parts between at signs, split and folded as file names are; false when they would leave the folder
// or name nothing. Any "." or ".." part leaves the file where it is, even one that would fold away.
bool SplitAtSigns(const std::string& name, std::vector<std::string>* parts)
{
    // A backslash would split as a separator too: such a name stays where it is.
    if (name.find('\\') != std::string::npos) return false;
    std::string slashed = name;
    std::replace(slashed.begin(), slashed.end(), '@', '/');
    // An empty first part would make the name absolute; an empty last one names no file.
    if (slashed.front() == '/' || slashed.back() == '/') return false;
    if (!FileName_FoldRelative(slashed, parts)) return false;
    for (size_t start = 0; start <= slashed.size();) {
        size_t end = std::min(slashed.find('/', start), slashed.size());
        std::string part = slashed.substr(start, end - start);
        if (part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}
}

bool Runner_MoveAtSignFile(const std::string& folder, const std::string& name)
{
    if (name.find('@') == std::string::npos || name.size() >= kNameLimit) return false;
    std::vector<std::string> parts;
    if (!SplitAtSigns(name, &parts) || parts.size() < 2) return false;
    std::string base = folder.empty() ? std::string(".") : folder;
    std::string target = base;
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
        target += "/" + parts[i];
        if (mkdir(target.c_str(), 0777) != 0 && errno != EEXIST) return false;
    }
    target += "/" + parts.back();
    struct stat existing;
    if (lstat(target.c_str(), &existing) == 0) return false;
    return rename((base + "/" + name).c_str(), target.c_str()) == 0;
}

int Runner_MoveAtSignFiles(const std::string& folder)
{
    std::string base = folder.empty() ? std::string(".") : folder;
    DIR* dir = opendir(base.c_str());
    if (!dir) return 0;
    std::vector<std::string> names;
    while (dirent* entry = readdir(dir)) {
        std::string name = entry->d_name;
        if (name.empty() || name[0] == '.' || name.find('@') == std::string::npos) continue;
        std::string path = base + "/" + name;
        struct stat info;
        if (lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
        if (!(info.st_mode & S_IWUSR)) continue; // read-only
        names.push_back(name);
    }
    closedir(dir);
    int moved = 0;
    for (const std::string& name : names) moved += Runner_MoveAtSignFile(base, name) ? 1 : 0;
    return moved;
}
