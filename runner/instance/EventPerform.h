// Performing events: finding a handler through the parent chain, the nesting guard, the current event,
// the room-change filter and the entry points of the passes, commands and timelines.
#pragma once
#include <cstdint>

class CEvent;
class CInstance;

// The handler of (type, subtype) for the object, its own or an ancestor's (and for Collision, one for an
// ancestor of the other object); handlerObject receives the index of the object that owns it.
CEvent* Event_FindHandler(int32_t objectIndex, int32_t type, int32_t subtype, int32_t* handlerObject);

// Performs as if self were an instance of the object: no room-change filter, no null check.
void Event_PerformCore(CInstance* self, CInstance* other, int32_t objectIndex, int32_t type, int32_t subtype);
// Performs with self's own object; nothing for a null self or when the room-change filter drops it.
void PerformEvent(CInstance* self, CInstance* other, int32_t type, int32_t subtype);
// PerformEvent for a given object (event_perform_object, event_inherited, room-start Create events).
void Event_PerformObject(CInstance* self, CInstance* other, int32_t objectIndex, int32_t type, int32_t subtype);
// Performs on every visitable instance of the objects listed for (type, subtype), as Event_VisitListed with
// PerformEvent on each would (same instances, order and filter), looking the handler up once per object.
void Event_PerformListed(int32_t type, int32_t subtype, uint64_t pass);
// Whether Event_PerformListed runs compiled handlers through their loop forms (on unless set off); off,
// every instance takes the single call. For tests that compare the two.
void Event_SetLoopFormsTestSeam(bool on);
// Performs on every live instance of the current room, in the room's depth order.
void Event_PerformAll(int32_t type, int32_t subtype);
// Runs one moment of a timeline on self; moments do not count towards the nesting depth.
void Event_PerformTimelineMoment(CInstance* self, CInstance* other, int32_t timelineIndex, int32_t moment);

// While a room change is pending only Create, Destroy, Alarm and Other events of persistent instances
// (or in a persistent room) run; true when the event may run.
bool Event_PassesRoomChangeFilter(const CInstance* self, int32_t type);

// The parent's handler of the running event for self (event_inherited): performs the event with the
// parent of the object whose handler runs.
void Event_Inherited(CInstance* self, CInstance* other);
