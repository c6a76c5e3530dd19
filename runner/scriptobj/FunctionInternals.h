// What the execution side of the object model reads of objects: own call entries, the delete operation
// and the name-keyed list slot of a variable id.
#pragma once
#include <cstdint>

#include "runner/core/TextToNumber.h"
#include "runner/scriptobj/ObjectComparison.h"
#include "runner/scriptobj/Conversions.h"
#include "runner/scriptobj/ObjectModel.h"
#include "runner/scriptobj/Properties.h"
#include "runner/scriptobj/ScriptObject.h"

inline bool JS_NameKeyedMode() { return ObjectModel_Active(); }

// The own internal entry of the name when it holds a pointer value, else null.
const ScriptValue* JS_OwnPointer(const QZObjectBase* object, const char* name);
inline bool JS_IsAccessorPairValue(const ScriptValue* v) { return Value_IsAccessorPair(v); }
// [[Delete]] through the first entry on the prototype chain (the default without one); `out` a bool value.
void JS_DeleteProperty(QZObjectBase* object, ScriptValue* out, const char* name, bool strict);
// The value of a variable id in the object's name-keyed list; made (unset) when `create`, else null when absent.
ScriptValue* JS_ListSlotById(QZObjectBase* object, int32_t id, bool create);
