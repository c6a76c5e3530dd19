// The buffer table: a growable array of buffer pointers whose empty slots are null and reused lowest first.
#include "runner/ds/buffer/BufferTable.h"

#include <vector>

#include "runner/core/ErrorReport.h"
#include "runner/core/RuntimeError.h"
#include "runner/ds/DSState.h"

// Hands out indexes into a shared vector that owns the buffers, so an index stays tied to its
// buffer until that is deleted. The create functions take a slot here, build the buffer and store
// it; lookups give borrowed pointers, or null for a bad index or an empty slot. The slot is not
// reserved, so the caller must fill it before asking for another, or it gets the same index twice.
int32_t Buffer_AllocIndex()
{
    for (size_t i = 0; i < g_DS.buffers.size(); ++i)
        if (!g_DS.buffers[i]) return static_cast<int32_t>(i);
    size_t first = g_DS.buffers.size();
    // New slots start as null. A full table of 32 grows to 64 and index 32 is handed out.
    g_DS.buffers.resize(first == 0 ? 32 : first * 2);
    return static_cast<int32_t>(first);
}

int32_t Buffer_Create(int32_t size, int32_t type, int32_t alignment)
{
    if (type < BUFFER_FIXED || type > BUFFER_VBUFFER) {
        Code_RuntimeError("Unknown buffer type, should be one of buffer_fixed, buffer_grow, buffer_wrap, "
                          "buffer_fast, buffer_vbuffer");
        return -1;
    }
    int32_t index = Buffer_AllocIndex();
    // The fast type has a class of its own; the remaining types share Buffer_Standard, which is
    // told the type.
    if (type == BUFFER_FAST)
        g_DS.buffers[index] = std::make_unique<Buffer_Fast>(size, type, alignment);
    else
        g_DS.buffers[index] = std::make_unique<Buffer_Standard>(size, type, alignment);
    return index;
}

int32_t Buffer_CreateEmpty()
{
    int32_t index = Buffer_AllocIndex();
    g_DS.buffers[index] = std::make_unique<Buffer_Standard>();
    return index;
}

int32_t Buffer_CreateOver(void* memory, int32_t size, bool owns)
{
    int32_t index = Buffer_AllocIndex();
    auto buffer = std::make_unique<Buffer_Standard>();
    buffer->InitOverMemory(memory, size, BUFFER_FIXED, 1, owns);
    g_DS.buffers[index] = std::move(buffer);
    return index;
}

IBuffer* Buffer_Get(int32_t index)
{
    // The sign is tested before the cast, which would turn -1 into a huge unsigned number.
    if (index < 0 || static_cast<size_t>(index) >= g_DS.buffers.size()) return nullptr;
    return g_DS.buffers[index].get();
}

void Buffer_Delete(int32_t index)
{
    if (index < 0 || static_cast<size_t>(index) >= g_DS.buffers.size()) return;
    // The slot is emptied but not removed, so other indexes keep their meaning and this one can be
    // given out again.
    g_DS.buffers[index].reset();
}

int32_t Buffer_WriteValue(int32_t index, int32_t dataType, const ScriptValue* value)
{
    IBuffer* buffer = Buffer_Get(index);
    if (!buffer) {
        Error_ReportRuntime("Illegal Buffer Index", false);
        return -1;
    }
    return buffer->Write(dataType, value);
}

int32_t Buffer_TableCapacity() { return static_cast<int32_t>(g_DS.buffers.size()); }

void Buffer_ResetTable()
{
    g_DS.buffers = std::vector<std::unique_ptr<IBuffer>>(); // every buffer freed; fresh: no capacity kept
}
