// Instance queries over a target: counting, point and shape queries, nearest and furthest, position
// destroy and change, and the placement tests.
#include "runner/instance/QueryInstances.h"

#include "runner/instance/CollisionTests.h"
#include "runner/instance/CommandInstance.h"
#include "runner/core/ErrorReport.h"
#include "runner/instance/Instance.h"
#include "runner/instance/InstanceHooks.h"
#include "runner/instance/Object.h"
#include "runner/instance/CollisionTreeMode.h"
#include "runner/instance/QueryTree.h"
#include "runner/instance/RoomInstances.h"

#include <cfloat>

namespace {

// Calls visit(instance) for each live instance of the target in its order until visit answers true;
// the instance that stopped the walk, or null.
template <typename Visit>
CInstance* FindInTarget(int32_t target, Visit&& visit)
{
    // The visit runs before the link to the next instance is read, so it must not unlink the
    // instance it is given. Walks that destroy or change instances have their own loops for this
    // reason.
    if (target == QUERY_ALL) {
        for (CInstance* inst = RoomList_Active().head; inst; inst = inst->next)
            if (inst->IsLive() && visit(inst)) return inst;
        return nullptr;
    }
    // An id names a single instance, so visit runs at most once.
    if (target >= OBJECT_INDEX_LIMIT) {
        CInstance* inst = Instance_FindById(target);
        return inst && inst->IsLive() && visit(inst) ? inst : nullptr;
    }
    CObject* object = Object_Exists(target) ? Object_Get(target) : nullptr;
    if (!object) return nullptr;
    for (FamilyInstanceList::Node* node = object->familyInstances.head; node; node = node->next)
        if (node->value->IsLive() && visit(node->value)) return node->value;
    return nullptr;
}

// Self moved to (x, y) for the duration of a test and put back afterwards.
class TrialPosition {
public:
    // The old position is saved before the body moves self. Tests that take no coordinates, such
    // as Collision_Instance, then see self at the trial place.
    TrialPosition(CInstance* self, float x, float y) : self_(self), x_(self->x), y_(self->y) { self->SetPosition(x, y); }
    // Runs on every way out of the caller, after its return value has been worked out.
    ~TrialPosition() { self_->SetPosition(x_, y_); }
    // A copy would put self back a second time, perhaps after it had moved on.
    TrialPosition(const TrialPosition&) = delete;
    TrialPosition& operator=(const TrialPosition&) = delete;

private:
    CInstance* self_;
    float x_, y_;
};

// With notMe, self's own id as the target can find nothing, so the walk is skipped; for other
// targets self is passed over during the walk. A null self excludes no one.
template <typename Test>
CInstance* ShapeQuery(CInstance* self, int32_t target, bool notMe, Test&& test)
{
    if (notMe && self && target == self->id) return nullptr;
    return FindInTarget(target, [&](CInstance* inst) { return !(notMe && inst == self) && test(inst); });
}

// The walk does not pass over self; what a test of self against itself answers is up to
// Collision_Instance.
bool RoomHasCollider(CInstance* self, bool solidOnly)
{
    for (CInstance* inst = RoomList_Active().head; inst; inst = inst->next)
        if (inst->IsLive() && (!solidOnly || inst->solid) && Collision_Instance(self, inst, true)) return true;
    return false;
}

// Compares squared distances, which order the same way without a root: an offset of (3, 4) counts
// as 25. An instance id as the target finds nothing.
template <typename Better>
CInstance* Extreme(float x, float y, int32_t target, float start, Better&& better)
{
    if (target >= OBJECT_INDEX_LIMIT) return nullptr;
    float best = start;
    CInstance* found = nullptr;
    FindInTarget(target, [&](CInstance* inst) {
        double dx = double(inst->x) - x, dy = double(inst->y) - y, d = dx * dx + dy * dy;
        if (better(d, best)) {
            // The best value is rounded to float while d stays double, so between equally distant
            // instances the first one wins only when the rounding does not shift the comparison.
            best = static_cast<float>(d);
            found = inst;
        }
        // Answering false keeps the walk going, since every candidate must be compared.
        return false;
    });
    return found;
}

} // namespace

// For an object target, instances in the objectChanged list are added to those found by the walk.
// They count only when their object_index is the target itself; descendants are not added here.
int32_t Command_InstanceNumber(int32_t target)
{
    int32_t count = 0;
    FindInTarget(target, [&](CInstance*) { return ++count, false; });
    if (target != QUERY_ALL && target < OBJECT_INDEX_LIMIT && Object_Exists(target))
        for (CInstance* inst : RoomList_StepChanges().objectChanged)
            if (inst->IsLive() && inst->object_index == target) ++count;
    return count;
}

// Uses the precise test and returns the first hit in list order, which need not be the one drawn
// on top.
CInstance* Command_InstancePosition(float x, float y, int32_t target)
{
    return FindInTarget(target, [&](CInstance* inst) { return inst->CollisionPoint(x, y, true); });
}

bool Command_PositionMeeting(float x, float y, int32_t target) { return Command_InstancePosition(x, y, target) != nullptr; }

