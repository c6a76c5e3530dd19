// Fuzzes a save area as a game's start finds it: what stands at the area's lock file and the bytes of its
// two secrets (the journals' key, the stand-in machine id). The input's first byte picks the lock's form (a
// plain file, an empty folder, a folder with a file, a pipe, a link to a file, a link to nothing, a read-only
// file, a link to a folder), the second the player's answer to any question; the rest is split at "\n--\n"
// into the lock file's (or the folder's file's) bytes, the key's and the id's ("-" alone: no such file).
// The start takes the area and never waits: held, the lock is a plain file of its own; a folder with the
// player's files in it is asked about and kept; nothing a link leads to changes; the secrets afterwards are
// whole (a key of at least 16 bytes and an id, each a plain file readable by its owner alone), a whole one
// given stays what it was, and a save then reaches the disk when the area may be written.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz/FuzzFiles.h"
#include "runner/core/CoreUpCalls.h"
#include "runner/files/FilesReset.h"
#include "runner/files/FilesState.h"
#include "runner/files/LoadSave.h"
#include "runner/files/MachineId.h"
#include "runner/files/saves/JournalKey.h"
#include "runner/files/saves/SaveArea.h"
#include "runner/files/saves/SaveGroup.h"

namespace {
std::string g_Root;
bool g_answer = true;
bool g_asked = false;

void SetUpOnce()
{
    if (!g_Root.empty()) return;
    std::string pattern = (std::filesystem::temp_directory_path() / "vexa_fuzz_lock_XXXXXX").string();
    if (!mkdtemp(pattern.data())) abort();
    g_Root = pattern;
    if (mkdir((g_Root + "/outside").c_str(), 0755) != 0 || chdir(g_Root.c_str()) != 0) abort();
    FuzzFile_Put(g_Root + "/outside/file", "outside");
    MachineId_SetFileTestSeam((g_Root + "/no-system-id").c_str());
    g_CoreUpCalls.errorDisplay.question = [](const char*, const char*) {
        g_asked = true;
        return g_answer;
    };
}

// The first line of the text without surrounding blanks, as an id is read.
std::string IdOf(const std::string& text)
{
    std::string line = text.substr(0, text.find_first_of("\r\n"));
    size_t first = line.find_first_not_of(" \t"), last = line.find_last_not_of(" \t");
    return first == std::string::npos ? "" : line.substr(first, last - first + 1);
}

void CheckSecret(const std::string& path)
{
    struct stat st;
    if (lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || (st.st_mode & 077) != 0) abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2 || size > (16u << 10)) return 0;
    SetUpOnce();
    const int form = data[0] % 8;
    g_answer = (data[1] & 1) != 0;
    g_asked = false;
    std::vector<std::string> parts;
    const std::string text(reinterpret_cast<const char*>(data) + 2, size - 2);
    for (size_t at = 0;;) {
        size_t cut = text.find("\n--\n", at);
        parts.push_back(text.substr(at, cut == std::string::npos ? std::string::npos : cut - at));
        if (cut == std::string::npos) break;
        at = cut + 4;
    }
    parts.resize(3, "-");

    Files_Reset();
    const std::string area = g_Root + "/save", lock = area + "/.~area.lock";
    std::filesystem::remove_all(area);
    if (mkdir(area.c_str(), 0755) != 0) abort();
    switch (form) {
    case 0: FuzzFile_Put(lock, parts[0]); break;
    case 1: mkdir(lock.c_str(), 0755); break;
    case 2:
        mkdir(lock.c_str(), 0755);
        FuzzFile_Put(lock + "/kept", parts[0]);
        break;
    case 3: mkfifo(lock.c_str(), 0600); break;
    case 4: symlink((g_Root + "/outside/file").c_str(), lock.c_str()); break;
    case 5: symlink((g_Root + "/nothing").c_str(), lock.c_str()); break;
    case 6:
        FuzzFile_Put(lock, parts[0]);
        chmod(lock.c_str(), 0400);
        break;
    case 7: symlink((g_Root + "/outside").c_str(), lock.c_str()); break;
    }
    if (parts[1] != "-") FuzzFile_Put(area + "/.~journal.key", parts[1]);
    if (parts[2] != "-") FuzzFile_Put(area + "/.machine-id", parts[2]);
    Files_SetFolders((area + "/").c_str(), (g_Root + "/").c_str());

    if (!SaveArea_ClaimAtStart()) abort(); // no other copy runs: nothing to close for
    bool writes = SaveArea_Claim(true);
    SaveAreaClaim claim = g_Files.area.claim;
    if (form == 2) {
        // The player's folder stays, and the player is asked before anything is saved.
        if (!g_asked || FuzzFile_Get(lock + "/kept") != parts[0]) abort();
        if (claim != (g_answer ? SaveAreaClaim::NoLock : SaveAreaClaim::Declined)) abort();
    } else {
        struct stat st;
        if (g_asked || claim != SaveAreaClaim::Held || lstat(lock.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) abort();
    }
    if (FuzzFile_Get(g_Root + "/outside/file") != "outside") abort();

    if (writes) {
        std::string key = SaveJournal_Key(true);
        if (key.size() < 16) abort();
        CheckSecret(area + "/.~journal.key");
        if (parts[1] != "-" && parts[1].size() >= 16 && parts[1].size() <= 4096 && FuzzFile_Get(area + "/.~journal.key") != parts[1]) abort();
        std::string id = Device_GetMachineId();
        if (id.empty() || Device_GetMachineId() != id) abort();
        CheckSecret(area + "/.machine-id");
        bool wholeId = parts[2] != "-" && parts[2].find('\0') == std::string::npos && !IdOf(parts[2]).empty() && parts[2].size() <= 4096;
        if (wholeId && id != IdOf(parts[2])) abort();
        if (!LoadSave_WriteSaveFile("Campaign/0/a.cmp", "slot", 4)) abort();
        SaveGroup_EndStep();
        if (FuzzFile_Get(area + "/Campaign/0/a.cmp") != "slot") abort();
    }
    Files_Reset();
    return 0;
}
