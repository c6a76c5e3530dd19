// Seam to the script object model: what the value code asks of script objects before that model is linked in.
#pragma once
#include <cstdint>

struct ScriptValue;
struct QZObjectBase;

// Status codes of the object model's conversions: done, failed (no primitive), an exception is unwinding.
constexpr int JS_STATUS_DONE = 0;
constexpr int JS_STATUS_FAILED = 1;
constexpr int JS_STATUS_THROWING = 2;

// Installed by the object model; a null hook answers as if objects had neither a primitive value nor a
// toString method (games without name-keyed script objects never hold object values).
struct ObjectModelHooks {
    // ToPrimitive of an object value with a preferred kind (real, int32, int64, string, or any other for none).
    int (*toPrimitive)(ScriptValue* out, ScriptValue* value, uint32_t preferredKind) = nullptr;
    // Runs the object's callable "toString" with the object as this; true when `out` (which starts unset)
    // received a result. The text-conversion visit mark of the object is the hook's to test and set against
    // the pass of ValueText_CurrentPass().
    bool (*callToString)(QZObjectBase* object, ScriptValue* out) = nullptr;
};
void ObjectModel_SetHooks(const ObjectModelHooks& hooks);
const ObjectModelHooks& ObjectModel_Hooks();
