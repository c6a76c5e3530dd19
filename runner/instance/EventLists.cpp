// Per-event object lists and the collision pair list.
#include "runner/instance/EventLists.h"

#include "runner/instance/Event.h"
#include "runner/instance/EventDense.h"
#include "runner/instance/InstanceState.h"
#include "runner/instance/Object.h"

#include <algorithm>
#include <memory>

namespace {

const EventObjectList g_EmptyList;

void ClearType(int32_t type)
{
    for (EventObjectList& list : g_Instance.eventLists.lists[type]) list.count = 0;
}

// Keeps the array (a rebuild reuses it); it grows by 5 entries at a time.
void Append(EventObjectList& list, int32_t object)
{
    if (list.count >= static_cast<int32_t>(list.objects.size())) list.objects.resize(list.count + 5);
    list.objects[list.count++] = object;
}

// A chain can hold every object once; a longer walk has met a loop in the parents.
int32_t ChainLimit() { return Object_Count() + 1; }

const CObject* ParentOf(const CObject* object) { return object->parentIndex >= 0 ? Object_Get(object->parentIndex) : nullptr; }

// The subtypes 0..last of a type that an object answers, its own handlers and its parents', each once and in
// ascending order (what FindEventInherited finds, gathered in one walk of the chain).
void AnsweredSubtypes(const CObject* start, int32_t type, int32_t last, std::vector<int32_t>& out)
{
    out.clear();
    int32_t steps = ChainLimit();
    for (const CObject* object = start; object && steps-- > 0; object = ParentOf(object)) {
        int32_t handlers = std::min(object->EventCount(type), last + 1);
        for (int32_t subtype = 0; subtype < handlers; ++subtype)
            if (object->GetEvent(type, subtype)) out.push_back(subtype);
    }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
}

// Each object's index followed by its parents' (a chain that meets a loop stops after every object once),
// taken once for a whole pass over the pairs.
std::vector<std::vector<int32_t>> AncestryChains(const std::vector<CObject*>& objects)
{
    std::vector<std::vector<int32_t>> chains(objects.size());
    for (int32_t j = 0; j < static_cast<int32_t>(objects.size()); ++j) {
        const CObject* object = objects[size_t(j)];
        if (!object) continue;
        std::vector<int32_t>& chain = chains[size_t(j)];
        chain.push_back(j);
        int32_t steps = ChainLimit();
        for (const CObject* ancestor = ParentOf(object); ancestor && steps-- > 0; ancestor = ParentOf(ancestor))
            chain.push_back(ancestor->index);
    }
    return chains;
}

// Whether an object with the given collision handlers (by other object, own and inherited) collides with
// another, given as its chain: a handler for the other object or for one of its parents.
bool CollidesWith(const std::vector<char>& handled, const std::vector<int32_t>& chain)
{
    for (int32_t at : chain)
        if (at >= 0 && at < static_cast<int32_t>(handled.size()) && handled[size_t(at)]) return true;
    return false;
}

// The pairs already listed, one bit per unordered pair of objects.
class ListedPairs {
public:
    explicit ListedPairs(int32_t count) : count_(uint64_t(count)), bits_((count_ * count_ + 63) / 64, 0) {}
    // Marks the pair; false when it was marked already.
    bool Insert(int32_t i, int32_t j)
    {
        uint64_t at = uint64_t(std::min(i, j)) * count_ + uint64_t(std::max(i, j));
        uint64_t mask = uint64_t(1) << (at % 64);
        uint64_t& word = bits_[size_t(at / 64)];
        if (word & mask) return false;
        word |= mask;
        return true;
    }

private:
    uint64_t count_;
    std::vector<uint64_t> bits_;
};

// Each object's partners in the pair list, in list order.
std::vector<std::vector<int32_t>> PartnerLists(const std::vector<CollisionPair>& pairs, int32_t count)
{
    std::vector<std::vector<int32_t>> partners(static_cast<size_t>(count));
    for (const CollisionPair& pair : pairs) {
        partners[size_t(pair.first)].push_back(pair.second);
        if (pair.second != pair.first) partners[size_t(pair.second)].push_back(pair.first);
    }
    return partners;
}

// The object a category is shared under: the furthest ancestor reached through parents with as many
// partners as the object itself.
std::vector<int32_t> CategoryKeys(const std::vector<CObject*>& objects, const std::vector<std::vector<int32_t>>& partners)
{
    const int32_t count = static_cast<int32_t>(objects.size());
    std::vector<int32_t> keys(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        const size_t partnerCount = partners[size_t(i)].size();
        int32_t current = i;
        for (int32_t steps = ChainLimit(); steps > 0; --steps) {
            const CObject* object = objects[size_t(current)];
            const int32_t parent = object ? object->parentIndex : -1;
            if (parent < 0 || parent >= count || !objects[size_t(parent)] || partners[size_t(parent)].size() != partnerCount)
                break;
            current = parent;
        }
        keys[size_t(i)] = current;
    }
    return keys;
}

} // namespace

