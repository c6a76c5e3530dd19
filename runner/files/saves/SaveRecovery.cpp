// The start-up's tidying of the save area: the journals a killed game left are obeyed, when they are this
// game's, and the temporaries and old copies of ended processes removed.
#include "runner/files/saves/SaveRecovery.h"

#include "runner/files/FileNames.h"
#include "runner/files/FileSystem.h"
#include "runner/files/FilesState.h"
#include "runner/files/saves/FileLock.h"
#include "runner/files/saves/JournalKeyFile.h"
#include "runner/files/saves/OwnNames.h"
#include "runner/files/saves/SameFile.h"
#include "runner/files/saves/SaveAreaLock.h"
#include "runner/files/saves/SaveJournal.h"
#include "runner/files/saves/SaveRollBack.h"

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
    PutBack,    // obeyed: the folder is as it was before its group
    Held,       // a live process holds it: its group and old copies are that process's
    Refused,    // no journal this game wrote for this folder of this area: left with its old copies, and said
    Unfinished, // obeyed, but a step of the roll-back failed: left for the next start, and said
    NotPlain,   // not a plain file (a pipe named like a journal): passed over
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

pid_t OwnerOf(const char* name);

// True when the process whose id the name carries runs (and is not this one).
bool OwnerRuns(const std::string& name)
{
    pid_t owner = OwnerOf(name.c_str());
    return owner != 0 && owner != getpid() && (kill(owner, 0) == 0 || errno != ESRCH);
}

