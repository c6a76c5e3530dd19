// Command 2, the game's structure for the debugger, and the evaluation of a watch.
#include "runner/services/debugger/DebugProtocol.h"

#include "runner/core/BuiltinRegistry.h"
#include "runner/core/BuiltinVariables.h"
#include "runner/core/CodeObject.h"
#include "runner/core/Console.h"
#include "runner/core/ScriptValue.h"
#include "runner/vm/CodeProgram.h"
#include "runner/vm/VMCode.h"
#include "runner/vm/VMDebug.h"
#include "runner/instance/Event.h"
#include "runner/instance/Instance.h"
#include "runner/instance/Object.h"
#include "runner/instance/Script.h"
#include "runner/instance/TimeLine.h"
#include "runner/instance/VariableNames.h"
#include "runner/services/debugger/DebugLink.h"
#include "runner/services/debugger/DebugPacket.h"
#include "runner/services/debugger/DebugStructure.h"
#include "runner/vm/VMState.h"

DebugUpCalls g_DebugUpCalls; // kept: the up-call table, constant in practice: the wiring step fills it alike every pass

namespace {
constexpr uint32_t kTagVersion = 0x5645525F, kTagCode = 0x434F4445, kTagObjects = 0x4F424A5F,
                   kTagScripts = 0x53435254, kTagFunctions = 0x46554E43, kTagRoomCode = 0x43434F44,
                   kTagTimelines = 0x544D4C4E;
constexpr int32_t kEventTypes = 11;
constexpr int32_t kInstanceIdBase = 100000, kLocalIdBase = 200000;
// The string table has no code object of its own: its handle is the tag alone.
constexpr uint64_t kStringTableHandle = kCodeHandleTag;

void WriteCode(ByteWriter& out)
{
    out.U32(kTagCode);
    CountedList list(out);
    for (CCode* code = Code_FirstListed(); code; code = code->next) {
        out.U32(uint32_t(code->index));
        Debug_WriteString(out, code->name);
        const VMBuffer* buffer = code->codeBuffer;
        uint32_t length = buffer && buffer->words ? uint32_t(buffer->length) : 0;
        out.U32(length);
        if (length) out.Raw(buffer->words, length);
        static const uint8_t kPad[4] = {};
        out.Raw(kPad, (4 - length % 4) % 4);
        ++list.count;
    }
    list.Finish();
}

void WriteObject(CObject* object, void* user)
{
    auto& state = *static_cast<std::pair<ByteWriter*, CountedList*>*>(user);
    ByteWriter& out = *state.first;
    out.U32(uint32_t(object->index));
    out.U32(object->flags);
    out.U32(uint32_t(object->spriteIndex));
    out.U32(uint32_t(object->maskIndex));
    out.U32(uint32_t(object->depth));
    out.U32(uint32_t(object->parentIndex));
    Debug_WriteString(out, object->name);
    for (int32_t type = 0; type < kEventTypes && type < EVENT_TYPE_COUNT; ++type) {
        CountedList events(out);
        for (int32_t subtype = 0; subtype < object->EventCount(type); ++subtype) {
            CEvent* event = object->events[type][size_t(subtype)];
            if (!event || !event->HasCode()) continue;
            CCode* code = event->code;
            out.U32(uint32_t(subtype));
            out.U32(uint32_t(code ? code->index : event->codeIndex));
            out.U64(Debug_CodeHandle(code ? code->index : event->codeIndex));
            Debug_WriteString(out, code ? code->name : nullptr);
            ++events.count;
        }
        events.Finish();
    }
    ++state.second->count;
}

void WriteScripts(ByteWriter& out)
{
    out.U32(kTagScripts);
    CountedList list(out);
    for (int32_t n = 0; n < Script_Count(); ++n) {
        CScript* script = Script_Data(n);
        if (!script) continue;
        CCode* code = script->GetCode();
        out.S32(code ? code->index : -1);
        if (code) out.U64(Debug_CodeHandle(code->index));
        Debug_WriteString(out, Script_GetName(n));
        ++list.count;
    }
    list.Finish();
}

// Named entries only, each {s32 base + slot, name}.
void WriteNames(ByteWriter& out, const std::vector<std::string>& names, int32_t base)
{
    CountedList list(out);
    for (size_t slot = 0; slot < names.size(); ++slot) {
        if (names[slot].empty()) continue;
        out.S32(base + int32_t(slot));
        Debug_WriteString(out, names[slot].c_str());
        ++list.count;
    }
    list.Finish();
}

void WriteFunctions(ByteWriter& out)
{
    out.U32(kTagFunctions);
    CountedList builtins(out);
    for (int32_t n = 0; n < Code_Function_Count(); ++n) {
        const BuiltinFunctionEntry* entry = Code_Function_Entry(n);
        if (!entry) continue;
        Debug_WriteString(out, entry->name);
        ++builtins.count;
    }
    builtins.Finish();
    CountedList variables(out);
    for (int32_t n = 0; n < Variable_BuiltinCount(); ++n) {
        Debug_WriteString(out, Variable_BuiltinName(n));
        ++variables.count;
    }
    variables.Finish();
    // The variables of the loaded code by the ids the snapshots give them: instance variables by their
    // variable id (100,000 + slot), globals by slot, locals by 200,000 + their number in their code.
    WriteNames(out, Variable_InstanceNameTable(), kInstanceIdBase);
    WriteNames(out, Variable_GlobalNameTable(), 0);
    CountedList groups(out);
    for (const LocalNameRecord& record : Variable_LocalNameTable()) {
        Debug_WriteString(out, record.codeName.c_str());
        WriteNames(out, record.names, kLocalIdBase);
        ++groups.count;
    }
    groups.Finish();
    out.U64(kStringTableHandle);
    CountedList strings(out);
    for (const std::string& text : g_VM.program.strings) {
        Debug_WriteString(out, text.c_str());
        ++strings.count;
    }
    strings.Finish();
}

void WriteTimelines(ByteWriter& out)
{
    out.U32(kTagTimelines);
    CountedList list(out);
    for (int32_t n = 0; n < TimeLine_Number(); ++n) {
        CTimeLine* timeline = TimeLine_Data(n);
        if (!timeline) continue;
        Debug_WriteString(out, TimeLine_GetName(n));
        CountedList moments(out);
        for (int32_t m = 0; m < timeline->GetMomentCount(); ++m) {
            CEvent* event = timeline->GetMomentEntry(m).Event();
            int32_t index = event && event->code ? event->code->index : -1;
            out.U32(uint32_t(timeline->GetMomentTime(m)));
            out.U32(uint32_t(index));
            out.U64(Debug_CodeHandle(index));
            ++moments.count;
        }
        moments.Finish();
        ++list.count;
    }
    list.Finish();
}
} // namespace

