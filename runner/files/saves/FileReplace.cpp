// Save-area writes that never pass through a link: whole files through a temporary renamed over the
// target once complete, folders made part by part, renames between folders reached the same way.
#include "runner/files/saves/FileReplace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <vector>

#include "runner/files/FileNames.h"
#include "runner/files/FileSystem.h"
#include "runner/files/saves/FileDigest.h"
#include "runner/files/saves/SaveArea.h"
#include "runner/files/saves/SaveAreaSeen.h"
#include "runner/files/saves/SaveGroup.h"
#include "runner/files/saves/SaveJournal.h"
#include "runner/files/saves/SaveSteps.h"

namespace {
constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

// Makes (when `make`) and enters each part below the open folder, never through a link; -1 when a step fails.
int EnterParts(int folder, const std::vector<std::string>& parts, bool make)
{
    for (size_t i = 0; folder >= 0 && i < parts.size(); ++i) {
        const char* part = parts[i].c_str();
        bool there = !make || mkdirat(folder, part, 0755) == 0 || errno == EEXIST;
        int next = there ? openat(folder, part, kFolderFlags | O_NOFOLLOW) : -1;
        close(folder);
        folder = next;
    }
    return folder;
}
}

int FileReplace_OpenParent(const std::string& path, const std::string& area, std::string* leaf, bool make)
{
    size_t cut = path.find_last_of('/');
    if (cut == std::string::npos || cut + 1 >= path.size()) return -1;
    *leaf = path.substr(cut + 1);
    std::string top = path.substr(0, cut);
    std::string rest;
    if (!area.empty() && area != "/" && FileName_InFolder(top, area)) {
        rest = FileName_After(top, area);
        top = area;
    }
    // The folders down to the area (or the whole way outside one) are the user's own: links there count.
    if (make) File_CreateFoldersOf(top + "/");
    int folder = open(top.empty() ? "/" : top.c_str(), kFolderFlags);
    std::vector<std::string> parts;
    if (!FileName_FoldRelative(rest, &parts)) {
        if (folder >= 0) close(folder);
        return -1;
    }
    return EnterParts(folder, parts, make);
}

