// Fuzzes the held file a game's start finds where record locks are refused: any bytes at its name, fresh or
// left long ago, or a folder or a link there. The input's first byte picks the form (0 a file, 1 a record of
// another host naming the rest as its host, 2 a folder, 3 a link to a file outside), the second whether it is
// a minute old; the rest is the file's bytes. The start never waits and never crashes: another host's record
// stays as it was and the copy is the second; a file naming nobody is judged stale once old (taken: then it
// names this process) and held while fresh; a folder or a link goes; nothing a link leads to changes.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>

#include "fuzz/FuzzFiles.h"
#include "runner/core/CoreUpCalls.h"
#include "runner/files/FilesReset.h"
#include "runner/files/FilesState.h"
#include "runner/files/saves/AreaHeldFile.h"
#include "runner/files/saves/FileLock.h"
#include "runner/files/saves/SaveArea.h"

namespace {
std::string g_Root;

void SetUpOnce()
{
    if (!g_Root.empty()) return;
    std::string pattern = (std::filesystem::temp_directory_path() / "vexa_fuzz_held_XXXXXX").string();
    if (!mkdtemp(pattern.data())) abort();
    g_Root = pattern;
    if (mkdir((g_Root + "/outside").c_str(), 0755) != 0 || chdir(g_Root.c_str()) != 0) abort();
    FuzzFile_Put(g_Root + "/outside/file", "outside");
    FileLock_RefuseLocksTestSeam(true);
    g_CoreUpCalls.errorDisplay.question = [](const char*, const char*) { return false; }; // plays on
}

bool NamesThisProcess(const std::string& path)
{
    AreaHolder holder;
    return AreaHeld_Parse(FuzzFile_Get(path), &holder) && holder.pid == long(getpid()) &&
           holder.host == AreaHeld_ThisProcess().host;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2 || size > (8u << 10)) return 0;
    SetUpOnce();
    const int form = data[0] % 4;
    const bool old = (data[1] & 1) != 0;
    const std::string rest(reinterpret_cast<const char*>(data) + 2, size - 2);

    Files_Reset();
    const std::string area = g_Root + "/save", held = area + "/" + kAreaHeldName;
    std::filesystem::remove_all(area);
    if (mkdir(area.c_str(), 0755) != 0) abort();
    std::string planted = rest;
    switch (form) {
    case 0: FuzzFile_Put(held, planted); break;
    case 1: {
        AreaHolder elsewhere;
        elsewhere.pid = 1;
        elsewhere.host = rest.empty() ? "elsewhere" : rest;
        planted = AreaHeld_Text(elsewhere);
        FuzzFile_Put(held, planted);
        break;
    }
    case 2: mkdir(held.c_str(), 0755); break;
    case 3: symlink((g_Root + "/outside/file").c_str(), held.c_str()); break;
    }
    if (old) {
        struct timespec times[2] = {{time(nullptr) - 60, 0}, {time(nullptr) - 60, 0}};
        utimensat(AT_FDCWD, held.c_str(), times, AT_SYMLINK_NOFOLLOW);
    }
    Files_SetFolders((area + "/").c_str(), (g_Root + "/").c_str());

    if (!SaveArea_ClaimAtStart()) abort(); // every question plays on
    SaveAreaClaim claim = g_Files.area.claim;
    if (claim != SaveAreaClaim::Held && claim != SaveAreaClaim::HeldElsewhere) abort();
    if (claim == SaveAreaClaim::Held && !NamesThisProcess(held)) abort();
    AreaHolder holder;
    bool parsed = form <= 1 && AreaHeld_Parse(planted, &holder);
    bool ofAnotherHost = parsed && holder.host != AreaHeld_ThisProcess().host;
    if (ofAnotherHost && (claim != SaveAreaClaim::HeldElsewhere || FuzzFile_Get(held) != planted)) abort();
    if (form == 0 && !parsed && claim != (old ? SaveAreaClaim::Held : SaveAreaClaim::HeldElsewhere)) abort();
    if (form >= 2 && claim != SaveAreaClaim::Held) abort();
    if (FuzzFile_Get(g_Root + "/outside/file") != "outside") abort();
    Files_Reset(); // the held file goes with its holder
    if (claim == SaveAreaClaim::Held && std::filesystem::exists(std::filesystem::symlink_status(held))) abort();
    return 0;
}
