// Asset file reads through the file layer (save area first, then the program folder).
#include "runner/assets/AssetFiles.h"

#include "runner/core/MemoryManager.h"
#include "runner/files/LoadSave.h"

#include <cstring>

bool Asset_FileExists(const char* path)
{
    return path && *path && (LoadSave_SaveFileExists(path) || LoadSave_BundleFileExists(path));
}

bool Asset_ReadFile(const char* path, std::vector<uint8_t>* bytes)
{
    if (!path || !*path) return false;
    int32_t length = 0;
    uint8_t* block = nullptr;
    // A file in the save area hides one of the same name in the program folder, and a failed read
    // of it does not fall back to that folder.
    if (LoadSave_SaveFileExists(path)) block = LoadSave_ReadSaveFile(path, &length);
    else if (LoadSave_BundleFileExists(path)) block = LoadSave_ReadBundleFile(path, &length);
    if (!block) return false;
    // A negative length counts as zero. The bytes are copied because the block goes back to the
    // memory manager.
    bytes->assign(block, block + (length > 0 ? length : 0));
    MemoryManager_Free(block);
    return true;
}

bool Asset_IsUrl(const char* path)
{
    return path && (strncmp(path, "http://", 7) == 0 || strncmp(path, "https://", 8) == 0);
}
