// Save groups: a step's writes into one folder kept whole through a journal of the old copies.
#include "runner/files/SaveGroup.h"

#include "runner/files/FilesState.h"
#include "runner/files/LoadSave.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <vector>

namespace {
constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW;
constexpr char kJournalHead[] = "VXSG1\n";
constexpr int kRecoverDepth = 6;          // folders below the save area that the start-up tidies
constexpr size_t kJournalLimit = 1 << 20; // a journal is a few names; a larger one is no journal of ours

// The counter only grows, so no pass's temporary names meet an earlier pass's.
unsigned g_nameCounter = 0; // kept: a serial of the process, never put back

SaveGroupEntry* Find(const std::string& path)
{
    for (SaveGroupEntry& g : g_Files.saveGroups)
        if (g.path == path) return &g;
    return nullptr;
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

// An entry: its kind, the file's name and (for a kept file) its old copy's name, each ended by a zero.
bool AppendEntry(SaveGroupEntry& g, char kind, const std::string& leaf, const std::string& old)
{
    std::string entry(1, kind);
    entry += leaf;
    entry += '\0';
    if (kind == 'K') {
        entry += old;
        entry += '\0';
    }
    return WriteAll(g.journal, entry) && fdatasync(g.journal) == 0;
}

bool CopyFile(int folder, const std::string& from, const std::string& to)
{
    int in = openat(folder, from.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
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

SaveGroupEntry* Open(int folder, const std::string& path)
{
    if (SaveGroupEntry* g = Find(path)) return g;
    SaveGroupEntry g;
    g.path = path;
    // The journal is locked for as long as its group is open: the lock, not the process id its name
    // carries (a killed process's id may be given to another), tells a live owner from a dead one. It is
    // made and locked under a name of its own and only then given its journal's name, so that no start-up
    // finds it unlocked; a name that is taken is never replaced.
    char name[64], made[64];
    std::snprintf(name, sizeof name, ".~group-%x-%x.journal", unsigned(getpid()), g_nameCounter);
    std::snprintf(made, sizeof made, ".~group-%x-%x.new", unsigned(getpid()), g_nameCounter++);
    unlinkat(folder, made, 0);
    g.journalName = name;
    g.journal = openat(folder, made, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (g.journal < 0) return nullptr;
    g.folder = fcntl(folder, F_DUPFD_CLOEXEC, 0);
    // The journal's own name reaches the disk before any file it guards is replaced.
    bool ok = g.folder >= 0 && flock(g.journal, LOCK_EX | LOCK_NB) == 0 && WriteAll(g.journal, kJournalHead) &&
              fdatasync(g.journal) == 0 && linkat(folder, made, folder, name, 0) == 0;
    unlinkat(folder, made, 0);
    if (!ok || fsync(folder) != 0) {
        if (ok) unlinkat(folder, name, 0);
        close(g.journal);
        if (g.folder >= 0) close(g.folder);
        return nullptr;
    }
    g_Files.saveGroups.push_back(std::move(g));
    return &g_Files.saveGroups.back();
}

struct Entry {
    char kind;
    std::string leaf;
    std::string old;
};

// The entries of a journal's bytes; a last entry cut short (the process was killed while writing it) is left
// out: the file it names was not replaced yet.
std::vector<Entry> ParseJournal(const std::string& bytes)
{
    std::vector<Entry> entries;
    if (bytes.compare(0, sizeof kJournalHead - 1, kJournalHead) != 0) return entries;
    size_t at = sizeof kJournalHead - 1;
    auto field = [&](std::string* out) {
        size_t end = bytes.find('\0', at);
        if (end == std::string::npos) return false;
        *out = bytes.substr(at, end - at);
        at = end + 1;
        return !out->empty() && out->find('/') == std::string::npos && *out != "." && *out != "..";
    };
    while (at < bytes.size()) {
        Entry e;
        e.kind = bytes[at++];
        if (e.kind != 'K' && e.kind != 'N') break;
        if (!field(&e.leaf)) break;
        if (e.kind == 'K' && !field(&e.old)) break;
        entries.push_back(std::move(e));
    }
    return entries;
}

// Puts the folder back as the journal's entries say, the last entry first, then removes the journal.
void RollBack(int folder, const std::vector<Entry>& entries, const std::string& journalName)
{
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (it->kind == 'K') {
            struct stat st;
            if (fstatat(folder, it->old.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0)
                renameat(folder, it->old.c_str(), folder, it->leaf.c_str());
        } else {
            unlinkat(folder, it->leaf.c_str(), 0);
        }
    }
    fsync(folder);
    unlinkat(folder, journalName.c_str(), 0);
    fsync(folder);
}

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

// Ends the group while its journal is still locked, so that no start-up elsewhere takes it meanwhile.
void End(SaveGroupEntry& g)
{
    if (g.folder >= 0 && g.journal >= 0) {
        if (g.failed) {
            RollBack(g.folder, ParseJournal(ReadJournal(g.journal)), g.journalName);
        } else {
            unlinkat(g.folder, g.journalName.c_str(), 0); // the group is written
            fsync(g.folder);
        }
        for (const std::string& old : g.kept) unlinkat(g.folder, old.c_str(), 0);
    }
    if (g.journal >= 0) close(g.journal);
    if (g.folder >= 0) close(g.folder);
    if (g.failed) LoadSave_SayNotSaved(g.path, g.error, true); // one message for the whole save
}

// A journal whose owner has ended, rolled back once: its lock is taken (a live owner holds it) and kept
// while the folder is put back, and a journal that another start-up finished meanwhile (its name gone or
// given to another file) is left alone.
bool RecoverJournal(int folder, const std::string& name)
{
    int fd = openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat held, named;
    bool ours = flock(fd, LOCK_EX | LOCK_NB) == 0 && fstat(fd, &held) == 0 && S_ISREG(held.st_mode) &&
                held.st_nlink > 0 && fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
                named.st_ino == held.st_ino && named.st_dev == held.st_dev;
    if (ours) RollBack(folder, ParseJournal(ReadJournal(fd)), name);
    close(fd);
    return ours;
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

int RecoverFolder(int folder, int depth)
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
        if (SaveGroup_IsOwnName(e->d_name)) ours.push_back(e->d_name);
        else if (e->d_type == DT_DIR || e->d_type == DT_UNKNOWN) folders.push_back(e->d_name);
    }
    closedir(dir);
    // Journals first: they need the old copies that the sweep below removes.
    std::sort(ours.begin(), ours.end(), [](const std::string& a, const std::string& b) {
        return EndsWith(a, ".journal") > EndsWith(b, ".journal");
    });
    for (const std::string& name : ours) {
        if (EndsWith(name, ".journal")) {
            restored += RecoverJournal(folder, name) ? 1 : 0;
            continue;
        }
        if (!Stale(name.c_str())) continue;
        struct stat st;
        if (fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode)) unlinkat(folder, name.c_str(), 0);
    }
    if (depth >= kRecoverDepth) return restored;
    for (const std::string& name : folders) {
        int child = openat(folder, name.c_str(), kFolderFlags);
        if (child < 0) continue; // a link, a file, or no way in
        restored += RecoverFolder(child, depth + 1);
        close(child);
    }
    return restored;
}
} // namespace

bool SaveGroup_IsOwnName(const char* leaf) { return leaf && leaf[0] == '.' && leaf[1] == '~'; }

bool SaveGroup_BeforeReplace(int folder, const std::string& folderPath, const std::string& leaf)
{
    SaveGroupEntry* existing = Find(folderPath);
    if (existing && existing->failed) return false; // the group is put back at the step's end
    SaveGroupEntry* g = existing ? existing : Open(folder, folderPath);
    if (!g) return false;
    if (!g->leaves.insert(leaf).second) return true; // its old copy is already kept
    struct stat st;
    if (fstatat(folder, leaf.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        g->added.push_back(leaf);
        return AppendEntry(*g, 'N', leaf, "");
    }
    char name[64];
    std::snprintf(name, sizeof name, ".~old-%x-%x", unsigned(getpid()), g_nameCounter++);
    bool kept = linkat(folder, leaf.c_str(), folder, name, 0) == 0 || CopyFile(folder, leaf, name);
    if (!kept) {
        g->leaves.erase(leaf);
        return false;
    }
    g->kept.push_back(name);
    return AppendEntry(*g, 'K', leaf, name);
}

void SaveGroup_MarkFailed(const std::string& folderPath, int error)
{
    SaveGroupEntry* g = Find(folderPath);
    if (!g) {
        // Nothing written yet: later writes of the step into this folder are refused.
        g_Files.saveGroups.emplace_back();
        g = &g_Files.saveGroups.back();
        g->path = folderPath;
    }
    if (!g->failed) g->error = error;
    g->failed = true;
}

void SaveGroup_EndStep()
{
    std::vector<SaveGroupEntry> groups;
    groups.swap(g_Files.saveGroups);
    for (SaveGroupEntry& g : groups) End(g);
}

bool SaveGroup_IsOpen(const std::string& folderPath) { return Find(folderPath) != nullptr; }

int SaveGroup_Recover(const std::string& area)
{
    if (area.empty()) return 0;
    int folder = open(area.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return 0;
    int restored = RecoverFolder(folder, 0);
    close(folder);
    return restored;
}
