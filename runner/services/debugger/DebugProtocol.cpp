// Dispatch of the debugger's commands and the replies read through Debug_ReadCommand.
#include "runner/services/debugger/DebugProtocol.h"

#include <algorithm>

#include "runner/core/BuiltinRegistry.h"
#include "runner/core/Console.h"
#include "runner/core/GameState.h"
#include "runner/core/ScriptValue.h"
#include "runner/vm/Breakpoints.h"
#include "runner/ds/buffer/BufferTable.h"
#include "runner/ds/buffer/IBuffer.h"
#include "runner/instance/Instance.h"
#include "runner/instance/RoomInstances.h"
#include "runner/instance/VariableNames.h"
#include "runner/services/debugger/DebugImages.h"
#include "runner/services/debugger/DebugLink.h"
#include "runner/services/debugger/DebugPacket.h"
#include "runner/services/debugger/DebugSnapshots.h"
#include "runner/services/debugger/DebugStructure.h"
#include "runner/services/debugger/DebugValues.h"

namespace {
// Answers one packet at a time: ProcessDebugPacket passes the header, then either carries out a
// control command or frames a reply that ReadCommand fills. The list readers take entries from the
// request and write their answers in the same pass, so they have to consume exactly the fields of
// each entry. This matters most in a batch, where several commands share one reader and one reply,
// and the next command starts where the last one stopped. Array handles given out in replies last
// until the next update or break state command.
constexpr int32_t kArrayRowLimit = 10;
constexpr int32_t kBufferBlock = 1024;
constexpr uint32_t kWatchEndWord = 0xC0070000u;

// Starts every framed reply by emptying the shared buffer. The second word is a placeholder for
// the length, which FinishAndSend fills in once the data is written.
void WriteHeader(ByteWriter& reply, int32_t command)
{
    reply.Clear();
    reply.U32(kDebugPacketMagic);
    reply.U32(0);
    reply.S32(command);
}

void FinishAndSend(qzSocket* client, ByteWriter& reply)
{
    // Offset 4 is the second header word. The length includes the 12 header bytes, so a status
    // reply with its one word of data says 16.
    reply.PatchU32(4, uint32_t(reply.Size()));
    Debug_SendBytes(client, reply);
}

void ReadInstances(DebugReader& in, ByteWriter& out)
{
    CountedList list(out);
    // The count comes from the packet, so the loop also ends when no whole id is left; a count too
    // large costs nothing more.
    for (uint32_t n = in.U32(); n > 0 && in.Left() >= 4; --n) {
        int32_t id = in.S32();
        out.U32(uint32_t(id));
        CInstance* instance = Instance_FindById(id);
        // A marked instance is reported like a missing one, with 0 and no data.
        if (instance && !instance->marked) {
            out.U32(1);
            Debug_WriteInstance(out, instance);
        } else {
            out.U32(0);
        }
        ++list.count;
    }
    list.Finish();
}

void ReadObjects(DebugReader& in, ByteWriter& out)
{
    CountedList list(out);
    for (uint32_t n = in.U32(); n > 0 && in.Left() >= 8; --n) {
        uint64_t handle = in.U64();
        // Sent back before it is resolved, so the debugger can match the answer to its request
        // even when the object has gone.
        out.U64(handle);
        QZObjectBase* object = Debug_ObjectOfHandle(handle);
        out.U32(object ? 1 : 0);
        if (object) Debug_WriteObjectProperties(out, object, true);
        ++list.count;
    }
    list.Finish();
}

void ReadArrays(DebugReader& in, ByteWriter& out)
{
    CountedList list(out);
    for (uint32_t n = in.U32(); n > 0 && in.Left() >= 12; --n) {
        uint64_t handle = in.U64();
        int32_t first = in.S32();
        RefArray* array = Debug_ArrayOfHandle(handle);
        // A handle that no longer resolves is answered as an array of no rows, which also keeps
        // the row loop from touching the null pointer.
        int32_t rows = array ? array->rowCount : 0;
        int32_t r, c;
        // A negative first row asks for the whole array. Beyond 10 rows only the row count is
        // sent, and the debugger can then ask for parts by first row.
        if (first < 0) {
            r = 0;
            c = rows <= kArrayRowLimit ? rows : 0;
        } else {
            r = first;
            // With 25 rows, a first row of 20 gives the 5 rows 20 to 24; a first row of 30 is past
            // the end and gives none.
            c = std::clamp(rows - first, 0, kArrayRowLimit);
        }
        out.U64(handle);
        out.U32(uint32_t(rows));
        out.U32(uint32_t(r));
        out.U32(uint32_t(c));
        for (int32_t row = r; row < r + c; ++row) {
            const RefArrayRow& items = array->rows[row];
            out.U32(uint32_t(items.length));
            for (int32_t i = 0; i < items.length; ++i) Debug_WriteValue(&items.items[i], out);
        }
        ++list.count;
    }
    list.Finish();
}

void ReadDataStructures(DebugReader& in, ByteWriter& out)
{
    CountedList list(out);
    for (uint32_t n = in.U32(); n > 0 && in.Left() >= 12; --n) {
        uint32_t kind = in.U32();
        int32_t index = in.S32();
        int32_t start = in.S32();
        out.U32(kind);
        out.U32(uint32_t(index));
        // The reply shows a negative start as 0, while Debug_SendContents receives it as it came.
        out.U32(uint32_t(start < 0 ? 0 : start));
        Debug_SendContents(out, kind, index, start);
        ++list.count;
    }
    list.Finish();
}

void ReadBuffers(DebugReader& in, ByteWriter& out)
{
    CountedList list(out);
    for (int32_t n = in.S32(); n > 0 && in.Left() >= 8; --n) {
        int32_t index = in.S32();
        uint32_t block = in.U32();
        out.U32(uint32_t(index));
        IBuffer* buffer = index >= 0 ? Buffer_Get(index) : nullptr;
        if (!buffer) {
            // Stands where the size would be, and no further fields follow for this buffer.
            out.U32(kDebugAbsent);
        } else {
            int64_t size = buffer->size;
            // Worked out in 64 bits, since a large block number times 1024 would not fit in 32.
            int64_t offset = int64_t(block) * kBufferBlock;
            // A block past the end is replaced by the last one: for a size of 2500, block 9
            // becomes offset 2048 with 452 bytes. Taking 1 off the size first makes a size of 2048
            // give offset 1024 and not an empty block at its end.
            if (offset >= size) offset = size > 0 ? ((size - 1) / kBufferBlock) * kBufferBlock : 0;
            int64_t count = std::clamp<int64_t>(size - offset, 0, kBufferBlock);
            out.U32(uint32_t(size));
            out.U32(uint32_t(buffer->type));
            out.U32(uint32_t(buffer->alignment));
            out.U32(uint32_t(buffer->usedSize));
            out.U32(uint32_t(offset));
            out.U32(uint32_t(count));
            out.Raw(buffer->GetData() + offset, size_t(count));
        }
        ++list.count;
    }
    list.Finish();
}

void ReadSetValue(DebugReader& in, ByteWriter& out)
{
    uint32_t kind = in.U32();
    int32_t index = in.S32();
    int32_t key = in.S32();
    // Always present in the request, though only a grid uses it.
    int32_t y = in.S32();
    uint32_t valueKind = in.U32();
    ScriptValue value = Value_MakeUndefined();
    if (valueKind == 1) Value_SetString(&value, in.Text().c_str());
    else Value_SetReal(&value, in.F64());
    bool set = false;
    // A packet cut short reads as zeros, which could pass for a real index and key, so nothing is
    // set unless every field was there.
    if (!in.exhausted) switch (kind) {
        case DEBUG_DS_LIST: set = Debug_SetListItem(index, key, &value); break;
        case DEBUG_DS_MAP: set = Debug_SetMapValue(index, key, &value); break;
        case DEBUG_DS_STACK: set = Debug_SetStackItem(index, key, &value); break;
        case DEBUG_DS_QUEUE: set = Debug_SetQueueItem(index, key, &value); break;
        case DEBUG_DS_PRIORITY: set = Debug_SetPriorityValue(index, key, &value); break;
        case DEBUG_DS_GRID: set = Debug_SetGridCell(index, key, y, &value); break;
        default: break;
        }
    Value_Free(&value);
    out.U32(set ? 1 : 0);
}

// Reads one watch and links it: a patch applies only inside the code, and every name must resolve.
DebugWatch ReadWatch(DebugReader& in)
{
    DebugWatch watch;
    watch.id = in.U32();
    watch.name = in.Text();
    uint32_t length = in.U32();
    bool ok = length <= in.Left();
    if (ok) {
        watch.code.assign(in.data + in.position, in.data + in.position + length);
        in.position += length;
    }
    // Replaces the bits of a little-endian word that keepMask does not cover. With keepMask
    // 0xF0000000, an old word 0x50000000 and value 0x123 give 0x50000123. The offset is 64 bits
    // wide, so adding 4 to a large one cannot wrap round past the size test.
    auto patch = [&](uint64_t at, uint32_t value, uint32_t keepMask) {
        if (at + 4 > watch.code.size()) return false;
        uint8_t* word = watch.code.data() + at;
        uint32_t old = uint32_t(word[0]) | uint32_t(word[1]) << 8 | uint32_t(word[2]) << 16 | uint32_t(word[3]) << 24;
        uint32_t v = (old & keepMask) | (value & ~keepMask);
        for (int i = 0; i < 4; ++i) word[i] = uint8_t(v >> (8 * i));
        return true;
    };
    for (uint32_t names = in.U32(); names > 0 && !in.exhausted; --names) {
        std::string name = in.Text();
        int32_t id = Variable_IdFromName(name.c_str());
        // A failure is only noted and reading goes on, because the positions that belong to this
        // name are still in the packet.
        if (id < 0) ok = false;
        // The word patched is the one 4 bytes after each position, and its top four bits are kept.
        // The patch stands before && ok on purpose: its argument reads the position, and once ok
        // was false the other order would skip that read and leave the reader out of step.
        for (uint32_t m = in.U32(); m > 0 && in.Left() >= 4; --m)
            ok = patch(uint64_t(in.U32()) + 4, uint32_t(id), 0xF0000000u) && ok;
    }
    for (uint32_t names = in.U32(); names > 0 && !in.exhausted; --names) {
        std::string name = in.Text();
        int32_t number = -1;
        if (!Code_Function_Find(name.c_str(), &number) || number < 0) ok = false;
        // The same as for variables, except that the function's number replaces the whole word.
        for (uint32_t m = in.U32(); m > 0 && in.Left() >= 4; --m)
            ok = patch(uint64_t(in.U32()) + 4, uint32_t(number), 0) && ok;
    }
    for (uint32_t n = in.U32(); n > 0 && !in.exhausted; --n) watch.strings.push_back(in.Text());
    for (uint32_t k = in.U32(); k > 0 && in.Left() >= 4; --k) {
        uint32_t at = in.U32();
        // The end word goes over the word just before the position, so a position below 4 has no
        // place for it and leaves the watch unlinked.
        ok = at >= 4 && patch(at - 4, kWatchEndWord, 0) && ok;
    }
    // A watch cut short by the end of the packet does not count as linked, even if all its patches
    // went in.
    watch.linked = ok && !in.exhausted;
    return watch;
}

void ReadWatches(DebugReader& in, ByteWriter& out)
{
    CountedList list(out);
    for (uint32_t n = in.U32(); n > 0 && in.Left() >= 4; --n) {
        DebugWatch watch = ReadWatch(in);
        // Starts undefined, so there is a value to write and free whatever the evaluation does
        // with it.
        ScriptValue value = Value_MakeUndefined();
        Debug_EvaluateWatch(watch, &value);
        out.U32(watch.id);
        Debug_WriteValue(&value, out);
        Value_Free(&value);
        ++list.count;
    }
    list.Finish();
}

// Positions name an instruction of a loaded code object; any other position is ignored.
void ReadBreakpoints(DebugReader& in)
{
    for (uint32_t n = in.U32(); n > 0 && in.Left() >= 12; --n) {
        // Both fields are read before the position is looked up, so skipping an unknown one leaves
        // the reader at the next entry.
        uint64_t position = in.U64();
        uint32_t set = in.U32();
        VMBuffer* buffer = nullptr;
        int32_t offset = 0;
        if (!Debug_CodePosition(position, &buffer, &offset)) continue;
        if (set) Debug_AddBreakpoint(buffer, offset);
        else Debug_RemoveBreakpoint(buffer, offset);
    }
}

// Declared ahead because ReadBatch and ReadCommand call each other.
void ReadCommand(int32_t command, ByteWriter& out, DebugReader& in, int depth);

void ReadBatch(DebugReader& in, ByteWriter& out, int depth)
{
    CountedList list(out);
    for (int32_t n = in.S32(); n > 0 && in.Left() >= 4; --n) {
        int32_t command = in.S32();
        // Each part of the batch's reply begins with its command number, which tells the reader
        // how to take the data after it.
        out.U32(uint32_t(command));
        ReadCommand(command, out, in, depth + 1);
        ++list.count;
    }
    list.Finish();
}

// One command's reply data (Debug_ReadCommand).
void ReadCommand(int32_t command, ByteWriter& out, DebugReader& in, int depth)
{
    switch (command) {
    case DEBUG_CMD_UPDATE: {
        uint32_t tag = in.U32();
        int32_t flags = in.S32();
        // Done before the data is written, so any handle in it belongs to the new generation.
        // Handles from earlier replies, and from earlier commands of the same batch, stop
        // resolving here.
        Debug_DropHandles();
        Debug_SendUpdate(out, tag, flags);
        break;
    }
    case DEBUG_CMD_INSTANCES: ReadInstances(in, out); break;
    case DEBUG_CMD_OBJECTS: ReadObjects(in, out); break;
    case DEBUG_CMD_WATCHES: ReadWatches(in, out); break;
    case DEBUG_CMD_BREAK_STATE: {
        int32_t flags = in.S32();
        Debug_DropHandles();
        Debug_SendPauseState(out, flags);
        break;
    }
    case DEBUG_CMD_ARRAYS: ReadArrays(in, out); break;
    case DEBUG_CMD_DATA_STRUCTURES: ReadDataStructures(in, out); break;
    case DEBUG_CMD_BUFFERS: ReadBuffers(in, out); break;
    case DEBUG_CMD_SET_DS_VALUE: ReadSetValue(in, out); break;
    case DEBUG_CMD_IMAGES: Debug_ReadImages(in, out); break;
    // The packet's own command has depth 0 and each batch adds 1, so batches are read at depths 0
    // to 3, four deep; one at depth 4 is answered with a bare 0.
    case DEBUG_CMD_BATCH:
        // A batch inside a batch is not nested further than this.
        if (depth < 4) ReadBatch(in, out, depth);
        else out.U32(0);
        break;
    default: Console_Output("Debug_ReadCommand: unknown command %d\n", command); break;
    }
}

// Has to name the same commands as the cases of ReadCommand: one listed only there would be logged
// as unknown, and one listed only here would be answered with a header and no data.
bool ReadsThroughCommand(int32_t command)
{
    switch (command) {
    case DEBUG_CMD_UPDATE: case DEBUG_CMD_INSTANCES: case DEBUG_CMD_OBJECTS: case DEBUG_CMD_WATCHES:
    case DEBUG_CMD_BREAK_STATE: case DEBUG_CMD_ARRAYS: case DEBUG_CMD_DATA_STRUCTURES: case DEBUG_CMD_BUFFERS:
    case DEBUG_CMD_SET_DS_VALUE: case DEBUG_CMD_IMAGES: case DEBUG_CMD_BATCH: return true;
    default: return false;
    }
}
} // namespace

