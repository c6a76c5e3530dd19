// Program-folder tidy-up: at signs in file names become folder separators.
#include "runner/shell/AtSignFiles.h"

#include "runner/files/FileNames.h"
#include "runner/files/FileSystem.h"

#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

namespace {
constexpr size_t kNameLimit = 2048;
constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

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

// A plain file of the folder, reached without following a link.
bool IsPlainFileIn(int folder, const std::string& name, struct stat* info)
{
    return fstatat(folder, name.c_str(), info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info->st_mode);
}

// Moves one file of the open folder. Every folder on the way is made or opened below the one before it and
// never through a link, so nothing is created or moved outside the folder.
bool MoveIn(int base, const std::string& name)
{
    if (name.find('@') == std::string::npos || name.size() >= kNameLimit) return false;
    std::vector<std::string> parts;
    if (!SplitAtSigns(name, &parts) || parts.size() < 2) return false;
    struct stat info;
    if (!IsPlainFileIn(base, name, &info)) return false;
    int folder = fcntl(base, F_DUPFD_CLOEXEC, 0);
    for (size_t i = 0; folder >= 0 && i + 1 < parts.size(); ++i) {
        const char* part = parts[i].c_str();
        int next = mkdirat(folder, part, 0777) == 0 || errno == EEXIST ? openat(folder, part, kFolderFlags) : -1;
        close(folder);
        folder = next;
    }
    if (folder < 0) return false;
    bool moved = fstatat(folder, parts.back().c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT &&
                 renameat(base, name.c_str(), folder, parts.back().c_str()) == 0;
    close(folder);
    return moved;
}

// The folder's device and node; false when it cannot be reached.
bool Identity(const std::string& folder, struct stat* info) { return stat(folder.c_str(), info) == 0; }
}

int Runner_MoveAtSignFiles(const std::string& folder)
{
    int base = open(folder.empty() ? "." : folder.c_str(), kFolderFlags);
    if (base < 0) return 0;
    DIR* dir = File_ListOpenFolder(base);
    if (!dir) {
        close(base);
        return 0;
    }
    std::vector<std::string> names;
    while (dirent* entry = readdir(dir)) {
        std::string name = entry->d_name;
        if (name.empty() || name[0] == '.' || name.find('@') == std::string::npos) continue;
        struct stat info;
        if (!IsPlainFileIn(base, name, &info)) continue; // folders, links and devices stay
        if (!(info.st_mode & S_IWUSR)) continue;         // read-only
        names.push_back(name);
    }
    closedir(dir);
    int moved = 0;
    for (const std::string& name : names) moved += MoveIn(base, name) ? 1 : 0;
    close(base);
    return moved;
}

int Runner_TidyProgramFolder(const std::string& dataFilePath)
{
    size_t cut = dataFilePath.find_last_of('/');
    if (cut == std::string::npos) return 0;
    struct stat working, program;
    if (!Identity(".", &working) || !Identity(dataFilePath.substr(0, cut + 1), &program)) return 0;
    if (working.st_dev != program.st_dev || working.st_ino != program.st_ino) return 0;
    return Runner_MoveAtSignFiles(".");
}