uint64_t Debug_CodeHandle(int32_t codeIndex)
{
    return codeIndex < 0 ? 0 : kCodeHandleTag | uint64_t(uint32_t(codeIndex)) << 32;
}

bool Debug_CodePosition(uint64_t position, VMBuffer** buffer, int32_t* offset)
{
    if ((position & kCodeHandleTag) != kCodeHandleTag) return false;
    int64_t index = int64_t((position & ~kCodeHandleTag) >> 32);
    uint32_t at = uint32_t(position);
    for (CCode* code = Code_FirstListed(); code; code = code->next) {
        if (code->index != index || !code->codeBuffer) continue;
        if (at >= uint32_t(code->codeBuffer->length)) return false;
        *buffer = code->codeBuffer;
        *offset = int32_t(at);
        return true;
    }
    return false;
}

void Debug_SendGameStructure(qzSocket* client, ByteWriter& reply)
{
    reply.Clear();
    reply.U32(kDebugPacketMagic);
    reply.U32(0);
    reply.U32(DEBUG_CMD_STRUCTURE);
    reply.U32(kTagVersion);
    reply.U32(4);
    reply.U32(0); // the platform id of the runner's platform
    WriteCode(reply);
    reply.U32(kTagObjects);
    CountedList objects(reply);
    std::pair<ByteWriter*, CountedList*> state{&reply, &objects};
    Object_ForEach(WriteObject, &state);
    objects.Finish();
    WriteScripts(reply);
    WriteFunctions(reply);
    reply.U32(kTagRoomCode);
    if (g_DebugUpCalls.writeRoomCode) g_DebugUpCalls.writeRoomCode(reply);
    else reply.U32(0);
    WriteTimelines(reply);
    reply.PatchU32(4, uint32_t(reply.Size()));
    Console_Output("Debug_SendGameStructure: packet size %d\n", int(reply.Size()));
    Debug_SendBytes(client, reply);
}

bool Debug_EvaluateWatch(const DebugWatch& watch, ScriptValue* out)
{
    // Away from a break the watch runs on a stand-in instance at 0, 0 (id 0, object 0) of its own.
    bool ok = false;
    if (watch.linked) {
        CInstance standIn(0, 0, 0, 0, false);
        ok = VM_EvaluateWatch(watch.code, watch.strings, &standIn, out);
    }
    if (!ok) Value_SetString(out, "Unable to evaluate");
    return ok;
}
