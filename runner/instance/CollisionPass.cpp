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
#include <memory>
#include <span>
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

// Each side of a pair as the pass reads it: the instances in list order and their boxes in one contiguous
// array, so that the grid and the rejection of pairs whose boxes do not overlap never touch an instance.
// An instance is read only for a pair whose boxes overlap. Only events change boxes, and events run only
// in a response, so the entries of the instances that moved in a response are refreshed after it.
using BoxEntry = CollisionBoxEntry;

BoxEntry BoxOf(CInstance* inst)
{
    inst->EnsureBoundingBox();
    return {inst->bboxLeft, inst->bboxTop, inst->bboxRight, inst->bboxBottom};
}

// Instances whose box may have changed during the events of one response, reported by the instances
// (Collision_NoteMoved) while the pass runs; past the limit the whole arrays are refreshed.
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

// How far ahead of its use an instance starts loading: the instances are separate heap objects, and a
// pass over thousands of them waits on memory unless several loads are under way at once.
constexpr size_t kAhead = 8;

void PrefetchBox(const CInstance* inst)
{
    __builtin_prefetch(&inst->bboxDirty);
    __builtin_prefetch(&inst->bboxLeft);
}

// One object's side of one pair: its instances, their boxes, where each instance sits in the list (made
// when a response first moves something; an instance listed twice has two places) and, for the second
// object of a large pair, the grid over the boxes.
struct PairSide {
    std::vector<CInstance*> instances;
    std::vector<BoxEntry> boxes;
    std::vector<std::pair<CInstance*, uint32_t>> places;
    CollisionBoxGrid grid;
    bool gridded = false;

    // Starts the side of a new pair (the arrays keep their room from the pair before).
    void Take(const CObject* object)
    {
        TakeInstances(object, instances);
        places.clear();
        gridded = false;
    }
    void Snapshot()
    {
        const size_t count = instances.size();
        boxes.resize(count);
        for (size_t i = 0; i < count && i < kAhead; ++i) PrefetchBox(instances[i]);
        for (size_t i = 0; i < count; ++i) {
            if (i + kAhead < count) PrefetchBox(instances[i + kAhead]);
            boxes[i] = BoxOf(instances[i]);
        }
        if (gridded) grid.Build(boxes);
    }
    void RefreshMoved()
    {
        if (g_Watch.overflow) {
            Snapshot();
            return;
        }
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
};

// Both sides of one pair.
struct PairSides {
    PairSide first, second;
    uint64_t generation = 0; // moves on whenever an entry is refreshed

