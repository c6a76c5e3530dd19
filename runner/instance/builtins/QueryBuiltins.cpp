// Collision and instance query built-ins: the shape tests, position, nearest, furthest and place queries,
// finding, counting and testing for instances, and the position tests.
#include "runner/instance/builtins/InstanceBuiltins.h"

#include "runner/core/ArgFetch.h"
#include "runner/core/BuiltinRegistry.h"
#include "runner/instance/Instance.h"
#include "runner/instance/Object.h"
#include "runner/instance/QueryTree.h"
#include "runner/instance/QueryInstances.h"
#include "runner/instance/RoomInstances.h"
#include "runner/instance/With.h"

namespace {

// Null is a normal input and gives noone, so handlers can pass a failed search straight on.
void SetId(ScriptValue& result, const CInstance* instance) { Value_SetReal(&result, Builtin_InstanceIdOrNoone(instance)); }

void F_CollisionPoint(ScriptValue& result, CInstance* self, CInstance*, int, ScriptValue* args)
{
    float x = Arg_GetFloat(args, 0), y = Arg_GetFloat(args, 1);
    int32_t target = Arg_GetInt32(args, 2);
    // The two flags are converted to bool here; notMe goes to the command together with self, the
    // instance it concerns.
    bool precise = Arg_GetBool(args, 3), notMe = Arg_GetBool(args, 4);
    SetId(result, Command_CollisionPoint(self, x, y, target, precise, notMe));
}

using ShapeCommand = CInstance* (*)(CInstance*, float, float, float, float, int32_t, bool, bool);

// The rectangle, ellipse and line commands share one signature, so a single body serves all three.
// The four floats are passed on in script order.
template <ShapeCommand kCommand>
void F_CollisionShape(ScriptValue& result, CInstance* self, CInstance*, int, ScriptValue* args)
{
    float x1 = Arg_GetFloat(args, 0), y1 = Arg_GetFloat(args, 1), x2 = Arg_GetFloat(args, 2), y2 = Arg_GetFloat(args, 3);
    int32_t target = Arg_GetInt32(args, 4);
    bool precise = Arg_GetBool(args, 5), notMe = Arg_GetBool(args, 6);
    SetId(result, kCommand(self, x1, y1, x2, y2, target, precise, notMe));
}

void F_CollisionCircle(ScriptValue& result, CInstance* self, CInstance*, int, ScriptValue* args)
{
    float x = Arg_GetFloat(args, 0), y = Arg_GetFloat(args, 1), r = Arg_GetFloat(args, 2);
    int32_t target = Arg_GetInt32(args, 3);
    bool precise = Arg_GetBool(args, 4), notMe = Arg_GetBool(args, 5);
    // A circle is tested as the ellipse inside its bounding box. Centre 100, 50 with radius 10
    // gives the box 90, 40 to 110, 60.
    SetId(result, Command_CollisionEllipse(self, x - r, y - r, x + r, y + r, target, precise, notMe));
}

using PointQuery = CInstance* (*)(float, float, int32_t);

// For queries that depend only on a point and a target; self is not passed on.
template <PointQuery kQuery>
void F_PointQuery(ScriptValue& result, CInstance*, CInstance*, int, ScriptValue* args)
{
    float x = Arg_GetFloat(args, 0), y = Arg_GetFloat(args, 1);
    int32_t target = Arg_GetInt32(args, 2);
    SetId(result, kQuery(x, y, target));
}

void F_InstancePlace(ScriptValue& result, CInstance* self, CInstance*, int, ScriptValue* args)
{
    float x = Arg_GetFloat(args, 0), y = Arg_GetFloat(args, 1);
    int32_t target = Arg_GetInt32(args, 2);
    // The test places the calling instance at x, y, so without one there is nothing to place and
    // the answer is noone.
    SetId(result, self ? Command_InstancePlace(self, x, y, target) : nullptr);
}

// Finds the n-th live instance of the target, counted from 0. A negative n matches nothing, since
// the counter never equals it once a live instance is met.
void F_InstanceFind(ScriptValue& result, CInstance*, CInstance*, int, ScriptValue* args)
{
    int32_t target = Arg_GetInt32(args, 0), n = Arg_GetInt32(args, 1);
    CInstance* found = nullptr;
    if (target == QUERY_ALL) {
        // Starts at -1 because it is raised before the comparison. With a dead instance, then live
        // A and B, and n = 1, the dead one is not counted, A makes it 0 and B makes it 1, so B is
        // found.
        int32_t counter = -1;
        for (CInstance* inst = RoomList_Active().head; inst && !found; inst = inst->next)
            if (inst->IsLive() && ++counter == n) found = inst;
    } else if (target >= OBJECT_INDEX_LIMIT) {
        // An id names a single instance, so only n = 0 can find it.
        CInstance* inst = n == 0 ? Instance_FindById(target) : nullptr;
        found = inst && inst->IsLive() ? inst : nullptr;
    } else if (target >= 0 && Object_Exists(target)) {
        int32_t counter = -1;
        // Same counting as above, over the object's family list instead of the whole room.
        for (FamilyInstanceList::Node* node = Object_Get(target)->familyInstances.head; node && !found; node = node->next)
            if (node->value->IsLive() && ++counter == n) found = node->value;
    }
    SetId(result, found); // past the last live instance: noone
}

void F_InstanceExists(ScriptValue& result, CInstance* self, CInstance* other, int, ScriptValue* args)
{
    int32_t target = Arg_GetInt32(args, 0);
    Value_SetReal(&result, Builtin_InstanceExists(self, other, target));
}

void F_InstanceNumber(ScriptValue& result, CInstance* self, CInstance* other, int, ScriptValue* args)
{
    int32_t target = Arg_GetInt32(args, 0);
    // Settled here because Command_InstanceNumber receives neither self nor other. The count is 1
    // for a live instance and 0 for a null or dead one.
    if (target == TARGET_SELF || target == TARGET_OTHER) {
        CInstance* inst = target == TARGET_SELF ? self : other;
        return Value_SetReal(&result, inst && inst->IsLive() ? 1 : 0);
    }
    Value_SetReal(&result, Command_InstanceNumber(target));
}

void F_InstanceIdGet(ScriptValue& result, CInstance*, CInstance*, int, ScriptValue* args)
{
    int32_t n = Arg_GetInt32(args, 0);
    CInstance* inst = nullptr;
    // Rejects negative and too large positions before the walk; for those the id stays noone.
    if (n >= 0 && n < RoomList_Active().count) {
        inst = RoomList_Active().head;
        // Position 0 is the head, and n = 2 takes two hops. Unlike instance_find, this counts
        // every listed instance, live or not.
        for (int32_t i = 0; i < n && inst; ++i) inst = inst->next;
    }
    SetId(result, inst);
}

void F_PositionEmpty(ScriptValue& result, CInstance*, CInstance*, int, ScriptValue* args)
{
    float x = Arg_GetFloat(args, 0), y = Arg_GetFloat(args, 1);
    // The inverse of a position test against all instances: a hit gives 0.
    Value_SetReal(&result, Command_PositionMeeting(x, y, QUERY_ALL) ? 0 : 1);
}

void F_PositionMeeting(ScriptValue& result, CInstance* self, CInstance* other, int, ScriptValue* args)
{
    float x = Arg_GetFloat(args, 0), y = Arg_GetFloat(args, 1);
    int32_t target = Arg_GetInt32(args, 2);
    // The query commands below take no self or other, so these targets become plain instance ids
    // first. If the pointer is null, the target stays as it was.
    if (target == TARGET_SELF && self) target = self->id;
    else if (target == TARGET_OTHER && other) target = other->id;
    // Starts as the target and is passed by address, so the selection can replace it; both queries
    // then use this value.
    int32_t object = target;
    int32_t method = Command_SelectQueryMethod(target, &object);
    // Method 1 asks the query tree, -1 means no query and answers false, and any other value uses
    // the ordinary command.
    bool meets = method == 1 ? QueryTree_PositionMeeting(x, y, object)
                             : method != -1 && Command_PositionMeeting(x, y, object);
    Value_SetBool(&result, meets);
}

const BuiltinRegistration kQueries[] = {
    {"collision_point", F_CollisionPoint, 5, 0},
    {"collision_rectangle", F_CollisionShape<Command_CollisionRectangle>, 7, 0},
    {"collision_circle", F_CollisionCircle, 6, 0},
    {"collision_ellipse", F_CollisionShape<Command_CollisionEllipse>, 7, 0},
    {"collision_line", F_CollisionShape<Command_CollisionLine>, 7, 0},
    {"instance_position", F_PointQuery<Command_InstancePosition>, 3, 0},
    {"instance_nearest", F_PointQuery<Command_InstanceNearest>, 3, 0},
    {"instance_furthest", F_PointQuery<Command_InstanceFurthest>, 3, 0},
    {"instance_place", F_InstancePlace, 3, 0},
    {"instance_find", F_InstanceFind, 2, 0},
    {"instance_exists", F_InstanceExists, 1, 0},
    {"instance_number", F_InstanceNumber, 1, 0},
    {"instance_id_get", F_InstanceIdGet, 1, 0},
    {"position_empty", F_PositionEmpty, 2, 0},
    {"position_meeting", F_PositionMeeting, 3, 0},
};

// The object pointer may be null, so a direct index match is tried first and the ancestry is asked
// only when there is an object.
bool IsOfObject(const CInstance* inst, int32_t objectIndex)
{
    return inst->object_index == objectIndex || (inst->object && inst->object->IsDescendantOf(objectIndex));
}

} // namespace

