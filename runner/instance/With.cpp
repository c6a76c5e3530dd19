// With-iteration: the instance arrays of with-statements and the with-list they are collected in.
#include "runner/instance/With.h"

#include "runner/core/MemoryManager.h"
#include "runner/instance/InstanceState.h"
#include "runner/instance/Object.h"
#include "runner/instance/RoomInstances.h"
#include "runner/instance/VariableNames.h"
#include "runner/instance/Variables.h"

namespace {

// Builds, for a with-statement, an array of the instances to visit and steps through it backwards,
// with self and other redirected and later restored. With_Begin saves both pointers, picks the
// targets and puts the first one in self; With_Next hands out the rest until it meets the null in
// slot 0; With_End frees the array and must close the loop. Object targets pass through the linked
// with-list in g_Instance, which drops duplicates and is drained before the body runs, so nested
// withs can share it.
void Unlink(CInstance* instance)
{
    if (instance->withPrevious) instance->withPrevious->withNext = instance->withNext;
    else g_Instance.with.first = instance->withNext;
    if (instance->withNext) instance->withNext->withPrevious = instance->withPrevious;
    else g_Instance.with.last = instance->withPrevious;
    instance->withNext = instance->withPrevious = nullptr;
    instance->withMember = false;
    --g_Instance.with.count;
}

CInstance** NewArray(int32_t slots)
{
    return static_cast<CInstance**>(MemoryManager_Alloc(sizeof(CInstance*) * slots, __FILE__, __LINE__, true));
}

// One null slot: the single pass is the one With_Begin sets up.
int32_t SinglePass(WithIterator* it)
{
    it->array = NewArray(1);
    // The cursor starts one past the null slot, so the first With_Next steps onto it and ends the
    // loop.
    it->cursor = it->array + 1;
    return 1;
}

void AddPendingChanged(int32_t objectIndex)
{
    StepChangeLists& changes = RoomList_StepChanges();
    // Moving to the end keeps one entry for an instance the family list already gave. As the array
    // is walked from the back, these instances are visited first.
    for (CInstance* instance : changes.objectChanged)
        if (instance->object_index == objectIndex && instance->IsLive()) With_ListMoveToEnd(instance);
    for (CInstance* instance : changes.activationChanged)
        if (instance->object_index == objectIndex && instance->IsLive()) With_ListMoveToEnd(instance);
}

} // namespace

void With_ListClear()
{
    while (g_Instance.with.first) Unlink(g_Instance.with.first);
}

bool With_ListMoveToEnd(CInstance* instance)
{
    bool member = instance->withMember;
    // Unlinking first offsets the increment below, so count stays equal to the number of members.
    if (member) Unlink(instance);
    instance->withPrevious = g_Instance.with.last;
    instance->withNext = nullptr;
    if (g_Instance.with.last) g_Instance.with.last->withNext = instance;
    else g_Instance.with.first = instance;
    g_Instance.with.last = instance;
    instance->withMember = true;
    ++g_Instance.with.count;
    return member;
}

void With_ListAppend(CInstance* instance) { With_ListMoveToEnd(instance); }
int32_t With_ListCount() { return g_Instance.with.count; }

void With_AddObjectListInstances(int32_t objectIndex)
{
    CObject* object = Object_Get(objectIndex);
    if (!object) return;
    for (FamilyInstanceList::Node* node = object->familyInstances.head; node; node = node->next)
        if (node->value->IsLive()) With_ListMoveToEnd(node->value);
}

// Needs it->savedSelf filled beforehand, as With_Begin does, because other is set from it.
int32_t With_CollectObjectInstances(WithIterator* it, CInstance** self, CInstance** other, int32_t objectIndex)
{
    if (!Object_Get(objectIndex)) return 0;
    With_ListClear();
    With_AddObjectListInstances(objectIndex);
    AddPendingChanged(objectIndex);
    int32_t count = g_Instance.with.count;
    // Nothing is allocated or redirected yet, so self and other keep the caller's values.
    if (count == 0) return 0;
    it->array = NewArray(count);
    *other = it->savedSelf;
    CInstance** slot = it->array;
    CInstance* previous = nullptr;
    // For a list A, B, C the slots become null, A, B and self becomes C, so the passes run C, B,
    // A.
    while (CInstance* instance = g_Instance.with.first) {
        *slot++ = previous;
        previous = instance;
        Unlink(instance);
    }
    *self = previous;
    it->cursor = slot;
    return count;
}

int32_t With_Begin(WithIterator* it, CInstance** self, CInstance** other, int32_t target)
{
    it->savedSelf = *self;
    it->savedOther = *other;
    it->array = it->cursor = nullptr;
    switch (target) {
    case TARGET_SELF:
    case TARGET_SELF_ALT:
        *other = it->savedSelf;
        return SinglePass(it);
    case TARGET_OTHER:
        *self = it->savedOther;
        *other = it->savedSelf;
        return SinglePass(it);
    // No array is made for these, so With_End only restores self and other.
    case TARGET_NOONE:
    case TARGET_GLOBAL:
    case TARGET_LOCAL:
        return -1;
    case TARGET_ALL: {
        int32_t count = 0;
        // This count sizes the array, so the filling walk below must apply the same IsLive test or
        // it would overrun the slots.
        for (CInstance* instance = RoomList_Active().head; instance; instance = instance->next)
            if (instance->IsLive()) ++count;
        if (count == 0) return 0;
        it->array = NewArray(count);
        CInstance** slot = it->array;
        CInstance* previous = nullptr;
        for (CInstance* instance = RoomList_Active().head; instance; instance = instance->next) {
            if (!instance->IsLive()) continue;
            *slot++ = previous;
            previous = instance;
        }
        *self = previous;
        *other = it->savedSelf;
        it->cursor = slot;
        return count;
    }
    default:
        break;
    }
    if (target < 0) return 0;
    // Values below VARIABLE_USER_BASE are taken as object indexes, the rest as instance ids.
    if (target < VARIABLE_USER_BASE) return With_CollectObjectInstances(it, self, other, target);
    CInstance* instance = Instance_FindById(target);
    if (!instance || !instance->IsLive()) return 0;
    *self = instance;
    *other = it->savedSelf;
    return SinglePass(it);
}

bool With_Next(WithIterator* it, CInstance** self)
{
    if (!it->array) return false;
    if (it->cursor <= it->array) return false;
    // Liveness was tested when the array was built and is not tested again here.
    CInstance* instance = *--it->cursor;
    if (!instance) return false;
    *self = instance;
    return true;
}

void With_End(WithIterator* it, CInstance** self, CInstance** other)
{
    if (it->array) MemoryManager_Free(it->array);
    it->array = it->cursor = nullptr;
    *self = it->savedSelf;
    *other = it->savedOther;
}