    // Answers whether any entry was refreshed.
    bool RefreshMoved()
    {
        const bool any = g_Watch.overflow || g_Watch.count > 0;
        if (any) {
            ++generation;
            first.RefreshMoved();
            second.RefreshMoved();
        }
        g_Watch.count = 0;
        g_Watch.overflow = false;
        return any;
    }
};

// For a run of the first side's entries, the entries of the second whose boxes overlap theirs, found
// ahead of their turns so that the instances they name start loading early. Good while no entry changed.
struct MetAhead {
    size_t begin = 0, end = 0; // the first side's entries covered
    uint64_t generation = 0;
    std::vector<uint32_t> start; // end - begin + 1 offsets into met
    std::vector<uint32_t> met;
};

// The arrays of the passes under way (a Collision event may start a pass of its own), kept with their room
// from pass to pass: made anew for every pair, arrays of tens of kilobytes went back to the system at its
// end and the next pair faulted their pages in again.
struct PassArrays {
    PairSides sides;
    std::vector<uint32_t> candidates;
    MetAhead ahead;
};
std::vector<std::unique_ptr<PassArrays>> g_Arrays;
size_t g_ArraysInUse = 0;

class PassArraysScope {
public:
    PassArraysScope()
    {
        if (g_ArraysInUse == g_Arrays.size()) g_Arrays.push_back(std::make_unique<PassArrays>());
        arrays_ = g_Arrays[g_ArraysInUse++].get();
    }
    ~PassArraysScope() { --g_ArraysInUse; }
    PassArraysScope(const PassArraysScope&) = delete;
    PassArraysScope& operator=(const PassArraysScope&) = delete;
    PassArrays& arrays() const { return *arrays_; }

private:
    PassArrays* arrays_;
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
Tried TryPair(CInstance* a, PairSides& sides, size_t i, uint64_t pass)
{
    CInstance* b = sides.second.instances[i];
    if (!Event_Visitable(b, pass)) return Tried::Apart;
    if (a->marked) return Tried::Stop;
    if (!Collision_Instance(a, b, true)) return Tried::Apart;
    g_Watch.count = 0;
    g_Watch.overflow = false;
    Collision_Response(a, b);
    return sides.RefreshMoved() ? Tried::Moved : Tried::Responded;
}

// Instance a's turn against every box of the second side. The instance is read only once a box overlaps
// its entry's: an instance that is not visitable at its turn meets nothing, as one whose box meets nothing.
// The reference walk reads the instance's visit fields and box at the start of its turn instead.
// met, when given, holds the overlapping entries the grid's first answer would hold, in the same order.
void PerformFirst(PairSides& sides, size_t k, uint64_t pass, bool reference, std::vector<uint32_t>& candidates,
                  std::span<const uint32_t> met = {}, bool haveMet = false)
{
    CInstance* a = sides.first.instances[k];
    PairSide& side = sides.second;
    bool checked = false;
    auto visitable = [&] {
        if (checked) return true;
        checked = true;
        return Event_Visitable(a, pass);
    };
    if (reference && !visitable()) return;
    BoxEntry own = reference ? BoxOf(a) : sides.first.boxes[k];
    if (!side.gridded) {
        for (size_t i = 0; i < side.instances.size(); ++i) {
            if (!Overlap(own, side.boxes[i])) continue;
            if (!visitable()) return;
            Tried t = TryPair(a, sides, i, pass);
            if (t == Tried::Stop) break;
            if (t != Tried::Apart) own = BoxOf(a);
        }
        return;
    }
    // After a response that moved a box the grid is asked again for the entries after the one just met.
    size_t from = 0;
    for (bool again = true; again;) {
        again = false;
        if (!haveMet) side.grid.Candidates(own, from, candidates);
        std::span<const uint32_t> answer = haveMet ? met : std::span<const uint32_t>(candidates);
        haveMet = false;
        for (uint32_t i : answer) {
            if (!Overlap(own, side.boxes[i])) continue;
            if (!visitable()) return;
            Tried t = TryPair(a, sides, i, pass);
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

// The lines of an instance the visit checks, the box test and the response read.
void PrefetchInstance(const CInstance* inst)
{
    __builtin_prefetch(&inst->creationNumber);
    __builtin_prefetch(&inst->skeleton);
    __builtin_prefetch(&inst->bboxLeft);
}

// How many of the first side's entries one look ahead covers.
constexpr size_t kAheadRun = 128;

void FindAhead(const PairSides& sides, size_t begin, std::vector<uint32_t>& candidates, MetAhead& ahead)
{
    const PairSide& side = sides.second;
    ahead.begin = begin;
    ahead.end = std::min(begin + kAheadRun, sides.first.boxes.size());
    ahead.generation = sides.generation;
    ahead.start.clear();
    ahead.met.clear();
    for (size_t k = ahead.begin; k < ahead.end; ++k) {
        ahead.start.push_back(uint32_t(ahead.met.size()));
        const BoxEntry& own = sides.first.boxes[k];
        side.grid.Candidates(own, 0, candidates);
        for (uint32_t i : candidates)
            if (Overlap(own, side.boxes[i])) ahead.met.push_back(i);
    }
    ahead.start.push_back(uint32_t(ahead.met.size()));
}

void PerformPair(const CollisionPair& pair, bool allowGrid)
{
    CObject* first = Object_Get(pair.first);
    CObject* second = Object_Get(pair.second);
    if (!first || !second || first->instances.count == 0) return;
    uint64_t pass = Event_TakePassNumber();
    MoveWatchScope watch;
    PassArraysScope scope;
    PairSides& sides = scope.arrays().sides;
    std::vector<uint32_t>& candidates = scope.arrays().candidates;
    sides.first.Take(first);
    sides.second.Take(second);
    sides.second.gridded = allowGrid && sides.first.instances.size() >= kGridFirst && sides.second.instances.size() >= kGridSecond;
    sides.first.Snapshot();
    sides.second.Snapshot();
    const std::vector<CInstance*>& as = sides.first.instances;
    MetAhead& ahead = scope.arrays().ahead;
    ahead.begin = ahead.end = 0;
    for (size_t k = 0; k < as.size(); ++k) {
        if (!sides.second.gridded) {
            // The visit fields of a later instance start loading: most instances meet a box at their turn.
            if (k + kAhead < as.size()) PrefetchInstance(as[k + kAhead]);
            PerformFirst(sides, k, pass, !allowGrid, candidates);
            continue;
        }
        if (k >= ahead.end || ahead.generation != sides.generation) FindAhead(sides, k, candidates, ahead);
        if (k + kAhead < ahead.end) {
            const size_t later = k + kAhead - ahead.begin;
            PrefetchInstance(as[k + kAhead]);
            for (uint32_t at = ahead.start[later]; at < ahead.start[later + 1]; ++at)
                PrefetchInstance(sides.second.instances[ahead.met[at]]);
        }
        const size_t run = k - ahead.begin;
        std::span<const uint32_t> met(ahead.met.data() + ahead.start[run], ahead.start[run + 1] - ahead.start[run]);
        PerformFirst(sides, k, pass, false, candidates, met, true);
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