const EventObjectList& Event_ObjectList(int32_t type, int32_t subtype)
{
    if (type < 0 || type >= EVENT_LIST_TYPES || subtype < 0 || subtype >= EVENT_LIST_SUBTYPES) return g_EmptyList;
    return g_Instance.eventLists.lists[type][subtype];
}

const std::vector<CollisionPair>& Event_CollisionPairs() { return *g_Instance.eventLists.pairs; }

std::shared_ptr<const std::vector<CollisionPair>> Event_HeldCollisionPairs() { return g_Instance.eventLists.pairs; }

const std::vector<int32_t>& Event_CollisionPartners(int32_t objectIndex)
{
    static const std::vector<int32_t> none;
    if (objectIndex < 0 || size_t(objectIndex) >= g_Instance.eventLists.partners.size()) return none;
    return g_Instance.eventLists.partners[size_t(objectIndex)];
}

int32_t Event_CollisionCategoryKey(int32_t objectIndex)
{
    if (objectIndex < 0 || size_t(objectIndex) >= g_Instance.eventLists.categoryKeys.size()) return objectIndex;
    return g_Instance.eventLists.categoryKeys[size_t(objectIndex)];
}

bool Event_CollisionPairObjectsCurrent() { return g_Instance.eventLists.pairsBuilt && g_Instance.eventLists.pairsGeneration == Object_HandlersGeneration(); }

void Object_BuildSubtypeLists(int32_t type, int32_t last)
{
    ClearType(type);
    // Object by object, so that each list comes out in ascending object order.
    std::vector<int32_t> answered;
    int32_t count = Object_Count();
    for (int32_t i = 0; i < count; ++i) {
        const CObject* object = Object_Get(i);
        if (!object) continue;
        AnsweredSubtypes(object, type, last, answered);
        for (int32_t subtype : answered) Append(g_Instance.eventLists.lists[type][subtype], i);
    }
}

void Object_BuildEventLists()
{
    Object_NoteHandlersChanged();
    Object_BuildSubtypeLists(EVENT_CREATE, 0);
    Object_BuildSubtypeLists(EVENT_DESTROY, 0);
    Object_BuildSubtypeLists(EVENT_ALARM, 12);
    Object_BuildSubtypeLists(EVENT_STEP, 16);
    ClearType(EVENT_COLLISION);
    Object_BuildSubtypeLists(EVENT_KEYBOARD, 128);
    Object_BuildSubtypeLists(EVENT_MOUSE, 128);
    Object_BuildSubtypeLists(EVENT_OTHER, 128);
    Object_BuildSubtypeLists(EVENT_DRAW, 0);
    Object_BuildSubtypeLists(EVENT_KEYPRESS, 128);
    Object_BuildSubtypeLists(EVENT_KEYRELEASE, 128);
    Object_BuildCollisionPairs();
    EventDense_PrepareBlocks();
}

void Object_BuildCollisionPairs()
{
    std::vector<CollisionPair> pairs;
    // Built in every collision mode: the tree pass finds its pairs in the tree, but the physics categories
    // read the list. A pair is listed once, in the order its first side is met.
    std::vector<int32_t> answered;
    int32_t count = Object_Count();
    std::vector<char> handled(size_t(count), 0);
    ListedPairs listed(count);
    std::vector<CObject*> objects(static_cast<size_t>(count));
    for (int32_t j = 0; j < count; ++j) objects[size_t(j)] = Object_Get(j);
    const std::vector<std::vector<int32_t>> chains = AncestryChains(objects);
    for (int32_t i = 0; i < count; ++i) {
        CObject* a = objects[size_t(i)];
        if (!a) continue;
        AnsweredSubtypes(a, EVENT_COLLISION, count - 1, answered);
        if (answered.empty()) continue;
        std::fill(handled.begin(), handled.end(), 0);
        for (int32_t other : answered) handled[size_t(other)] = 1;
        for (int32_t j = 0; j < count; ++j) {
            CObject* b = objects[size_t(j)];
            if (!b || !CollidesWith(handled, chains[size_t(j)])) continue;
            if (!listed.Insert(i, j)) continue;
            pairs.push_back({i, j, a, b, true});
            a->flags |= OBJECT_FLAG_COLLISION_PAIR;
            b->flags |= OBJECT_FLAG_COLLISION_PAIR;
        }
    }
    g_Instance.eventLists.partners = PartnerLists(pairs, count);
    g_Instance.eventLists.categoryKeys = CategoryKeys(objects, g_Instance.eventLists.partners);
    g_Instance.eventLists.pairs = std::make_shared<const std::vector<CollisionPair>>(std::move(pairs));
    g_Instance.eventLists.pairsGeneration = Object_HandlersGeneration();
    g_Instance.eventLists.pairsBuilt = true;
}

void Event_ResetLists()
{
    for (auto& type : g_Instance.eventLists.lists)
        for (EventObjectList& list : type) list = EventObjectList{};
    g_Instance.eventLists.pairs = std::make_shared<const std::vector<CollisionPair>>();
    g_Instance.eventLists.pairsBuilt = false;
    g_Instance.eventLists.partners.clear();
    g_Instance.eventLists.categoryKeys.clear();
}
