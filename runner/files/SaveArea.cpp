// The save area's one writer: the area lock, taken once a pass, and the word to a second game.
#include "runner/files/SaveArea.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "runner/core/Console.h"
#include "runner/core/CoreUpCalls.h"
#include "runner/core/ErrorReport.h"
#include "runner/core/ProcessState.h"
#include "runner/files/FileLock.h"
#include "runner/files/FileNames.h"
#include "runner/files/FilesState.h"
#include "runner/files/LoadSave.h"

namespace {
constexpr char kLockName[] = ".~area.lock";

void SayHeldElsewhere(const std::string& area)
{
    std::string text = "Another copy of the game is using the saves in " + area +
                       ". This copy saves nothing: close it, and play on in the other.";
    Console_Output("%s\n", text.c_str());
    if (!g_Process.headless && g_CoreUpCalls.errorDisplay.messageBox) Error_MessageBox(text.c_str());
}

SaveAreaClaim Take(const std::string& area)
{
    std::string path = FileName_Join(area, kLockName);
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
    if (fd < 0) return SaveAreaClaim::NoLock;
    FileLock lock(fd);
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return SaveAreaClaim::NoLock;
    if (!FileLock_Take(fd))
        return errno == EAGAIN || errno == EACCES ? SaveAreaClaim::HeldElsewhere : SaveAreaClaim::NoLock;
    g_Files.areaLock = std::move(lock);
    return SaveAreaClaim::Held;
}
} // namespace

bool SaveArea_IsLockName(const char* leaf) { return leaf && strcmp(leaf, kLockName) == 0; }

bool SaveArea_Claim(bool make)
{
    const std::string& area = g_Files.saveFolder;
    if (area.empty()) return true;
    if (g_Files.areaClaim == SaveAreaClaim::Unasked) {
        struct stat st;
        bool there = stat(area.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
        if (!there && make) there = LoadSave_CreateFoldersOf(area + "/") && stat(area.c_str(), &st) == 0;
        if (!there) return true; // nothing there yet: nobody holds it
        g_Files.areaClaim = Take(area);
        if (g_Files.areaClaim == SaveAreaClaim::HeldElsewhere) SayHeldElsewhere(area);
    }
    return g_Files.areaClaim != SaveAreaClaim::HeldElsewhere;
}
