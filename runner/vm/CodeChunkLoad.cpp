// The code chunk: one entry per code object, its bytecode copied into the code image.
#include "runner/core/Console.h"
#include "runner/vm/Breakpoints.h"
#include "runner/vm/CodeProgram.h"
#include "runner/instance/ChunkWords.h"
#include "runner/vm/VMState.h"

#include <cstring>

namespace {

// Code entry words of the newer format: name, length, counts (locals in the low half, arguments in the
// high half), the code's place as a distance from word 3, the parent entry (0: the entry owns its code),
// and the entry offset inside the code.
constexpr uint32_t kNewEntryWords = 6;

bool Refuse(const char* what, size_t at)
{
    Console_Output("Code chunk: %s at %zu\n", what, at);
    return false;
}

// Whether the bytes [offset, offset + size) of the file lie inside the image, on a word boundary.
bool InImage(size_t offset, size_t size)
{
    const VMProgram& p = g_VM.program;
    if (offset < p.imageFileOffset) return false;
    size_t at = offset - p.imageFileOffset, bytes = p.image.size() * 4;
    return at % 4 == 0 && at <= bytes && size <= bytes - at;
}

VMBuffer* NewBuffer(size_t codeOffset, int32_t length)
{
    auto buffer = std::make_unique<VMBuffer>();
    buffer->length = length;
    buffer->words = g_VM.program.image.data() + (codeOffset - g_VM.program.imageFileOffset) / 4;
    g_VM.program.buffers.push_back(std::move(buffer));
    return g_VM.program.buffers.back().get();
}

void RewriteOlder(VMBuffer* buffer)
{
    for (int32_t offset = 0; offset < buffer->length;) {
        uint32_t& word = buffer->words[offset / 4];
        int32_t size = 4 + (VM_HasOperand(word) ? VM_DataTypeSize(VM_Type1(word)) : 0);
        word = VM_RewriteOlderWord(word);
        offset += size;
    }
}

} // namespace

uint32_t VM_RewriteOlderWord(uint32_t word)
{
    uint32_t old = VM_SlotOf(word), slot;
    if (old == 0) slot = 0;
    else if (old <= 16) slot = old + 4;
    else if (old <= 22) slot = VM_SLOT_SET;
    else if (old <= 30) slot = old - 1;
    else slot = 31;
    word = (word & ~0x1F000000u) | slot << 24;
    if (slot == VM_SLOT_SET) word = (word & ~0xFF00u) | (old - 16) << 8;
    return word;
}

uint32_t* VM_ImageWordAt(size_t fileOffset)
{
    if (!InImage(fileOffset, 4)) return nullptr;
    return &g_VM.program.image[(fileOffset - g_VM.program.imageFileOffset) / 4];
}

bool VM_LoadCodeChunk(const DataChunk& chunk)
{
    VMProgram& p = g_VM.program;
    if (!chunk.file || chunk.bodyOffset > chunk.fileSize || chunk.bodySize > chunk.fileSize - chunk.bodyOffset) return false;
    p.image.assign((chunk.bodySize + 3) / 4, 0);
    if (chunk.bodySize) memcpy(p.image.data(), chunk.file + chunk.bodyOffset, chunk.bodySize);
    p.imageFileOffset = chunk.bodyOffset;
    p.buffers.clear();
    p.entries.clear();
    p.loaded = true;

    uint32_t count = 0;
    if (!ChunkWords_ListCount(chunk, &count)) return Refuse("entry list outside the chunk", chunk.bodyOffset);
    bool newer = chunk.formatVersion >= 15;
    ChunkWords words(chunk);
    p.entries.resize(count);
    std::vector<uint32_t> parents(count, 0), entryAt(count, 0);
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t at = 0, nameOffset = 0, length = 0;
        words.U32(chunk.bodyOffset + 4 + 4 * size_t(i), &at);
        entryAt[i] = at;
        size_t entryWords = newer ? kNewEntryWords : 2;
        if (!InImage(at, entryWords * 4)) return Refuse("entry outside the chunk", at);
        words.U32(at, &nameOffset);
        words.U32(at + 4, &length);
        VMCodeEntry& entry = p.entries[i];
        const char* name = words.Text(nameOffset);
        entry.name = name ? name : "";
        if (length % 4 != 0 || length > 0x7FFFFFF0u) return Refuse("code length not a whole number of words", at);
        if (!newer) {
            if (!InImage(size_t(at) + 8, length)) return Refuse("code outside the chunk", at);
            entry.buffer = NewBuffer(size_t(at) + 8, static_cast<int32_t>(length));
            RewriteOlder(entry.buffer);
            continue;
        }
        uint32_t counts = 0, place = 0, entryOffset = 0;
        words.U32(at + 8, &counts);
        words.U32(at + 12, &place);
        words.U32(at + 16, &parents[i]);
        words.U32(at + 20, &entryOffset);
        entry.localCount = static_cast<int32_t>(counts & 0xFFFF);
        entry.argumentCount = static_cast<int32_t>(counts >> 16);
        entry.entryOffset = static_cast<int32_t>(entryOffset);
        if (entry.localCount > VM_MAX_LOCALS) return Refuse("local count out of range", at);
        if (parents[i] != 0) continue;
        int64_t code = int64_t(at) + 12 + static_cast<int32_t>(place);
        if (code < 0 || !InImage(static_cast<size_t>(code), length)) return Refuse("code outside the chunk", at);
        entry.buffer = NewBuffer(static_cast<size_t>(code), static_cast<int32_t>(length));
    }
    // An entry with a parent runs the parent's code from its own entry offset.
    for (uint32_t i = 0; i < count; ++i) {
        if (parents[i] == 0) continue;
        for (uint32_t j = 0; j < count; ++j)
            if (entryAt[j] == parents[i] && parents[j] == 0) p.entries[i].buffer = p.entries[j].buffer;
        if (!p.entries[i].buffer) return Refuse("parent entry not found", entryAt[i]);
    }
    return true;
}

bool VM_LoadStrings(const DataChunk& chunk)
{
    uint32_t count = 0;
    g_VM.program.strings.clear();
    if (chunk.bodySize == 0) return true;
    if (!ChunkWords_ListCount(chunk, &count)) return false;
    ChunkWords words(chunk);
    g_VM.program.strings.resize(count);
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t at = 0;
        words.U32(chunk.bodyOffset + 4 + 4 * size_t(i), &at);
        const char* text = at ? words.Text(at + 4) : nullptr;
        g_VM.program.strings[i] = text ? text : ""; // an empty or missing entry is the empty text
    }
    return true;
}

void VM_ResetProgram()
{
    // The breakpoints name the buffers that go with the program.
    Debug_ResetBreakpoints();
    g_VM.program = VMProgram{};
}
