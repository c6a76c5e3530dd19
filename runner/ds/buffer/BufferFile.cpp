// Save and load of buffer ranges through the save area (loads fall back to the program folder).
#include <cstring>

#include "runner/core/MemoryManager.h"
#include "runner/files/LoadSave.h"
#include "runner/ds/buffer/IBuffer.h"

// Moves bytes between a buffer and a named file through a temporary block, which Save and Load
// each free before returning.
int32_t IBuffer::Save(const char* name, int32_t offset, int32_t count)
{
    uint8_t* bytes = nullptr;
    int32_t length = 0;
    CopyRangeOut(&bytes, &length, offset, count);
    bool written = name && LoadSave_WriteSaveFile(name, bytes, length);
    MemoryManager_Free(bytes);
    return written ? 1 : 0;
}

int32_t IBuffer::Load(const char* name, int32_t srcOffset, int32_t count, int32_t dstOffset)
{
    if (!name || strncmp(name, "http://", 7) == 0 || strncmp(name, "https://", 8) == 0) return 0;
    int32_t length = 0;
    uint8_t* bytes = nullptr;
    // A file in the save area hides a program-folder file of the same name, even when reading it
    // then fails.
    if (LoadSave_SaveFileExists(name))
        bytes = LoadSave_ReadSaveFile(name, &length);
    else if (LoadSave_BundleFileExists(name))
        bytes = LoadSave_ReadBundleFile(name, &length);
    if (!bytes) return 0;
    // An empty file still arrives as a block, so it counts as loaded although nothing is copied.
    if (length > 0) CopyIn(bytes, length, srcOffset, count, dstOffset);
    MemoryManager_Free(bytes);
    return 1;
}
