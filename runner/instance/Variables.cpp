// Variables of one object and of the global object, the global-declared marks and the globals' save form.
#include "runner/instance/Variables.h"

#include "runner/core/BuiltinVariables.h"
#include "runner/core/RuntimeError.h"
#include "runner/core/SaveStream.h"
#include "runner/core/ValueSave.h"
#include "runner/instance/Instance.h"
#include "runner/instance/InstanceHooks.h"
#include "runner/instance/InstanceState.h"
#include "runner/instance/VariableNames.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int32_t kMarkTableSize = 10000;

// The slot of a user id in an object, or null for an id that names no slot of it.
ScriptValue* UserSlot(QZObjectBase* object, int32_t id)
{
    if (!object || id < VARIABLE_USER_BASE) return nullptr;
    int32_t n = id - VARIABLE_USER_BASE;
    if (object->slots && n >= object->slotCount) return nullptr;
    return object->GetVariableSlot(n);
}

// Name-keyed mode: an object without slots keeps its variables in its list, by id.
INameKeyedList* ListOnly(const QZObjectBase* object)
{
    return object && object->slotCount == 0 ? object->varList : nullptr;
}

} // namespace

void Variable_InitGlobals(int32_t globalCount, int32_t instanceCount)
{
    if (g_Instance.globals.global) QZObjectBase_Free(g_Instance.globals.global);
    g_Instance.globals.global = QZObjectBase_Alloc(std::max(std::max(globalCount, instanceCount), 0), VALUE_UNSET, true);
    if (g_InstanceHooks.nameKeyedObject) g_InstanceHooks.nameKeyedObject(g_Instance.globals.global);
}

QZObjectBase* Variable_GlobalObject() { return g_Instance.globals.global; }

bool Variable_GetValue(CInstance* instance, int32_t id, int32_t index, ScriptValue* out)
{
    if (id < VARIABLE_BUILTIN_LIMIT) {
        return id >= 0 && Variable_GetBuiltin(instance, id, index, out);
    }
    if (INameKeyedList* list = ListOnly(instance)) return list->GetById(id, index, out);
    ScriptValue* slot = UserSlot(instance, id);
    return slot && Value_CopyIndexed(out, slot, index);
}

bool Variable_SetValue(CInstance* instance, int32_t id, int32_t index, const ScriptValue* value)
{
    if (id < VARIABLE_BUILTIN_LIMIT) {
        if (id < 0 || !Variable_BuiltinCanSet(id)) return false;
        return Variable_SetBuiltin(instance, id, index, value);
    }
    if (INameKeyedList* list = ListOnly(instance)) {
        list->SetById(id, index, value);
        return true;
    }
    ScriptValue* slot = UserSlot(instance, id);
    if (!slot) return false;
    Value_SetIndexed(slot, value, index);
    return true;
}

bool Variable_GetGlobal(int32_t id, int32_t index, ScriptValue* out)
{
    QZObjectBase* global = g_Instance.globals.global;
    if (INameKeyedList* list = ListOnly(global)) return list->GetById(id, index, out);
    ScriptValue* slot = UserSlot(global, id);
    bool found = slot && Value_CopyIndexed(out, slot, index);
    if (!global || !global->varList || id < VARIABLE_USER_BASE || (found && out->Kind() != VALUE_UNSET)) return found;
    // Name-keyed mode: an unset slot falls back to the entry of the global's name in the global object's
    // list, then to a callable object for a built-in function of that name.
    const char* name = Variable_NameOfId(nullptr, VARIABLE_SCOPE_GLOBAL, id);
    if (global->varList->GetByName(name, out)) return true;
    if (g_InstanceHooks.builtinFunctionValue && g_InstanceHooks.builtinFunctionValue(name, out)) return true;
    return found;
}

void Variable_SetGlobal(int32_t id, int32_t index, const ScriptValue* value)
{
    if (INameKeyedList* list = ListOnly(g_Instance.globals.global)) {
        list->SetById(id, index, value);
        return;
    }
    ScriptValue* slot = UserSlot(g_Instance.globals.global, id);
    if (!slot) return;
    uint32_t flags = slot->Kind() == VALUE_UNSET ? VALUE_FLAGS_NEW_SLOT : slot->flags;
    Value_SetIndexed(slot, value, index);
    slot->flags = flags;
}

void Variable_InitSaveFlags() { g_Instance.globals.marks.assign(kMarkTableSize, 0); }

uint8_t Variable_IsGlobalMarked(int32_t id)
{
    int32_t n = id - VARIABLE_USER_BASE;
    if (n < 0 || n >= static_cast<int32_t>(g_Instance.globals.marks.size())) return 0;
    return g_Instance.globals.marks[n];
}

void Variable_WriteGlobals(SaveWriter& out)
{
    QZObjectBase* global = g_Instance.globals.global;
    int32_t count = global ? global->slotCount : 0;
    out.WriteI32(count);
    for (int32_t i = 0; i < count; ++i) Value_WriteSave(&global->slots[i], out);
    out.WriteI32(static_cast<int32_t>(g_Instance.globals.marks.size()));
    for (uint8_t mark : g_Instance.globals.marks) out.WriteI32(mark);
}

bool Variable_ReadGlobals(SaveReader& in)
{
    QZObjectBase* global = g_Instance.globals.global;
    int32_t running = global ? global->slotCount : 0;
    int32_t stored;
    if (!in.ReadI32(&stored) || stored < 0) return false;
    if (stored != running) Code_RuntimeError("Save game format has changed");
    // The stored values are read as stored: those past the running count are read and dropped, so the
    // marks that follow are read from their own place; a stream that runs out stops the reading.
    for (int32_t i = 0; i < stored; ++i) {
        if (i < running) {
            if (!Value_ReadSave(&global->slots[i], in)) return false;
        } else {
            ScriptValue dropped = Value_MakeUndefined();
            bool ok = Value_ReadSave(&dropped, in);
            Value_Free(&dropped);
            if (!ok) return false;
        }
    }
    int32_t markCount;
    if (!in.ReadI32(&markCount) || markCount < 0) return false;
    std::vector<uint8_t> marks;
    for (int32_t i = 0; i < markCount; ++i) {
        int32_t mark;
        if (!in.ReadI32(&mark)) return false;
        marks.push_back(mark != 0 ? 1 : 0);
    }
    g_Instance.globals.marks.swap(marks);
    return true;
}

// The global object goes to the pool before the other's is taken.
GlobalObjectState& GlobalObjectState::operator=(GlobalObjectState&& other) noexcept
{
    if (this == &other) return *this;
    QZObjectBase_Free(global);
    global = other.global;
    other.global = nullptr;
    marks = std::move(other.marks);
    return *this;
}

void Variable_ResetGlobals() { g_Instance.globals = GlobalObjectState{}; }
