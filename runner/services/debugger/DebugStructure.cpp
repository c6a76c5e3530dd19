// Command 2, the game's structure for the debugger, and the evaluation of a watch.
#include "runner/services/debugger/DebugProtocol.h"

#include "runner/core/BuiltinRegistry.h"
#include "runner/core/BuiltinVariables.h"
#include "runner/core/CodeObject.h"
#include "runner/core/Console.h"
#include "runner/core/RuntimeError.h"
#include "runner/core/ScriptValue.h"
#include "runner/core/vm/VMCode.h"
#include "runner/instance/Event.h"
#include "runner/instance/Object.h"
#include "runner/instance/Script.h"
#include "runner/instance/TimeLine.h"
#include "runner/services/debugger/DebugLink.h"
#include "runner/services/debugger/DebugPacket.h"
#include "runner/services/debugger/DebugStructure.h"

DebugUpCalls g_DebugUpCalls;

namespace {
constexpr uint32_t kTagVersion = 0x5645525F, kTagCode = 0x434F4445, kTagObjects = 0x4F424A5F,
                   kTagScripts = 0x53435254, kTagFunctions = 0x46554E43, kTagRoomCode = 0x43434F44,
                   kTagTimelines = 0x544D4C4E;
constexpr int32_t kEventTypes = 11;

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
    // The name tables of instance, global and local variables and the string table belong to the
    // bytecode's debug information, which no game of this runner carries: empty sections.
    out.U32(0);
    out.U32(0);
    out.U32(0);
    out.U64(0);
    out.U32(0);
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

uint64_t Debug_CodeHandle(int32_t codeIndex) { return codeIndex < 0 ? 0 : kCodeHandleTag | uint32_t(codeIndex); }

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
    RuntimeErrorState saved = g_RuntimeErrors;
    g_RuntimeErrors.occurred = false;
    g_RuntimeErrors.suppressed = true;
    // Watch code runs only once it links; running it is the interpreter's, which evaluates no watch yet,
    // so every watch answers as a failed evaluation does.
    bool ran = watch.linked && g_DebugUpCalls.runWatch && g_DebugUpCalls.runWatch(watch, out);
    bool failed = !ran || g_RuntimeErrors.occurred;
    g_RuntimeErrors = saved;
    if (failed) Value_SetString(out, "Unable to evaluate");
    return !failed;
}