// True when a file of the journal's entries is still the one its group placed, as far as a copy of the
// folder can tell (size and modification time, which a copy that keeps times keeps too).
bool AnyPlacedFileThere(int folder, const std::vector<SaveJournalEntry>& entries)
{
    // Where no inode numbers are kept (FAT, user-space file systems) every start sees new ones, and a rename
    // may have set a placed file's time: its bytes tell it there.
    bool bytesCount = !SaveFile_InodesKept(folder);
    for (const SaveJournalEntry& e : entries) {
        struct stat now;
        if (fstatat(folder, e.leaf.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(now.st_mode) &&
            SaveFile_IsPlaced(folder, e.leaf, now, e.placed, false, bytesCount))
            return true;
    }
    return false;
}

// True when an old copy of the journal's entries is there under another inode than the group gave it.
bool OldCopiesMoved(int folder, const std::vector<SaveJournalEntry>& entries)
{
    for (const SaveJournalEntry& e : entries) {
        struct stat old;
        if (e.kind == 'K' && fstatat(folder, e.old.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0 && uint64_t(old.st_ino) != e.oldInode)
            return true;
    }
    return false;
}

// A journal whose owner has ended, rolled back once: only a plain file is opened, and never waited on; its
// lock is taken (a live owner holds it) and kept while the folder is put back, and a journal that another
// start-up finished meanwhile (its name gone or given to another file) is left alone. Where the file
// system keeps no locks, a journal whose process still runs is left for a later start, and any other is
// obeyed by its mark alone (the game then runs as the one copy, SaveArea.h).
JournalFate RecoverJournal(int folder, const std::string& name, const std::string& relative, const std::string& key,
                           int* error)
{
    int fd = openat(folder, name.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ELOOP || errno == ENXIO) return JournalFate::NotPlain;
        if (errno == ENOENT) return JournalFate::Held; // finished by another start-up meanwhile
        *error = errno; // a read-only area: put back once it may be written
        return JournalFate::Unfinished;
    }
    FileLock journal(fd);
    struct stat held, named, own;
    if (fstat(fd, &held) != 0 || !S_ISREG(held.st_mode)) return JournalFate::NotPlain;
    if (!FileLock_Take(fd)) {
        if (!FileLock_NoLocks(errno)) return JournalFate::Held;
        if (OwnerRuns(name)) return JournalFate::Held;
    }
    bool same = held.st_nlink > 0 && fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
                SaveFile_OneFile(named, held);
    if (!same) return JournalFate::Held; // finished by another start-up meanwhile
    std::vector<SaveJournalEntry> entries;
    SaveJournalPlace place;
    if (!SaveJournal_Parse(key, relative, ReadJournal(fd), &entries, &place)) return JournalFate::Refused;
    // A folder copied since its group wrote in it (a backup put back, an area copied to another disk) has
    // new inodes throughout: its files are known by their sizes and times alone. A copy that kept no times
    // cannot tell the group's files from later ones, and is left as it is.
    bool copied = fstat(folder, &own) != 0 || uint64_t(own.st_ino) != place.folder ||
                  uint64_t(held.st_ino) != place.journal || OldCopiesMoved(folder, entries);
    if (copied && !entries.empty() && !AnyPlacedFileThere(folder, entries)) return JournalFate::Refused;
    bool inodesKept = !copied && SaveFile_InodesKept(folder);
    return SaveRollBack_Run(folder, entries, name, inodesKept, error) ? JournalFate::PutBack : JournalFate::Unfinished;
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

void RecoverFolder(int folder, const std::string& path, const std::string& relative, const std::string& key, int depth,
                   SaveRecoveryReport* report)
{
    std::vector<std::string> ours, folders;
    DIR* dir = File_ListOpenFolder(folder);
    if (!dir) return;
    while (dirent* e = readdir(dir)) {
        if (strcmp(e->d_name, ".") == 0 || strcmp(e->d_name, "..") == 0) continue;
        if (SaveGroup_IsOwnName(e->d_name)) {
            // The area's lock and the journals' key stay.
            if (!(depth == 0 && (AreaLock_IsLockName(e->d_name) || JournalKeyFile_IsName(e->d_name)))) ours.push_back(e->d_name);
        } else if (e->d_type == DT_DIR || e->d_type == DT_UNKNOWN) {
            folders.push_back(e->d_name);
        }
    }
    closedir(dir);
    // Journals first: they need the old copies that the sweep below removes.
    std::sort(ours.begin(), ours.end(), [](const std::string& a, const std::string& b) {
        return EndsWith(a, ".journal") > EndsWith(b, ".journal");
    });
    // While a live process holds a journal here, or a journal stays unobeyed or unfinished, the old copies of
    // the folder may be its group's: none goes.
    bool keepOld = false;
    for (const std::string& name : ours) {
        if (EndsWith(name, ".journal")) {
            if (OpenHere(path, name)) {
                keepOld = true;
                continue;
            }
            // The save area's own folder holds no groups: a journal there is never obeyed, and goes with its
            // process like a temporary.
            if (depth > 0) {
                int error = 0;
                JournalFate fate = RecoverJournal(folder, name, relative, key, &error);
                std::string journal = FileName_Join(path, name);
                if (fate == JournalFate::PutBack) ++report->putBack;
                // A key that is there but unreadable cannot prove the journal: it waits for the key.
                if (fate == JournalFate::Refused) (report->keyError ? report->keyWaiting : report->refused).push_back(journal);
                if (fate == JournalFate::Unfinished) {
                    if (report->unfinished.empty()) report->error = error;
                    report->unfinished.push_back(journal);
                }
                keepOld = keepOld || fate == JournalFate::Held || fate == JournalFate::Refused || fate == JournalFate::Unfinished;
                continue;
            }
        }
        if (!Stale(name.c_str()) || (keepOld && name.rfind(".~old-", 0) == 0)) continue;
        struct stat st;
        if (fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode)) unlinkat(folder, name.c_str(), 0);
    }
    if (depth >= kRecoverDepth) return;
    for (const std::string& name : folders) {
        int child = openat(folder, name.c_str(), kFolderFlags);
        if (child < 0) continue; // a link, a file, or no way in
        RecoverFolder(child, FileName_Join(path, name), relative.empty() ? name : relative + "/" + name, key, depth + 1,
                      report);
        close(child);
    }
}
} // namespace

int SaveGroup_Recover(const std::string& area, SaveRecoveryReport* report)
{
    SaveRecoveryReport mine;
    if (!report) report = &mine;
    *report = SaveRecoveryReport();
    if (area.empty()) return 0;
    int folder = open(area.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return 0;
    // The key is only read: a journal of this area was marked with the key it holds.
    std::string key = JournalKeyFile_Read(&report->keyError);
    RecoverFolder(folder, FileName_SystemPath(area), "", key, 0, report);
    close(folder);
    return report->putBack;
}
