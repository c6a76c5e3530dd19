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
#include "runner/instance/MoveNotes.h"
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

} // namespace

// Instances whose box may have changed during the events of one response, reported by the instances
// (Collision_NoteMoved) while the pass runs; past the limit the whole arrays are refreshed. A Collision
// event may start a pass of its own: each pass under way keeps its own watch, and a move is noted in all
// of them, so the inner pass neither takes nor clears what the outer one has yet to refresh.
struct MoveWatch {
    static constexpr size_t kMovedLimit = 16;
    CInstance* moved[kMovedLimit];
    size_t count = 0;
    bool overflow = false;
    MoveWatch* outer = nullptr;

    void Note(CInstance* instance)
    {
        if (count < kMovedLimit) moved[count++] = instance;
        else overflow = true;
    }
    void Clear()
    {
        count = 0;
        overflow = false;
    }
};
MoveWatch* g_MoveWatch = nullptr; // kept: held only while a collision pass runs

namespace {

// Watches the moves for the pass and goes back to the outer watch afterwards.
class MoveWatchScope {
public:
    MoveWatchScope()
    {
        watch_.outer = g_MoveWatch;
        g_MoveWatch = &watch_;
        g_MoveListeners |= MOVES_WATCHED;
    }
    ~MoveWatchScope()
    {
        g_MoveWatch = watch_.outer;
        if (!g_MoveWatch) g_MoveListeners &= ~MOVES_WATCHED;
    }
    MoveWatchScope(const MoveWatchScope&) = delete;
    MoveWatchScope& operator=(const MoveWatchScope&) = delete;

private:
    MoveWatch watch_;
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
// when a response first moves something; an instance listed twice has two places), the entries whose
// boxes changed since the pair's join and, for the second object of a large pair, the grid over the boxes.
struct PairSide {
    std::vector<CInstance*> instances;
    std::vector<BoxEntry> boxes;
    std::vector<std::pair<CInstance*, uint32_t>> places;
    std::vector<uint8_t> changed;
    std::vector<uint32_t> changedList;
    CollisionBoxGrid grid;
    bool gridded = false;

    // Starts the side of a new pair with the object's instances and their boxes as they are now (events
    // may create, destroy or re-object instances meanwhile); the arrays keep their room from the pair
    // before. Instances made one after another mostly lie at a steady distance from each other: the lines
    // of the link and the box of the instance kAhead such distances on start loading, so the walk does not
    // wait on each link in turn (a wrong guess costs a wasted load; a prefetch never faults).
    void Take(const CObject* object)
    {
        instances.clear();
        boxes.clear();
        for (CInstance* instance = object->instances.head; instance; instance = instance->objectNext) {
            if (CInstance* next = instance->objectNext) {
                const uintptr_t on = kAhead * (reinterpret_cast<uintptr_t>(next) - reinterpret_cast<uintptr_t>(instance));
                __builtin_prefetch(reinterpret_cast<const void*>(reinterpret_cast<uintptr_t>(&next->objectNext) + on));
                __builtin_prefetch(reinterpret_cast<const void*>(reinterpret_cast<uintptr_t>(&next->bboxLeft) + on));
            }
            instances.push_back(instance);
            boxes.push_back(BoxOf(instance));
        }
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
    }
    void ForgetChanges()
    {
        changed.assign(instances.size(), 0);
        changedList.clear();
    }
    void NoteChanged(uint32_t i)
    {
        if (gridded) grid.NoteChanged(i);
        if (changed[i]) return;
        changed[i] = 1;
        changedList.push_back(i);
    }
    void RefreshMoved(const MoveWatch& watch)
    {
        if (watch.overflow) {
            Snapshot();
            return;
        }
        if (places.empty()) {
            places.reserve(instances.size());
            for (size_t i = 0; i < instances.size(); ++i) places.emplace_back(instances[i], uint32_t(i));
            std::sort(places.begin(), places.end());
        }
        for (size_t m = 0; m < watch.count; ++m) {
            auto at = std::lower_bound(places.begin(), places.end(), std::make_pair(watch.moved[m], uint32_t(0)));
            for (; at != places.end() && at->first == watch.moved[m]; ++at) {
                boxes[at->second] = BoxOf(at->first);
                NoteChanged(at->second);
            }
        }
    }
    // So many entries changed since the join that meeting them at every turn costs more than a new join.
    bool Crowded() const { return changedList.size() > 8 && changedList.size() * 64 > instances.size(); }
};

// Both sides of one pair and, for a large pair, the entries of the second side each entry of the first
// meets, found for the whole pair at its start by a join of the two sides cell by cell (and again when
// many boxes changed). An entry of the first side whose box changed since asks the grid at its turn; the
// entries of the second side whose boxes changed are met with each turn's own box.
struct PairSides {
    PairSide first, second;
    CollisionBoxMeets meets;

    void Join()
    {
        first.ForgetChanges();
        second.ForgetChanges();
        if (!second.gridded) return;
        second.grid.Build(second.boxes);
        second.grid.Join(first.boxes, second.boxes, meets);
    }

