// Memory log: the "-memlog" file of allocation, free and event records. Internal to the memory manager;
// every call is made under its lock.
#pragma once
#include "runner/core/MemoryManager.h"

#include <cstddef>

// Opens the log named after "-memlog " in the command line, unless a log is already open.
void MemoryLog_Open(const char* commandLine);
// True while a log is open and no record is being assembled (the log's own work is never logged).
bool MemoryLog_Active();
void MemoryLog_Alloc(const void* block, size_t size);
void MemoryLog_Free(const void* block);
// An "EVNT" record of at most 511 bytes of the text.
void MemoryLog_Event(const char* text);
// Writes out what is buffered and closes the log.
void MemoryLog_Close();

int  MemoryLog_PushContext(const char* label);
void MemoryLog_PopContext();
