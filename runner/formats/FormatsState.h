// The formats library's state, one record with its one reset: the file built-ins' slots, the legacy file,
// the file search, the open INI and the asynchronous buffer saves and loads not yet submitted.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runner/formats/BufferAsync.h"
#include "runner/formats/IniFile.h"
#include "runner/formats/builtins/FileSlots.h"

class IBuffer;

// One queued buffer save or load.
struct AsyncSaveLoadEntry {
    int32_t buffer = -1;             // loads: the target buffer's index
    const IBuffer* target = nullptr; // loads: the buffer at that index when queued
    std::string name;
    std::vector<uint8_t> data; // saves: the bytes taken at the call
    int32_t count = 0;         // saves: bytes taken; loads: bytes to load (below 0: the whole file)
    int32_t offset = 0;        // saves: where they came from; loads: where they go
};
using AsyncSaveLoadEntries = std::vector<AsyncSaveLoadEntry>; // newest first

// The saves and loads gathered and not yet submitted, the open group and the group options.
struct AsyncSaveLoadPending {
    bool groupOpen = false;
    std::string groupName;
    AsyncSaveLoadEntries saves;
    AsyncSaveLoadEntries loads;
    AsyncSaveLoadOptions options;
};

struct FormatsState {
    BinaryFileSlot binary[FILE_SLOT_COUNT];
    TextFileSlot text[FILE_SLOT_COUNT];
    LegacyFile legacy;
    std::vector<std::string> findList;
    size_t findNext = 0;
    bool findActive = false;
    std::unique_ptr<IniFile> ini;
    AsyncSaveLoadPending async; // submitted requests go with the asynchronous request list
};
extern FormatsState g_Formats;

// Drops every slot, the legacy file, the search, the INI and the pending saves and loads without writing
// anything back.
void Formats_Reset();
