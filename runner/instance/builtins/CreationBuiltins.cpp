// Instance creation, copying, change and destruction built-ins, and deactivation and reactivation of
// instances, by object, by region or all at once.
#include "runner/instance/builtins/InstanceBuiltins.h"

#include <vector>

#include "runner/core/ArgFetch.h"
#include "runner/core/BuiltinRegistry.h"
#include "runner/instance/CommandInstance.h"
#include "runner/instance/Event.h"
#include "runner/instance/EventPerform.h"
#include "runner/instance/Instance.h"
#include "runner/instance/Object.h"
#include "runner/instance/QueryInstances.h"
#include "runner/instance/RoomInstances.h"
#include "runner/instance/SpriteInfo.h"
#include "runner/instance/With.h"

namespace {

// Reads script arguments, hands creation, copying, change and destruction to the command layer or
// the room lists, and returns new instances as their id, or -1 when there is none. The activation
// handlers instead gather candidates with Collect and then switch the ones that match through
// RoomList_SetActive. They share one scratch list and one region variable, so a second Collect
// must not run while a loop still walks the result of the first. The tables at the end bind script
// names to the handlers, and InitInstanceFunctions registers them.
void SetId(ScriptValue& result, const CInstance* instance) { Value_SetReal(&result, instance ? instance->id : -1); }

void F_InstanceCreate(ScriptValue& result, CInstance*, CInstance*, int, ScriptValue* args)
{
    float x = Arg_GetFloat(args, 0), y = Arg_GetFloat(args, 1);
    int32_t object = Arg_GetInt32(args, 2);
    Value_SetReal(&result, Builtin_InstanceCreate(x, y, object));
}

void F_InstanceCreateDepth(ScriptValue& result, CInstance*, CInstance*, int, ScriptValue* args)
{
    float x = Arg_GetFloat(args, 0), y = Arg_GetFloat(args, 1);
    int32_t depth = Arg_GetInt32(args, 2), object = Arg_GetInt32(args, 3);
    SetId(result, Command_CreateInstanceDepth(object, x, y, depth));
}

void F_InstanceCopy(ScriptValue& result, CInstance* self, CInstance*, int, ScriptValue* args)
{
    bool performEvent = Arg_GetBool(args, 0);
    // Without a calling instance there is nothing to copy, and the script gets -1.
    if (!self) return SetId(result, nullptr);
    CInstance* copy = RoomList_CreateInstance(self->x, self->y, self->object_index);
    // The new instance's own id is kept aside, because CopyFrom takes over the source's state;
    // putting it back afterwards keeps the two instances distinct for lookups by id.
    const int32_t id = copy->id;
    copy->CopyFrom(*self, true);
    copy->id = id;
    RoomList_QueueDepthChange(copy);
    if (performEvent) {
        // The copy is both self and other in its create event. Without performEvent the event is
        // skipped and createPerformed is not set here.
        PerformEvent(copy, copy, EVENT_CREATE, 0);
        copy->createPerformed = true;
    }
    Value_SetReal(&result, id);
}

void F_InstanceChange(ScriptValue&, CInstance* self, CInstance*, int, ScriptValue* args)
{
    int32_t object = Arg_GetInt32(args, 0);
    bool performEvents = Arg_GetBool(args, 1);
    if (self) Command_ChangeInstance(self, object, performEvents);
}

void F_InstanceDestroy(ScriptValue&, CInstance* self, CInstance*, int, ScriptValue*) { Builtin_InstanceDestroy(self); }

void F_InstanceSprite(ScriptValue&, CInstance* self, CInstance*, int, ScriptValue* args)
{
    int32_t sprite = Arg_GetInt32(args, 0);
    if (self) Command_SetSprite(self, sprite);
}

void F_PositionDestroy(ScriptValue&, CInstance*, CInstance*, int, ScriptValue* args)
{
    float x = Arg_GetFloat(args, 0), y = Arg_GetFloat(args, 1);
    Command_PositionDestroy(x, y);
}

void F_PositionChange(ScriptValue&, CInstance*, CInstance*, int, ScriptValue* args)
{
    float x = Arg_GetFloat(args, 0), y = Arg_GetFloat(args, 1);
    int32_t object = Arg_GetInt32(args, 2);
    bool performEvents = Arg_GetBool(args, 3);
    Command_PositionChange(x, y, object, performEvents);
}

// Activation. Changes take effect on the flag at once; the room lists follow after the pass.
void Deactivate(CInstance* inst) { RoomList_SetActive(inst, false); }
void Reactivate(CInstance* inst) { RoomList_SetActive(inst, true); }

// The scratch list the collections fill, kept for the whole run.
std::vector<CInstance*>& Scratch()
{
    // kept: a cache of the collections' list, filled afresh by every call
    static std::vector<CInstance*> list = [] {
        std::vector<CInstance*> v;
        // Collect clears the list but a vector keeps its capacity, so later calls allocate only
        // when they gather more instances than before.
        v.reserve(32);
        return v;
    }();
    return list;
}

// Live instances (deactivated false) or deactivated ones that are not destroyed, from both room lists.
std::vector<CInstance*>& Collect(bool deactivated)
{
    std::vector<CInstance*>& list = Scratch();
    list.clear();
    // Both lists are walked because the flag changes at once while list membership follows later:
    // an instance just deactivated can still stand in the active list. The flag, not the list,
    // decides.
    for (InstanceList* rooms : {&RoomList_Active(), &RoomList_Inactive()})
        for (CInstance* inst = rooms->head; inst; inst = inst->next)
            if (!inst->marked && inst->deactivated == deactivated) list.push_back(inst);
    return list;
}

bool IsOfObject(const CInstance* inst, int32_t objectIndex)
{
    // A parent object's index also matches instances of its descendants. The exact index is
    // compared first, so an instance with a null object can still match by its own index.
    return inst->object_index == objectIndex || (inst->object && inst->object->IsDescendantOf(objectIndex));
}

// Corner form of the script's left, top, width and height: 100, 100, 50, 50 is stored as 100, 100,
// 150, 150.
struct Region {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool inside = false;
};
Region g_ActivationRegion; // kept: held only while an activation call runs

bool HasSprite(int32_t sprite)
{
    SpriteInfo info;
    return Sprite_GetInfo(sprite, &info);
}

// Touching the region counts as inside.
bool OutsideRegion(CInstance* inst, const Region& r)
{
    // A sprite or a mask gives the instance a box to test; with neither, its x and y are tested as
    // a point. The box is refreshed before its edges are read.
    if (HasSprite(inst->sprite_index) || HasSprite(inst->mask_index)) {
        inst->EnsureBoundingBox();
        // With r.x1 at 100, a box whose right edge is 99 is outside, while one whose right edge is
        // 100 touches and counts as inside.
        return r.x1 > inst->bboxRight || inst->bboxLeft > r.x2 || r.y1 > inst->bboxBottom || inst->bboxTop > r.y2;
    }
    return r.x1 > inst->x || inst->x > r.x2 || r.y1 > inst->y || inst->y > r.y2;
}

void DeactivateAll(CInstance* self, bool notMe)
{
    // Collect has finished before the first flag changes, so switching instances does not disturb
    // the walk.
    for (CInstance* inst : Collect(false)) Deactivate(inst);
    // The caller was switched off with the rest, so it is switched on again here, unless it is
    // already marked as destroyed.
    if (self && notMe && !self->marked) Reactivate(self);
}

void ActivateAll()
{
    for (CInstance* inst : Collect(true)) Reactivate(inst);
}

void F_DeactivateAll(ScriptValue&, CInstance* self, CInstance*, int, ScriptValue* args)
{
    DeactivateAll(self, Arg_GetBool(args, 0));
}

void F_DeactivateObject(ScriptValue&, CInstance* self, CInstance* other, int, ScriptValue* args)
{
    int32_t target = Arg_GetInt32(args, 0);
    if (target == TARGET_SELF || target == TARGET_OTHER) {
        CInstance* inst = target == TARGET_SELF ? self : other;
        if (inst) Deactivate(inst);
    } else if (target == QUERY_ALL) {
        // Passing false means the caller is deactivated too.
        DeactivateAll(self, false);
    } else if (target >= OBJECT_INDEX_LIMIT) {
        // Targets from OBJECT_INDEX_LIMIT up are instance ids and reach one instance; smaller
        // non-negative ones are object indexes and reach all matching instances.
        CInstance* inst = Instance_FindById(target);
        if (inst && !inst->marked && !inst->deactivated) Deactivate(inst);
    } else if (target >= 0 && ObjectHash_Find(target)) {
        // Collect gives only instances that are still active, so the ones already off are not
        // switched again.
        for (CInstance* inst : Collect(false))
            if (IsOfObject(inst, target)) Deactivate(inst);
    }
}

void F_DeactivateRegion(ScriptValue&, CInstance* self, CInstance*, int, ScriptValue* args)
{
    float left = Arg_GetFloat(args, 0), top = Arg_GetFloat(args, 1);
    float width = Arg_GetFloat(args, 2), height = Arg_GetFloat(args, 3);
    bool inside = Arg_GetBool(args, 4), notMe = Arg_GetBool(args, 5);
    g_ActivationRegion = {left, top, left + width, top + height, inside};
    for (CInstance* inst : Collect(false))
        if (OutsideRegion(inst, g_ActivationRegion) != inside) Deactivate(inst);
    // Self may have been spared by the region test, so it is switched back only when the loop
    // turned it off or it was off before.
    if (self && notMe && !self->marked && self->deactivated) Reactivate(self);
}

void F_ActivateAll(ScriptValue&, CInstance*, CInstance*, int, ScriptValue*) { ActivateAll(); }

void F_ActivateObject(ScriptValue&, CInstance* self, CInstance* other, int, ScriptValue* args)
{
    int32_t target = Arg_GetInt32(args, 0);
    if (target == TARGET_SELF || target == TARGET_OTHER) {
        CInstance* inst = target == TARGET_SELF ? self : other;
        // A destroyed instance must not come back to life through activation, hence the test of
        // marked here and in the id branch below.
        if (inst && !inst->marked) Reactivate(inst);
    } else if (target == QUERY_ALL) {
        ActivateAll();
    } else if (target >= OBJECT_INDEX_LIMIT) {
        CInstance* inst = Instance_FindById(target);
        if (inst && !inst->marked && inst->deactivated) Reactivate(inst);
    } else if (target >= 0) {
        // An index that fits no object simply matches nothing, so the loop changes nothing.
        for (CInstance* inst : Collect(true))
            if (IsOfObject(inst, target)) Reactivate(inst);
    }
}

void F_ActivateRegion(ScriptValue&, CInstance*, CInstance*, int, ScriptValue* args)
{
    float left = Arg_GetFloat(args, 0), top = Arg_GetFloat(args, 1);
    float width = Arg_GetFloat(args, 2), height = Arg_GetFloat(args, 3);
    bool inside = Arg_GetBool(args, 4);
    g_ActivationRegion = {left, top, left + width, top + height, inside};
    // The same comparison as in F_DeactivateRegion, but over deactivated instances, so inside true
    // wakes those in or touching the region.
    for (CInstance* inst : Collect(true))
        if (OutsideRegion(inst, g_ActivationRegion) != inside) Reactivate(inst);
}

const BuiltinRegistration kCreateOlderFormat[] = {
    {"instance_create", F_InstanceCreate, 3, 0},
};

// The number after each handler equals the count of arguments it reads, so the two must change
// together.
const BuiltinRegistration kInstances[] = {
    {"instance_create_depth", F_InstanceCreateDepth, 4, 0},
    {"instance_copy", F_InstanceCopy, 1, 0},
    {"instance_change", F_InstanceChange, 2, 0},
    {"instance_destroy", F_InstanceDestroy, 0, 0},
    {"instance_sprite", F_InstanceSprite, 1, 0},
    {"position_destroy", F_PositionDestroy, 2, 0},
    {"position_change", F_PositionChange, 4, 0},
    {"instance_deactivate_all", F_DeactivateAll, 1, 0},
    {"instance_deactivate_object", F_DeactivateObject, 1, 0},
    {"instance_deactivate_region", F_DeactivateRegion, 6, 0},
    {"instance_activate_all", F_ActivateAll, 0, 0},
    {"instance_activate_object", F_ActivateObject, 1, 0},
    {"instance_activate_region", F_ActivateRegion, 5, 0},
};

} // namespace

int32_t Builtin_InstanceCreate(float x, float y, int32_t objectIndex)
{
    // Shared by the script handler and by compiled code, so both get -1 when no instance was
    // created.
    CInstance* instance = Command_CreateInstance(objectIndex, x, y);
    return instance ? instance->id : -1;
}

void Builtin_InstanceDestroy(CInstance* instance) { Command_DestroyInstance(instance); }

void InitInstanceFunctions(bool newerDataFormat)
{
    // Only the script name instance_create depends on the format; Builtin_InstanceCreate stays
    // callable for either.
    if (!newerDataFormat) Code_Function_AddTable(kCreateOlderFormat);
    Code_Function_AddTable(kInstances);
}
