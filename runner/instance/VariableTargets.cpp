// Of-target variable forms: the first live instance (reads) or every live instance (writes) of the room,
// of an object and its descendants, or of an instance id.
#include "runner/core/RuntimeError.h"
#include "runner/instance/Object.h"
#include "runner/instance/RoomInstances.h"
#include "runner/instance/VariableNames.h"
#include "runner/instance/Variables.h"

namespace {

bool g_NotFound = false; // kept: held only while a variable is looked up

// Whether an instance of the step lists belongs to the target object or to one of its descendants.
bool IsOfFamily(const CInstance* instance, int32_t objectIndex)
{
    // The index is compared first, so an exact match holds even for an instance whose object
    // pointer is null.
    if (instance->object_index == objectIndex) return true;
    return instance->object && instance->object->IsDescendantOf(objectIndex);
}

CInstance* FirstLiveInRoom()
{
    for (CInstance* instance = RoomList_Active().head; instance; instance = instance->next)
        if (instance->IsLive()) return instance;
    return nullptr;
}

// The first live instance of an object's family list, else of the step lists (family match or own index).
CInstance* FirstLiveOfObject(int32_t objectIndex, bool familyInStepLists)
{
    // The family list is searched before the step lists, so a live instance there wins over one
    // waiting in a step list. An index without an object skips straight to the step lists.
    if (CObject* object = Object_Get(objectIndex)) {
        for (FamilyInstanceList::Node* node = object->familyInstances.head; node; node = node->next)
            if (node->value->IsLive()) return node->value;
    }
    StepChangeLists& changes = RoomList_StepChanges();
    for (auto* list : {&changes.objectChanged, &changes.activationChanged}) {
        for (CInstance* instance : *list) {
            // The flag matters only here, not in the family list above. If object 7 descends from
            // object 5, an instance of 7 in a step list answers for target 5 with the flag set,
            // and only for target 7 without it.
            bool match = familyInStepLists ? IsOfFamily(instance, objectIndex) : instance->object_index == objectIndex;
            if (match && instance->IsLive()) return instance;
        }
    }
    return nullptr;
}

// Visits every live instance of the target; answers how many were visited.
template <class F>
int32_t ForEachLive(int32_t target, bool familyInStepLists, F&& visit)
{
    // The lists are walked in place and the next link is read after the visit, so visit must not
    // unlink or free the instance it is given. Nothing filters repeats: an instance standing in
    // two lists is visited and counted twice.
    int32_t visited = 0;
    if (target == TARGET_ALL) {
        for (CInstance* instance = RoomList_Active().head; instance; instance = instance->next)
            if (instance->IsLive()) visit(instance), ++visited;
    } else if (target >= VARIABLE_USER_BASE) {
        // An id names one instance directly, and the test is its marked flag alone, not IsLive()
        // as in the other branches.
        CInstance* instance = Instance_FindById(target);
        if (instance && !instance->marked) visit(instance), ++visited;
    } else if (target >= 0) {
        if (CObject* object = Object_Get(target)) {
            for (FamilyInstanceList::Node* node = object->familyInstances.head; node; node = node->next)
                if (node->value->IsLive()) visit(node->value), ++visited;
        }
        StepChangeLists& changes = RoomList_StepChanges();
        for (auto* list : {&changes.objectChanged, &changes.activationChanged}) {
            for (CInstance* instance : *list) {
                bool match = familyInStepLists ? IsOfFamily(instance, target) : instance->object_index == target;
                if (match && instance->IsLive()) visit(instance), ++visited;
            }
        }
    }
    return visited;
}

} // namespace

// Tells about the latest Variable_GetOfTarget, which clears the mark on entry.
// Variable_TargetObjectName can set it but never clears it, and the slot forms leave it alone.
bool Variable_NotFound() { return g_NotFound; }

bool Variable_GetOfInstanceId(int32_t id, int32_t variable, int32_t index, ScriptValue* out)
{
    CInstance* instance = Instance_FindById(id);
    if (!instance || instance->marked) return false;
    // The answer of Variable_GetValue is dropped: true here means that the instance was found, not
    // that the variable was.
    Variable_GetValue(instance, variable, index, out);
    return true;
}

bool Variable_GetOfObject(int32_t objectIndex, int32_t variable, int32_t index, ScriptValue* out)
{
    CInstance* instance = FirstLiveOfObject(objectIndex, true);
    if (!instance) return false;
    Variable_GetValue(instance, variable, index, out);
    return true;
}

