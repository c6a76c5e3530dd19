// The collision tree mode: the tree and its upkeep (moved and check lists, entries following the boxes, the
// rebuild after a mass destruction) and the collision pass that queries the tree for candidate pairs.
#include "runner/instance/CollisionTreeMode.h"

#include "runner/instance/CollisionPass.h"
#include "runner/instance/CollisionTests.h"
#include "runner/instance/CollisionTree.h"
#include "runner/instance/CommandInstance.h"
#include "runner/instance/Event.h"
#include "runner/instance/Instance.h"
#include "runner/instance/InstanceState.h"
#include "runner/instance/Object.h"
#include "runner/instance/RoomInstances.h"
#include "runner/instance/SpriteInfo.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Maintains the tree of instance boxes and finds colliding pairs with it. An instance counts as in
// the tree while its treeGeneration equals the shared generation, so dropping the tree disowns its
// entries at once without visiting them. The moved and check lists are doubly linked through the
// instances, each with a flag that tells membership. A pass first empties the moved list to bring
// boxes up to date, then empties the check list, querying the tree for each instance and recording
// pairs, and only then performs the pairs. Events therefore run when no search is in progress.
constexpr int32_t kMassDestruction = 250;

using Candidate = CollisionTreeState::Candidate;

// Does nothing when the instance is not on the list, so callers need not ask first. There is no
// tail to mend, since entries join at the front.
void UnlinkMoved(CInstance* inst)
{
    if (!inst->onMovedList) return;
    if (inst->movedPrevious) inst->movedPrevious->movedNext = inst->movedNext;
    else g_Instance.tree.movedHead = inst->movedNext;
    if (inst->movedNext) inst->movedNext->movedPrevious = inst->movedPrevious;
    inst->movedNext = inst->movedPrevious = nullptr;
    inst->onMovedList = false;
}

// Keeps head and tail in step: the tail must not point at an instance that left, because PushCheck
// appends through it.
void UnlinkCheck(CInstance* inst)
{
    if (!inst->onCheckList) return;
    if (inst->checkPrevious) inst->checkPrevious->checkNext = inst->checkNext;
    else g_Instance.tree.checkHead = inst->checkNext;
    if (inst->checkNext) inst->checkNext->checkPrevious = inst->checkPrevious;
    else g_Instance.tree.checkTail = inst->checkPrevious;
    inst->checkNext = inst->checkPrevious = nullptr;
    inst->onCheckList = false;
}

// Appends once; an instance already waiting keeps its place.
void PushCheck(CInstance* inst)
{
    if (inst->onCheckList) return;
    inst->checkPrevious = g_Instance.tree.checkTail;
    inst->checkNext = nullptr;
    if (g_Instance.tree.checkTail) g_Instance.tree.checkTail->checkNext = inst;
    else g_Instance.tree.checkHead = inst;
    g_Instance.tree.checkTail = inst;
    inst->onCheckList = true;
}

// Only instances of the running room take part; carried copies and code-only selves stay out.
bool InRoom(const CInstance* inst) { return inst->roomList != RoomListKind::None; }

// Decides who belongs in the tree and may query it. The result can change without the box
// changing, so Collision_UpdateTreeEntry asks again on each call.
bool Held(const CInstance* inst)
{
    return inst->IsLive() && InRoom(inst) && inst->object && (inst->object->flags & OBJECT_FLAG_COLLISIONS);
}

bool InTree(const CInstance* inst) { return g_Instance.tree.tree && inst->treeGeneration == g_Instance.tree.generation; }

// The box as it was at insertion, not the current one; Remove needs it to find the leaf.
RTreeRect StoredRect(const CInstance* inst) { return {inst->treeLeft, inst->treeTop, inst->treeRight, inst->treeBottom}; }

RTree& EnsureTree()
{
    if (!g_Instance.tree.tree) g_Instance.tree.tree = std::make_unique<RTree>();
    return *g_Instance.tree.tree;
}

void InsertCurrent(CInstance* inst)
{
    inst->treeLeft = inst->bboxLeft, inst->treeTop = inst->bboxTop;
    inst->treeRight = inst->bboxRight, inst->treeBottom = inst->bboxBottom;
    EnsureTree().Insert(StoredRect(inst), inst);
    inst->treeGeneration = g_Instance.tree.generation;
}