// Answers 1 as soon as one live instance fits the target. It stands outside the unnamed namespace
// so that other built-ins can call it too.
uint8_t Builtin_InstanceExists(CInstance* self, CInstance* other, int32_t target)
{
    if (target == QUERY_ALL) {
        for (CInstance* inst = RoomList_Active().head; inst; inst = inst->next)
            if (inst->IsLive()) return 1;
        return 0;
    }
    if (target == TARGET_SELF || target == TARGET_OTHER) {
        CInstance* inst = target == TARGET_SELF ? self : other;
        return inst && inst->IsLive() ? 1 : 0;
    }
    // The special negative targets were handled above; any other negative number names nothing.
    if (target < 0) return 0;
    if (target >= OBJECT_INDEX_LIMIT) {
        // The id lookup alone isn't enough: an instance that is found but no longer live counts as
        // absent.
        CInstance* inst = Instance_FindById(target);
        return inst && inst->IsLive() ? 1 : 0;
    }
    CObject* object = ObjectHash_Find(target);
    if (!object) return 0;
    // The usual case, answered from the family list. The activation list below is searched only
    // when this finds nothing live; it mixes instances of different objects, so each one there is
    // also checked with IsOfObject.
    for (FamilyInstanceList::Node* node = object->familyInstances.head; node; node = node->next)
        if (node->value->IsLive()) return 1;
    // Reactivated during this pass and not yet back in the lists.
    for (CInstance* inst : RoomList_StepChanges().activationChanged)
        if (inst->IsLive() && IsOfObject(inst, target)) return 1;
    return 0;
}

void InitQueryFunctions() { Code_Function_AddTable(kQueries); }