// outObject is filled even when the answer is -1. With the collision tree switched off the answer
// is 2 before the object is looked up, so a missing object gives -1 only with the tree on.
int32_t Command_SelectQueryMethod(int32_t target, int32_t* outObject)
{
    if (outObject) *outObject = target;
    if (target >= OBJECT_INDEX_LIMIT || !g_Instance.options.collisionTree) return 2;
    if (!Object_Exists(target)) return -1;
    return QueryTree_Applies(target) ? 1 : 2;
}

CInstance* Command_InstanceNearest(float x, float y, int32_t target)
{
    // Starts at FLT_MAX so that the first instance normally replaces it.
    return Extreme(x, y, target, FLT_MAX, [](double d, float best) { return d < best; });
}

CInstance* Command_InstanceFurthest(float x, float y, int32_t target)
{
    // Starts below 0 so that an instance exactly at the point, with distance 0, can still be
    // found.
    return Extreme(x, y, target, -1.0f, [](double d, float best) { return d > best; });
}

void Command_PositionDestroy(float x, float y)
{
    for (CInstance* inst = RoomList_Active().head; inst;) {
        CInstance* next = inst->next; // the Destroy event may change the list
        // Skips instances whose destruction was already performed, so they are not destroyed
        // twice.
        if (!inst->destroyPerformed && inst->CollisionPoint(x, y, true)) Command_DestroyInstance(inst);
        inst = next;
    }
}

// The object is checked before the walk, so a bad index reports one error and changes no instance.
void Command_PositionChange(float x, float y, int32_t objectIndex, bool performEvents)
{
    if (!Object_Exists(objectIndex)) {
        Error_ReportRuntime(Command_FormatMessageNumber("Asking to change into non-existing object: ", objectIndex), false);
        return;
    }
    for (CInstance* inst = RoomList_Active().head; inst;) {
        // Taken first because changing the instance may alter its links.
        CInstance* next = inst->next;
        if (inst->CollisionPoint(x, y, true)) Command_ChangeInstance(inst, objectIndex, performEvents);
        inst = next;
    }
}

CInstance* Command_CollisionPoint(CInstance* self, float x, float y, int32_t target, bool precise, bool notMe)
{
    return ShapeQuery(self, target, notMe, [&](CInstance* inst) { return inst->CollisionPoint(x, y, precise); });
}

CInstance* Command_CollisionRectangle(CInstance* self, float x1, float y1, float x2, float y2, int32_t target,
                                      bool precise, bool notMe)
{
    // When the tree applies it answers the whole query, so target, precise and notMe are handed
    // over and ShapeQuery's own exclusion does not run. The point and ellipse queries walk the
    // lists in every case.
    if (QueryTree_Applies(target)) return QueryTree_Rectangle(self, x1, y1, x2, y2, target, precise, notMe);
    return ShapeQuery(self, target, notMe, [&](CInstance* inst) { return inst->CollisionRectangle(x1, y1, x2, y2, precise); });
}

CInstance* Command_CollisionEllipse(CInstance* self, float x1, float y1, float x2, float y2, int32_t target,
                                    bool precise, bool notMe)
{
    return ShapeQuery(self, target, notMe, [&](CInstance* inst) { return inst->CollisionEllipse(x1, y1, x2, y2, precise); });
}

CInstance* Command_CollisionLine(CInstance* self, float x1, float y1, float x2, float y2, int32_t target,
                                 bool precise, bool notMe)
{
    if (QueryTree_Applies(target)) return QueryTree_Line(self, x1, y1, x2, y2, target, precise, notMe);
    return ShapeQuery(self, target, notMe, [&](CInstance* inst) { return inst->CollisionLine(x1, y1, x2, y2, precise); });
}

// A null self finds nothing. QueryTree_Place receives no coordinates, so the trial move has to
// come before either search.
CInstance* Command_InstancePlace(CInstance* self, float x, float y, int32_t target)
{
    if (!self) return nullptr;
    TrialPosition trial(self, x, y);
    if (QueryTree_Applies(target)) return QueryTree_Place(self, target);
    return FindInTarget(target, [&](CInstance* inst) { return Collision_Instance(self, inst, true); });
}

bool Command_PlaceMeeting(CInstance* self, float x, float y, int32_t target)
{
    return Command_InstancePlace(self, x, y, target) != nullptr;
}

// Counts every live instance as an obstacle, while Command_PlaceFree counts solid ones only.
// Without a self there is nothing to collide, so the place is empty.
bool Command_PlaceEmpty(CInstance* self, float x, float y)
{
    if (!self) return true;
    TrialPosition trial(self, x, y);
    // Needs both the option and an existing tree; otherwise the room list is walked. The false
    // asks for all instances, not just solid ones.
    if (g_Instance.options.collisionTree && Collision_Tree()) return !QueryTree_Collides(self, false);
    return !RoomHasCollider(self, false);
}

// The true passed to either search limits it to solid instances.
bool Command_PlaceFree(CInstance* self, float x, float y)
{
    if (!self) return true;
    TrialPosition trial(self, x, y);
    if (g_Instance.options.collisionTree && Collision_Tree()) return !QueryTree_Collides(self, true);
    return !RoomHasCollider(self, true);
}
