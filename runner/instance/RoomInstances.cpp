// The running room's instances: lists, the hash by id and the step's change lists.
#include "runner/instance/RoomInstances.h"

#include "runner/instance/CollisionTreeMode.h"
#include "runner/instance/InstanceHooks.h"
#include "runner/instance/FlatIdMap.h"
#include "runner/instance/InstanceState.h"
#include "runner/instance/Object.h"

#include <algorithm>

namespace {

void AddUnique(std::vector<CInstance*>& list, CInstance* instance)
{
    if (std::find(list.begin(), list.end(), instance) == list.end()) list.push_back(instance);
}

void Forget(std::vector<CInstance*>& list, CInstance* instance)
{
    list.erase(std::remove(list.begin(), list.end(), instance), list.end());
}

void Place(CInstance* instance, RoomListKind kind)
{
    if (instance->roomList == kind) return;
    if (instance->roomList == RoomListKind::Active) g_Instance.room.active.Remove(instance);
    else if (instance->roomList == RoomListKind::Inactive) g_Instance.room.inactive.Remove(instance);
    instance->roomList = kind;
    if (kind == RoomListKind::Active) g_Instance.room.active.InsertByDepth(instance);
    else if (kind == RoomListKind::Inactive) g_Instance.room.inactive.InsertByDepth(instance);
}

} // namespace

InstanceList& RoomList_Active() { return g_Instance.room.active; }
InstanceList& RoomList_Inactive() { return g_Instance.room.inactive; }
StepChangeLists& RoomList_StepChanges() { return g_Instance.room.changes; }

void Room_SetLastInstanceID(int32_t id) { g_Instance.room.lastId = id; }
int32_t Room_GetLastInstanceID() { return g_Instance.room.lastId; }

CInstance* RoomList_CreateInstanceDepth(float x, float y, float depth, int32_t objectIndex)
{
    auto* instance = new (InstanceSlotOf{objectIndex}) CInstance(x, y, ++g_Instance.room.lastId, objectIndex, true);
    instance->depth = depth;
    if (instance->object && instance->object->physics.uses && g_InstanceHooks.physicsCreateBody)
        g_InstanceHooks.physicsCreateBody(instance);
    Place(instance, RoomListKind::Active);
    g_Instance.room.byId.Insert(instance->id, instance);
    if (g_InstanceHooks.variables.layerPlaceInstance) g_InstanceHooks.variables.layerPlaceInstance(instance);
    Collision_AddInstance(instance);
    return instance;
}

CInstance* RoomList_CreateInstance(float x, float y, int32_t objectIndex)
{
    CObject* object = Object_Get(objectIndex);
    return RoomList_CreateInstanceDepth(x, y, object ? static_cast<float>(object->depth) : 0.0f, objectIndex);
}

CInstance* Instance_FindById(int32_t id) { return id < 0 ? nullptr : g_Instance.room.byId.Find(id); }

void RoomList_AddToIdHash(CInstance* instance)
{
    if (!g_Instance.room.byId.Find(instance->id)) g_Instance.room.byId.Insert(instance->id, instance);
}

void RoomList_RemoveFromIdHash(CInstance* instance)
{
    if (g_Instance.room.byId.Find(instance->id) == instance) g_Instance.room.byId.Delete(instance->id);
}

void RoomList_ClearIdHash() { g_Instance.room.byId.Clear(false); }

void RoomList_Forget(CInstance* instance)
{
    RoomList_RemoveFromIdHash(instance);
    Forget(g_Instance.room.changes.objectChanged, instance);
    Forget(g_Instance.room.changes.activationChanged, instance);
    Forget(g_Instance.room.changes.depthChanged, instance);
}

void RoomList_SetActive(CInstance* instance, bool active)
{
    if (instance->deactivated == !active) return;
    instance->deactivated = !active;
    if (CObject* listing = instance->ListingObject()) {
        if (active) listing->AddInstance(instance);
        else listing->RemoveInstance(instance);
    }
    if (active) instance->MarkMoved(); // back in the collision tree and looked at by the next pass
    else Collision_Deactivated(instance);
    AddUnique(g_Instance.room.changes.activationChanged, instance);
}

void RoomList_QueueObjectChange(CInstance* instance) { AddUnique(g_Instance.room.changes.objectChanged, instance); }
void RoomList_QueueDepthChange(CInstance* instance) { AddUnique(g_Instance.room.changes.depthChanged, instance); }

void RoomList_Resort(CInstance* instance)
{
    if (instance->roomList != RoomListKind::Active) return;
    g_Instance.room.active.Remove(instance);
    instance->roomList = RoomListKind::None;
    Place(instance, RoomListKind::Active);
}

