// The collision pass in pair mode and the solid response shared by every collision mode.
#include "runner/instance/CollisionPass.h"

#include "runner/instance/CollisionTests.h"
#include "runner/instance/CollisionTreeMode.h"
#include "runner/instance/Event.h"
#include "runner/instance/EventLists.h"
#include "runner/instance/EventPerform.h"
#include "runner/instance/EventVisit.h"
#include "runner/instance/Instance.h"
#include "runner/instance/InstanceHooks.h"
#include "runner/instance/Object.h"

#include <vector>

namespace {

void PutBack(CInstance* inst)
{
    inst->SetPosition(inst->xprevious, inst->yprevious);
    inst->SetPathPosition(inst->path_positionprevious);
}

// The object's instances as they are now: events may create, destroy or re-object instances meanwhile.
void TakeInstances(const CObject* object, std::vector<CInstance*>& out)
{
    out.clear();
    for (SLinkedList::Node* node = object->instances.head; node; node = node->next) out.push_back(node->value);
}

} // namespace

void Collision_Response(CInstance* a, CInstance* b)
{
    if (a->solid || b->solid) {
        PutBack(a);
        PutBack(b);
    }
    PerformEvent(a, b, EVENT_COLLISION, b->object_index);
    PerformEvent(b, a, EVENT_COLLISION, a->object_index);
    if (a->solid || b->solid) {
        a->AdvancePath();
        b->AdvancePath();
        a->SetPosition(a->x + a->hspeed, a->y + a->vspeed);
        b->SetPosition(b->x + b->hspeed, b->y + b->vspeed);
        if (Collision_Instance(a, b, true)) {
            PutBack(a);
            PutBack(b);
        }
    }
}

namespace {

// The boxes of the second object's instances in one contiguous array: the inner loop rejects pairs whose
// boxes do not overlap without touching the instances. Only events change boxes, and events run only in
// a response, so the entries of the instances that moved in a response are refreshed after it.
struct BoxEntry {
    int32_t left, top, right, bottom;
};

void SnapshotBoxes(const std::vector<CInstance*>& instances, std::vector<BoxEntry>& boxes)
{
    boxes.resize(instances.size());
    for (size_t i = 0; i < instances.size(); ++i) {
        CInstance* inst = instances[i];
        inst->EnsureBoundingBox();
        boxes[i] = {inst->bboxLeft, inst->bboxTop, inst->bboxRight, inst->bboxBottom};
    }
}

// Instances whose box may have changed during the events of one response, reported by the instances
// (Collision_NoteMoved) while the pass runs; past the limit the whole array is refreshed.
constexpr size_t kMovedLimit = 16;
struct MoveWatch {
    CInstance* moved[kMovedLimit];
    size_t count = 0;
    bool overflow = false;
    bool watching = false;
};
MoveWatch g_Watch;

// Watches the moves for the pass and stops (or goes back to the outer watch) afterwards.
class MoveWatchScope {
public:
    MoveWatchScope() : outer_(g_Watch.watching) { g_Watch.watching = true; }
    ~MoveWatchScope() { g_Watch.watching = outer_; }
    MoveWatchScope(const MoveWatchScope&) = delete;
    MoveWatchScope& operator=(const MoveWatchScope&) = delete;

private:
    bool outer_;
};

void RefreshMoved(const std::vector<CInstance*>& instances, std::vector<BoxEntry>& boxes)
{
    if (g_Watch.overflow) {
        SnapshotBoxes(instances, boxes);
    } else {
        for (size_t m = 0; m < g_Watch.count; ++m)
            for (size_t i = 0; i < instances.size(); ++i)
                if (instances[i] == g_Watch.moved[m]) {
                    CInstance* inst = instances[i];
                    inst->EnsureBoundingBox();
                    boxes[i] = {inst->bboxLeft, inst->bboxTop, inst->bboxRight, inst->bboxBottom};
                }
    }
    g_Watch.count = 0;
    g_Watch.overflow = false;
}

bool Overlap(const BoxEntry& a, const BoxEntry& b)
{
    // Non-short-circuit: with scattered boxes each comparison is a coin toss the branch predictor loses.
    return (b.left <= a.right) & (a.left <= b.right) & (b.top <= a.bottom) & (a.top <= b.bottom);
}

} // namespace

void Collision_PerformObjectPair(const CollisionPair& pair)
{
    CObject* first = Object_Get(pair.first);
    CObject* second = Object_Get(pair.second);
    if (!first || !second || first->instances.count == 0) return;
    uint64_t pass = Event_TakePassNumber();
    std::vector<CInstance*> as, bs;
    std::vector<BoxEntry> boxes;
    TakeInstances(first, as);
    TakeInstances(second, bs);
    SnapshotBoxes(bs, boxes);
    for (CInstance* a : as) {
        if (!Event_Visitable(a, pass)) continue;
        a->EnsureBoundingBox();
        BoxEntry own = {a->bboxLeft, a->bboxTop, a->bboxRight, a->bboxBottom};
        for (size_t i = 0; i < bs.size(); ++i) {
            if (!Overlap(own, boxes[i])) continue;
            CInstance* b = bs[i];
            if (!Event_Visitable(b, pass)) continue;
            if (a->marked) break;
            if (!Collision_Instance(a, b, true)) continue;
            g_Watch.count = 0;
            g_Watch.overflow = false;
            Collision_Response(a, b);
            RefreshMoved(bs, boxes);
            a->EnsureBoundingBox();
            own = {a->bboxLeft, a->bboxTop, a->bboxRight, a->bboxBottom};
        }
    }
}

void Collision_NoteMoved(CInstance* instance)
{
    if (!g_Watch.watching) return;
    if (g_Watch.count < kMovedLimit) g_Watch.moved[g_Watch.count++] = instance;
    else g_Watch.overflow = true;
}

void HandleCollision()
{
    if (g_InstanceOptions.collisionTree) {
        Collision_TreePass();
        return;
    }
    // Copied: a Collision event may rebuild the pair list (object_set_parent, object_event_clear).
    std::vector<CollisionPair> pairs = Event_CollisionPairs();
    MoveWatchScope watch;
    for (const CollisionPair& pair : pairs)
        if (pair.active) Collision_PerformObjectPair(pair);
}
