// Per-event object lists and the collision pair list.
#include "runner/instance/EventLists.h"

#include "runner/instance/Event.h"
#include "runner/instance/Object.h"

#include <algorithm>

namespace {

struct EventListState {
    EventObjectList lists[EVENT_LIST_TYPES][EVENT_LIST_SUBTYPES];
    std::vector<CollisionPair> pairs;
};
EventListState g_Lists;
const EventObjectList g_EmptyList;

void ClearType(int32_t type)
{
    for (EventObjectList& list : g_Lists.lists[type]) list.count = 0;
}

// Keeps the array (a rebuild reuses it); it grows by 5 entries at a time.
void Append(EventObjectList& list, int32_t object)
{
    if (list.count >= static_cast<int32_t>(list.objects.size())) list.objects.resize(list.count + 5);
    list.objects[list.count++] = object;
}

void BuildList(int32_t type, int32_t subtype)
{
    EventObjectList& list = g_Lists.lists[type][subtype];
    list.count = 0;
    int32_t count = Object_Count();
    for (int32_t i = 0; i < count; ++i) {
        const CObject* object = Object_Get(i);
        if (object && object->FindEventInherited(type, subtype)) Append(list, i);
    }
}

bool HasCollisionWith(const CObject* object, int32_t other) { return object->FindEventInherited(EVENT_COLLISION, other); }

} // namespace

const EventObjectList& Event_ObjectList(int32_t type, int32_t subtype)
{
    if (type < 0 || type >= EVENT_LIST_TYPES || subtype < 0 || subtype >= EVENT_LIST_SUBTYPES) return g_EmptyList;
    return g_Lists.lists[type][subtype];
}

const std::vector<CollisionPair>& Event_CollisionPairs() { return g_Lists.pairs; }

void Object_BuildSubtypeLists(int32_t type, int32_t last)
{
    ClearType(type);
    for (int32_t subtype = 0; subtype <= last; ++subtype) BuildList(type, subtype);
}

void Object_BuildEventLists()
{
    Object_NoteHandlersChanged();
    ClearType(EVENT_CREATE);
    BuildList(EVENT_CREATE, 0);
    ClearType(EVENT_DESTROY);
    BuildList(EVENT_DESTROY, 0);
    Object_BuildSubtypeLists(EVENT_ALARM, 12);
    Object_BuildSubtypeLists(EVENT_STEP, 16);
    ClearType(EVENT_COLLISION);
    Object_BuildSubtypeLists(EVENT_KEYBOARD, 128);
    Object_BuildSubtypeLists(EVENT_MOUSE, 128);
    Object_BuildSubtypeLists(EVENT_OTHER, 128);
    ClearType(EVENT_DRAW);
    BuildList(EVENT_DRAW, 0);
    Object_BuildSubtypeLists(EVENT_KEYPRESS, 128);
    Object_BuildSubtypeLists(EVENT_KEYRELEASE, 128);
    Object_BuildCollisionPairs();
}

void Object_BuildCollisionPairs()
{
    g_Lists.pairs.clear();
    // Built in every collision mode: the tree pass finds its pairs in the tree, but the physics categories
    // read the list.
    int32_t count = Object_Count();
    for (int32_t i = 0; i < count; ++i) {
        CObject* a = Object_Get(i);
        for (int32_t j = 0; a && j < count; ++j) {
            CObject* b = Object_Get(j);
            if (!b || !HasCollisionWith(a, j)) continue;
            int32_t lo = std::min(i, j), hi = std::max(i, j);
            bool listed = std::any_of(g_Lists.pairs.begin(), g_Lists.pairs.end(), [&](const CollisionPair& p) {
                return std::min(p.first, p.second) == lo && std::max(p.first, p.second) == hi;
            });
            if (listed) continue;
            if (g_Lists.pairs.size() == g_Lists.pairs.capacity()) g_Lists.pairs.reserve(g_Lists.pairs.size() + 5);
            g_Lists.pairs.push_back({i, j, a, b, true});
            a->flags |= OBJECT_FLAG_COLLISION_PAIR;
            b->flags |= OBJECT_FLAG_COLLISION_PAIR;
        }
    }
}

void Event_ResetLists()
{
    for (auto& type : g_Lists.lists)
        for (EventObjectList& list : type) list = EventObjectList{};
    g_Lists.pairs.clear();
}
