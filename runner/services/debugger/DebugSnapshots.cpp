// Globals, instances, locals and the call stack as the debugger reads them.
#include "runner/services/debugger/DebugSnapshots.h"

#include <algorithm>

#include "runner/core/CodeObject.h"
#include "runner/ds/DSState.h"
#include "runner/vm/Interpreter.h"
#include "runner/vm/VMFrame.h"
#include "runner/ds/DSHandles.h"
#include "runner/instance/Instance.h"
#include "runner/instance/RoomInstances.h"
#include "runner/instance/VariableNames.h"
#include "runner/instance/Variables.h"
#include "runner/services/debugger/DebugLink.h"
#include "runner/services/debugger/DebugPacket.h"
#include "runner/services/debugger/DebugStructure.h"
#include "runner/services/debugger/DebugValues.h"

namespace {
constexpr int32_t kInstanceIdBase = 100000, kLocalIdBase = 200000;

bool IsSet(const ScriptValue* value) { return value && value->Kind() != VALUE_UNSET; }

// A built-in variable of the instance as game code reads it (0 when it has none).
double Builtin(CInstance* instance, const char* name)
{
    int32_t id = Variable_IdFromName(name);
    ScriptValue value = Value_MakeUndefined();
    double result = 0;
    if (id >= 0 && Variable_GetValue(instance, id, ARRAY_INDEX_NONE, &value)) {
        if (value.Kind() == VALUE_REAL || value.Kind() == VALUE_BOOL) result = value.real;
        else if (value.Kind() == VALUE_INT32) result = value.i32;
        else if (value.Kind() == VALUE_INT64) result = double(value.i64);
    }
    Value_Free(&value);
    return result;
}

void WriteObjectSlots(ByteWriter& out, QZObjectBase* object, int32_t idBase, CountedList& list)
{
    auto write = [&](int32_t slot, const ScriptValue* value) {
        if (!IsSet(value)) return;
        out.S32(idBase + slot);
        Debug_WriteValue(value, out);
        ++list.count;
    };
    ForEachVariable(object, VariableCells::Visible, write);
}

int32_t InstanceId(const CInstance* instance) { return instance ? instance->id : 0; }

// u32 count, then each argument's value.
void WriteArguments(ByteWriter& out, const ScriptArguments& arguments)
{
    int32_t count = arguments.values ? std::max(arguments.count, 0) : 0;
    out.U32(uint32_t(count));
    for (int32_t i = 0; i < count; ++i) Debug_WriteValue(&arguments.values[i], out);
}

void WriteDSCounts(ByteWriter& out)
{
    out.U32(uint32_t(g_DS.handles.lists.count));
    out.U32(uint32_t(g_DS.handles.stacks.count));
    out.U32(uint32_t(g_DS.handles.maps.count));
    out.U32(uint32_t(g_DS.handles.queues.count));
    out.U32(uint32_t(g_DS.handles.priorities.count));
    out.U32(uint32_t(g_DS.handles.grids.count));
}
} // namespace

void Debug_WriteGlobals(ByteWriter& out, bool enabled)
{
    CountedList list(out);
    QZObjectBase* globals = enabled ? Variable_GlobalObject() : nullptr;
    if (globals) WriteObjectSlots(out, globals, 0, list);
    list.Finish();
}

void Debug_WriteInstanceVariables(ByteWriter& out, CInstance* instance, int32_t idBase, bool enabled)
{
    CountedList list(out);
    if (instance && enabled) WriteObjectSlots(out, instance, idBase, list);
    list.Finish();
}

void Debug_WriteLocals(ByteWriter& out, int32_t idBase, bool enabled)
{
    CountedList list(out);
    VMFrame* frame = VM_CurrentFrame();
    if (enabled && frame && frame->locals) WriteObjectSlots(out, frame->locals, idBase, list);
    list.Finish();
}

void Debug_WriteCallStack(ByteWriter& out, bool enabled)
{
    if (!enabled) return out.U32(kDebugAbsent);
    VMFrame* frame = VM_CurrentFrame();
    WriteArguments(out, g_ScriptArguments);
    CountedList list(out);
    if (frame)
        for (auto r = frame->calls.rbegin(); r != frame->calls.rend() && r->buffer; ++r) {
            out.U64(Debug_CodeHandle(r->code ? r->code->index : -1));
            out.U32(uint32_t(r->returnPc));
            out.U32(uint32_t(InstanceId(r->self)));
            out.U32(uint32_t(InstanceId(r->other)));
            WriteArguments(out, r->arguments);
            // Each entry carries the locals of the code it returns to.
            CountedList locals(out);
            if (r->locals) WriteObjectSlots(out, r->locals, kLocalIdBase, locals);
            locals.Finish();
            ++list.count;
        }
    list.Finish();
}

void Debug_WriteRoomInstances(ByteWriter& out, bool enabled)
{
    CountedList list(out);
    if (enabled)
        for (CInstance* instance = RoomList_Active().head; instance; instance = instance->next) {
            out.U32(uint32_t(instance->id));
            out.U32(uint32_t(instance->object_index));
            ++list.count;
        }
    list.Finish();
}

