// The collector of script objects in name-keyed mode: a mark-and-sweep pass over the object table from the
// global object, the room's instances, the data structures and the object model's shared objects.
#pragma once
#include <cstdint>

#include "runner/core/ScriptValue.h"

struct QZObjectBase;

// One pass. With an object: true when it is unreachable, and nothing is freed. Without: every unreachable
// registered object is freed and the answer is false. False at once outside name-keyed mode. The roots:
// the global object, the room's active and inactive instances, every data structure's values, the object
// model's shared objects and pending exception, and the `extra` objects the caller holds (the layer
// scripts' instance).
bool VM_CollectGarbage(QZObjectBase* object, QZObjectBase* const* extra = nullptr, int32_t extraCount = 0);