void RoomList_ApplyStepChanges()
{
    StepChangeLists& c = g_Instance.room.changes;
    for (CInstance* instance : c.objectChanged) instance->ApplyObjectChange();
    for (CInstance* instance : c.activationChanged)
        Place(instance, instance->deactivated ? RoomListKind::Inactive : RoomListKind::Active);
    for (CInstance* instance : c.depthChanged)
        if (instance->sortDepth != instance->depth) RoomList_Resort(instance);
    c = StepChangeLists{};
}

namespace {

void Prefetch(const void* at)
{
    __builtin_prefetch(at, 1);
}

// Instances made one after another mostly lie at a steady distance from each other: the lines the purge's
// walk reads (the destroyed flag and the room link) of the instance kAhead such distances on start loading
// now. A wrong guess costs one wasted load; a prefetch never faults.
void PrefetchWalkAhead(const CInstance* at, const CInstance* next)
{
    constexpr int kAhead = 8;
    const uintptr_t on = kAhead * (reinterpret_cast<uintptr_t>(next) - reinterpret_cast<uintptr_t>(at));
    __builtin_prefetch(reinterpret_cast<const void*>(reinterpret_cast<uintptr_t>(&next->marked) + on));
    __builtin_prefetch(reinterpret_cast<const void*>(reinterpret_cast<uintptr_t>(&next->next) + on));
}

// A destroyed instance's own lines (all of them: removal and destruction read most) and the allocator's
// header just past it.
void PrefetchDoomed(const CInstance* instance)
{
    const char* bytes = reinterpret_cast<const char*>(instance);
    for (size_t at = 0; at < sizeof(CInstance) + 16; at += 64) Prefetch(bytes + at);
}

// The links a destroyed instance's removal writes in its neighbours: room list, own list, family lists.
void PrefetchNeighbours(CInstance* instance)
{
    for (const CInstance* n : {instance->previous, instance->next})
        if (n) Prefetch(&n->next);
    if (instance->objectPrevious) Prefetch(&instance->objectPrevious->objectNext);
    if (instance->objectNext) Prefetch(&instance->objectNext->objectPrevious);
    instance->familyNodes.ForEachLinked([](FamilyNode& node) {
        if (node.previous) Prefetch(node.previous);
        if (node.next) Prefetch(node.next);
    });
}

void FreeDestroyed(InstanceList& list, CInstance* instance)
{
    if (instance->onLayer && g_InstanceHooks.variables.layerRemoveInstance)
        g_InstanceHooks.variables.layerRemoveInstance(instance);
    list.Remove(instance);
    instance->roomList = RoomListKind::None;
    g_Instance.room.byId.Delete(instance->id);
    Forget(g_Instance.room.changes.objectChanged, instance);
    Forget(g_Instance.room.changes.activationChanged, instance);
    Forget(g_Instance.room.changes.depthChanged, instance);
    delete instance;
}

// The destroyed instances of one list, freed in list order a few behind the walk that finds them, so
// their lines and then their neighbours' have arrived by the time they are freed.
class DoomedQueue {
public:
    explicit DoomedQueue(InstanceList& list) : list_(list) {}
    ~DoomedQueue()
    {
        while (size_) Pop();
    }
    void Push(CInstance* instance)
    {
        PrefetchDoomed(instance);
        if (size_ == kSize) Pop();
        ring_[(front_ + size_++) % kSize] = instance;
        if (size_ > kSize / 2) PrefetchNeighbours(ring_[(front_ + size_ - 1 - kSize / 2) % kSize]);
    }

private:
    void Pop()
    {
        CInstance* instance = ring_[front_];
        front_ = (front_ + 1) % kSize;
        --size_;
        FreeDestroyed(list_, instance);
    }
    static constexpr int kSize = 16;
    InstanceList& list_;
    CInstance* ring_[kSize];
    int front_ = 0, size_ = 0;
};

} // namespace

void RoomList_PurgeDestroyed()
{
    bool rebuild = Collision_PurgeDropsTree();
    for (InstanceList* list : {&g_Instance.room.active, &g_Instance.room.inactive}) {
        DoomedQueue doomed(*list);
        for (CInstance* instance = list->head; instance;) {
            CInstance* next = instance->next;
            if (next) PrefetchWalkAhead(instance, next);
            if (instance->marked) doomed.Push(instance);
            instance = next;
        }
    }
    if (rebuild) Collision_RebuildTree();
}

// The instances end first, while the lists still hold them; the other's are taken over after.
RoomInstanceState& RoomInstanceState::operator=(RoomInstanceState&& other) noexcept
{
    if (this == &other) return *this;
    byId.Clear(true);
    other.byId.ForEach([this](int32_t id, CInstance* instance) { byId.Insert(id, instance); });
    other.byId.Clear(false);
    active = other.active;
    inactive = other.inactive;
    other.active = InstanceList{};
    other.inactive = InstanceList{};
    lastId = other.lastId;
    changes = std::move(other.changes);
    return *this;
}

void Instance_FreeAll() { g_Instance.room = RoomInstanceState{}; }
