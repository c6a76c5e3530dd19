// Per-event object lists (for each event, the objects that answer it, own or inherited) and the
// collision pair list; built at game start and after object_set_parent and object_event_clear.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

class CObject;

constexpr int32_t EVENT_LIST_TYPES = 11;
constexpr int32_t EVENT_LIST_SUBTYPES = 256;

struct EventObjectList {
    int32_t count = 0;
    std::vector<int32_t> objects; // ascending object indices; capacity grows by 5
};

struct CollisionPair {
    int32_t first, second;
    CObject* firstObject;
    CObject* secondObject;
    bool active;
};

// The list of (type, subtype); an empty list outside the built pairs.
const EventObjectList& Event_ObjectList(int32_t type, int32_t subtype);
const std::vector<CollisionPair>& Event_CollisionPairs();
// The list as it is now, kept alive for the holder across a rebuild.
std::shared_ptr<const std::vector<CollisionPair>> Event_HeldCollisionPairs();
// An object's partners in the pair list, in list order with duplicates kept (empty for an object the list
// does not know), and the object its physics collision category is shared under: the furthest ancestor
// reached through parents with as many partners as the object itself (the object when none).
const std::vector<int32_t>& Event_CollisionPartners(int32_t objectIndex);
int32_t Event_CollisionCategoryKey(int32_t objectIndex);
// Whether the pairs' object pointers are still the object table's (no object added, removed or changed
// since they were built); otherwise the objects are found by index.
bool Event_CollisionPairObjectsCurrent();

void Object_BuildEventLists();
void Object_BuildSubtypeLists(int32_t type, int32_t lastSubtype);
void Object_BuildCollisionPairs();
// Empties every list (the restart loop).
void Event_ResetLists();
