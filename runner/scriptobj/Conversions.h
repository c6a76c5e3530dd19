// Type conversions of the object model: ToBoolean, the integer conversions, ToString, ToPrimitive with
// [[DefaultValue]], ToObject and the callability tests. Statuses are those of runner/core/TextToNumber.h.
#pragma once
#include "runner/core/TextToNumber.h"
#include "runner/scriptobj/ScriptObject.h"

bool JS_ToBoolean(const ScriptValue* value);
double JS_ToInteger(ScriptValue* value);
int JS_ToInt32(ScriptValue* out, ScriptValue* value);
int JS_ToUint32(ScriptValue* out, ScriptValue* value);
void JS_ToUint16(ScriptValue* out, ScriptValue* value);
int JS_ToString(ScriptValue* out, ScriptValue* value);
// Preferred kind: VALUE_REAL, VALUE_INT32 or VALUE_INT64 prefer a number, VALUE_STRING a string, else none.
int F_JS_ToPrimitive(ScriptValue* out, ScriptValue* value, uint32_t preferred);
int JS_Object_DefaultValue(QZObjectBase* object, ScriptValue* out, uint32_t preferred);
constexpr uint32_t JS_NO_PREFERENCE = VALUE_UNSET;

// The wrapper constructors of numbers, strings and booleans ("new Number(v)" ...), given at set-up.
struct JSWrapperConstructors {
    JSNativeFn number = nullptr;
    JSNativeFn string = nullptr;
    JSNativeFn boolean = nullptr;
};
void JS_SetWrapperConstructors(const JSWrapperConstructors& constructors);
int F_JS_ToObject(ScriptValue* out, ScriptValue* value);

bool JS_HasCallSlot(const QZObjectBase* object);
bool JS_IsCallable(const ScriptValue* value);
bool JS_IsPrimitive(const ScriptValue* value);

// The up-call body of core's ToNumber for objects.
int JS_ToPrimitiveNumber(ScriptValue* out, ScriptValue* object);