    // Answers whether any entry was refreshed.
    bool RefreshMoved(MoveWatch& watch)
    {
        const bool overflow = watch.overflow;
        const bool any = overflow || watch.count > 0;
        if (any) {
            first.RefreshMoved(watch);
            second.RefreshMoved(watch);
            if (overflow || (second.gridded && (second.grid.Crowded() || second.Crowded()))) Join();
        }
        watch.Clear();
        return any;
    }
};

// The arrays of the passes under way (a Collision event may start a pass of its own), kept with their room
// from pass to pass: made anew for every pair, arrays of tens of kilobytes went back to the system at its
// end and the next pair faulted their pages in again.
struct PassArrays {
    PairSides sides;
    std::vector<uint32_t> candidates, merged;
};
struct PassArrayPool {
    std::vector<std::unique_ptr<PassArrays>> arrays;
    size_t inUse = 0; // the passes under way
};
PassArrayPool g_PassArrays; // kept: a cache of the collision passes' arrays, in use only while a pass runs

class PassArraysScope {
public:
    PassArraysScope()
    {
        PassArrayPool& pool = g_PassArrays;
        if (pool.inUse == pool.arrays.size()) pool.arrays.push_back(std::make_unique<PassArrays>());
        arrays_ = pool.arrays[pool.inUse++].get();
    }
    ~PassArraysScope() { --g_PassArrays.inUse; }
    PassArraysScope(const PassArraysScope&) = delete;
    PassArraysScope& operator=(const PassArraysScope&) = delete;
    PassArrays& arrays() const { return *arrays_; }

private:
    PassArrays* arrays_;
};

bool Overlap(const BoxEntry& a, const BoxEntry& b) { return CollisionBoxesOverlap(a, b); }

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
    MoveWatch& watch = *g_MoveWatch;
    watch.Clear();
    Collision_Response(a, b);
    return sides.RefreshMoved(watch) ? Tried::Moved : Tried::Responded;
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
    __builtin_prefetch(&inst->bboxDirty);
    __builtin_prefetch(&inst->skeleton);
    __builtin_prefetch(&inst->bboxLeft);
}

// The first answer of a turn in a large pair: the entries the join found for it, but those whose boxes
// changed since, which are met with the turn's box instead. Empty and false when the turn's own box changed:
// it asks the grid.
bool JoinedAnswer(const PairSides& sides, size_t k, std::vector<uint32_t>& merged, std::span<const uint32_t>& out)
{
    if (sides.first.changed[k]) return false;
    const CollisionBoxMeets& meets = sides.meets;
    out = meets.Of(k);
    const PairSide& second = sides.second;
    if (second.changedList.empty()) return true;
    merged.clear();
    for (uint32_t i : out)
        if (!second.changed[i]) merged.push_back(i);
    const size_t joined = merged.size();
    const BoxEntry& own = sides.first.boxes[k];
    for (uint32_t i : second.changedList)
        if (Overlap(own, second.boxes[i])) merged.push_back(i);
    if (merged.size() > joined) std::sort(merged.begin(), merged.end());
    out = merged;
    return true;
}

void PerformPair(const CollisionPair& pair, bool allowGrid)
{
    const bool current = Event_CollisionPairObjectsCurrent();
    CObject* first = current ? pair.firstObject : Object_Get(pair.first);
    if (!first || first->instances.count == 0) return;
    CObject* second = current ? pair.secondObject : Object_Get(pair.second);
    if (!second) return;
    uint64_t pass = Event_TakePassNumber();
    MoveWatchScope watch;
    PassArraysScope scope;
    PairSides& sides = scope.arrays().sides;
    std::vector<uint32_t>& candidates = scope.arrays().candidates;
    sides.first.Take(first);
    sides.second.Take(second);
    sides.second.gridded = allowGrid && sides.first.instances.size() >= kGridFirst && sides.second.instances.size() >= kGridSecond;
    sides.Join();
    const std::vector<CInstance*>& as = sides.first.instances;
    std::vector<uint32_t>& merged = scope.arrays().merged;
    for (size_t k = 0; k < as.size(); ++k) {
        if (!sides.second.gridded) {
            // The visit fields of a later instance start loading: most instances meet a box at their turn.
            if (k + kAhead < as.size()) PrefetchInstance(as[k + kAhead]);
            PerformFirst(sides, k, pass, !allowGrid, candidates);
            continue;
        }
        // The instances a later turn will read start loading: the first side's one only when its box meets
        // another (by the join, or it changed), with those it meets by the join.
        if (k + kAhead < as.size()) {
            const size_t later = k + kAhead;
            const std::span<const uint32_t> meets = sides.meets.Of(later);
            if (!meets.empty() || sides.first.changed[later]) PrefetchInstance(as[later]);
            for (uint32_t i : meets) PrefetchInstance(sides.second.instances[i]);
        }
        std::span<const uint32_t> met;
        const bool joined = JoinedAnswer(sides, k, merged, met);
        PerformFirst(sides, k, pass, false, candidates, met, joined);
    }
}

} // namespace

void Collision_PerformObjectPair(const CollisionPair& pair) { PerformPair(pair, true); }

void Collision_PerformObjectPairEveryBox(const CollisionPair& pair) { PerformPair(pair, false); }

void Collision_NoteMoved(CInstance* instance)
{
    for (MoveWatch* watch = g_MoveWatch; watch; watch = watch->outer) watch->Note(instance);
}

void HandleCollision()
{
    if (g_Instance.options.collisionTree) {
        Collision_TreePass();
        return;
    }
    // Held: a Collision event may rebuild the pair list (object_set_parent, object_event_clear), and the pass
    // goes on over the list it started with.
    std::shared_ptr<const std::vector<CollisionPair>> pairs = Event_HeldCollisionPairs();
    for (const CollisionPair& pair : *pairs)
        if (pair.active) Collision_PerformObjectPair(pair);
}
