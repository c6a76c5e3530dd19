// The plain save-area and program-folder access of buffer files, and the hook table in front of it.
#include "runner/ds/buffer/BufferFiles.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>

#include "runner/core/MemoryManager.h"

namespace {

// Turns script file names into paths under two root folders and reads, writes or tests the files
// there. The Plain functions resolve a name against one of the roots and then touch the disk; they
// sit in a function table that callers get from Buffer_FileAccess and that a test can swap. The
// roots start empty, so BufferSaveArea_SetRoots has to run before a name resolves.
std::string g_SaveRoot;
std::string g_BundleRoot;

bool IsRegularFile(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

uint8_t* ReadWhole(const std::string& path, int32_t* length)
{
    if (length) *length = 0;
    // Folders are turned away here, since fopen can succeed on a folder in read mode.
    if (!IsRegularFile(path)) return nullptr;
    FILE* file = fopen(path.c_str(), "rb");
    if (!file) return nullptr;
    uint8_t* block = nullptr;
    long n = -1;
    if (fseek(file, 0, SEEK_END) == 0) n = ftell(file);
    if (n >= 0 && n <= INT32_MAX && fseek(file, 0, SEEK_SET) == 0) {
        // An empty file asks for one byte, so null keeps meaning failure and a length of 0 can
        // still come with a block.
        block = static_cast<uint8_t*>(MEMORY_ALLOC(static_cast<size_t>(n > 0 ? n : 1), true));
        // A short read drops the block, so a caller gets the whole file or null, with the length
        // left at 0.
        if (block && fread(block, 1, static_cast<size_t>(n), file) != static_cast<size_t>(n)) {
            MemoryManager_Free(block);
            block = nullptr;
        }
    }
    fclose(file);
    if (block && length) *length = static_cast<int32_t>(n);
    return block;
}

// Makes every folder of the path that is missing (the file's own name excluded).
void MakeParents(const std::string& path)
{
    // The search starts at 1 to pass over a leading slash: "/save/a/b.txt" makes "/save", then
    // "/save/a", and leaves "b.txt" to fopen.
    for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
        std::string folder = path.substr(0, slash);
        // A folder that is already there is the usual case, not a failure. Another error ends the
        // walk without a report, and the caller's fopen then fails.
        if (mkdir(folder.c_str(), 0755) != 0 && errno != EEXIST) return;
    }
}

bool PlainSaveExists(const char* name)
{
    std::string path;
    return BufferSaveArea_Resolve(g_SaveRoot, name, &path) && IsRegularFile(path);
}

uint8_t* PlainReadSave(const char* name, int32_t* length)
{
    std::string path;
    return BufferSaveArea_Resolve(g_SaveRoot, name, &path) ? ReadWhole(path, length) : nullptr;
}

bool PlainWriteSave(const char* name, const void* bytes, int32_t length)
{
    std::string path;
    if (!BufferSaveArea_Resolve(g_SaveRoot, name, &path)) return false;
    MakeParents(path);
    FILE* file = fopen(path.c_str(), "wb");
    if (!file) return false;
    bool ok = length <= 0 || fwrite(bytes, 1, static_cast<size_t>(length), file) == static_cast<size_t>(length);
    // fclose comes first in the test so that the file is closed even after a short write; it also
    // flushes, so a full disk may show up only here.
    return fclose(file) == 0 && ok;
}

bool PlainBundleExists(const char* name)
{
    std::string path;
    return BufferSaveArea_Resolve(g_BundleRoot, name, &path) && IsRegularFile(path);
}

uint8_t* PlainReadBundle(const char* name, int32_t* length)
{
    std::string path;
    return BufferSaveArea_Resolve(g_BundleRoot, name, &path) ? ReadWhole(path, length) : nullptr;
}

constexpr BufferFileAccess kPlainAccess = {PlainSaveExists, PlainReadSave, PlainWriteSave, PlainBundleExists,
                                           PlainReadBundle};
BufferFileAccess g_Access = kPlainAccess;

} // namespace

// The table is copied, so the caller's struct need not outlive the call.
void Buffer_SetFileAccessTestSeam(const BufferFileAccess* access) { g_Access = access ? *access : kPlainAccess; }

const BufferFileAccess& Buffer_FileAccess() { return g_Access; }

void BufferSaveArea_SetRoots(const char* saveRoot, const char* bundleRoot)
{
    g_SaveRoot = saveRoot ? saveRoot : "";
    g_BundleRoot = bundleRoot ? bundleRoot : "";
}

bool BufferSaveArea_Resolve(const std::string& root, const char* name, std::string* path)
{
    if (root.empty() || !name || !*name) return false;
    std::string relative(name);
    // Separators are unified before the checks below, so that "..\x" is caught just like "../x".
    for (char& c : relative)
        if (c == '\\') c = '/';
    bool driveLetter = relative.size() >= 2 && relative[1] == ':';
    if (relative[0] == '/' || driveLetter) return false;
    // Walks the parts between slashes. Only a part that is exactly ".." is refused: "a/../b"
    // fails, while "a..b/c" passes.
    for (size_t start = 0; start <= relative.size();) {
        size_t end = relative.find('/', start);
        if (end == std::string::npos) end = relative.size();
        if (relative.compare(start, end - start, "..") == 0) return false;
        start = end + 1;
    }
    *path = root;
    if (path->back() != '/') *path += '/';
    *path += relative;
    return true;
}

bool BufferSaveArea_FindFile(const char* name, bool alsoSaveArea, std::string* path)
{
    std::string found;
    // This goes by the roots directly and not through the access table, so files put in by the
    // test seam are not found here.
    if (alsoSaveArea && BufferSaveArea_Resolve(g_SaveRoot, name, &found) && IsRegularFile(found)) {
        *path = found;
        return true;
    }
    if (BufferSaveArea_Resolve(g_BundleRoot, name, &found) && IsRegularFile(found)) {
        *path = found;
        return true;
    }
    return false;
}
