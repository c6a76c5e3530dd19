// Memory log: the "-memlog" file of allocation, free and event records.
//
// A record is a 4-byte ASCII tag, a 32-bit little-endian length and that many bytes:
//   "NAME" the text of a name, once, before its first use; its id is its position among the NAME records;
//   "ALLC" {address high, address low} {size low, size high} context-name id (-1 for none), frame count F,
//          then F pairs {script name id, source line} from the innermost script outward;
//   "FREE" {address high, address low};
//   "EVNT" the event text.
// Every field is a 32-bit little-endian word. An address is split with its high half first, so the layout
// is the {0, address} of a 32-bit process. Records go through a 1 MiB write buffer that is appended to
// the file when it would fill.
#include "runner/core/MemoryLog.h"

#include "runner/core/BuiltinRegistry.h"
#include "runner/core/Console.h"
#include "runner/core/Hashing.h"
#include "runner/core/StackTrace.h"
#include "runner/core/ThreadMark.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr size_t kWriteCapacity = 1048576;
constexpr size_t kRecordCapacity = 16384;
constexpr size_t kMaxFileName = 2048;
constexpr int kMaxLabels = 31;
constexpr size_t kMaxEventText = 511;
constexpr uint32_t kMaxFrames = 2048; // more than a record can carry, so the record's limit is the one that bites

// Names are told apart by their hash alone; 0 marks an empty slot.
struct NameEntry {
    uint32_t hash;
    int32_t id;
};

// The log's one state, the process's: plain and zero-initialised, so the memory manager may log from any
// file's static constructors and destructors.
struct MemoryLogState {
    bool open;
    bool reentered;
    char fileName[kMaxFileName + 1];
    unsigned char* writeBuffer;
    size_t writeFill;
    unsigned char record[kRecordCapacity];
    size_t recordFill;

    NameEntry* names;
    size_t nameCapacity;
    size_t nameCount;

    const char* labels[kMaxLabels];
    int labelDepth;
};
// kept: the process's memory log. Apart from g_Process: constinit, as the memory manager's lock, so that
// allocations before main and after the statics are destroyed still find it.
constinit MemoryLogState g_log{};


void PutU32(unsigned char* at, uint32_t value)
{
    at[0] = uint8_t(value);
    at[1] = uint8_t(value >> 8);
    at[2] = uint8_t(value >> 16);
    at[3] = uint8_t(value >> 24);
}

void Flush()
{
    if (g_log.writeFill == 0) return;
    if (FILE* file = std::fopen(g_log.fileName, "ab")) {
        std::fwrite(g_log.writeBuffer, 1, g_log.writeFill, file);
        std::fclose(file);
    }
    g_log.writeFill = 0;
}

void Write(const void* bytes, size_t length)
{
    if (g_log.writeFill + length >= kWriteCapacity) Flush();
    std::memcpy(g_log.writeBuffer + g_log.writeFill, bytes, length);
    g_log.writeFill += length;
}

void WriteRecord(const char* tag, const void* body, size_t length)
{
    unsigned char size[4];
    PutU32(size, static_cast<uint32_t>(length));
    Write(tag, 4);
    Write(size, 4);
    Write(body, length);
}

void RecordAppend(const void* bytes, size_t length)
{
    if (g_log.recordFill + length > kRecordCapacity) {
        Console_Output("block too big (> 16384 bytes)\n");
        return;
    }
    std::memcpy(g_log.record + g_log.recordFill, bytes, length);
    g_log.recordFill += length;
}

void RecordPair(uint32_t first, uint32_t second)
{
    unsigned char pair[8];
    PutU32(pair, first);
    PutU32(pair + 4, second);
    RecordAppend(pair, 8);
}

void RecordWord(uint32_t value)
{
    unsigned char word[4];
    PutU32(word, value);
    RecordAppend(word, 4);
}

void PlaceName(NameEntry entry)
{
    size_t mask = g_log.nameCapacity - 1;
    size_t pos = entry.hash & mask;
    size_t distance = 0;
    for (;;) {
        NameEntry& slot = g_log.names[pos];
        if (slot.hash == 0) {
            slot = entry;
            return;
        }
        // Robin Hood order: the entry that lies nearer its home slot gives way.
        size_t slotDistance = (pos - (slot.hash & mask)) & mask;
        if (slotDistance < distance) {
            NameEntry displaced = slot;
            slot = entry;
            entry = displaced;
            distance = slotDistance;
        }
        pos = (pos + 1) & mask;
        ++distance;
    }
}

bool GrowNames()
{
    size_t capacity = g_log.nameCapacity ? g_log.nameCapacity * 2 : 8;
    auto* grown = static_cast<NameEntry*>(std::calloc(capacity, sizeof(NameEntry)));
    if (!grown) return false;
    NameEntry* old = g_log.names;
    size_t oldCapacity = g_log.nameCapacity;
    g_log.names = grown;
    g_log.nameCapacity = capacity;
    for (size_t i = 0; i < oldCapacity; ++i)
        if (old[i].hash != 0) PlaceName(old[i]);
    std::free(old);
    return true;
}

