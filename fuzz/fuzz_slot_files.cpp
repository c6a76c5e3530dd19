// Fuzzes a save slot's folder as a start finds it: the input is split into the slot's files and the
// journal of a save group a killed process left (entries of "\n--\n"-separated parts: first the journal,
// then one file each). A journal part in the plain form "VXSG1" + a form letter + entries ("K" file NUL old
// copy NUL, "N" file NUL) becomes the journal the game would have written for them (marked, each file placed
// as it now is), and what follows the last whole entry stays as a cut one; any other journal part is planted
// as it is, and must change no file of the slot. The form letter says what happened to the folder after the
// kill: '\n' nothing, 'c' it was copied away and back with its files' times, 'r' copied without them, 'k'
// the area's key was cut, 'l' the file system keeps no locks. A copy without times and a lost key leave the
// journal unobeyed: every file stays, the journal too. The start-up's tidying puts the group back, then every
// file is read as the slot readers read them (whole, bounded, byte by byte to the end and one past it).
// Nothing outside the slot's folder may change, and tidying twice finds nothing more to do.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz/FuzzFiles.h"
#include "runner/files/FilesReset.h"
#include "runner/files/FilesState.h"
#include "runner/files/LoadSaveFile.h"
#include "runner/files/saves/FileLock.h"
#include "runner/files/saves/JournalKey.h"
#include "runner/files/saves/SaveJournal.h"
#include "runner/files/saves/SaveRecovery.h"

