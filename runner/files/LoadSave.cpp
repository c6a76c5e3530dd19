// The whole-file layer: every read and write of a resolved name passes here.
#include "runner/files/LoadSave.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "runner/core/Console.h"
#include "runner/core/ErrorReport.h"
#include "runner/core/MemoryManager.h"
#include "runner/files/FileNames.h"
#include "runner/files/FilesState.h"
#include "runner/files/LoadSaveResolve.h"
#include "runner/files/PlainFile.h"
#include "runner/files/saves/FileReplace.h"
#include "runner/files/saves/NotSaved.h"
#include "runner/files/saves/SaveArea.h"
#include "runner/files/saves/SaveAreaSeen.h"
#include "runner/files/saves/SaveGroup.h"

namespace {
bool IsRegularFile(const std::string& path)
{
    struct stat info;
    return !path.empty() && stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// A read stream on a plain file; a pipe or a device put in its place after the name was checked is refused
// rather than waited on.
FILE* OpenPlainFile(const std::string& path)
{
    int fd = PlainFile_Open(path, true);
    if (fd < 0) return nullptr;
    FILE* file = fdopen(fd, "rb");
    if (!file) close(fd);
    return file;
}

// The entry of the folder whose name equals `part` in any letter case, or empty.
std::string FindIgnoringCase(const std::string& folder, const std::string& part)
{
    DIR* dir = opendir(folder.c_str());
    if (!dir) return "";
    std::string found;
    while (dirent* entry = readdir(dir)) {
        if (strcasecmp(entry->d_name, part.c_str()) == 0) {
            found = entry->d_name;
            break;
        }
    }
    closedir(dir);
    return found;
}
}

namespace {
std::string LocateAnywhere(const std::string& resolvedName);

// A file of the save area or the program folder is read only where it really lies inside that folder: a
// link there (the save area takes files from anywhere: copied saves, downloads; a program folder can be
// unpacked from anywhere) never leads a read to another file of the system. The folder itself may be
// reached through links.
bool StaysInItsFolder(const std::string& path)
{
    const std::string& save = g_Files.saveFolder;
    const std::string& game = g_Files.gameFolder;
    const std::string* folder = !save.empty() && FileName_InFolder(path, save)   ? &save
                                : !game.empty() && FileName_InFolder(path, game) ? &game
                                                                                 : nullptr;
    if (!folder) return true;
    char* real = realpath(path.c_str(), nullptr);
    char* top = realpath(folder->c_str(), nullptr);
    bool inside = real && top && FileName_InFolder(real, top);
    free(real);
    free(top);
    return inside;
}

// The most a file read whole may hold: a larger one is no file of a game, and reading it would only
// exhaust the memory.
constexpr long kWholeFileLimit = 1L << 28;

bool FitsWhole(const std::string& path, long length)
{
    if (length <= kWholeFileLimit) return true;
    Console_Output("Not reading %s: it holds %ld bytes, more than the %ld a file read whole may hold\n", path.c_str(),
                   length, kWholeFileLimit);
    return false;
}
}

std::string LoadSave_Locate(const std::string& resolvedName)
{
    std::string found = LocateAnywhere(resolvedName);
    return found.empty() || StaysInItsFolder(found) ? found : std::string();
}

namespace {
std::string LocateAnywhere(const std::string& resolvedName)
{
    if (IsRegularFile(resolvedName)) return resolvedName;
    const std::string& game = g_Files.gameFolder;
    if (!FileName_InFolder(resolvedName, game)) return "";
    std::vector<std::string> parts;
    FileName_FoldRelative(FileName_After(resolvedName, game), &parts);
    std::string path = game;
    for (const std::string& part : parts) {
        std::string exact = FileName_Join(path, part);
        struct stat info;
        if (lstat(exact.c_str(), &info) == 0) {
            path = exact;
            continue;
        }
        std::string other = FindIgnoringCase(path, part);
        if (other.empty()) return "";
        path = FileName_Join(path, other);
    }
    return IsRegularFile(path) ? path : "";
}
}

uint8_t* LoadSave_ReadFile(const char* resolvedName, int32_t* size)
{
    if (size) *size = 0;
    if (!resolvedName || !*resolvedName) return nullptr;
    std::string path = LoadSave_Locate(resolvedName);
    if (path.empty()) return nullptr;
    FILE* file = OpenPlainFile(path);
    if (!file) return nullptr;
    std::vector<char> stdioBuffer(0x8000);
    setvbuf(file, stdioBuffer.data(), _IOFBF, stdioBuffer.size());
    uint8_t* block = nullptr;
    long length = -1;
    if (fseek(file, 0, SEEK_END) == 0) length = ftell(file);
    if (length >= 0 && FitsWhole(path, length) && fseek(file, 0, SEEK_SET) == 0) {
        block = static_cast<uint8_t*>(MEMORY_ALLOC(static_cast<size_t>(length > 0 ? length : 1), true));
        if (block && fread(block, 1, static_cast<size_t>(length), file) != static_cast<size_t>(length)) {
            MemoryManager_Free(block);
            block = nullptr;
        }
    }
    if (block) SaveSeen_Read(path, fileno(file), block, static_cast<size_t>(length));
    fclose(file);
    if (block && size) *size = static_cast<int32_t>(length);
    return block;
}

uint8_t* LoadSave_ReadBundleFile(const char* name, int32_t* size)
{
    return LoadSave_ReadFile(LoadSave_BundlePath(name).c_str(), size);
}

uint8_t* LoadSave_ReadSaveFile(const char* name, int32_t* size)
{
    return LoadSave_ReadFile(LoadSave_SavePath(name, false).c_str(), size);
}

std::string LoadSave_WritablePath(const char* name, bool report)
{
    std::string path = LoadSave_SavePath(name, report);
    return FileName_PartsFit(path) ? path : std::string();
}

bool LoadSave_NoSaveArea() { return g_Files.saveFolder.empty() && !g_Files.noArea.empty(); }

bool LoadSave_WriteSaveFile(const char* name, const void* data, int32_t size)
{
    if (LoadSave_NoSaveArea()) {
        if (!g_Files.toldNoArea) Error_Say(g_Files.noArea.c_str());
        g_Files.toldNoArea = true;
        return false;
    }
    std::string path = LoadSave_WritablePath(name);
    if (path.empty() || size < 0 || (size > 0 && !data)) return false;
    int error = 0;
    bool fileFault = false;
    bool written = FileReplace_Write(path, g_Files.saveFolder, data, static_cast<size_t>(size), &error, &fileFault);
    // A file of a save folder is said with its save, once, when the step ends (SaveGroup.h); a file that
    // failed for its folder's sake is said with its folder, once.
    std::string folder = path.substr(0, path.find_last_of('/'));
    if (!written && !SaveGroup_IsOpen(folder)) NotSaved_Say(fileFault ? path : folder, error, !fileFault);
    return written;
}

bool LoadSave_FileExists(const char* resolvedName) { return resolvedName && !LoadSave_Locate(resolvedName).empty(); }

bool LoadSave_BundleFileExists(const char* name) { return LoadSave_FileExists(LoadSave_BundlePath(name).c_str()); }

bool LoadSave_SaveFileExists(const char* name) { return LoadSave_FileExists(LoadSave_SavePath(name, false).c_str()); }

bool LoadSave_DeleteSaveFile(const char* name)
{
    std::string path = LoadSave_SavePath(name, false);
    // Another game holds the save area: its files are its own (SaveArea.h).
    if (!path.empty() && !g_Files.saveFolder.empty() && FileName_InFolder(path, g_Files.saveFolder) && !SaveArea_Claim(false))
        return false;
    bool removed = !path.empty() && unlink(path.c_str()) == 0;
    if (removed) SaveSeen_Moved(path, "");
    return removed;
}

bool LoadSave_ReadWholeFile(const std::string& path, std::vector<uint8_t>* bytes)
{
    bytes->clear();
    FILE* file = OpenPlainFile(path);
    if (!file) return false;
    bool ok = fseek(file, 0, SEEK_END) == 0;
    long length = ok ? ftell(file) : -1;
    ok = ok && length >= 0 && FitsWhole(path, length) && fseek(file, 0, SEEK_SET) == 0;
    if (ok) {
        // One allocation of the file's size (and one byte a caller may append): no growth copies.
        bytes->reserve(static_cast<size_t>(length) + 1);
        bytes->resize(static_cast<size_t>(length));
        ok = length == 0 || fread(bytes->data(), 1, bytes->size(), file) == bytes->size();
    }
    if (ok) SaveSeen_Read(path, fileno(file), bytes->data(), bytes->size());
    fclose(file);
    if (!ok) bytes->clear();
    return ok;
}

namespace {
bool TakeBlock(uint8_t* block, int32_t size, std::vector<uint8_t>* bytes)
{
    bytes->clear();
    if (!block) return false;
    bytes->assign(block, block + size);
    MemoryManager_Free(block);
    return true;
}
}

bool LoadSave_ReadSaveBytes(const char* name, std::vector<uint8_t>* bytes)
{
    int32_t size = 0;
    uint8_t* block = LoadSave_ReadSaveFile(name, &size);
    return TakeBlock(block, size, bytes);
}

bool LoadSave_ReadBundleBytes(const char* name, std::vector<uint8_t>* bytes)
{
    int32_t size = 0;
    uint8_t* block = LoadSave_ReadBundleFile(name, &size);
    return TakeBlock(block, size, bytes);
}

FILE* LoadSave_OpenFile(const char* name, const char* mode)
{
    if (!name || !mode) return nullptr;
    if (!strchr(mode, 'w') && !strchr(mode, 'a')) return fopen(name, mode);
    // A stream that writes never reaches its file through a link.
    int flags = O_CREAT | O_NOFOLLOW | O_CLOEXEC | (strchr(mode, '+') ? O_RDWR : O_WRONLY);
    flags |= strchr(mode, 'a') ? O_APPEND : O_TRUNC;
    int fd = open(name, flags, 0666);
    if (fd < 0) return nullptr;
    FILE* stream = fdopen(fd, mode);
    if (!stream) close(fd);
    return stream;
}