namespace {

bool WriteAll(int fd, const void* data, size_t size)
{
    const char* at = static_cast<const char*>(data);
    while (size > 0) {
        ssize_t n = write(fd, at, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        at += n;
        size -= size_t(n);
    }
    return true;
}

// False for a path of the save area while another game holds it, and for a file to be replaced that another
// copy saved since this one saw it, when the player chose to keep that (SaveArea.h).
bool MayChange(const std::string& path, const std::string& area, bool replaces)
{
    if (area.empty() || !FileName_InFolder(path, area)) return true;
    if (!SaveArea_Claim(true)) {
        errno = EBUSY;
        return false;
    }
    if (!replaces || SaveArea_MayReplace(path)) return true;
    errno = ECANCELED;
    return false;
}

// A new temporary file in the folder, open for writing; its name goes into `name`.
int CreateTemporary(int folder, mode_t mode, std::string* name)
{
    static unsigned counter = 0; // kept: a serial of the process that only grows, so no two temporaries share a name
    for (int attempt = 0; attempt < 16; ++attempt) {
        char text[64];
        std::snprintf(text, sizeof text, ".~%x-%x.tmp", unsigned(getpid()), counter++);
        int fd = openat(folder, text, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) {
            *name = text;
            return fd;
        }
    }
    return -1;
}
}

bool FileReplace_MakeFolders(const std::string& path, const std::string& area)
{
    if (!MayChange(path, area, false)) return false;
    std::string leaf;
    int folder = FileReplace_OpenParent(path, area, &leaf, true);
    if (folder < 0) return false;
    close(folder);
    return true;
}

bool FileReplace_Write(const std::string& path, const std::string& area, const void* data, size_t size, int* error,
                       bool* fileFault)
{
    // A folder of its own below the save area is one save (a game's slot); the save area's own folder holds
    // files the game writes one by one.
    std::string folderPath = path.substr(0, path.find_last_of('/'));
    bool inArea = !area.empty() && FileName_InFolder(folderPath, area);
    bool grouped = inArea && folderPath != area;
    int failure = 0;     // the first failing call's error
    bool ofFile = false; // it failed for the file's own sake
    auto failed = [&failure](int code) {
        if (failure == 0) failure = code != 0 ? code : EIO;
        return false;
    };
    // Another game holds the save area: it is theirs to write (SaveArea.h).
    bool ok = !inArea || SaveArea_Claim(true) || failed(EBUSY);
    // Nor what another copy saved since this one saw it, unless the player says so (SaveArea.h).
    if (ok && inArea && !SaveArea_MayReplace(path)) ok = failed(ECANCELED);
    if (ok && !FileName_PartsFit(path)) {
        ofFile = true;
        ok = failed(ENAMETOOLONG);
    }
    // A file of the area's own folder written after a save of this step counts only once the save is whole.
    if (ok && inArea && !grouped) SaveGroup_EndWritten();
    std::string leaf;
    int folder = ok ? FileReplace_OpenParent(path, area, &leaf, true) : -1;
    if (ok && folder < 0) ok = failed(errno);
    // An existing file keeps its permissions, and one this process may not write stays as it is; so does
    // anything that is not a plain file.
    mode_t mode = 0666;
    struct stat old;
    if (ok && fstatat(folder, leaf.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0) {
        if (!S_ISREG(old.st_mode)) ok = failed(S_ISDIR(old.st_mode) ? EISDIR : EINVAL);
        else if (faccessat(folder, leaf.c_str(), W_OK, 0) != 0) ok = failed(errno);
        // A file that may not be written in a folder that may not be written either (or on a read-only file
        // system): the folder's fault, said once for the whole area.
        ofFile = !ok && failure != EROFS && !(failure == EACCES && faccessat(folder, ".", W_OK, 0) != 0);
        mode = old.st_mode & 0777;
    } else if (ok && errno != ENOENT) {
        ok = failed(errno);
    }
    std::string temporary;
    int fd = ok ? CreateTemporary(folder, mode, &temporary) : -1;
    if (ok && fd < 0) ok = failed(errno);
    if (fd >= 0) {
        if (mode != 0666) fchmod(fd, mode); // the umask applied at creation
        struct stat placed;
        if (!WriteAll(fd, data, size) || fdatasync(fd) != 0 || fstat(fd, &placed) != 0) ok = failed(errno);
        if (close(fd) != 0 && ok) ok = failed(errno);
        if (ok) SaveGroup_Step();
        // The step's other files of this folder are kept whole with this one (SaveGroup.h).
        if (ok && grouped && !SaveGroup_BeforeReplace(folder, folderPath, leaf, placed, SaveFile_Digest(data, size)))
            ok = failed(errno);
        if (ok && renameat(folder, temporary.c_str(), folder, leaf.c_str()) != 0) ok = failed(errno);
        if (ok) SaveGroup_Step();
        if (ok && inArea) SaveSeen_Wrote(path, placed, data, size);
        if (!ok) unlinkat(folder, temporary.c_str(), 0);
    }
    // A file of a save that cannot be written puts the step's other files of that save back.
    if (!ok && grouped) SaveGroup_MarkFailed(folderPath, failure, ofFile);
    if (folder >= 0) close(folder);
    if (error) *error = failure;
    if (fileFault) *fileFault = ofFile;
    return ok;
}

bool FileReplace_Rename(const std::string& from, const std::string& to, const std::string& area)
{
    if (!MayChange(from, area, false) || !MayChange(to, area, true)) return false;
    std::string fromLeaf, toLeaf;
    int source = FileReplace_OpenParent(from, area, &fromLeaf, false);
    int target = source >= 0 ? FileReplace_OpenParent(to, area, &toLeaf, false) : -1;
    bool ok = target >= 0 && renameat(source, fromLeaf.c_str(), target, toLeaf.c_str()) == 0;
    if (ok) SaveSeen_Moved(from, to);
    if (source >= 0) close(source);
    if (target >= 0) close(target);
    return ok;
}