namespace {
std::string g_Root;
const char* const kNames[] = {"regown16.cmp", "regflt16.cmp", "camphead16.chd", "shpset16.shp", "tutbit16.tut", ".~old-3ffffe-0"};
constexpr size_t kLimit = 4096; // above every slot file's length (the largest, the found resources, has 1,001)

void SetUpOnce()
{
    if (!g_Root.empty()) return;
    std::string pattern = (std::filesystem::temp_directory_path() / "vexa_fuzz_slot_XXXXXX").string();
    if (!mkdtemp(pattern.data())) abort();
    g_Root = pattern;
    if (mkdir((g_Root + "/save").c_str(), 0755) != 0 || chdir(g_Root.c_str()) != 0) abort();
    FILE* sentinel = fopen((g_Root + "/outside.cmp").c_str(), "wb");
    if (!sentinel || fputs("outside", sentinel) < 0 || fclose(sentinel) != 0) abort();
    Files_Reset();
    Files_SetFolders((g_Root + "/save/").c_str(), (g_Root + "/").c_str());
}

void Empty(const std::string& folder)
{
    DIR* dir = opendir(folder.c_str());
    if (!dir) return;
    while (dirent* e = readdir(dir))
        if (strcmp(e->d_name, ".") != 0 && strcmp(e->d_name, "..") != 0) unlink((folder + "/" + e->d_name).c_str());
    closedir(dir);
}

// The journal the game writes for the plain form's entries at the journal's path (made first, so that its
// head names its inode), or "" when the part is not in that form; `whole` gets the entries marked whole.
std::string Marked(const std::string& plain, const std::string& slot, const std::string& path,
                   std::vector<SaveJournalEntry>* whole)
{
    const std::string head = "VXSG1";
    if (plain.size() < head.size() + 1 || plain.compare(0, head.size(), head) != 0) return "";
    FuzzFile_Put(path, "");
    struct stat folder, journalFile;
    if (stat(slot.c_str(), &folder) != 0 || stat(path.c_str(), &journalFile) != 0) abort();
    SaveJournalChain chain{SaveJournal_Key(true), ""};
    std::string journal =
        SaveJournal_Head(&chain, "Campaign/0", SaveJournalPlace{uint64_t(folder.st_ino), uint64_t(journalFile.st_ino)});
    size_t at = head.size() + 1;
    while (at < plain.size()) {
        SaveJournalEntry e;
        e.kind = plain[at];
        size_t end = plain.find('\0', at + 1);
        if ((e.kind != 'K' && e.kind != 'N') || end == std::string::npos) break;
        e.leaf = plain.substr(at + 1, end - at - 1);
        size_t next = end + 1;
        struct stat st;
        if (e.kind == 'K') {
            size_t oldEnd = plain.find('\0', next);
            if (oldEnd == std::string::npos) break;
            e.old = plain.substr(next, oldEnd - next);
            next = oldEnd + 1;
            if (stat((slot + "/" + e.old).c_str(), &st) == 0) e.oldInode = uint64_t(st.st_ino);
        }
        if (stat((slot + "/" + e.leaf).c_str(), &st) == 0) e.placed = SaveFile_Identity(st);
        journal += SaveJournal_Entry(&chain, e);
        whole->push_back(e);
        at = next;
    }
    return journal + plain.substr(at); // a last entry cut short
}

// The slot's folder copied away and back: every file new, with its time kept or a second later.
void CopiedBack(const std::string& slot, bool keepTimes)
{
    const std::string copy = slot + ".copy";
    mkdir(copy.c_str(), 0755);
    DIR* dir = opendir(slot.c_str());
    if (!dir) abort();
    while (dirent* e = readdir(dir)) {
        if (strcmp(e->d_name, ".") == 0 || strcmp(e->d_name, "..") == 0) continue;
        std::string from = slot + "/" + e->d_name, to = copy + "/" + e->d_name;
        struct stat st;
        if (lstat(from.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        FuzzFile_Put(to, FuzzFile_Get(from));
        if (!keepTimes) st.st_mtim.tv_sec += 1;
        struct timespec times[2] = {st.st_atim, st.st_mtim};
        utimensat(AT_FDCWD, to.c_str(), times, 0);
    }
    closedir(dir);
    Empty(slot);
    rmdir(slot.c_str());
    if (rename(copy.c_str(), slot.c_str()) != 0) abort();
}

// A name as printable text: its length, and its first bytes with the others escaped.
std::string Shown(const std::string& name)
{
    std::string text = "(" + std::to_string(name.size()) + ") \"";
    for (size_t i = 0; i < name.size() && i < 64; ++i) {
        unsigned char c = static_cast<unsigned char>(name[i]);
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
        text += c >= 0x20 && c < 0x7F && c != '"' && c != '\\' ? std::string(1, char(c)) : std::string(escaped);
    }
    return text + (name.size() > 64 ? "\"..." : "\"");
}

// What the start did with a journal it had to leave unobeyed, for a finding to explain itself.
void SayUnobeyed(char form, const std::vector<SaveJournalEntry>& whole, const SaveRecoveryReport& report,
                 const std::string& journal)
{
    std::fprintf(stderr, "unobeyed journal (form '%c'), %zu whole entries:\n", form, whole.size());
    for (const SaveJournalEntry& e : whole)
        std::fprintf(stderr, "  %c leaf %s old %s placed size %llu time %llu\n", e.kind, Shown(e.leaf).c_str(),
                     Shown(e.old).c_str(), static_cast<unsigned long long>(e.placed.size),
                     static_cast<unsigned long long>(e.placed.modified));
    std::fprintf(stderr, "report: %zu refused, %d put back, %zu unfinished (error %d); the journal is %s\n",
                 report.refused.size(), report.putBack, report.unfinished.size(), report.error,
                 FuzzFile_Get(journal) == "<none>" ? "gone" : "there");
    for (const std::string& path : report.refused) std::fprintf(stderr, "  refused %s\n", path.c_str());
    for (const std::string& path : report.unfinished) std::fprintf(stderr, "  unfinished %s\n", path.c_str());
}

std::string Outside()
{
    FILE* file = fopen((g_Root + "/outside.cmp").c_str(), "rb");
    if (!file) return "";
    char buffer[16] = {};
    size_t n = fread(buffer, 1, sizeof buffer, file);
    fclose(file);
    return std::string(buffer, n);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (64u << 10)) return 0;
    SetUpOnce();
    const std::string slot = g_Root + "/save/Campaign/0";
    mkdir((g_Root + "/save/Campaign").c_str(), 0755);
    mkdir(slot.c_str(), 0755);
    Empty(slot);

    std::vector<std::string> parts;
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (size_t at = 0;;) {
        size_t cut = text.find("\n--\n", at);
        parts.push_back(text.substr(at, cut == std::string::npos ? std::string::npos : cut - at));
        if (cut == std::string::npos) break;
        at = cut + 4;
    }
    for (size_t i = 1; i < parts.size() && i <= std::size(kNames); ++i) FuzzFile_Put(slot + "/" + kNames[i - 1], parts[i]);
    const std::string journal = slot + "/.~group-3ffffe.journal";
    std::vector<SaveJournalEntry> entries;
    std::string marked = Marked(parts[0], slot, journal, &entries);
    FuzzFile_Put(journal, marked.empty() ? parts[0] : marked);
    char form = marked.empty() ? '\n' : parts[0][5];
    if (form == 'c' || form == 'r') CopiedBack(slot, form == 'c');
    if (form == 'k' && truncate((g_Root + "/save/.~journal.key").c_str(), 5) != 0) abort();
    // A journal the game did not write, or cannot tell for its own, is never obeyed.
    bool obeyed = !marked.empty() && form != 'k' && !(form == 'r' && !entries.empty());
    std::vector<std::string> before;
    for (const char* name : kNames) before.push_back(FuzzFile_Get(slot + "/" + name));

    FileLock_RefuseLocksTestSeam(form == 'l');
    SaveRecoveryReport report;
    SaveGroup_Recover(g_Root + "/save", &report);
    // Unobeyed: the slot's own files are as they were, and the journal stays for the player.
    for (size_t i = 0; !obeyed && i < std::size(kNames); ++i)
        if (kNames[i][0] != '.' && FuzzFile_Get(slot + "/" + kNames[i]) != before[i]) abort();
    if (!marked.empty() && !obeyed && (report.refused.size() != 1 || FuzzFile_Get(journal) == "<none>")) {
        SayUnobeyed(form, entries, report, journal);
        abort();
    }
    if (SaveGroup_Recover(g_Root + "/save") != 0) abort(); // nothing was left to put back
    FileLock_RefuseLocksTestSeam(false);
    for (const char* name : kNames) {
        std::string relative = std::string("Campaign/0/") + name;
        LoadSaveFile* file = LoadSaveFile_OpenSaveFirst(relative.c_str(), "rb");
        if (!file) continue;
        if (file->Size() < 0) abort();
        if (size_t(file->Size()) <= kLimit) {
            for (int64_t i = 0; i < file->Size(); ++i)
                if (LoadSaveFile_ReadChar(file) < 0) abort();
            if (LoadSaveFile_ReadChar(file) != -1) abort(); // one past the end: the error value
        }
        LoadSaveFile_Close(file);
    }
    if (Outside() != "outside") abort();
    return 0;
}
