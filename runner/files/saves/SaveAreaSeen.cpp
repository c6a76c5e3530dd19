// What this copy saw of the save area's files: noted at the start, at each read and write, and compared
// with the disk before a copy that did not hold the area all along writes there.
#include "runner/files/saves/SaveAreaSeen.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <vector>

#include "runner/files/FileNames.h"
#include "runner/files/FileSystem.h"
#include "runner/files/FilesState.h"
#include "runner/files/saves/FileDigest.h"
#include "runner/files/saves/OwnNames.h"

namespace {
constexpr uint64_t kLargestDigested = 1u << 20; // a larger file is told by its identity alone
constexpr int kDepth = 4;                       // as deep as a start's tidying looks
constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

SeenFile IdentityOf(const struct stat& st)
{
    SeenFile file;
    file.device = uint64_t(st.st_dev);
    file.inode = uint64_t(st.st_ino);
    file.size = uint64_t(st.st_size);
    file.modified = uint64_t(st.st_mtim.tv_sec) * 1000000000u + uint64_t(st.st_mtim.tv_nsec);
    return file;
}

bool SameIdentity(const SeenFile& a, const SeenFile& b)
{
    return a.device == b.device && a.inode == b.inode && a.size == b.size && a.modified == b.modified;
}

// The path below the area of a full path inside it; false for the area itself and for other paths.
bool KeyOf(const std::string& path, std::string* key)
{
    const std::string& area = g_Files.saveFolder;
    std::string full = !path.empty() && path[0] == '/' ? path : FileName_SystemPath(path);
    if (area.empty() || full == area || !FileName_InFolder(full, area)) return false;
    *key = FileName_After(full, area);
    return !key->empty();
}

// The open file as it is now, its contents read for their digest when small enough.
SeenFile Look(int fd, const struct stat& st)
{
    SeenFile file = IdentityOf(st);
    // A file too large, or changed while read, is told by its identity.
    file.digested = SaveFile_DigestOpen(fd, file.size, kLargestDigested, &file.digest);
    return file;
}

// The plain file of the open folder as it is now; false when it is no plain file (or is gone).
bool LookAt(int folder, const char* leaf, SeenFile* file)
{
    int fd = openat(folder, leaf, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st;
    bool plain = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (plain) *file = Look(fd, st);
    close(fd);
    return plain;
}

// The names of the folder's plain files and folders, the file layer's own names left out.
void List(int folder, std::vector<std::string>* files, std::vector<std::string>* folders)
{
    DIR* dir = File_ListOpenFolder(folder);
    if (!dir) return;
    while (dirent* e = readdir(dir)) {
        if (strcmp(e->d_name, ".") == 0 || strcmp(e->d_name, "..") == 0 || SaveGroup_IsOwnName(e->d_name)) continue;
        struct stat st;
        if (fstatat(folder, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (S_ISREG(st.st_mode)) files->push_back(e->d_name);
        else if (S_ISDIR(st.st_mode) && folders) folders->push_back(e->d_name);
    }
    closedir(dir);
}

void NoteFolder(int folder, const std::string& prefix, int depth)
{
    std::vector<std::string> files, folders;
    List(folder, &files, depth < kDepth ? &folders : nullptr);
    SeenFiles& seen = g_Files.area.seen;
    for (const std::string& leaf : files) {
        SeenFile file;
        if (LookAt(folder, leaf.c_str(), &file)) seen[prefix + leaf] = file;
    }
    for (const std::string& name : folders) {
        int child = openat(folder, name.c_str(), kFolderFlags);
        if (child < 0) continue;
        NoteFolder(child, prefix + name + "/", depth + 1);
        close(child);
    }
}

// The folder's key prefix below the area ("" for the area's own folder); false outside the area.
bool PrefixOf(const std::string& folder, std::string* prefix)
{
    if (folder == g_Files.saveFolder) {
        prefix->clear();
        return !folder.empty();
    }
    if (!KeyOf(folder, prefix)) return false;
    *prefix += "/";
    return true;
}

// The leaves to compare: the folder's plain files, or the one given.
std::vector<std::string> LeavesOf(int folder, const std::string& leaf)
{
    std::vector<std::string> leaves;
    if (leaf.empty()) List(folder, &leaves, nullptr);
    else leaves.push_back(leaf);
    return leaves;
}
} // namespace

void SaveSeen_NoteArea()
{
    const std::string& area = g_Files.saveFolder;
    if (area.empty()) return;
    int folder = open(area.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    NoteFolder(folder, "", 0);
    close(folder);
}

void SaveSeen_Read(const std::string& path, int fd, const void* bytes, size_t size)
{
    std::string key;
    struct stat st;
    if (!KeyOf(path, &key) || fstat(fd, &st) != 0) return;
    SeenFile file = IdentityOf(st);
    file.digested = size == file.size && size <= kLargestDigested;
    if (file.digested) file.digest = SaveFile_Digest(bytes, size);
    SaveAreaState& state = g_Files.area;
    if (state.peeking > 0) state.peeked = SeenRead{path, file};
    else state.seen[key] = file;
}

void SaveSeen_Wrote(const std::string& path, const struct stat& placed, const void* bytes, size_t size)
{
    std::string key;
    if (!KeyOf(path, &key)) return;
    SeenFile file = IdentityOf(placed);
    file.digested = size == file.size && size <= kLargestDigested;
    if (file.digested) file.digest = SaveFile_Digest(bytes, size);
    g_Files.area.seen[key] = file;
}

void SaveSeen_Moved(const std::string& path, const std::string& to)
{
    std::string key;
    if (KeyOf(path, &key)) g_Files.area.seen.erase(key);
    if (to.empty() || !KeyOf(to, &key)) return;
    int fd = open(to.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return;
    struct stat st;
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) g_Files.area.seen[key] = Look(fd, st);
    close(fd);
}

void SaveSeen_BeginPeek()
{
    SaveAreaState& state = g_Files.area;
    if (state.peeking++ == 0) state.peeked = SeenRead();
}

SeenRead SaveSeen_EndPeek()
{
    SaveAreaState& state = g_Files.area;
    if (state.peeking > 0) --state.peeking;
    return state.peeked;
}

void SaveSeen_Take(const SeenRead& read)
{
    std::string key;
    if (!read.path.empty() && KeyOf(read.path, &key)) g_Files.area.seen[key] = read.file;
}

std::string SaveSeen_ChangedSince(const std::string& folderPath, const std::string& leaf)
{
    std::string prefix;
    if (!PrefixOf(folderPath, &prefix)) return "";
    int folder = open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return ""; // nothing there to write over
    SeenFiles& seen = g_Files.area.seen;
    std::string changed;
    for (const std::string& name : LeavesOf(folder, leaf)) {
        struct stat st;
        if (fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) continue;
        auto it = seen.find(prefix + name);
        if (it != seen.end() && SameIdentity(it->second, IdentityOf(st))) continue;
        SeenFile now;
        if (!LookAt(folder, name.c_str(), &now)) continue;
        if (it != seen.end() && now.digested && it->second.digested && now.size == it->second.size &&
            now.digest == it->second.digest) {
            it->second = now; // saved again as it was: nothing of this copy's goes over anything new
            continue;
        }
        changed = FileName_Join(folderPath, name);
        break;
    }
    close(folder);
    return changed;
}

void SaveSeen_Accept(const std::string& folderPath, const std::string& leaf)
{
    std::string prefix;
    if (!PrefixOf(folderPath, &prefix)) return;
    int folder = open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    for (const std::string& name : LeavesOf(folder, leaf)) {
        SeenFile file;
        if (LookAt(folder, name.c_str(), &file)) g_Files.area.seen[prefix + name] = file;
    }
    close(folder);
}
