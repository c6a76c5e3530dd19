// Request reading, reply texts and the debugger's handle table.
#include "runner/services/debugger/DebugPacket.h"

#include <cstring>
#include <vector>

#include "runner/core/ScriptValue.h"
#include "runner/instance/ObjectBase.h"
#include "runner/services/ServicesState.h"

namespace {
// Reads request fields in order and turns script arrays and objects into 64-bit handles that the
// debugger can send back. The top four bits of a handle tell its kind and the low 32 its slot; an
// array's handle also carries the generation between them, which Debug_DropHandles raises to
// refuse older ones. The table of held arrays is shared through g_Services.debugHandles.
constexpr uint64_t kArrayTag = 0xA000000000000000ull;
constexpr uint64_t kObjectTag = 0x6000000000000000ull;
constexpr uint64_t kTagMask = 0xF000000000000000ull;
} // namespace

void Debug_WriteString(ByteWriter& out, const char* text)
{
    if (!text) text = "<null>";
    size_t n = std::strlen(text);
    // The length counts the zero: "abc" goes out as 4 and four bytes.
    out.U32(uint32_t(n + 1));
    out.Raw(text, n + 1);
}

bool DebugReader::Take(void* out, size_t n)
{
    if (n > Left()) {
        std::memset(out, 0, n);
        // Jumping to the end keeps a later, smaller read from picking up the rest of a field that
        // was cut short.
        position = size;
        exhausted = true;
        return false;
    }
    std::memcpy(out, data + position, n);
    position += n;
    return true;
}

uint32_t DebugReader::U32()
{
    uint8_t b[4];
    Take(b, 4);
    return uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
}

uint64_t DebugReader::U64()
{
    // A statement of its own, because the order of two U32 calls within one expression is not
    // fixed.
    uint64_t low = U32();
    return low | uint64_t(U32()) << 32;
}

double DebugReader::F64()
{
    uint64_t bits = U64();
    double v;
    std::memcpy(&v, &bits, 8);
    return v;
}

std::string DebugReader::Text()
{
    uint32_t n = U32();
    if (n > Left()) {
        position = size;
        exhausted = true;
        return std::string();
    }
    std::string text(reinterpret_cast<const char*>(data + position), n);
    position += n;
    return text;
}

uint64_t Debug_HandleOfArray(RefArray* array)
{
    DebugHandleTable& handles = g_Services.debugHandles;
    if (!array) return 0;
    // An array already held keeps its handle. Slot 5 in generation 2 gives 0xA000000200000005.
    for (size_t i = 0; i < handles.arrays.size(); ++i)
        if (handles.arrays[i].arr == array) return kArrayTag | uint64_t(handles.generation) << 32 | i;
    ScriptValue held = Value_MakeUndefined();
    ScriptValue source = Value_MakeUndefined();
    source.kind = VALUE_ARRAY;
    source.arr = array;
    // The copy in the table is what holds the array; source only borrows the pointer and is not
    // freed.
    Value_CopyInto(&held, &source);
    handles.arrays.push_back(held);
    return kArrayTag | uint64_t(handles.generation) << 32 | (handles.arrays.size() - 1);
}

RefArray* Debug_ArrayOfHandle(uint64_t handle)
{
    DebugHandleTable& handles = g_Services.debugHandles;
    if ((handle & kTagMask) != kArrayTag) return nullptr;
    if (uint32_t(handle >> 32 & 0x0FFFFFFFu) != (handles.generation & 0x0FFFFFFFu)) return nullptr;
    uint32_t slot = uint32_t(handle);
    return slot < handles.arrays.size() ? handles.arrays[slot].arr : nullptr;
}

uint64_t Debug_HandleOfObject(QZObjectBase* object)
{
    // 0 carries no tag, so Debug_ObjectOfHandle turns it back into null.
    if (!object || object->tableIndex < 0) return 0;
    return kObjectTag | uint64_t(uint32_t(object->tableIndex));
}

QZObjectBase* Debug_ObjectOfHandle(uint64_t handle)
{
    if ((handle & kTagMask) != kObjectTag || (handle >> 32 & 0x0FFFFFFFu) != 0) return nullptr;
    uint32_t slot = uint32_t(handle);
    if (slot >= uint32_t(ObjectTable_Capacity())) return nullptr;
    return ObjectTable_Get(int32_t(slot));
}

void Debug_DropHandles()
{
    DebugHandleTable& handles = g_Services.debugHandles;
    for (ScriptValue& held : handles.arrays) Value_Free(&held);
    handles.arrays.clear();
    // Without this an old handle would name whichever array next takes its slot.
    ++handles.generation;
}
