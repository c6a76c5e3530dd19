// Save groups, the writing side: a step's writes into one folder kept whole through a journal of what
// each file was and became.
#include "runner/files/saves/SaveGroup.h"

#include "runner/files/FileNames.h"
#include "runner/files/FilesState.h"
#include "runner/files/saves/FileLock.h"
#include "runner/files/saves/JournalKey.h"
#include "runner/files/saves/NotSaved.h"
#include "runner/files/saves/SaveArea.h"
#include "runner/files/saves/SaveJournal.h"
#include "runner/files/saves/SaveRecovery.h"
#include "runner/files/saves/SaveRollBack.h"
#include "runner/files/saves/SaveSteps.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <vector>

namespace {
// The counter only grows, so no pass's temporary names meet an earlier pass's.
unsigned g_nameCounter = 0;      // kept: a serial of the process, never put back
bool g_refuseHardLinks = false;  // kept: a test seam (SaveGroup_RefuseHardLinksTestSeam)

SaveGroupEntry* Find(const std::string& path)
{
    for (SaveGroupEntry& g : g_Files.saveGroups)
        if (g.path == path) return &g;
    return nullptr;
}

int HardLink(int folder, const char* from, const char* to)
{
    if (g_refuseHardLinks) {
        errno = EPERM;
        return -1;
    }
    return linkat(folder, from, folder, to, 0);
}

// A name of this process's for the folder (the pattern takes the process id and the serial) that nothing
// holds yet: a journal left unobeyed keeps its old copies, whose names an earlier process under the same id
// may have given.
void FreeName(int folder, char* name, size_t size, const char* pattern)
{
    struct stat st;
    for (int tries = 0; tries < 64; ++tries) {
        std::snprintf(name, size, pattern, unsigned(getpid()), g_nameCounter);
        if (fstatat(folder, name, &st, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT) return;
        ++g_nameCounter;
    }
}

bool WriteAll(int fd, const std::string& bytes)
{
    const char* at = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = write(fd, at, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        at += n;
        left -= size_t(n);
    }
    return true;
}

bool Append(SaveGroupEntry& g, const SaveJournalEntry& entry)
{
    if (g.unjournaled) {
        g.entries.push_back(entry);
        return true;
    }
    if (!WriteAll(g.journal.Fd(), SaveJournal_Entry(&g.chain, entry)) || fdatasync(g.journal.Fd()) != 0) return false;
    SaveGroup_Step();
    g.entries.push_back(entry);
    return true;
}

bool CopyFile(int folder, const std::string& from, const std::string& to)
{
    int in = openat(folder, from.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (in < 0) return false;
    int out = openat(folder, to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    bool ok = out >= 0;
    char buffer[65536];
    while (ok) {
        ssize_t n = read(in, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        ok = WriteAll(out, std::string(buffer, size_t(n)));
    }
    if (out >= 0) ok = fdatasync(out) == 0 && close(out) == 0 && ok;
    close(in);
    if (!ok) unlinkat(folder, to.c_str(), 0);
    return ok;
}

// Gives the made file its name, never replacing a file of that name: a hard link where the file system
// has them, else a rename that refuses to replace (or, where even that is not known, a rename once the
// name is found free: the name carries this process's id, so only this process could take it meanwhile).
bool NameMade(int folder, const char* made, const char* name)
{
    if (HardLink(folder, made, name) == 0) {
        unlinkat(folder, made, 0);
        return true;
    }
    if (errno == EEXIST) return false;
    if (renameat2(folder, made, folder, name, RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    struct stat st;
    if (fstatat(folder, name, &st, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT) return false;
    return renameat(folder, made, folder, name) == 0;
}

SaveGroupEntry* Open(int folder, const std::string& path)
{
    if (SaveGroupEntry* g = Find(path)) return g;
    SaveGroupEntry g;
    g.path = path;
    std::vector<std::string> parts;
    FileName_FoldRelative(FileName_After(path, g_Files.saveFolder), &parts);
    for (const std::string& part : parts) g.relative += (g.relative.empty() ? "" : "/") + part;
    int unreadable = 0;
    g.chain.key = SaveJournal_Key(true, &unreadable);
    if (g.chain.key.empty() && unreadable != 0) {
        // A key that is there but cannot be read is never replaced (the journals waiting on it could never be
        // obeyed again): the save goes on without a journal, said once.
        SaveGroup_SayKeyUnreadable(unreadable);
        g.unjournaled = true;
        g.folder = fcntl(folder, F_DUPFD_CLOEXEC, 0);
        if (g.folder < 0) return nullptr;
        g_Files.saveGroups.push_back(std::move(g));
        return &g_Files.saveGroups.back();
    }
    // The journal is locked for as long as its group is open: the lock, not the process id its name
    // carries (a killed process's id may be given to another), tells a live owner from a dead one. It is
    // made and locked under a name of its own and only then given its journal's name, so that no start-up
    // finds it unlocked; a name that is taken is never replaced.
    char name[64], made[64];
    FreeName(folder, name, sizeof name, ".~group-%x-%x.journal");
    std::snprintf(made, sizeof made, ".~group-%x-%x.new", unsigned(getpid()), g_nameCounter++);
    unlinkat(folder, made, 0);
    g.journalName = name;
    g.journal = FileLock(openat(folder, made, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (g.journal.Fd() < 0) return nullptr;
    g.folder = fcntl(folder, F_DUPFD_CLOEXEC, 0);
    bool keyed = !g.chain.key.empty();
    struct stat own, itself;
    bool known = keyed && g.folder >= 0 && fstat(g.folder, &own) == 0 && fstat(g.journal.Fd(), &itself) == 0;
    SaveJournalPlace place{known ? uint64_t(own.st_ino) : 0, known ? uint64_t(itself.st_ino) : 0};
    // The journal's own name reaches the disk before any file it guards is replaced.
    // A file system that keeps no locks at all still saves, its groups unguarded against a second game.
    bool locked = known && (FileLock_Take(g.journal.Fd()) || FileLock_NoLocks(errno));
    bool ok = locked && WriteAll(g.journal.Fd(), SaveJournal_Head(&g.chain, g.relative, place)) &&
              fdatasync(g.journal.Fd()) == 0;
    int error = errno;
    if (ok) SaveGroup_Step();
    bool named = ok && NameMade(folder, made, name);
    if (!named) {
        error = ok ? errno : error;
        unlinkat(folder, made, 0);
    }
    if (!named || fsync(folder) != 0) {
        if (named) {
            error = errno;
            unlinkat(folder, name, 0);
        }
        if (g.folder >= 0) close(g.folder);
        errno = error;
        return nullptr;
    }
    SaveGroup_Step();
    g_Files.saveGroups.push_back(std::move(g));
    return &g_Files.saveGroups.back();
}

// Ends the group while its journal is still locked, so that no start-up elsewhere takes it meanwhile.
void End(SaveGroupEntry& g)
{
    if (g.folder >= 0 && (g.journal.Fd() >= 0 || g.unjournaled)) {
        // The old copies go once the journal has: the group is written, or put back whole. A journal that
        // cannot be removed keeps them for the next start, which puts the folder back by it.
        bool ended = false;
        if (g.failed) {
            ended = SaveRollBack_Run(g.folder, g.entries, g.journalName, SaveFile_InodesKept(g.folder));
        } else if (g.unjournaled) {
            ended = true;
        } else {
            ended = unlinkat(g.folder, g.journalName.c_str(), 0) == 0; // the group is written
            fsync(g.folder);
            SaveGroup_Step();
        }
        for (size_t i = 0; ended && i < g.kept.size(); ++i) {
            unlinkat(g.folder, g.kept[i].c_str(), 0);
            SaveGroup_Step();
        }
    }
    g.journal = FileLock();
    if (g.folder >= 0) close(g.folder);
    if (g.failed) NotSaved_Say(g.path, g.error, true, g.fileFault); // one message for the whole save
}
} // namespace

void SaveGroup_RefuseHardLinksTestSeam(bool refuse) { g_refuseHardLinks = refuse; }

bool SaveGroup_BeforeReplace(int folder, const std::string& folderPath, const std::string& leaf, const struct stat& placed,
                             uint64_t digest)
{
    SaveGroupEntry* existing = Find(folderPath);
    if (existing && existing->failed) return false; // the group is put back at the step's end
    SaveGroupEntry* g = existing ? existing : Open(folder, folderPath);
    if (!g) return false;
    SaveJournalEntry entry;
    entry.leaf = leaf;
    entry.placed = SaveFile_Identity(placed);
    entry.placed.digest = digest;
    if (!g->leaves.insert(leaf).second) {
        entry.kind = 'R'; // its old copy is already kept
        return Append(*g, entry);
    }
    struct stat st;
    if (fstatat(folder, leaf.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        entry.kind = 'N';
        if (Append(*g, entry)) return true;
        g->leaves.erase(leaf);
        return false;
    }
    char name[64];
    FreeName(folder, name, sizeof name, ".~old-%x-%x");
    ++g_nameCounter;
    bool kept = HardLink(folder, leaf.c_str(), name) == 0 || CopyFile(folder, leaf, name);
    if (kept) {
        g->kept.push_back(name);
        SaveGroup_Step();
    }
    struct stat old;
    entry.kind = 'K';
    entry.old = name;
    entry.oldInode = kept && fstatat(folder, name, &old, AT_SYMLINK_NOFOLLOW) == 0 ? uint64_t(old.st_ino) : 0;
    if (kept && Append(*g, entry)) return true;
    g->leaves.erase(leaf);
    return false;
}

void SaveGroup_MarkFailed(const std::string& folderPath, int error, bool fileFault)
{
    SaveGroupEntry* g = Find(folderPath);
    if (!g) {
        // Nothing written yet: later writes of the step into this folder are refused.
        g_Files.saveGroups.emplace_back();
        g = &g_Files.saveGroups.back();
        g->path = folderPath;
    }
    if (!g->failed) {
        g->error = error;
        g->fileFault = fileFault;
    }
    g->failed = true;
}

void SaveGroup_EndStep()
{
    std::vector<SaveGroupEntry> groups;
    groups.swap(g_Files.saveGroups);
    for (SaveGroupEntry& g : groups) End(g);
    SaveArea_EndStep(); // the next step's first save checks the area's claim again
}

void SaveGroup_EndWritten()
{
    std::vector<SaveGroupEntry> groups, failed;
    groups.swap(g_Files.saveGroups);
    for (SaveGroupEntry& g : groups) {
        if (g.failed) failed.push_back(std::move(g));
        else End(g);
    }
    g_Files.saveGroups = std::move(failed);
}

bool SaveGroup_IsOpen(const std::string& folderPath) { return Find(folderPath) != nullptr; }