void Debug_SendStatus(qzSocket* client, ByteWriter& reply)
{
    WriteHeader(reply, DEBUG_CMD_STATUS);
    // With no instance picked the -1 goes out as 0xFFFFFFFF.
    reply.U32(uint32_t(Debug_PickedInstance()));
    FinishAndSend(client, reply);
}

void ProcessDebugPacket(qzSocket* client, ByteWriter& reply, const uint8_t* packet, int size)
{
    // The header is four words, 16 bytes; anything shorter is dropped without a reply.
    if (!packet || size < 16) return;
    DebugReader in(packet, size_t(size));
    in.U32(); // magic
    in.U32(); // header size
    // The three words are read only to move past them. The reader is bounded by the size received,
    // not by the length the packet states.
    in.U32(); // total length
    int32_t command = in.S32();
    if (ReadsThroughCommand(command)) {
        WriteHeader(reply, command);
        ReadCommand(command, reply, in, 0);
        FinishAndSend(client, reply);
        return;
    }
    // Only the structure and status commands answer here; the others change state and send nothing
    // back.
    switch (command) {
    case DEBUG_CMD_STRUCTURE: Debug_SendGameStructure(client, reply); break;
    case DEBUG_CMD_PAUSE: Debug_SetPaused(true); break;
    case DEBUG_CMD_RESUME: Debug_SetPaused(false); break;
    case DEBUG_CMD_STEP: Debug_SetStep(in.S32()); break;
    case DEBUG_CMD_BREAKPOINTS: ReadBreakpoints(in); break;
    // Only requests the restart, so no room is changed while the packet is still being served.
    case DEBUG_CMD_RESTART: g_Core.pendingRoom = ROOM_RESTART_GAME; break;
    case DEBUG_CMD_STATUS: Debug_SendStatus(client, reply); break;
    default: Console_Output("ProcessDebugPacket called with unknown command %d\n", command); break;
    }
}