// Raising the generation makes old stamps invalid, so InTree is false for former entries even
// after a new tree exists.
void DropTree()
{
    g_Instance.tree.tree.reset();
    ++g_Instance.tree.generation;
}

bool CollideWith(const CObject* object, int32_t otherIndex)
{
    return object && object->FindEventInherited(EVENT_COLLISION, otherIndex) != nullptr;
}

// Records (querying, found) when their objects collide and the found one was not queried earlier this pass.
bool PairCallback(CInstance* found, void* context)
{
    auto* querying = static_cast<CInstance*>(context);
    // Each path returns true, so the search runs on to its end.
    if (found == querying || !found->IsLive()) return true;
    // Either side may hold the collision event, itself or by inheritance, as the pair is recorded
    // only once.
    if (!CollideWith(querying->object, found->object_index) && !CollideWith(found->object, querying->object_index))
        return true;
    // If A queried B in this pass, the pair is already recorded; when B queries later, A carries
    // this pass's number and is skipped. Instances that have not queried carry an older stamp and
    // are recorded.
    if (found->collisionStamp == g_Instance.tree.passNumber) return true;
    g_Instance.tree.candidates.push_back({querying, found});
    return true;
}

// Such an instance can start to touch another by changing frame alone, without being marked as
// moved. A negative mask_index means the sprite's own mask applies.
bool AnimatesPreciseMask(const CInstance* inst)
{
    if (!inst->precise) return false;
    SpriteInfo info;
    return Sprite_GetInfo(inst->mask_index >= 0 ? inst->mask_index : inst->sprite_index, &info) && info.frameCount > 1;
}

// The tree only compares boxes; the precise test decides here. The found instance goes on the
// check list so that a lasting contact is seen again though nothing moves: A finds B in one pass,
// B finds A in the next.
void PerformPair(CInstance* a, CInstance* b)
{
    if (!Collision_Instance(a, b, true)) return;
    PushCheck(b);
    Collision_Response(a, b);
}

} // namespace

RTree* Collision_Tree() { return g_Instance.tree.tree.get(); }

// The tree is made even when the object lacks the collisions flag; Collision_TreePass queries
// nothing while there is no tree.
void Collision_AddInstance(CInstance* instance)
{
    if (!g_Instance.options.collisionTree || !InRoom(instance)) return;
    EnsureTree();
    instance->Compute_BoundingBox(true);
    PushCheck(instance);
}

void Collision_MarkMoved(CInstance* instance)
{
    if (!g_Instance.options.collisionTree || !InRoom(instance)) return;
    // Unlinked first, so marking twice moves the instance to the front instead of linking it
    // twice.
    UnlinkMoved(instance);
    instance->movedNext = g_Instance.tree.movedHead;
    instance->movedPrevious = nullptr;
    if (g_Instance.tree.movedHead) g_Instance.tree.movedHead->movedPrevious = instance;
    g_Instance.tree.movedHead = instance;
    instance->onMovedList = true;
    PushCheck(instance);
}

void Collision_ProcessMoved()
{
    while (CInstance* inst = g_Instance.tree.movedHead) {
        // Unlinked before the box is computed, so each round shortens the list and instances no
        // longer live simply drop off.
        UnlinkMoved(inst);
        if (inst->IsLive()) inst->Compute_BoundingBox(true);
    }
}

void Collision_UpdateTreeEntry(CInstance* instance)
{
    if (!g_Instance.options.collisionTree) return;
    bool held = Held(instance);
    if (InTree(instance)) {
        // An unchanged box costs no tree work; this is the common exit for an instance that stands
        // still.
        if (held && instance->treeLeft == instance->bboxLeft && instance->treeTop == instance->bboxTop &&
            instance->treeRight == instance->bboxRight && instance->treeBottom == instance->bboxBottom)
            return;
        g_Instance.tree.tree->Remove(StoredRect(instance), instance, true);
        // Zero marks the instance as out, so the current generation must not be 0. If it is no
        // longer held, it stays out.
        instance->treeGeneration = 0;
    }
    if (held) InsertCurrent(instance);
}