// The id of a name, writing its "NAME" record the first time it is met; -1 for none.
int32_t NameId(const char* text)
{
    if (!text) return -1;
    uint32_t hash = MurmurHash3_String(text) & 0x7FFFFFFF;
    if (hash == 0) hash = 1;   // 0 marks an empty slot
    if (g_log.nameCapacity) {
        size_t mask = g_log.nameCapacity - 1;
        for (size_t pos = hash & mask; g_log.names[pos].hash != 0; pos = (pos + 1) & mask)
            if (g_log.names[pos].hash == hash) return g_log.names[pos].id;
    }
    if ((g_log.nameCount + 1) * 10 > g_log.nameCapacity * 8 && !GrowNames()) return -1;
    int32_t id = static_cast<int32_t>(g_log.nameCount++);
    PlaceName({hash, id});
    WriteRecord("NAME", text, std::strlen(text));
    return id;
}

const char* ContextName()
{
    if (g_RunningBuiltin) return g_RunningBuiltin->name;
    if (g_log.labelDepth > 0) return g_log.labels[(g_log.labelDepth < kMaxLabels ? g_log.labelDepth : kMaxLabels) - 1];
    return nullptr;
}

void RecordAddress(const void* block)
{
    uint64_t address = reinterpret_cast<uintptr_t>(block);
    RecordPair(uint32_t(address >> 32), uint32_t(address));
}

}  // namespace

void MemoryLog_Open(const char* commandLine)
{
    if (g_log.open || !commandLine) return;
    const char* option = std::strstr(commandLine, "-memlog ");
    if (!option) return;
    const char* name = option + std::strlen("-memlog ");
    size_t length = 0;
    while (length < kMaxFileName && name[length] != '\0' && name[length] != ' ') ++length;
    std::memcpy(g_log.fileName, name, length);
    g_log.fileName[length] = '\0';

    FILE* file = std::fopen(g_log.fileName, "wb");
    if (!file) return;
    std::fclose(file);
    g_log.writeBuffer = static_cast<unsigned char*>(std::malloc(kWriteCapacity));
    if (!g_log.writeBuffer) return;
    g_log.writeFill = 0;
    g_log.open = true;
    Code_Function_SetMemoryLogging(true); // every block names the running built-in: no call may skip it
}

bool MemoryLog_Active() { return g_log.open && !g_log.reentered; }

void MemoryLog_Alloc(const void* block, size_t size)
{
    g_log.reentered = true;
    g_log.recordFill = 0;
    RecordAddress(block);
    RecordPair(uint32_t(size), uint32_t(uint64_t(size) >> 32));

    bool marked = Thread_IsMarked();
    RecordWord(static_cast<uint32_t>(NameId(marked ? ContextName() : nullptr)));
    // The script frames, innermost first.
    uint32_t frames = 0;
    if (marked)
        for (const StackTraceFrame* f = g_StackTraceHead; f && frames < kMaxFrames; f = f->previous) ++frames;
    RecordWord(frames);
    const StackTraceFrame* frame = g_StackTraceHead;
    for (uint32_t i = 0; i < frames; ++i, frame = frame->previous) {
        int32_t id = NameId(frame->name);
        RecordPair(static_cast<uint32_t>(id), static_cast<uint32_t>(frame->statement));
    }
    WriteRecord("ALLC", g_log.record, g_log.recordFill);
    g_log.reentered = false;
}

void MemoryLog_Free(const void* block)
{
    g_log.reentered = true;
    g_log.recordFill = 0;
    RecordAddress(block);
    WriteRecord("FREE", g_log.record, g_log.recordFill);
    g_log.reentered = false;
}

void MemoryLog_Event(const char* text)
{
    size_t length = std::strlen(text);
    if (length > kMaxEventText) length = kMaxEventText;
    g_log.reentered = true;
    WriteRecord("EVNT", text, length);
    g_log.reentered = false;
}

void MemoryLog_Close()
{
    if (!g_log.open) return;
    Flush();
    std::free(g_log.writeBuffer);
    g_log.writeBuffer = nullptr;
    std::free(g_log.names);
    g_log.names = nullptr;
    g_log.nameCapacity = 0;
    g_log.nameCount = 0;
    g_log.open = false;
    Code_Function_SetMemoryLogging(false);
}

int MemoryLog_PushContext(const char* label)
{
    if (g_log.labelDepth < kMaxLabels) g_log.labels[g_log.labelDepth] = label;
    return ++g_log.labelDepth;
}

void MemoryLog_PopContext()
{
    if (g_log.labelDepth > 0) --g_log.labelDepth;
}
