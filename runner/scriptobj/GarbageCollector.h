// The collector of script objects in name-keyed mode: a mark-and-sweep pass over the object table from the
// global object, the room's instances, the data structures and the object model's shared objects.
#pragma once
#include <cstdint>

#include "runner/core/ScriptValue.h"

struct QZObjectBase;

// kept uncalled: marks the object a value refers to, for a marker of values outside the
// collector (the data structures' values are marked by the collector's own walk).
void GC_MarkValue(const ScriptValue* value, uint8_t* marks, int32_t length);

// One pass. With an object: true when it is unreachable, and nothing is freed. Without: every unreachable
// registered object is freed and the answer is false. False at once outside name-keyed mode. The roots:
// the global object, the room's active and inactive instances, every data structure's values, the object
// model's shared objects and pending exception, and the `extra` objects the caller holds (the layer
// scripts' instance).
bool VM_CollectGarbage(QZObjectBase* object, QZObjectBase* const* extra = nullptr, int32_t extraCount = 0);
