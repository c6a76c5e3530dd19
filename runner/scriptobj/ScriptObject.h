// Script objects of name-keyed mode: the object-value constructor, the name-keyed list of every object,
// the typed adders and the lookups of own and internal properties.
#pragma once
#include <cstdint>

#include "runner/core/ScriptValue.h"
#include "runner/instance/ObjectBase.h"

class CVariableList;

// Routines held by internal properties (kind pointer, not owned).
using JSGetOwnPropertyFn = void (*)(QZObjectBase* object, ScriptValue* out, const char* name);
using JSDefineOwnPropertyFn = int (*)(QZObjectBase* object, const char* name, ScriptValue* descriptor, bool throwFlag);
using JSDeleteFn = void (*)(QZObjectBase* object, ScriptValue* out, const char* name, bool strict);
using JSHasInstanceFn = int (*)(QZObjectBase* function, ScriptValue* value);
// Native functions and [[Construct]]: (result, this, other, argument count, arguments).
using JSNativeFn = void (*)(ScriptValue& result, QZObjectBase* self, QZObjectBase* other, int argc, ScriptValue* args);

// The object-value constructor: sparse slots for the instance variables, default kind unset, no list yet.
QZObjectBase* JS_NewObjectBase();
// The object's list, made on first use (a spare cleared list when there is one).
CVariableList* JS_ListOf(QZObjectBase* object);
// QZObjectBase_Free for the collector: the object's list is kept for the next object, which clears it.
void JS_FreeObject(QZObjectBase* object);
// Deletes the kept lists (pass reset).
void JS_FreeSpareLists();
void Value_SetObject(ScriptValue* value, QZObjectBase* object, uint32_t flags = 0);
inline bool Value_IsObject(const ScriptValue* v) { return v->Kind() == VALUE_OBJECT && v->obj; }
inline bool Value_IsAccessorPair(const ScriptValue* v)
{
    return v->Kind() == VALUE_OBJECT && v->obj && v->obj->objectKind == OBJECT_KIND_ACCESSOR;
}

// The slot number of a property name for lookups (instance names for every object), or -1; a number at or
// past the object's slot count is no slot.
int32_t JS_SlotOfName(const QZObjectBase* object, const char* name);
// The own property's storage: the internal property or list entry of the name, else its numbered slot;
// null for neither.
ScriptValue* JS_FindOwnValue(QZObjectBase* object, const char* name);
// An internal property: the six every plain object has in their cells on the object, the others in list entries.
ScriptValue* JS_FindInternal(const QZObjectBase* object, const char* name);
// An internal routine looked up along the prototype chain; `found` tells whether any entry decided.
void* JS_FindInternalRoutine(QZObjectBase* object, const char* name, bool* found);
// "[[Prototype]]": null for a missing entry, a null value or a null object.
QZObjectBase* JS_PrototypeOf(const QZObjectBase* object);
bool JS_HasClass(const QZObjectBase* object, const char* className);
bool JS_IsExtensible(QZObjectBase* object);

// The typed adders: nothing on an object that is not extensible; otherwise the value goes into the slot of
// the name (global names for the global object) or a list entry, with the given attribute flags.
void JS_AddObject(QZObjectBase* object, const char* name, QZObjectBase* value, uint32_t flags);
void JS_AddBool(QZObjectBase* object, const char* name, bool value, uint32_t flags);
void JS_AddInt(QZObjectBase* object, const char* name, int64_t value, uint32_t flags);
void JS_AddReal(QZObjectBase* object, const char* name, double value, uint32_t flags);
void JS_AddString(QZObjectBase* object, const char* name, const char* value, uint32_t flags);
void JS_AddPointer(QZObjectBase* object, const char* name, void* value, uint32_t flags);
void JS_AddNull(QZObjectBase* object, const char* name, uint32_t flags);
void JS_AddValue(QZObjectBase* object, const char* name, const ScriptValue* value, uint32_t flags);
// The adders' storage without the extensibility test (object literals, defining properties): the cell of an
// internal property kept on the object, the slot of the name, else a list entry.
ScriptValue* JS_SlotByName(QZObjectBase* object, const char* name);
