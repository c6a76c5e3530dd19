// Save-area and program-folder files.
#include "runner/shell/SaveFiles.h"

#include "runner/shell/Directories.h"
#include "runner/shell/Win32Support.h"

#include <sys/stat.h>

#include <cstdio>

namespace {
// Only the first character decides, and a leading backslash counts as well as a slash.
bool IsAbsolute(const std::string& name) { return !name.empty() && (name[0] == '/' || name[0] == '\\'); }

bool IsFile(const std::string& path)
{
    struct stat st;
    // stat follows links, so a link to a plain file passes, while a folder or a pipe does not.
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Joined without a separator, so the folder text has to end in its own slash.
std::string BundlePath(const std::string& name) { return IsAbsolute(name) ? name : Runner_GetGameDirectory() + name; }
}

bool File_ReadWhole(const std::string& path, std::vector<uint8_t>* bytes)
{
    FILE* file = fopen(path.c_str(), "rb");
    // A failed open leaves the caller's bytes as they were; any later failure empties them.
    if (!file) return false;
    bytes->clear();
    bool ok = fseek(file, 0, SEEK_END) == 0;
    long length = ok ? ftell(file) : -1;
    ok = ok && length >= 0 && fseek(file, 0, SEEK_SET) == 0;
    if (ok) {
        // One allocation of the file's size: the data file is read without growth copies.
        bytes->resize(static_cast<size_t>(length));
        // An empty file succeeds without a read; a file that shrank since it was measured gives a
        // short count and fails.
        ok = length == 0 || fread(bytes->data(), 1, bytes->size(), file) == bytes->size();
    }
    fclose(file);
    if (!ok) bytes->clear();
    return ok;
}

std::string SaveFile_Resolve(const std::string& name)
{
    if (IsAbsolute(name)) return name;
    return Runner_GetSaveDirectory() + name;
}

bool SaveFile_Exists(const std::string& name) { return IsFile(SaveFile_Resolve(name)); }

bool SaveFile_Read(const std::string& name, std::vector<uint8_t>* bytes) { return File_ReadWhole(SaveFile_Resolve(name), bytes); }

bool SaveFile_Write(const std::string& name, const void* data, size_t size)
{
    std::string path = SaveFile_Resolve(name);
    File_CreateDirectoryOfPath(path);
    FILE* file = fopen(path.c_str(), "wb");
    if (!file) return false;
    bool ok = size == 0 || fwrite(data, 1, size, file) == size;
    // fclose stands first so that the file is closed even after a short write; it also flushes
    // buffered bytes, so a full disk may show only here.
    return fclose(file) == 0 && ok;
}

bool BundleFile_Exists(const std::string& name) { return IsFile(BundlePath(name)); }

bool BundleFile_Read(const std::string& name, std::vector<uint8_t>* bytes) { return File_ReadWhole(BundlePath(name), bytes); }
