// Asset file reads through the file services the buffers use (save area first, then the program folder).
#include "runner/assets/AssetFiles.h"

#include "runner/core/MemoryManager.h"
#include "runner/ds/buffer/BufferFiles.h"

#include <cstring>

bool Asset_FileExists(const char* path)
{
    if (!path || !*path) return false;
    const BufferFileAccess& files = Buffer_FileAccess();
    return (files.saveFileExists && files.saveFileExists(path)) || (files.bundleFileExists && files.bundleFileExists(path));
}

bool Asset_ReadFile(const char* path, std::vector<uint8_t>* bytes)
{
    if (!path || !*path) return false;
    const BufferFileAccess& files = Buffer_FileAccess();
    int32_t length = 0;
    uint8_t* block = nullptr;
    if (files.saveFileExists && files.saveFileExists(path) && files.readSaveFile)
        block = files.readSaveFile(path, &length);
    else if (files.bundleFileExists && files.bundleFileExists(path) && files.readBundleFile)
        block = files.readBundleFile(path, &length);
    if (!block) return false;
    bytes->assign(block, block + (length > 0 ? length : 0));
    MemoryManager_Free(block);
    return true;
}

bool Asset_IsUrl(const char* path)
{
    return path && (strncmp(path, "http://", 7) == 0 || strncmp(path, "https://", 8) == 0);
}
