// The start-up's tidying of the save area: the journals a killed game left are obeyed, when they are this
// game's, and the temporaries and old copies of ended processes removed.
#include "runner/files/SaveGroup.h"

#include "runner/files/FileLock.h"
#include "runner/files/FileNames.h"
#include "runner/files/FilesState.h"
#include "runner/files/SaveArea.h"
#include "runner/files/SaveJournal.h"
#include "runner/files/SaveRollBack.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {
constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW;
constexpr int kRecoverDepth = 6;          // folders below the save area that the start-up tidies
constexpr size_t kJournalLimit = 1 << 20; // a journal is a few names; a larger one is no journal of ours

enum class JournalFate {
    PutBack,  // obeyed: the folder is as it was before its group
    Held,     // a live process holds it: its group and old copies are that process's
    Refused,  // not this game's journal for this folder (or no plain file): never obeyed
};

// A journal's bytes from its open descriptor, from the start.
std::string ReadJournal(int fd)
{
    std::string bytes;
    char buffer[4096];
    for (off_t at = 0;;) {
        ssize_t n = pread(fd, buffer, sizeof buffer, at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0 || bytes.size() + size_t(n) > kJournalLimit) break;
        bytes.append(buffer, size_t(n));
        at += n;
    }
    return bytes;
}

// A journal whose owner has ended, rolled back once: only a plain file is opened, and never waited on; its
// lock is taken (a live owner holds it) and kept while the folder is put back, and a journal that another
// start-up finished meanwhile (its name gone or given to another file) is left alone.
JournalFate RecoverJournal(int folder, const std::string& name, const std::string& relative, const std::string& key)
{
    int fd = openat(folder, name.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return JournalFate::Refused;
    FileLock journal(fd);
    struct stat held, named;
    if (fstat(fd, &held) != 0 || !S_ISREG(held.st_mode)) return JournalFate::Refused;
    if (!FileLock_Take(fd)) return errno == EAGAIN || errno == EACCES ? JournalFate::Held : JournalFate::Refused;
    bool same = held.st_nlink > 0 && fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
                named.st_ino == held.st_ino && named.st_dev == held.st_dev;
    std::vector<SaveJournalEntry> entries;
    if (!same || !SaveJournal_Parse(key, relative, ReadJournal(fd), &entries)) return JournalFate::Refused;
    SaveRollBack_Run(folder, entries, name);
    return JournalFate::PutBack;
}

// The process id a name of ours carries after its prefix; 0 when it carries none.
pid_t OwnerOf(const char* name)
{
    static const char* const kPrefixes[] = {".~group-", ".~old-", ".~"};
    for (const char* prefix : kPrefixes) {
        size_t n = strlen(prefix);
        if (strncmp(name, prefix, n) != 0) continue;
        char* end = nullptr;
        unsigned long pid = strtoul(name + n, &end, 16);
        if (end != name + n && pid > 0 && pid < 0x400000) return pid_t(pid);
    }
    return 0;
}

// A temporary or an old copy left by another process that still runs is that process's own (a journal
// is judged by its lock instead).
bool Stale(const char* name)
{
    pid_t owner = OwnerOf(name);
    if (owner == 0 || owner == getpid()) return true;
    return kill(owner, 0) != 0 && errno == ESRCH;
}

bool EndsWith(const std::string& text, const char* tail)
{
    size_t n = strlen(tail);
    return text.size() >= n && text.compare(text.size() - n, n, tail) == 0;
}

// True for the journal of a group this process has open in the folder: its own, never tidied (opening and
// closing it here would let its lock go).
bool OpenHere(const std::string& path, const std::string& name)
{
    for (const SaveGroupEntry& g : g_Files.saveGroups)
        if (g.path == path && g.journalName == name) return true;
    return false;
}

int RecoverFolder(int folder, const std::string& path, const std::string& relative, const std::string& key, int depth)
{
    int restored = 0;
    std::vector<std::string> ours, folders;
    int listing = fcntl(folder, F_DUPFD_CLOEXEC, 0);
    DIR* dir = listing >= 0 ? fdopendir(listing) : nullptr;
    if (!dir) {
        if (listing >= 0) close(listing);
        return 0;
    }
    while (dirent* e = readdir(dir)) {
        if (strcmp(e->d_name, ".") == 0 || strcmp(e->d_name, "..") == 0) continue;
        if (SaveGroup_IsOwnName(e->d_name)) {
            // The area's lock and the journals' key stay.
            if (!(depth == 0 && (SaveArea_IsLockName(e->d_name) || SaveJournal_IsKeyName(e->d_name)))) ours.push_back(e->d_name);
        } else if (e->d_type == DT_DIR || e->d_type == DT_UNKNOWN) {
            folders.push_back(e->d_name);
        }
    }
    closedir(dir);
    // Journals first: they need the old copies that the sweep below removes.
    std::sort(ours.begin(), ours.end(), [](const std::string& a, const std::string& b) {
        return EndsWith(a, ".journal") > EndsWith(b, ".journal");
    });
    // While a live process holds a journal here, the old copies of the folder may be its group's: none goes.
    bool groupLive = false;
    for (const std::string& name : ours) {
        bool journal = EndsWith(name, ".journal");
        if (journal) {
            if (OpenHere(path, name)) {
                groupLive = true;
                continue;
            }
            // The save area's own folder holds no groups: a journal there is never obeyed.
            JournalFate fate = depth == 0 ? JournalFate::Refused : RecoverJournal(folder, name, relative, key);
            if (fate == JournalFate::PutBack) {
                ++restored;
                continue;
            }
            if (fate == JournalFate::Held) {
                groupLive = true;
                continue;
            }
        }
        if (!Stale(name.c_str()) || (groupLive && name.rfind(".~old-", 0) == 0)) continue;
        struct stat st;
        if (fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode)) unlinkat(folder, name.c_str(), 0);
    }
    if (depth >= kRecoverDepth) return restored;
    for (const std::string& name : folders) {
        int child = openat(folder, name.c_str(), kFolderFlags);
        if (child < 0) continue; // a link, a file, or no way in
        restored += RecoverFolder(child, FileName_Join(path, name), relative.empty() ? name : relative + "/" + name, key,
                                  depth + 1);
        close(child);
    }
    return restored;
}
} // namespace

int SaveGroup_Recover(const std::string& area)
{
    if (area.empty()) return 0;
    int folder = open(area.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return 0;
    int restored = RecoverFolder(folder, FileName_FullPath(area), "", SaveJournal_Key(), 0);
    close(folder);
    return restored;
}
