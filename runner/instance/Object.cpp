// CObject: reset, event lookup through the parent chain, and the instance lists.
#include "runner/instance/Object.h"

#include "runner/core/ErrorReport.h"
#include "runner/core/NameRegistry.h"
#include "runner/core/ScriptValue.h"
#include "runner/instance/Event.h"

#include <cstring>

// Holds an object definition's events and answers which handler runs for an event, looking first
// in the object's own slots and then up its parents. Events sit in one list per type, indexed by
// subtype, and the object owns them. Lookups climb by parentIndex through the object table, while
// instance registration climbs by the parent pointer, so both links must agree. Whatever adds or
// deletes events also moves the handler generation on, because resolved handlers are cached as raw
// pointers.
CObject::CObject(int32_t index_)
{
    Clear();
    index = index_;
}

CObject::~CObject() { Clear(); }

// Leaves index alone, so a cleared object keeps its number.
void CObject::Clear()
{
    flags = OBJECT_FLAGS_RESET;
    spriteIndex = -1;
    depth = 0;
    parentIndex = -1;
    maskIndex = -1;
    Code_Free(name);
    name = nullptr;
    physics = ObjectPhysics{};
    parent = nullptr;
    for (auto& list : events) {
        for (CEvent* event : list) delete event;
        list.clear();
    }
    for (auto& cache : handlerCache) cache.clear();
    // Descendants may have cached the handlers just deleted; the new generation makes those
    // entries stale too.
    Object_NoteHandlersChanged();
    ClearInstanceLists();
}

void CObject::SetName(const char* text)
{
    Code_Free(name);
    name = (text && *text) ? String_Duplicate(text) : nullptr;
    // Only the object the table holds under this index may write the registry's name.
    if (Object_Get(index) == this) Names_SetObject(index, name ? name : ""); // the error report's name
}

bool CObject::Prepare()
{
    for (int32_t type = 0; type < EVENT_TYPE_COUNT; ++type) {
        for (size_t subtype = 0; subtype < events[type].size(); ++subtype) {
            CEvent* event = events[type][subtype];
            if (!event) continue;
            // The execution state names the event being prepared; the first failure ends the walk.
            g_Core.execution.eventType = type;
            g_Core.execution.eventNumber = static_cast<int32_t>(subtype);
            if (!event->Prepare()) return false;
        }
    }
    return true;
}

CEvent* CObject::MakeEvent(int32_t type, int32_t subtype)
{
    auto& list = events[type];
    // Subtype 5 on an empty list grows it to six entries, the first five null.
    if (subtype >= static_cast<int32_t>(list.size())) list.resize(subtype + 1, nullptr);
    if (!list[subtype]) list[subtype] = new CEvent();
    Object_NoteHandlersChanged();
    return list[subtype];
}

// An event without code counts as missing, so lookups go on to the parent.
CEvent* CObject::OwnHandler(int32_t type, int32_t subtype) const
{
    if (subtype >= static_cast<int32_t>(events[type].size())) return nullptr;
    CEvent* event = events[type][subtype];
    return event && event->HasCode() ? event : nullptr;
}

CEvent* CObject::GetEvent(int32_t type, int32_t subtype) const
{
    if (type < 0 || type >= EVENT_TYPE_COUNT || subtype < 0) {
        Error_ReportRuntime("Invalid event argument", true);
        return nullptr;
    }
    return OwnHandler(type, subtype);
}

namespace {

// A chain can hold every object once; a longer walk has met a loop in the parents.
int32_t ChainLimit() { return Object_Count() + 1; }

CEvent* FindInChain(const CObject* start, int32_t type, int32_t subtype)
{
    int32_t steps = ChainLimit();
    for (const CObject* object = start; object && steps-- > 0;) {
        if (CEvent* event = object->GetEvent(type, subtype)) return event;
        // GetEvent has already reported the bad arguments; going on would report them again for
        // each ancestor.
        if (type < 0 || type >= EVENT_TYPE_COUNT || subtype < 0) return nullptr;
        object = object->parentIndex >= 0 ? Object_Get(object->parentIndex) : nullptr;
    }
    return nullptr;
}

} // namespace

// For collisions the subtype is the other object's index. With A under B meeting C under D, the
// order is A-C, B-C, A-D, B-D, so an inherited handler for C beats A's own for D.
CEvent* CObject::FindEventInherited(int32_t type, int32_t subtype) const
{
    if (CEvent* event = FindInChain(this, type, subtype)) return event;
    if (type != EVENT_TYPE_COLLISION) return nullptr;
    const CObject* other = Object_Get(subtype);
    if (!other) return nullptr;
    int32_t steps = ChainLimit();
    for (const CObject* ancestor = other->parentIndex >= 0 ? Object_Get(other->parentIndex) : nullptr;
         ancestor && steps-- > 0;
         ancestor = ancestor->parentIndex >= 0 ? Object_Get(ancestor->parentIndex) : nullptr) {
        if (CEvent* event = FindInChain(this, type, ancestor->index)) return event;
    }
    return nullptr;
}

// Reports no error for bad arguments, and unlike FindEventInherited doesn't try the other object's
// ancestors for collisions.
bool CObject::HasEvent(int32_t type, int32_t subtype) const
{
    if (type < 0 || type >= EVENT_TYPE_COUNT || subtype < 0) return false;
    int32_t steps = ChainLimit();
    for (const CObject* object = this; object && steps-- > 0;) {
        if (object->OwnHandler(type, subtype)) return true;
        object = object->parentIndex >= 0 ? Object_Get(object->parentIndex) : nullptr;
    }
    return false;
}

bool CObject::IsDescendantOf(int32_t target) const
{
    int32_t steps = ChainLimit();
    // Starts at the parent, so an object is not its own descendant unless the parents loop.
    for (int32_t at = parentIndex; at >= 0 && steps-- > 0;) {
        if (at == target) return true;
        const CObject* object = Object_Get(at);
        if (!object) return false;
        at = object->parentIndex;
    }
    return false;
}

void CObject::AddInstance(CInstance* instance)
{
    instances.Append(instance);
    int32_t steps = ChainLimit();
    // Starts at this object, so its family list holds its own instances too.
    for (CObject* object = this; object && steps-- > 0; object = object->parent) object->familyInstances.Append(instance);
}

void CObject::RemoveInstance(CInstance* instance)
{
    instances.Remove(instance);
    // Every family list it joined, also one the parent chain has left since.
    FamilyInstanceList::LeaveAll(instance);
}

void CObject::ClearInstanceLists()
{
    instances.Clear();
    familyInstances.Clear();
}
