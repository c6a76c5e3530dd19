// The visit rule shared by the event passes: the listed objects' instances that are live and not newer
// than the pass.
#pragma once
#include <cstdint>
#include <vector>

#include "runner/instance/EventLists.h"
#include "runner/instance/EventVisitRule.h"
#include "runner/instance/Instance.h"
#include "runner/instance/Object.h"

// Takes the pass number for a pass or sub-pass.
inline uint64_t Event_TakePassNumber() { return g_Instance.passNumber++; }


// Calls visit(instance) for every visitable instance of every object listed for (type, subtype).
// An object's instances are visited as they were listed when its walk began: a handler that deactivates
// or changes an instance unlinks it from its object's list at once, so the list copies the rest of the
// walk before such a change, and the walk goes on in the copy.
template <typename Visit>
void Event_VisitListed(int32_t type, int32_t subtype, uint64_t pass, Visit&& visit)
{
    const EventObjectList& list = Event_ObjectList(type, subtype);
    for (int32_t i = 0; i < list.count; ++i) {
        CObject* object = Object_Get(list.objects[i]);
        if (!object) continue;
        ObjectInstanceList::Walk walk{object->instances};
        while (CInstance* instance = walk.Next())
            if (Event_Visitable(instance, pass)) visit(instance);
    }
}
