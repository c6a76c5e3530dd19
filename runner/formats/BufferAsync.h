// Asynchronous buffer saves and loads: the pending lists, the open group and the request that runs them.
//
// Calls gather entries in a pending list (saves or loads, never both); a single call, or the end of a group,
// submits the list as one request of the asynchronous request list. The request does all its work in the
// first asynchronous pass after it was submitted and reports with Other 72.
#pragma once
#include <cstdint>
#include <memory>

#include "runner/core/MemoryManager.h"

// Queues a save of count bytes of the buffer from the offset; the request id, or -1 while a group is open
// (and -1 when nothing was queued).
int32_t AsyncSaveLoad_QueueSave(int32_t buffer, const char* name, int32_t offset, int32_t count);
// Queues a load of count bytes (below 0: the whole file) into the buffer at the offset; as above.
int32_t AsyncSaveLoad_QueueLoad(int32_t buffer, const char* name, int32_t offset, int32_t count);
// Opens a group; false (after the fatal error) when one is open or the name is not allowed.
bool AsyncSaveLoad_BeginGroup(const char* name);
// Submits the open group; its request id, or -1.
int32_t AsyncSaveLoad_EndGroup();
// The group option of that name set to the value (text or number); the option's result.
int32_t AsyncSaveLoad_SetOption(const char* option, const char* text, double number);

// The group options kept for the platform's save dialog (nothing on this platform reads them).
struct AsyncSaveLoadOptions {
    std::unique_ptr<char, MemoryManagerFree> subtitle; // null until set
    std::unique_ptr<char, MemoryManagerFree> slotTitle;
    bool showDialog = true;
    double savePadIndex = -1;
    double saveSlotSize = -1;
};
const AsyncSaveLoadOptions& AsyncSaveLoad_Options();
// True while a group is open.
bool AsyncSaveLoad_GroupOpen();

// The pending lists, the open group and the options (the pass reset; submitted requests go with the list).
void AsyncSaveLoad_Reset();

void InitBufferAsyncFunctions();
