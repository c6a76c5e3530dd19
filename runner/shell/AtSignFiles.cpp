// Working-folder tidy-up: at signs in file names become folder separators.
#include "runner/shell/AtSignFiles.h"

#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {
constexpr size_t kNameLimit = 2048;

// The parts between at signs; false when they would leave the folder or name nothing.
bool SplitAtSigns(const std::string& name, std::vector<std::string>* parts)
{
    size_t start = 0;
    for (;;) {
        size_t at = name.find('@', start);
        std::string part = name.substr(start, at == std::string::npos ? std::string::npos : at - start);
        // An empty first part would make the name absolute; "." and ".." would step out of place.
        if (part == "." || part == "..") return false;
        if (part.empty() && (parts->empty() || at == std::string::npos)) return false;
        if (!part.empty()) parts->push_back(part);
        if (at == std::string::npos) return true;
        start = at + 1;
    }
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
