// Where buffer saves and loads go: the save area and the program folder (tests may put other files behind them).
#pragma once
#include <cstdint>
#include <string>

// Read results are engine blocks the caller frees (at least one byte, so an empty file is not a failure).
struct BufferFileAccess {
    bool (*saveFileExists)(const char* name);
    uint8_t* (*readSaveFile)(const char* name, int32_t* length);
    bool (*writeSaveFile)(const char* name, const void* bytes, int32_t length);
    bool (*bundleFileExists)(const char* name);
    uint8_t* (*readBundleFile)(const char* name, int32_t* length);
};
// Test seam: files of the test's own in place of the folders; null goes back to the plain folders below.
void Buffer_SetFileAccessTestSeam(const BufferFileAccess* access);
const BufferFileAccess& Buffer_FileAccess();

// The plain folders: names are resolved under the save root or the program-folder root; an unset root finds
// nothing and writes nothing.
void BufferSaveArea_SetRoots(const char* saveRoot, const char* bundleRoot);
// root + "/" + name with '\' read as '/'; false for an empty root or name, an absolute name (leading separator
// or drive letter) or a name with a ".." part, which would climb out of the root.
bool BufferSaveArea_Resolve(const std::string& root, const char* name, std::string* path);
// The full path of an existing file of that name: the save area first, then the program folder (when
// `alsoSaveArea` is false, the program folder only). False when neither holds it or the name would climb out.
bool BufferSaveArea_FindFile(const char* name, bool alsoSaveArea, std::string* path);