// The ranges pick the kind of target: 5 is an object, 100005 an instance id. A negative target
// other than TARGET_ALL matches no branch and ends as not found.
bool Variable_GetOfTarget(int32_t target, int32_t id, int32_t index, ScriptValue* out)
{
    g_NotFound = false;
    bool found = false;
    if (target == TARGET_ALL) {
        if (CInstance* instance = FirstLiveInRoom()) {
            Variable_GetValue(instance, id, index, out);
            found = true;
        }
    } else if (target >= VARIABLE_USER_BASE) {
        found = Variable_GetOfInstanceId(target, id, index, out);
    } else if (target >= 0) {
        found = Variable_GetOfObject(target, id, index, out);
    }
    if (!found) g_NotFound = true;
    return found;
}

namespace {

bool CopySlot(CInstance* instance, int32_t slot, int32_t index, ScriptValue* out)
{
    // A negative slot, such as the -1 of a failed name lookup, is refused before the instance is
    // asked for it.
    if (slot < 0) return false;
    Value_CopyIndexed(out, instance->GetVariableSlot(slot), index);
    return true;
}

} // namespace

bool Variable_GetSlotOfInstanceId(int32_t id, int32_t slot, int32_t index, ScriptValue* out)
{
    CInstance* instance = Instance_FindById(id);
    return instance && !instance->marked && CopySlot(instance, slot, index, out);
}

bool Variable_GetSlotOfObject(int32_t objectIndex, int32_t slot, int32_t index, ScriptValue* out)
{
    // Step lists are matched by exact object index here, while Variable_GetOfObject also accepts
    // descendants in them.
    CInstance* instance = FirstLiveOfObject(objectIndex, false);
    return instance && CopySlot(instance, slot, index, out);
}

bool Variable_GetSlotOfTarget(int32_t target, int32_t slot, int32_t index, ScriptValue* out)
{
    if (target == TARGET_ALL) {
        CInstance* instance = FirstLiveInRoom();
        return instance && CopySlot(instance, slot, index, out);
    }
    if (target >= VARIABLE_USER_BASE) return Variable_GetSlotOfInstanceId(target, slot, index, out);
    if (target >= 0) return Variable_GetSlotOfObject(target, slot, index, out);
    return false;
}

bool Variable_SetOfTarget(int32_t target, int32_t id, int32_t index, const ScriptValue* value)
{
    if (target < 0 && target != TARGET_ALL) return false;
    bool result = false;
    int32_t written = ForEachLive(target, true, [&](CInstance* instance) {
        // Each write replaces the result, so the caller gets the answer of the last instance
        // visited; an earlier refusal doesn't show.
        result = Variable_SetValue(instance, id, index, value);
    });
    if (written > 0) return result;
    // Reached only when no instance was visited. The object's name is added only for an index that
    // exists; an instance id such as 100020, or TARGET_ALL in a room without live instances, gets
    // the message with the number alone.
    if (target >= 0 && target < VARIABLE_USER_BASE && Object_Exists(target))
        Code_RuntimeError("Unable to find any instance for object index '%d' name '%s'", target, Object_GetName(target));
    else
        Code_RuntimeError("Unable to find any instance for object index '%d'", target);
    return false;
}

void Variable_SetSlotOfTarget(int32_t target, int32_t slot, int32_t index, const ScriptValue* value)
{
    if (slot < 0 || (target < 0 && target != TARGET_ALL)) return;
    // The visit count is ignored, so a target without live instances is passed over silently,
    // where Variable_SetOfTarget raises an error.
    ForEachLive(target, false, [&](CInstance* instance) { Value_SetIndexed(instance->GetVariableSlot(slot), value, index); });
}

const char* Variable_TargetObjectName(int32_t target)
{
    if (target == TARGET_ALL) {
        CInstance* instance = FirstLiveInRoom();
        if (!instance) {
            g_NotFound = true;
            return "<unknown_object>";
        }
        return Object_GetName(instance->object_index);
    }
    if (target >= VARIABLE_USER_BASE) {
        CInstance* instance = Instance_FindById(target);
        return instance && !instance->marked ? Object_GetName(instance->object_index) : "<unknown_object>";
    }
    // An object target is named from its index alone, whether or not it has instances.
    if (target >= 0) return Object_GetName(target);
    return "<unknown_object>";
}