void Collision_ObjectFlagChanged(CObject* object)
{
    if (!g_Instance.options.collisionTree || !object) return;
    for (CInstance* inst = object->instances.head; inst; inst = inst->objectNext) {
        if (!InRoom(inst)) continue;
        // Read before the box is brought up to date, because that computation can itself enter the
        // instance; read later, a newcomer would miss the check list.
        const bool was = InTree(inst);
        inst->EnsureBoundingBox();
        Collision_UpdateTreeEntry(inst);
        if (!was && InTree(inst)) PushCheck(inst);
    }
}

// The entry goes only if Held is already false, so the instance must have been deactivated before
// the call.
void Collision_Deactivated(CInstance* instance)
{
    if (InTree(instance)) Collision_UpdateTreeEntry(instance);
}

// Does not look at the option, so entries and links are undone even if the mode was switched off
// meanwhile. A link left behind would point to a destroyed instance.
void Collision_RemoveInstance(CInstance* instance)
{
    if (InTree(instance)) g_Instance.tree.tree->Remove(StoredRect(instance), instance, true);
    instance->treeGeneration = 0;
    UnlinkMoved(instance);
    UnlinkCheck(instance);
}

// Dropping first makes the old stamps invalid, so each held instance is entered afresh, exactly
// once.
void Collision_RebuildTree()
{
    DropTree();
    EnsureTree();
    for (CInstance* inst = RoomList_Active().head; inst; inst = inst->next) {
        if (!Held(inst)) continue;
        if (inst->BoxStale()) inst->Compute_BoundingBox(true); // inserts it
        else InsertCurrent(inst);
    }
}

bool Collision_IsIgnored(CInstance*) { return false; }

// With 250 destroyed the tree stays, with 251 it goes. Without a tree, Collision_RemoveInstance
// skips the search for each instance's entry. The count is cleared in either case, also with the
// option off.
bool Collision_PurgeDropsTree()
{
    bool drop = g_Instance.options.collisionTree && g_Instance.tree.tree && g_Instance.destroyedCount > kMassDestruction;
    g_Instance.destroyedCount = 0;
    if (drop) DropTree();
    return drop;
}

void Collision_TreePass()
{
    g_Instance.tree.candidates.clear();
    g_Instance.tree.scratch.clear();
    if (g_Instance.tree.tree) {
        Collision_ProcessMoved();
        while (CInstance* inst = g_Instance.tree.checkHead) {
            UnlinkCheck(inst);
            if (!Held(inst)) continue; // an object without the collisions flag takes no part
            inst->EnsureBoundingBox();
            const int32_t min[2] = {std::min(inst->bboxLeft, inst->bboxRight), std::min(inst->bboxTop, inst->bboxBottom)};
            const int32_t max[2] = {std::max(inst->bboxLeft, inst->bboxRight), std::max(inst->bboxTop, inst->bboxBottom)};
            g_Instance.tree.tree->Search(min, max, PairCallback, inst);
            // Set aside rather than pushed back at once: the loop runs until the check list is
            // empty and would never end.
            if (AnimatesPreciseMask(inst)) g_Instance.tree.scratch.push_back(inst);
            inst->collisionStamp = g_Instance.tree.passNumber;
        }
    }
    // Raised only after the last query, so the stamps of this pass stay valid throughout it and
    // mean nothing in the next.
    ++g_Instance.tree.passNumber;
    for (CInstance* inst : g_Instance.tree.scratch) PushCheck(inst);
    // Copied: the events of a pair may not add pairs to this pass.
    std::vector<Candidate> pairs;
    pairs.swap(g_Instance.tree.candidates);
    // An earlier pair's event may have destroyed one of these; Collision_Instance is false for a
    // marked instance, so the pair is passed over.
    for (const Candidate& pair : pairs) PerformPair(pair.querying, pair.found);
    pairs.clear();
    if (g_Instance.tree.candidates.capacity() < pairs.capacity()) g_Instance.tree.candidates.swap(pairs); // keep the storage
}

// Unlinking also resets the membership flags, so the instances can be listed again. The tree and
// its entries are left alone.
void Collision_ClearLists()
{
    while (g_Instance.tree.movedHead) UnlinkMoved(g_Instance.tree.movedHead);
    while (g_Instance.tree.checkHead) UnlinkCheck(g_Instance.tree.checkHead);
}
