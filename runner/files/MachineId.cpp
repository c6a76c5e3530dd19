// The machine identifier: the system's id file, else an id of our own kept in the save area.
#include "runner/files/MachineId.h"

#include <fcntl.h>
#include <unistd.h>

#include <random>
#include <vector>

#include "runner/files/FileNames.h"
#include "runner/files/FilesState.h"
#include "runner/files/LoadSave.h"

namespace {
// kept: a test seam, constant in play
std::string g_idFile; // test seam (a copy of the path); empty: the system's file
constexpr const char* kSystemIdFile = "/etc/machine-id";
constexpr const char* kOwnIdName = ".machine-id"; // in the save folder

// The first line of the file without surrounding white space; empty when unreadable.
std::string ReadId(const std::string& path)
{
    std::vector<uint8_t> bytes;
    if (!LoadSave_ReadWholeFile(path, &bytes)) return "";
    std::string text(bytes.begin(), bytes.end());
    size_t end = text.find_first_of("\r\n");
    if (end != std::string::npos) text.resize(end);
    size_t first = text.find_first_not_of(" \t");
    size_t last = text.find_last_not_of(" \t");
    return first == std::string::npos ? "" : text.substr(first, last - first + 1);
}

std::string RandomId()
{
    std::random_device device;
    static const char kDigits[] = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 32; ++i) id += kDigits[device() & 15];
    return id;
}

// The save area's own id, made on first use; the file is created exclusively, so two makers agree.
std::string OwnId()
{
    if (g_Files.saveFolder.empty()) return "";
    std::string path = FileName_Join(g_Files.saveFolder, kOwnIdName);
    std::string id = ReadId(path);
    if (!id.empty()) return id;
    LoadSave_CreateFoldersOf(path);
    id = RandomId();
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0) return ReadId(path); // another maker won, or the folder refuses: read what is there
    std::string line = id + "\n";
    bool written = write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
    close(fd);
    return written ? id : "";
}
}

void MachineId_SetFileTestSeam(const char* path) { g_idFile = path ? path : ""; }

std::string Device_GetMachineId()
{
    std::string id = ReadId(g_idFile.empty() ? kSystemIdFile : g_idFile);
    if (id.empty()) id = OwnId();
    if (!id.empty()) return id;
    // Nowhere to keep one: a random id for this process. A fixed text would give every such machine the
    // same secure-map key; nothing can be saved without a save area anyway.
    static const std::string processId = RandomId();
    return processId;
}
