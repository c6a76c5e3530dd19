// Fuzz target: arbitrary bytes as one packet from the debugger, through ProcessDebugPacket with no client
// (replies are built, not sent). A small world, made and dropped per input, of data structures, a buffer and an array gives the
// commands something to find.
#include <cstddef>
#include <cstdint>

#include "runner/core/ByteWriter.h"
#include "runner/ds/DSHandles.h"
#include "runner/ds/DSList.h"
#include "runner/ds/DSServices.h"
#include "runner/ds/DSState.h"
#include "runner/ds/buffer/BufferTable.h"
#include "runner/services/debugger/DebugPacket.h"
#include "runner/services/debugger/DebugProtocol.h"

namespace {
struct World {
    World()
    {
        int32_t list = DS_CreateList();
        ScriptValue v = Value_MakeReal(1);
        DS_GetList(list)->Add(&v);
        DS_MapAddReal(DS_CreateMap(), "k", 2);
        DS_AllocGridSlot(3, 3);
        DS_AllocStackSlot();
        DS_AllocQueueSlot();
        DS_AllocPrioritySlot();
        Buffer_Create(1500, 0, 1);
    }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1u << 20)) return 0;
    World world;
    ByteWriter reply;
    ProcessDebugPacket(nullptr, reply, data, int(size));
    Debug_DropHandles();
    DS_Reset();
    return 0;
}
