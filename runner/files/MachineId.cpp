// The machine identifier: the system's id file, else an id of our own kept in the save area.
#include "runner/files/MachineId.h"

#include <random>
#include <vector>

#include "runner/files/LoadSave.h"
#include "runner/files/saves/SaveArea.h"

namespace {
// kept: a test seam, constant in play
std::string g_idFile; // test seam (a copy of the path); empty: the system's file
constexpr const char* kSystemIdFile = "/etc/machine-id";
constexpr const char* kOwnIdName = ".machine-id"; // in the save folder

// The first line of the text without surrounding white space.
std::string Trimmed(std::string text)
{
    size_t end = text.find_first_of("\r\n");
    if (end != std::string::npos) text.resize(end);
    size_t first = text.find_first_not_of(" \t");
    size_t last = text.find_last_not_of(" \t");
    return first == std::string::npos ? "" : text.substr(first, last - first + 1);
}

// The first line of the file, trimmed; empty when unreadable.
std::string ReadId(const std::string& path)
{
    std::vector<uint8_t> bytes;
    if (!LoadSave_ReadWholeFile(path, &bytes)) return "";
    return Trimmed(std::string(bytes.begin(), bytes.end()));
}

std::string RandomId()
{
    std::random_device device;
    static const char kDigits[] = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 32; ++i) id += kDigits[device() & 15];
    return id;
}

// A whole id file: a first line with something besides white space, and no zero byte (what a disk that
// lost the write leaves). An older game's id, written without a sync, counts when it is whole.
bool WholeId(const std::string& bytes)
{
    return bytes.find('\0') == std::string::npos && !Trimmed(bytes).empty();
}

// The save area's own id, made on first use and written whole (AreaSecret.h), by its writer alone.
std::string OwnId()
{
    return Trimmed(SaveArea_Secret(kOwnIdName, WholeId, RandomId() + "\n"));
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