void Debug_WriteInstance(ByteWriter& out, CInstance* in)
{
    out.U32(uint32_t(in->id));
    out.U32(uint32_t(in->object_index));
    for (float v : {float(in->x), float(in->y), in->direction, in->friction, in->gravity, in->gravity_direction, float(in->hspeed),
                    float(in->vspeed), in->speed, in->xprevious, in->yprevious})
        out.F32(v);
    out.U32(uint32_t(in->sprite_index));
    out.F32(in->image_alpha);
    out.F32(in->image_angle);
    out.U32(in->image_blend);
    out.F32(in->image_index);
    out.U32(uint32_t(in->GetImageNumber()));
    out.F32(in->image_speed);
    out.F32(in->image_xscale);
    out.F32(in->image_yscale);
    for (int32_t n = 0; n < 12; ++n) out.U32(uint32_t(in->GetAlarm(n)));
    out.U32(uint32_t(in->path_index));
    out.F32(in->path_position);
    out.F32(in->path_positionprevious);
    out.U32(uint32_t(in->path_endaction));
    out.F32(in->path_scale);
    out.F32(in->path_speed);
    out.F32(in->path_orientation);
    out.F32(in->xstart);
    out.F32(in->ystart);
    out.U32(in->persistent);
    out.F32(in->depth);
    out.U32(in->visible);
    out.S32(in->mask_index);
    out.U32(in->solid);
    in->EnsureBoundingBox();
    out.S32(in->bboxTop);
    out.S32(in->bboxBottom);
    out.S32(in->bboxLeft);
    out.S32(in->bboxRight);
    bool sprite = in->sprite_index >= 0;
    for (const char* name : {"sprite_width", "sprite_height", "sprite_xoffset", "sprite_yoffset"})
        out.F32(sprite ? float(Builtin(in, name)) : 0.0f);
    // The body's fields: u32 for flags, f32 for measures; zeros of the same widths without a body.
    static const struct {
        const char* name;
        bool flag;
    } kBody[] = {{"phy_active", true},         {"phy_fixed_rotation", true},   {"phy_rotation", false},
                 {"phy_position_x", false},    {"phy_position_y", false},      {"phy_linear_velocity_x", false},
                 {"phy_linear_velocity_y", false}, {"phy_speed_x", false},     {"phy_speed_y", false},
                 {"phy_angular_velocity", false}, {"phy_bullet", true},        {"phy_com_x", false},
                 {"phy_com_y", false},         {"phy_dynamic", true},          {"phy_kinematic", true},
                 {"phy_inertia", false},       {"phy_mass", false},            {"phy_sleeping", true}};
    for (const auto& field : kBody) {
        double v = in->physics ? Builtin(in, field.name) : 0.0;
        if (field.flag) out.U32(v != 0 ? 1 : 0);
        else out.F32(float(v));
    }
    out.U32(uint32_t(in->timeline_index));
    out.U32(in->timeline_running);
    out.F32(in->timeline_speed);
    out.F32(in->timeline_position);
    out.U32(in->timeline_loop);
    Debug_WriteInstanceVariables(out, in, kInstanceIdBase, true);
}

void Debug_WriteRunningUpdate(ByteWriter& out, int32_t flags)
{
    Debug_WriteGlobals(out, flags & DEBUG_BIT_GLOBALS);
    WriteDSCounts(out);
    Debug_WriteRoomInstances(out, flags & DEBUG_BIT_INSTANCES);
}

void Debug_WritePausedUpdate(ByteWriter& out, int32_t flags)
{
    // The running code's place, or (between frames, when no run is current) the all-ones position alone.
    VMFrame* frame = VM_CurrentFrame();
    if (!frame) {
        out.U64(~uint64_t(0));
    } else {
        out.U64(Debug_CodeHandle(frame->code ? frame->code->index : -1));
        out.U32(uint32_t(frame->current));
        out.U32(uint32_t(InstanceId(frame->self)));
        out.U32(uint32_t(InstanceId(frame->other)));
        Debug_WriteLocals(out, kLocalIdBase, flags & DEBUG_BIT_LOCALS);
        bool self = (flags & DEBUG_BIT_SELF) && frame->self && frame->self->objectKind == OBJECT_KIND_INSTANCE;
        out.U32(self ? 1 : 0);
        if (self) Debug_WriteInstance(out, frame->self);
        Debug_WriteCallStack(out, flags & DEBUG_BIT_CALL_STACK);
    }
    Debug_WriteGlobals(out, flags & DEBUG_BIT_GLOBALS);
    Debug_WriteConsoleText(out);
    WriteDSCounts(out);
    Debug_WriteRoomInstances(out, flags & DEBUG_BIT_INSTANCES);
    Debug_WriteRenderStates(out, flags & DEBUG_BIT_RENDER_STATES);
    Debug_WriteTextureInfo(out, flags & DEBUG_BIT_TEXTURES);
    Debug_WriteErrorText(out);
}
