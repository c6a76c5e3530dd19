// The collision pass in pair mode and the solid response shared by every collision mode.
#include "runner/instance/CollisionPass.h"

#include "runner/instance/CollisionBoxGrid.h"
#include "runner/instance/CollisionTests.h"
#include "runner/instance/CollisionTreeMode.h"
#include "runner/instance/Event.h"
#include "runner/instance/EventLists.h"
#include "runner/instance/EventPerform.h"
#include "runner/instance/EventVisit.h"
#include "runner/instance/Instance.h"
#include "runner/instance/InstanceHooks.h"
#include "runner/instance/Object.h"

#include <algorithm>
#include <utility>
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
    for (CInstance* instance = object->instances.head; instance; instance = instance->objectNext) out.push_back(instance);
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
using BoxEntry = CollisionBoxEntry;

BoxEntry BoxOf(CInstance* inst)
{
    inst->EnsureBoundingBox();
    return {inst->bboxLeft, inst->bboxTop, inst->bboxRight, inst->bboxBottom};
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

// The second object's side of one pair: its instances, their boxes, where each instance sits in the list
// (made when a response first moves something; an instance listed twice has two places) and, for large
// pairs, the grid over the boxes.
struct PairSide {
    std::vector<CInstance*> instances;
    std::vector<BoxEntry> boxes;
    std::vector<std::pair<CInstance*, uint32_t>> places;
    CollisionBoxGrid grid;
    bool gridded = false;

    void Snapshot()
    {
        boxes.resize(instances.size());
        for (size_t i = 0; i < instances.size(); ++i) boxes[i] = BoxOf(instances[i]);
        if (gridded) grid.Build(boxes);
    }
    // Answers whether any entry was refreshed.
    bool RefreshMoved()
    {
        const bool any = g_Watch.overflow || g_Watch.count > 0;
        if (g_Watch.overflow) {
            Snapshot();
        } else if (g_Watch.count > 0) {
            if (places.empty()) {
                places.reserve(instances.size());
                for (size_t i = 0; i < instances.size(); ++i) places.emplace_back(instances[i], uint32_t(i));
                std::sort(places.begin(), places.end());
            }
            for (size_t m = 0; m < g_Watch.count; ++m) {
                auto at = std::lower_bound(places.begin(), places.end(), std::make_pair(g_Watch.moved[m], uint32_t(0)));
                for (; at != places.end() && at->first == g_Watch.moved[m]; ++at) {
                    boxes[at->second] = BoxOf(at->first);
                    if (gridded) grid.NoteChanged(at->second);
                }
            }
            if (gridded && grid.Crowded()) grid.Build(boxes);
        }
        g_Watch.count = 0;
        g_Watch.overflow = false;
        return any;
    }
};

bool Overlap(const BoxEntry& a, const BoxEntry& b)
{
    // Non-short-circuit: with scattered boxes each comparison is a coin toss the branch predictor loses.
    return (b.left <= a.right) & (a.left <= b.right) & (b.top <= a.bottom) & (a.top <= b.bottom);
}

// The grid costs about as much to build as a few dozen walks over every box: a pair with few instances of
// the first object, or few of the second, walks every box.
constexpr size_t kGridFirst = 64, kGridSecond = 32;

enum class Tried { Apart, Responded, Moved, Stop };

// One (a, b) whose boxes overlap: the instance test and, when they touch, the response.
Tried TryPair(CInstance* a, PairSide& side, size_t i, uint64_t pass)
{
    CInstance* b = side.instances[i];
    if (!Event_Visitable(b, pass)) return Tried::Apart;
    if (a->marked) return Tried::Stop;
    if (!Collision_Instance(a, b, true)) return Tried::Apart;
    g_Watch.count = 0;
    g_Watch.overflow = false;
    Collision_Response(a, b);
    return side.RefreshMoved() ? Tried::Moved : Tried::Responded;
}

void PerformPair(const CollisionPair& pair, bool allowGrid)
{
    CObject* first = Object_Get(pair.first);
    CObject* second = Object_Get(pair.second);
    if (!first || !second || first->instances.count == 0) return;
    uint64_t pass = Event_TakePassNumber();
    MoveWatchScope watch;
    std::vector<CInstance*> as;
    PairSide side;
    TakeInstances(first, as);
    TakeInstances(second, side.instances);
    side.gridded = allowGrid && as.size() >= kGridFirst && side.instances.size() >= kGridSecond;
    side.Snapshot();
    std::vector<uint32_t> candidates;
    for (CInstance* a : as) {
        if (!Event_Visitable(a, pass)) continue;
        BoxEntry own = BoxOf(a);
        if (!side.gridded) {
            for (size_t i = 0; i < side.instances.size(); ++i) {
                if (!Overlap(own, side.boxes[i])) continue;
                Tried t = TryPair(a, side, i, pass);
                if (t == Tried::Stop) break;
                if (t != Tried::Apart) own = BoxOf(a);
            }
            continue;
        }
        // After a response that moved a box the grid is asked again for the entries after the one just met.
        size_t from = 0;
        for (bool again = true; again;) {
            again = false;
            side.grid.Candidates(own, from, candidates);
            for (uint32_t i : candidates) {
                if (!Overlap(own, side.boxes[i])) continue;
                Tried t = TryPair(a, side, i, pass);
                if (t == Tried::Stop) break;
                if (t == Tried::Apart) continue;
                BoxEntry now = BoxOf(a);
                if (t == Tried::Responded && now.left == own.left && now.top == own.top && now.right == own.right &&
                    now.bottom == own.bottom)
                    continue;
                own = now;
                from = size_t(i) + 1;
                again = true;
                break;
            }
        }
    }
}

} // namespace

void Collision_PerformObjectPair(const CollisionPair& pair) { PerformPair(pair, true); }

void Collision_PerformObjectPairEveryBox(const CollisionPair& pair) { PerformPair(pair, false); }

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
    for (const CollisionPair& pair : pairs)
        if (pair.active) Collision_PerformObjectPair(pair);
}
